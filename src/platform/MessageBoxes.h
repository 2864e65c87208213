#pragma once

// Message boxes behind a seam, so tests can read the texts and answer the boxes. Boxes do not block,
// except askModal: a question's answer and a notice's closing arrive through callbacks on the message thread.
//
//   platform::messageBoxes().notify (NoticeIcon::information, translate ("Load success!"));  // "OK"
//   platform::messageBoxes().ask (box, this, [] (int button) { ... });      // 1 first, 0 second
//   if (platform::messageBoxes().askModal (box, this) == 1) ...            // waits for the answer
//
// Texts are shown as given (callers translate them). Tests install a RecordingMessageBoxes: nothing
// is shown while it lives; it keeps every question and notice, and the test answers or closes them.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace platform
{
/** The icon of a notice. */
enum class NoticeIcon
{
    information,
    warning,
};

/** A box with two buttons. */
struct QuestionBox
{
    juce::MessageBoxIconType icon = juce::MessageBoxIconType::InfoIcon;
    juce::String title;
    juce::String message;
    juce::String firstButton;
    juce::String secondButton;
};

class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    /** Shows the box without waiting; onAnswer gets 1 for the first button, 0 for the second or a
        closed box. Call on the message thread. */
    virtual void ask (const QuestionBox& box, juce::Component* associatedComponent,
                      std::function<void (int)> onAnswer) = 0;

    /** Shows the box modally and returns 1 for the first button, 0 for the second or a closed box.
        For the few questions that must be answered before the caller goes on. Message thread only. */
    virtual int askModal (const QuestionBox& box, juce::Component* associatedComponent) = 0;

    /** Shows a notice with the icon, an empty title and the one button "OK" (translated) without
        waiting; onClosed, when given, runs once the user has closed it. Call on the message thread. */
    virtual void notify (NoticeIcon icon, const juce::String& text, std::function<void()> onClosed = {}) = 0;
};

/** The boxes in use: the framework's alert windows, or the replacement a test installed. */
MessageBoxes& messageBoxes();

/** Holds the questions asked and the notices shown while it is installed; a test answers them. */
class RecordingMessageBoxes : public MessageBoxes
{
public:
    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;

    void ask (const QuestionBox& box, juce::Component* associatedComponent,
              std::function<void (int)> onAnswer) override;
    int askModal (const QuestionBox& box, juce::Component* associatedComponent) override;
    void notify (NoticeIcon icon, const juce::String& text, std::function<void()> onClosed) override;

    /** Answers of the modal questions, in order; a question beyond them gets 0. */
    std::vector<int> modalAnswers;

    struct Asked
    {
        QuestionBox box;
        std::function<void (int)> onAnswer;
    };
    std::vector<Asked> asked;

    struct Notice
    {
        NoticeIcon icon;
        juce::String text;
        std::function<void()> onClosed;
    };
    std::vector<Notice> notices;

    /** Each notice as "information: " or "warning: " and its text, in order. */
    juce::StringArray noticeLines() const;

    /** Answers the question with the given index (1 first button, 0 second). */
    void answer (size_t index, int button);

    /** Closes the notice with the given index as the user would. */
    void close (size_t index);

private:
    MessageBoxes* previous;
    JUCE_DECLARE_NON_COPYABLE (RecordingMessageBoxes)
};
} // namespace platform
