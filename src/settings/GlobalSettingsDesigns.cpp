// The two models' global settings screens as tables: what each control edits, its items and its
// place in the 487-unit design, in the order the controls are built. The places sit over the
// captions of the models' background pictures.
#include "settings/GlobalSettingsScreen.h"

namespace globalsettings
{
namespace
{
using R = juce::Rectangle<float>;

// The language box's y follows the pictures; only its x, width and height are fixed.
const ControlSpec languageSpec{"languageBox", Kind::language, GLOBAL_INPUT_LEVEL, Items::languages,
                               R (107, 0, 353, 18)};
} // namespace

// The number after a place depends on the control's kind: a level's highest dB, the bit a NO-Cab
// box edits, or the lowest EXP 2 type at which an external footswitch box is visible. So
// usbOutGainSlider runs from -20 to 6 dB, and externFSRightBox needs type 2. A hold entry's
// setting must be the one numbered directly after its tap's, since the screen steps between them
// by one.
const ScreenDesign& zr300Design()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const ScreenDesign design{
        {
            {"inputSlider", Kind::level, GLOBAL_INPUT_LEVEL, Items::none, R (80, 19.5f, 353, 16), 20},
            {"usbAudioLeftBox", Kind::choice, GLOBAL_USB_AUDIO_LEFT, Items::dryEffect, R (179, 193.5f, 103, 20)},
            {"usbAudioRightBox", Kind::choice, GLOBAL_USB_AUDIO_RIGHT, Items::dryEffect, R (179, 218.5f, 103, 20)},
            {"outputUnbalBox", Kind::choice, GLOBAL_UNBALANCED_OUTPUT_LEVEL, Items::outputLevels,
             R (179, 53.5f, 103, 20)},
            {"outputBalBox", Kind::choice, GLOBAL_BALANCED_OUTPUT_LEVEL, Items::outputLevels, R (179, 78.5f, 103, 20)},
            {"fs1TapBox", Kind::tap, GLOBAL_FS1_TAP, Items::tapFunctions, R (38, 400, 78, 24)},
            {"fs1HoldBox", Kind::hold, GLOBAL_FS1_HOLD, Items::tapFunctions, R (38, 426, 78, 24)},
            {"fs2TapBox", Kind::tap, GLOBAL_FS2_TAP, Items::tapFunctions, R (158, 400, 78, 24)},
            {"fs2HoldBox", Kind::hold, GLOBAL_FS2_HOLD, Items::tapFunctions, R (158, 426, 78, 24)},
            {"fs3TapBox", Kind::tap, GLOBAL_FS3_TAP, Items::tapFunctions, R (278, 400, 78, 24)},
            {"fs3HoldBox", Kind::hold, GLOBAL_FS3_HOLD, Items::tapFunctions, R (278, 426, 78, 24)},
            {"fs4TapBox", Kind::tap, GLOBAL_FS4_TAP, Items::tapFunctions, R (398, 400, 78, 24)},
            {"fs4HoldBox", Kind::hold, GLOBAL_FS4_HOLD, Items::tapFunctions, R (398, 426, 78, 24)},
            {"fs1And2Box", Kind::choice, GLOBAL_FS12, Items::pairFunctions, R (65, 497, 78, 24)},
            {"fs2And3Box", Kind::choice, GLOBAL_FS23, Items::pairFunctions, R (230, 497, 78, 24)},
            {"fs3And4Box", Kind::choice, GLOBAL_FS34, Items::pairFunctions, R (391, 497, 78, 24)},
            languageSpec,
            {"noCabABox", Kind::noCab, GLOBAL_CAB_ISOLATE, Items::noCab, R (179, 115, 103, 20), CAB_ISOLATE_FIRST},
            {"noCabBBox", Kind::noCab, GLOBAL_CAB_ISOLATE, Items::noCab, R (179, 140, 103, 20), CAB_ISOLATE_SECOND},
            {"usbGainSlider", Kind::level, GLOBAL_USB_GAIN, Items::none, R (100, 258.5f, 333, 16), 20},
            {"usbOutGainSlider", Kind::level, GLOBAL_USB_OUTPUT_GAIN, Items::none, R (100, 281, 333, 16), 6},
            {"bankPreSelectBox", Kind::bankPreSelect, GLOBAL_BANK_PRESELECT_2, Items::bankPreSelect,
             R (179, 330, 103, 20)},
            {"exp2TypeBox", Kind::exp2Type, GLOBAL_EXP2_TYPE_2, Items::exp2Types, R (182, 547.5f, 120, 20)},
            {"externFSLeftBox", Kind::externFS, GLOBAL_EXT_FS_LEFT_TAP, Items::externFunctions, R (42, 629, 120, 20),
             1},
            {"externFSRightBox", Kind::externFS, GLOBAL_EXT_FS_RIGHT_TAP, Items::externFunctions, R (283, 629, 120, 20),
             2},
        },
        "General_Settings_background.png",
        "tap_background.png",
        "double_tap_background.png",
        "language_background.png",
    };
    return design;
}

// This table lists three footswitches and no output level boxes; those entries are left out rather
// than hidden. Its external footswitch boxes use the longer externFunctionsZR30 list.
const ScreenDesign& zr30Design()
{
    static const ScreenDesign design{
        {
            {"inputSlider", Kind::level, GLOBAL_INPUT_LEVEL, Items::none, R (80, 19.5f, 353, 16), 20},
            {"usbAudioLeftBox", Kind::choice, GLOBAL_USB_AUDIO_LEFT, Items::dryEffect, R (179, 133.5f, 103, 20)},
            {"usbAudioRightBox", Kind::choice, GLOBAL_USB_AUDIO_RIGHT, Items::dryEffect, R (179, 157.5f, 103, 20)},
            {"fs1TapBox", Kind::tap, GLOBAL_FS1_TAP, Items::tapFunctions, R (60, 340, 78, 24)},
            {"fs1HoldBox", Kind::hold, GLOBAL_FS1_HOLD, Items::tapFunctions, R (60, 366, 78, 24)},
            {"fs2TapBox", Kind::tap, GLOBAL_FS2_TAP, Items::tapFunctions, R (222, 340, 78, 24)},
            {"fs2HoldBox", Kind::hold, GLOBAL_FS2_HOLD, Items::tapFunctions, R (222, 366, 78, 24)},
            {"fs3TapBox", Kind::tap, GLOBAL_FS3_TAP, Items::tapFunctions, R (384, 340, 78, 24)},
            {"fs3HoldBox", Kind::hold, GLOBAL_FS3_HOLD, Items::tapFunctions, R (384, 366, 78, 24)},
            {"fs1And2Box", Kind::choice, GLOBAL_FS12, Items::pairFunctions, R (65, 435, 78, 24)},
            {"fs2And3Box", Kind::choice, GLOBAL_FS23, Items::pairFunctions, R (310, 435, 78, 24)},
            languageSpec,
            {"noCabABox", Kind::noCab, GLOBAL_CAB_ISOLATE, Items::noCab, R (179, 53, 103, 20), CAB_ISOLATE_FIRST},
            {"noCabBBox", Kind::noCab, GLOBAL_CAB_ISOLATE, Items::noCab, R (179, 78, 103, 20), CAB_ISOLATE_SECOND},
            {"usbGainSlider", Kind::level, GLOBAL_USB_GAIN, Items::none, R (100, 198.5f, 333, 16), 20},
            {"usbOutGainSlider", Kind::level, GLOBAL_USB_OUTPUT_GAIN, Items::none, R (100, 223, 333, 16), 6},
            {"bankPreSelectBox", Kind::bankPreSelect, GLOBAL_BANK_PRESELECT_2, Items::bankPreSelect,
             R (179, 270, 103, 20)},
            {"exp2TypeBox", Kind::exp2Type, GLOBAL_EXP2_TYPE_2, Items::exp2Types, R (162, 487.5f, 120, 20)},
            {"externFSLeftBox", Kind::externFS, GLOBAL_EXT_FS_LEFT_TAP, Items::externFunctionsZR30,
             R (42, 571, 120, 20), 1},
            {"externFSRightBox", Kind::externFS, GLOBAL_EXT_FS_RIGHT_TAP, Items::externFunctionsZR30,
             R (283, 571, 120, 20), 2},
        },
        "General_Settings_background_zr30.png",
        "tap_background_zr30.png",
        "double_tap_background_zr30.png",
        "language_background.png",
    };
    return design;
}

// Except in the NO-Cab list, an item's id is the stored value plus one, because a ComboBox keeps
// id 0 for no selection. A stored 0 is therefore shown by id 1.
ItemList itemsOf (Items items)
{
    // The position is the stored value, so entries must not be reordered: "Tuner" at index 8 has
    // id 9 and is stored as 8. "CTRL/TAP" must stay last, because the hold list is made by
    // dropping the last entry.
    static const char* const functions[] = {
        "None",     "Patch 1",   "Patch 2",  "Patch 3",   "Patch -",   "Patch +",   "Bank -",
        "Bank +",   "Tuner",     "Looper",   "Drum",      "FX1 OnOff", "FX2 OnOff", "AMP OnOff",
        "NR OnOff", "CAB OnOff", "EQ OnOff", "FX3 OnOff", "DLY OnOff", "RVB OnOff", "CTRL/TAP",
    };
    static const char* const externFunctions[] = {
        "Looper Rec/Play", "Looper Stop", "Looper",    "Drum OnOff", "Drum",    "Tuner",
        "Bank +",          "Bank -",      "Tap Tempo", "Patch +",    "Patch -", "Exp OnOff",
    };
    // Gives the first count texts the ids 1 to count. The count is not checked, so it must not
    // exceed the array's length.
    const auto numbered = [] (const char* const* texts, int count)
    {
        ItemList list;
        for (int i = 0; i < count; ++i)
            list.emplace_back (i + 1, texts[i]);
        return list;
    };

    switch (items)
    {
        case Items::outputLevels:
            return {{1, "line"}, {2, "Inst"}};
        case Items::dryEffect:
            return {{1, "Dry"}, {2, "Effect"}};
        // Ids here mean off and on, not a stored value plus one; the screen merges the choice into
        // the CAB isolate bits.
        case Items::noCab:
            return {{1, "NO Cab Off"}, {2, "NO Cab On"}};
        case Items::tapFunctions:
            return numbered (functions, 21);
        // The whole table; its count must grow with it.
        case Items::pairFunctions:
            // The first 11 functions, "None" to "Drum"; the on/off functions and "CTRL/TAP" are
            // not offered for a pair.
            return numbered (functions, 11);
        case Items::bankPreSelect:
            return {{1, "Initial"}, {2, "Wait"}};
        case Items::exp2Types:
            return {{1, "Pedal"}, {2, "One Footswitch"}, {3, "Two Footswitch"}};
        case Items::externFunctions:
            return numbered (externFunctions, 12);
        case Items::externFunctionsZR30:
        {
            auto list = numbered (externFunctions, 12);
            // Adds the on/off functions after the 12 external ones, leaving out "CTRL/TAP". The
            // ids continue at 13: "FX1 OnOff" at index 11 gets id 13 and is stored as 12, while
            // the tap list stores it as 11. "RVB OnOff" ends the list with id 21.
            for (int i = 11; i < 20; ++i)
                list.emplace_back (i + 2, functions[i]);
            return list;
        }
        case Items::languages:
            // English is listed first, yet its id stays 2, since the screen stores the id minus
            // one as the english flag.
            return {{2, "English"}, {1, "Chinese"}};
        case Items::none:
            break;
    }
    return {};
}

// Changes one NO-Cab bit and keeps the other, returning a value made of the two constants alone. A
// non-zero high half counts as the first and a non-zero low half as the second. With 0x03, the
// first bit and on true, first comes from on and second from the low half, so both constants are
// combined.
int withCabIsolateBit (int cabIsolate, int bit, bool on)
{
    const bool first = bit == CAB_ISOLATE_FIRST ? on : (cabIsolate & 0xF0) != 0;
    const bool second = bit == CAB_ISOLATE_SECOND ? on : (cabIsolate & 0x0F) != 0;
    return (first ? CAB_ISOLATE_FIRST : 0) | (second ? CAB_ISOLATE_SECOND : 0);
}

// Gives the hold function that may stand beside a tap function. "CTRL/TAP" forces Tap Tempo
// whatever the hold was; another tap turns Tap Tempo into 0 ("None") and keeps other holds. So a
// hold of 8 stays 8 under "Patch +", but a hold replaced by "CTRL/TAP" does not come back when the
// tap changes again.
int holdForTap (int tap, int hold)
{
    if (tap == kCtrlTapTap)
        return kTapTempoHold;
    return hold == kTapTempoHold ? 0 : hold;
}
} // namespace globalsettings
