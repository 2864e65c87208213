/*
 * Holds the combo box text placement, the background drawing and the combo box setup that the
 * pages share.
 */
#include "ctrlexp/CtrlExpLayout.h"

#include "model/SizeDefine.h"
#include "widgets/Pictures.h"

namespace ctrlexp
{
void PageLook::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The arrow is drawn 12 from the right edge, 0.23 of the height to either side; the text stops
    // short of it.
    const auto h = box.getHeight();
    // A box 60 wide and 20 high leaves 60 - 16 - 4 = 40 for the text; jmax keeps a very narrow box
    // from giving a negative width.
    label.setBounds (1, 1, juce::jmax (0, box.getWidth() - 16 - (int)(0.23f * (float)h)), h - 2);
    label.setBorderSize ({1, 3, 1, 1});
    label.setFont (getComboBoxFont (box));
}

void drawBackground (juce::Graphics& g, const char* key, int x, int y, int width)
{
    const auto picture = loadPicture ("Background/" + juce::translate (key));
    if (!picture.isValid() || width <= 0)
        return;
    // The product is formed in 64 bits so that it cannot overflow; a 1010 x 880 picture drawn 505
    // wide becomes 440 high.
    const int height = (int)((juce::int64)width * picture.getHeight() / picture.getWidth());
    g.drawImage (picture, x, y, width, height, 0, 0, picture.getWidth(), picture.getHeight());
}

void addBox (juce::Component& page, juce::ComboBox& box, juce::LookAndFeel& look,
             const juce::String& textWhenNothingSelected)
{
    // The box does not own the look, which must outlive it.
    box.setLookAndFeel (&look);
    box.setTextWhenNothingSelected (textWhenNothingSelected);
    box.setTextWhenNoChoicesAvailable (textWhenNothingSelected);
    page.addAndMakeVisible (box);
}

} // namespace ctrlexp
