#pragma once

// The patch header bar: the shown patch's label ("P01-1"), its name and its tempo, and seven
// picture buttons (previous, next, CTRL/EXP, rename, save, import, export) whose clicks go to the
// PresetControllerViewListeners. The patch shown is the edit buffer (the editor passes it in).
//
// Two edits are the bar's own and go to the unit from here (device/UserCommands.h):
//   - the name of a user patch: a click opens the field, which takes only what the unit keeps
//     (0x20..0x7D, at most 16); Return or leaving the field commits. A changed name is stored in the
//     patch, sent as 0x10000000 [1, ID, 16 name bytes] and then told to the listeners; an empty or
//     unchanged name, or one the editor refuses (renameRefused), sends nothing and the patch's
//     name comes back;
//   - the tempo: the typed text's leading number, saturating to 40..250, becomes the patch tempo
//     when it differs from it (CC 73 / 74, with looper sync also the global tempo).
// Escape cancels either edit and sends nothing. Factory and deleted patches cannot be renamed; a
// factory patch cannot be imported over, a deleted one not exported.
//
// Reports: the patch tempo and the global tempo show the edit buffer's tempo again. Command id 11
// (after the editor's relayout) sets the fonts at the UI scale. Message thread only.

#include "device/ReportListener.h"
#include "model/PresetManager.h"
#include "views/PresetControllerViewListener.h"
#include "widgets/Pictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class PresetControllerView : public juce::Component,
                             public juce::Label::Listener,
                             private juce::Button::Listener,
                             private ReportListener
{
public:
    /** The command id after which the bar takes the UI scale's fonts. */
    static constexpr int kRelayoutCommand = 11;

    PresetControllerView (PresetManager& library, ReportSource& reports);
    ~PresetControllerView() override;

    /** The listener hears the buttons and the name edit until the result goes. */
    [[nodiscard]] ListenerRegistration joinListeners (PresetControllerViewListener& listener);

    /** Shows a patch: label, name (an unnamed patch shows none), tempo held to 40..250, and what may
        be done with it. With looper sync the global tempo follows (nothing is sent). */
    void updateWithPreset (std::shared_ptr<PresetModel> preset);
    /** The patch shown; null before the first updateWithPreset. */
    const PresetModel* shownPatch() const { return currentPreset.get(); }

    /** Asked before a changed name is stored and sent; true refuses it (the field shows the patch's
        name again). The editor refuses while an upload of patches runs. Empty: never refused. */
    std::function<bool()> renameRefused;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int id) override;

    /** A committed edit of the name or the tempo (the labels' texts are set quietly otherwise). */
    void labelTextChanged (juce::Label* label) override;
    void editorShown (juce::Label* label, juce::TextEditor& editor) override;

    juce::Label numberLabel;
    juce::Label nameLabel;
    juce::ImageButton previousButton, nextButton, controlButton, renameButton, saveButton, importButton, exportButton;
    juce::Label tempoLabel;

private:
    void buttonClicked (juce::Button* button) override;
    void patchTempoChanged() override;
    void globalChanged (GlobalParamType type) override;

    void applyFonts();
    void showTempoOfEditBuffer();
    void commitName();
    void commitTempo();

    PresetManager& library;
    std::shared_ptr<PresetModel> currentPreset;
    /** The tempo and name panels' pictures, kept while the bar is shown. */
    HeldPictures pictures{*this};
    juce::ListenerList<PresetControllerViewListener> listeners;
    ListLifetime listenersLifetime;
    /** Last: goes first. */
    ListenerRegistration reportRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetControllerView)
};
