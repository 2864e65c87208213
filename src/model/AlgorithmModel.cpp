/*
 * Builds an effect's controls from its XML element. The constructor hands the element to setup,
 * which reads the effect's own attributes and then walks the children in document order, passing
 * each known tag to the add method for that kind of control. Those methods create the control,
 * place it, give it a range and a starting value without notifying listeners, and append it to the
 * list of its kind. Positions are multiplied by the ConstVar scale as it stands during this build,
 * so the scale has to be set beforehand.
 */
#include "model/AlgorithmModel.h"

#include "model/DataAttributes.h"
#include "model/DataFileAttributes.h"
#include "model/ParamId.h"
#include "model/ConstVar.h"

#include <limits>

using namespace data_attributes;
using dataFile::readText;

namespace
{
struct Geometry
{
    // s has to stay first: members initialise in declaration order, and the other four are
    // multiplied by it.
    float s, cx, cy, w, h;

    explicit Geometry (const juce::XmlElement& e)
        : s (ConstVar::getInstance()->scale)
        , cx ((float)readInt (e, "CenterX") * s)
        , cy ((float)readInt (e, "CenterY") * s)
        , w ((float)readInt (e, "SizeW") * s)
        , h ((float)readInt (e, "SizeH") * s)
    {
    }

    /** Centred on (cx, cy) with the size truncated first, as switches, selectors and holders are. */
    juce::Rectangle<int> centred (float yOffset = 0.0f) const
    {
        // The size loses its fraction before it is halved, and the half is an integer too. A width
        // of 45.9 centred on 100 becomes 45, its half 22, and the left edge 78. yOffset is added
        // as given, so callers scale it themselves.
        const int width = truncToInt (w), height = truncToInt (h);
        return {truncToInt (cx - (float)(width / 2)), truncToInt (cy - (float)(height / 2) + yOffset), width, height};
    }
};

// Turns a count or a number starting at 1 into an index starting at 0. The smallest int is
// returned unchanged, because subtracting from it would overflow.
int minusOne (int value)
{
    return value > std::numeric_limits<int>::min() ? value - 1 : value;
}

// Kept as a component property, so code that holds only a juce::Component can read the ID without
// knowing the control's class.
void setParamId (juce::Component& control, const juce::XmlElement& e)
{
    control.getProperties().set (IDENT_PARAM_ID, readInt (e, "ID"));
}

/** DisplayMax, DisplayMin, then Max and Min defaulting to the display range just read. */
template <typename Control> void readRanges (Control& control, const juce::XmlElement& e, double displayMaxDefault)
{
    control.DisplayMax = readDouble (e, "DisplayMax", displayMaxDefault);
    control.DisplayMin = readDouble (e, "DisplayMin", 0.0);
    // An element that gives only DisplayMax="50" ends up with 0 to 50 for both ranges; reading Max
    // or Min any earlier would pick up stale defaults.
    control.Max = readDouble (e, "Max", control.DisplayMax);
    control.Min = readDouble (e, "Min", control.DisplayMin);
}
} // namespace

AlgorithmModel::AlgorithmModel (juce::XmlElement* element)
    : source (element)
{
    setup (element);
}

// Knobs and sliders point at knobLookAndFeel and volumnLookAndFeel, so the lists are emptied here,
// before the destruction of the members begins.
AlgorithmModel::~AlgorithmModel()
{
    source = nullptr;
    paramNames.clear();
    textEditors.clear();
    switches.clear();
    comboxes.clear();
    sliders.clear();
    knobs.clear();
}

void AlgorithmModel::setup (juce::XmlElement* element)
{
    // A null element leaves a model without controls.
    if (element == nullptr)
        return;
    const auto& e = *element;

    Module = readText (e, "Module");
    Name = readText (e, "Name");
    // The attribute counts from 1: "1" is stored as 0, and a missing attribute gives -1, the same
    // as "0".
    type = e.hasAttribute ("type") ? minusOne (readInt (e, "type")) : -1;
    EQType = readInt (e, "EQType");
    Image = readText (e, "Image");
    description = readText (e, "description");
    SizeW = readInt (e, "SizeW");
    SizeH = readInt (e, "SizeH");
    Index = readInt (e, "Index");
    BaseIndex = readInt (e, "BaseIndex");
    ChildIndex = readInt (e, "ChildIndex");
    SubType = readText (e, "SubType");
    const bool switchesStartOff = readText (e, "InitState").equalsIgnoreCase ("Off");

    numParams = numElementChildren (e);
    for (auto* child : e.getChildIterator())
    {
        if (child->isTextElement())
            continue;
        // Added before the tag is matched, so a child with an unknown tag takes a place here
        // although it gets no control. An index into paramNames therefore follows the order of the
        // children, not the position within knobs, switches or another list.
        paramNames.add (new juce::String (readText (*child, "Name")));

        if (tagIs (*child, "Knob"))
            addKnob (*child);
        else if (tagIs (*child, "Switch"))
            addSwitch (*child, switchesStartOff);
        else if (tagIs (*child, "Slider"))
            addSlider (*child);
        else if (tagIs (*child, "Combox"))
            addCombox (*child);
        else if (tagIs (*child, "TextEditor"))
            addTextEditor (*child);
    }
}

void AlgorithmModel::addKnob (const juce::XmlElement& e)
{
    auto* knob = new ZKKnob();
    const Geometry g (e);
    knob->Name = readText (e, "Name");
    knob->bind = readText (e, "bind");
    knob->valueType = readInt (e, "valueType");
    knob->pictureSize = g.w;
    // controlKind tells the kinds apart: 1 knob, 2 switch, 3 combox, 4 slider, 5 text editor.
    knob->controlKind = 1;
    // The 10 and 16 are added after scaling and stay the same at any scale. A knob of 60 by 60
    // centred on (100, 100) at scale 1 gets x 70, y 60, width 60 and height 76.
    knob->setBounds (truncToInt (g.cx - 0.5f * g.w), truncToInt (g.cy - 0.5f * g.h - 10.0f), truncToInt (g.w),
                     truncToInt (g.h + 16.0f));
    knob->Image = readText (e, "Image");
    knob->lastFrame = minusOne (readInt (e, "Frames"));

    readRanges (*knob, e, 100.0);
    knob->Step = readDouble (e, "Step", 1.0);
    knob->type = readInt (e, "type");

    // The knob starts at the middle of its display range and returns there on a double click, 50
    // for 0 to 100. DefaultValue is only stored here.
    const double middle = (knob->DisplayMin + knob->DisplayMax) / 2.0;
    knob->setDataRange (knob->DisplayMin, knob->DisplayMax, knob->Step);
    knob->setDoubleClickReturnValue (true, middle);
    knob->setSliderStyle (juce::Slider::Rotary);
    // Comes after setDataRange, because a slider limits a new value to the range it has at that
    // moment.
    knob->setValue (middle, juce::dontSendNotification);
    knob->setTextBoxStyle (juce::Slider::TextBoxBelow, false, truncToInt (40.0f * g.s), truncToInt (9.0f * g.s));

    knob->ID = readInt (e, "ID");
    setParamId (*knob, e);
    knob->DefaultValue = readDouble (e, "DefaultValue");
    knob->setPosRange (readDouble (e, "MinPos", 0.0), readDouble (e, "MaxPos", 1.0));
    knob->setDisplayRange (readDouble (e, "MinDisplay", 0.0), readDouble (e, "MaxDisplay", 1.0));

    knobs.add (knob);
    knob->setLookAndFeel (&knobLookAndFeel);
}

void AlgorithmModel::addSwitch (const juce::XmlElement& e, bool startOff)
{
    auto* control = new ZKSwitch();
    const auto area = Geometry (e).centred();
    // The extra height is added after centring, so it extends only downwards: a switch 40 high
    // centred on y 100 covers 80 to 130.
    control->setBounds (area.withHeight (area.getHeight() + 10));
    control->onPicturePath = readText (e, "On");
    control->offPicturePath = readText (e, "Off");
    control->Name = readText (e, "Name");

    control->OnValue = dataFile::toFloat (readDouble (e, "OnValue", -1.0));
    control->OffValue = dataFile::toFloat (readDouble (e, "OffValue", -1.0));
    control->OnChannel = readInt (e, "OnChannel", 0);
    control->OffChannel = readInt (e, "OffChannel", -1);
    control->Channel = readInt (e, "Channel", 0);

    setParamId (*control, e);
    control->SubType = readText (e, "SubType");
    control->DefaultValue = readDouble (e, "DefaultValue");

    control->setToggleState (true, juce::dontSendNotification);
    control->DisplayMax = 1;
    control->DisplayMin = 0;
    control->Max = 1;
    control->Min = 0;
    control->controlKind = 2;
    control->switchKind = 2;

    static const char* const kinds[] = {"Power", "Param", "Channel", "ChannelIndicator"};
    // The position in the table plus one is the kind, so "Channel" gives 3. A missing or unknown
    // SubType keeps the 2 set above and counts as "Param".
    for (int kind = 0; kind < 4; ++kind)
        if (control->SubType.equalsIgnoreCase (kinds[kind]))
            control->switchKind = kind + 1;
    // An indicator does not flip when clicked; its state changes only from code.
    if (control->switchKind == 4)
        control->setClickingTogglesState (false);

    // InitState belongs to the whole effect, so "Off" turns off each of its switches, whatever
    // their kind.
    if (startOff)
        control->setToggleState (false, juce::dontSendNotification);
    switches.add (control);
}

void AlgorithmModel::addSlider (const juce::XmlElement& e)
{
    auto* slider = new ZKSlider();
    const float s = ConstVar::getInstance()->scale;
    slider->Name = readText (e, "Name");
    // Sliders are placed by their top left corner, X and Y, which is why Geometry with its centre
    // is not used.
    slider->setBounds (truncToInt ((float)readInt (e, "X") * s), truncToInt ((float)readInt (e, "Y") * s),
                       truncToInt ((float)readInt (e, "SizeW") * s), truncToInt ((float)readInt (e, "SizeH") * s));
    slider->Image = readText (e, "Image");

    // A missing DisplayMax falls back to 0 here, not to a knob's 100, so a slider's element has to
    // state its range.
    readRanges (*slider, e, 0.0);
    slider->controlKind = 4;
    slider->Step = readDouble (e, "Step", 1.0);
    slider->DefaultValue = readDouble (e, "DefaultValue");

    slider->setDataRange (slider->DisplayMin, slider->DisplayMax, slider->Step);
    slider->setValue (5.0, juce::dontSendNotification);
    setParamId (*slider, e);

    sliders.add (slider);
    slider->setLookAndFeel (&volumnLookAndFeel);
}

void AlgorithmModel::addCombox (const juce::XmlElement& e)
{
    auto* combox = new ZKCombox();
    // Sits 15 scaled units below the centre given in the XML.
    combox->setBounds (Geometry (e).centred (15.0f * ConstVar::getInstance()->scale));
    combox->Name = readText (e, "Name");
    setParamId (*combox, e);

    for (auto* itemElement : e.getChildIterator())
    {
        if (itemElement->isTextElement())
            continue;
        auto* item = new ComboxItem();
        item->Name = readText (*itemElement, "Name");
        item->Image = readText (*itemElement, "Image");
        combox->items.add (item);
    }

    // The control's value is an item's position in document order: four items give a range of 0 to
    // 3, in steps of 1.
    const int lastItem = combox->items.size() - 1;
    combox->DefaultValue = readDouble (e, "DefaultValue");
    combox->controlKind = 3;
    combox->DisplayMin = 0;
    combox->DisplayMax = lastItem;
    combox->Min = 0;
    combox->Max = lastItem;

    combox->setDataRange (0.0, lastItem, 1.0);
    combox->setSliderStyle (juce::Slider::LinearVertical);
    combox->setValue (0.0, juce::dontSendNotification);
    comboxes.add (combox);
}

void AlgorithmModel::addTextEditor (const juce::XmlElement& e)
{
    auto* editor = new ZKTextEditor();
    editor->controlKind = 5;
    editor->Name = readText (e, "Name");
    editor->setBounds (Geometry (e).centred());
    // The ranges are only stored as numbers; no slider range is set from them, unlike for the
    // knobs and sliders.
    readRanges (*editor, e, 0.0);
    editor->DefaultValue = readDouble (e, "DefaultValue");
    setParamId (*editor, e);
    textEditors.add (editor);
}
