/*
 * Passes a question to the installed handler when there is one, and otherwise shows a modal alert
 * box and returns its result.
 */
#include "app/Questions.h"

namespace questions
{
namespace
{
Handler& testHandler()
{
    static Handler handler;
    return handler;
}
} // namespace

bool askOkCancel (const Question& question, juce::Component* centreOn)
{
    // An empty std::function tests false, so without a handler the box appears.
    if (auto& handler = testHandler())
        return handler (question);
    return juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::InfoIcon, question.title, question.message,
                                               question.okText, question.cancelText, centreOn, nullptr);
}

void setHandlerForTests (Handler handler)
{
    testHandler() = std::move (handler);
}
} // namespace questions
