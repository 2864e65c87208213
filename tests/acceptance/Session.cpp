/*
 * Drives the real editor component against a simulated unit and compares what the two hold. Test
 * content is built once as wire bytes, then put both into the data served to the editor's read and
 * into the unit's own memory, so the two start equal. A session constructs with that content in
 * place, starts the editor, waits for its screen, acts through clicks or unit reports, and lets
 * traffic settle before comparing. The comparisons take patches from the unit's memory and
 * recorded traffic from its log, which the last of them clears as it goes.
 */
#include "Session.h"

#include "app/AppConfig.h"
#include "app/UpdateKeys.h"
#include "app/VersionsManager.h"
#include "device/AddressMap.h"
#include "device/ControllerMap.h"
#include "device/MIDIHelper.h"
#include "model/ConstVar.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/PresetRecordConverters.h"
#include "model/SettingsKeys.h"
#include "model/UserIR.h"
#include "sim/HeadlessDisplay.h"
#include "sim/SimReports.h"
#include "editor/MainView.h"
#include "editor/SecondaryWindows.h"
#include "views/CollectionView.h"
#include "views/IRWavConversion.h"

#include <map>

namespace acceptance
{
namespace
{
// Both count from zero: bank 1, index 7 is user patch 8, which distinct() names "U8".
constexpr int kEditBank = 1, kEditIndex = 7;

// Encodes a patch as it would sit at the given position. Bank and index are overwritten after the
// conversion, so the bytes depend on the slot asked for and not on the position the patch itself
// carries.
PatchRecordBytes wireRecord (const PresetModel& patch, int bank, int index)
{
    auto record = recordFromPreset (patch);
    record.bank = juce::uint8 (bank);
    record.index = juce::uint8 (index);
    return encodePatchRecord (record);
}

// Brings a byte vector to the fixed record size: a shorter one, even an empty one, is filled up
// with zeros, and a longer one is cut.
PatchRecordBytes recordOf (const std::vector<juce::uint8>& held)
{
    PatchRecordBytes bytes{};
    std::copy_n (held.begin(), std::min (held.size(), bytes.size()), bytes.begin());
    return bytes;
}

// Groups by one byte, so bytes 1 and 10 give "01 0a" and a failed comparison shows which byte
// differs.
juce::String hexOf (const juce::uint8* bytes, size_t size)
{
    return juce::String::toHexString (bytes, (int)size, 1);
}
} // namespace

// Writes a table with a single release to the settings. Its firmware list includes 3.4, the
// version that distinct() puts into the global block, so the two have to change together.
void storeReleaseTableSupportingTheZR30()
{
    VersionsManager table;
    table.initModel();
    auto* release = new SoftwareModel();
    release->version = kEditorVersion;
    release->fmwr_ver = "1.0,3.4";
    release->product_id = 2;
    table.softwareList.add (release);
    writeSetting (TAG_SETTINGS_DATA, table.toStoredCopy());
}

// Gives each patch its own name and, within a bank, its own volume, so a record read into the
// wrong slot shows up. Multiplying by 7 repeats modulo 100 only after 100 steps, and a bank has 99
// patches. Index 7 gets volume 49 in the factory bank and (49 + 3) % 100 = 52 in the user bank.
UnitContent UnitContent::distinct()
{
    UnitContent c;
    PresetManager source (testing_support::builtDataFolder().getChildFile ("File/preset.xml"));
    for (int bank = 0; bank < 2; ++bank)
    {
        auto& patches = bank == 0 ? source.factoryPresets : source.userPresets;
        for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        {
            patches[i]->name = (bank == 0 ? "F" : "U") + juce::String (i + 1);
            patches[i]->volume = (i * 7 + bank * 3) % 100;
            c.records[size_t (bank * 99 + i)] = wireRecord (*patches[i], bank, i);
        }
    }
    // Index 1 * 99 + 7 = 106: factory records take 0 to 98, user records 99 to 197.
    c.editBuffer = c.records[size_t (kEditBank * 99 + kEditIndex)];
    c.global[6] = 3; // firmware 3.4, which this editor supports
    c.global[7] = 4;
    // Slots 0, 3, 6 and 9 stay unnamed, so empty names are covered too; slot 1 becomes "IR 2".
    for (int slot = 0; slot < 10; ++slot)
        c.irNames[size_t (slot)] = slot % 3 == 0 ? juce::String() : "IR " + juce::String (slot + 1);
    return c;
}

EditorSession::EditorSession (sim::SimulatedUnit::Options options)
    : unit (std::move (options))
{
    sim::ensureDisplay(); // progress windows and boxes lay themselves out on one
    MIDIManager::dumpTraffic = false;
    // A first run would put the tips overlay over the screen; the scenarios start as a returning user.
    writeSetting (TAG_LICENSE, versionString_Normal);
    // The content goes in before the backend is installed, so no question from the editor can meet
    // a unit that has nothing to answer with.
    serve (content);
    manager = MIDIManager::installInstance (unit.createBackend());
    ConstVar::getInstance()->modelIndex = unit.modelIndex();
}

// The controller goes first because it is registered as a listener of the manager deleted after
// it.
EditorSession::~EditorSession()
{
    controller.reset();
    delete MIDIManager::midiManager;
}

// Fills the download and the memory with the same content. They are separate stores: a later
// change to one does not reach the other until plugIn() copies the records across.
void EditorSession::serve (const UnitContent& served)
{
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        {
            const auto& record = served.records[size_t (bank * 99 + i)];
            download.setStoredRecord (bank, i, record);
            memory.setRecord (bank, i, {record.begin(), record.end()});
        }
    download.setEditBuffer (served.editBuffer);
    memory.setEditBuffer ({served.editBuffer.begin(), served.editBuffer.end()});
    // In step, playing the patch its edit buffer was loaded from (bank, number 1-99).
    unit.setValue (0x501, {1, served.editBuffer[0], juce::uint8 (served.editBuffer[1] + 1)});
    download.setGlobalBlock (served.global);
    for (int slot = 0; slot < 10; ++slot)
        download.setIRName (slot, served.irNames[size_t (slot)], slot * 11);
}

// Returns once the controller is registered with the MIDI manager, not once the patches are read.
// A failed wait ends only this helper; the calling test carries on unless it checks for itself.
void EditorSession::startEditor()
{
    controller = std::make_unique<MainComponent>();
    controller->setSize (1000, 572);
    controller->setVisible (true);
    ASSERT_TRUE (waitFor ([this] { return manager->listeners.contains (controller.get()); },
                          "the editor listens to the device link"));
}

// A visible main view is not enough: the read and its window must be gone as well, so a screen
// behind a running read does not count. Before startEditor() the answer is false.
bool EditorSession::editorShown() const
{
    return controller != nullptr && controller->mainView != nullptr && controller->mainView->isVisible() &&
           controller->requestPreset == nullptr && controller->getPresetsThread == nullptr;
}

void EditorSession::connectAndRead()
{
    startEditor();
    ASSERT_TRUE (waitFor ([this] { return editorShown(); }, "the editor screen after the read"));
    settle();
}

// Needs a started editor, since the controller is dereferenced inside the wait.
void EditorSession::unplugAndWaitForDisconnectedScreen()
{
    unit.unplug();
    ASSERT_TRUE (waitFor ([this] { return controller->disconnectedView->isVisible() && !controller->connected; },
                          "the disconnected screen"));
}

// Copies the memory into the download before the cable returns, so the read that follows sees what
// the unit holds now, including patches changed since serve(). The global block and IR names stay
// as serve() last set them.
void EditorSession::plugIn()
{
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < PresetManager::patchesPerBank; ++i)
            download.setStoredRecord (bank, i, unitRecord (bank, i));
    download.setEditBuffer (recordOf (memory.editBuffer()));
    unit.plug();
}

// One round is not enough, because pumping the message loop can make the editor send again after
// the unit has gone idle. Each round therefore waits for the unit first and then lets the editor
// react.
void EditorSession::settle()
{
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE (unit.waitUntilIdle (30000));
        testing_support::pumpFor (20);
    }
}

void EditorSession::selectModule (const juce::String& module)
{
    auto* tile = user().find<CollectionCell> ([&] (CollectionCell& c) { return c.moduleName == module; });
    ASSERT_NE (tile, nullptr);
    ASSERT_TRUE (user().click (*tile));
    ASSERT_TRUE (waitFor ([&] { return tile->selected; }, "the tile selected"));
    settle();
}

// Takes the dialog up to the point where the file and slot are chosen, leaving the Load button for
// the caller to press. Returns null if a step fails. The dialog belongs to its window, so the
// pointer is good only while that window exists.
SelectIRFile* EditorSession::openIRLoader (const juce::File& wav, int slot)
{
    auto& screen = *controller->mainView;
    screen.windowsOnDesktop = false;
    selectModule ("CAB");
    if (!user().click (screen.loadIRButton))
        return nullptr;
    auto* window = screen.openWindowOf<LoadIRWindow>();
    if (window == nullptr)
    {
        ADD_FAILURE() << "the Load IR window did not open";
        return nullptr;
    }
    auto& dialog = window->content;
    Driver loader (dialog);
    auto* browse = loader.find<juce::Button> ([&] (juce::Button& b) { return dialog.fileChooser.isParentOf (&b); });
    // The count before the click tells the new request from earlier ones: with 2 already there,
    // the wait ends at 3 and the file answers request 2.
    const auto asked = choosers.requests.size();
    if (browse == nullptr || !loader.click (*browse) ||
        !waitFor ([&] { return choosers.requests.size() > asked; }, "the IR file chooser"))
        return nullptr;
    choosers.choose (choosers.requests.size() - 1, wav);
    if (!waitFor ([&] { return dialog.loadButton.isVisible(); }, "the Load button"))
        return nullptr;
    // Slots count from 0 here and from 1 in the box, so slot 4 picks "5".
    if (!loader.choose (dialog.slotBox, juce::String (slot + 1)))
        return nullptr;
    return &dialog;
}

// The unit's state changes before the reports go out, so an editor that asks back at once gets the
// new patch. Bank select precedes the program change, as MIDI requires for it to take effect. For
// bank 1, index 7 the stored value is {1, 1, 8}, while the program change carries 7.
void EditorSession::unitSelects (int bank, int index)
{
    memory.setEditBuffer (memory.record (bank, index));
    unit.setValue (0x501, {1, juce::uint8 (bank), juce::uint8 (index + 1)});
    sim::sendControlChange (unit, 0, midimap::kBankSelect, bank);
    sim::sendProgramChange (unit, 0, index);
    settle();
}

PatchRecordBytes EditorSession::unitRecord (int bank, int index) const
{
    return recordOf (memory.record (bank, index));
}

void EditorSession::expectUnitHoldsIR (int slot, const juce::String& name, const juce::File& wav) const
{
    const auto held = irUpload.slot (slot);
    ASSERT_TRUE (held.has_value()) << "the unit holds no IR in slot " << slot + 1;
    EXPECT_EQ (held->name, name);
    const auto expected = irSamplesOf (wav);
    ASSERT_EQ (held->samples.size() * 3, expected.getSize());
    for (size_t i = 0; i < held->samples.size(); ++i)
    {
        const auto* b = static_cast<const juce::uint8*> (expected.getData()) + 3 * i;
        // Joins three little-endian bytes and extends the sign: shifting up by 8 puts bit 23 in
        // the sign position, and shifting back copies it down. FF FF FF becomes -1, and 00 00 80
        // becomes -8388608.
        const juce::int32 value = (juce::int32 (b[0]) | juce::int32 (b[1]) << 8 | juce::int32 (b[2]) << 16) << 8 >> 8;
        ASSERT_EQ (held->samples[i], value) << "sample " << i;
    }
}

// Compares patches, firmware version and IR names first, then has the unit read back what the
// editor sent. The log is emptied along the way, so a test that needs it must look before calling
// this.
void EditorSession::expectUnitMatchesEditor()
{
    settle();
    auto& library = *PresetManager::instance();
    for (int bank = 0; bank < 2; ++bank)
        for (int i = 0; i < PresetManager::patchesPerBank; ++i)
        {
            const auto& patch = *library.bankOf (PresetsType (bank))[i];
            const auto editor = wireRecord (patch, bank, i);
            const auto held = unitRecord (bank, i);
            EXPECT_EQ (hexOf (editor.data(), editor.size()), hexOf (held.data(), held.size()))
                << (bank == 0 ? "factory" : "user") << " patch " << i + 1 << " (editor: '" << patch.name << "')";
        }
    EXPECT_EQ (library.firmwareVersion, juce::String (content.global[6]) + "." + juce::String (content.global[7]));
    for (int slot = 0; slot < 10; ++slot)
    {
        const auto* entry = DataManager::instance()->userIREntry (slot);
        ASSERT_NE (entry, nullptr);
        const auto uploaded = irUpload.slot (slot);
        // An uploaded IR replaces the served name for its slot; the other slots must still show
        // the name from the content.
        EXPECT_EQ (entry->Name, uploaded ? uploaded->name : content.irNames[size_t (slot)]) << "IR slot " << slot;
    }

    // Every value the editor wrote, as the unit took it last, against the editor's answer when the
    // unit reads it back. A patch's module values are read at the family of the patch the unit
    // plays now: an edit saved from a factory patch into a user slot lives on in the user patch.
    const int family = MIDIHelper::patchFamily (library.currentPreset->presetsType);
    std::map<juce::uint32, juce::Array<juce::uint8>> written;
    std::map<int, int> controllers; // the last value the editor sent of each controller
    // The log is walked in order and later values overwrite earlier ones, so each map ends with
    // the last value sent. Both must be filled here, before the reads below clear the log.
    for (const auto& message : unit.log())
    {
        if (MIDIHelper::isParameterFrame (message) && MIDIHelper::commandOf (message) == wire::kCommandData)
        {
            auto address = MIDIHelper::addressOf (message);
            // Moves a module address to the family of the current patch, so writes of one
            // parameter made under different families share a single entry and the last one
            // counts.
            if (const auto match = addressmap::find (address); match && match->row->patchFamily)
                address = addressmap::addressOf (*match->row, match->index, family);
            written[address] = juce::Array<juce::uint8> (message.getRawData() + wire::kPayloadOffset,
                                                         message.getRawDataSize() - wire::kFrameOverhead);
        }
        if (message.isController())
            controllers[message.getControllerNumber()] = message.getControllerValue();
    }
    const auto readable = sim::readableAddresses();
    for (const auto& [address, value] : written)
    {
        if (std::find (readable.begin(), readable.end(), address) == readable.end())
            continue;
        // Emptied before each read so that older frames for the same address cannot pass as its
        // answer.
        unit.clearLog();
        sim::sendRead (unit, address);
        settle();
        juce::StringArray answers;
        for (const auto& message : unit.log())
            if (MIDIHelper::isParameterFrame (message) && MIDIHelper::addressOf (message) == address)
                answers.add (hexOf (message.getRawData() + wire::kPayloadOffset,
                                    size_t (message.getRawDataSize() - wire::kFrameOverhead)));
        // A module's parameters are answered one frame each: the unit's value is one of them.
        EXPECT_TRUE (answers.contains (hexOf (value.begin(), (size_t)value.size())))
            << "the unit holds " << hexOf (value.begin(), (size_t)value.size()) << " at "
            << juce::String::toHexString ((int)address) << ", the editor answers its read with ["
            << answers.joinIntoString (", ") << "]";
    }

    // The drum machine is set by control changes, and the editor answers the unit's reads of its
    // addresses with them: each drum controller the editor sent, against its answer.
    using addressmap::Param;
    const std::pair<int, Param> drum[] = {{midimap::kDrumOn, Param::drumOn},
                                          {midimap::kDrumPlay, Param::drumPlay},
                                          {midimap::kDrumStyle, Param::drumStyle},
                                          {midimap::kDrumVolume, Param::drumVolume}};
    for (const auto& [controller, param] : drum)
    {
        const auto sent = controllers.find (controller);
        if (sent == controllers.end())
            continue;
        unit.clearLog();
        sim::sendRead (unit, addressmap::addressOf (param));
        settle();
        juce::StringArray answers;
        for (const auto& message : unit.log())
            if (message.isController() && message.getControllerNumber() == controller)
                answers.add (juce::String (message.getControllerValue()));
        // Joining the answers demands exactly one: if 1 was sent, a reply of "1, 1" fails, and so
        // does no reply.
        EXPECT_EQ (answers.joinIntoString (", "), juce::String (sent->second))
            << "the editor's answers to the unit's read of the drum controller " << controller
            << " against the value it sent";
    }
}
} // namespace acceptance
