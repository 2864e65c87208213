#pragma once

// The firmware update's state and the unit's side of the dialogue: checks the file, keeps the
// state, reads every answer of the unit and posts command ids (CommandIds) to its owner, whose
// FirmwareUpdateDriver sends most of the frames. Everything runs on the message thread; the driver
// sets `state` before it sends the frame whose answer that state expects.
//
//   state  waiting for                         answer -> posted
//   0      the query reply                     usable: select section 0 (-> 1); 373 / 374 for an
//                                              edition mismatch, else 241 + 248
//   1      the select reply                    byte 5 = 7F or a NAK: 241 + 248, else 245
//   2      the header's ACK                    246; else 241
//   3      a block's ACK                       246 (next block); else 246 again (same block); after
//                                              three refusals 248 + 241
//   4      the end of section's ACK            249, or 226 after section 16; else 241 + 248
//   5      the challenge (07, nibble pairs)    227; a longer one than the buffer, an empty one or
//                                              anything else 241 + 248
//   6      the answer's ACK                    228; else 241 + 248
//   7      nothing (complete)                  any message 240
//   8      nothing (idle)
//
// Every failure resets to idle before it posts, so one update ends once. One answer is taken per
// frame sent (`ask` sets `answerDue`): in states 0 to 6 a message while no answer is due is not
// taken, so a doubled or late ACK never counts for the next block; nor is an ACK in states 1 and 5,
// a late one of the frame before. Every message taken in states 0 to 6 restarts the time-out. Time-outs: state 0
// repeats the query three times, state 3 posts 246 three times (the same block again), then reset + 242; states 1, 2,
// 4, 5, 6 post 242 and reset. The driver restarts the time-out when it sends the challenge request.

#include <juce_gui_basics/juce_gui_basics.h>

#include "device/FirmwareAnswer.h"
#include "device/FirmwareHelper.h"
#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"

#include <optional>

class FirmwareUpdate : public juce::Component, public juce::Timer, public MIDIListener
{
public:
    using uint8 = juce::uint8;

    static constexpr int kDefaultTimeoutMs = 5000;
    static constexpr int kMaxRetries = 3;
    static constexpr int kMaxChallenge = 64;
    static constexpr int kStateIdle = 8;

    /** Adds itself to MIDIManager's listeners; owner gets the command ids (not owned). */
    explicit FirmwareUpdate (juce::Component* owner, int timeoutMs = kDefaultTimeoutMs);
    ~FirmwareUpdate() override;

    /** Checks the file and starts the dialogue. The answer tables must be set first (`answer`);
        without them nothing is sent and 241 is posted. */
    void startUpdate (juce::File& file);
    void handleMessage (const juce::MidiMessage& message) override;
    void timerCallback() override;
    /** Back to idle: timer stopped, counters, names and section data cleared. */
    void reset();

    /** Posts an id to the owner (when it still exists). */
    void post (int commandId);
    /** Restarts the time-out. */
    void restartTimeout() { startTimer (timeoutMs); }

    /** Sends a frame through MIDIManager; false when the ports are not open. */
    static bool send (const juce::MidiMessage& message, const char* dumpLabel = nullptr);
    /** Sends a frame the unit answers: its answer is due (the one taken next). */
    void ask (const juce::MidiMessage& message);

    juce::uint16 blockSize = 0;
    double progress = 0;
    int sectionBlocks[4] = {};
    int blocksDone = 0;
    int blockIndex = 0;
    /** A frame has been sent (`ask`) and its answer not taken yet. */
    bool answerDue = false;
    int sectionId = 0;
    int state = kStateIdle;
    juce::String unitName;
    juce::Component::SafePointer<juce::Component> owner;
    int blockRetries = 0;
    int queryRetries = 0;
    uint8 challenge[kMaxChallenge] = {};
    uint8 challengeLength = 0;
    juce::Array<uint8> sectionData[4];
    FirmwareHeader header;
    /** The answer tables for this update (FirmwareAnswer::load); reset keeps them. */
    std::optional<FirmwareAnswer> answer;

private:
    /** Back to idle, then posts the ending (and a second id unless 0). */
    void fail (int firstId, int secondId = 0);
    bool isStray (const juce::MidiMessage& message) const;
    void handleQueryReply (const juce::MidiMessage& message);
    bool takeChallenge (const juce::MidiMessage& message);
    void sendQueryIfOpen();
    int blocksBefore (int index) const;
    int totalBlocks() const;

    int timeoutMs;

    /** The place in the device link's listeners; last, so it goes first. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmwareUpdate)
};
