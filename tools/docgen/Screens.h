#pragma once

// Pictures of the editor's screens for the manuals, drawn headless by the editor's own components
// on the shipped data folder, in the language and for the model of the manual, showing the unit
// that the device link is connected to (UnitSession.h).

#include "DocWriter.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace docgen
{
enum class Screen
{
    editor,        // the main editor screen
    ctrlExp,       // the CTRL/EXP dialog on its summary
    ctrlTarget,    // the CTRL/EXP dialog on the CTRL footswitch page
    exp1,          // ... on the EXP 1 page
    exp2,          // ... on the EXP 2 page
    quickKnobs,    // ... on the quick-knob page
    settings,      // the settings window on General Settings
    settingsEnd,   // ... scrolled to its end (the footswitches)
    midiSettings,  // the settings window on its MIDI page
    updateFirmware // the settings window on Update Firmware
};

/** The screen's name in the manual texts ("[screen editor]"); false for an unknown name. */
bool screenNamed (const juce::String& name, Screen& screen);

/** Draws a screen at scale 1 for a model (0 ZR300, 1 ZR30) in the installed translation, at twice
    its size. The process must have the data folder, the default look and a connected device link
    set up. */
Picture drawScreen (Screen screen, int modelIndex);
} // namespace docgen
