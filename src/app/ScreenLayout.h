#pragma once

// Layout arithmetic of the full-window screens, laid out for 1000 x 572 and multiplied by the scale.

#include <juce_graphics/juce_graphics.h>

/** s = width / 1000 in double, stored as the UI scale (a float); returns it. */
float storeScaleFromWidth (int width);

/** A reference value times the scale, formed in float and cut toward zero. */
inline int scaled (float referenceValue, float s)
{
    return (int)(referenceValue * s);
}

/** Half a width (in double) plus a negative scaled offset, cut toward zero: horizontal centring. */
inline int centredAt (double halfWidth, float referenceOffset, float s)
{
    return (int)(halfWidth - (double)(referenceOffset * s));
}

/** Where the main window goes when the editor screen shows: `preferred` (the top left), moved left
    and up only as far as it takes to keep the window's right and bottom edges, with the close
    button, inside the screen's user area; never beyond the area's left or top edge. */
juce::Point<int> editorWindowPosition (juce::Point<int> preferred, juce::Rectangle<int> window,
                                       juce::Rectangle<int> userArea);
