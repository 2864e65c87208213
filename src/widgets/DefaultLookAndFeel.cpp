#include "widgets/DefaultLookAndFeel.h"

#include "BinaryData.h"
#include "model/ConstVar.h"
#include "widgets/EmbeddedTypeface.h"

const void* embeddedFontData()
{
    return BinaryData::temp_binary_data_1;
}

size_t embeddedFontSize()
{
    return (size_t)BinaryData::temp_binary_data_1Size;
}

DefaultLookAndFeel::DefaultLookAndFeel()
    : boldTypeface()
    , regularTypeface (EmbeddedTypeface::create (embeddedFontData(), embeddedFontSize()))
{
    boldTypeface = regularTypeface;
}

DefaultLookAndFeel::~DefaultLookAndFeel() = default;

juce::Typeface::Ptr DefaultLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    return font.getTypefaceStyle().containsWholeWordIgnoreCase ("Bold") ? boldTypeface : regularTypeface;
}

juce::Font DefaultLookAndFeel::getAlertWindowTitleFont()
{
    return juce::Font (16.0f);
}

juce::Font DefaultLookAndFeel::getAlertWindowMessageFont()
{
    return juce::Font (15.0f);
}

juce::Font DefaultLookAndFeel::getAlertWindowFont()
{
    return juce::Font (16.0f);
}

juce::Font scaledFont (float referenceHeight)
{
    return juce::Font (juce::jlimit (0.1f, 10000.0f, referenceHeight * ConstVar::getInstance()->scale));
}

void setApplicationColours (juce::LookAndFeel& look)
{
    look.setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    look.setColour (juce::ResizableWindow::backgroundColourId, juce::Colour (0xff000000));
    look.setColour (juce::AlertWindow::outlineColourId, lookColours::gold);
    look.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xff808080));
    look.setColour (juce::AlertWindow::textColourId, juce::Colour (0xffffffff));
    // The framework's track is the progress window's own background, which hides what is left.
    look.setColour (juce::ProgressBar::backgroundColourId, lookColours::progressTrack);
}
