#pragma once

#include "device/ReportListener.h"
#include "model/PresetModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The read-only "Current Settings" page: the summary of the edit buffer's CTRL/EXP assignments
    (ctrlexp::currentSettingsText) in one label. It rebuilds the text when it is built, shown or
    refreshed and whenever the unit reports a CTRL/EXP field or a quick knob; it writes nothing and
    sends nothing. */
class CurrentSettings : public juce::Component, private juce::Button::Listener, private ReportListener
{
public:
    /** Hears the unit's reports from `reports`. The patch is not used: the page always shows the
        edit buffer. */
    explicit CurrentSettings (ReportSource& reports, PresetModel* ignored = nullptr);
    ~CurrentSettings() override;

    void resized() override;
    void visibilityChanged() override;
    void handleCommandMessage (int id) override;

    /** Rebuilds the text from the edit buffer as it is now. */
    void refresh();

    /** Command ids: 256 + the reported type; 306, 307, 308 for the quick knobs. */
    static constexpr int firstCommandId = 256;
    static constexpr int firstKnobCommandId = 306;

    juce::Label summary;

private:
    void buttonClicked (juce::Button*) override {}
    void ctrlExpChanged (ControllAndEXPParamType type) override;

    // Last, so the page leaves the report list before anything it reads goes.
    ListenerRegistration registration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CurrentSettings)
};
