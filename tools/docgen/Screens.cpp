#include "Screens.h"

#include "ctrlexp/ControlAndEXP.h"
#include "device/MIDIManager.h"
#include "editor/MainView.h"
#include "editor/ReportRouter.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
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
    `height` keeps only its top (the MIDI page's controls all sit near the top). */
Picture settingsPicture (SettingsPage page, int height = 0)
{
    NoScreen shell;
    ReportRouter reports (shell, *PresetManager::instance(), MIDIManager::instance()->listeners);
    SettingView view (reports);
    view.setSize (660, 410);
    if (auto* button = view.menuButton (page))
        button->setToggleState (true, juce::dontSendNotification);
    for (int i = 0; i < kNumSettingsPages; ++i)
        view.page ((SettingsPage)i)->setVisible (i == (int)page);
    return pictureOf (view, height);
}
} // namespace

bool screenNamed (const juce::String& name, Screen& screen)
{
    static const std::pair<const char*, Screen> names[] = {
        {"editor", Screen::editor},     {"ctrlexp", Screen::ctrlExp},         {"settings", Screen::settings},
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
        {
            // The dialog's content in its 660 x 440 window, less the title bar.
            NoScreen shell;
            ReportRouter reports (shell, *PresetManager::instance(), MIDIManager::instance()->listeners);
            ControlAndEXP dialog (PresetManager::instance()->currentPreset.get(), reports);
            dialog.setSize (660, 410);
            return pictureOf (dialog);
        }
        case Screen::settings:
            return settingsPicture (SettingsPage::generalSettings);
        case Screen::midiSettings:
            return settingsPicture (SettingsPage::midi, 220);
        case Screen::updateFirmware:
            return settingsPicture (SettingsPage::updateFirmware);
    }
    return {};
}
} // namespace docgen
