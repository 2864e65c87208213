/*
 * Sends questions and notices either to JUCE alert windows or to a recorder that shows nothing.
 * Callers reach both through messageBoxes(), which reads one plain pointer. Constructing a
 * recorder puts it into that pointer and destroying it restores the earlier value, so nested
 * recorders must end in reverse order. The recorder stores callbacks with its entries, and they
 * run when answer() or close() is called.
 */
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

    int askModal (const QuestionBox& box, juce::Component* associatedComponent) override
    {
        return juce::AlertWindow::showOkCancelBox (box.icon, box.title, box.message, box.firstButton, box.secondButton,
                                                   associatedComponent, nullptr)
                   ? 1
                   : 0;
    }

    void notify (NoticeIcon icon, const juce::String& text, std::function<void()> onClosed) override
    {
        // An empty onClosed is not wrapped, because calling an empty std::function throws. The
        // button number is dropped, as the notice has one button.
        juce::AlertWindow::showMessageBoxAsync (
            icon == NoticeIcon::warning ? juce::MessageBoxIconType::WarningIcon : juce::MessageBoxIconType::InfoIcon,
            {}, text, juce::translate ("OK"), nullptr,
            onClosed ? juce::ModalCallbackFunction::create ([closed = std::move (onClosed)] (int) { closed(); })
                     : nullptr);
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

int RecordingMessageBoxes::askModal (const QuestionBox& box, juce::Component*)
{
    asked.push_back ({box, {}});
    // The question is stored first, so the size is at least 1 and the subtraction cannot wrap.
    // With modalAnswers {1} and nothing asked before, this call returns 1 and the next one 0.
    return asked.size() <= modalAnswers.size() ? modalAnswers[asked.size() - 1] : 0;
}

void RecordingMessageBoxes::notify (NoticeIcon icon, const juce::String& text, std::function<void()> onClosed)
{
    notices.push_back ({icon, text, std::move (onClosed)});
}

juce::StringArray RecordingMessageBoxes::noticeLines() const
{
    juce::StringArray lines;
    for (const auto& notice : notices)
        lines.add ((notice.icon == NoticeIcon::warning ? "warning: " : "information: ") + notice.text);
    return lines;
}

void RecordingMessageBoxes::answer (size_t index, int button)
{
    // Moved to a local before it runs: the callback may ask another question, and the growing
    // vector would then relocate the entry it came from.
    auto callback = std::move (asked.at (index).onAnswer);
    if (callback)
        callback (button);
}

void RecordingMessageBoxes::close (size_t index)
{
    auto callback = std::move (notices.at (index).onClosed);
    if (callback)
        callback();
}
} // namespace platform
