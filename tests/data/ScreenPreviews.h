#pragma once

// Previews of the screens' pictures in place: each screen's background with the pictures its views
// draw, stretched into the rectangles the views give them at a window scale, so the contact sheet
// shows whether the pictures fit together before the views exist. Picture names that pass through
// translate are looked up in the built data folder's language files, as the editor does.

#include <juce_gui_basics/juce_gui_basics.h>

namespace screen_previews
{
enum class Language
{
    english,
    chinese
};

enum class Bank
{
    none,
    factory,
    user
};

/** The editor screen of a model with a bank's patch current; the cabinet page or the EQ page shown. */
juce::Image editorScreen (bool zr30, Bank bank, Language language, float scale, bool cabinetPage);

/** The signal-chain order editor over the editor screen. */
juce::Image chainEditor (Language language, float scale);

/** The CTRL/EXP dialog's content with one page: 0 CTRL footswitch, 1 EXP 1, 2 EXP 2, 3 quick knobs. */
juce::Image ctrlExpDialog (Language language, bool zr30, int page, float scale);

/** The settings window's content with the global settings screen, its EXP 2 jack holding a pedal (0),
    one footswitch (1) or two (2). */
juce::Image settingsScreen (Language language, bool zr30, int exp2Type, float scale);

/** The settings window's content with the About page (0), the firmware-update page (1) or the
    Help and MIDI pages' buttons (2). */
juce::Image settingsPage (Language language, bool zr30, int page, float scale);
} // namespace screen_previews
