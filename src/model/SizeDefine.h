#pragma once

// Shared definitions: the data folder, button pictures, settings access, the constants every
// subsystem uses, and ConstVar (UI scale and connected model).

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

#include "model/Enums.h"

//==============================================================================
/** The data folder, ending with "/". The flag does not influence the result. */
juce::String getApplicationUserFilesPath (bool unused = false);

/** "ButtonImage/" + name + ".png" under the data folder, through the image cache. */
juce::Image getNormalImage (const juce::String& name);
/** The same with "_hovering.png". */
juce::Image getHoveringImage (const juce::String& name);
/** The same with "_click.png". */
juce::Image getClickImage (const juce::String& name);

//==============================================================================
/** Releases a settings object and the process-wide settings lock taken when it was opened. */
struct SettingsRelease
{
    void operator() (juce::ApplicationProperties* properties) const;
};

/** A settings object that holds the process-wide recursive settings lock from opening to deletion,
    so two accesses that rewrite the file never overlap and no written key is lost. Use it on one
    thread and let it go out of scope promptly. */
using SettingsHandle = std::unique_ptr<juce::ApplicationProperties, SettingsRelease>;

/** Opens the settings file afresh: ~/.config/Orvane/Orvane.settings on Linux,
    ~/Library/Preferences/Orvane.settings on macOS. */
SettingsHandle getApplicationProperties();

/** The storage options of the settings file. */
juce::PropertiesFile::Options settingsStorageOptions();

/** Reads one settings key in one access; a missing key gives defaultValue. */
juce::String readSetting (const juce::String& key, const juce::String& defaultValue = {});
/** Writes one settings key and saves at once. */
void writeSetting (const juce::String& key, const juce::var& value);

//==============================================================================
// Group 1: settings and language
inline const juce::String versionString_Normal = "126";
inline const juce::String versionString_Jade = "100";
inline const juce::String TAG_LICENSE = "License";
inline const juce::String TAG_Language = "Language";
inline const juce::String TAG_CurrentDir = "CurrentDir";
inline const juce::String TAG_Rate = "Rate";
inline const juce::String TAG_Rate_1 = "Rate 1.0";
inline const juce::String TAG_Rate_2 = "Rate 1.2";
inline const juce::String Language_CH = "cn";
inline const juce::String Language_EN = "en";
inline const juce::Identifier IDENT_PARAM_ID = "PARAM_ID";

// Group 2: system-exclusive bodies of the firmware-update dialogue (between F0 and F7)
inline const std::vector<juce::uint8> MSG_DeviceQuery = {0x7E, 0x48, 0x01};
inline const std::vector<juce::uint8> MSG_ACK = {0x7E, 0x48, 0x03, 0x7F};
inline const std::vector<juce::uint8> MSG_NAK = {0x7E, 0x48, 0x03, 0x7E};

// Group 3: update-information keys
inline const juce::String APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS = "donotShowUpdateTips";
inline const juce::String TAG_SETTINGS_DATA = "data";
inline const juce::String TAG_SETTINGS_PROJECT_NAME = "Orvane";
inline const juce::String TAG_SETTINGS_DATA_SOFTWARE = "software";
inline const juce::String TAG_SETTINGS_DATA_FIRMWARE = "firmware";
inline const juce::String TAG_SETTINGS_DATA_ID = "id";
inline const juce::String TAG_SETTINGS_DATA_NAME = "name";
inline const juce::String TAG_SETTINGS_DATA_DESCRIPTION = "desc";
inline const juce::String TAG_SETTINGS_DATA_SITE_PAGE = "site_page";
inline const juce::String TAG_SETTINGS_DATA_DOWN_URL = "down_url";
inline const juce::String TAG_SETTINGS_DATA_SOFTWARE_ID = "software_id";
inline const juce::String TAG_SETTINGS_DATA_MD5 = "md5";
inline const juce::String TAG_SETTINGS_DATA_VERSION = "version";
inline const juce::String TAG_SETTINGS_DATA_FMWR_VER = "fmwr_ver";
inline const juce::String TAG_SETTINGS_DATA_PRODUCT_ID = "product_id";
inline const juce::String TAG_SETTINGS_DATA_DEBUG = "debug";

// Group 4: patch labels, from one table of 109 texts: "P01-1" ... "P33-3", then "01" ... "10".
const juce::Array<juce::String>& patchLabelTable();
/** The 99 user-slot labels; index i is bank i / 3 + 1, slot i % 3 + 1. */
inline const juce::Array<juce::String> prefixStringArr = []
{
    juce::Array<juce::String> labels;
    for (int i = 0; i < 99; ++i)
        labels.add (patchLabelTable()[i]);
    return labels;
}();
/** "01" ... "10". */
inline const juce::Array<juce::String> numStringArr = []
{
    juce::Array<juce::String> labels;
    for (int i = 99; i < 109; ++i)
        labels.add (patchLabelTable()[i]);
    return labels;
}();

//==============================================================================
/** The process-wide UI scale and connected unit model. */
class ConstVar : public juce::DeletedAtShutdown
{
public:
    ~ConstVar() override;

    /** The one instance, created on first use (thread-safe). */
    static ConstVar* getInstance();

    /** Window content width / 1000; layouts are given for 1000 x 572 and multiplied by it. */
    float scale = 1.0f;
    /** 0 = ZR300, 1 = ZR30. Written on the MIDI input thread, read everywhere. */
    std::atomic<int> modelIndex{0};

    /** The one instance, or null before first use and after shutdown. */
    static std::atomic<ConstVar*> manager;

private:
    ConstVar() = default;
    JUCE_DECLARE_NON_COPYABLE (ConstVar)
};
