/*
 * Loads a patch's pedal, footswitch and quick-knob assignments from XML and copies them between
 * blocks. The XML constructor walks the child elements and picks the fields to fill by tag,
 * ignoring unknown tags. The copy constructor hands over to the block assignment, which in turn
 * uses the assignments of EXPItem and QuickAccessKnob for its arrays.
 */
#include "model/ControllAndEXPParam.h"

#include "model/DataFileAttributes.h"

#include <algorithm>
#include <iterator>

// Written by hand because the juce::Component base cannot be copied; a new field must be added
// here too.
EXPItem& EXPItem::operator= (const EXPItem& other)
{
    moduleID = other.moduleID;
    effectIndex = other.effectIndex;
    targetIndex = other.targetIndex;
    minValue = other.minValue;
    maxValue = other.maxValue;
    curve = other.curve;
    return *this;
}

QuickAccessKnob& QuickAccessKnob::operator= (const QuickAccessKnob& other)
{
    target = other.target;
    effectCode = other.effectCode;
    paramIndex = other.paramIndex;
    return *this;
}

//==============================================================================
namespace
{
// "EXP1Target1".."EXP1Target4" are items 0-3, "EXP2Target1".."EXP2Target4" items 4-7; -1 otherwise.
int expItemOfTag (const juce::String& tag)
{
    // The match is exact, case included: "EXP2Target3" gives (2 - 1) * 4 + 3 - 1 = 6.
    for (int pedal = 1; pedal <= 2; ++pedal)
        for (int target = 1; target <= 4; ++target)
            if (tag == "EXP" + juce::String (pedal) + "Target" + juce::String (target))
                return (pedal - 1) * 4 + target - 1;
    return -1;
}
} // namespace

ControllAndEXPParam::ControllAndEXPParam (const juce::XmlElement& element)
{
    for (const auto* child : dataFile::childElements (element))
    {
        const auto tag = child->getTagName();
        if (tag == "Target")
        {
            // A module without its attribute becomes false; a repeated Target element overwrites
            // every field set here.
            for (int m = 0; m < kNumModules; ++m)
                ctrlTarget[m] = dataFile::readFlag (*child, kModuleNames[m]);
            exp1 = dataFile::readFlag (*child, "EXP1");
            volumeMin = dataFile::readInt (*child, "VolumeMin");
            volumeMax = dataFile::readInt (*child, "VolumeMax");
            volumeCurve = dataFile::readInt (*child, "VolumeCurve");
        }
        else if (const int index = expItemOfTag (tag); index >= 0)
        {
            // A missing attribute reads as 0 here, not as the item's default.
            auto& item = expItems[index];
            item.moduleID = dataFile::readInt (*child, "moduleID");
            item.effectIndex = dataFile::readInt (*child, "effectIndex");
            item.targetIndex = dataFile::readInt (*child, "targetIndex");
            item.minValue = dataFile::readInt (*child, "minValue");
            item.maxValue = dataFile::readInt (*child, "maxValue");
            item.curve = dataFile::readInt (*child, "curve");
        }
    }
    // The quick knobs, the unit byte, the CTRL mode and the CTRL state are not in the file; they
    // keep their defaults until the unit reports them.
}

ControllAndEXPParam::ControllAndEXPParam (const ControllAndEXPParam* other)
{
    // The members already hold their defaults, so null needs nothing more.
    if (other != nullptr)
        *this = *other;
}

ControllAndEXPParam& ControllAndEXPParam::operator= (const ControllAndEXPParam& other)
{
    if (&other == this)
        return *this;

    // The listeners are left out, so observers stay with the block they joined. A field added to
    // the class must be copied here as well, or copies silently lose it.
    std::copy (std::begin (other.ctrlTarget), std::end (other.ctrlTarget), std::begin (ctrlTarget));
    ctrlState = other.ctrlState;
    exp1 = other.exp1;
    volumeMin = other.volumeMin;
    volumeMax = other.volumeMax;
    volumeCurve = other.volumeCurve;
    ctrlMode = other.ctrlMode;
    for (int i = 0; i < numExpItems; ++i)
        expItems[i] = other.expItems[i];
    for (int i = 0; i < numQuickKnobs; ++i)
        quickKnobs[i] = other.quickKnobs[i];
    unitByte = other.unitByte;
    return *this;
}
