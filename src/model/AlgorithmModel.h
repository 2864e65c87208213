#pragma once

// One effect type of the catalogue, built from its algorithm element of "algorithm.xml": its fields
// and one ready-configured parameter control per child element, placed for the UI scale current at
// construction. The catalogue keeps one per effect; the parameter pages build private copies from
// the same element whenever they show an effect.
//
// An algorithm element's children, by tag (case ignored):
//   Knob -> ZKKnob, Switch -> ZKSwitch, Slider -> ZKSlider, Combox -> ZKCombox (its children are the
//   items), TextEditor -> ZKTextEditor; any other tag builds nothing but still names a parameter.
// The position of a child is its parameter index; every child's "Name" is in paramNames.

#include <juce_gui_basics/juce_gui_basics.h>

#include "widgets/KnobLookAndFeel.h"
#include "widgets/VolumnLookAndFeel.h"
#include "widgets/ZKCombox.h"
#include "widgets/ZKKnob.h"
#include "widgets/ZKSlider.h"
#include "widgets/ZKSwitch.h"
#include "widgets/ZKTextEditor.h"

class AlgorithmModel : public juce::Component
{
public:
    /** Builds the entry from its element, which must outlive it (it stays owned elsewhere). */
    explicit AlgorithmModel (juce::XmlElement* element);
    ~AlgorithmModel() override;

    /** Reads the element's attributes and builds the controls (called once by the constructor). */
    void setup (juce::XmlElement* element);

    /** The code by which patches and the unit name this effect: BaseIndex + ChildIndex. */
    int effectCode() const { return BaseIndex + ChildIndex; }

    juce::String Name;
    /** The number of child elements. */
    int numParams = 0;
    /** "type" minus 1: the editor kind copied into a patch's module slot (-1 without the attribute). */
    int type = -1;
    juce::String Module;
    juce::String Image;
    juce::String description;
    int SizeW = 0;
    int SizeH = 0;
    /** Position of the effect's description in its module's description list. */
    int Index = 0;
    int ChildIndex = 0;
    int BaseIndex = 0;
    /** The 8-bit checksum of a user IR slot's impulse response; 0 until known. */
    int userIRChecksum = 0;
    int EQType = 0;
    juce::String SubType;

    KnobLookAndFeel knobLookAndFeel;
    VolumnLookAndFeel volumnLookAndFeel;

    juce::OwnedArray<ZKKnob> knobs;
    juce::OwnedArray<ZKSlider> sliders;
    juce::OwnedArray<ZKCombox> comboxes;
    juce::OwnedArray<ZKSwitch> switches;
    juce::OwnedArray<ZKTextEditor> textEditors;
    /** Every child's "Name" in document order: the parameter names by parameter index. */
    juce::OwnedArray<juce::String> paramNames;

    /** The element this entry was built from (not owned). */
    juce::XmlElement* source = nullptr;

private:
    void addKnob (const juce::XmlElement&);
    void addSwitch (const juce::XmlElement&, bool startOff);
    void addSlider (const juce::XmlElement&);
    void addCombox (const juce::XmlElement&);
    void addTextEditor (const juce::XmlElement&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AlgorithmModel)
};
