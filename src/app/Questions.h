#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Modal OK/Cancel questions, behind a seam so tests can answer them and read their texts. */
namespace questions
{
struct Question
{
    juce::String title;
    juce::String message;
    juce::String okText;
    juce::String cancelText;
};

/** Shows a modal OK/Cancel box with the information icon, centred on the component; true for OK. */
bool askOkCancel (const Question& question, juce::Component* centreOn);

using Handler = std::function<bool (const Question&)>;

/** Routes every question to a handler instead of a box; an empty handler restores the boxes. */
void setHandlerForTests (Handler handler);
} // namespace questions
