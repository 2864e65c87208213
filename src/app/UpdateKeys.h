#pragma once

// The keys of the update information: the release table stored in the settings (under "data", root
// TAG_SETTINGS_PROJECT_NAME) and the update service's answer, and the setting that keeps the
// new-version question from being asked again.

#include "platform/Settings.h"

inline const juce::String APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS = "donotShowUpdateTips";
inline const juce::String TAG_SETTINGS_DATA = "data";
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
