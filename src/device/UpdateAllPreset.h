#pragma once

// Uploads the 99 user patches one after the other behind an "Importing..." progress window.
//
//   updateAll.startRun();   // the owner (the editor screen), after importing an all-patches file
//   ... the owner receives 394 (CommandIds::presetUploaded) when every patch is in the unit, and
//   240 (CommandIds::allDone) whenever a run has ended, well or not.
//
// A run ends in one of three ways, each shown once in a notice: "Load success!" after patch 98;
// "Update timeout!" when an upload went unanswered; "Update error!" when the run is given up (a
// patch whose tail the unit refused four times in a row, or the watchdog: five of its 5000 ms
// ticks without a patch completing, one more than an upload takes to give up by itself). An ended run stops its
// watchdog and deletes its upload, so nothing of it is heard afterwards. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/MIDIListener.h"
#include "device/ProgressWindows.h"
#include "device/UploadOnePreset.h"

#include <functional>
#include <memory>

class PresetManager;

class UpdateAllPreset : public juce::Component, public MIDIListener, public juce::Timer
{
public:
    /** Registers with MIDIManager; owner (not owned) receives 394 and 240. */
    explicit UpdateAllPreset (juce::Component* owner);
    ~UpdateAllPreset() override;

    /** Starts a run: opens the progress window, uploads user patch 0 and starts the watchdog. */
    void startRun();
    /** Uploads user patch `index`, or ends the run after the last one. */
    void sendData();

    void handleCommandMessage (int id) override;
    /** The watchdog. */
    void timerCallback() override;
    void loadPresetNext (uint8) override {}

    /** Ends any run silently: watchdog stopped, counters cleared, upload and window dropped, so
        nothing of the run is heard afterwards (the unit was unplugged or restarts). */
    void cancelRun();

    /** Whether a run is in progress. */
    bool isRunning() const { return running; }

    int index = 0;
    int total = 0;
    /** User patches 0.. that the unit acknowledged in the current or last run; kept after the run
        ends, so the owner can tell which patches the unit did not take. */
    int stored = 0;
    int retryCount = 0;
    /** Called once whenever a run ends: after the last patch, when it is given up, or when
        cancelRun ends it (then nothing else of the run is heard). `stored` tells how far it got. */
    std::function<void()> onRunEnded;
    /** The run's progress window; it deletes itself when it completes. */
    juce::WeakReference<UpdateAllPresetsBackgroundThread> window;
    std::unique_ptr<UploadOnePreset> upload;
    juce::Component* owner = nullptr;
    /** Where the user patches come from; the process-wide library when null. */
    PresetManager* library = nullptr;

private:
    /** No upload, no watchdog, counters cleared. */
    void stopRun();
    /** Ends a run that failed: stopped, the window closed, the notice shown. */
    void endRun (const char* notice);
    void closeWindow (bool cancelled);
    void runEnded();

    bool running = false;
    /** Watchdog ticks since the current patch was (re)sent. */
    int idleTicks = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpdateAllPreset)
};
