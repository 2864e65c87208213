#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One parameter value of the effect loaded in a module slot. Its component property "PARAM_ID"
    holds the parameter index. Never shown. */
class PresetParamModel : public juce::Component
{
public:
    PresetParamModel() = default;

    void paint (juce::Graphics&) override {}
    void resized() override {}

    /** The parameter index from the property "PARAM_ID", -1 when it has none. */
    int paramID() const;

    /** The value in the unit's range. */
    float value = 0.0f;
    /** Equal to the Name of the catalogue control that edits it. */
    juce::String name;

private:
    JUCE_LEAK_DETECTOR (PresetParamModel)
};

//==============================================================================
/** One module slot of a patch: the loaded effect, its on/off switch and its parameter values in the
    catalogue entry's parameter order. Never shown. */
class PresetEffect : public juce::Component
{
public:
    /** A blank slot of the named module: no effect, switched off, no parameters. */
    explicit PresetEffect (const juce::String& module = {});
    /** A slot read from a module element of "preset.xml". */
    explicit PresetEffect (const juce::XmlElement& element);
    /** A deep copy; null gives a blank slot. */
    explicit PresetEffect (const PresetEffect* other);

    /** Name of the loaded effect (its catalogue entry's name). */
    juce::String effectName;
    /** The editor kind of the loaded effect (the catalogue entry's type). */
    int type = 0;
    /** "FX1" to "RVB". */
    juce::String moduleName;
    bool switchOn = false;
    /** Effect code of the loaded effect: base index plus child index of its catalogue entry. */
    int code = 0;
    juce::OwnedArray<PresetParamModel> params;

private:
    JUCE_LEAK_DETECTOR (PresetEffect)
};
