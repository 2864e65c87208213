#pragma once

// The Update Firmware page of the settings window: the connected model's firmware-update
// instructions picture at the page's width, scrolling. It has no controls.

#include "settings/ScrolledPicturePage.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Paints the model's instructions picture at its own width. */
class UpdateFirmwareContent : public juce::Component
{
public:
    void paint (juce::Graphics&) override;

    /** "Background/" + translate ("update_firmware") on the ZR300, translate ("update_firmware_zr30")
        on the ZR30, none on another model; the model is read at every call. */
    static juce::Image picture();
};

class UpdateFirmware : public ScrolledPicturePage
{
public:
    UpdateFirmware();
};
