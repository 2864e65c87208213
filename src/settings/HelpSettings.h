#pragma once

// The Help page of the settings window: a "Help:" group with two buttons that open the connected
// model's user manual in English or in Chinese. The model is read at the click.

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class HelpSettings : public juce::Component, private juce::Button::Listener
{
public:
    HelpSettings();
    ~HelpSettings() override;

    void resized() override;

    juce::ImageButton& englishButton() { return english; }
    juce::ImageButton& chineseButton() { return chinese; }

private:
    void buttonClicked (juce::Button*) override;

    juce::ImageButton english;
    juce::ImageButton chinese;
    std::unique_ptr<juce::GroupComponent> group;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelpSettings)
};
