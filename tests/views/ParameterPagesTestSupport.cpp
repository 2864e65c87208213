/*
 * Helpers that drive a parameter page against a simulated unit: they build the frames a test
 * expects, load an effect into the edit buffer, act out the user's gestures and collect what
 * reached the unit. The edit buffer belongs to a singleton, so it is shared by the pages and the
 * helpers here. Reading or clearing the log first lets the link settle, so that traffic from
 * setting a page up is not counted as a gesture's.
 */
#include "ParameterPagesTestSupport.h"

#include "views/EQView.h"

#include "model/DataManager.h"
#include "model/EffectSlots.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"
#include "sim/SimReports.h"
#include "widgets/Pictures.h"

namespace pages_test
{
Bytes parameterFrame (int module, const Bytes& payload)
{
    // The module number sits in the third byte from the right, counted from one: module 0 gives
    // 0x20010002 and module 8 gives 0x20090002.
    return frame (0x20000002u | (juce::uint32) (module + 1) << 16, payload);
}

bool onlyDataBytes (const std::vector<Bytes>& frames)
{
    // The first and last bytes are the frame's own markers and are skipped. Writing i + 1 < size
    // keeps the unsigned arithmetic from wrapping on an empty frame, which passes, as does an
    // empty list.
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
    // The first entry with the name wins. A miss is a non-fatal failure, so the caller goes on
    // running and has to handle the null.
    for (auto* entry : DataManager::instance()->getEffectsArray (kModuleNames[module]))
        if (entry->Name == name)
            return entry;
    ADD_FAILURE() << "the shipped catalogue has no " << kModuleNames[module] << " effect " << name;
    return nullptr;
}

//==============================================================================
PagesTest::PagesTest()
    : UnitLinkTest (5)
{
}

PagesTest::~PagesTest()
{
    settle();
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
    return UnitLinkTest::sent();
}

void PagesTest::clearSent()
{
    // Frames still under way would land in the log after the clear and count towards the next
    // gesture, hence both waits come first.
    settle();
    EXPECT_TRUE (unit.waitUntilIdle());
    unit.clearLog();
}

//==============================================================================
void type (juce::Slider& knob, double value)
{
    for (auto* child : knob.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
        {
            // The synchronous notification runs the knob's reaction before this returns, so the
            // caller can check the result at once.
            box->setText (juce::String (value), juce::sendNotificationSync);
            return;
        }
    ADD_FAILURE() << "the knob has no value box";
}

void press (juce::Component& control, float x, float y)
{
    control.mouseDown (mouseAt (control, x, y));
    control.mouseUp (mouseAt (control, x, y));
    // The framework hands the same event to the component's mouse listeners after the component.
    if (auto* page = dynamic_cast<EQView*> (control.getParentComponent()))
        page->mouseUp (mouseAt (control, x, y));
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
    // The whole screen is drawn shifted up and left, so that its point (533, 291) falls on the
    // holder's top left corner.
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
        // Starting at i + 1 reports each pair once. Areas that only share an edge do not
        // intersect, so neighbours may touch.
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects (shown[j].second))
                problems.push_back (shown[i].first + " overlaps " + shown[j].first);
    }
    return problems;
}
} // namespace pages_test
