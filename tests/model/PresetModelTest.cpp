/*
 * Checks how a patch is read from XML, copied and assigned. Helpers build the input: parse() and
 * patchFrom() from inline text, fullPresetElement() from a fixture file, and editedPatch() adds
 * fields that the file does not hold. The expect helpers then compare default items, blank slots
 * or two whole patches. Reading comes first, with attribute forms, defaults, block replacement and
 * slot order; copying follows, where content must be deep while bank type, listeners and mute obey
 * different rules for construction and assignment. The last test covers the target numbers of the
 * quick knobs.
 */
#include "model/PresetModel.h"
#include "model/SizeDefine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace testing_support;

namespace
{
// ADD_FAILURE() records the failure without leaving the function, so callers get a null element.
// PresetModel accepts null and gives a blank patch, and the test then ends in failed checks, not a
// crash.
std::unique_ptr<juce::XmlElement> parse (const juce::String& text)
{
    auto element = juce::parseXML (text);
    if (element == nullptr)
        ADD_FAILURE() << "fixture text does not parse: " << text;
    return element;
}

/** The one preset of the fixture whose every attribute is set. */
std::unique_ptr<juce::XmlElement> fullPresetElement()
{
    auto root = juce::parseXML (fixture ("model/one-template/File/preset.xml"));
    if (root == nullptr)
        return nullptr;
    auto* preset = root->getChildByName ("Presets")->getChildByName ("Group")->getChildByName ("Preset");
    // Returns a copy, because the preset belongs to root and is deleted with it when the function
    // ends.
    return std::make_unique<juce::XmlElement> (*preset);
}

PresetModel patchFrom (const juce::String& text, PresetsType type = PRESETS_FACTORY)
{
    auto element = parse (text);
    // The patch is constructed straight into the caller's variable, so no copy constructor takes
    // part in the reading tests. The XML element is deleted on return, so the patch must not refer
    // to it afterwards.
    return PresetModel (element.get(), type);
}

// These are the values of an item that no element describes. An element with missing attributes
// reads as zeros instead, so there maxValue is 0 and not 100.
void expectDefaultItem (const EXPItem& item)
{
    EXPECT_EQ (item.moduleID, 0);
    EXPECT_EQ (item.effectIndex, -1);
    EXPECT_EQ (item.targetIndex, -1);
    EXPECT_EQ (item.minValue, 0);
    EXPECT_EQ (item.maxValue, 100);
    EXPECT_EQ (item.curve, 0);
}

void expectBlankSlot (const PresetEffect& slot, int module)
{
    EXPECT_EQ (slot.moduleName, kModuleNames[module]);
    EXPECT_TRUE (slot.effectName.isEmpty());
    EXPECT_FALSE (slot.switchOn);
    EXPECT_EQ (slot.code, 0);
    EXPECT_TRUE (slot.params.isEmpty());
}

struct CountingListener : PresetListener
{
    void presetValueChanged() override { ++calls; }
    int calls = 0;
};

/** A patch whose every copied field differs from a fresh one. */
std::unique_ptr<PresetModel> editedPatch()
{
    auto element = fullPresetElement();
    auto patch = std::make_unique<PresetModel> (element.get(), PRESETS_USER);
    patch->deleted = true;
    patch->modified = true;
    patch->tempo = 132;
    // Reverses the chain to run from 8 down to 0, where a fresh patch has 0 to 8.
    for (int m = 0; m < kNumModules; ++m)
        patch->chainOrder[m] = (juce::int16) (kNumModules - 1 - m);
    for (int i = 0; i < PresetModel::numUnitBytes; ++i)
        patch->unitBytes[i] = (juce::uint8) (i + 1);
    patch->ctrlAndExp->ctrlState = true;
    patch->ctrlAndExp->ctrlMode = 2;
    patch->ctrlAndExp->unitByte = 9;
    patch->ctrlAndExp->quickKnobs[2].target = QuickAccessKnob::targetOfModule (MODULE_DLY);
    // 300 does not fit in a byte, so a copy that narrows the code shows up.
    patch->ctrlAndExp->quickKnobs[2].effectCode = 300;
    patch->ctrlAndExp->quickKnobs[2].paramIndex = 4;
    return patch;
}

// Leaves out presetsType, muted, the listeners and the ID property: copying and assigning treat
// these differently from the content, so the tests check them separately.
void expectSameContent (const PresetModel& a, const PresetModel& b)
{
    EXPECT_EQ (a.name, b.name);
    EXPECT_EQ (a.deleted, b.deleted);
    EXPECT_EQ (a.modified, b.modified);
    EXPECT_EQ (a.volume, b.volume);
    EXPECT_EQ (a.ID, b.ID);
    EXPECT_EQ (a.tempo, b.tempo);
    for (int m = 0; m < kNumModules; ++m)
    {
        EXPECT_EQ (a.chainOrder[m], b.chainOrder[m]);
        const auto& x = *a.effects[m];
        const auto& y = *b.effects[m];
        EXPECT_EQ (x.effectName, y.effectName);
        EXPECT_EQ (x.moduleName, y.moduleName);
        EXPECT_EQ (x.type, y.type);
        EXPECT_EQ (x.switchOn, y.switchOn);
        EXPECT_EQ (x.code, y.code);
        // The loop below indexes both lists, so the sizes must agree first. ASSERT leaves only
        // this helper; the calling test runs on.
        ASSERT_EQ (x.params.size(), y.params.size());
        for (int p = 0; p < x.params.size(); ++p)
        {
            EXPECT_EQ (x.params[p]->name, y.params[p]->name);
            EXPECT_EQ (x.params[p]->value, y.params[p]->value);
            EXPECT_EQ (x.params[p]->paramID(), y.params[p]->paramID());
        }
    }
    for (int i = 0; i < PresetModel::numUnitBytes; ++i)
        EXPECT_EQ (a.unitBytes[i], b.unitBytes[i]);

    const auto& p = *a.ctrlAndExp;
    const auto& q = *b.ctrlAndExp;
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (p.ctrlTarget[m], q.ctrlTarget[m]);
    EXPECT_EQ (p.ctrlState, q.ctrlState);
    EXPECT_EQ (p.exp1, q.exp1);
    EXPECT_EQ (p.volumeMin, q.volumeMin);
    EXPECT_EQ (p.volumeMax, q.volumeMax);
    EXPECT_EQ (p.volumeCurve, q.volumeCurve);
    EXPECT_EQ (p.ctrlMode, q.ctrlMode);
    EXPECT_EQ (p.unitByte, q.unitByte);
    for (int i = 0; i < ControllAndEXPParam::numExpItems; ++i)
    {
        EXPECT_EQ (p.expItems[i].moduleID, q.expItems[i].moduleID);
        EXPECT_EQ (p.expItems[i].effectIndex, q.expItems[i].effectIndex);
        EXPECT_EQ (p.expItems[i].targetIndex, q.expItems[i].targetIndex);
        EXPECT_EQ (p.expItems[i].minValue, q.expItems[i].minValue);
        EXPECT_EQ (p.expItems[i].maxValue, q.expItems[i].maxValue);
        EXPECT_EQ (p.expItems[i].curve, q.expItems[i].curve);
    }
    for (int k = 0; k < ControllAndEXPParam::numQuickKnobs; ++k)
    {
        EXPECT_EQ (p.quickKnobs[k].target, q.quickKnobs[k].target);
        EXPECT_EQ (p.quickKnobs[k].effectCode, q.quickKnobs[k].effectCode);
        EXPECT_EQ (p.quickKnobs[k].paramIndex, q.quickKnobs[k].paramIndex);
    }
}
} // namespace

//==============================================================================
TEST (PresetReading, ElementWithEveryAttribute)
{
    auto element = fullPresetElement();
    ASSERT_NE (element, nullptr);
    const PresetModel patch (element.get(), PRESETS_USER);

    EXPECT_EQ (patch.name, "Clean Sky");
    EXPECT_FALSE (patch.deleted);
    EXPECT_FALSE (patch.modified);
    EXPECT_FALSE (patch.muted);
    EXPECT_EQ (patch.presetsType, PRESETS_USER);
    EXPECT_EQ (patch.volume, 80);
    EXPECT_EQ (patch.ID, 7);
    // The ID is kept both as a field and as a property; reading has to set both.
    EXPECT_EQ ((int)patch.getProperties()[IDENT_PARAM_ID], 7);
    EXPECT_TRUE (patch.listeners.isEmpty());

    ASSERT_EQ (patch.effects.size(), kNumModules);
    // The fixture's values follow from the indexes: module 2 is on, has code 21, and its parameter
    // 1 holds 21.5. A value read into a wrong slot is therefore noticed.
    for (int m = 0; m < kNumModules; ++m)
    {
        const auto& slot = *patch.effects[m];
        EXPECT_EQ (slot.moduleName, kModuleNames[m]);
        EXPECT_EQ (slot.switchOn, m % 2 == 0);
        EXPECT_EQ (slot.code, m * 10 + 1);
        ASSERT_EQ (slot.params.size(), 3);
        for (int p = 0; p < 3; ++p)
        {
            EXPECT_EQ (slot.params[p]->name, "P" + juce::String (p + 1));
            EXPECT_EQ (slot.params[p]->paramID(), p);
            EXPECT_FLOAT_EQ (slot.params[p]->value, (float)(m * 10 + p) + 0.5f);
        }
    }
    EXPECT_EQ (patch.effects[MODULE_AMP]->effectName, "Round Combo");
    // The file counts editor kinds from 1.
    EXPECT_EQ (patch.effects[MODULE_AMP]->type, 0);
    EXPECT_EQ (patch.effects[MODULE_CAB]->type, 1);
    EXPECT_EQ (patch.effects[MODULE_EQ]->type, 2);

    const auto& block = *patch.ctrlAndExp;
    const bool targets[kNumModules] = {true, false, false, false, false, false, true, true, false};
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (block.ctrlTarget[m], targets[m]) << kModuleNames[m];
    EXPECT_TRUE (block.exp1);
    EXPECT_EQ (block.volumeMin, 10);
    EXPECT_EQ (block.volumeMax, 90);
    EXPECT_EQ (block.volumeCurve, 2);
    for (int i = 0; i < ControllAndEXPParam::numExpItems; ++i)
    {
        const int j = i + 1; // EXP1Target1..4 are items 1-4, EXP2Target1..4 items 5-8
        // For i = 4, the EXP2Target1 element, j is 5: module 5, effect 51, target 2, range 5 to
        // 95, curve 2.
        const auto& item = block.expItems[i];
        EXPECT_EQ (item.moduleID, j);
        EXPECT_EQ (item.effectIndex, j * 10 + 1);
        EXPECT_EQ (item.targetIndex, j % 3);
        EXPECT_EQ (item.minValue, j);
        EXPECT_EQ (item.maxValue, 100 - j);
        EXPECT_EQ (item.curve, j % 3);
    }
    // Not in the file: they start at 0 until the unit reports them.
    for (const auto& knob : block.quickKnobs)
    {
        EXPECT_EQ (knob.target, QuickAccessKnob::targetNone);
        EXPECT_EQ (knob.effectCode, 0);
        EXPECT_EQ (knob.paramIndex, 0);
    }
    EXPECT_EQ (block.unitByte, 0);
    EXPECT_EQ (block.ctrlMode, 0);
    EXPECT_FALSE (block.ctrlState);
    EXPECT_EQ (patch.tempo, 0);
    // The chain order starts as 0 to 8, not as zeros like the fields above, so it is a usable
    // order before the unit reports one.
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (patch.chainOrder[m], m);
    for (auto byte : patch.unitBytes)
        EXPECT_EQ (byte, 0);
}

TEST (PresetReading, MissingAttributesTakeDefaults)
{
    const auto patch = patchFrom ("<Preset><Effect/><Effect Module='FX2'><Param/></Effect></Preset>");

    EXPECT_TRUE (patch.name.isEmpty());
    EXPECT_FALSE (patch.deleted);
    EXPECT_EQ (patch.volume, 0);
    EXPECT_EQ (patch.ID, 0);

    // A child without "Module" is a module slot too, its fields empty; "type" missing gives -1.
    const auto& first = *patch.effects[0];
    EXPECT_TRUE (first.moduleName.isEmpty());
    EXPECT_TRUE (first.effectName.isEmpty());
    EXPECT_EQ (first.type, -1);
    EXPECT_FALSE (first.switchOn);
    EXPECT_EQ (first.code, 0);

    const auto& param = *patch.effects[1]->params[0];
    EXPECT_TRUE (param.name.isEmpty());
    EXPECT_EQ (param.paramID(), 0);
    EXPECT_EQ (param.value, 0.0f);

    // Without a "ControlAndEXP" child the patch still owns a block, at its defaults.
    ASSERT_NE (patch.ctrlAndExp, nullptr);
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_FALSE (patch.ctrlAndExp->ctrlTarget[m]);
    EXPECT_FALSE (patch.ctrlAndExp->exp1);
    for (const auto& item : patch.ctrlAndExp->expItems)
        expectDefaultItem (item);
}

TEST (PresetReading, AttributeTextForms)
{
    struct IntCase
    {
        const char* text;
        int expected;
    };
    // Leading whitespace and one sign are accepted, and reading stops at the first character that
    // is not a digit: "3.9" gives 3 and "8 9" gives 8. A blank after the sign leaves no digits,
    // hence 0. Numbers too large for an int stop at its limits and do not wrap.
    const IntCase ints[] = {
        {"42", 42},
        {"  -12abc", -12},
        {"+7", 7},
        {"3.9", 3},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"\t\n 8 9", 8},
    };
    for (const auto& c : ints)
    {
        auto element = std::make_unique<juce::XmlElement> ("Preset");
        element->setAttribute ("volume", c.text);
        EXPECT_EQ (PresetModel (element.get(), PRESETS_FACTORY).volume, c.expected) << '"' << c.text << '"';
    }

    struct FlagCase
    {
        const char* text;
        bool expected;
    };
    // The first character after leading blanks decides: 1, t or y in either case is true. The text
    // " x1" is false because x comes first.
    const FlagCase flags[] = {
        {"1", true},  {" 1", true},  {"yes", true},    {"True", true}, {"t", true},    {"Y", true},
        {"0", false}, {"no", false}, {"false", false}, {"", false},    {" x1", false},
    };
    for (const auto& c : flags)
    {
        auto element = std::make_unique<juce::XmlElement> ("Preset");
        // The attribute name has to match the reader letter for letter; spelled "deleted" it would
        // not be found, as the patch further down shows.
        element->setAttribute ("delteted", c.text);
        EXPECT_EQ (PresetModel (element.get(), PRESETS_FACTORY).deleted, c.expected) << '"' << c.text << '"';
    }

    // The delete flag is read under the file's own spelling only; attribute names are case-sensitive.
    const auto patch = patchFrom ("<Preset deleted='1' name='lower' Volume='5'/>");
    EXPECT_FALSE (patch.deleted);
    EXPECT_TRUE (patch.name.isEmpty());
    EXPECT_EQ (patch.volume, 0);

    struct SlotCase
    {
        const char* attributes;
        int type;
        float value;
    };
    // Each text is put on both the Effect and its Param; the slot uses type and the parameter uses
    // value. A type of 3 becomes 2, while INT_MIN stays as it is, since taking 1 from it would
    // overflow. A value of 1e60 is limited to the largest float.
    const SlotCase slots[] = {
        {"type='1' value='12.7'", 0, 12.7f},
        {"type='3' value='-0.25'", 2, -0.25f},
        {"value='1e60'", -1, std::numeric_limits<float>::max()},
        {"type='-2147483648'", INT_MIN, 0.0f},
    };
    for (const auto& c : slots)
    {
        const auto text = juce::String ("<Preset><Effect Module='FX1' ") + c.attributes + "><Param ID='1' " +
                          c.attributes + "/></Effect></Preset>";
        const auto read = patchFrom (text);
        EXPECT_EQ (read.effects[0]->type, c.type) << c.attributes;
        EXPECT_FLOAT_EQ (read.effects[0]->params[0]->value, c.value) << c.attributes;
    }
}

TEST (PresetReading, ExpItemWithMissingAttributesReadsZerosOthersKeepDefaults)
{
    // The block is recognised by its Module value, whatever its tag. EXP1Target2 is item index 1;
    // only moduleID is given, so maxValue becomes 0, while the untouched item 2 keeps 100.
    const auto patch = patchFrom ("<Preset><B Module='ControlAndEXP'><EXP1Target2 moduleID='3'/></B></Preset>");
    const auto& item = patch.ctrlAndExp->expItems[1];
    EXPECT_EQ (item.moduleID, 3);
    EXPECT_EQ (item.effectIndex, 0);
    EXPECT_EQ (item.targetIndex, 0);
    EXPECT_EQ (item.minValue, 0);
    EXPECT_EQ (item.maxValue, 0);
    EXPECT_EQ (item.curve, 0);
    expectDefaultItem (patch.ctrlAndExp->expItems[2]);
}

TEST (PresetReading, BlockTagsAreExactAndALaterBlockReplacesAnEarlierOne)
{
    // The second block starts from defaults and is not merged with the first: FX1 and the maximum
    // of 80 are gone. Matching children by exact tag leaves out target and exp2target1, and
    // EXP3Target1 belongs to no item.
    const auto patch = patchFrom ("<Preset>"
                                  "<B Module='ControlAndEXP'><Target FX1='1' VolumeMax='80'/></B>"
                                  "<Effect Module='FX1' code='5'/>"
                                  "<B Module='ControlAndEXP'>"
                                  "  <target FX2='1'/><Target RVB='1' EXP1='y'/>"
                                  "  <exp2target1 moduleID='4'/><EXP2Target1 moduleID='9'/><EXP3Target1 moduleID='2'/>"
                                  "</B>"
                                  "<Effect Module='controlandexp' code='6'/>"
                                  "</Preset>");

    const auto& block = *patch.ctrlAndExp;
    EXPECT_FALSE (block.ctrlTarget[MODULE_FX1]); // from the replaced block
    EXPECT_EQ (block.volumeMax, 0);
    EXPECT_FALSE (block.ctrlTarget[MODULE_FX2]); // lower-case tag ignored
    EXPECT_TRUE (block.ctrlTarget[MODULE_RVB]);
    EXPECT_TRUE (block.exp1);
    // EXP2Target1 is index 4, as items 0 to 3 belong to EXP1; the 4 from the lower-case tag must
    // not end up here.
    EXPECT_EQ (block.expItems[4].moduleID, 9);
    for (int i = 0; i < ControllAndEXPParam::numExpItems; ++i)
        if (i != 4)
            expectDefaultItem (block.expItems[i]);

    // "Module" is compared exactly: the lower-case spelling is a module slot.
    EXPECT_EQ (patch.effects[0]->code, 5);
    // Control blocks take up no slot, so the Effect after the second block is slot 1.
    EXPECT_EQ (patch.effects[1]->moduleName, "controlandexp");
    EXPECT_EQ (patch.effects[1]->code, 6);
}

TEST (PresetReading, SlotsFollowDocumentOrderAndAreCompletedToNine)
{
    // Text between the children is not a child element.
    const auto few =
        patchFrom ("<Preset>stray text<Effect Module='RVB' code='2'/> more <Effect Module='FX1'/></Preset>");
    ASSERT_EQ (few.effects.size(), kNumModules);
    EXPECT_EQ (few.effects[0]->moduleName, "RVB"); // not sorted by name
    EXPECT_EQ (few.effects[0]->code, 2);
    EXPECT_EQ (few.effects[1]->moduleName, "FX1");
    // An added slot is named after its position, with no regard to the names already present: here
    // slots 0 and 8 are both called RVB.
    for (int m = 2; m < kNumModules; ++m)
        expectBlankSlot (*few.effects[m], m);

    // Eleven children are two more than a patch holds; the first nine are kept, so the last slot
    // has code 8.
    juce::String many = "<Preset>";
    for (int i = 0; i < 11; ++i)
        many << "<Effect Module='M" << i << "' code='" << i << "'/>";
    const auto read = patchFrom (many + "</Preset>");
    ASSERT_EQ (read.effects.size(), kNumModules);
    EXPECT_EQ (read.effects[kNumModules - 1]->code, kNumModules - 1);

    const PresetModel fromNull (nullptr, PRESETS_USER);
    EXPECT_EQ (fromNull.presetsType, PRESETS_USER);
    for (int m = 0; m < kNumModules; ++m)
        expectBlankSlot (*fromNull.effects[m], m);
}

//==============================================================================
TEST (PresetCopy, CopyIsDeepAndStartsWithoutListenersOrMute)
{
    auto original = editedPatch();
    CountingListener listener;
    // Gives the patch and its block a listener each, so that a copy taking over either list is
    // noticed.
    original->listeners.add (&listener);
    original->ctrlAndExp->listeners.add (&listener);
    original->muted = true;

    PresetModel copy (original.get());
    expectSameContent (copy, *original);
    EXPECT_EQ (copy.presetsType, PRESETS_USER);
    EXPECT_TRUE (copy.listeners.isEmpty());
    EXPECT_TRUE (copy.ctrlAndExp->listeners.isEmpty());
    EXPECT_FALSE (copy.muted);
    // The property is not copied, although the ID field is, so a copy has to be identified by its
    // field.
    EXPECT_FALSE (copy.getProperties().contains (IDENT_PARAM_ID));

    // Editing the copy leaves the original alone.
    copy.name = "Changed";
    // The edits reach into parameters, slots, control block and arrays, so a pointer shared at one
    // of these levels would change the original.
    copy.effects[MODULE_DLY]->params[0]->value = 99.0f;
    copy.effects[MODULE_DLY]->switchOn = !original->effects[MODULE_DLY]->switchOn;
    copy.ctrlAndExp->expItems[3].maxValue = 1;
    copy.ctrlAndExp->quickKnobs[0].target = QuickAccessKnob::targetVolume;
    copy.chainOrder[0] = 4;
    copy.unitBytes[5] = 200;

    // A second patch built the same way stands for the original's state before the edits.
    const auto untouched = editedPatch();
    expectSameContent (*original, *untouched);
}

TEST (PresetCopy, AssignmentKeepsTheTargetsBankListenersAndMute)
{
    const auto source = editedPatch(); // a user patch
    PresetModel target;                // a factory patch
    CountingListener listener;
    target.listeners.add (&listener);
    target.ctrlAndExp->listeners.add (&listener);
    target.muted = true;
    auto* blockBefore = target.ctrlAndExp.get();

    target = *source;
    expectSameContent (target, *source);
    // The source is a user patch, yet the target stays a factory patch: assignment replaces the
    // content and not the bank it belongs to.
    EXPECT_EQ (target.presetsType, PRESETS_FACTORY);
    EXPECT_TRUE (target.muted);
    EXPECT_EQ (target.listeners.size(), 1);
    // The block is a new copy; the old one with its listener went with it.
    EXPECT_NE (target.ctrlAndExp.get(), blockBefore);
    EXPECT_TRUE (target.ctrlAndExp->listeners.isEmpty());

    source->effects[MODULE_AMP]->params[1]->value = -5.0f;
    source->ctrlAndExp->expItems[0].curve = 2;
    EXPECT_NE (target.effects[MODULE_AMP]->params[1]->value, -5.0f);
    EXPECT_NE (target.ctrlAndExp->expItems[0].curve, 2);

    // Assigning a patch to itself keeps its slots and block as they are.
    auto* slotBefore = target.effects[0];
    // Unchanged addresses show that self-assignment rebuilds nothing; rebuilding the slots from
    // the patch itself could delete the ones it still has to read.
    auto* blockNow = target.ctrlAndExp.get();
    const auto& self = target;
    target = self;
    EXPECT_EQ (target.effects[0], slotBefore);
    EXPECT_EQ (target.ctrlAndExp.get(), blockNow);
    EXPECT_EQ (target.name, "Clean Sky");
}

TEST (PresetCopy, NullGivesAnEmptyPatchAndItsCopyIsEmptyToo)
{
    // The cast selects the constructor that copies a patch, as a bare nullptr would not say which
    // pointer type is meant.
    const PresetModel empty (static_cast<const PresetModel*> (nullptr));
    const PresetModel copy (&empty);
    for (const auto* patch : {&empty, &copy})
    {
        EXPECT_TRUE (patch->name.isEmpty());
        EXPECT_FALSE (patch->deleted);
        EXPECT_FALSE (patch->modified);
        EXPECT_EQ (patch->presetsType, PRESETS_FACTORY);
        ASSERT_EQ (patch->effects.size(), kNumModules);
        for (int m = 0; m < kNumModules; ++m)
            expectBlankSlot (*patch->effects[m], m);
        ASSERT_NE (patch->ctrlAndExp, nullptr);
        for (const auto& item : patch->ctrlAndExp->expItems)
            expectDefaultItem (item);
    }
}

TEST (PresetCopy, ParameterWithoutIdCopiesAsMinusOne)
{
    PresetEffect slot ("AMP");
    slot.params.add (new PresetParamModel())->value = 3.0f;
    slot.params.add (new PresetParamModel())->getProperties().set (IDENT_PARAM_ID, 6);

    const PresetEffect copy (&slot);
    ASSERT_EQ (copy.params.size(), 2);
    // The value -1 keeps a parameter that has no ID apart from one with ID 0, which is what XML
    // without an ID attribute gives.
    EXPECT_EQ (copy.params[0]->paramID(), -1);
    EXPECT_EQ (copy.params[0]->value, 3.0f);
    EXPECT_EQ (copy.params[1]->paramID(), 6);
    EXPECT_NE (copy.params[0], slot.params[0]);
}

TEST (ControlBlockCopy, CopiesEveryFieldButListeners)
{
    const auto patch = editedPatch();
    const auto& source = *patch->ctrlAndExp;
    CountingListener listener;

    ControllAndEXPParam copy (&source);
    // The blocks are placed in two otherwise equal patches so that expectSameContent() can compare
    // them.
    PresetModel a, b;
    *a.ctrlAndExp = source;
    *b.ctrlAndExp = copy;
    expectSameContent (a, b);
    EXPECT_TRUE (copy.listeners.isEmpty());

    ControllAndEXPParam target;
    target.listeners.add (&listener);
    target = source;
    // Assigning a block directly keeps its listeners. Assigning a whole patch replaces the block
    // object, and the listeners on it are lost.
    EXPECT_EQ (target.listeners.size(), 1);
    EXPECT_EQ (target.quickKnobs[2].effectCode, 300);

    target.expItems[7].minValue = 42;
    EXPECT_NE (source.expItems[7].minValue, 42);

    const ControllAndEXPParam fromNull (static_cast<const ControllAndEXPParam*> (nullptr));
    for (const auto& item : fromNull.expItems)
        expectDefaultItem (item);
}

TEST (QuickKnob, TargetNumbering)
{
    // The module is the target less 3: 3 gives 0, MODULE_FX1, 7 gives 4, MODULE_CAB, and 11 gives
    // 8, MODULE_RVB. Tempo and volume are targets without a module, and 12 is past the last one,
    // so these give -1.
    const std::pair<int, int> moduleOfTarget[] = {
        {QuickAccessKnob::targetNone, -1},
        {QuickAccessKnob::targetTempo, -1},
        {QuickAccessKnob::targetVolume, -1},
        {3, MODULE_FX1},
        {7, MODULE_CAB},
        {11, MODULE_RVB},
        {12, -1},
        {-1, -1},
    };
    for (const auto& [target, module] : moduleOfTarget)
        EXPECT_EQ (QuickAccessKnob::moduleOfTarget (target), module) << target;
    // targetOfModule() and moduleOfTarget() must undo each other for every module, so changing the
    // offset in one alone fails here.
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (QuickAccessKnob::moduleOfTarget (QuickAccessKnob::targetOfModule (m)), m);
}
