/*
 * Picks an instructions picture by model and language and paints it at the component's width.
 */
#include "settings/UpdateFirmware.h"

#include "model/SizeDefine.h"
#include "widgets/Pictures.h"

namespace
{
constexpr int kHeightWithoutPicture = 100;
} // namespace

juce::Image UpdateFirmwareContent::picture()
{
    switch (ConstVar::getInstance()->modelIndex.load())
    {
        case 0:
            return loadPicture ("Background/" + juce::translate ("update_firmware"));
        case 1:
            return loadPicture ("Background/" + juce::translate ("update_firmware_zr30"));
        default:
            return {};
    }
}

void UpdateFirmwareContent::paint (juce::Graphics& g)
{
    drawPictureAtWidth (g, picture(), getWidth());
}

// The page receives the picture function itself, not an image, so it can fetch the picture for the
// model and language of the moment.
UpdateFirmware::UpdateFirmware()
    : ScrolledPicturePage (std::make_unique<UpdateFirmwareContent>(), &UpdateFirmwareContent::picture,
                           kHeightWithoutPicture)
{
}
