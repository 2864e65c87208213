#include "ParameterPagesTestSupport.h"

#include "model/DataManager.h"
#include "model/EffectSlots.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "sim/SimReports.h"
#include "widgets/Pictures.h"

namespace pages_test
{
Bytes frame (juce::uint32 address, const Bytes& payload)
{
    Bytes bytes{0xF0, 0x21, 0x25, 0x7F, 0x5A, 0x52, 0x2D, 0x64, 0x12};
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back ((int)(address >> shift) & 0xFF);
    bytes.insert (bytes.end(), payload.begin(), payload.end());
    bytes.push_back (0xF7);
    return bytes;
}

Bytes parameterFrame (int module, const Bytes& payload)
{
    return frame (0x20000002u | (juce::uint32) (module + 1) << 16, payload);
}

bool onlyDataBytes (const std::vector<Bytes>& frames)
{
    for (const auto& f : frames)
        for (size_t i = 1; i + 1 < f.size(); ++i)
            if (f[i] >= 0x80)
                return false;
    return true;
}

FixtureEntry::FixtureEntry (const juce::String& xml)
    : element (juce::parseXML (xml))
{
    EXPECT_NE (element, nullptr) << xml;
    entry = std::make_unique<AlgorithmModel> (element.get());
}

AlgorithmModel* shippedEntry (int module, const juce::String& name)
{
    for (auto* entry : DataManager::instance()->getEffectsArray (kModuleNames[module]))
        if (entry->Name == name)
            return entry;
    ADD_FAILURE() << "the shipped catalogue has no " << kModuleNames[module] << " effect " << name;
    return nullptr;
}

//==============================================================================
PagesTest::PagesTest()
    : data (testing_support::builtDataFolder())
{
    DataManager::instance();
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    setApplicationColours (look);
    ConstVar::getInstance()->scale = 1.0f;
    ConstVar::getInstance()->modelIndex = 0;
    manager = MIDIManager::installInstance (unit.createBackend(), 0);
    manager->timerCallback();
    manager->synced = true;
    router = std::make_unique<ReportRouter> (screen, *PresetManager::instance(), manager->listeners);
    PresetManager::instance()->setCurrentPreset (PRESETS_FACTORY, 1);
    EXPECT_TRUE (unit.waitUntilIdle());
    unit.clearLog();
}

PagesTest::~PagesTest()
{
    settle();
    router.reset();
    delete MIDIManager::midiManager;
    ConstVar::getInstance()->scale = 1.0f;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

PresetModel& PagesTest::patch()
{
    return *PresetManager::instance()->currentPreset;
}

void PagesTest::load (int module, const AlgorithmModel& entry)
{
    loadEffect (*patch().effects[module], entry);
}

std::vector<Bytes> PagesTest::sent()
{
    settle();
    EXPECT_TRUE (unit.waitUntilIdle());
    std::vector<Bytes> all;
    for (const auto& message : unit.log())
        all.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
    return all;
}

void PagesTest::clearSent()
{
    settle();
    EXPECT_TRUE (unit.waitUntilIdle());
    unit.clearLog();
}

void PagesTest::settle()
{
    // Asynchronous value notifications and posted commands may queue more of each.
    for (int i = 0; i < 4; ++i)
        testing_support::pumpFor (5);
}

void PagesTest::report (juce::uint32 address, const Bytes& payload)
{
    juce::Array<juce::uint8> bytes;
    for (auto b : payload)
        bytes.add ((juce::uint8)b);
    sim::sendReport (unit, address, bytes);
    ASSERT_TRUE (unit.waitUntilIdle());
    settle();
    manager->processPendingMessages();
    settle();
}

//==============================================================================
namespace
{
juce::MouseEvent eventAt (juce::Component& c, float x, float y, juce::ModifierKeys buttons)
{
    const auto now = juce::Time::getCurrentTime();
    return {juce::Desktop::getInstance().getMainMouseSource(),
            {x, y},
            buttons,
            1.0f,
            0.0f,
            0.0f,
            0.0f,
            0.0f,
            &c,
            &c,
            now,
            {x, y},
            now,
            1,
            false};
}
} // namespace

juce::MouseEvent mouseAt (juce::Component& c, float x, float y)
{
    return eventAt (c, x, y, juce::ModifierKeys::leftButtonModifier);
}

juce::MouseEvent hoverAt (juce::Component& c, float x, float y)
{
    return eventAt (c, x, y, juce::ModifierKeys::noModifiers);
}

juce::MouseWheelDetails wheel (float deltaY)
{
    juce::MouseWheelDetails details{};
    details.deltaY = deltaY;
    return details;
}

void type (juce::Slider& knob, double value)
{
    for (auto* child : knob.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
        {
            box->setText (juce::String (value), juce::sendNotificationSync);
            return;
        }
    ADD_FAILURE() << "the knob has no value box";
}

void click (juce::Button& button)
{
    button.triggerClick();
    testing_support::pumpFor (10);
}

void press (juce::Component& control, float x, float y)
{
    control.mouseDown (mouseAt (control, x, y));
    control.mouseUp (mouseAt (control, x, y));
}

//==============================================================================
namespace
{
constexpr int kPageX = 533, kPageY = 291, kPageWidth = 448;
constexpr int kScreenWidth = 1000, kScreenHeight = 572;
} // namespace

PageHolder::PageHolder (juce::Component& page, int referenceHeight)
{
    const float s = ConstVar::getInstance()->scale;
    setSize ((int)(kPageWidth * s), (int)((float)referenceHeight * s));
    addAndMakeVisible (page);
    page.setBounds (getLocalBounds());
}

void PageHolder::paint (juce::Graphics& g)
{
    const float s = ConstVar::getInstance()->scale;
    drawPictureStretched (g, "Background/background.png",
                          {(int)(-kPageX * s), (int)(-kPageY * s), (int)(kScreenWidth * s), (int)(kScreenHeight * s)});
}

std::vector<juce::String> layoutProblems (juce::Component& page, const std::vector<juce::Rectangle<int>>& extras)
{
    std::vector<std::pair<juce::String, juce::Rectangle<int>>> shown;
    for (auto* child : page.getChildren())
        if (child->isVisible() && !child->getBounds().isEmpty())
        {
            auto name = child->getName();
            if (auto* knob = dynamic_cast<juce::Slider*> (child))
                name << "slider@" << knob->getX();
            shown.emplace_back (
                name.isEmpty() ? juce::String (typeid (*child).name()) + "@" + juce::String (child->getX()) : name,
                child->getBounds());
        }
    for (const auto& area : extras)
        shown.emplace_back ("label " + area.toString(), area);

    std::vector<juce::String> problems;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        if (!page.getLocalBounds().contains (shown[i].second))
            problems.push_back (shown[i].first + " " + shown[i].second.toString() + " leaves the page");
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects (shown[j].second))
                problems.push_back (shown[i].first + " overlaps " + shown[j].first);
    }
    return problems;
}
} // namespace pages_test
