#include "Screens.h"

#include "ctrlexp/ControlAndEXP.h"
#include "device/MIDIManager.h"
#include "editor/MainView.h"
#include "editor/ReportRouter.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "settings/GeneralSettings.h"
#include "settings/SettingView.h"

#include <cstring>

namespace docgen
{
namespace
{
constexpr float kPictureScale = 2.0f;

struct NoScreen : ReportRouter::Shell
{
    void closeAllWindows() override {}
};

/** The component's picture, its top `height` pixels only when given. */
Picture pictureOf (juce::Component& component, int height = 0)
{
    // Deferred layout and repaints settle before the picture is taken.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (30);
    const auto image = component
                           .createComponentSnapshot (height > 0 ? component.getLocalBounds().withHeight (height)
                                                                : component.getLocalBounds(),
                                                     true, kPictureScale)
                           .convertedToFormat (juce::Image::ARGB);
    Picture picture;
    picture.width = image.getWidth();
    picture.height = image.getHeight();
    picture.pixels.resize ((size_t)picture.width * (size_t)picture.height * 4);
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
        {
            // JUCE's premultiplied ARGB as a 32-bit value is cairo's ARGB32.
            const auto* pixel = reinterpret_cast<const juce::PixelARGB*> (data.getPixelPointer (x, y));
            const juce::uint32 argb = pixel->getNativeARGB();
            std::memcpy (picture.pixels.data() + ((size_t)y * (size_t)picture.width + (size_t)x) * 4, &argb, 4);
        }
    return picture;
}

/** The settings window's content as the editor shows it (660 x 440 less the title bar of 30);
    `height` keeps only its top (the MIDI page's controls all sit near the top). `scrolledToEnd`
    shows the end of the General Settings page. */
Picture settingsPicture (SettingsPage page, int height = 0, bool scrolledToEnd = false)
{
    NoScreen shell;
    ReportRouter reports (shell, *PresetManager::instance(), MIDIManager::instance()->listeners);
    SettingView view (reports);
    view.setSize (660, 410);
    if (auto* button = view.menuButton (page))
        button->setToggleState (true, juce::dontSendNotification);
    for (int i = 0; i < kNumSettingsPages; ++i)
        view.page ((SettingsPage)i)->setVisible (i == (int)page);
    if (auto* general = dynamic_cast<GeneralSettings*> (view.page (page)); general != nullptr && scrolledToEnd)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (30); // the screen takes its height
        auto& viewport = general->getViewport();
        viewport.setViewPosition (0, viewport.getViewedComponent()->getHeight() - viewport.getViewHeight());
    }
    return pictureOf (view, height);
}
/** The CTRL/EXP dialog's content in its 660 x 440 window, less the title bar, on a tab; `height`
    keeps only its top. */
Picture ctrlExpPicture (int tab, int height = 0)
{
    NoScreen shell;
    ReportRouter reports (shell, *PresetManager::instance(), MIDIManager::instance()->listeners);
    ControlAndEXP dialog (PresetManager::instance()->currentPreset.get(), reports);
    dialog.setSize (660, 410);
    dialog.showTab (tab);
    return pictureOf (dialog, height);
}
} // namespace

bool screenNamed (const juce::String& name, Screen& screen)
{
    static const std::pair<const char*, Screen> names[] = {
        {"editor", Screen::editor},     {"ctrlexp", Screen::ctrlExp},
        {"ctrl", Screen::ctrlTarget},   {"exp1", Screen::exp1},
        {"exp2", Screen::exp2},         {"knobs", Screen::quickKnobs},
        {"settings", Screen::settings}, {"footswitches", Screen::settingsEnd},
        {"midi", Screen::midiSettings}, {"firmware", Screen::updateFirmware},
    };
    for (const auto& [n, s] : names)
        if (name == n)
        {
            screen = s;
            return true;
        }
    return false;
}

Picture drawScreen (Screen screen, int modelIndex)
{
    ConstVar::getInstance()->modelIndex = modelIndex;
    ConstVar::getInstance()->scale = 1.0f;
    switch (screen)
    {
        case Screen::editor:
        {
            MainView view;
            view.setSize (1000, 572);
            return pictureOf (view);
        }
        case Screen::ctrlExp:
            return ctrlExpPicture (0, 200);
        case Screen::ctrlTarget:
            return ctrlExpPicture (1, 190);
        case Screen::exp1:
            return ctrlExpPicture (2, 320);
        case Screen::exp2:
            return ctrlExpPicture (3, 270);
        case Screen::quickKnobs:
            return ctrlExpPicture (4, 190);
        case Screen::settings:
            return settingsPicture (SettingsPage::generalSettings);
        case Screen::settingsEnd:
            return settingsPicture (SettingsPage::generalSettings, 0, true);
        case Screen::midiSettings:
            return settingsPicture (SettingsPage::midi, 220);
        case Screen::updateFirmware:
            return settingsPicture (SettingsPage::updateFirmware);
    }
    return {};
}
} // namespace docgen
