#pragma once

// Pictures of the editor's screens for the manuals, drawn headless by the editor's own components
// on the shipped data folder, in the language and for the model of the manual.

#include "DocWriter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace docgen
{
enum class Screen
{
    editor,        // the main editor screen
    ctrlExp,       // the CTRL/EXP dialog
    settings,      // the settings window on General Settings
    midiSettings,  // the settings window on its MIDI page
    updateFirmware // the settings window on Update Firmware
};

/** The screen's name in the manual texts ("[screen editor]"); false for an unknown name. */
bool screenNamed (const juce::String& name, Screen& screen);

/** Draws a screen at scale 1 for a model (0 ZR300, 1 ZR30) in the installed translation, at twice
    its size. The process must have the data folder, the default look and a device link set up. */
Picture drawScreen (Screen screen, int modelIndex);
} // namespace docgen
