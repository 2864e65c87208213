#pragma once

// Message boxes behind a seam, so tests can read the question and answer it. Boxes never block:
// the answer arrives through a callback on the message thread.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace platform
{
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
};

/** The boxes in use: the framework's alert windows, or the replacement a test installed. */
MessageBoxes& messageBoxes();

/** Holds the questions asked while it is installed; a test answers them. */
class RecordingMessageBoxes : public MessageBoxes
{
public:
    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;

    void ask (const QuestionBox& box, juce::Component* associatedComponent,
              std::function<void (int)> onAnswer) override;

    struct Asked
    {
        QuestionBox box;
        std::function<void (int)> onAnswer;
    };
    std::vector<Asked> asked;

    /** Answers the question with the given index (1 first button, 0 second). */
    void answer (size_t index, int button);

private:
    MessageBoxes* previous;
    JUCE_DECLARE_NON_COPYABLE (RecordingMessageBoxes)
};
} // namespace platform
