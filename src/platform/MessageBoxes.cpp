#include "platform/MessageBoxes.h"

namespace platform
{
namespace
{
class AlertWindowBoxes : public MessageBoxes
{
public:
    void ask (const QuestionBox& box, juce::Component* associatedComponent, std::function<void (int)> onAnswer) override
    {
        juce::AlertWindow::showOkCancelBox (box.icon, box.title, box.message, box.firstButton, box.secondButton,
                                            associatedComponent,
                                            juce::ModalCallbackFunction::create (std::move (onAnswer)));
    }
};

MessageBoxes* replacement = nullptr; // message thread only
} // namespace

MessageBoxes& messageBoxes()
{
    static AlertWindowBoxes alertWindows;
    return replacement != nullptr ? *replacement : alertWindows;
}

RecordingMessageBoxes::RecordingMessageBoxes()
    : previous (replacement)
{
    replacement = this;
}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    replacement = previous;
}

void RecordingMessageBoxes::ask (const QuestionBox& box, juce::Component*, std::function<void (int)> onAnswer)
{
    asked.push_back ({box, std::move (onAnswer)});
}

void RecordingMessageBoxes::answer (size_t index, int button)
{
    auto callback = std::move (asked.at (index).onAnswer);
    if (callback)
        callback (button);
}
} // namespace platform
