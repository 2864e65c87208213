/*
 * Shows the connected-unit picture and guards the firmware update with confirmations. The picture
 * follows modelIndex, and an index other than 0 or 1 draws nothing; resizing stores the shared
 * scale and places the button with it. A click asks two modal questions in turn and calls onUpdate
 * only after both are confirmed.
 */
#include "app/ConnectedView.h"

#include "platform/MessageBoxes.h"
#include "app/ScreenLayout.h"
#include "model/ConstVar.h"
#include "widgets/Pictures.h"

ConnectedView::ConnectedView()
{
    addAndMakeVisible (updateButton);
    updateButton.setName ("update");
    setButtonPictures (updateButton, juce::translate ("Update_1"));
    updateButton.addListener (this);
    // addAndMakeVisible has just made the button visible, so it is hidden again until the owner
    // shows it.
    updateButton.setVisible (false);
}

ConnectedView::~ConnectedView()
{
    updateButton.removeListener (this);
}

void ConnectedView::paint (juce::Graphics& g)
{
    switch (ConstVar::getInstance()->modelIndex.load())
    {
        case 0:
            drawPictureStretched (g, "Background/" + juce::translate ("connected.png"), getLocalBounds());
            break;
        case 1:
            drawPictureStretched (g, "Background/" + juce::translate ("connected_zr30"), getLocalBounds());
            break;
        default:
            break;
    }
}

void ConnectedView::resized()
{
    const auto s = storeScaleFromWidth (getWidth());
    updateButton.setBounds (scaled (422, s), scaled (450, s), scaled (164, s), scaled (50, s));
}

void ConnectedView::buttonClicked (juce::Button*)
{
    const auto ask = [this] (const char* title)
    {
        const platform::QuestionBox box{juce::MessageBoxIconType::InfoIcon, juce::translate (title),
                                        juce::translate ("Are you sure to continue?"), juce::translate ("Continue"),
                                        juce::translate ("Cancel")};
        return platform::messageBoxes().askModal (box, this) == 1;
    };
    if (!ask ("Update Firmware will delete user preset, are you contine?"))
        return;
    if (!ask ("It will delete user preset, are you contine?"))
        return;
    if (onUpdate)
    {
        // Hidden before the call, so it cannot be clicked again while the update runs; without
        // onUpdate it stays visible.
        updateButton.setVisible (false);
        onUpdate();
    }
}
