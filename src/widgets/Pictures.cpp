#include "widgets/Pictures.h"

#include "platform/DataFolder.h"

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

juce::Image getNormalImage (const juce::String& name)
{
    return loadPicture ("ButtonImage/" + name + ".png");
}

juce::Image getHoveringImage (const juce::String& name)
{
    return loadPicture ("ButtonImage/" + name + "_hovering.png");
}

juce::Image getClickImage (const juce::String& name)
{
    return loadPicture ("ButtonImage/" + name + "_click.png");
}

void drawPictureStretched (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area)
{
    const auto picture = loadPicture (relativePath);
    if (picture.isValid())
        g.drawImage (picture, area.getX(), area.getY(), area.getWidth(), area.getHeight(), 0, 0, picture.getWidth(),
                     picture.getHeight());
}
