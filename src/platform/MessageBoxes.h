#pragma once

// The one way the editor shows message boxes, so tests can answer them and check their texts.
//
//   platform::messageBoxes().showNotice (translate ("Load success!"));      // asynchronous, "OK"
//   if (platform::messageBoxes().askOkCancel (translate ("Overwrite?"))) ... // modal OK / Cancel
//
// Texts are shown as given (callers translate them); the title is empty and the button texts are
// translated here. A test installs a RecordingMessageBoxes with ScopedMessageBoxes; nothing is shown
// then, every text is recorded and questions take the queued answers (OK when none is queued).
// Message thread only, like the boxes themselves.

#include <juce_gui_basics/juce_gui_basics.h>

#include <deque>
#include <vector>

namespace platform
{
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    /** A notice with the one button "OK"; returns at once. */
    virtual void showNotice (const juce::String& text) = 0;
    /** A notice with the one button "OK"; returns when the user has closed it. */
    virtual void showNoticeAndWait (const juce::String& text) = 0;
    /** A modal question with "OK" and "Cancel"; true for OK. */
    virtual bool askOkCancel (const juce::String& text) = 0;
};

/** The message boxes in use: the framework's alert windows unless a test installed others. */
MessageBoxes& messageBoxes();

/** A fake that records every box and answers questions from a queue. */
class RecordingMessageBoxes : public MessageBoxes
{
public:
    enum class Kind
    {
        notice,
        waitingNotice,
        question
    };

    struct Shown
    {
        Kind kind;
        juce::String text;
    };

    void showNotice (const juce::String& text) override;
    void showNoticeAndWait (const juce::String& text) override;
    bool askOkCancel (const juce::String& text) override;

    std::vector<Shown> shown;
    std::deque<bool> answers;
};

/** Installs message boxes for the lifetime of this object (tests). */
class ScopedMessageBoxes
{
public:
    explicit ScopedMessageBoxes (MessageBoxes& boxes);
    ~ScopedMessageBoxes();

private:
    MessageBoxes* previous;
    JUCE_DECLARE_NON_COPYABLE (ScopedMessageBoxes)
};
} // namespace platform
