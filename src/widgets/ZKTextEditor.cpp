/*
 * Builds an unnamed text editor; the 0 means no password masking.
 */
#include "widgets/ZKTextEditor.h"

ZKTextEditor::ZKTextEditor()
    : juce::TextEditor ({}, 0)
{
}

ZKTextEditor::~ZKTextEditor() = default;
