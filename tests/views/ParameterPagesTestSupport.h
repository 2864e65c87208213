#pragma once

// The parameter pages against the simulated unit: the shipped data folder and catalogue, a fresh
// edit buffer (a factory patch, so edits go to 0x2MM00002), the link in step, and the user's
// gestures as the framework delivers them.

#include "model/AlgorithmModel.h"
#include "model/PresetModel.h"
#include "support/Gestures.h"
#include "support/UnitLinkTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace pages_test
{
using testing_support::Bytes;
using testing_support::frame;

/** A parameter edit of module m (0-8) of the edit buffer: address 0x2MM00002, MM = m + 1. */
Bytes parameterFrame (int module, const Bytes& payload);

/** A catalogue entry built from an algorithm element written in the test; the element lives with it. */
struct FixtureEntry
{
    explicit FixtureEntry (const juce::String& xml);
    std::unique_ptr<juce::XmlElement> element;
    std::unique_ptr<AlgorithmModel> entry;
};

/** The shipped catalogue's entry of a module by effect name (null and a failure when missing). */
AlgorithmModel* shippedEntry (int module, const juce::String& name);

/** One row of a page's gesture table: values stored before the page is shown, the user's gesture,
    the frames the unit must receive (none: nothing is sent), and the parameter that must hold
    `value` afterwards. */
template <typename Page> struct GestureCase
{
    const char* what;
    std::vector<std::pair<int, float>> before;
    std::function<void (Page&)> gesture;
    std::vector<Bytes> frames;
    int index;
    float value;
};

/** Whether every byte between a frame's F0 and F7 is a data byte. */
bool onlyDataBytes (const std::vector<Bytes>& frames);

template <typename Page>
std::unique_ptr<Page> shownPage (ReportSource& reports, AlgorithmModel& entry, PresetModel& patch, int height = 266);

class PagesTest : public testing_support::UnitLinkTest
{
protected:
    PagesTest();
    ~PagesTest() override;

    /** The edit buffer, which the pages show. */
    PresetModel& patch();
    /** The edit buffer's slot of `module` takes the entry's effect at its controls' defaults. */
    void load (int module, const AlgorithmModel& entry);

    /** Every message that reached the unit since the last clear, once the link is quiet. */
    std::vector<Bytes> sent();
    void clearSent();

    /** Runs a gesture table on the page of `entry` in `module`, each row on the entry's effect freshly
        loaded at its defaults and a freshly shown page. */
    template <typename Page>
    void checkGestures (int module, AlgorithmModel& entry, const std::vector<GestureCase<Page>>& cases,
                        int height = 266)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (c.what);
            load (module, entry);
            auto& params = patch().effects[module]->params;
            const int count = params.size();
            for (const auto& [index, value] : c.before)
                params[index]->value = value;
            patch().modified = false;
            auto page = shownPage<Page> (reports(), entry, patch(), height);
            clearSent();

            c.gesture (*page);
            const auto frames = sent();
            EXPECT_EQ (frames, c.frames);
            EXPECT_TRUE (onlyDataBytes (frames));
            EXPECT_EQ (params[c.index]->value, c.value);
            EXPECT_EQ (patch().modified, !c.frames.empty());
            EXPECT_EQ (params.size(), count) << "no parameter is added";
        }
    }
};

/** A page as the editor screen shows it: at its place's size (448 x height at scale 1), visible, set
    up for the entry and filled from the patch, its notifications delivered. */
template <typename Page>
std::unique_ptr<Page> shownPage (ReportSource& reports, AlgorithmModel& entry, PresetModel& patch, int height)
{
    auto page = std::make_unique<Page> (reports, &entry);
    page->setBounds (0, 0, 448, height);
    page->setVisible (true);
    page->setupUpdate (&entry);
    page->updateValue (&patch);
    testing_support::pumpFor (20);
    return page;
}

// The user's gestures.
using testing_support::click;
using testing_support::mouseAt;
using testing_support::wheel;
/** A pointer event at (x, y) of a control with no button down, as wheel events come. */
inline juce::MouseEvent hoverAt (juce::Component& c, float x, float y)
{
    return mouseAt (c, x, y, juce::ModifierKeys::noModifiers);
}
/** A number typed into a knob's value box and confirmed: one gesture (drag start, value, drag end). */
void type (juce::Slider& knob, double value);
/** A press at (x, y) on a control, held and released there; the release also reaches the page when
    it listens to the control's pointer, as the framework delivers it. */
void press (juce::Component& control, float x, float y);

/** The editor screen's background behind a page at its place, so that a render shows the page as
    the user sees it; the page is given its place's size. */
class PageHolder : public juce::Component
{
public:
    PageHolder (juce::Component& page, int referenceHeight);
    void paint (juce::Graphics&) override;
};

/** Visible children of a component that overlap each other or leave it, described. */
std::vector<juce::String> layoutProblems (juce::Component& page, const std::vector<juce::Rectangle<int>>& extras = {});
} // namespace pages_test
