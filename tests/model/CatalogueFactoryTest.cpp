// Building an effect's parameter controls from its algorithm element: what is read, the defaults,
// the geometry at the UI scale, and ranges the framework could not hold.
#include <gtest/gtest.h>

#include "model/AlgorithmModel.h"
#include "model/DataAttributes.h"
#include "model/DataFileAttributes.h"
#include "model/SizeDefine.h"

#include <cmath>
#include <limits>

namespace
{
// The model keeps a raw pointer to its element in source, so the two must travel together. Members
// are destroyed in reverse order, so the model goes first and source does not dangle while it is
// being torn down.
struct Built
{
    std::unique_ptr<juce::XmlElement> element;
    std::unique_ptr<AlgorithmModel> model;
};

// Parses the text and builds a model from its root element. The returned struct owns both, so a
// test must hold on to it for as long as it uses any control taken from the model.
Built build (const char* xml, float scale = 1.0f)
{
    // The scale has to be set before the model is constructed, because the controls take their
    // bounds from it while they are built. It stays on the shared ConstVar afterwards; a later
    // call sets it again, to 1.0 unless told otherwise.
    ConstVar::getInstance()->scale = scale;
    Built built;
    built.element = juce::parseXML (juce::String (xml));
    EXPECT_NE (built.element, nullptr) << xml;
    built.model = std::make_unique<AlgorithmModel> (built.element.get());
    return built;
}

// The fallback of -99 is unlike the IDs used in these tests, so a control without the property
// fails the comparison instead of passing as some real ID.
int paramId (juce::Component& c)
{
    return (int)c.getProperties().getWithDefault (IDENT_PARAM_ID, -99);
}
} // namespace

// Leading blanks and one sign are accepted, and reading stops at the first character that is not a
// digit: "3.9" gives 3, and "0x10" gives 0 because the x ends the number. Text without leading
// digits gives 0, and numbers too large for an int stop at its limits.
TEST (LeadingInteger, ReadsTheLeadingDecimalIntegerOnly)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},
        {"  17", 17},
        {"-5", -5},
        {"+8", 8},
        {"12abc", 12},
        {"3.9", 3},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"0x10", 0},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ (dataFile::leadingInteger (c.text), c.value) << '"' << c.text << '"';
}

// Conversion cuts toward zero, so -2.7 becomes -2 and not -3. Casting a double outside the int
// range, or a NaN, is undefined in C++, so those inputs need results of their own: the nearest int
// limit, and 0 for NaN.
TEST (FloatToInt, OutOfRangeValuesSaturate)
{
    EXPECT_EQ (data_attributes::truncToInt (-2.7), -2);
    EXPECT_EQ (data_attributes::truncToInt (1e20), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, so
    // negating that literal would give a wider type.
    EXPECT_EQ (data_attributes::truncToInt (-1e20), -2147483647 - 1);
    EXPECT_EQ (data_attributes::truncToInt (std::nan ("")), 0);
    EXPECT_EQ (data_attributes::truncToInt (INFINITY), 2147483647);
}

// The type is stored one below its attribute: "3" is held as 2, and a missing attribute as -1. The
// effect code is BaseIndex plus ChildIndex, here 16 + 3 = 19, and Index takes no part in it.
// Numbers go through the tolerant integer reading, so "200x" is 200 and " 3" is 3.
TEST (CatalogueEntry, ReadsTheAlgorithmAttributes)
{
    auto built = build (R"(<A Module="DLY" Name="Tape Echo" type="3" EQType="2" Image="tape" description="warm"
                              SizeW="400" SizeH="200x" Index="5" BaseIndex="16" ChildIndex=" 3" SubType="Mono"/>)");
    auto& m = *built.model;
    EXPECT_EQ (m.Module, "DLY");
    EXPECT_EQ (m.Name, "Tape Echo");
    EXPECT_EQ (m.type, 2);
    EXPECT_EQ (m.EQType, 2);
    EXPECT_EQ (m.Image, "tape");
    EXPECT_EQ (m.description, "warm");
    EXPECT_EQ (m.SizeW, 400);
    EXPECT_EQ (m.SizeH, 200);
    EXPECT_EQ (m.Index, 5);
    EXPECT_EQ (m.effectCode(), 19);
    EXPECT_EQ (m.SubType, "Mono");
    EXPECT_EQ (m.userIRChecksum, 0);
    EXPECT_EQ (m.source, built.element.get());
    EXPECT_EQ (m.numParams, 0);
    EXPECT_TRUE (m.paramNames.isEmpty());

    auto bare = build ("<A/>");
    EXPECT_EQ (bare.model->type, -1);
    EXPECT_EQ (bare.model->Name, "");
    EXPECT_EQ (bare.model->effectCode(), 0);

    // Attribute names are case-sensitive.
    auto wrongCase = build (R"(<A name="x" TYPE="4"/>)");
    EXPECT_EQ (wrongCase.model->Name, "");
    EXPECT_EQ (wrongCase.model->type, -1);
}

// Tags are matched without regard to case, as knob, SWITCH and combox show. Meter and Other build
// no control but still count as parameters, so a parameter's position follows the order of the
// elements and not that of the controls.
TEST (CatalogueEntry, EveryChildElementNamesAParameterButOnlyKnownTagsBuildControls)
{
    auto built = build (R"(<A>
        <knob Name="Level" ID="1"/>
        <Meter Name="Not A Control" ID="2"/>
        <SWITCH Name="On" ID="3"/>
        <Slider Name="Volume" ID="4"/>
        <combox Name="Mode" ID="5"><I Name="a"/><I Name="b"/></combox>
        <TextEditor Name="Position X" ID="6"/>
        text between elements
        <Other/>
    </A>)");
    auto& m = *built.model;
    // The seven are the direct child elements. The two items inside the combox and the loose text
    // are not counted.
    EXPECT_EQ (m.numParams, 7); // element children only
    juce::StringArray names;
    for (auto* name : m.paramNames)
        names.add (*name);
    // The nameless element adds an empty string instead of being left out, which keeps the names
    // in step with numParams.
    EXPECT_EQ (names, juce::StringArray ({"Level", "Not A Control", "On", "Volume", "Mode", "Position X", ""}));
    ASSERT_EQ (m.knobs.size(), 1);
    ASSERT_EQ (m.switches.size(), 1);
    ASSERT_EQ (m.sliders.size(), 1);
    ASSERT_EQ (m.comboxes.size(), 1);
    ASSERT_EQ (m.textEditors.size(), 1);

    EXPECT_EQ (paramId (*m.knobs[0]), 1);
    EXPECT_EQ (paramId (*m.switches[0]), 3);
    EXPECT_EQ (paramId (*m.sliders[0]), 4);
    EXPECT_EQ (paramId (*m.comboxes[0]), 5);
    EXPECT_EQ (paramId (*m.textEditors[0]), 6);

    // The kind numbers are fixed: 1 knob, 2 switch, 3 combox, 4 slider and 5 text editor. Note
    // that the combox comes before the slider.
    const int kinds[] = {m.knobs[0]->controlKind, m.switches[0]->controlKind, m.comboxes[0]->controlKind,
                         m.sliders[0]->controlKind, m.textEditors[0]->controlKind};
    EXPECT_EQ (std::vector<int> (std::begin (kinds), std::end (kinds)), (std::vector<int>{1, 2, 3, 4, 5}));

    // Addresses are compared because the look objects are members of the model itself. A control
    // therefore depends on its model staying alive for drawing.
    EXPECT_EQ (&m.knobs[0]->getLookAndFeel(), &m.knobLookAndFeel);
    EXPECT_EQ (&m.sliders[0]->getLookAndFeel(), &m.volumnLookAndFeel);
    // A new control has no parent and is hidden, so whoever adopts it must add it to a component
    // and show it. The component name stays empty; the catalogue name is held in the separate Name
    // field.
    for (auto* c : std::initializer_list<juce::Component*>{m.knobs[0], m.switches[0], m.sliders[0], m.comboxes[0],
                                                           m.textEditors[0]})
    {
        EXPECT_EQ (c->getParentComponent(), nullptr);
        EXPECT_FALSE (c->isVisible());
        EXPECT_EQ (c->getName(), "");
    }
}

// With no range given, a knob runs from 0 to 100 in steps of 1 and starts at the midpoint, (0 +
// 100) / 2 = 50, which is also its double-click value. DefaultValue is a separate field that stays
// 0 and does not move the knob. Without Frames, lastFrame is 0 - 1 = -1.
TEST (CatalogueKnob, DefaultsWithoutRangeAttributes)
{
    auto built = build (R"(<A><Knob Name="Drive"/></A>)");
    auto& knob = *built.model->knobs[0];
    EXPECT_EQ (knob.DisplayMin, 0.0);
    EXPECT_EQ (knob.DisplayMax, 100.0);
    EXPECT_EQ (knob.Min, 0.0);
    EXPECT_EQ (knob.Max, 100.0);
    EXPECT_EQ (knob.Step, 1.0);
    EXPECT_EQ (knob.getMinimum(), 0.0);
    EXPECT_EQ (knob.getMaximum(), 100.0);
    EXPECT_EQ (knob.getValue(), 50.0);
    EXPECT_EQ (knob.getDoubleClickReturnValue(), 50.0);
    EXPECT_TRUE (knob.isDoubleClickReturnEnabled());
    EXPECT_EQ (knob.lastFrame, -1);
    EXPECT_EQ (knob.type, 0);
    EXPECT_EQ (knob.valueType, 0);
    EXPECT_EQ (knob.MinPos, 0.0);
    EXPECT_EQ (knob.MaxPos, 1.0);
    EXPECT_EQ (knob.MinDisplay, 0.0);
    EXPECT_EQ (knob.MaxDisplay, 1.0);
    EXPECT_EQ (knob.DefaultValue, 0.0);
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::Rotary);
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::TextBoxBelow);
    EXPECT_TRUE (knob.isTextBoxEditable());
    EXPECT_TRUE (knob.isScrollWheelEnabled());
}

// The knob itself runs on the display range, so it starts at (10 + 30) / 2 = 20, although Max is
// 3000 and DefaultValue is 12.5. Sixty-four frames make 63 the last frame, since frames count from
// 0.
TEST (CatalogueKnob, ReadsItsAttributes)
{
    auto built = build (R"(<A><Knob Name="Time" Image="big" ID="7" Frames="64" DisplayMin="10" DisplayMax="30"
        Max="3000" Step="0.5" type="1" valueType="3" bind="Sync" DefaultValue="12.5"
        MinPos="0.8" MaxPos="0.5" MinDisplay="0.25" MaxDisplay="0.75"/></A>)");
    auto& knob = *built.model->knobs[0];
    EXPECT_EQ (knob.Name, "Time");
    EXPECT_EQ (knob.Image, "big");
    EXPECT_EQ (knob.ID, 7);
    EXPECT_EQ (knob.lastFrame, 63);
    EXPECT_EQ (knob.Min, 10.0); // defaults to DisplayMin
    EXPECT_EQ (knob.Max, 3000.0);
    EXPECT_EQ (knob.getInterval(), 0.5);
    EXPECT_EQ (knob.getValue(), 20.0);
    EXPECT_EQ (knob.type, 1);
    EXPECT_EQ (knob.valueType, 3);
    EXPECT_EQ (knob.bind, "Sync");
    EXPECT_EQ (knob.DefaultValue, 12.5);
    // A start above the end: the end is the end read, the start follows it down.
    EXPECT_EQ (knob.MinPos, 0.5);
    EXPECT_EQ (knob.MaxPos, 0.5);
    EXPECT_EQ (knob.MinDisplay, 0.25);
    EXPECT_EQ (knob.MaxDisplay, 0.75);
}

// Knob, Switch, Combox and TextEditor are placed by their centre, Slider by its top left corner. A
// knob of size 50 at scale 1.2 is 60 wide, starts at x = 120 - 30 = 90 and y = 240 - 30 - 10 =
// 200, and is 60 + 16 = 76 high. The 10 and 16 are not scaled, and neither is the 10 added to a
// switch's height. The Combox's top, in contrast, lies 25 above its centre at scale 1.0 and 30 at
// 1.2.
TEST (CatalogueGeometry, ControlsArePlacedAtTheCurrentScale)
{
    const struct
    {
        const char* element;
        float scale;
        juce::Rectangle<int> bounds;
    } cases[] = {
        {R"(<Knob CenterX="100" CenterY="200" SizeW="50" SizeH="50"/>)", 1.0f, {75, 165, 50, 66}},
        {R"(<Knob CenterX="100" CenterY="200" SizeW="50" SizeH="50"/>)", 1.2f, {90, 200, 60, 76}},
        {R"(<Switch CenterX="100" CenterY="100" SizeW="41" SizeH="21"/>)", 1.0f, {80, 90, 41, 31}},
        // width 49.2 truncates to 49 before halving: x = 120 - 24
        {R"(<Switch CenterX="100" CenterY="100" SizeW="41" SizeH="21"/>)", 1.2f, {96, 108, 49, 35}},
        {R"(<Combox CenterX="100" CenterY="100" SizeW="60" SizeH="80"/>)", 1.0f, {70, 75, 60, 80}},
        {R"(<Combox CenterX="100" CenterY="100" SizeW="60" SizeH="80"/>)", 1.2f, {84, 90, 72, 96}},
        {R"(<TextEditor CenterX="100" CenterY="100" SizeW="41" SizeH="21"/>)", 1.0f, {80, 90, 41, 21}},
        {R"(<Slider X="30" Y="40" SizeW="201" SizeH="21"/>)", 1.0f, {30, 40, 201, 21}},
        {R"(<Slider X="30" Y="40" SizeW="201" SizeH="21"/>)", 1.2f, {36, 48, 241, 25}},
        {R"(<Knob/>)", 1.0f, {0, -10, 0, 16}}, // no geometry attributes
    };
    for (const auto& c : cases)
    {
        // The joined string is a temporary, but it lives until the end of this full expression, so
        // the raw pointer remains valid throughout the call.
        auto built = build (("<A>" + juce::String (c.element) + "</A>").toRawUTF8(), c.scale);
        auto& m = *built.model;
        // Each case holds a single control, so the first list that is not empty has it. The casts
        // give the branches one common pointer type, which the conditional operator needs.
        juce::Component* control = !m.knobs.isEmpty()      ? (juce::Component*)m.knobs[0]
                                   : !m.switches.isEmpty() ? (juce::Component*)m.switches[0]
                                   : !m.comboxes.isEmpty() ? (juce::Component*)m.comboxes[0]
                                   : !m.sliders.isEmpty()  ? (juce::Component*)m.sliders[0]
                                                           : (juce::Component*)m.textEditors[0];
        EXPECT_EQ (control->getBounds(), c.bounds) << c.element << " at " << c.scale;
    }
}

// The picture size is kept as a float, 33 * 1.5 = 49.5, while component bounds are whole pixels.
// Drawing code should not assume that the picture is exactly as wide as the component.
TEST (CatalogueKnob, PictureAndValueBoxFollowTheScale)
{
    auto built = build (R"(<A><Knob CenterX="100" CenterY="200" SizeW="50" SizeH="50"/></A>)", 1.2f);
    auto& knob = *built.model->knobs[0];
    EXPECT_FLOAT_EQ (knob.pictureSize, 60.0f);
    EXPECT_EQ (knob.getTextBoxWidth(), 48);
    EXPECT_EQ (knob.getTextBoxHeight(), 10);

    auto odd = build (R"(<A><Knob SizeW="33"/></A>)", 1.5f);
    EXPECT_FLOAT_EQ (odd.model->knobs[0]->pictureSize, 49.5f); // not truncated
}

// SubType is compared without regard to case, and a missing or unknown one counts as kind 2. Kind
// 4 does not toggle on a click, so its state has to be set by code. All these switches start on,
// and SubType keeps the spelling of the attribute.
TEST (CatalogueSwitch, KindStateAndStoredValues)
{
    const struct
    {
        const char* subType; // null: no attribute
        int kind;
    } cases[] = {
        {"Power", 1}, {"power", 1}, {"Param", 2}, {"Channel", 3}, {"CHANNELINDICATOR", 4}, {"Other", 2}, {nullptr, 2},
    };
    for (const auto& c : cases)
    {
        juce::String xml = "<A><Switch On=\"Switch/on.png\" Off=\"Switch/off.png\" Name=\"Sync\"";
        if (c.subType != nullptr)
            xml << " SubType=\"" << c.subType << "\"";
        xml << "/></A>";
        auto built = build (xml.toRawUTF8());
        auto& sw = *built.model->switches[0];
        EXPECT_EQ (sw.switchKind, c.kind) << xml;
        EXPECT_TRUE (sw.getToggleState()) << xml;
        EXPECT_EQ (sw.getClickingTogglesState(), c.kind != 4) << xml;
        EXPECT_EQ (sw.onPicturePath, "Switch/on.png");
        EXPECT_EQ (sw.offPicturePath, "Switch/off.png");
        EXPECT_EQ (sw.Name, "Sync");
        EXPECT_EQ (sw.SubType, c.subType != nullptr ? c.subType : "");
        EXPECT_EQ (std::vector<int> ({sw.DisplayMin, sw.DisplayMax, sw.Min, sw.Max}), (std::vector<int>{0, 1, 0, 1}));
    }

    // The second switch has no attributes and shows the fallbacks. They differ between the channel
    // fields: OnChannel and Channel are 0, but OffChannel is -1.
    auto values = build (R"(<A><Switch OnValue="127" OnChannel="2" DefaultValue="1"/><Switch/></A>)");
    auto& set = *values.model->switches[0];
    auto& unset = *values.model->switches[1];
    EXPECT_EQ (set.OnValue, 127.0f);
    EXPECT_EQ (set.OnChannel, 2);
    EXPECT_EQ (set.DefaultValue, 1.0);
    EXPECT_EQ (unset.OnValue, -1.0f);
    EXPECT_EQ (unset.OffValue, -1.0f);
    EXPECT_EQ (unset.OnChannel, 0);
    EXPECT_EQ (unset.OffChannel, -1);
    EXPECT_EQ (unset.Channel, 0);
}

// InitState counts on the algorithm element, in any letter case, and then reaches every switch
// whatever its SubType. The same attribute on a single switch is ignored, so that switch stays on.
TEST (CatalogueSwitch, InitStateOffOnTheAlgorithmTurnsEverySwitchOff)
{
    for (const char* xml : {R"(<A InitState="Off"><Switch/><Switch SubType="Power"/></A>)",
                            R"(<A InitState="oFF"><Switch/><Switch SubType="Power"/></A>)"})
    {
        auto built = build (xml);
        for (auto* sw : built.model->switches)
            EXPECT_FALSE (sw->getToggleState()) << xml;
    }
    auto onSwitch = build (R"(<A><Switch InitState="Off"/></A>)");
    EXPECT_TRUE (onSwitch.model->switches[0]->getToggleState());
    auto on = build (R"(<A InitState="On"><Switch/></A>)");
    EXPECT_TRUE (on.model->switches[0]->getToggleState());
}

// The start value is 5 moved to the nearest end of the range when it lies outside: 7 to 20 gives
// 7, and -10 to 3 gives 3. Unlike a knob, a slider does not start at its midpoint.
TEST (CatalogueSlider, StartsAtFiveLimitedToItsRange)
{
    const struct
    {
        double min, max, value;
    } cases[] = {{0, 10, 5}, {7, 20, 7}, {-10, 3, 3}};
    for (const auto& c : cases)
    {
        auto xml =
            "<A><Slider DisplayMin=\"" + juce::String (c.min) + "\" DisplayMax=\"" + juce::String (c.max) + "\"/></A>";
        auto built = build (xml.toRawUTF8());
        auto& slider = *built.model->sliders[0];
        EXPECT_EQ (slider.getValue(), c.value) << xml;
        EXPECT_EQ (slider.Min, c.min);
        EXPECT_EQ (slider.Max, c.max);
        EXPECT_EQ (slider.getSliderStyle(), juce::Slider::LinearHorizontal);
        EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::TextBoxLeft);
    }
}

// Child elements become items whatever their tag, as Ribbon shows. The range runs over item
// positions, so three items give 0 to 3 - 1 = 2 in steps of 1. The control starts on the first
// item even though DefaultValue is 1.
TEST (CatalogueCombox, ItemsSetTheRange)
{
    auto built = build (R"(<A><Combox Name="Mic" DefaultValue="1">
        <Item Name="Dynamic" Image="a.png"/><Item Name="Condenser"/><Ribbon Name="Ribbon"/></Combox></A>)");
    auto& combox = *built.model->comboxes[0];
    EXPECT_EQ (combox.Name, "Mic");
    ASSERT_EQ (combox.items.size(), 3);
    EXPECT_EQ (combox.items[0]->Name, "Dynamic");
    EXPECT_EQ (combox.items[0]->Image, "a.png");
    EXPECT_EQ (combox.items[2]->Name, "Ribbon");
    EXPECT_EQ (combox.DisplayMax, 2.0);
    EXPECT_EQ (combox.Max, 2.0);
    EXPECT_EQ (combox.DisplayMin, 0.0);
    EXPECT_EQ (combox.getMinimum(), 0.0);
    EXPECT_EQ (combox.getMaximum(), 2.0);
    EXPECT_EQ (combox.getInterval(), 1.0);
    EXPECT_EQ (combox.getValue(), 0.0);
    EXPECT_EQ (combox.DefaultValue, 1.0);
    EXPECT_EQ (combox.getSliderStyle(), juce::Slider::LinearVertical);
}

// Turning a value into a proportion divides by the span of the range, so an empty span would give
// 0 / 0, which is NaN. The slider's own range is therefore kept non-empty, while DisplayMin and
// DisplayMax hold the numbers as read. Code that needs the data must not take it from getMinimum
// and getMaximum, or the other way round.
TEST (CatalogueRanges, EmptyOrReversedRangesKeepTheDataButNeverGiveNaN)
{
    auto built = build (R"(<A>
        <Knob DisplayMin="0" DisplayMax="0"/>
        <Knob DisplayMin="10" DisplayMax="2" Step="-1"/>
        <Slider/>
        <Combox/>
    </A>)");
    auto& m = *built.model;
    std::vector<ZKBaseSlider*> controls{m.knobs[0], m.knobs[1], m.sliders[0], m.comboxes[0]};
    for (auto* c : controls)
    {
        EXPECT_FALSE (std::isnan (c->getValue()));
        EXPECT_LT (c->getMinimum(), c->getMaximum());
        EXPECT_FALSE (std::isnan (c->valueToProportionOfLength (c->getValue())));
        EXPECT_FALSE (c->getTextFromValue (c->getValue()).containsIgnoreCase ("nan"));
    }
    EXPECT_EQ (m.knobs[1]->DisplayMin, 10.0);
    EXPECT_EQ (m.knobs[1]->DisplayMax, 2.0);
    // With no items the maximum is 0 - 1 = -1, below the minimum of 0, yet the control still rests
    // at 0.
    EXPECT_EQ (m.comboxes[0]->DisplayMax, -1.0);
    EXPECT_EQ (m.comboxes[0]->Max, -1.0);
    EXPECT_EQ (m.comboxes[0]->getValue(), 0.0);
}

// The position within the display span is carried over to the target range: 50 of 0 to 100 becomes
// 0 + 0.5 * 127 = 63.5. An empty display span has no such position, so the result is the target
// minimum instead of a division by zero.
TEST (DisplayToUnit, MapsLinearlyAndSurvivesAnEmptyDisplaySpan)
{
    const struct
    {
        double value, displayMin, displayMax, min, max, expected;
    } cases[] = {
        {50, 0, 100, 0, 127, 63.5}, {20, 20, 1000, 0, 98, 0}, {7, 0, 10, 0, 10, 7}, // equal ranges: unchanged
        {3, 5, 5, 1, 9, 1},                                                         // empty display span: Min
        {0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (mapDisplayToUnit (c.value, c.displayMin, c.displayMax, c.min, c.max), c.expected);
}

// Two models can be built from one element at the same time. Each owns its controls but only
// refers to the element, which must still be whole after both are gone.
TEST (CatalogueEntry, DeletingAnEntryLeavesItsElement)
{
    auto element = juce::parseXML (R"(<A Name="x"><Knob Name="k"/><Switch/></A>)");
    {
        AlgorithmModel first (element.get());
        AlgorithmModel second (element.get());
        EXPECT_NE (first.knobs[0], second.knobs[0]);
    }
    EXPECT_EQ (element->getNumChildElements(), 2);
    EXPECT_EQ (element->getStringAttribute ("Name"), "x");
}

// Signed overflow and out-of-range casts are undefined, so derived values have to stop at the
// limits. One less than the smallest int stays the smallest int for type and lastFrame, and a
// width of 2147483647 * 1.2 stays at 2147483647. Doubles too large for a float become the largest
// float, with the sign kept.
TEST (CatalogueRanges, ExtremeNumbersAreHeldWithoutOverflow)
{
    auto built = build (R"(<A type="-2147483648">
        <Knob CenterX="99999999999" CenterY="-99999999999" SizeW="2147483647" SizeH="2147483647"
              Frames="-2147483648" MinPos="1e300" MaxPos="1e308" DisplayMax="1e400"/>
        <Switch OnValue="1e300" OffValue="-1e300" CenterX="2147483647" SizeW="-2147483648"/>
        <Combox CenterY="2147483647" SizeH="2147483647"/>
        <Slider X="2147483647" SizeW="2147483647"/>
    </A>)",
                        1.2f);
    auto& m = *built.model;
    EXPECT_EQ (m.type, -2147483647 - 1);
    auto& knob = *m.knobs[0];
    EXPECT_EQ (knob.lastFrame, -2147483647 - 1);
    // 1e400 is beyond the range of a double and is read as infinity. DisplayMax keeps it, so
    // arithmetic on the display range has to cope with an infinite end.
    EXPECT_TRUE (std::isinf (knob.DisplayMax));
    EXPECT_FALSE (std::isnan (knob.getValue()));
    knob.currentFrame(); // any int, without overflow
    EXPECT_EQ (m.switches[0]->OnValue, std::numeric_limits<float>::max());
    EXPECT_EQ (m.switches[0]->OffValue, -std::numeric_limits<float>::max());
    EXPECT_EQ (m.knobs[0]->getWidth(), 2147483647);
}
