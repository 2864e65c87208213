// The connection screens, the notes window and the tips overlay: layout, texts, pictures, the ways
// the notes window closes, the update confirmations, and headless renders in both languages.
#include "LookTestSupport.h"

#include "app/ConnectedView.h"
#include "app/DisconnectedView.h"
#include "platform/MessageBoxes.h"
#include "app/TipsView.h"
#include "app/VersionsManager.h"
#include "app/WebLinks.h"
#include "platform/Opener.h"
#include "support/Golden.h"
#include "model/SizeDefine.h"
#include "widgets/Pictures.h"

#include <gtest/gtest.h>

using namespace looktest;
using juce::Rectangle;

namespace
{
/** Answers the modal questions in order and keeps what was asked. */
struct ScopedQuestionAnswers
{
    // Queues 1 for each true and 0 for each false. In the update test a 1 lets the questioning go
    // on and a 0 stops it, so the vector reads as the user's choices from first question to last.
    explicit ScopedQuestionAnswers (const std::vector<bool>& answersToGive)
    {
        for (auto answer : answersToGive)
            boxes.modalAnswers.push_back (answer ? 1 : 0);
    }
    platform::RecordingMessageBoxes boxes;
    // A reference into boxes, so it shows questions recorded after this struct was made. A test
    // can poll it while it pumps messages.
    const std::vector<platform::RecordingMessageBoxes::Asked>& asked = boxes.asked;
};

struct ScopedOpener
{
    platform::RecordingLauncher launcher;
    // Built from launcher, so it has to be declared after it. Members are destroyed in reverse
    // order, which ends this scope while launcher still exists.
    platform::ScopedLauncher scoped{launcher};
    juce::StringArray opened() const { return launcher.targets(); }
};

// 1000 is the width at scale 1.0, so the result divided by 1000 is the scale the views work out
// from their own width.
int widthForScale (float scale)
{
    return (int)(1000.0f * scale);
}

// The cast cuts the fraction: at scale 1.2 the product is about 686.4 and the height 686. Expected
// positions measured from the bottom edge depend on this cut.
int heightForScale (float scale)
{
    return (int)(572.0f * scale);
}

// Language and scale are part of the name, so the four parameter sets of ScreenRenders do not
// overwrite each other's pictures. A scale of 1.2 ends the name in "_1.2".
juce::String snapshotName (const juce::String& screen, Language language, float scale)
{
    return "look/" + screen + "_" + languageTag (language) + "_" + juce::String (scale, 1);
}

/** Every character drawn with the component's font comes from the embedded face. */
void expectDrawnFromEmbeddedFace (const ScopedDefaultLook& scoped, const juce::Font& font, const juce::String& text)
{
    EXPECT_EQ (font.getTypefacePtr().get(), scoped.look.regularTypeface.get()) << text;
    EXPECT_EQ (missingCharacters (*font.getTypefacePtr(), text), "") << text;
}
} // namespace

//==============================================================================
TEST (DisconnectedView, NextButtonIsCentredAndScaleFollowsWidth)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    struct Case
    {
        int width;
        Rectangle<int> next;
        float scale;
    };
    // The expected rectangles are whole pixels and cannot all be had by scaling the row for width
    // 1000: at 1200 the left edge is 377, although 315 * 1.2 is 378. A new width needs its own
    // measured row.
    for (const auto c : {Case{800, {252, 336, 296, 40}, 0.8f}, Case{1000, {315, 420, 370, 50}, 1.0f},
                         Case{1200, {377, 504, 444, 60}, 1.2f}, Case{2000, {630, 840, 740, 100}, 2.0f}})
    {
        DisconnectedView view;
        // The height follows from the width and loses its fraction: 800 * 0.572 is 457.6 and
        // becomes 457.
        view.setSize (c.width, (int)(c.width * 0.572));
        EXPECT_EQ (view.nextButton->getBounds(), c.next) << c.width;
        // Sizing the view also writes the shared scale, as width / 1000, so 800 gives 0.8. The
        // value sits in a singleton, not in the view, and other code that reads it sees the size
        // set last.
        EXPECT_FLOAT_EQ (ConstVar::getInstance()->scale, c.scale);
        EXPECT_EQ (view.nextButton->getName(), "next");
    }
}

TEST (ConnectedView, UpdateButtonPlacementAndStartsHidden)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    // Both rows come from one layout, with fractions cut: at scale 1.2 the left edge 422 becomes
    // 506.4 and then 506, and the width 164 becomes 196.8 and then 196.
    for (const auto& [width, bounds] :
         {std::pair{1000, Rectangle<int> (422, 450, 164, 50)}, std::pair{1200, Rectangle<int> (506, 540, 196, 60)}})
    {
        ConnectedView view;
        view.setSize (width, (int)(width * 0.572));
        EXPECT_EQ (view.updateButton.getBounds(), bounds) << width;
        // The button stays hidden after layout until something shows it. The tests that click or
        // draw it therefore call setVisible (true) first.
        EXPECT_FALSE (view.updateButton.isVisible());
        EXPECT_EQ (view.updateButton.getName(), "update");
    }
}

// Walks the chain of two questions. A refusal ends it: {false} asks once, {true, false} asks
// twice, and in both cases nothing is updated and the button stays. With {true, true} the action
// runs once and the button goes. Without an action both questions still appear, but the button
// stays, so hiding it depends on there being something to run.
TEST (ConnectedView, UpdateRunsOnlyAfterBothConfirmations)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    struct Case
    {
        std::vector<bool> answers;
        bool withAction;
        size_t questionsAsked;
        bool updated;
        bool buttonVisibleAfter;
    };
    for (const auto& c : {Case{{false}, true, 1, false, true}, Case{{true, false}, true, 2, false, true},
                          Case{{true, true}, true, 2, true, false}, Case{{true, true}, false, 2, false, true}})
    {
        ConnectedView view;
        view.setSize (1000, 572);
        // Shown by hand because the view starts with it hidden. Otherwise the later visibility
        // check could not tell a button hidden by the update from one that was not shown at all.
        view.updateButton.setVisible (true);
        int updates = 0;
        if (c.withAction)
            view.onUpdate = [&] { ++updates; };
        // The answers have to be queued before the click, because the questions are modal and take
        // their answer at the moment they are asked.
        ScopedQuestionAnswers answers (c.answers);
        // triggerClick only posts a message. The handler, and with it the first question, runs
        // when the message loop is pumped on the next line.
        view.updateButton.triggerClick();
        // The wait ends as soon as one question is recorded, and the counts are checked straight
        // after it. The second question and the update have to follow the first without a further
        // wait.
        testing_support::pumpUntil ([&] { return !answers.asked.empty(); });
        EXPECT_EQ (answers.asked.size(), c.questionsAsked);
        EXPECT_EQ (updates, c.updated ? 1 : 0);
        EXPECT_EQ (view.updateButton.isVisible(), c.buttonVisibleAfter);
        // Stops the test here if nothing was asked, since indexing an empty vector below would be
        // undefined behaviour. An EXPECT would carry on into it.
        ASSERT_FALSE (answers.asked.empty());
        EXPECT_EQ (answers.asked[0].box.title, "Update Firmware will delete user preset, are you contine?");
        EXPECT_EQ (answers.asked[0].box.message, "Are you sure to continue?");
        EXPECT_EQ (answers.asked[0].box.firstButton, "Continue");
        EXPECT_EQ (answers.asked[0].box.secondButton, "Cancel");
        if (answers.asked.size() > 1)
        {
            EXPECT_EQ (answers.asked[1].box.title, "It will delete user preset, are you contine?");
        }
    }
}

//==============================================================================
TEST (NotesWindow, IsTheWindowSizeAtTheScaleWithItsChildrenLaidOut)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    for (const auto scale : {1.0f, 2.0f})
    {
        DisconnectedView view;
        view.setSize (widthForScale (scale), heightForScale (scale));
        // The view keeps this window in infoWindow and deletes it, so the pointer is only borrowed
        // and must not be deleted by the test.
        auto* window = view.createInfoWindow (false);
        EXPECT_EQ (window->getWidth(), widthForScale (scale));
        EXPECT_EQ (window->getHeight(), heightForScale (scale));
        // The title bar keeps 30 pixels at both scales, unlike the content below it, whose
        // positions and sizes grow with the scale.
        EXPECT_EQ (window->getTitleBarHeight(), 30);
        EXPECT_EQ (window->getName(), "Notes");
        EXPECT_FALSE (window->isResizable());
        EXPECT_EQ (window->getCloseButton() != nullptr, true);
        EXPECT_EQ (window->getMinimiseButton(), nullptr);
        auto& content = window->content;
        const auto s = scale;
        // Centred on the content's width, not the window's, because the button's bounds are
        // relative to the content. At scale 2.0 it is 240 wide and starts 120 left of the middle,
        // 920 down.
        EXPECT_EQ (content.iknowButton->getBounds(), Rectangle<int> (content.getWidth() / 2 - (int)(60 * s),
                                                                     (int)(460 * s), (int)(120 * s), (int)(24 * s)));
        EXPECT_EQ (content.notesText.getBounds(),
                   Rectangle<int> ((int)(390 * s), (int)(130 * s), (int)(173 * s), (int)(80 * s)));
        // Both links share the left edge 375 and the width 200, and differ in height: at scale 2.0
        // this one is at (750, 440) and 60 high, the next at (750, 520) and 40 high.
        EXPECT_EQ (content.downloadLink->getBounds(),
                   Rectangle<int> ((int)(375 * s), (int)(220 * s), (int)(200 * s), (int)(30 * s)));
        EXPECT_EQ (content.moreLink->getBounds(),
                   Rectangle<int> ((int)(375 * s), (int)(260 * s), (int)(200 * s), (int)(20 * s)));
    }
}

TEST (NotesWindow, EachOfTheThreeWaysDeletesItOnce)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    // Both the view and the window are passed so that one signature fits every way of closing;
    // each lambda uses the one it needs. The button way appears twice, the second time under a
    // changed name.
    const std::function<void (DisconnectedView&, DisconnectedView::DisconnectedInfoWindow&)> ways[] = {
        [] (DisconnectedView&, DisconnectedView::DisconnectedInfoWindow& w) { w.closeButtonPressed(); },
        [] (DisconnectedView&, DisconnectedView::DisconnectedInfoWindow& w) { w.content.iknowButton->triggerClick(); },
        [] (DisconnectedView&, DisconnectedView::DisconnectedInfoWindow& w)
        {
            // Differs from "iknow" only in case.
            w.content.iknowButton->setName ("IKnow");
            // The click is delivered later, so its handler already sees the new name. Closing must
            // therefore not depend on the case of the button's name.
            w.content.iknowButton->triggerClick();
        },
        [] (DisconnectedView& v, DisconnectedView::DisconnectedInfoWindow&) { v.deviceConnected(); },
    };
    for (const auto& close : ways)
    {
        DisconnectedView view;
        view.setSize (1000, 572);
        // A SafePointer turns null when its component is deleted. That lets the test watch for the
        // deletion without touching freed memory, which a plain pointer could not do.
        juce::Component::SafePointer<juce::Component> window (view.createInfoWindow (false));
        ASSERT_TRUE (view.infoWindow != nullptr);
        close (view, *view.infoWindow);
        // The clicks are posted messages, so the window may still exist when close returns. The
        // wait can also end without success, which is why the condition is checked again below.
        testing_support::pumpUntil ([&] { return window == nullptr; }, 1000);
        EXPECT_EQ (window, nullptr);
        // The view's own pointer has to be cleared as well. If it still held the deleted window,
        // the repeated deviceConnected below would work on freed memory.
        EXPECT_EQ (view.infoWindow, nullptr);
        view.deviceConnected(); // nothing left to delete
    }
}

TEST (NotesWindow, LinksNeverCloseItAndOpenOnlyTheirWebAddresses)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    // Takes the place of the real launcher, so the link clicks are recorded and no browser starts.
    // It is declared before the view and so outlives it.
    ScopedOpener opener;
    DisconnectedView view;
    view.setSize (1000, 572);
    auto* window = view.createInfoWindow (false);
    window->content.downloadLink->triggerClick();
    window->content.moreLink->triggerClick();
    // Both clicks are posted in order, which is why index 0 below is the download link and index 1
    // the other one.
    testing_support::pumpUntil ([&] { return opener.opened().size() == 2; }, 1000);
    ASSERT_TRUE (view.infoWindow != nullptr);
    ASSERT_EQ (opener.opened().size(), 2);
    EXPECT_TRUE (opener.opened()[0].startsWith ("https://"));
    EXPECT_TRUE (opener.opened()[0].endsWith ("/support/29.html"));
    // One maker's site: the release table's built-in rows name the same page.
    VersionsManager::instance()->initModel();
    // Ties the link to the first row of the release table, so changing one address without the
    // other fails here. initModel has to run before, because the row is read by index.
    EXPECT_EQ (opener.opened()[0], VersionsManager::instance()->firmwareList[0]->site_page);
    // This link has no address in code: it is the translation of the key "moreInformation", so
    // each language file can name its own page.
    EXPECT_EQ (opener.opened()[1], juce::translate ("moreInformation"));
    view.deviceConnected();
}

TEST (NotesWindow, WithoutAnAddressInTheLanguageFileMoreOpensNothing)
{
    ScopedDefaultLook scoped;
    // With no mappings juce::translate returns its key unchanged. The link's address is then the
    // bare word "moreInformation", which isOpenableWebAddress refuses.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
    ScopedOpener opener;
    DisconnectedView view;
    view.setSize (1000, 572);
    auto* window = view.createInfoWindow (false);
    EXPECT_EQ (window->content.moreLink->getURL().toString (false), "moreInformation");
    window->content.moreLink->triggerClick();
    // That something does not happen cannot be waited for with a condition. A fixed stretch of
    // pumping gives the posted click time to be handled before the record is checked.
    testing_support::pumpFor (50);
    EXPECT_TRUE (opener.opened().isEmpty());
    view.deviceConnected();
}

TEST (NotesWindow, DeletedWithItsScreen)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    juce::Component::SafePointer<juce::Component> window;
    {
        DisconnectedView view;
        view.setSize (1000, 572);
        window = view.createInfoWindow (false);
    }
    // No messages are pumped after the view goes out of scope, so the window has to be deleted by
    // the view's destruction itself and not by a posted message.
    EXPECT_EQ (window, nullptr);
}

TEST (WebLinks, OnlyPlainHttpsAddressesAreOpened)
{
    struct Case
    {
        const char* address;
        bool openable;
    };
    for (const auto c :
         {Case{"https://www.orvane.example/support/29.html", true}, Case{"HTTPS://host/x", true},
          Case{"moreInformation", false}, Case{"http://host/page", false}, Case{"file:///etc/passwd", false},
          Case{"https://host/\"$(reboot)\"", false}, Case{"https://host/a b", false}, Case{"https://host/`id`", false},
          Case{"https://", false}, Case{"--help https://host/", false}})
        EXPECT_EQ (weblinks::isOpenableWebAddress (c.address), c.openable) << c.address;
}

//==============================================================================
TEST (TipsOverlay, SkipButtonHasAFixedSizeNearTheBottom)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    DemoVersionTip tips;
    // The button is centred and its top lies 70 above the bottom: for 1000 by 572 that is 500 - 30
    // = 470 and 572 - 70 = 502. One overlay takes both sizes in turn, so the second row also shows
    // that a resize lays it out again.
    for (const auto& [size, skip] : {std::pair{Rectangle<int> (1000, 572), Rectangle<int> (470, 502, 60, 30)},
                                     std::pair{Rectangle<int> (2000, 1144), Rectangle<int> (970, 1074, 60, 30)}})
    {
        tips.setSize (size.getWidth(), size.getHeight());
        EXPECT_EQ (tips.skipButton.getBounds(), skip);
    }
    EXPECT_EQ (tips.skipButton.getButtonText(), "Skip");
}

TEST (TipsOverlay, SkipTakesItOffItsParentWithoutDeletingIt)
{
    ScopedDefaultLook scoped;
    ScopedLanguage language (Language::english);
    juce::Component editor;
    editor.setSize (1000, 572);
    // Components start invisible, and getComponentAt returns null for an invisible one. Without
    // this line both hit checks below would fail.
    editor.setVisible (true);
    // Lives on the stack, so the skip handler may only detach it; deleting it would be undefined
    // behaviour. Being declared after editor, it is also destroyed first.
    DemoVersionTip tips;
    editor.addAndMakeVisible (tips);
    tips.setBounds (editor.getLocalBounds());
    // The hit check shows who receives the mouse: the overlay while it is up, and the editor
    // itself once it has been skipped.
    EXPECT_EQ (editor.getComponentAt (100, 100), &tips);
    tips.skipButton.triggerClick();
    testing_support::pumpUntil ([&] { return tips.getParentComponent() == nullptr; }, 1000);
    EXPECT_EQ (tips.getParentComponent(), nullptr);
    EXPECT_EQ (editor.getComponentAt (100, 100), &editor);
    tips.setBounds (0, 0, 1200, 686); // a later resize still places it
    EXPECT_EQ (tips.skipButton.getBounds(), Rectangle<int> (570, 616, 60, 30));
}

TEST (TipsOverlay, PictureKeepsItsProportionsAtTheFullWidth)
{
    ScopedDefaultLook scoped;
    juce::TemporaryFile folder;
    const auto data = folder.getFile();
    const auto picture = data.getChildFile ("Background/tips_test.png");
    picture.getParentDirectory().createDirectory();
    {
        // The inner block ends the stream's life before the picture is loaded. FileOutputStream
        // buffers its data, so the file could otherwise still be incomplete.
        juce::Image red (juce::Image::ARGB, 1000, 700, false);
        red.clear (red.getBounds(), juce::Colours::red);
        juce::FileOutputStream out (picture);
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (red, out));
    }
    testing_support::ScopedDataFolder scopedData (data);
    // The overlay finds its picture by translating "tips", so this single entry points it at the
    // test file. setCurrentMappings takes ownership of the new object.
    juce::LocalisedStrings::setCurrentMappings (new juce::LocalisedStrings ("\"tips\" = \"tips_test.png\"", false));
    for (const auto& [width, drawnHeight] : {std::pair{1200, 840}, std::pair{1000, 700}})
    {
        DemoVersionTip tips;
        tips.skipButton.setVisible (false);
        // The height 1000 is more than either drawn picture needs, so its lower edge falls inside
        // the snapshot. The 1000 by 700 source gives 1200 * 0.7 = 840 at the larger width.
        tips.setSize (width, 1000);
        const auto image = tips.createComponentSnapshot (tips.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (width / 2, drawnHeight - 1), juce::Colours::red) << width;
        // Looks at row 841 and not 840, which leaves one row for blending at the scaled edge.
        // Where nothing was drawn the snapshot is fully transparent.
        EXPECT_EQ (image.getPixelAt (width / 2, drawnHeight + 1).getAlpha(), 0) << width;
        EXPECT_GT (image.getPixelAt (width - 1, 0).getAlpha(), 240) << width; // the full width
    }
    // The mappings are global to the process, so leaving them set would make later tests look for
    // a picture that the next line deletes.
    juce::LocalisedStrings::setCurrentMappings (nullptr);
    // A TemporaryFile does not remove a folder that still has files in it, so the folder is
    // emptied and deleted here.
    data.deleteRecursively();
}

//==============================================================================
// Headless renders of every screen, at both reference scales, in both languages: written to the
// build tree for a look, and checked for what can fail there; the notes window is compared with its
// golden picture at scale 1.0 (the screens' pictures are the whole-application goldens' part).
class ScreenRenders : public ::testing::TestWithParam<std::tuple<Language, float>>
{
};

TEST_P (ScreenRenders, ShowTheirPicturesAndTextsInTheEmbeddedFace)
{
    const auto [lang, scale] = GetParam();
    ScopedDefaultLook scoped;
    ScopedLanguage language (lang);
    const auto w = widthForScale (scale);
    const auto h = heightForScale (scale);
    // Serves as the expected value in the text checks below, so one comparison requires Chinese
    // characters in one language and their absence in the other.
    const auto chinese = lang == Language::chinese;

    // The pictures each screen asks for exist for this language.
    for (const auto& path :
         {"Background/" + juce::translate ("connected.png"), "Background/" + juce::translate ("connected_zr30"),
          "Background/" + juce::translate ("disconnected_background.png"), "Background/" + juce::translate ("tips"),
          juce::String ("Background/disconnected.png")})
        EXPECT_TRUE (juce::File (getApplicationUserFilesPath() + path).existsAsFile()) << path;
    for (const auto* button : {"info", "iknow", "Update_1"})
        EXPECT_TRUE (getNormalImage (juce::translate (button)).isValid()) << button;
    if (chinese)
    {
        // translate returns the key when it finds no entry. A different result proves that the
        // Chinese mappings are in force and that the pictures above were not merely found under
        // their untranslated names.
        EXPECT_NE (juce::translate ("info"), "info");
    }

    {
        DisconnectedView view;
        view.setSize (w, h);
        const auto file = testing_support::writeSnapshot (view, snapshotName ("disconnected", lang, scale));
        EXPECT_TRUE (file.existsAsFile());
        const auto image = view.createComponentSnapshot (view.getLocalBounds());
        // The button picture is drawn over the background.
        EXPECT_GT (countPixels (image, view.nextButton->getBounds(), juce::Colour (0xffd9b776), 30), 30);

        auto* window = view.createInfoWindow (false);
        auto& content = window->content;
        const auto notes = content.notesText.getText();
        EXPECT_TRUE (notes.contains ("1.2.6"));
        EXPECT_TRUE (notes.endsWith ("\n\nV3.4"));
        EXPECT_EQ (containsChinese (notes), chinese);
        EXPECT_EQ (containsChinese (window->getName()), chinese);
        EXPECT_EQ (containsChinese (content.downloadLink->getButtonText()), chinese);
        expectDrawnFromEmbeddedFace (scoped, content.notesText.getFont(), notes);
        // A font made from a height alone names no face, so JUCE asks the default look for it.
        // That is the path by which the embedded face reaches text with no font of its own.
        expectDrawnFromEmbeddedFace (scoped, juce::Font (16.0f), window->getName());
        expectDrawnFromEmbeddedFace (scoped, juce::Font (10.0f),
                                     content.downloadLink->getButtonText() + content.moreLink->getButtonText());
        EXPECT_FLOAT_EQ (content.notesText.getFont().getHeight(), 11.0f * scale);
        testing_support::writeSnapshot (*window, snapshotName ("notes", lang, scale));
        const auto notesImage = window->createComponentSnapshot (window->getLocalBounds());
        if (scale == 1.0f)
        {
            // The window is the editor's own drawing (texts, links, frame): its golden picture.
            EXPECT_TRUE (
                testing_support::matchesGolden (notesImage, "look/notes_" + languageTag (lang), kRenderTolerance));
        }
        // The strip is the top three rows of the window, where the gold frame runs. At width 1000
        // more than 500 of its 3000 pixels have to match, so a few stray gold pixels are not
        // enough.
        EXPECT_GT (countPixels (notesImage, {0, 0, window->getWidth(), 3}, juce::Colour (0xffd9b776), 10), w / 2);
        // The notes text is drawn: light pixels inside its field.
        const auto field = content.notesText.getBounds() + content.getPosition();
        // The field was shifted by the content's position because the text's bounds are relative
        // to the content, while the snapshot covers the whole window.
        EXPECT_GT (countPixels (notesImage, field, juce::Colours::white, 80), 30);
        view.deviceConnected();
    }
    for (const auto model : {0, 1})
    {
        // Set before the view is made, so that construction, layout and painting all see the same
        // model.
        ConstVar::getInstance()->modelIndex = model;
        ConnectedView view;
        view.setSize (w, h);
        view.updateButton.setVisible (true);
        testing_support::writeSnapshot (view, snapshotName (model == 0 ? "connected" : "connected_zr30", lang, scale));
        const auto image = view.createComponentSnapshot (view.getLocalBounds());
        EXPECT_GT (countPixels (image, view.updateButton.getBounds(), juce::Colour (0xffd9b776), 40), 200);
    }
    // The index is shared state in a singleton. Without this reset, tests that run later would
    // start with model 1.
    ConstVar::getInstance()->modelIndex = 0;
    {
        juce::Component editor;
        editor.setSize (w, h);
        DemoVersionTip tips;
        editor.addAndMakeVisible (tips);
        tips.setBounds (editor.getLocalBounds());
        EXPECT_EQ (containsChinese (tips.skipButton.getButtonText()), chinese);
        // 30 is the skip button's fixed height, so the look is asked for the font it uses at the
        // size really shown.
        expectDrawnFromEmbeddedFace (scoped, tips.buttonLook.getTextButtonFont (tips.skipButton, 30),
                                     tips.skipButton.getButtonText());
        testing_support::writeSnapshot (tips, snapshotName ("tips", lang, scale));
        const auto image = tips.createComponentSnapshot (tips.getLocalBounds());
        // The veil of the picture covers the top; the skip button's white text is on it.
        EXPECT_GT (image.getPixelAt (w / 2, 10).getAlpha(), 100);
        EXPECT_GT (countPixels (image, tips.skipButton.getBounds(), juce::Colours::white, 60), 5);
    }
}

INSTANTIATE_TEST_SUITE_P (BothLanguagesAtBothScales, ScreenRenders,
                          ::testing::Combine (::testing::Values (Language::english, Language::chinese),
                                              ::testing::Values (1.0f, 1.2f)),
                          [] (const auto& testInfo)
                          {
                              // Test names may not contain a dot, so 1.0 is written "_1_0". Every
                              // scale other than 1.0 is named "_1_2", so a third scale needs its
                              // own suffix: gtest rejects duplicate names.
                              return (std::get<0> (testInfo.param) == Language::english ? std::string ("English")
                                                                                        : std::string ("Chinese")) +
                                     (std::get<1> (testInfo.param) == 1.0f ? "_1_0" : "_1_2");
                          });
