#pragma once

// The settings window against the simulated unit: a fresh patch library (so fresh global
// settings), the model and scale of a case, the default look, a language, and a driver that
// builds the window off the desktop as the editor opens it and acts as the user on its controls.

#include "device/DeviceTestSupport.h"
#include "editor/ReportRouter.h"
#include "look/LookTestSupport.h"

#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "platform/MessageBoxes.h"
#include "settings/GeneralSettings.h"
#include "settings/SettingsWindow.h"
#include "sim/SimReports.h"

#include <functional>
#include <memory>

namespace settings_test
{
using device_test::Bytes;

enum class Model
{
    zr300 = 0,
    zr30 = 1
};

inline sim::SimulatedUnit::Options unitOptions (Model model)
{
    auto options = sim::SimulatedUnit::defaultOptions();
    options.modelIndex = (int)model;
    return options;
}

inline GlobalParam& global()
{
    return PresetManager::instance()->globalParam;
}

/** A data frame as the unit must see it from the editor, written out without the frame builder. */
inline Bytes frame (Model model, juce::uint32 address, const Bytes& payload)
{
    return testing_support::unitFrame ((int)model, 0x12, address, payload);
}

inline bool sameImage (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (da.getPixelColour (x, y) != db.getPixelColour (x, y))
                return false;
    return true;
}

/** The settings window as the editor opens it (660 x 440 times the scale, a title bar of 30),
    off the desktop, and the user's gestures on its controls. */
class SettingsDriver
{
    /** The editor screen's part of the report router: nothing of it is under test here. */
    struct NoScreen : ReportRouter::Shell
    {
        void closeAllWindows() override {}
    };
    NoScreen screenShell;

public:
    /** The unit's reports reach the pages through the editor's report router, as in the editor. */
    ReportRouter reports{screenShell, *PresetManager::instance(), MIDIManager::instance()->listeners};

    explicit SettingsDriver (float scale)
        : window (std::make_unique<SettingsWindow> (juce::translate (" Settings"), juce::Colour (0xff282b2f),
                                                    juce::DocumentWindow::closeButton, reports, false))
    {
        window->setResizable (false, false);
        window->setUsingNativeTitleBar (false);
        window->setTitleBarHeight (30);
        window->setSize ((int)(660.0f * scale), (int)(440.0f * scale));
    }

    SettingView& view() { return window->content; }
    GeneralSettings& page() { return *dynamic_cast<GeneralSettings*> (view().page (SettingsPage::generalSettings)); }
    GlobalSettingsScreen& screen() { return *page().screen(); }

    juce::ComboBox& box (const juce::String& name) { return *control<juce::ComboBox> (name); }
    juce::Slider& slider (const juce::String& name) { return *control<juce::Slider> (name); }

    /** The user picks the item with this id (the framework's popup does the same). */
    void choose (const juce::String& name, int id) { box (name).setSelectedId (id, juce::sendNotificationSync); }
    /** The user drags a slider to a value. */
    void drag (const juce::String& name, double value) { slider (name).setValue (value, juce::sendNotificationSync); }

    /** The user clicks a button (the click is handled on the message loop). */
    static void click (juce::Button& button)
    {
        button.triggerClick();
        testing_support::pumpFor (10);
    }

    juce::StringArray items (const juce::String& name)
    {
        juce::StringArray texts;
        auto& b = box (name);
        for (int i = 0; i < b.getNumItems(); ++i)
            texts.add (b.getItemText (i));
        return texts;
    }

    /** The window; a test that closes it takes it over (closing deletes it). */
    std::unique_ptr<SettingsWindow> window;

private:
    template <typename Control> Control* control (const juce::String& name)
    {
        auto* found = dynamic_cast<Control*> (screen().findChildWithID (name));
        if (found == nullptr)
            ADD_FAILURE() << "no control " << name;
        return found;
    }
};

/** A linked simulated unit of a model in step with the editor, a fresh library and the shipped
    data in a language. */
class SettingsFixture : public device_test::LinkFixture
{
protected:
    explicit SettingsFixture (Model unitModel, looktest::Language language = looktest::Language::english,
                              float uiScale = 1.0f)
        : LinkFixture (unitOptions (unitModel))
        , model (unitModel)
    {
        tick();
        manager->synced = true;
        {
            // The catalogue installs the start language on its first use: before the test's.
            testing_support::ScopedDataFolder folder (testing_support::builtDataFolder());
            DataManager::instance()->english = 1;
            delete PresetManager::presetManager.load();
        }
        scopedLanguage = std::make_unique<looktest::ScopedLanguage> (language);
        DataManager::instance()->english = language == looktest::Language::english ? 1 : 0;
        ConstVar::getInstance()->modelIndex = (int)unitModel;
        ConstVar::getInstance()->scale = uiScale;
        global();
    }

    ~SettingsFixture() override
    {
        ConstVar::getInstance()->modelIndex = 0;
        ConstVar::getInstance()->scale = 1.0f;
        delete PresetManager::presetManager.load();
        DataManager::instance()->english = 1;
    }

    /** Lets deferred work run and the unit take what was sent; returns every frame it got. */
    std::vector<Bytes> frames()
    {
        testing_support::pumpFor (20);
        EXPECT_TRUE (unit.waitUntilIdle());
        return sent();
    }

    /** The unit reports a value of its own; waits until the screen has been told and has shown it. */
    void report (juce::uint32 address, const Bytes& payload)
    {
        juce::Array<juce::uint8> bytes;
        for (auto b : payload)
            bytes.add ((juce::uint8)b);
        sim::sendReport (unit, address, bytes);
        settle();
        testing_support::pumpFor (20);
    }

    Model model;
    looktest::ScopedDefaultLook look;
    std::unique_ptr<looktest::ScopedLanguage> scopedLanguage;
    platform::RecordingMessageBoxes boxes;
};

/** A render of the settings window: the unit's model, the language and the UI scale. */
struct RenderCase
{
    Model model;
    looktest::Language language;
    float scale;
};

inline const char* modelTag (Model model)
{
    return model == Model::zr300 ? "zr300" : "zr30";
}

inline void PrintTo (const RenderCase& c, std::ostream* os)
{
    *os << (c.model == Model::zr300 ? "ZR300" : "ZR30") << "_" << looktest::languageTag (c.language) << "_" << c.scale;
}

/** The settings fixture of a render case. */
class RenderFixture : public SettingsFixture, public ::testing::WithParamInterface<RenderCase>
{
protected:
    RenderFixture()
        : SettingsFixture (GetParam().model, GetParam().language, GetParam().scale)
    {
    }
};
} // namespace settings_test
