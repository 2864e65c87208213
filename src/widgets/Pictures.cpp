#include "widgets/Pictures.h"

#include "model/SizeDefine.h"

void setButtonPictures (juce::ImageButton& button, const juce::String& baseName)
{
    const auto none = juce::Colours::transparentBlack;
    button.setImages (true, true, true, getNormalImage (baseName), 1.0f, none, getHoveringImage (baseName), 1.0f, none,
                      getClickImage (baseName), 1.0f, none, 0.0f);
}

juce::Image loadPicture (const juce::String& relativePath)
{
    const juce::File file (getApplicationUserFilesPath() + relativePath);
    return file.existsAsFile() ? juce::ImageCache::getFromFile (file) : juce::Image();
}

void drawPictureStretched (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area)
{
    const auto picture = loadPicture (relativePath);
    if (picture.isValid())
        g.drawImage (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, picture.getWidth(),
                     picture.getHeight());
}
