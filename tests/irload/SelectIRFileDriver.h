#pragma once

// Builds the IR loader dialog headless at a scale and drives it as a user would: the browse
// button, the file choosers' answer, the slot box and the Load button.

#include "model/SizeDefine.h"
#include "platform/FileChoosers.h"
#include "support/TestSupport.h"
#include "views/SelectIRFile.h"

#include <memory>

namespace irload_test
{
class SelectIRFileDriver
{
public:
    explicit SelectIRFileDriver (float scale = 1.0f)
    {
        ConstVar::getInstance()->scale = scale;
        dialog = std::make_unique<SelectIRFile>();
        dialog->setSize (contentWidth (scale), contentHeight (scale));
    }

    ~SelectIRFileDriver()
    {
        dialog.reset();
        ConstVar::getInstance()->scale = 1.0f;
    }

    /** The dialog fills the " Load IR" window, 660 x 440 at scale 1.0, less its title bar of 30 and
        its frame of 1. */
    static int contentWidth (float scale) { return (int)(660.0f * scale) - 2; }
    static int contentHeight (float scale) { return (int)(440.0f * scale) - 32; }

    juce::Button* browseButton() const
    {
        for (auto* child : dialog->fileChooser.getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child))
                return button;
        return nullptr;
    }

    /** Presses the browse button and answers the chooser with the file; returns once the dialog has
        heard of the choice (it keeps the file's folder as "CurrentDir"). */
    bool choose (const juce::File& file)
    {
        writeSetting (TAG_CurrentDir, "");
        const auto asked = choosers.requests.size();
        browseButton()->triggerClick();
        if (!testing_support::pumpUntil ([&] { return choosers.requests.size() > asked; }))
            return false;
        choosers.choose (choosers.requests.size() - 1, file);
        const auto folder = file.getParentDirectory().getFullPathName();
        return testing_support::pumpUntil ([&] { return readSetting (TAG_CurrentDir) == folder; });
    }

    /** Slot 1 to 10, as the box shows it. */
    void pickSlot (int shownSlot) { dialog->slotBox.setSelectedId (shownSlot, juce::sendNotificationSync); }

    void pressLoad() { dialog->loadButton.triggerClick(); }

    bool loadVisible() const { return dialog->loadButton.isVisible(); }

    platform::RecordingFileChoosers choosers;
    std::unique_ptr<SelectIRFile> dialog;
};
} // namespace irload_test
