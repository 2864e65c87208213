/*
 * Paints the about picture at the page's width and puts two picture buttons over it, which open
 * addresses taken from settingsdocs. AboutSettingScrollView hands the page and its picture
 * function to ScrolledPicturePage.
 */
#include "settings/AboutSettings.h"

#include "platform/Opener.h"
#include "settings/SettingsDocuments.h"
#include "widgets/Pictures.h"

namespace
{
constexpr float kDesignWidth = 487.0f;
} // namespace

AboutSettings::AboutSettings()
{
    for (auto [button, name, pictures] :
         {std::tuple{&aboutPage, "konw_more", "know_more"}, std::tuple{&feedback, "feedback", "Feedback"}})
    {
        button->setName (name);
        button->addListener (this);
        setButtonPictures (*button, juce::translate (pictures));
        addAndMakeVisible (*button);
    }
}

AboutSettings::~AboutSettings() = default;

juce::Image AboutSettings::picture()
{
    // The folder stays outside translate, so a translation supplies just the file name.
    return loadPicture ("Background/" + juce::translate ("about.png"));
}

void AboutSettings::paint (juce::Graphics& g)
{
    drawPictureAtWidth (g, picture(), getWidth());
}

void AboutSettings::resized()
{
    // The width alone sets the factor, for both axes: at a width of 974 it is 2, which puts
    // aboutPage at (760, 586) with a size of 200 x 48.
    const auto r = (float)getWidth() / kDesignWidth;
    const auto at = [r] (float v) { return (int)(v * r); };
    aboutPage.setBounds (at (380), at (293), at (100), at (24));
    feedback.setBounds (at (185), at (348), at (88), at (24));
}

void AboutSettings::buttonClicked (juce::Button* button)
{
    if (button == &aboutPage)
        platform::openUrl (settingsdocs::aboutPageAddress());
    else if (button == &feedback)
        platform::openUrl (settingsdocs::supportMailAddress());
}

//==============================================================================
AboutSettingScrollView::AboutSettingScrollView()
    : ScrolledPicturePage (std::make_unique<AboutSettings>(), &AboutSettings::picture, 0)
{
}
