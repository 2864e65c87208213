// The pages' shared rules: the mapping between a control's display range and the unit's range on
// awkward catalogue data, and the one parameter edit with the slot's own checks.
#include "ParameterPagesTestSupport.h"

#include "views/ParameterEdits.h"
#include "widgets/ZKCombox.h"
#include "widgets/ZKKnob.h"

#include <cmath>
#include <limits>

using namespace pages_test;
using namespace parameter_edits;

namespace
{
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A display range followed by the unit range it maps onto: {-12, 12, 0, 24} shows unit value 0 as
// -12 and 24 as 12.
struct Ranges
{
    double displayMin, displayMax, min, max;
};

// Takes the base class so that knobs and lever selectors are set up alike, with no page or
// catalogue entry involved.
void setRanges (ZKBaseSlider& knob, const Ranges& r)
{
    knob.DisplayMin = r.displayMin;
    knob.DisplayMax = r.displayMax;
    knob.Min = r.min;
    knob.Max = r.max;
}

// The result must fit two seven-bit halves, so it is cut to a whole number and held to 0..0x3FFF,
// which is 127 * 128 + 127 = 16383. For example 50 of 0..100 onto 0..255 is 127.5, giving 127, and
// -12 onto -24..24 would be -24, giving 0.
TEST (ParameterEdits, DisplayToUnitIsAWholeValueOfTwoSevenBitHalves)
{
    struct Case
    {
        const char* what;
        Ranges ranges;
        double display;
        int unit;
    } const cases[] = {
        {"equal ranges", {0, 100, 0, 100}, 45.7, 45},
        {"0..100 onto 0..255", {0, 100, 0, 255}, 50, 127},
        {"-12..12 onto 0..24", {-12, 12, 0, 24}, -12, 0},
        {"an empty display span gives Min", {5, 5, 3, 9}, 5, 3},
        {"a NaN display value gives 0", {0, 100, 0, 255}, nan, 0},
        {"NaN ranges give 0", {nan, nan, nan, nan}, 10, 0},
        {"a negative unit value is held to 0", {-12, 12, -24, 24}, -12, 0},
        {"a value past two halves is held to 0x3FFF", {0, 1, 0, 1e9}, 1, 0x3FFF},
    };
    for (const auto& c : cases)
    {
        // A fresh knob for each case, so no range or value carries over from the one before.
        ZKKnob knob;
        setRanges (knob, c.ranges);
        EXPECT_EQ (unitValueOf (knob, c.display), c.unit) << c.what;
    }

    ZKCombox lever;
    lever.controlKind = 3;
    setRanges (lever, {0, 3, 0, 3});
    EXPECT_EQ (unitValueOf (lever, 2.0), 2) << "a lever selector's item index as it stands";
}

// The opposite direction, also cut to a whole number: 128 * 100 / 255 is 50.2 and shows as 50.
TEST (ParameterEdits, UnitToDisplayNeverDividesByAnEmptySpan)
{
    struct Case
    {
        const char* what;
        Ranges ranges;
        float stored;
        double display;
    } const cases[] = {
        {"equal ranges truncate", {0, 100, 0, 100}, 45.9f, 45},
        {"0..255 onto 0..100", {0, 100, 0, 255}, 128, 50},
        {"0..24 onto -12..12", {-12, 12, 0, 24}, 0, -12},
        {"an empty unit span gives DisplayMin", {-12, 12, 7, 7}, 7, -12},
        {"a NaN stored value counts as 0", {-12, 12, 0, 24}, std::numeric_limits<float>::quiet_NaN(), -12},
    };
    for (const auto& c : cases)
    {
        ZKKnob knob;
        setRanges (knob, c.ranges);
        const auto shown = displayValueOf (knob, c.stored);
        // NaN equals nothing, so the comparison below would fail too; this check names the cause.
        EXPECT_FALSE (std::isnan (shown)) << c.what;
        EXPECT_EQ (shown, c.display) << c.what;
    }
}

// The IDs run from 352 to 352 + 14 = 366. Outside them refreshIdOf answers 0 but indexOfRefreshId
// answers -1, because 0 is a real parameter index.
TEST (ParameterEdits, RefreshIdsCoverTheFifteenParameters)
{
    EXPECT_EQ (refreshIdOf (0), 352);
    EXPECT_EQ (refreshIdOf (14), 366);
    EXPECT_EQ (refreshIdOf (15), 0);
    EXPECT_EQ (refreshIdOf (-1), 0);
    EXPECT_EQ (indexOfRefreshId (366), 14);
    EXPECT_EQ (indexOfRefreshId (351), -1);
    EXPECT_EQ (indexOfRefreshId (367), -1);
    EXPECT_EQ (moduleNumberOf ("DLY"), MODULE_DLY);
    EXPECT_EQ (moduleNumberOf ("dly"), -1) << "module names are exact";
}

// Fills the FX2 slot by hand with code 300 and three parameters, so the slot's checks are tested
// without any catalogue entry.
class ParameterEditTest : public PagesTest
{
protected:
    ParameterEditTest()
    {
        auto& slot = *patch().effects[MODULE_FX2];
        slot.code = 300;
        slot.params.clear();
        for (int i = 0; i < 3; ++i)
            slot.params.add (new PresetParamModel());
        // Cleared so that the flag checked at the end can only come from an edit made by the test.
        patch().modified = false;
    }
};

TEST_F (ParameterEditTest, OnlyAChangedParameterOfTheSlotsOwnEffectIsStoredAndSent)
{
    struct Case
    {
        const char* what;
        int code, index, value;
        bool sent;
    } const cases[] = {
        {"a new value", 300, 1, 9, true},
        {"the same value again", 300, 1, 9, false},
        {"a parameter past the slot's list", 300, 3, 9, false},
        {"no parameter number", 300, -1, 9, false},
        {"another effect's parameter", 301, 2, 9, false},
        {"a value past two halves is stored as sent", 300, 2, 99999, true},
    };
    // The cases share one patch and depend on their order: the second is refused only because the
    // first has stored 9. The case with code 301 names index 2, which the slot does hold, so it is
    // refused for its code alone.
    for (const auto& c : cases)
        EXPECT_EQ (editParameter (patch(), MODULE_FX2, c.code, c.index, c.value), c.sent) << c.what;

    // Code 300 = 2 * 128 + 44.
    EXPECT_EQ (sent(), (std::vector<Bytes>{parameterFrame (MODULE_FX2, {2, 44, 1, 0, 9}),
                                           parameterFrame (MODULE_FX2, {2, 44, 2, 0x7F, 0x7F})}));
    // 99999 is stored as the 16383 that was sent, so the patch and the unit agree.
    EXPECT_EQ (patch().effects[MODULE_FX2]->params[2]->value, (float)0x3FFF);
    EXPECT_TRUE (patch().modified);
    // The module number has to be checked before it is used to index the slots.
    EXPECT_FALSE (editParameter (patch(), -1, 300, 0, 1)) << "no module";
}
} // namespace
