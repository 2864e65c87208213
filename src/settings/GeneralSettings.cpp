/*
 * Hosts the connected model's screen in a viewport and sits between it and the settings view. The
 * page passes itself as the screen's owner, so the commands the screen posts arrive in
 * handleCommandMessage, which either lays the screen out again or passes the menu refresh on.
 */
#include "settings/GeneralSettings.h"

#include "model/CommandIds.h"
#include "model/SizeDefine.h"
#include "widgets/DefaultLookAndFeel.h"

namespace
{
constexpr int kMenuRefresh = 255;
/** Room between the screen and the scroll bar. */
constexpr int kScrollBarGap = 10;
} // namespace

GeneralSettings::GeneralSettings (juce::Component* owner, ReportSource& reports)
    : settingView (owner)
{
    switch (ConstVar::getInstance()->modelIndex.load())
    {
        case 0:
            content = std::make_unique<GeneralSettingContent> (this, reports);
            break;
        case 1:
            content = std::make_unique<GeneralSettingContent_ZR30> (this, reports);
            break;
        default:
            break;
    }
    viewport.setScrollBarsShown (true, false);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    if (content != nullptr)
        viewport.setViewedComponent (content.get(), false);
    addAndMakeVisible (viewport);
}

GeneralSettings::~GeneralSettings()
{
    // Detached while both still exist: content is declared after viewport and so is destroyed
    // before it. The viewport was told not to own the screen.
    viewport.setViewedComponent (nullptr, false);
}

int GeneralSettings::screenWidth() const
{
    return (int)(globalsettings::kDesignWidth * ConstVar::getInstance()->scale);
}

void GeneralSettings::layOutScreen()
{
    if (content == nullptr)
        return;
    // The width first, so the content height is measured on the pictures at that width.
    content->setSize (screenWidth(), content->getHeight());
    content->setSize (screenWidth(), content->getContentHeight());
}

void GeneralSettings::resized()
{
    // Wide enough for the screen, the scroll bar and the gap, but no wider than the page, so the
    // bar stays near the screen on a wide page.
    viewport.setBounds (0, 0, juce::jmin (getWidth(), screenWidth() + viewport.getScrollBarThickness() + kScrollBarGap),
                        getHeight());
    layOutScreen();
}

void GeneralSettings::handleCommandMessage (int commandId)
{
    if (commandId == CommandIds::layoutAgain)
    {
        const auto position = viewport.getViewPosition();
        layOutScreen();
        viewport.setViewPosition (position);
    }
    else if (commandId == kMenuRefresh && settingView != nullptr)
    {
        settingView->postCommandMessage (kMenuRefresh);
    }
}
