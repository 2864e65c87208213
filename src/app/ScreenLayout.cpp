/*
 * Derives the UI scale from a width and shares it through ConstVar, and separately fits a window
 * into a screen area.
 */
#include "app/ScreenLayout.h"

#include "model/ConstVar.h"

float storeScaleFromWidth (int width)
{
    const auto s = (float)((double)width / 1000.0);
    ConstVar::getInstance()->scale = s;
    return s;
}

juce::Point<int> editorWindowPosition (juce::Point<int> preferred, juce::Rectangle<int> window,
                                       juce::Rectangle<int> userArea)
{
    // The start edge wins: size 1200 in an area 0 to 1000 gives -200, then 0.
    const auto fit = [] (int wanted, int size, int areaStart, int areaEnd)
    { return juce::jmax (areaStart, juce::jmin (wanted, areaEnd - size)); };
    return {fit (preferred.x, window.getWidth(), userArea.getX(), userArea.getRight()),
            fit (preferred.y, window.getHeight(), userArea.getY(), userArea.getBottom())};
}
