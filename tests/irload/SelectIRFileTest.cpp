// The IR loader dialog driven as a user would, against the simulated unit: its start folder, the
// file choice, whole loads and every way a load ends.
#include "IRLoadTestSupport.h"
#include "SelectIRFileDriver.h"

#include "ir/FifoFile.h"

#include "model/CommandIds.h"

#include <fcntl.h>
#include <unistd.h>

using namespace irload_test;
using testing_support::pumpFor;
using testing_support::pumpUntil;

namespace
{
/** The notices' texts; every one of the loader's notices has the information icon. */
std::vector<juce::String> noticeTexts (const platform::RecordingMessageBoxes& boxes)
{
    std::vector<juce::String> texts;
    for (const auto& notice : boxes.notices)
    {
        // Checked here so that each test comparing the texts checks the icons as well.
        EXPECT_EQ (notice.icon, platform::NoticeIcon::information) << notice.text;
        texts.push_back (notice.text);
    }
    return texts;
}

// Adds the dialog's steps to the fixture: load() runs a load up to its notice, startLoad() stops
// while one is under way so that a test can interrupt it.
class IRLoadDialog : public IRLoadFixture
{
protected:
    // Stereo, 16 bit and 48000 Hz, unlike the unit's own 24-bit mono 44100 Hz, so a load has to
    // convert it. Base classes are constructed first, so the fixture's folder is ready when this
    // initialiser runs.
    juce::File goodWav = writeWav ("Warm Room.wav", wavbytes::pcmWav (48000, 2, 16, ramp (2000, 131)));

    /** Chooses the file, picks the slot, presses Load and waits for the notice. */
    bool load (SelectIRFileDriver& driver, const juce::File& file, int shownSlot)
    {
        // Counting first lets a second load in the same test wait for its own notice instead of
        // finding the earlier one.
        const auto before = boxes.notices.size();
        if (!driver.choose (file))
            return false;
        driver.pickSlot (shownSlot);
        driver.pressLoad();
        // True means that some notice came, be it success or failure; the caller has to compare
        // the text.
        return pumpUntil ([&] { return boxes.notices.size() > before; }, 15000);
    }

    /** Presses Load and waits until packets are going out. */
    void startLoad (SelectIRFileDriver& driver)
    {
        // No slot is picked, so the load goes to the box's initial choice, shown as 1 and indexed
        // as 0.
        ASSERT_TRUE (driver.choose (goodWav));
        driver.pressLoad();
        // goodWav makes 295 packets, so at 20 the load is running but far from its end.
        ASSERT_TRUE (pumpUntil ([&] { return packetsSent().size() >= 20; }));
    }
};
} // namespace

TEST_F (IRLoadDialog, StartsInTheLastFolderAndKeepsIt)
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    // The last two rows hold paths that cannot be used and expect the documents folder in their
    // place.
    const struct
    {
        const char* what;
        juce::String stored;
        juce::File expected;
    } cases[] = {
        {"nothing stored: the documents folder", "", documents},
        {"a folder that exists", folder.getFullPathName(), folder},
        {"a file that exists", goodWav.getFullPathName(), goodWav},
        {"a folder that is gone: the documents folder", folder.getChildFile ("gone").getFullPathName(), documents},
        {"not an absolute path", "relative/folder", documents},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Must come before the driver is built, because the dialog reads the setting while it is
        // constructed.
        writeSetting (TAG_CurrentDir, c.stored);
        SelectIRFileDriver driver;
        // The fallback also replaces the stored value: "relative/folder" has become the documents
        // folder's path by now.
        EXPECT_EQ (readSetting (TAG_CurrentDir), c.expected.getFullPathName()) << "written back";
        EXPECT_EQ (driver.dialog->fileChooser.getRecentlyUsedFilenames(),
                   juce::StringArray (c.expected.getFullPathName()));
        // Holds even for the row whose stored path is an existing WAV file: a remembered path does
        // not count as a choice.
        EXPECT_FALSE (driver.loadVisible());
        EXPECT_EQ (driver.dialog->slotBox.getNumItems(), 10);
        EXPECT_EQ (driver.dialog->slotBox.getText(), "1");

        driver.browseButton()->triggerClick();
        // triggerClick posts a message instead of calling the handler, so the request appears only
        // after the message loop has run.
        ASSERT_TRUE (pumpUntil ([&] { return !driver.choosers.requests.empty(); }));
        const auto& choice = driver.choosers.requests.back().choice;
        EXPECT_EQ (choice.startFolder, c.expected);
    }
    EXPECT_FALSE (anythingSentToIRAddress()) << "opening the dialog sends nothing";
}

TEST_F (IRLoadDialog, LoadIsOfferedForWavFilesInAnyCase)
{
    // The same valid content goes into every regular file, notes.txt included, so only the name
    // can make the difference between those rows.
    const auto wav = wavbytes::pcmWav (44100, 1, 24, ramp (10, 1));
    // The directory and the FIFO below also end in .wav, so a check of the name alone would
    // wrongly offer them.
    folder.getChildFile ("folder.wav").createDirectory();
    fifo_test::ScopedFifo fifo (folder.getChildFile ("pipe.wav"));
    ASSERT_TRUE (fifo.isMade());
    const struct
    {
        juce::File file;
        bool offered;
    } cases[] = {
        {writeWav ("IR.WAV", wav), true},
        {writeWav ("Mixed.Wav", wav), true},
        {writeWav ("notes.txt", wav), false},
        {folder.getChildFile ("gone.wav"), false},
        {folder.getChildFile ("folder.wav"), false},
        {fifo.file, false}, // opening a FIFO waits for a writer
    };
    SelectIRFileDriver driver;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.file.getFileName());
        // One dialog serves all rows; hiding the button first keeps an offer from the row before
        // from passing as this row's result.
        driver.dialog->loadButton.setVisible (false);
        ASSERT_TRUE (driver.choose (c.file));
        EXPECT_EQ (driver.loadVisible(), c.offered);
        // The chosen path is shown even when Load is not offered for it.
        EXPECT_EQ (driver.dialog->fileChooser.getRecentlyUsedFilenames(), juce::StringArray (c.file.getFullPathName()));
    }
    // File patterns can be case-sensitive, so the chooser has to be given the spellings one by
    // one.
    const auto patterns = juce::StringArray::fromTokens (driver.choosers.requests.back().choice.patterns, ";", {});
    for (const auto* pattern : {"*.wav", "*.WAV", "*.Wav"})
        EXPECT_TRUE (patterns.contains (pattern)) << pattern;
}

TEST_F (IRLoadDialog, CleanLoadIntoSlotTenRenamesItsEntryAndCallsOnLoadedOnce)
{
    SelectIRFileDriver driver;
    int loaded = 0;
    // The entry is examined inside the callback because the order matters: whoever is told of the
    // load may read the catalogue at once.
    driver.dialog->onLoaded = [&]
    {
        ++loaded;
        EXPECT_EQ (userIREntry (9)->Name, "Warm Room") << "the entry is renamed before";
    };
    ASSERT_TRUE (load (driver, goodWav, 10));
    // Leaves time for a second callback or notice, which the exact counts below would catch.
    pumpFor (50);

    EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({"Load success!"}));
    EXPECT_EQ (loaded, 1);
    // The slot shown as 10 has index 9 in the simulated unit, in the catalogue and in the packets.
    const auto slot = simIR.slot (9);
    ASSERT_TRUE (slot.has_value());
    EXPECT_EQ (slot->name, "Warm Room");
    EXPECT_EQ (slot->samples, samplesOf (irSamplesOf (goodWav)));
    // The catalogue must hold the checksum of what the unit stored.
    EXPECT_EQ (userIREntry (9)->userIRChecksum, slot->checksum);
    EXPECT_EQ (packetsSent().front().slot, 9) << "slot \"10\" is slot byte 9";
    EXPECT_EQ (driver.dialog->upload.progressWindow.get(), nullptr) << "the progress window is closed";
    EXPECT_TRUE (driver.loadVisible());
}

TEST_F (IRLoadDialog, EveryFailureIsToldAndLeavesTheCatalogueAlone)
{
    using wavbytes::chunk;
    using wavbytes::form;
    // A valid format chunk shared by two of the bad files, so that only their data chunk can be
    // the reason for the refusal.
    const auto fmt24 = chunk ("fmt ", wavbytes::formatBody (wavbytes::kPcm, 1, 44100, 24));
    // plan sets up the fault for a row, and sends tells whether packets go out before it shows. A
    // bad file or a missing unit must be noticed before the first packet. The oversized chunk
    // claims 0x7FFFFFF0 bytes but holds two 24-bit samples, 6 bytes.
    const struct
    {
        const char* what;
        juce::File file;
        std::function<void (sim::SimIRUpload&, sim::SimulatedUnit&)> plan;
        const char* notice;
        bool sends;
    } cases[] = {
        {"a refused packet", goodWav, [] (auto& ir, auto&) { ir.refuseNext (5, 30); }, "Update error!", true},
        {"a silent unit", goodWav, [] (auto&, auto& u) { u.setSilent (true); }, "Update timeout!", true},
        {"a hostile file: a data size beyond the file",
         writeWav ("hostile.wav", form ({fmt24, chunk ("data", wavbytes::pcmData (24, {1, 2}), 0x7FFFFFF0)})),
         [] (auto&, auto&) {}, "Wrong Wav file!", false},
        {"an empty data chunk", writeWav ("empty.wav", form ({fmt24, chunk ("data", {})})), [] (auto&, auto&) {},
         "Wrong Wav file!", false},
        {"not a WAV file at all", writeWav ("text.wav", {'n', 'o'}), [] (auto&, auto&) {}, "Wrong Wav file!", false},
        {"no unit", goodWav,
         [] (auto&, auto& u)
         {
             u.setOutputRefusesOpen (true);
             u.unplug();
         },
         "Device not found!", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Only the silent unit waits for the reply time-out; elsewhere it never fires, however slowly a
        // loaded machine answers (time-outs and refusals count on one counter).
        const bool silence = juce::String (c.notice) == "Update timeout!";
        // The time-out is shared state, so it is set for every row and does not carry over from
        // the silent one.
        chunked::timeoutMs = silence ? 300 : 60000;
        boxes.notices.clear();
        unit.clearLog();
        // The unit and its simulator outlive the row, so earlier faults are cleared before plan
        // sets new ones.
        unit.setSilent (false);
        simIR.clearFaults();
        c.plan (simIR, unit);
        // Gives an unplugged unit enough missed ticks to count as disconnected before the dialog
        // tries to load.
        tick (MIDIManager::kMissedTicksForDisconnect);
        SelectIRFileDriver driver;
        bool loaded = false;
        driver.dialog->onLoaded = [&] { loaded = true; };
        ASSERT_TRUE (load (driver, c.file, 4));
        // Longer than two of the silent row's 300 ms time-outs, so a late second notice would be
        // in the list.
        pumpFor (700);

        EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({c.notice}));
        EXPECT_FALSE (loaded);
        EXPECT_EQ (anythingSentToIRAddress(), c.sends);
        // The slot shown as 4 is entry 3; its name must not change when the load fails.
        EXPECT_EQ (userIREntry (3)->Name, "");
        EXPECT_EQ (driver.dialog->upload.progressWindow.get(), nullptr);
        EXPECT_TRUE (driver.loadVisible()) << "another load can start";
        unit.setOutputRefusesOpen (false);
        // Brings the unit back for the next row, and the tick lets it be noticed.
        unit.plug();
        tick();
    }
}

TEST_F (IRLoadDialog, UnpluggingMidLoadIsAMissingDevice)
{
    // Slows the replies so that the load is still running when the unit goes away.
    unit.setLatencyMs (2);
    SelectIRFileDriver driver;
    startLoad (driver);
    unit.unplug();
    // The loss is noticed through missed ticks; unplugging alone does not produce the notice at
    // once.
    tick (MIDIManager::kMissedTicksForDisconnect);
    ASSERT_TRUE (pumpUntil ([&] { return !boxes.notices.empty(); }));
    // Counted after the notice, so the later comparison shows that a load reported as ended sends
    // nothing more.
    const auto sent = packetsSent().size();
    pumpFor (100);

    EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({"Device not found!"}));
    EXPECT_EQ (packetsSent().size(), sent);
    EXPECT_EQ (driver.dialog->upload.progressWindow.get(), nullptr);
    EXPECT_TRUE (driver.loadVisible());
}

TEST_F (IRLoadDialog, CancelEndsTheLoadWithoutALaterTimeOut)
{
    // Short on purpose: the wait of 700 below spans three such time-outs, so one left running
    // after the cancel would show up.
    chunked::timeoutMs = 200;
    unit.setLatencyMs (2);
    SelectIRFileDriver driver;
    startLoad (driver);
    auto* window = driver.dialog->upload.progressWindow.get();
    ASSERT_NE (window, nullptr);
    // The total is the number of packets for goodWav; current is already above 0 because startLoad
    // waited for packets.
    EXPECT_EQ (window->total.load(), 295);
    EXPECT_GT (window->current.load(), 0);
    // Presses the progress window's own button as a user would, since cancelling is reached only
    // through its alert window here.
    for (auto* child : window->getAlertWindow()->getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (child))
            button->triggerClick();
    ASSERT_TRUE (pumpUntil ([&] { return driver.loadVisible(); }));
    // Packets already on their way must arrive before the count, or they would look like packets
    // sent after the cancel.
    ASSERT_TRUE (unit.waitUntilIdle());
    const auto sent = packetsSent().size();
    pumpFor (700);

    EXPECT_TRUE (boxes.notices.empty()) << "no stray \"Update timeout!\"";
    EXPECT_EQ (packetsSent().size(), sent);
    EXPECT_EQ (driver.dialog->upload.progressWindow.get(), nullptr);
    // The packets that did arrive must not add up to a stored IR; startLoad used the slot with
    // index 0.
    EXPECT_FALSE (simIR.slot (0).has_value());
}

TEST_F (IRLoadDialog, ClosingTheDialogMidLoadEndsItCleanly)
{
    unit.setLatencyMs (2);
    auto driver = std::make_unique<SelectIRFileDriver>();
    startLoad (*driver);
    // A weak reference turns null when the window is deleted, so it can still be asked after the
    // driver is gone, where a raw pointer would dangle.
    juce::WeakReference<OwnerFedProgressWindow> window = driver->dialog->upload.progressWindow;
    ASSERT_NE (window.get(), nullptr);

    driver.reset(); // as the editor's closeAllWindows deletes the window and its content
    EXPECT_EQ (window.get(), nullptr) << "the progress window goes with the dialog";
    ASSERT_TRUE (unit.waitUntilIdle());
    const auto sent = packetsSent().size();
    // A load that outlived its dialog would send again or raise a notice within this time.
    pumpFor (300);
    EXPECT_EQ (packetsSent().size(), sent);
    EXPECT_TRUE (boxes.notices.empty());
}

TEST_F (IRLoadDialog, OnLoadedMayDeleteTheDialog)
{
    auto driver = std::make_unique<SelectIRFileDriver>();
    bool loaded = false;
    driver->dialog->onLoaded = [&]
    {
        // Set before the reset, because deleting the dialog can destroy this callback together
        // with its captures.
        loaded = true;
        // Only the dialog goes; the driver stays, so its empty pointer can be checked below. The
        // code that calls onLoaded must not touch the dialog afterwards.
        driver->dialog.reset(); // the editor closes every window, this one included
    };
    ASSERT_TRUE (load (*driver, goodWav, 1));
    pumpFor (50);
    EXPECT_TRUE (loaded);
    EXPECT_EQ (driver->dialog, nullptr);
    EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({"Load success!"}));
}

TEST_F (IRLoadDialog, SecondLoadHoldsOnlyTheSecondFile)
{
    // Much shorter than goodWav, so samples left over from the first load would show behind its
    // 100.
    const auto shortWav = writeWav ("Short.wav", wavbytes::pcmWav (44100, 1, 24, ramp (100, 1000)));
    SelectIRFileDriver driver;
    ASSERT_TRUE (load (driver, goodWav, 2));
    // Uses the same dialog and the same slot, so leftovers on either side would be found.
    ASSERT_TRUE (load (driver, shortWav, 2));

    EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({"Load success!", "Load success!"}));
    const auto slot = simIR.slot (1);
    ASSERT_TRUE (slot.has_value());
    EXPECT_EQ (slot->name, "Short");
    EXPECT_EQ (slot->samples, samplesOf (irSamplesOf (shortWav)));
    // Samples 0 to 99 belong to the second file, so index 100 is the first one that must be
    // silent.
    EXPECT_EQ (slot->samples[100], 0) << "nothing of the first file after the second's 100 samples";
    EXPECT_EQ (userIREntry (1)->Name, "Short");
}

// Python's wave module writes no pad byte after odd data: a 24-bit mono 44100 Hz IR of odd length is
// the unit's own format and goes out as it stands.
TEST_F (IRLoadDialog, OddLengthIRWithoutItsPadByteLoads)
{
    // 301 samples of 3 bytes make 903 bytes, an odd length that would normally be followed by a
    // pad byte.
    const auto values = ramp (301, 2711);
    const auto data = wavbytes::pcmData (24, values);
    // The final false leaves the pad byte out.
    const auto wav = writeWav (
        "Python IR.wav", wavbytes::form ({wavbytes::chunk ("fmt ", wavbytes::formatBody (wavbytes::kPcm, 1, 44100, 24)),
                                          wavbytes::chunk ("data", data, -1, false)}));
    // Guards the test itself: with a pad byte the file size would be even and the case would not
    // be covered.
    ASSERT_EQ (wav.getSize() % 2, 1) << "no pad byte";
    SelectIRFileDriver driver;
    ASSERT_TRUE (load (driver, wav, 5));

    EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({"Load success!"}));
    const auto slot = simIR.slot (4);
    ASSERT_TRUE (slot.has_value());
    EXPECT_EQ (slot->name, "Python IR");
    // The unit must hold the file's data bytes unchanged, with no conversion and the last sample
    // complete.
    EXPECT_EQ (slot->samples, samplesOf (juce::MemoryBlock (data.data(), data.size())));
}

// A file name written in another encoding than UTF-8 (here Latin-1 "é", as old archives have them):
// the framework's chooser lists it and answers with its bytes as they are; it is offered for Load,
// loads, and the IR is named with '?' for the byte that is no character.
TEST_F (IRLoadDialog, FileNameThatIsNotUtf8Loads)
{
    // The same ramp as in the file below, kept without headers as the expected content of the
    // slot.
    const auto data = wavbytes::pcmData (24, ramp (10, 1));
    const auto bytes = wavbytes::pcmWav (44100, 1, 24, ramp (10, 1));
    // The byte 0xE9 opens a three-byte sequence in UTF-8, but a space follows it, so the name is
    // not valid UTF-8.
    const auto rawPath = folder.getFullPathName().toStdString() + "/caf\xe9 room.wav";
    // Made with the system call so that the name's bytes reach the disk exactly as written,
    // without passing through a juce::String.
    const int fd = ::open (rawPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE (fd, 0);
    ASSERT_EQ (::write (fd, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    ::close (fd);

    juce::File listed; // as the framework's directory listing, and so its chooser, names it
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "caf*"))
        listed = entry.getFile();
    ASSERT_TRUE (listed.existsAsFile());

    SelectIRFileDriver driver;
    // The steps of load() are written out here to check between choosing and pressing that Load is
    // offered.
    ASSERT_TRUE (driver.choose (listed));
    ASSERT_TRUE (driver.loadVisible()) << "offered";
    driver.pickSlot (7);
    driver.pressLoad();
    ASSERT_TRUE (pumpUntil ([&] { return !boxes.notices.empty(); }, 15000));
    EXPECT_EQ (noticeTexts (boxes), std::vector<juce::String> ({"Load success!"}));
    const auto slot = simIR.slot (6);
    ASSERT_TRUE (slot.has_value());
    // The invalid byte becomes one '?' and the characters around it stay.
    EXPECT_EQ (slot->name, "caf? room");
    EXPECT_EQ (slot->samples, samplesOf (juce::MemoryBlock (data.data(), data.size())));
    EXPECT_EQ (userIREntry (6)->Name, "caf? room");
    ::unlink (rawPath.c_str());
}
