#pragma once

// The description beside the effect picker: the effect's name as a title, its picture
// "Image/<module>/<effect>.png" under the data folder (only ever reduced to fit, never enlarged or
// stretched) in the upper half, and its description text, read-only and word-wrapped, in the lower
// half (broken into lines here, so that Chinese lines never begin with a closing mark). It holds only what it was last
// given; a missing picture leaves its place empty.

#include "model/DescriptionModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DescriptionView : public juce::Component
{
public:
    /** Shows the first FX1 description, when there is one, without a picture. */
    DescriptionView();
    ~DescriptionView() override;

    /** Shows a description: its name as title and picture name, its module as picture folder, its
        text. Null changes nothing. */
    void showDescription (const DescriptionItem* item);

    /** Title, picture and layout follow the UI scale of the moment. */
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Where the picture is drawn (before it is reduced to fit). */
    juce::Rectangle<int> pictureArea() const;

    /** The picture's file name without ".png" (the effect's name) and its folder (the module's). */
    juce::String effectName;
    juce::String moduleName;
    juce::String title;
    juce::String descriptionText;
    juce::TextEditor descriptionEditor;

private:
    /** Puts the description into the editor, broken into lines that fit it. */
    void showText (bool notify);

    /** The picture painted last and its path: held, so the image cache never drops it while shown. */
    juce::Image picture;
    juce::String picturePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DescriptionView)
};
