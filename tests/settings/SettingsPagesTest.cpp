// The MIDI, Help, About, Release Notes and Update Firmware pages: the channel box on the wire (a
// gesture sends once, opening and reports send nothing), every button's document or address through
// the opener per model and language, the release notes' limits, the picture pages' layout, and
// renders of every page.
#include "SettingsTestSupport.h"

#include "ir/FifoFile.h"

#include "platform/Opener.h"
#include "settings/AboutSettings.h"
#include "settings/HelpSettings.h"
#include "settings/MIDISettings.h"
#include "settings/ReleaseNotesView.h"
#include "settings/SettingsDocuments.h"
#include "settings/UpdateFirmware.h"

using namespace settings_test;
using juce::Rectangle;

namespace
{
/** A data folder of its own: named files under it, pictures of given sizes. */
class FixtureDataFolder
{
public:
    // createTempFile only picks an unused name in the temporary folder; nothing exists there until
    // createDirectory makes it a folder.
    FixtureDataFolder()
        : root (juce::File::createTempFile ("orvane-pages"))
    {
        root.createDirectory();
    }
    // Takes every file added with it. Tests declare this object before their ScopedDataFolder, so
    // reverse destruction ends that scope while the folder is still on disk.
    ~FixtureDataFolder() { root.deleteRecursively(); }

    // The default content is eight bytes, the characters of "%PDF-1.5" without a terminator. The
    // document tests compare paths, so the files need to exist but not to be complete PDFs.
    void addFile (const juce::String& relativePath, const juce::MemoryBlock& bytes = juce::MemoryBlock ("%PDF-1.5", 8))
    {
        auto file = root.getChildFile (relativePath);
        // A path such as "File/MIDI_V01.pdf" names a subfolder that the constructor did not make;
        // the write needs it to exist first.
        file.getParentDirectory().createDirectory();
        file.replaceWithData (bytes.getData(), bytes.getSize());
    }

    // The picture is one flat colour because the layout tests depend on its pixel size alone. It
    // is encoded in memory and stored through addFile, which also makes the subfolder.
    void addPicture (const juce::String& relativePath, int width, int height)
    {
        juce::Image picture (juce::Image::ARGB, width, height, true);
        juce::Graphics (picture).fillAll (juce::Colours::darkgrey);
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (picture, png);
        addFile (relativePath, png.getMemoryBlock());
    }

    juce::String path (const juce::String& relativePath) const
    {
        return root.getChildFile (relativePath).getFullPathName();
    }

    // Public because tests hand it to ScopedDataFolder, look files up in it and delete parts of it
    // between two openings.
    juce::File root;
};

// Takes the length from the string, not from a terminator, so a NUL inside the text and whatever
// follows it reach the file.
juce::MemoryBlock bytesOf (const std::string& text)
{
    return juce::MemoryBlock (text.data(), text.size());
}

class SettingsPages : public SettingsFixture
{
protected:
    // The defaults let TEST_F build this fixture without arguments; the parameterised fixture
    // below passes its own model and language.
    explicit SettingsPages (Model model = Model::zr300, looktest::Language language = looktest::Language::english)
        : SettingsFixture (model, language)
    {
    }

    // The class and the enum value have to belong together; the dynamic cast turns a mismatch into
    // a recorded failure. The reference points into the driver's window, so it must not outlive
    // the driver.
    template <typename Page> Page& page (SettingsDriver& driver, SettingsPage which)
    {
        auto* found = dynamic_cast<Page*> (driver.view().page (which));
        EXPECT_NE (found, nullptr);
        return *found;
    }

    // Declared before scopedLauncher, which is constructed with it: members are built in this
    // order and destroyed in reverse, so the launcher outlasts the scope that refers to it.
    platform::RecordingLauncher launcher;
    platform::ScopedLauncher scopedLauncher{launcher};
};
} // namespace

//==============================================================================
// The MIDI channel.

TEST_F (SettingsPages, ChannelBoxShowsTheStoredChannelAndOpeningSendsNothing)
{
    struct Case
    {
        int stored;
        juce::String shown;
    };
    // Items stand for channels 0 to 16, hence 17 of them, with OMNI as 0. The values 17 and -1 lie
    // just outside on either side and must leave the box blank, without being corrected in the
    // settings.
    for (const auto& c : {Case{0, "OMNI"}, Case{1, "1"}, Case{16, "16"}, Case{17, ""}, Case{-1, ""}})
    {
        // Stored before the driver is built, because the test is about what the page shows and
        // sends while opening.
        global().midiChannel = c.stored;
        global().learnedMidiChannel = 9; // the channel of the unit's own control changes is not the setting
        SettingsDriver driver (1.0f);
        auto& midi = page<MIDISettings> (driver, SettingsPage::midi);
        EXPECT_EQ (midi.channelBox().getText(), c.shown) << c.stored;
        EXPECT_EQ (midi.channelBox().getNumItems(), 17);
        // frames() runs the message loop and waits for the unit before it answers, so a send that
        // was merely deferred would be caught too.
        EXPECT_TRUE (frames().empty()) << "opening with channel " << c.stored;
        EXPECT_EQ (global().midiChannel, c.stored) << "opening changes no setting";
    }
}

TEST_F (SettingsPages, ChoosingAnotherChannelStoresAndSendsItOnce)
{
    struct Case
    {
        int stored;
        int chosenId;
        std::vector<Bytes> expected;
    };
    // The payload is the channel itself, not the item id: choosing id 6 puts 5 on the wire.
    const auto channelFrame = [] (int v) { return frame (Model::zr300, 0x20602, {v}); };
    // Ids are one above the channel, as ComboBox keeps id 0 for no selection. So {5, 6} picks the
    // channel already stored and expects no frame, while {17, 3} starts from a blank box and
    // expects channel 2.
    for (const auto& c : {Case{3, 1, {channelFrame (0)}}, Case{0, 6, {channelFrame (5)}},
                          Case{0, 17, {channelFrame (16)}}, Case{5, 6, {}}, Case{17, 3, {channelFrame (2)}}})
    {
        global().midiChannel = c.stored;
        SettingsDriver driver (1.0f);
        // The list of frames grows through the whole test, so each case remembers where its own
        // part begins.
        const auto before = frames().size();
        // With no notification argument the box tells its listeners asynchronously; the change is
        // handled when frames() pumps the message loop.
        page<MIDISettings> (driver, SettingsPage::midi).channelBox().setSelectedId (c.chosenId);
        const auto all = frames();
        // Comparing the whole remainder, not just the last frame, also fails on a frame sent twice
        // or on an extra one to another address.
        EXPECT_EQ (std::vector<Bytes> (all.begin() + (long)before, all.end()), c.expected)
            << "stored " << c.stored << ", chosen id " << c.chosenId;
        EXPECT_EQ (global().midiChannel, c.chosenId - 1);
    }
}

TEST_F (SettingsPages, UnitReportsAreShownAndNeverSentBack)
{
    global().midiChannel = 2;
    SettingsDriver driver (1.0f);
    auto& box = page<MIDISettings> (driver, SettingsPage::midi).channelBox();

    // The display row reports brightness, contrast and the MIDI channel at 0x20600-0x20602.
    report (0x20602, {7});
    // report() returns only after the link has settled and the message loop has run, so the box
    // can be read at once.
    EXPECT_EQ (box.getText(), "7");
    report (0x20602, {0});
    EXPECT_EQ (box.getText(), "OMNI");

    // The unit's control changes on channel 10 teach the link its channel, not the setting.
    sim::sendControlChange (unit, 9, 7, 100);
    // report() does this waiting for the two cases above; a control change is sent directly, so
    // the test has to wait by itself before it can claim that nothing changed.
    settle();
    testing_support::pumpFor (20);
    EXPECT_EQ (box.getText(), "OMNI");
    // Covers both reports and the control change: setting the box from a report must not be taken
    // for the user's choice and echoed to the unit.
    EXPECT_TRUE (frames().empty());
}

//==============================================================================
// Documents and addresses through the opener.

namespace
{
// One combination of model and language with the file names its buttons must open, relative to the
// "File" folder.
struct DocumentCase
{
    Model model;
    looktest::Language language;
    juce::String mapping;
    juce::String englishManual;
    juce::String chineseManual;
};

// GoogleTest finds this by argument type and prints it with a failure, in place of the raw bytes
// of the struct.
void PrintTo (const DocumentCase& c, std::ostream* os)
{
    *os << (c.model == Model::zr300 ? "ZR300" : "ZR30") << "_" << looktest::languageTag (c.language);
}

class SettingsDocumentButtons : public SettingsPages, public ::testing::WithParamInterface<DocumentCase>
{
protected:
    // GetParam() is static, so it can be used here although the WithParamInterface base is
    // constructed after SettingsPages.
    SettingsDocumentButtons()
        : SettingsPages (GetParam().model, GetParam().language)
    {
    }
};
} // namespace

TEST_P (SettingsDocumentButtons, EachButtonOpensItsDocumentOrAddress)
{
    const auto& c = GetParam();
    FixtureDataFolder data;
    // All six documents exist in every case. A button that picks the wrong language or model
    // therefore opens a wrong path and fails the comparison, instead of finding nothing.
    for (const auto& name : {"MIDI_V01.pdf", "MIDI_V01_cn.pdf", "Orvane_Manual_EN.pdf", "Orvane_Manual_CN.pdf",
                             "OrvaneOne_Manual_EN.pdf", "OrvaneOne_Manual_CN.pdf"})
        data.addFile (juce::String ("File/") + name);
    testing_support::ScopedDataFolder folder (data.root);

    SettingsDriver driver (1.0f);
    auto& help = page<HelpSettings> (driver, SettingsPage::help);
    auto& about = page<AboutSettingScrollView> (driver, SettingsPage::about).about();
    // Clicks and returns the one target this click added; the count before the click is also the
    // index of the new entry. With none or several added it returns a text such as "(0 opened)",
    // which matches no expected path and shows the count in the failure.
    const auto opened = [&] (juce::Button& button)
    {
        const auto before = launcher.targets().size();
        SettingsDriver::click (button);
        const auto targets = launcher.targets();
        return targets.size() == before + 1 ? targets[before]
                                            : juce::String ("(" + juce::String (targets.size() - before) + " opened)");
    };

    // The mapping document follows the language, whereas the two manuals follow the model and are
    // both offered in either language.
    EXPECT_EQ (opened (page<MIDISettings> (driver, SettingsPage::midi).mappingButton()),
               data.path ("File/" + c.mapping));
    EXPECT_EQ (opened (help.englishButton()), data.path ("File/" + c.englishManual));
    EXPECT_EQ (opened (help.chineseButton()), data.path ("File/" + c.chineseManual));

    // Only the scheme and the ending are fixed here, so the host can change without touching the
    // test.
    const auto aboutPage = opened (about.aboutPageButton());
    EXPECT_TRUE (aboutPage.startsWith ("https://") && aboutPage.endsWith ("/about?type=1")) << aboutPage;
    const auto mail = opened (about.feedbackButton());
    EXPECT_TRUE (mail.startsWith ("mailto:") && mail.containsChar ('@')) << mail;

    // The model is read at the click.
    ConstVar::getInstance()->modelIndex = 2;
    // Index 2 is neither of the two models, and these two clicks must open nothing, although the
    // page was built for a known model.
    SettingsDriver::click (help.englishButton());
    SettingsDriver::click (help.chineseButton());
    // The five are the mapping, two manuals, the about page and the mail address opened above; the
    // last two clicks add none.
    EXPECT_EQ (launcher.targets().size(), 5);
    EXPECT_TRUE (frames().empty());
}

// Read down the columns: the mapping name changes with the language only, the manual names with
// the model only.
INSTANTIATE_TEST_SUITE_P (ModelsAndLanguages, SettingsDocumentButtons,
                          ::testing::Values (DocumentCase{Model::zr300, looktest::Language::english, "MIDI_V01.pdf",
                                                          "Orvane_Manual_EN.pdf", "Orvane_Manual_CN.pdf"},
                                             DocumentCase{Model::zr300, looktest::Language::chinese, "MIDI_V01_cn.pdf",
                                                          "Orvane_Manual_EN.pdf", "Orvane_Manual_CN.pdf"},
                                             DocumentCase{Model::zr30, looktest::Language::english, "MIDI_V01.pdf",
                                                          "OrvaneOne_Manual_EN.pdf", "OrvaneOne_Manual_CN.pdf"},
                                             DocumentCase{Model::zr30, looktest::Language::chinese, "MIDI_V01_cn.pdf",
                                                          "OrvaneOne_Manual_EN.pdf", "OrvaneOne_Manual_CN.pdf"}));

TEST_F (SettingsPages, AMissingDocumentOpensNothingAndShowsNothing)
{
    FixtureDataFolder data;
    // One manual is present, so the same page has a button that must fail quietly and one that
    // must work.
    data.addFile ("File/Orvane_Manual_CN.pdf");
    testing_support::ScopedDataFolder folder (data.root);
    SettingsDriver driver (1.0f);
    auto& help = page<HelpSettings> (driver, SettingsPage::help);

    SettingsDriver::click (page<MIDISettings> (driver, SettingsPage::midi).mappingButton());
    SettingsDriver::click (help.englishButton());
    EXPECT_TRUE (launcher.targets().isEmpty());
    // Neither a notice nor a question may appear, so a missing file stays silent for the user.
    EXPECT_TRUE (boxes.notices.empty() && boxes.asked.empty());
    SettingsDriver::click (help.chineseButton());
    // The whole list is compared, which also shows that the two earlier clicks did not open
    // anything late.
    EXPECT_EQ (launcher.targets(), juce::StringArray (data.path ("File/Orvane_Manual_CN.pdf")));
}

//==============================================================================
// Release notes.

TEST_F (SettingsPages, ReleaseNotesAreUtf8AndCapped)
{
    FixtureDataFolder data;
    // Expected notices go through translate() as the page's own do, so the comparison holds
    // whatever the catalogue says in the current language.
    const auto unreadable = juce::translate ("The release notes could not be read.");
    const auto tooLarge = juce::translate ("The release notes are too large to show.");
    const std::string chinese = "\xe7\x89\x88\xe6\x9c\xac 1.2.6\n"; // "版本 1.2.6"
    const std::string guitar = "\xf0\x9f\x8e\xb8";                  // U+1F3B8, four bytes

    struct Case
    {
        const char* what;
        // A std::string with explicit lengths keeps the NUL bytes of some cases. A few literals
        // are split after a hex escape because the escape would swallow following hex digits:
        // "\x7f" and "ELF" in one piece would read the E as part of the number.
        std::string bytes;
        // The malformed cases stay under the 100 byte cap, so they fail for their content: the
        // late bad byte is number 91. F4 90 80 80 would decode to U+110000, one past the last code
        // point, and C0 AF to a plain slash written in too many bytes.
        juce::String shown;
    };
    // Every byte is checked: what fails anywhere in the file shows the notice, not a part of the text.
    const Case cases[] = {
        {"plain", "Orvane Editor 1.2.6\n", "Orvane Editor 1.2.6\n"},
        {"byte-order mark dropped", "\xef\xbb\xbf" + chinese, juce::String::fromUTF8 (chinese.c_str())},
        {"four-byte sequence", "Tone " + guitar, juce::String::fromUTF8 (("Tone " + guitar).c_str())},
        {"exactly the cap", std::string (100, 'a'), juce::String::repeatedString ("a", 100)},
        {"above the cap", std::string (101, 'a'), tooLarge},
        {"Latin-1", "caf\xe9\n", unreadable},
        {"cut sequence at the end", chinese.substr (0, 2), unreadable},
        {"empty", "", unreadable},
        {"NUL byte, text after it", std::string ("1.2.6\0hidden", 12), unreadable},
        {"binary",
         std::string ("\x7f"
                      "ELF\x02\x01\x01\0\0\0",
                      10),
         unreadable},
        {"overlong slash (C0 AF)", "a\xc0\xaf", unreadable},
        {"overlong slash (E0 80 AF)", "a\xe0\x80\xaf", unreadable},
        {"overlong four bytes (F0 80 80 AF)", "a\xf0\x80\x80\xaf", unreadable},
        {"surrogate U+D800", "a\xed\xa0\x80", unreadable},
        {"surrogate pair as two sequences", "a\xed\xa0\xbd\xed\xb2\xa9", unreadable},
        {"above U+10FFFF", "a\xf4\x90\x80\x80", unreadable},
        {"five-byte form", "a\xf8\x88\x80\x80\x80", unreadable},
        {"stray continuation byte",
         "a\x80"
         "b",
         unreadable},
        {"bad byte far after good text", std::string (90, 'a') + "\xff", unreadable},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto name = "notes" + juce::String (index++) + ".txt";
        data.addFile (name, bytesOf (c.bytes));
        // The cap is an argument, which lets 100 and 101 bytes test the exact boundary without
        // large files.
        EXPECT_EQ (settingsdocs::releaseNotesText (data.root.getChildFile (name), 100), c.shown);
    }
    EXPECT_EQ (settingsdocs::releaseNotesText (data.root.getChildFile ("none.txt"), 100), unreadable);
    EXPECT_EQ (settingsdocs::releaseNotesText (data.root, 100), unreadable) << "a folder";

    // Opening a FIFO for reading normally waits until something opens it for writing, so a reader
    // that does not check the file's kind first would hang.
    fifo_test::ScopedFifo fifo (data.root.getChildFile ("fifo.txt"));
    ASSERT_TRUE (fifo.isMade());
    juce::String shown;
    // The call runs inside the helper so that blocking becomes a test failure; the text comes out
    // through the captured variable and is checked afterwards.
    EXPECT_TRUE (fifo.opensWithoutBlocking ([&] { shown = settingsdocs::releaseNotesText (fifo.file, 100); }))
        << "a FIFO is never opened";
    EXPECT_EQ (shown, unreadable);
}

TEST_F (SettingsPages, ReleaseNotesPageShowsTheShippedNotesReadOnly)
{
    for (const auto language : {looktest::Language::english, looktest::Language::chinese})
    {
        // Set before the driver is built, since the page loads its notes for the language in
        // force, and undone at the end of each pass.
        looktest::ScopedLanguage scoped (language);
        // The driver's argument only sizes the window; the interface scale is this value, so the
        // two are set alike.
        ConstVar::getInstance()->scale = 1.2f;
        SettingsDriver driver (1.2f);
        auto& editor = page<ReleaseNotesView> (driver, SettingsPage::releaseNotes).editor();
        const auto text = editor.getText();
        EXPECT_TRUE (text.startsWith ("Orvane Editor 1.2.6")) << text.substring (0, 40);
        // U+8BBE is expected in the Chinese notes and not in the English ones, so it tells which
        // of the two was loaded.
        EXPECT_EQ (text.containsChar (0x8bbe), language == looktest::Language::chinese) << "the language's own notes";
        EXPECT_TRUE (editor.isReadOnly());
        // A font height of 12 times the scale of 1.2.
        EXPECT_FLOAT_EQ (editor.getFont().getHeight(), 14.4f);
    }
    EXPECT_TRUE (frames().empty());
}

TEST_F (SettingsPages, MissingOrOversizedReleaseNotesShowANotice)
{
    FixtureDataFolder data;
    // One byte over the real cap, all zeros. NUL bytes alone would give the "could not be read"
    // notice, so the expected "too large" shows that size is judged before content.
    data.addFile ("File/Orvane Editor Release Note.txt",
                  juce::MemoryBlock ((size_t)settingsdocs::kReleaseNotesMaxBytes + 1, true));
    {
        // The inner scope closes this window and releases the folder before the file is deleted
        // and a second window opens on the same root.
        testing_support::ScopedDataFolder folder (data.root);
        SettingsDriver driver (1.0f);
        EXPECT_EQ (page<ReleaseNotesView> (driver, SettingsPage::releaseNotes).editor().getText(),
                   juce::translate ("The release notes are too large to show."));
    }
    data.root.getChildFile ("File").deleteRecursively();
    testing_support::ScopedDataFolder folder (data.root);
    SettingsDriver driver (1.0f);
    EXPECT_EQ (page<ReleaseNotesView> (driver, SettingsPage::releaseNotes).editor().getText(),
               juce::translate ("The release notes could not be read."));
}

// A run without white space as long as a line many times over: the framework's editor would lay it
// out at a cost that grows with the square of the run (hours for one within the file's cap, and at
// the 0 width of a page not yet placed, every character a line). The page sets its text once it has
// a width, in lines that fit, so the editor has nothing left to break.
TEST_F (SettingsPages, ReleaseNotesGetTheirTextAtThePagesWidthInLinesThatFit)
{
    std::string run;
    for (int i = 0; i < 6000; ++i) // more lines than the page shows: the scroll bar takes its room
        run += (char)('a' + i % 26);
    // The long run sits between short pieces, and the text ends in two Chinese characters without
    // a final line break, so both ends can be checked for unwanted changes.
    const std::string notes = "Orvane Editor 1.2.6\nNotes: " + run + " end\n\xe7\x89\x88\xe6\x9c\xac";
    FixtureDataFolder data;
    data.addFile ("File/Orvane Editor Release Note.txt", bytesOf (notes));
    testing_support::ScopedDataFolder folder (data.root);

    for (const float scale : {1.0f, 1.6f})
    {
        SCOPED_TRACE (scale);
        ConstVar::getInstance()->scale = scale;
        // Built directly, without the settings window, so that it starts with no size and the test
        // decides when it gets one.
        ReleaseNotesView page;
        auto& editor = page.editor();
        EXPECT_TRUE (editor.getText().isEmpty()) << "no text while the page has no width";

        // The second width resizes the same page, at scale 1.0 from 505 to 805, so text already
        // broken for the narrow page has to be broken again for the wide one.
        for (const int width : {(int)(505 * scale), (int)(505 * scale) + 300})
        {
            page.setSize (width, (int)(380 * scale));
            const auto shown = editor.getText();
            // Line breaks are removed from both sides before comparing: a lost, doubled or
            // reordered character fails, wherever the page chose to break.
            EXPECT_EQ (shown.removeCharacters ("\n"), juce::String::fromUTF8 (notes.c_str()).removeCharacters ("\n"))
                << "nothing but line breaks added";
            EXPECT_TRUE (shown.startsWith ("Orvane Editor 1.2.6\nNotes: "));
            EXPECT_TRUE (shown.endsWith (juce::String::fromUTF8 (" end\n\xe7\x89\x88\xe6\x9c\xac")));

            const auto lines = juce::StringArray::fromLines (shown);
            EXPECT_GT (lines.size(), 10) << "the run is in lines";
            // Words are measured one by one because a line can still break at a space; only a word
            // wider than the editor would force a break inside it. ASSERT stops at the first such
            // word rather than reporting hundreds.
            for (const auto& line : lines)
                for (const auto& word : juce::StringArray::fromTokens (line, " ", {}))
                    ASSERT_LE (editor.getFont().getStringWidthFloat (word), (float)editor.getWidth()) << word;
            // The editor keeps the lines as they are: as many as it holds, no line of its own.
            EXPECT_LE (editor.getTextHeight(), (int)std::ceil ((lines.size() + 1) * editor.getFont().getHeight()) + 4);
        }
    }
}

//==============================================================================
// The picture pages.

TEST_F (SettingsPages, PicturePagesFollowTheirPictureAndThePageWidth)
{
    FixtureDataFolder data;
    // The pictures are 974 wide, twice the 487 used below, so expected heights are half the
    // picture's: 800 becomes 400.
    data.addPicture ("Background/about.png", 974, 800);
    data.addPicture ("Background/update_firmware.png", 974, 2000);
    data.addPicture ("Background/update_firmware_zr30.png", 974, 600);
    testing_support::ScopedDataFolder folder (data.root);

    AboutSettingScrollView about;
    // Read from the viewport because its thickness depends on the look; the expected sizes then
    // hold for any value.
    const int bar = about.getViewport().getScrollBarThickness();
    // The picture gets the page width less 10 and the scroll bar, so this sum leaves exactly 487
    // for it.
    about.setSize (487 + 10 + bar, 300);
    EXPECT_EQ (about.about().getBounds(), Rectangle<int> (0, 0, 487, 400));
    EXPECT_EQ (about.about().aboutPageButton().getBounds(), Rectangle<int> (380, 293, 100, 24));
    EXPECT_EQ (about.about().feedbackButton().getBounds(), Rectangle<int> (185, 348, 88, 24));
    // At full size the feedback button's position and size double with the picture, from (185,
    // 348, 88, 24) to (370, 696, 176, 48), which keeps it over the same spot of the drawing.
    about.setSize (974 + 10 + bar, 300);
    EXPECT_EQ (about.about().getBounds(), Rectangle<int> (0, 0, 974, 800));
    EXPECT_EQ (about.about().feedbackButton().getBounds(), Rectangle<int> (370, 696, 176, 48));

    struct Case
    {
        int model;
        int height;
    };
    // Model 0 scales 974 x 2000 to a height of 1000 and model 1 scales 974 x 600 to 300. Model 2
    // has no picture and gets the fixed height of 100.
    for (const auto& c : {Case{0, 1000}, Case{1, 300}, Case{2, 100}})
    {
        ConstVar::getInstance()->modelIndex = c.model;
        // Built anew for each case, after the model index is set.
        UpdateFirmware firmware;
        firmware.setSize (487 + 10 + bar, 300);
        EXPECT_EQ (firmware.content().getBounds(), Rectangle<int> (0, 0, 487, c.height)) << c.model;
        // The page is 300 high, so model 1 is the boundary: content of exactly that height must
        // not scroll.
        EXPECT_EQ (firmware.getViewport().canScrollVertically(), c.height > 300) << c.model;
    }
}

TEST_F (SettingsPages, PicturePagesWithoutPictures)
{
    FixtureDataFolder data;
    testing_support::ScopedDataFolder folder (data.root);
    AboutSettingScrollView about;
    about.setSize (505, 380);
    // With no picture to take a shape from, the about content collapses to nothing, while the
    // firmware content below keeps a height of 100, which fits in 380 without scrolling.
    EXPECT_EQ (about.about().getHeight(), 0);
    UpdateFirmware firmware;
    firmware.setSize (505, 380);
    EXPECT_EQ (firmware.content().getHeight(), 100);
    EXPECT_FALSE (firmware.getViewport().canScrollVertically());
}

TEST_F (SettingsPages, MidiAndHelpLayout)
{
    ConstVar::getInstance()->scale = 1.2f;
    SettingsDriver driver (1.2f);
    auto& midi = page<MIDISettings> (driver, SettingsPage::midi);
    // 606 is 505 times the scale of 1.2. Setting the size here fixes the expected positions
    // independently of how the window lays out its pages.
    midi.setSize (606, 400);
    EXPECT_EQ (midi.channelBox().getBounds(), Rectangle<int> (268, 8, 84, 28));
    EXPECT_EQ (midi.mappingButton().getBounds(), Rectangle<int> (253, 60, 120, 28));
    auto& help = page<HelpSettings> (driver, SettingsPage::help);
    help.setSize (606, 400);
    EXPECT_EQ (help.englishButton().getBounds(), Rectangle<int> (60, 46, 105, 28));
    EXPECT_EQ (help.chineseButton().getBounds(), Rectangle<int> (204, 46, 105, 28));
}

//==============================================================================
// Renders of every page in the window.

namespace
{
using SettingsPageRenders = RenderFixture;
} // namespace

TEST_P (SettingsPageRenders, EveryPage)
{
    const auto& c = GetParam();
    // Set before the driver is built, so every render shows the same channel whatever the default
    // is.
    global().midiChannel = 1;
    SettingsDriver driver (c.scale);
    const auto tag =
        juce::String (modelTag (c.model)) + "_" + looktest::languageTag (c.language) + "_" + juce::String (c.scale, 1);
    // The general settings page is not in this list, though the loop below hides it like the
    // others.
    for (const auto which : {SettingsPage::midi, SettingsPage::about, SettingsPage::updateFirmware, SettingsPage::help,
                             SettingsPage::releaseNotes})
    {
        // Fetched from the driver's view rather than built alone, so the snapshot shows the page
        // with the window content around it.
        auto* page = driver.view().page (which);
        for (int i = 0; i < kNumSettingsPages; ++i)
            driver.view().page ((SettingsPage)i)->setVisible (i == (int)which);
        // Makes a file name from the page's title; together with the tag it keeps the renders of
        // different pages, models, languages and scales from overwriting each other.
        const auto name = juce::String (settingsPageName (which)).removeCharacters (" ").toLowerCase();
        EXPECT_TRUE (
            testing_support::writeSnapshot (driver.view(), "settings/pages/" + name + "_" + tag).existsAsFile());

        // Whatever the page holds lies inside it.
        for (auto* child : page->getChildren())
        {
            // Hidden children are skipped, as their bounds do not affect what the user sees.
            if (child->isVisible())
            {
                // Checks direct children only; content inside a scrolled viewport may well be
                // taller than the page.
                EXPECT_TRUE (page->getLocalBounds().contains (child->getBounds())) << name << " " << child->getName();
            }
        }
    }
    EXPECT_TRUE (frames().empty());
}

// Six of the eight combinations: the first model in both languages at both scales, the second in
// English at 1.0 and in Chinese at 1.6.
INSTANTIATE_TEST_SUITE_P (BothModelsLanguagesAndScales, SettingsPageRenders,
                          ::testing::Values (RenderCase{Model::zr300, looktest::Language::english, 1.0f},
                                             RenderCase{Model::zr300, looktest::Language::english, 1.6f},
                                             RenderCase{Model::zr300, looktest::Language::chinese, 1.0f},
                                             RenderCase{Model::zr300, looktest::Language::chinese, 1.6f},
                                             RenderCase{Model::zr30, looktest::Language::english, 1.0f},
                                             RenderCase{Model::zr30, looktest::Language::chinese, 1.6f}));
