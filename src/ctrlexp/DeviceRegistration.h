#pragma once

#include "device/MIDIManager.h"

namespace ctrlexp
{
/** A place in the device link's listener list for as long as this object lives. Declare it as the
    last member, so the listener leaves the list before anything it reads is destroyed. A link that
    was replaced in the meantime has already dropped its list. */
class DeviceRegistration
{
public:
    explicit DeviceRegistration (MIDIListener& listener)
        : registeredWith (MIDIManager::instance())
        , registered (listener)
    {
        if (!registeredWith->listeners.contains (&registered))
            registeredWith->listeners.add (&registered);
    }

    ~DeviceRegistration()
    {
        if (MIDIManager::midiManager == registeredWith)
            registeredWith->listeners.remove (&registered);
    }

private:
    MIDIManager* registeredWith;
    MIDIListener& registered;

    JUCE_DECLARE_NON_COPYABLE (DeviceRegistration)
};
} // namespace ctrlexp
