#include "app/Application.h"

#include "app/MainComponent.h"
#include "app/VersionsManager.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/DescriptionModel.h"
#include "model/PresetManager.h"
#include "platform/Settings.h"
#include "model/SettingsKeys.h"
#include "model/ConstVar.h"
#include "platform/FileChoosers.h"

#include <cmath>
#include <locale>
#include <sstream>

namespace
{
constexpr int kReferenceWidth = 1000;
constexpr int kReferenceHeight = 572;
constexpr double kMinScale = 0.8;
constexpr double kMaxScale = 2.0;
constexpr int kTitleBarHeight = 30;
const juce::Colour kWindowBackground (0xff242424);

/** The value the legacy form of "Rate" stands for, or none. */
juce::String legacyRateValue (const juce::String& rate)
{
    if (rate.equalsIgnoreCase (TAG_Rate_1))
        return "1.00";
    if (rate.equalsIgnoreCase (TAG_Rate_2))
        return "1.20";
    return {};
}
} // namespace

std::optional<float> scaleFromRate (const juce::String& rate)
{
    const auto text = rate.trimStart();
    if (text.isEmpty() || !(juce::CharacterFunctions::isDigit (text[0]) || text[0] == '.' || text[0] == '+'))
        return std::nullopt;
    // The framework's reader is independent of the C library's locale.
    const auto value = text.getDoubleValue();
    if (!std::isfinite (value) || value < kMinScale || value > kMaxScale)
        return std::nullopt;
    return (float)value;
}

juce::String rateText (float scale)
{
    std::ostringstream stream;
    stream.imbue (std::locale::classic());
    stream.precision (6);
    stream << scale;
    return stream.str();
}

juce::Rectangle<int> contentBoundsForScale (float scale)
{
    // The scale comes from a short decimal text; the small bias keeps 1.15 from becoming 1149.
    const auto v = (double)scale;
    return {0, 0, (int)(v * kReferenceWidth + 1.0e-4), (int)(v * kReferenceHeight + 1.0e-4)};
}

std::optional<float> readStartScale()
{
    auto properties = getApplicationProperties();
    auto* settings = properties->getUserSettings();
    if (settings == nullptr || !settings->isValidFile())
        return std::nullopt;

    auto rate = settings->getValue (TAG_Rate);
    const auto legacy = legacyRateValue (rate);
    if (legacy.isNotEmpty())
    {
        settings->setValue (TAG_Rate, legacy);
        settings->save();
        rate = legacy;
    }
    return scaleFromRate (rate);
}

void storeScale (float scale)
{
    auto properties = getApplicationProperties();
    if (auto* settings = properties->getUserSettings())
    {
        // An unreadable file is replaced by one that holds the scale.
        settings->setValue (TAG_Rate, rateText (scale));
        settings->save();
    }
}

//==============================================================================
ContentComponentConstrainer::ContentComponentConstrainer (juce::ResizableWindow& resizableWindow)
    : window (resizableWindow)
{
    setFixedAspectRatio ((double)kReferenceWidth / kReferenceHeight);
    setSizeLimits (800, 458, 2000, 1144);
}

void ContentComponentConstrainer::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                                               const juce::Rectangle<int>& limits, bool isStretchingTop,
                                               bool isStretchingLeft, bool isStretchingBottom, bool isStretchingRight)
{
    // The rules hold for the content; the frame and the title bar are added around it.
    const auto frame = window.getContentComponentBorder();
    auto content = frame.subtractedFrom (bounds);
    ComponentBoundsConstrainer::checkBounds (content, frame.subtractedFrom (previousBounds),
                                             limits.isEmpty() ? limits : frame.subtractedFrom (limits), isStretchingTop,
                                             isStretchingLeft, isStretchingBottom, isStretchingRight);
    bounds = frame.addedTo (content);
}

void ContentComponentConstrainer::resizeEnd()
{
    storeScale (ConstVar::getInstance()->scale);
}

//==============================================================================
LK700Application::MainWindow::MainWindow (const juce::String& name, bool onDesktop)
    : juce::DocumentWindow (name, kWindowBackground,
                            juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton, onDesktop)
{
    setUsingNativeTitleBar (false);

    setContentOwned (new MainComponent(), true);

    setTitleBarTextCentred (true);
    setTitleBarHeight (kTitleBarHeight);
    centreWithSize (getWidth(), getHeight());
    if (onDesktop)
        setVisible (true);

    constrainer = std::make_unique<ContentComponentConstrainer> (*this);
    setConstrainer (constrainer.get());
    setResizable (true, true);
    setBackgroundColour (kWindowBackground);
}

LK700Application::MainWindow::~MainWindow()
{
    setConstrainer (nullptr);
    constrainer.reset();
    clearContentComponent();
}

void LK700Application::MainWindow::closeButtonPressed()
{
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}

//==============================================================================
LK700Application::LK700Application() = default;
LK700Application::~LK700Application() = default;

const juce::String LK700Application::getApplicationName()
{
    return "Orvane Editor";
}

const juce::String LK700Application::getApplicationVersion()
{
    return kEditorVersion;
}

bool LK700Application::moreThanOneInstanceAllowed()
{
    // One editor per machine: a second start hands over to the first and quits. Tests that run the
    // built editor while another may be running (a developer's, another checkout's) set the variable.
    return juce::SystemStats::getEnvironmentVariable ("ORVANE_ALLOW_SECOND_INSTANCE", {}).isNotEmpty();
}

void LK700Application::createSingletons()
{
    ConstVar::getInstance();
    VersionsManager::instance();
    MIDIManager::instance();
    DataManager::instance();
    PresetManager::instance();
    DescriptionModel::instance();
}

void LK700Application::initialise (const juce::String&)
{
    createSingletons();
    mainWindow = std::make_unique<MainWindow> (getApplicationName() + " " + getApplicationVersion());
}

void LK700Application::shutdown()
{
    platform::closeOpenFileChoosers();
    mainWindow.reset();
}

void LK700Application::anotherInstanceStarted (const juce::String&) {}

void LK700Application::systemRequestedQuit()
{
    quit();
}
