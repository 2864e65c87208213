// The default look with the embedded font, and the window, flat and button looks.
#include "LookTestSupport.h"

#include "model/SizeDefine.h"
#include "widgets/ButtonLookAndFeel.h"
#include "widgets/DocumentWindowLook.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <gtest/gtest.h>

using namespace looktest;

// Runs 3 families by 7 styles, so 21 font requests, and compares typeface pointers instead of
// names: the requests must end at the very same object, not merely at one that looks alike.
TEST (DefaultLook, EveryFamilyAndStyleResolvesToTheOneEmbeddedTypeface)
{
    // Has to come before any font is resolved: JUCE asks the default look for typefaces and caches
    // the answers, so this installs the look and starts with an empty cache.
    ScopedDefaultLook scoped;
    // Stops the test on null, since two null pointers would pass the equality check below and
    // getName() would then be called through one.
    ASSERT_NE (scoped.look.regularTypeface, nullptr);
    // The block holds one face: bold and regular share it, so the font data is taken in once.
    EXPECT_EQ (scoped.look.boldTypeface.get(), scoped.look.regularTypeface.get());
    EXPECT_EQ (scoped.look.regularTypeface->getName(), "Noto Sans CJK SC Medium");

    const char* families[] = {"<Sans-Serif>", "Helvetica", "DejaVu Serif"};
    // Differing case, a weight outside the regular and bold pair, and an empty style check that
    // the lookup does not hang on exact style names.
    const char* styles[] = {"Regular", "Bold", "bold", "Bold Italic", "SemiBold", "Italic", ""};
    for (auto* family : families)
        for (auto* style : styles)
        {
            const juce::Font font (family, style, 14.0f);
            EXPECT_EQ (font.getTypefacePtr().get(), scoped.look.regularTypeface.get()) << family << " / " << style;
        }
}

TEST (DefaultLook, EmbeddedFontDrawsEveryCharacterOfBothLanguageFiles)
{
    ScopedDefaultLook scoped;
    for (auto language : {Language::english, Language::chinese})
    {
        // The whole file is scanned as raw text, so its keys and punctuation need outlines as well
        // as the translations.
        const auto text = languageFile (language).loadFileAsString();
        // An unreadable file loads as an empty string, which has no missing characters and would
        // pass the next check unnoticed.
        ASSERT_TRUE (text.isNotEmpty()) << languageFileName (language);
        EXPECT_EQ (missingCharacters (*scoped.look.regularTypeface, text), "") << languageFileName (language);
    }
    // Printable ASCII is checked on its own, so it stays covered whatever the language files
    // happen to contain. The leading space is skipped as white space.
    EXPECT_EQ (missingCharacters (
                   *scoped.look.regularTypeface,
                   " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"),
               "");
    // A character outside the subset draws nothing: the check above can fail.
    EXPECT_FALSE (hasOutline (*scoped.look.regularTypeface, 0x9f98));
}

TEST (DefaultLook, MessageBoxFontsIgnoreTheUiScale)
{
    ScopedDefaultLook scoped;
    // At 1.2 a scaled title font would be 19.2 high and a scaled message font 18, so the plain 16
    // and 15 expected below show that the scale is not applied.
    ConstVar::getInstance()->scale = 1.2f;
    EXPECT_FLOAT_EQ (scoped.look.getAlertWindowTitleFont().getHeight(), 16.0f);
    EXPECT_FALSE (scoped.look.getAlertWindowTitleFont().isBold());
    EXPECT_FLOAT_EQ (scoped.look.getAlertWindowMessageFont().getHeight(), 15.0f);
    EXPECT_FLOAT_EQ (scoped.look.getAlertWindowFont().getHeight(), 16.0f);
    // The scale lives in a shared instance and would carry over to later tests. The checks above
    // are EXPECTs, which go on after a failure, so this reset is still reached.
    ConstVar::getInstance()->scale = 1.0f;
}

TEST (DefaultLook, ProgressBarsFillGrey)
{
    ScopedDefaultLook scoped;
    // The bar keeps a reference to this variable, so it is declared first and outlives the bar.
    double progress = 0.5;
    juce::ProgressBar bar (progress);
    // A percentage text would be drawn across the bar and disturb the pixel counts.
    bar.setPercentageDisplay (false);
    bar.setSize (200, 20);
    const auto barImage = bar.createComponentSnapshot (bar.getLocalBounds());
    // Half of 200 pixels is 100 columns, or 2000 pixels; asking for just over 500 leaves room for
    // edges and shading.
    EXPECT_GT (countPixels (barImage, {0, 0, 100, 20}, juce::Colour (0xff808080), 6), 500);
    // Starts ten columns past the halfway point, so a soft edge of the fill at x = 100 does not
    // count.
    EXPECT_EQ (countPixels (barImage, {110, 0, 90, 20}, juce::Colour (0xff808080), 6), 0);
    // What is left shows as a dark track, not as the progress window's own background.
    EXPECT_GT (countPixels (barImage, {110, 0, 90, 20}, lookColours::progressTrack, 6), 500);
    EXPECT_NE (lookColours::progressTrack, scoped.look.findColour (juce::AlertWindow::backgroundColourId));
}

//==============================================================================
TEST (DocumentWindowLook, ShowsOnlyTheCloseButtonPlacedByTitleBarHeight)
{
    DocumentWindowLook look;
    struct Case
    {
        // The expected numbers hang together: top is half of what the button leaves of the bar's
        // height, and gapRight is all of it. For a height of 30 and a side of 24 that gives 3 and
        // 6; for 40 and 30 it gives 5 and 10.
        int titleBarHeight, side, top, gapRight;
    };
    for (const auto c : {Case{30, 24, 3, 6}, Case{40, 30, 5, 10}})
    {
        // Asks for all three buttons, so the missing minimise and maximise buttons below are the
        // look's doing. The last argument keeps the window off the desktop.
        juce::DocumentWindow window ("Notes", juce::Colours::black, juce::DocumentWindow::allButtons, false);
        window.setLookAndFeel (&look);
        // A native title bar is drawn by the system and would have no JUCE close button to
        // measure.
        window.setUsingNativeTitleBar (false);
        window.setTitleBarHeight (c.titleBarHeight);
        window.setBounds (0, 0, 400, 300);
        EXPECT_EQ (window.getMinimiseButton(), nullptr);
        EXPECT_EQ (window.getMaximiseButton(), nullptr);
        auto* close = window.getCloseButton();
        ASSERT_NE (close, nullptr);
        const auto titleBar = window.getTitleBarArea();
        EXPECT_EQ (close->getWidth(), c.side);
        EXPECT_EQ (close->getHeight(), c.side);
        EXPECT_EQ (close->getY(), c.top);
        EXPECT_EQ (titleBar.getRight() - close->getRight(), c.gapRight);
        window.setLookAndFeel (nullptr);
    }
}

TEST (DocumentWindowLook, TitleBarIsFramedInGoldOnThreeSides)
{
    DocumentWindowLook look;
    juce::Image image (juce::Image::ARGB, 300, 30, true);
    juce::Graphics g (image);
    juce::DocumentWindow window ("Notes", juce::Colours::black, juce::DocumentWindow::closeButton, false);
    // Draws straight into the image; the window only serves as the source of the name and state,
    // so it needs no size or look of its own.
    look.drawDocumentWindowTitleBar (window, g, 300, 30, 0, 300, nullptr, true);
    EXPECT_GT (countPixels (image, {0, 0, 300, 1}, lookColours::gold, 10), 290);   // top
    EXPECT_GT (countPixels (image, {0, 2, 1, 28}, lookColours::gold, 10), 26);     // left
    EXPECT_GT (countPixels (image, {299, 2, 1, 28}, lookColours::gold, 10), 26);   // right
    // Leaves out 20 columns at each end, so that the gold side lines, which run down to this row,
    // are not taken for a bottom line.
    EXPECT_EQ (countPixels (image, {20, 29, 260, 1}, lookColours::gold, 10), 0);   // no bottom line
    EXPECT_GT (countPixels (image, {10, 5, 60, 20}, juce::Colours::white, 60), 5); // the name
}

//==============================================================================
TEST (NoBordsLook, ButtonBackgroundIsFlatInEveryStateAndSparesLastColumnAndRow)
{
    NoBordsLookAndFeel look;
    juce::TextButton button;
    button.setSize (20, 10);
    const auto red = juce::Colours::red;
    juce::Image states[4];
    int i = 0;
    // Each pair is highlighted, then down, in the order drawButtonBackground takes them.
    for (const auto& state : {std::pair{false, false}, {true, false}, {false, true}, {true, true}})
        states[i++] = render (
            20, 10, [&] (juce::Graphics& g) { look.drawButtonBackground (g, button, red, state.first, state.second); });
    for (auto& image : states)
    {
        // With tolerance 0 all 19 * 9 = 171 pixels must be exactly the given red, so a gradient, a
        // rounded corner or a hover tint in any state fails.
        EXPECT_EQ (countPixels (image, {0, 0, 19, 9}, red, 0), 19 * 9);
        EXPECT_EQ (countPixels (image, {19, 0, 1, 10}, red, 0), 0);
        EXPECT_EQ (countPixels (image, {0, 9, 20, 1}, red, 0), 0);
    }
    // With the last column and row spared, a 1 x 1 button has nothing left to fill and its only
    // pixel stays transparent.
    button.setSize (1, 1);
    const auto tiny =
        render (1, 1, [&] (juce::Graphics& g) { look.drawButtonBackground (g, button, red, false, false); });
    EXPECT_EQ (tiny.getPixelAt (0, 0).getAlpha(), 0);
}

TEST (NoBordsLook, PopupItemsHighlightOnlyActiveItemsAndSeparatorsSitMidHeight)
{
    NoBordsLookAndFeel look;
    const auto item = [&] (bool active, bool highlighted)
    {
        return render (100, 20,
                       [&] (juce::Graphics& g)
                       {
                           look.drawPopupMenuItem (g, {0, 0, 100, 20}, false, active, highlighted, false, false,
                                                   "Import", {}, nullptr, nullptr);
                       });
    };
    EXPECT_GT (countPixels (item (true, true), {0, 0, 100, 20}, lookColours::gold, 4), 1000);
    EXPECT_EQ (countPixels (item (false, true), {0, 0, 100, 20}, lookColours::gold, 4), 0);
    // The inactive item still draws its name, so the zero gold count above does not come from an
    // item that drew nothing.
    EXPECT_GT (countPixels (item (false, true), {0, 0, 100, 20}, juce::Colours::white, 60), 5);

    const auto separator = render (
        100, 9,
        [&] (juce::Graphics& g) {
            look.drawPopupMenuItem (g, {0, 0, 100, 9}, true, true, false, false, false, {}, {}, nullptr, nullptr);
        });
    // The only row touched in column 50 is 4, the middle of rows 0 to 8; a thicker or blurred line
    // would also mark row 3 or 5.
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ (separator.getPixelAt (50, y).getAlpha() > 0, y == 4) << "row " << y;
}

TEST (NoBordsLook, ComboArrowAndOutlineShowWhenDisabled)
{
    NoBordsLookAndFeel look;
    juce::ComboBox box;
    box.setEnabled (false);
    box.setColour (juce::ComboBox::outlineColourId, juce::Colours::red);
    const auto image =
        render (80, 20, [&] (juce::Graphics& g) { look.drawComboBox (g, 80, 20, false, 0, 0, 80, 20, box); });
    // Any amount of red without green passes, so the outline may be dimmed for the disabled state
    // but must not vanish.
    const auto outline = image.getPixelAt (40, 0);
    EXPECT_GT (outline.getRed(), 0);
    EXPECT_EQ (outline.getGreen(), 0);
    const auto arrow = image.getPixelAt (68, 9);
    // The arrow is about half opaque when disabled: an alpha from 124 to 130 is accepted.
    EXPECT_NEAR (arrow.getAlpha(), 0x7f, 3);
}

TEST (NoBordsLook, TextFieldShowsOnlyItsTextAndFileChooserKeepsASquareBrowseButton)
{
    NoBordsLookAndFeel look;
    juce::TextEditor field;
    field.setLookAndFeel (&look);
    // Background and outline are both set to red so that either one, if painted, would show up in
    // the count.
    field.setColour (juce::TextEditor::backgroundColourId, juce::Colours::red);
    field.setColour (juce::TextEditor::outlineColourId, juce::Colours::red);
    field.setSize (60, 20);
    EXPECT_EQ (
        countPixels (field.createComponentSnapshot (field.getLocalBounds()), {0, 0, 60, 20}, juce::Colours::red, 40),
        0);
    field.setLookAndFeel (nullptr);

    juce::FilenameComponent chooser ("IR", {}, false, false, false, "*.wav", {}, {});
    chooser.setLookAndFeel (&look);
    chooser.setSize (200, 24);
    chooser.resized();
    // Child 0 is the file name box and child 1 the browse button, which the look creates when it
    // is set; the cast also checks that it is an ImageButton.
    auto* browse = dynamic_cast<juce::ImageButton*> (chooser.getChildComponent (1));
    ASSERT_NE (browse, nullptr);
    // The button is as wide as the chooser is high and sits at the right end: 200 - 24 = 176,
    // which is also the width left for the name box.
    EXPECT_EQ (browse->getBounds(), juce::Rectangle<int> (176, 0, 24, 24));
    EXPECT_EQ (chooser.getChildComponent (0)->getBounds(), juce::Rectangle<int> (0, 0, 176, 24));
    chooser.setLookAndFeel (nullptr);
}

TEST (LookFonts, ScaleWithTheUiWithinLimits)
{
    NoBordsLookAndFeel noBords;
    ButtonLookAndFeel buttons;
    juce::TextButton button;
    juce::Label label;
    juce::ComboBox box;
    struct Case
    {
        float scale, button12, button10, label12, combo8;
    };
    // At 1.2 the base sizes 12, 10 and 8 become 14.4, 12 and 9.6. A scale of 0 must still give a
    // height of 0.1, not a font of no height.
    for (const auto c : {Case{1.0f, 12.0f, 10.0f, 12.0f, 8.0f}, Case{1.2f, 14.4f, 12.0f, 14.4f, 9.6f},
                         Case{0.0f, 0.1f, 0.1f, 0.1f, 0.1f}})
    {
        ConstVar::getInstance()->scale = c.scale;
        // The 20 is the button's height; the expected font size follows the UI scale and not this
        // argument.
        EXPECT_FLOAT_EQ (buttons.getTextButtonFont (button, 20).getHeight(), c.button12) << c.scale;
        EXPECT_FLOAT_EQ (noBords.getTextButtonFont (button, 20).getHeight(), c.button10) << c.scale;
        EXPECT_FLOAT_EQ (noBords.getLabelFont (label).getHeight(), c.label12) << c.scale;
        EXPECT_FLOAT_EQ (noBords.getComboBoxFont (box).getHeight(), c.combo8) << c.scale;
    }
    // Puts back the shared scale, which the last case left at 0, before other tests read it.
    ConstVar::getInstance()->scale = 1.0f;
}
