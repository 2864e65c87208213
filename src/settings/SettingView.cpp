/*
 * Builds a radio group of menu buttons and a stack of pages that share one area, and switches
 * between them by visibility. Both arrays are indexed by SettingsPage, so a clicked button's slot
 * is also the number of the page to show. Pages exist for every index, whereas a button slot stays
 * null when the model's menu lacks that page.
 */
#include "settings/SettingView.h"

#include "model/SizeDefine.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/DocumentWindowLook.h"

namespace
{
const juce::Colour kBackground{0xff181817};
const juce::Colour kSeparator{0xffcccccc};
} // namespace

SettingView::SettingView (ReportSource& reports)
{
    const auto s = uiScale();
    const auto menu = settingsMenuOf (ConstVar::getInstance()->modelIndex.load());
    for (size_t k = 0; k < menu.size(); ++k)
    {
        // The menu position k only sets the height at which a button sits. At a scale of 1.5 the
        // third button (k = 2) has its top at 20 + 90 = 110.
        const auto name = juce::translate (settingsPageName (menu[k]));
        auto button = std::make_unique<juce::TextButton> (name);
        button->setButtonText (name);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (kMenuRadioGroup);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::black);
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
        button->setColour (juce::TextButton::buttonOnColourId, lookColours::gold);
        button->setLookAndFeel (&menuLook);
        button->addListener (this);
        // The menu's left edge and top margin stay put at every scale; its size grows with it.
        button->setBounds (13, 20 + (int)(30.0f * (float)k * s), (int)(103.0f * s), (int)(30.0f * s));
        // Set without notification because the pages are not built yet: a click handled here would
        // reach show(), which dereferences every page.
        if (k == 0)
            button->setToggleState (true, juce::dontSendNotification);
        addAndMakeVisible (*button);
        buttons[(size_t)menu[k]] = std::move (button);
    }

    for (int i = 0; i < kNumSettingsPages; ++i)
    {
        // Pages start hidden and receive this view by reference, so none may outlive it.
        pages[(size_t)i] = createSettingsPage ((SettingsPage)i, *this, reports);
        addChildComponent (*pages[(size_t)i]);
    }
    // Independent of the button switched on above: the two agree as long as the menu lists this
    // page first.
    show (SettingsPage::generalSettings);
}

SettingView::~SettingView()
{
    // Pages go first, while the view they were given is still whole.
    for (auto& page : pages)
        page.reset();
    for (auto& button : buttons)
        button.reset();
}

juce::Component* SettingView::shownPage() const
{
    // isVisible reads the page's own flag, so the answer holds even while the window itself is not
    // on screen.
    for (const auto& page : pages)
        if (page->isVisible())
            return page.get();
    return nullptr;
}

void SettingView::show (SettingsPage which)
{
    // Hides and shows in one pass, which leaves exactly one page visible for any valid index.
    for (int i = 0; i < kNumSettingsPages; ++i)
        pages[(size_t)i]->setVisible (i == (int)which);
}

void SettingView::buttonClicked (juce::Button* button)
{
    for (int i = 0; i < kNumSettingsPages; ++i)
        if (buttons[(size_t)i].get() == button)
            show ((SettingsPage)i);
}

void SettingView::handleCommandMessage (int)
{
    for (int i = 0; i < kNumSettingsPages; ++i)
        if (auto& button = buttons[(size_t)i])
            button->setName (juce::translate (settingsPageName ((SettingsPage)i)));
    repaint();
}

void SettingView::resized()
{
    const auto s = uiScale();
    // At a scale of 1.5 the area starts at (198, 30), is 757 wide (757.5 cut off) and 60 less than
    // the view's height.
    const juce::Rectangle<int> area ((int)(132.0f * s), (int)(20.0f * s), (int)(505.0f * s),
                                     getHeight() - (int)(40.0f * s));
    for (auto& page : pages)
        page->setBounds (area);
}

void SettingView::paint (juce::Graphics& g)
{
    const auto s = uiScale();
    g.fillAll (kBackground);

    const juce::PathStrokeType stroke1 (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    juce::Path separator;
    separator.startNewSubPath (128.0f * s, 0.0f);
    separator.lineTo (128.0f * s, 420.0f * s);
    g.setColour (kSeparator);
    g.strokePath (separator, stroke1);

    drawDialogContentFrame (g, *this);
}
