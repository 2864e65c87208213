#pragma once

// What the two name dialogs share: the check of a typed name when the user confirms it, and the
// window they sit in.
//
//   label text (as typed)      check          label afterwards   reported
//   "Clean Lead"               accepted       unchanged          "Clean Lead"
//   20 letters                 accepted       unchanged          the first 16
//   "Amp" + U+00E9 + "x"       unsupported    "Amp"              nothing (a notice)
//   "Hall~"                    unsupported    "Hall"             nothing (a notice)
//   ""                         empty          unchanged          nothing (a notice)
//   "   "                      accepted       unchanged          "   "
//
// A name holds what the unit keeps (model/PatchNames.h: 0x20..0x7D, at most 16), so a confirmed
// name reaches the unit unchanged.

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace name_dialog
{
struct Check
{
    enum class Result
    {
        accepted,
        unsupportedCharacter,
        empty,
    };
    Result result = Result::empty;
    /** accepted: the name to report; unsupportedCharacter: what the label is to show, the
        characters before the first refused one. */
    juce::String name;
};

/** A confirmed label text: its first 16 characters, refused at the first character the unit does
    not keep, or when empty. */
Check checkConfirmedName (const juce::String& labelText);

/** The notice of a refused name, not yet translated; null for an accepted one. */
const char* noticeFor (Check::Result result);

/** The label's name as the user confirms it: the accepted name, or nothing after a refusal, when
    the label has been cut back before a refused character (without notification) and the notice
    shown (warning icon, "OK"). */
std::optional<juce::String> confirmedName (juce::Label& label);

/** Tells each listener, the last added first, stopping when `dialog` is deleted by a call. */
template <typename Listener, typename Call>
void tellListeners (juce::Component& dialog, const juce::Array<Listener*>& listeners, Call&& call)
{
    juce::Component::BailOutChecker checker (&dialog);
    for (int i = listeners.size(); --i >= 0;)
    {
        call (*listeners.getUnchecked (i));
        if (checker.shouldBailOut())
            return;
        i = juce::jmin (i, listeners.size());
    }
}

/** Fills the content with the dialogs' dark grey and draws the gold frame on its left, bottom and
    right edges. */
void paintContent (juce::Graphics& g, const juce::Component& content);

/** The label both dialogs edit the name in: 15 x scale high, grey, edited on a single click,
    keeping its text when it loses focus. */
void styleNameLabel (juce::Label& label, const juce::String& text);

/** The height the screen opens a name dialog at (MainView::openWindow), before scaling. */
constexpr int kWindowHeight = 200;

/** A name dialog's window: dialog grey; its close button (or Escape) closes it without reporting
    anything. Built off the desktop for headless tests. */
class Window : public juce::DialogWindow
{
public:
    Window (const juce::String& title, bool addToDesktop);

    void closeButtonPressed() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Window)
};
} // namespace name_dialog
