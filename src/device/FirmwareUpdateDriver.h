#pragma once

// The firmware update's driver: receives the command ids that FirmwareUpdate posts to the
// connection controller (MainComponent) and, on the message thread, sends the next update frame,
// feeds the progress window and tells the user how the update ended.
//
// MainComponent owns one driver and its FirmwareUpdate (created with MainComponent as owner). On
// the file choice it opens the progress window and calls startUpdate(file). Every command id that
// it passes on while the unit is not in normal mode goes to handleCommand(id): while an update runs
// the driver handles it and returns true; while none runs (firmwareIdle) it returns false and
// MainComponent handles the ids of a patch-list read itself. The driver reaches the shell's screens,
// fields and progress window through Shell.
//
//   id   while an update runs
//   226  state 5, restart the time-out, challenge request
//   227  state 6, the answer frame from the challenge
//   228  stop the time-out, state 7, completion frame, post 240
//   229  the progress window closed itself: forget it
//   230  cancelled: the update ends, update button (update mode), forget the window
//   240  idle again, close the window, completion frame again, "Firmware update succeed..."
//   241  dismiss modal boxes, close the window, update mode, update button, "Update error!"
//   242  close the window, update button, "Update timeout!"
//   243  close the window, update button, "Device not found!"
//   244  progress 0
//   245  state 2, block 0, the header of the first section with blocks (none left: end of section)
//   246  with a window only: feed it, state 3, the next block (its answer due) or the end of the
//        section
//   247  end of section
//   248  FirmwareUpdate::reset
//   249  state 1, select sectionId
//   252, 373  close the window, update button, "The firmware file is not compatible..."
//   374  the same text with "Continue" / "Cancel"; both close the window (nothing can resume)
//
// Every ending (230, 240, 241, 242, 243, 252, 373, 374) leaves FirmwareUpdate idle and the driver
// idle (firmwareIdle), so the update button starts the next update at once.

#include "device/FirmwareUpdate.h"

#include <functional>

class FirmwareUpdateDriver
{
public:
    /** What the driver needs of the connection controller. */
    class Shell
    {
    public:
        virtual ~Shell() = default;
        /** -1 not reported, 0 update software, 1 normal mode. */
        virtual int softState() const = 0;
        virtual void setSoftState (int state) = 0;
        /** Makes the connected screen's update button visible again. */
        virtual void showUpdateButton() = 0;

        /** The update's progress window (DemoBackgroundThread) is open. */
        virtual bool hasProgressWindow() const = 0;
        /** Writes the window's progress, current and total. */
        virtual void feedProgressWindow (float progress, int current, int total) = 0;
        /** Closes the window with threadComplete (true) and forgets it. The window may already be
            gone (a cancel, or 241 dismissing every modal component), so keep it in a
            juce::WeakReference. */
        virtual void closeProgressWindow() = 0;
        /** The window has closed itself (229, 230): forget it. */
        virtual void forgetProgressWindow() = 0;
        /** The component the boxes are attached to. */
        virtual juce::Component* boxOwner() = 0;
        /** The md5 of the newest published firmware for the connected model; empty when the
            release table gives none. */
        virtual juce::String publishedFirmwareMd5() const = 0;
    };

    FirmwareUpdateDriver (Shell& shell, FirmwareUpdate& update);

    /** Starts an update with the chosen file; the shell has opened the progress window. Asks when
        the file's md5 differs from a non-empty Shell::publishedFirmwareMd5, reads the answer tables
        (a notice and no update without them), then resets and starts FirmwareUpdate. */
    void startUpdate (juce::File& file);

    /** One command id. True when the driver handled it (an update runs). */
    bool handleCommand (int id);

    /** True while no update runs. */
    bool firmwareIdle = true;

    /** Where the answer tables are read from. */
    juce::File answerFile = FirmwareAnswer::defaultFile();

private:
    void sendHeaderOfNextSection();
    void nextStep();
    void sendEndOfSection();
    /** The update has ended: FirmwareUpdate reset, the driver idle. */
    void finish();
    void endWithBox (const juce::String& text);
    void closeWindowAndShowButton();

    Shell& shell;
    FirmwareUpdate& update;
};
