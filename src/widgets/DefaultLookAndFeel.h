#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The program-wide default look: every text in the embedded font, fixed message-box font sizes,
    otherwise LookAndFeel_V4's dark scheme. The framework resolves the typeface of every font through
    the current default look, so other looks only choose heights. */
class DefaultLookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Makes the typeface from the embedded font (drawn with its hints, see EmbeddedTypeface). */
    DefaultLookAndFeel();
    ~DefaultLookAndFeel() override;

    /** The bold face for a style that holds the whole word "Bold" (any case), else the regular one;
        the family the font names is not looked at. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    /** A message box: its background in a gold frame, the icon (a gold disc with "i" or "?", a gold
        triangle with "!") whole inside the box at the left of the message, and the message beside
        it, in the space the window keeps free for the icon. */
    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                       juce::TextLayout& textLayout) override;

    /** The font block has a single face: both fields share one typeface, so its data is copied
        into the font engine once. */
    juce::Typeface::Ptr boldTypeface;
    juce::Typeface::Ptr regularTypeface;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DefaultLookAndFeel)
};

/** The application's colours on a look (the default look at start-up): gold scroll-bar thumbs,
    black window backgrounds, gold message-box frames with white text, grey progress bars. */
void setApplicationColours (juce::LookAndFeel& look);

/** Colours shared by the looks and screens. */
namespace lookColours
{
inline const juce::Colour gold{0xffd9b776};
inline const juce::Colour dialogBackground{0xff282b2f};
inline const juce::Colour popupMenuBackground{0xff33373c};
inline const juce::Colour progressTrack{0xff16181b};
inline const juce::Colour sliderTrack{0xff16181b};
} // namespace lookColours

/** A plain default font of referenceHeight times the UI scale, kept within 0.1 ... 10000. */
juce::Font scaledFont (float referenceHeight);

/** The embedded font block. */
const void* embeddedFontData();
size_t embeddedFontSize();
