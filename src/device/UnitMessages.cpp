#include "device/AddressMap.h"
#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

#include <cstdio>
#include <string>

// The decoding tables of what the unit sends: its control and program changes, its reports and its
// reads. Each report is looked up in the address map; a row that the unit may not write (no U) and
// an address the map does not know are ignored. Model writes come first, then the listener calls,
// so a listener that re-reads the model sees the new value. A report whose index names nothing
// (a patch, bank or IR slot out of range) changes nothing, tells nobody and leaves a log line.

namespace
{
using addressmap::Param;
using uint8 = juce::uint8;

/** Payload bytes of one frame from the unit, counted from 1; 0 past the end. */
struct Payload
{
    explicit Payload (const juce::MidiMessage& m)
        : message (m)
    {
    }

    int operator[] (int n) const { return MIDIHelper::payloadByte (message, n); }
    int size() const { return MIDIHelper::payloadSize (message); }

    const juce::MidiMessage& message;
};

void writeOut (const std::string& text)
{
    if (MIDIManager::dumpTraffic)
        std::fwrite (text.data(), 1, text.size(), stdout);
}

void logIgnored (juce::uint32 address, const char* what, int value)
{
    writeOut ("ignored report " + juce::String::toHexString ((int)address).toStdString() + ": " + what + " " +
              std::to_string (value) + "\n");
}

/** Every byte of the message as " %d", then a newline. */
void printBytes (const juce::MidiMessage& message)
{
    std::string text;
    for (int i = 0; i < message.getRawDataSize(); ++i)
        text += " " + std::to_string ((int)message.getRawData()[i]);
    writeOut (text + "\n");
}

/** A report of 0x20700 of this size or more is the IR names block, a shorter one an upload answer. */
constexpr int kIRBlockMinSize = 19;
constexpr int kUserIRSlots = 10;
constexpr int kFirstUserIRCode = 144;

/** A name from the payload bytes from `first` on, up to a 0 byte or the end; characters outside
    0x20-0x7D are skipped. */
juce::String nameFrom (const Payload& p, int first)
{
    juce::String name;
    for (int n = first; n <= p.size() && p[n] != 0; ++n)
        if (p[n] >= 0x20 && p[n] <= 0x7D)
            name += (juce::juce_wchar)p[n];
    return name;
}

/** 0x501: the link's sync state, then the unit's current bank and patch number (1-99). */
void applyLinkSync (MIDIManager& link, const Payload& p, juce::uint32 address)
{
    if (p[3] < 1 || p[3] > PresetManager::patchesPerBank)
        return logIgnored (address, "patch number", p[3]);
    const bool inStep = p[1] != 0;
    link.synced = inStep;
    link.listeners.call (&MIDIListener::handleSynSoft, inStep);
    auto& global = PresetManager::instance()->globalParam;
    global.currentBank = p[2];
    global.currentPatch = p[3] - 1;
    link.listeners.call (&MIDIListener::selectPatchChanged);
}

/** 0x20620 (rename) and 0x20621 (delete): the name of user IR slot v, kept in the catalogue. */
void applyUserIRName (MIDIManager& link, const Payload& p, juce::uint32 address, bool rename)
{
    const int slot = p[1];
    if (slot >= kUserIRSlots)
        return logIgnored (address, "IR slot", slot);
    const auto name = rename ? nameFrom (p, 2) : juce::String();
    for (auto* entry : DataManager::instance()->getEffectsArray (kModuleNames[MODULE_CAB]))
    {
        if (entry->effectCode() == kFirstUserIRCode + slot)
        {
            entry->Name = name;
            break;
        }
    }
    if (rename)
        link.listeners.call (&MIDIListener::irRename, name, slot);
    else
        link.listeners.call (&MIDIListener::irDelete, slot);
}
} // namespace

void MIDIManager::channelMessageDeal (const juce::MidiMessage&) {}

void MIDIManager::sysExSendDeal (const juce::MidiMessage& message)
{
    const auto address = MIDIHelper::addressOf (message);
    const auto match = addressmap::find (address);
    if (!match || !match->row->has (addressmap::U))
        return;

    const Payload p (message);
    const int v = p[1];

    switch (match->row->param)
    {
        case Param::softwareState:
        {
            listeners.call (&MIDIListener::handleSoftState, v);
            auto& model = ConstVar::getInstance()->modelIndex;
            if (message.getRawDataSize() >= wire::kFrameOverhead + 2)
            {
                if (p[2] == 0 || p[2] == 1)
                    model = p[2];
                if (v == 1)
                    listeners.call (&MIDIListener::skipConnectedView);
            }
            else if (message.getRawDataSize() == wire::kFrameOverhead + 1 && v == 1)
            {
                model = 0;
                listeners.call (&MIDIListener::skipConnectedView);
            }
            break;
        }
        case Param::linkSync:
            applyLinkSync (*this, p, address);
            break;
        case Param::updateEnd:
        case Param::updateInfo:
        case Param::patchPacket:
            listeners.call (&MIDIListener::handleMessage, message);
            break;
        case Param::patchAck:
            listeners.call (&MIDIListener::presetTransferACK, message);
            break;
        case Param::irBlock:
            if (message.getRawDataSize() >= kIRBlockMinSize)
                listeners.call (&MIDIListener::handleLargeMessage, message);
            else
                listeners.call (&MIDIListener::handleIRLoadMessage, message);
            break;
        case Param::storedPatchRead:
        case Param::globalBlock:
            printBytes (message);
            listeners.call (&MIDIListener::handleLargeMessage, message);
            break;
        case Param::loadNext:
            listeners.call (&MIDIListener::loadPresetNext, (uint8)v);
            break;
        case Param::patchVolume:
            listeners.call (&MIDIListener::currentVolumeChanged, v);
            break;
        case Param::factoryReset:
            listeners.call (&MIDIListener::startResetFactory, (uint8)v);
            break;
        case Param::savePatch:
            if (v != 1)
                break;
            if (p[2] < 1 || p[2] > PresetManager::patchesPerBank)
                logIgnored (address, "patch number", p[2]);
            else
                listeners.call (&MIDIListener::saveCurrentPreset, (uint8)(p[2] - 1));
            break;
        case Param::irRename:
        case Param::irDelete:
            applyUserIRName (*this, p, address, match->row->param == Param::irRename);
            break;
        default:
            break;
    }
}

void MIDIManager::sysExRequestDeal (const juce::MidiMessage&) {}
