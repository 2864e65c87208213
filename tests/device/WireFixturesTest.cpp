// The patch download and the patch upload played against literal wire fixtures
// (tests/fixtures/wire/*.hex), written out from the protocol by hand: the editor's frames must be
// the fixture's byte for byte, and the record it takes from the unit's packets must be the known
// patch. No simulated unit: it shares the editor's codec, so a mistake made on both sides would
// pass there. The frames travel through bare in-process ports.
#include "DeviceTestSupport.h"

#include "device/RequestPreset.h"
#include "device/UploadOnePreset.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "sim/VirtualMidiPorts.h"

#include <mutex>

using device_test::Bytes;
using testing_support::pumpUntil;

namespace
{
/** One frame of a fixture: who sends it and its bytes. */
struct WireFrame
{
    // Decides what play does with the frame: wait for it from the editor, or deliver it to the
    // editor.
    bool fromEditor;
    Bytes bytes;
    // The line of the frame's first piece, counted from 1, so a failure points into the fixture
    // even when the frame runs over several lines.
    int line;
};

/** The bytes of one fixture line, comment removed; the marker (">", "<", "+" or none) apart. */
Bytes lineBytes (juce::String line, juce::String& marker)
{
    // The comment goes first, so a line holding nothing else ends up with no marker and no bytes,
    // and the readers can skip it.
    line = line.upToFirstOccurrenceOf ("#", false, false).trim();
    // The marker is an output argument and is cleared here, so a line without one cannot pass on
    // the caller's earlier value.
    marker = {};
    if (line.startsWithChar ('>') || line.startsWithChar ('<') || line.startsWithChar ('+'))
    {
        marker = line.substring (0, 1);
        line = line.substring (1);
    }
    Bytes bytes;
    // Two spaces in a row produce an empty token. Without the check below it would be read as an
    // extra zero byte.
    for (const auto& token : juce::StringArray::fromTokens (line, " ", ""))
        if (token.isNotEmpty())
            bytes.push_back (token.getHexValue32());
    return bytes;
}

juce::StringArray fixtureLines (const juce::String& name)
{
    juce::StringArray lines;
    lines.addLines (testing_support::fixture ("wire/" + name).loadFileAsString());
    return lines;
}

/** A frame script: "> ..." the editor sends, "< ..." the unit sends, "+ ..." continues the frame. */
std::vector<WireFrame> readScript (const juce::String& name)
{
    std::vector<WireFrame> frames;
    const auto lines = fixtureLines (name);
    for (int i = 0; i < lines.size(); ++i)
    {
        juce::String marker;
        const auto bytes = lineBytes (lines[i], marker);
        // The pieces "> F0 01" and "+ 02 F7" become one frame of four bytes. A "+" before any
        // frame has nothing to extend and falls through to the last branch, which fails if it
        // carries bytes.
        if (marker == "+" && !frames.empty())
            frames.back().bytes.insert (frames.back().bytes.end(), bytes.begin(), bytes.end());
        else if (marker == ">" || marker == "<")
            frames.push_back ({marker == ">", bytes, i + 1});
        else
            EXPECT_TRUE (bytes.empty()) << name << ":" << i + 1 << ": a line without a marker";
    }
    // Done after the loop, since a frame is complete only once its continuation lines are in. The
    // size test comes first because front and back must not be called on an empty vector.
    for (const auto& frame : frames)
        EXPECT_TRUE (frame.bytes.size() >= 2 && frame.bytes.front() == 0xF0 && frame.bytes.back() == 0xF7)
            << name << ":" << frame.line << ": not one whole frame";
    return frames;
}

/** The known patch's 459-byte record. */
Bytes knownRecord()
{
    Bytes record;
    for (const auto& line : fixtureLines ("record.hex"))
    {
        // Required by lineBytes but not looked at: the record is one run of bytes, with its lines
        // simply strung together.
        juce::String marker;
        const auto bytes = lineBytes (line, marker);
        record.insert (record.end(), bytes.begin(), bytes.end());
    }
    return record;
}

//==============================================================================
// The known patch: user patch 5 on the catalogue of tests/fixtures/wire/data.
struct KnownModule
{
    const char* effect;
    bool on;
    // Comp and Gate both have code 1, so a code identifies an effect only together with its
    // module.
    int code;
    int type;
    // The position in this list becomes the parameter's PARAM_ID, so the order matters as much as
    // the names.
    std::vector<std::pair<const char*, float>> params;
};

// Rows are in module order, matching the index into effects and kModuleNames. Code 300 and the
// time of 1200 do not fit in one byte, so the record must carry their high parts correctly too.
const KnownModule kKnownModules[kNumModules] = {
    {"Comp", true, 1, 0, {{"Sustain", 60.0f}, {"Level", 75.0f}}},
    {"Chorus", false, 17, 0, {{"Rate", 30.0f}, {"Depth", 45.0f}}},
    {"Crunch", true, 300, 0, {{"Gain", 70.0f}, {"Bass", 50.0f}, {"Treble", 55.0f}}},
    {"Gate", true, 1, 0, {{"Threshold", 35.0f}}},
    {"1x12", true, 2, 1, {{"Mic", 3.0f}}},
    {"Graphic", false, 4, 0, {{"Low", 12.0f}, {"High", 10.0f}}},
    {"Phaser", false, 33, 0, {{"Rate", 40.0f}}},
    {"Digital", true, 5, 0, {{"Time", 1200.0f}, {"Feedback", 25.0f}}},
    {"Hall", true, 6, 0, {{"Decay", 65.0f}, {"Mix", 30.0f}}},
};

struct KnownExpItem
{
    int moduleID, effectIndex, targetIndex, minValue, maxValue, curve;
};

// The first two rows differ from the rest, so an item read from the wrong place shows up. The
// second has a distinct value in each of its six fields, which also exposes swapped fields.
const KnownExpItem kKnownExpItems[ControllAndEXPParam::numExpItems] = {
    {1, 1, 0, 0, 100, 0}, {9, 6, 1, 20, 80, 2}, {0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 100, 0},
    {0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 100, 0}, {0, 0, 0, 0, 100, 0},
};

// The columns are target, effect code and parameter index, in the order makeKnownPatch copies
// them.
const int kKnownQuickKnobs[ControllAndEXPParam::numQuickKnobs][3] = {{5, 300, 0}, {11, 6, 1}, {1, 0, 0}};
// Differs from the plain 0 to 8 order at both ends, so a chain left at that order would not match.
const juce::int16 kKnownChain[kNumModules] = {2, 0, 1, 3, 4, 5, 6, 8, 7};

// Serves both as the source of the records that are encoded and as the reference in
// expectKnownPatch. A value changed here or in the tables above must also be changed in the hex
// fixtures, which are not generated from it.
void makeKnownPatch (PresetModel& patch)
{
    patch.name = "Wire Test";
    patch.presetsType = PRESETS_USER;
    patch.ID = 5;
    patch.volume = 80;
    patch.tempo = 120;
    for (int m = 0; m < kNumModules; ++m)
    {
        const auto& known = kKnownModules[m];
        auto& slot = *patch.effects[m];
        slot.effectName = known.effect;
        slot.switchOn = known.on;
        slot.code = known.code;
        slot.type = known.type;
        // Drops whatever the slot already holds, so its parameters are exactly the table's and
        // their ids start at 0.
        slot.params.clear();
        for (const auto& [name, value] : known.params)
        {
            auto* param = slot.params.add (new PresetParamModel());
            param->name = name;
            param->value = value;
            // Set after the parameter has been added, so size minus one is its own index: 0 for
            // Sustain, 1 for Level.
            param->getProperties().set ("PARAM_ID", slot.params.size() - 1);
        }
        patch.chainOrder[m] = kKnownChain[m];
    }
    auto& block = *patch.ctrlAndExp;
    block.ctrlState = true;
    block.exp1 = true;
    // Two of the nine targets are switched on and the others keep the model's initial value, which
    // the comparison covers as well.
    block.ctrlTarget[MODULE_FX1] = true;
    block.ctrlTarget[MODULE_AMP] = true;
    block.ctrlMode = 2;
    // Minimum, maximum and curve are three different numbers, so a mix-up between them cannot go
    // unnoticed.
    block.volumeMin = 10;
    block.volumeMax = 90;
    block.volumeCurve = 1;
    for (int k = 0; k < ControllAndEXPParam::numExpItems; ++k)
    {
        const auto& known = kKnownExpItems[k];
        auto& item = block.expItems[k];
        item.moduleID = known.moduleID;
        item.effectIndex = known.effectIndex;
        item.targetIndex = known.targetIndex;
        item.minValue = known.minValue;
        item.maxValue = known.maxValue;
        item.curve = known.curve;
    }
    for (int q = 0; q < ControllAndEXPParam::numQuickKnobs; ++q)
    {
        block.quickKnobs[q].target = kKnownQuickKnobs[q][0];
        block.quickKnobs[q].effectCode = kKnownQuickKnobs[q][1];
        block.quickKnobs[q].paramIndex = kKnownQuickKnobs[q][2];
    }
    block.unitByte = 0;
    // Different values in the three bytes make a wrong order visible.
    patch.unitBytes[0] = 3;
    patch.unitBytes[1] = 1;
    patch.unitBytes[2] = 2;
}

void expectKnownPatch (const PresetModel& patch)
{
    // Builds a fresh reference and compares field by field, so a failure names the module,
    // parameter or item, where a comparison of whole records would just show two long byte lists.
    PresetModel known;
    makeKnownPatch (known);
    EXPECT_EQ (patch.name, known.name);
    EXPECT_EQ (patch.ID, known.ID);
    EXPECT_EQ (patch.presetsType, known.presetsType);
    EXPECT_EQ (patch.volume, known.volume);
    EXPECT_EQ (patch.tempo, known.tempo);
    EXPECT_FALSE (patch.deleted);
    for (int m = 0; m < kNumModules; ++m)
    {
        const auto& slot = *patch.effects[m];
        const auto& expected = *known.effects[m];
        // Compared with the constant table, because makeKnownPatch leaves the module names alone.
        EXPECT_EQ (slot.moduleName, kModuleNames[m]) << m;
        EXPECT_EQ (slot.effectName, expected.effectName) << m;
        EXPECT_EQ (slot.switchOn, expected.switchOn) << m;
        EXPECT_EQ (slot.code, expected.code) << m;
        EXPECT_EQ (slot.type, expected.type) << m;
        // Must stop the function on a mismatch, since the loop below indexes both lists by the
        // length of the first. It leaves this function only; the calling test goes on.
        ASSERT_EQ (slot.params.size(), expected.params.size()) << m;
        for (int i = 0; i < slot.params.size(); ++i)
        {
            EXPECT_EQ (slot.params[i]->name, expected.params[i]->name) << m << " " << i;
            // Exact comparison of floats works here because the table holds whole numbers, which a
            // float of this size represents exactly.
            EXPECT_EQ (slot.params[i]->value, expected.params[i]->value) << m << " " << i;
            EXPECT_EQ (slot.params[i]->paramID(), i) << m << " " << i;
        }
        EXPECT_EQ (patch.chainOrder[m], known.chainOrder[m]) << m;
    }
    const auto& block = *patch.ctrlAndExp;
    const auto& expectedBlock = *known.ctrlAndExp;
    EXPECT_EQ (block.ctrlState, expectedBlock.ctrlState);
    EXPECT_EQ (block.exp1, expectedBlock.exp1);
    for (int m = 0; m < kNumModules; ++m)
        EXPECT_EQ (block.ctrlTarget[m], expectedBlock.ctrlTarget[m]) << m;
    EXPECT_EQ (block.ctrlMode, expectedBlock.ctrlMode);
    // Grouped into one vector, so a failure prints the three values side by side.
    EXPECT_EQ (std::vector<int> ({block.volumeMin, block.volumeMax, block.volumeCurve}),
               std::vector<int> ({expectedBlock.volumeMin, expectedBlock.volumeMax, expectedBlock.volumeCurve}));
    for (int k = 0; k < ControllAndEXPParam::numExpItems; ++k)
    {
        const auto& item = block.expItems[k];
        const auto& expected = expectedBlock.expItems[k];
        EXPECT_EQ (std::vector<int> (
                       {item.moduleID, item.effectIndex, item.targetIndex, item.minValue, item.maxValue, item.curve}),
                   std::vector<int> ({expected.moduleID, expected.effectIndex, expected.targetIndex, expected.minValue,
                                      expected.maxValue, expected.curve}))
            << "EXP item " << k;
    }
    for (int q = 0; q < ControllAndEXPParam::numQuickKnobs; ++q)
    {
        const auto& knob = block.quickKnobs[q];
        const auto& expected = expectedBlock.quickKnobs[q];
        EXPECT_EQ (std::vector<int> ({knob.target, knob.effectCode, knob.paramIndex}),
                   std::vector<int> ({expected.target, expected.effectCode, expected.paramIndex}))
            << "quick knob " << q;
    }
    EXPECT_EQ (block.unitByte, expectedBlock.unitByte);
    // Copied into integer vectors so that the contents are compared, not the array addresses, and
    // failures print as numbers.
    EXPECT_EQ (Bytes (patch.unitBytes, patch.unitBytes + PresetModel::numUnitBytes),
               Bytes (known.unitBytes, known.unitBytes + PresetModel::numUnitBytes));
}

//==============================================================================
/** Records the ids posted to it. */
struct Owner : juce::Component
{
    // Command messages are posted and arrive through the message loop, so a test has to pump
    // before it can see an id here.
    void handleCommandMessage (int id) override { ids.push_back (id); }
    std::vector<int> ids;
};

/** A MIDIManager on two bare in-process ports of a ZR300: what the editor sends is collected, and
    the test hands it the unit's frames. */
class WireFixtures : public ::testing::Test
{
protected:
    // The order matters: the ports must exist before the manager looks for them, and the manager
    // must be installed before the timer callback can open them.
    WireFixtures()
    {
        ports->addPort (Kind::output, "ZR300 MIDI 1", "wire-out",
                        [this] (const juce::MidiMessage& message)
                        {
                            // The lock lets the callback add a frame while the test is counting or
                            // reading the list, whichever thread it is called on.
                            std::lock_guard<std::mutex> lock (sentLock);
                            sent.push_back (device_test::bytesOf (message));
                        });
        // From the editor's side this is the input. Its id "wire-in" is what play uses to hand
        // over the unit's frames.
        ports->addPort (Kind::input, "ZR300 MIDI 1", "wire-in");
        MIDIManager::dumpTraffic = false;
        manager = MIDIManager::installInstance (ports->createBackend(), 0);
        // Called directly, so the test does not depend on when the timer would fire.
        manager->timerCallback(); // finds and opens the ports
        EXPECT_TRUE (manager->portsOpen());
        // Has to happen while the data folder is redirected. The folder member is already
        // constructed when this body runs.
        DataManager::instance(); // the catalogue of the fixtures' data folder
    }

    // The destructor body runs before the members are destroyed, so the manager is gone before the
    // ports, the list and the mutex it can still reach through the callback.
    ~WireFixtures() override { delete MIDIManager::midiManager; }

    size_t sentCount()
    {
        std::lock_guard<std::mutex> lock (sentLock);
        return sent.size();
    }

    /** Plays a script: each editor frame must be the next one sent, each unit frame is delivered. */
    void play (const std::vector<WireFrame>& script, const juce::String& name)
    {
        // Counts the editor frames matched so far, which makes it the index of the next one to
        // compare.
        size_t next = 0;
        for (const auto& frame : script)
        {
            if (frame.fromEditor)
            {
                // Waits until the list is longer than the matched part. A frame sent early is
                // already there and passes at once.
                ASSERT_TRUE (pumpUntil ([&] { return sentCount() > next; }))
                    << name << ":" << frame.line << ": not sent";
                // Taken after the wait, because sentCount locks the same mutex and a std::mutex
                // must not be locked twice by one thread.
                std::lock_guard<std::mutex> lock (sentLock);
                ASSERT_EQ (sent[next], frame.bytes) << name << ":" << frame.line;
                ++next;
            }
            else
            {
                ASSERT_TRUE (ports->deliver ("wire-in", device_test::messageOf (frame.bytes)))
                    << name << ":" << frame.line;
                // Gives the editor a moment to handle this frame before the next one arrives.
                testing_support::pumpFor (2);
            }
        }
        // A surplus frame might still be on its way, so the count below is taken after a pause.
        // With three editor frames in the script, exactly three must have been sent.
        testing_support::pumpFor (50);
        EXPECT_EQ (sentCount(), next) << name << ": the editor sent more than the fixture holds";
    }

    using Kind = sim::VirtualMidiPorts::Kind;
    // Declared before the other data members, so the redirection is set up first and undone last.
    testing_support::ScopedDataFolder folder{testing_support::fixture ("wire/data")};
    std::shared_ptr<sim::VirtualMidiPorts> ports = std::make_shared<sim::VirtualMidiPorts>();
    std::mutex sentLock;
    std::vector<Bytes> sent;
    MIDIManager* manager = nullptr;
    // A fixture member, so it outlives the download and upload objects that are given its address
    // inside the tests.
    Owner owner;
};
} // namespace

TEST_F (WireFixtures, TheKnownPatchIsItsRecord)
{
    PresetModel patch;
    makeKnownPatch (patch);
    // No ports are involved: this checks the encoder alone against the hand-written record, so a
    // failure here points at the encoding and not at the transfer.
    const auto record = PresetManager::instance()->getDataArrayForPresetModel (&patch, PRESETS_USER, 5);
    EXPECT_EQ (Bytes (record.begin(), record.end()), knownRecord());
}

TEST_F (WireFixtures, DownloadOfOneStoredPatch)
{
    auto& library = *PresetManager::instance();
    RequestPreset download (&owner);
    // User patches follow one another in the steps, so starting at the first user step plus 5 asks
    // for user patch 5 without going through the earlier ones.
    download.step = RequestPreset::kFirstUserStep + 5;
    // Sends the first request. The rest of the exchange is driven by the unit's frames that play
    // delivers.
    download.sendData();
    play (readScript ("download.hex"), "download.hex");

    // The tail closed the stream: the patch is stored and the download moves on to the next step.
    ASSERT_EQ (download.step, RequestPreset::kFirstUserStep + 6);
    // Exactly one id may have been posted, so a step reported twice would fail too.
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::nextStep}));
    const auto& stored = *library.userPresets[5];
    expectKnownPatch (stored);
    // Encoding the stored patch again closes the circle: it also covers record bytes that
    // expectKnownPatch does not look at.
    const auto record = library.getDataArrayForPresetModel (library.userPresets[5], PRESETS_USER, 5);
    EXPECT_EQ (Bytes (record.begin(), record.end()), knownRecord());
}

TEST_F (WireFixtures, UploadOfOnePatch)
{
    PresetModel patch;
    makeKnownPatch (patch);
    UploadOnePreset upload (&owner);
    // The upload is given the encoded record and not the patch itself, so the bytes on the wire
    // can be traced back to the record checked in the first test.
    upload.startUpload (PRESETS_USER, 5, REQUEST_STORED_PRESET,
                        PresetManager::instance()->getDataArrayForPresetModel (&patch, PRESETS_USER, 5));
    play (readScript ("upload.hex"), "upload.hex");

    // The report may come after the last frame, as it is posted and not called directly, so the
    // test pumps until it is there.
    ASSERT_TRUE (pumpUntil ([&] { return !owner.ids.empty(); }));
    EXPECT_EQ (owner.ids, std::vector<int> ({CommandIds::presetUploaded}));
}
