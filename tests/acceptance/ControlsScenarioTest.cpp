// The unit's controls as the user sets them up from the editor screen: the CTRL footswitch, the
// expression pedals and the quick knobs in the CTRL/EXP window, the drum machine panel, and a user
// IR loaded from a WAV file through the screen's Load IR button (also with the cable pulled in the
// middle of the load). Each scenario ends with the unit and the editor compared byte for byte.

#include "Session.h"

#include "editor/MainView.h"
#include "editor/SecondaryWindows.h"
#include "ir/WavBytes.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "views/CollectionView.h"

#include <optional>

using acceptance::Driver;
using acceptance::EditorSession;
using acceptance::waitFor;

namespace
{
using Bytes = std::vector<int>;

/** A message the unit received, as the tables write it: "<address> <payload>" for a data frame
    ("20606 01"), "CC <controller> <value>" for a control change. */
juce::String describe (const juce::MidiMessage& message)
{
    if (message.isController())
        return "CC " + juce::String (message.getControllerNumber()) + " " + juce::String (message.getControllerValue());
    if (MIDIHelper::isParameterFrame (message))
        return juce::String::toHexString ((int)MIDIHelper::addressOf (message)) + " " +
               juce::String::toHexString (message.getRawData() + wire::kPayloadOffset,
                                          message.getRawDataSize() - wire::kFrameOverhead, 1);
    return juce::String::toHexString (message.getRawData(), message.getRawDataSize(), 1);
}

juce::String frame (juce::uint32 address, const Bytes& payload)
{
    juce::String bytes;
    for (auto b : payload)
        bytes << (bytes.isEmpty() ? "" : " ") << juce::String::toHexString (b).paddedLeft ('0', 2);
    return juce::String::toHexString ((int)address) + " " + bytes;
}

class ControlsScenario : public EditorSession
{
protected:
    MainView& screen() { return *controller->mainView; }

    /** What reached the unit since its log held `from` messages, one entry per message. */
    juce::StringArray messagesSince (size_t from) const
    {
        juce::StringArray all;
        const auto log = unit.log();
        for (auto i = from; i < log.size(); ++i)
            all.add (describe (log[i]));
        return all;
    }
    /** The same joined by " | ", as the expectations write it. */
    juce::String sentSince (size_t from) const { return messagesSince (from).joinIntoString (" | "); }
};
} // namespace

//==============================================================================
// The CTRL/EXP window, opened from the header bar: each case is the user's gestures on one page,
// each gesture followed by exactly the frame the unit receives, or by nothing where the value did
// not change.

namespace
{
/** The edit buffer's effect code in a module slot, as the target frames carry it. */
int codeIn (MODULETYPE module)
{
    return PresetManager::instance()->currentPreset->effects[module]->code;
}

/** [target, code >> 7, code & 0x7F, parameter]: what an EXP target and a quick knob send. */
Bytes targetOf (int target, MODULETYPE module, int parameter)
{
    return {target, codeIn (module) >> 7, codeIn (module) & 0x7F, parameter};
}

using Gesture = std::function<bool (const Driver&, ControlAndEXP&)>;

struct CtrlExpStep
{
    const char* what;
    Gesture gesture;
    /** The frame the unit receives once; none when nothing may reach it. */
    std::optional<juce::uint32> address;
    /** Its payload, from the edit buffer as it is after the gesture (the effect codes). */
    std::function<Bytes()> payload;
};

struct CtrlExpCase
{
    const char* name;
    int tab; // 1 CTRL, 2 EXP 1, 3 EXP 2, 4 quick knobs
    std::vector<CtrlExpStep> steps;
};

void PrintTo (const CtrlExpCase& c, std::ostream* os)
{
    *os << c.name;
}

auto fixed (Bytes b)
{
    return [b] { return b; };
}

// The parts of the pages the gestures work: a row of a pedal's targets, its volume row, a knob.
using Row = ExpPedalPage::TargetRow;
using VolumeRow = ExpPedalPage::VolumeRow;
using Knob = QuickKnobSettings::Knob;
template <typename Part> using PartOf = std::function<Part&(ControlAndEXP&)>;

PartOf<CTLRLTarget> ctrlPage()
{
    return [] (ControlAndEXP& d) -> CTLRLTarget& { return *d.ctrlTarget; };
}

PartOf<Row> exp1 (int row)
{
    return [row] (ControlAndEXP& d) -> Row& { return d.exp1Settings->rows[(size_t)row]; };
}

PartOf<Row> exp2 (int row)
{
    return [row] (ControlAndEXP& d) -> Row& { return d.exp2Settings->rows[(size_t)row]; };
}

PartOf<VolumeRow> exp1Volume()
{
    return [] (ControlAndEXP& d) -> VolumeRow& { return *d.exp1Settings->volume; };
}

PartOf<Knob> knob (int k)
{
    return [k] (ControlAndEXP& d) -> Knob& { return d.quickKnobSettings->knobs[(size_t)k]; };
}

/** An item chosen from a box's menu. */
template <typename Part> Gesture choose (PartOf<Part> part, ctrlexp::ModelComboBox Part::*box, const char* item)
{
    return [=] (const Driver& user, ControlAndEXP& d) { return user.choose (part (d).*box, item); };
}

/** An arrow of a spin box clicked: "next" raises the number, "previous" lowers it. */
template <typename Part> Gesture arrow (PartOf<Part> part, ctrlexp::ModelSpinBox Part::*box, const char* name)
{
    return [=] (const Driver& user, ControlAndEXP& d)
    {
        auto* button = Driver (part (d).*box).named<juce::Button> (name);
        return button != nullptr && user.click (*button);
    };
}

/** A number typed into a spin box. */
template <typename Part> Gesture typed (PartOf<Part> part, ctrlexp::ModelSpinBox Part::*box, const char* text)
{
    return [=] (const Driver& user, ControlAndEXP& d)
    {
        auto* field = Driver (part (d).*box).find<juce::TextEditor>();
        return field != nullptr && user.type (*field, text);
    };
}

/** A module's toggle of the CTRL page clicked. */
Gesture toggle (MODULETYPE module)
{
    return [module] (const Driver& user, ControlAndEXP& d) { return user.click (*d.ctrlTarget->toggles[module]); };
}

// The patch shown is the unit's user patch 8 (FX2 Warm Overdrive: Gain, Tone, Level; AMP Studio
// Clean: Gain, Bass, Middle, ...); its CTRL/EXP block is at the defaults: no targets, ranges 0-100.
// EXP targets name module 0 "OFF", FX1 .. RVB 1 .. 9; quick knobs None 0, Patch Tempo 1, Patch
// Volume 2, FX1 .. RVB 3 .. 11.
const CtrlExpCase ctrlExpCases[] = {
    {"CtrlTargetsAndFunction",
     1,
     {
         {"AMP on", toggle (MODULE_AMP), 0x2, fixed ({1})},
         {"DLY on", toggle (MODULE_DLY), 0x7, fixed ({1})},
         {"AMP off", toggle (MODULE_AMP), 0x2, fixed ({0})},
         {"function TapTempo", choose (ctrlPage(), &CTLRLTarget::functionBox, "TapTempo"), 0x20606, fixed ({1})},
         {"function TapTempo again", choose (ctrlPage(), &CTLRLTarget::functionBox, "TapTempo"), std::nullopt, {}},
     }},
    {"Exp1TargetAndRange",
     2,
     {
         {"target 1 on FX2", choose (exp1 (0), &Row::moduleBox, "FX2"), 0x100,
          [] { return targetOf (2, MODULE_FX2, 0); }},
         {"target 1 on its Tone", choose (exp1 (0), &Row::paramBox, "Tone"), 0x100,
          [] { return targetOf (2, MODULE_FX2, 1); }},
         {"target 1 on its Tone again", choose (exp1 (0), &Row::paramBox, "Tone"), std::nullopt, {}},
         {"target 1 maximum down", arrow (exp1 (0), &Row::maximum, "previous"), 0x201, fixed ({99})},
         {"target 1 minimum typed", typed (exp1 (0), &Row::minimum, "7"), 0x200, fixed ({7})},
         {"target 1 curve Exp", choose (exp1 (0), &Row::curveBox, "Exp"), 0x202, fixed ({1})},
         {"volume curve Log", choose (exp1Volume(), &VolumeRow::curveBox, "Log"), 0x20E, fixed ({2})},
     }},
    {"Exp2TargetOnAndOff",
     3,
     {
         {"target 2 on DLY", choose (exp2 (1), &Row::moduleBox, "DLY"), 0x303,
          [] { return targetOf (8, MODULE_DLY, 0); }},
         {"target 2 maximum typed", typed (exp2 (1), &Row::maximum, "9"), 0x404, fixed ({9})},
         // Switched off, a target keeps its effect.
         {"target 2 off", choose (exp2 (1), &Row::moduleBox, "OFF"), 0x303, [] { return targetOf (0, MODULE_DLY, 0); }},
     }},
    {"QuickKnobAssignments",
     4,
     {
         {"knob 1 on the patch volume", choose (knob (0), &Knob::targetBox, "Patch Volume"), 0x20200,
          fixed ({2, 0, 0, 0})},
         {"knob 2 on AMP", choose (knob (1), &Knob::targetBox, "AMP"), 0x20300,
          [] { return targetOf (5, MODULE_AMP, 0); }},
         {"knob 2 on its Middle", choose (knob (1), &Knob::paramBox, "Middle"), 0x20300,
          [] { return targetOf (5, MODULE_AMP, 2); }},
         {"knob 2 on its Middle again", choose (knob (1), &Knob::paramBox, "Middle"), std::nullopt, {}},
         {"knob 3 on the patch tempo", choose (knob (2), &Knob::targetBox, "Patch Tempo"), 0x20400,
          fixed ({1, 0, 0, 0})},
     }},
};

class CtrlExpWindow : public ControlsScenario, public ::testing::WithParamInterface<CtrlExpCase>
{
};
} // namespace

TEST_P (CtrlExpWindow, EachChoiceReachesTheUnitOnce)
{
    connectAndRead();
    screen().windowsOnDesktop = false;
    ASSERT_TRUE (user().click (screen().presetControllerView->controlButton));
    auto* window = screen().openWindowOf<CtrlAndEXPsWindow>();
    ASSERT_NE (window, nullptr) << "the CTRL/EXP window did not open";
    settle();

    auto& dialog = window->content;
    Driver inWindow (dialog);
    auto sent = unit.log().size();
    ASSERT_TRUE (inWindow.click (*dialog.tabs[GetParam().tab]));
    settle();
    EXPECT_EQ (sentSince (sent), "") << "opening the window or a page sent something";

    for (const auto& step : GetParam().steps)
    {
        SCOPED_TRACE (step.what);
        sent = unit.log().size();
        ASSERT_TRUE (step.gesture (inWindow, dialog));
        settle();
        EXPECT_EQ (sentSince (sent), step.address ? frame (*step.address, step.payload()) : juce::String());
    }
    expectUnitMatchesEditor();
}

INSTANTIATE_TEST_SUITE_P (Pages, CtrlExpWindow, ::testing::ValuesIn (ctrlExpCases),
                          [] (const auto& p) { return std::string (p.param.name); });

//==============================================================================
// The drum machine panel of the editor screen's top bar.

TEST_F (ControlsScenario, DrumPanelPlaysTheChosenStyleAtTheTypedTempoAndLevel)
{
    connectAndRead();
    auto& drum = *screen().drumView;
    auto& library = *PresetManager::instance();

    auto sent = unit.log().size();
    ASSERT_TRUE (user().click (drum.playSwitch));
    settle();
    EXPECT_EQ (sentSince (sent), "CC 59 127") << "play";
    EXPECT_TRUE (library.drum.playing);

    sent = unit.log().size();
    ASSERT_TRUE (user().click (drum.styleButton));
    ASSERT_EQ (menus.shown.size(), 1u) << "the style menu did not open";
    const int funkRock = acceptance::itemIdOf (menus.shown[0].menu, "Funk Rock");
    ASSERT_NE (funkRock, 0) << menus.shown[0].items.joinIntoString (", ");
    menus.choose (0, funkRock);
    settle();
    EXPECT_EQ (sentSince (sent), "CC 60 41") << "style";
    EXPECT_EQ (drum.styleButton.getButtonText(), "Funk Rock");

    // The same style again changes nothing.
    sent = unit.log().size();
    ASSERT_TRUE (user().click (drum.styleButton));
    ASSERT_EQ (menus.shown.size(), 2u);
    menus.choose (1, funkRock);
    settle();
    EXPECT_EQ (sentSince (sent), "") << "the style in use chosen again";

    // The level follows the wheel, one controller per step it moves.
    sent = unit.log().size();
    const auto before = drum.volumeSlider.getValue();
    ASSERT_TRUE (user().wheel (drum.volumeSlider, 0.5f, 3));
    settle();
    const int level = (int)drum.volumeSlider.getValue();
    EXPECT_NE (level, (int)before) << "the wheel did not move the level";
    const auto levels = messagesSince (sent);
    ASSERT_FALSE (levels.isEmpty()) << "the level did not reach the unit";
    EXPECT_EQ (levels[levels.size() - 1], "CC 61 " + juce::String (level));
    for (const auto& message : levels)
        EXPECT_TRUE (message.startsWith ("CC 61 ")) << message;
    EXPECT_EQ (library.drum.volume, level);

    // The tempo label takes a typed tempo on a click.
    sent = unit.log().size();
    ASSERT_TRUE (user().edit (drum.bpmLabel, "133"));
    settle();
    EXPECT_EQ (sentSince (sent), frame (0x20020, {1, 5})) << "tempo";
    EXPECT_EQ (drum.bpmLabel.getText(), "133BPM");
    EXPECT_EQ (library.globalParam.tempo, 133);

    expectUnitMatchesEditor();
}

//==============================================================================
// A user IR loaded from a WAV file: the CAB tile, the Load IR button over its effect list, the
// file chosen, a slot, Load.

namespace
{
constexpr int kSlot = 3; // the fourth user-IR slot, "4" in the slot box

class IRLoadScenario : public ControlsScenario
{
protected:
    IRLoadScenario()
    {
        // A short stereo impulse response at 48 kHz: converted to 44.1 kHz, the first channel.
        std::vector<std::int64_t> samples;
        for (int i = 0; i < 2000; ++i)
        {
            samples.push_back (((i * 977) % 50000 - 25000) / (1 + i / 100));
            samples.push_back (-samples.back());
        }
        const auto bytes = wavbytes::pcmWav (48000, 2, 16, samples);
        wav.replaceWithData (bytes.data(), bytes.size());
    }

    /** Opens the " Load IR" window from the screen, chooses the WAV and the slot; the dialog. */
    SelectIRFile* chooseFileAndSlot() { return openIRLoader (wav, kSlot); }

    /** What the unit holds in the slot: the converted file, the unit's 1024 samples of it. */
    void expectUnitHoldsTheIR()
    {
        expectUnitHoldsIR (kSlot, "Hall", wav);
        EXPECT_EQ (irUpload.slot (kSlot)->samples.size(), 1024u) << "2000 frames at 48 kHz, at 44.1 kHz, cut to 1024";
    }

    /** The new name in the CAB effect list, in the slot's row. */
    void expectTheEditorNamesTheIR()
    {
        auto& picker = *screen().moduleView;
        const int row = picker.rowCodes().indexOf (144 + kSlot);
        ASSERT_GE (row, 0) << "the CAB list has no row of the slot";
        EXPECT_EQ (picker.rowNames()[row], "Hall");
        EXPECT_EQ (DataManager::instance()->userIREntry (kSlot)->Name, "Hall");
    }

    juce::File wav = testing_support::testHome().getChildFile ("Hall.wav");
};
} // namespace

TEST_F (IRLoadScenario, LoadedFromTheScreensButtonTheUnitHoldsItAndTheEditorNamesIt)
{
    connectAndRead();
    auto* dialog = chooseFileAndSlot();
    ASSERT_NE (dialog, nullptr);
    ASSERT_TRUE (Driver (*dialog).click (dialog->loadButton));
    ASSERT_TRUE (waitFor ([this] { return !boxes.notices.empty(); }, "the load's end", 120000));
    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), "information: Load success!");
    ASSERT_TRUE (waitFor ([this] { return screen().openWindowOf<LoadIRWindow>() == nullptr; }, "the window closed"));
    expectUnitHoldsTheIR();
    expectTheEditorNamesTheIR();

    // Picked in the list, the IR is the CAB's effect and its tile is captioned with its name.
    auto& picker = *screen().moduleView;
    ASSERT_TRUE (user().type (picker.searchBar.editor, "Hall"));
    const int row = picker.rowNames().indexOf ("Hall");
    ASSERT_GE (row, 0) << picker.rowNames().joinIntoString (", ");
    ASSERT_TRUE (user().clickRow (picker.listBox, row));
    settle();
    EXPECT_EQ (PresetManager::instance()->currentPreset->effects[MODULE_CAB]->code, 144 + kSlot);
    auto* tile = user().find<CollectionCell> ([] (CollectionCell& c) { return c.moduleName == "CAB"; });
    ASSERT_NE (tile, nullptr);
    EXPECT_EQ (tile->caption, "Hall");
    expectUnitMatchesEditor();
}

TEST_F (IRLoadScenario, UnpluggedInTheMiddleNothingIsLeftRunningAndTheNextConnectionReadsEverything)
{
    connectAndRead();
    // The cable goes while the hundredth packet is on its way: the load waits for its answer,
    // however fast the rest would have gone.
    unit.silenceFrom (
        [packets = 0] (const juce::MidiMessage& m) mutable
        {
            return MIDIHelper::isParameterFrame (m) && MIDIHelper::commandOf (m) == wire::kCommandData &&
                   MIDIHelper::addressOf (m) == 0x20700 && ++packets == 100;
        });
    auto* dialog = chooseFileAndSlot();
    ASSERT_NE (dialog, nullptr);
    ASSERT_TRUE (Driver (*dialog).click (dialog->loadButton));
    ASSERT_TRUE (waitFor ([this] { return irUpload.packetsReceived() >= 100; }, "a hundred IR packets on their way"));
    unplugAndWaitForDisconnectedScreen();
    EXPECT_TRUE (waitFor ([this] { return screen().openWindowOf<LoadIRWindow>() == nullptr; }, "the window closed"));
    settle();
    const auto packets = irUpload.packetsReceived();
    testing_support::pumpFor (500);
    EXPECT_EQ (irUpload.packetsReceived(), packets) << "the load went on after the unit was gone";
    EXPECT_FALSE (irUpload.slot (kSlot).has_value()) << "a slot is written only by a whole upload";
    EXPECT_EQ (DataManager::instance()->userIREntry (kSlot)->Name, content.irNames[kSlot]);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0)
        << "a window is still waiting for the user";
    // The load ends with its message for a unit that is not there.
    EXPECT_EQ (boxes.noticeLines().joinIntoString ("; "), "information: Device not found!");

    unit.setSilent (false);
    plugIn();
    ASSERT_TRUE (waitFor ([this] { return editorShown(); }, "the editor screen after the second read"));
    EXPECT_EQ (boxes.notices.size(), 1u) << boxes.noticeLines().joinIntoString ("; ");
    expectUnitMatchesEditor();

    // The load works again from the start.
    dialog = chooseFileAndSlot();
    ASSERT_NE (dialog, nullptr);
    ASSERT_TRUE (Driver (*dialog).click (dialog->loadButton));
    ASSERT_TRUE (waitFor ([this] { return boxes.notices.size() > 1; }, "the second load's end", 120000));
    EXPECT_EQ (boxes.noticeLines()[1], "information: Load success!");
    expectUnitHoldsTheIR();
    expectTheEditorNamesTheIR();
    expectUnitMatchesEditor();
}
