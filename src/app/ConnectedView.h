#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The full-window screen shown while a connected unit runs its update software (with the "update"
    button) and while the patch list is read (button hidden). The picture follows the connected
    model. The connection controller nests it as MainComponent::ConnectedView, shows and hides
    updateButton and sets onUpdate. */
class ConnectedView : public juce::Component, public juce::Button::Listener
{
public:
    ConnectedView();
    ~ConnectedView() override;

    void paint (juce::Graphics& g) override;
    /** Sets the UI scale from the width, then places updateButton. */
    void resized() override;
    /** Two confirmations, then hides updateButton and calls onUpdate. */
    void buttonClicked (juce::Button*) override;

    juce::ImageButton updateButton;
    /** The update action, called after both confirmations. */
    std::function<void()> onUpdate;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ConnectedView)
};
