/*
 * Shows and edits the targets of one expression pedal, plus a volume row for pedal index 0. User
 * choices go through the control callbacks to ctrlexp::edits, and target choices are then redrawn
 * from the stored item. Reports from the unit take the other way: ctrlExpChanged turns the type
 * into a command id and posts it, and handleCommandMessage later refreshes the affected row. The
 * page keeps no copy of the assignments; both ways meet in the edit buffer, which is looked up
 * anew each time.
 */
#include "ctrlexp/ExpPedalPage.h"

#include "ctrlexp/CtrlExpCatalogue.h"
#include "ctrlexp/CtrlExpEdits.h"
#include "ctrlexp/CtrlExpLayout.h"

using ctrlexp::scaled;
using ctrlexp::edits::RangeField;

namespace
{
constexpr float columnX[ExpPedalPage::numTargets] = {55.0f, 185.0f, 312.0f, 440.0f};
constexpr float controlW = 60.0f, controlH = 20.0f;

juce::StringArray curveNames()
{
    return {TRANS ("Line"), TRANS ("Exp"), TRANS ("Log")};
}

int curveId (int curve)
{
    // Stored curves 0..2 map to ids 1..3; other values select nothing.
    return juce::isPositiveAndBelow (curve, 3) ? curve + 1 : 0;
}

ControllAndEXPParam& block()
{
    // Looked up on each call, so callbacks installed in the constructor edit the preset that is
    // current when the user acts, not the one present at construction.
    return *ctrlexp::editBuffer()->ctrlAndExp;
}
} // namespace

ExpPedalPage::ExpPedalPage (ReportSource& reports, int pedalIndex, const char* backgroundKey)
    : pedal (pedalIndex)
    , background (backgroundKey)
{
    registration = reports.joinReports (*this);
    // "OFF" comes first, which fixes the numbering used below: id 1 is off, and ids 2..10 are
    // module indexes 0..8, stored as 1..9.
    const auto moduleItems = ctrlexp::followedByModules ({TRANS ("OFF")});

    for (int r = 0; r < numTargets; ++r)
    {
        auto& row = rows[(size_t)r];
        ctrlexp::addBox (*this, row.moduleBox, look, TRANS ("OFF"));
        row.moduleBox.showItems (moduleItems, 0);
        ctrlexp::addBox (*this, row.effectBox, look);
        ctrlexp::addBox (*this, row.paramBox, look, TRANS ("None"));
        addAndMakeVisible (row.minimum);
        addAndMakeVisible (row.maximum);
        ctrlexp::addBox (*this, row.curveBox, look);
        row.curveBox.showItems (curveNames(), 0);

        // The stored values are shown before this row's callbacks are attached, so filling the
        // controls cannot reach the edit functions.
        showTarget (r);
        showRange (r);

        row.moduleBox.onUserChoice = [this, r] (int id) { moduleChosen (r, id); };
        row.paramBox.onUserChoice = [this, r] (int id) { paramChosen (r, id); };
        // The three controls below each keep a copy of this lambda, since the local one is gone
        // after the iteration.
        const auto range = [this, r] (RangeField field, int value)
        { ctrlexp::edits::setExpRange (block(), itemOf (r), field, value); };
        row.minimum.onUserValue = [range] (int v) { range (RangeField::minimum, v); };
        row.maximum.onUserValue = [range] (int v) { range (RangeField::maximum, v); };
        row.curveBox.onUserChoice = [range] (int id)
        {
            // Id 0 means nothing is selected and would otherwise be stored as curve -1.
            if (id >= 1)
                range (RangeField::curve, id - 1);
        };
    }

    // For the other pedal volume stays null, which resized and showVolume test before using it.
    if (pedal == 0)
    {
        volume = std::make_unique<VolumeRow>();
        addAndMakeVisible (volume->minimum);
        addAndMakeVisible (volume->maximum);
        ctrlexp::addBox (*this, volume->curveBox, look);
        volume->curveBox.showItems (curveNames(), 0);
        showVolume();

        using ctrlexp::edits::setExpVolume;
        volume->minimum.onUserValue = [] (int v) { setExpVolume (block(), RangeField::minimum, v); };
        volume->maximum.onUserValue = [] (int v) { setExpVolume (block(), RangeField::maximum, v); };
        volume->curveBox.onUserChoice = [] (int id)
        {
            if (id >= 1)
                setExpVolume (block(), RangeField::curve, id - 1);
        };
    }
}

ExpPedalPage::~ExpPedalPage() = default;

void ExpPedalPage::paint (juce::Graphics& g)
{
    ctrlexp::drawBackground (g, background, 0, 0, scaled (505.0f));
}

void ExpPedalPage::resized()
{
    const auto place = [] (juce::Component& c, float x, float y)
    { c.setBounds (scaled (x), scaled (y), scaled (controlW), scaled (controlH)); };
    for (int r = 0; r < numTargets; ++r)
    {
        auto& row = rows[(size_t)r];
        const auto x = columnX[r];
        place (row.moduleBox, x, 71.0f);
        place (row.effectBox, x, 95.0f);
        place (row.paramBox, x, 119.0f);
        place (row.minimum, x, 171.0f);
        place (row.maximum, x, 196.0f);
        place (row.curveBox, x, 222.0f);
    }
    if (volume != nullptr)
    {
        place (volume->minimum, 40.0f, 275.0f);
        place (volume->maximum, 167.0f, 275.0f);
        place (volume->curveBox, 306.0f, 275.0f);
    }
}

//==============================================================================
void ExpPedalPage::moduleChosen (int r, int id)
{
    if (id < offModuleId)
        return;
    // Holding the pointer for the whole method keeps the block and the loaded effect from the same
    // preset, even if the edit buffer is replaced meanwhile.
    const auto patch = ctrlexp::editBuffer();
    auto& b = *patch->ctrlAndExp;
    const int item = itemOf (r);
    if (id == offModuleId)
    {
        // Switching a target off keeps its stored effect; module and parameter become 0.
        ctrlexp::edits::setExpTarget (b, item, 0, b.expItems[item].effectIndex, 0);
    }
    else
    {
        // Id 4 is module index 2 and is stored as module 3. A new target starts at parameter 0, so
        // an effect without any listed parameter is not assigned.
        const auto effect = ctrlexp::loadedEffect (*patch, id - 2, ctrlexp::shippedCatalogue());
        if (effect && ctrlexp::paramNameAt (*effect, 0))
            ctrlexp::edits::setExpTarget (b, item, id - 1, effect->code, 0);
    }
    // Redrawing from the stored item also puts the box back when the choice was not accepted.
    showTarget (r);
}

void ExpPedalPage::paramChosen (int r, int paramId)
{
    // The module comes from the box and the effect code from the loaded effect, so choosing a
    // parameter ties an assignment made for another effect to the one loaded now.
    const int moduleId = rows[(size_t)r].moduleBox.getSelectedId();
    if (moduleId <= offModuleId || paramId < 1)
        return;
    const auto patch = ctrlexp::editBuffer();
    const auto effect = ctrlexp::loadedEffect (*patch, moduleId - 2, ctrlexp::shippedCatalogue());
    // Parameter ids start at 1: id 3 stores index 2.
    if (effect && ctrlexp::paramNameAt (*effect, paramId - 1))
        ctrlexp::edits::setExpTarget (*patch->ctrlAndExp, itemOf (r), moduleId - 1, effect->code, paramId - 1);
    showTarget (r);
}

//==============================================================================
void ExpPedalPage::showTarget (int r)
{
    auto& row = rows[(size_t)r];
    const auto patch = ctrlexp::editBuffer();
    const auto& item = patch->ctrlAndExp->expItems[itemOf (r)];
    // The stored range is 0..9, with 0 for off, hence the + 1. A number outside it selects nothing
    // in the module box.
    const bool known = juce::isPositiveAndBelow (item.moduleID, kNumModules + 1);
    row.moduleBox.showId (known ? item.moduleID + 1 : 0);

    const auto effect = known && item.moduleID > 0
                            ? ctrlexp::loadedEffect (*patch, item.moduleID - 1, ctrlexp::shippedCatalogue())
                            : std::nullopt;
    if (!effect)
    {
        row.effectBox.showOnly (TRANS ("OFF"));
        row.paramBox.showOnly (TRANS ("OFF"));
        return;
    }
    row.effectBox.showOnly (effect->name);
    // An effect the catalogue lacks gives an empty list. An assignment made for another effect
    // shows the loaded effect's parameters with none selected.
    row.paramBox.showItems (effect->params.value_or (juce::StringArray()),
                            ctrlexp::shownParamId (*effect, item.effectIndex, item.targetIndex));
}

void ExpPedalPage::showRange (int r)
{
    auto& row = rows[(size_t)r];
    const auto& item = block().expItems[itemOf (r)];
    row.minimum.show (item.minValue);
    row.maximum.show (item.maxValue);
    row.curveBox.showId (curveId (item.curve));
}

void ExpPedalPage::showVolume()
{
    if (volume == nullptr)
        return;
    const auto& b = block();
    volume->minimum.show (b.volumeMin);
    volume->maximum.show (b.volumeMax);
    volume->curveBox.showId (curveId (b.volumeCurve));
}

//==============================================================================
int ExpPedalPage::firstRangeType() const
{
    return pedal == 0 ? EXP_ITEM1_MIN : EXP_ITEM5_MIN;
}

// Maps a report type to this page's command id, or to -1 for types the page does not show. The
// offsets must keep the ids of a page distinct, because handleCommandMessage finds the type again
// by searching for the id. For pedal index 0 the range group runs on through the volume types.
int ExpPedalPage::commandIdOf (int type) const
{
    const int firstTarget = EXP_ITEM1 + itemOf (0);
    if (type >= firstTarget && type < firstTarget + numTargets)
        return type + (pedal == 0 ? 11 : 26);
    const int lastRange = pedal == 0 ? EXP1_VOLUME_CURVE : EXP_ITEM8_CURVE;
    if (type >= firstRangeType() && type <= lastRange)
        return type + (pedal == 0 ? 7 : 11);
    return -1;
}

void ExpPedalPage::ctrlExpChanged (ControllAndEXPParamType type)
{
    // Only the id is posted; the values are read from the edit buffer when the message is handled,
    // so several reports in a row end with the latest state shown.
    const int id = commandIdOf (type);
    if (id >= 0)
        postCommandMessage (id);
}

void ExpPedalPage::handleCommandMessage (int id)
{
    // Inverts commandIdOf by trying the types in turn, which keeps the offsets in one place.
    for (int type = EXP_ITEM1; type <= EXP_ITEM8_CURVE; ++type)
    {
        if (commandIdOf (type) != id)
            continue;
        const int firstTarget = EXP_ITEM1 + itemOf (0);
        // Volume types are tested before the division by three, which would otherwise give them a
        // row past the last target. For the rest, offset 7 from the first range type is row 2,
        // whose minimum, maximum and curve are all redrawn.
        if (type < firstTarget + numTargets)
            showTarget (type - firstTarget);
        else if (pedal == 0 && type >= EXP1_VOLUME_MIN)
            showVolume();
        else
            showRange ((type - firstRangeType()) / 3);
        return;
    }
}
