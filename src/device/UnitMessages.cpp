#include "device/MIDIManager.h"

// The decoding tables of what the unit sends: its control and program changes, its reports and its
// reads.

void MIDIManager::channelMessageDeal (const juce::MidiMessage&) {}

void MIDIManager::sysExSendDeal (const juce::MidiMessage&) {}

void MIDIManager::sysExRequestDeal (const juce::MidiMessage&) {}
