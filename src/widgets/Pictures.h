#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Gives an image button the three pictures of a base name (at rest, mouse over, pressed) from the
    data folder, resized to the picture, rescaled with the button, proportions kept, full opacity
    with no overlay, clickable over its whole area. A missing picture leaves that state empty. */
void setButtonPictures (juce::ImageButton& button, const juce::String& baseName);

/** A picture under the data folder through the image cache; invalid when the file is missing. */
juce::Image loadPicture (const juce::String& relativePath);

/** "ButtonImage/" + name + ".png" under the data folder, through the image cache. */
juce::Image getNormalImage (const juce::String& name);
/** The same with "_hovering.png". */
juce::Image getHoveringImage (const juce::String& name);
/** The same with "_click.png". */
juce::Image getClickImage (const juce::String& name);

/** Draws a picture of the data folder stretched over an area (the whole picture as source);
    a missing picture draws nothing. */
void drawPictureStretched (juce::Graphics& g, const juce::String& relativePath, juce::Rectangle<int> area);
