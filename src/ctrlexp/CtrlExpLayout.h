#pragma once

// Layout and drawing shared by the CTRL/EXP pages: reference numbers times the UI scale, the page
// backgrounds, the combo boxes' common setup.

#include "model/ConstVar.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ctrlexp
{
/** The pages' look: the borderless look, with a combo box's text reaching up to its arrow, since the
    pedal pages' boxes are only 60 wide. */
class PageLook : public NoBordsLookAndFeel
{
public:
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
};

/** A reference length times the UI scale, truncated. */
using ::scaled;

/** Draws "Background/" + translate(key) at (x, y), width wide, its proportions kept; a missing
    picture draws nothing. */
void drawBackground (juce::Graphics& g, const char* key, int x, int y, int width);

/** Adds a combo box to a page, visible, in the page's look, with the text it shows when nothing is
    selected. */
void addBox (juce::Component& page, juce::ComboBox& box, juce::LookAndFeel& look,
             const juce::String& textWhenNothingSelected = {});

} // namespace ctrlexp
