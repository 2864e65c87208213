#include "platform/MessageBoxes.h"

namespace platform
{
namespace
{
class AlertWindowBoxes : public MessageBoxes
{
public:
    void showNotice (const juce::String& text) override
    {
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, {}, text, juce::translate ("OK"));
    }

    void showNoticeAndWait (const juce::String& text) override
    {
#if JUCE_MODAL_LOOPS_PERMITTED
        juce::AlertWindow::showMessageBox (juce::MessageBoxIconType::NoIcon, {}, text, juce::translate ("OK"));
#else
        showNotice (text);
#endif
    }

    bool askOkCancel (const juce::String& text) override
    {
#if JUCE_MODAL_LOOPS_PERMITTED
        return juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::NoIcon, {}, text, juce::translate ("OK"),
                                                   juce::translate ("Cancel"), nullptr, nullptr);
#else
        juce::ignoreUnused (text);
        return false;
#endif
    }
};

MessageBoxes* installed = nullptr;
} // namespace

MessageBoxes& messageBoxes()
{
    static AlertWindowBoxes alertWindows;
    return installed != nullptr ? *installed : alertWindows;
}

void RecordingMessageBoxes::showNotice (const juce::String& text)
{
    shown.push_back ({Kind::notice, text});
}

void RecordingMessageBoxes::showNoticeAndWait (const juce::String& text)
{
    shown.push_back ({Kind::waitingNotice, text});
}

bool RecordingMessageBoxes::askOkCancel (const juce::String& text)
{
    shown.push_back ({Kind::question, text});
    if (answers.empty())
        return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

ScopedMessageBoxes::ScopedMessageBoxes (MessageBoxes& boxes)
    : previous (installed)
{
    installed = &boxes;
}

ScopedMessageBoxes::~ScopedMessageBoxes()
{
    installed = previous;
}
} // namespace platform
