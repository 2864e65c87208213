#pragma once

// Reads the unit's whole state into the model before the editor screen is shown, in 210 steps of
// one request and one answer each:
//
//   step 0         the global block (read at 0x20900), then 372: the download waits for the owner
//   steps 1-10     the names of user IR slots 0-9 (read at 0x20700 with the slot)
//   steps 11-109   factory patches 0-98   } one chunked transfer each (RequstPresetPerPackage)
//   steps 110-208  user patches 0-98      }
//   step 209       the edit buffer        }
//   step 210       240: done
//
// The owner drives it: on every 246 it shows `progress` and calls sendData; on 372 it runs its
// checks and, to go on, starts the timer and calls sendData; 240 ends the download and 242 (the
// time-out after the retries) abandons it. A failed byte sum or a broken patch asks again at once,
// up to three times in a row (a good answer clears the count); then the download is abandoned. Each
// step's answer is taken only at that step: a late or repeated answer changes nothing.
//
// Everything here runs on the message thread.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"
#include "device/RequstPresetPerPackage.h"
#include "model/UserIR.h"

#include <memory>

class RequestPreset : public juce::Component, public MIDIListener, public juce::Timer
{
public:
    static constexpr int kGlobalStep = 0;
    static constexpr int kFirstIRStep = 1;
    static constexpr int kIRSlots = userIR::kSlots;
    static constexpr int kFirstFactoryStep = 11;
    static constexpr int kFirstUserStep = 110;
    static constexpr int kEditBufferStep = 209;
    static constexpr int kDoneStep = 210;
    static constexpr double kProgressSteps = 208.0;

    /** Registers with MIDIManager; the timer stays stopped until the owner starts it. */
    explicit RequestPreset (juce::Component* owner);
    ~RequestPreset() override;

    /** Sends the request of the current step, or reports 240 past the last one. */
    void sendData();

    void handleLargeMessage (const juce::MidiMessage& message) override;
    /** 389 (patch stored) and 390 (patch failed) from the package. */
    void handleCommandMessage (int id) override;
    void timerCallback() override;

    /** The package accepted a packet: the step's time-out starts again. */
    void transferProgressed();

    /** step / 208. */
    double progress = 0.0;
    int step = 0;
    juce::Component* owner = nullptr;
    int retryCount = 0;
    std::unique_ptr<RequstPresetPerPackage> package;

private:
    void takeGlobalBlock (const juce::MidiMessage& message);
    void takeIRName (const juce::MidiMessage& message);
    /** Ask again at once, or abandon once the retries are spent. */
    void retryOrAbandon();
    void advance();
    void abandon();
    void restartTimer();
    void post (int id);

    /** The place in the device link's listeners; last, so it goes first. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RequestPreset)
};
