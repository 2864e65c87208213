#pragma once

// The editor's own keys and values in the settings file (platform/Settings.h): the version marker,
// the interface language, the last folder of a file choice and the window scale.

#include <juce_core/juce_core.h>

/** Values of "License": the version marker of this editor and of the QJ edition. */
inline const juce::String versionString_Normal = "126";
inline const juce::String versionString_Jade = "100";
inline const juce::String TAG_LICENSE = "License";
inline const juce::String TAG_Language = "Language";
inline const juce::String TAG_CurrentDir = "CurrentDir";
inline const juce::String TAG_Rate = "Rate";
inline const juce::String TAG_Rate_1 = "Rate 1.0";
inline const juce::String TAG_Rate_2 = "Rate 1.2";
/** Values of "Language". */
inline const juce::String Language_CH = "cn";
inline const juce::String Language_EN = "en";
