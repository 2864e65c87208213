#pragma once

// The About page of the settings window: the about picture at the page's width, scrolling, with a
// button that opens the maker's about page and one that opens a mail to the maker's support.

#include "settings/ScrolledPicturePage.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The about picture and its two buttons, laid out in a 487-unit design scaled to its own width. */
class AboutSettings : public juce::Component, private juce::Button::Listener
{
public:
    AboutSettings();
    ~AboutSettings() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::ImageButton& aboutPageButton() { return aboutPage; }
    juce::ImageButton& feedbackButton() { return feedback; }

    /** "Background/" + translate ("about.png"). */
    static juce::Image picture();

private:
    void buttonClicked (juce::Button*) override;

    juce::ImageButton aboutPage;
    juce::ImageButton feedback;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutSettings)
};

class AboutSettingScrollView : public ScrolledPicturePage
{
public:
    AboutSettingScrollView();

    AboutSettings& about() const { return static_cast<AboutSettings&> (content()); }
};
