#pragma once

#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"

#include <juce_core/juce_core.h>

/** The listener list of the device link: a juce::ListenerList over a recursive lock that is held
    for every add, remove and whole walk. A walk runs from the last added listener to the first;
    listeners may add or remove themselves and others during it (added ones are not called in that
    walk, removed ones are not called again once remove() has returned). The list also knows
    whether the calling thread is inside a walk, so that no port is closed under its lock.

    join() is the way in for a listener that lives on its own: the registration it returns takes the
    listener out again when it goes, also when the list has gone first. */
class MIDIListenerList
{
public:
    MIDIListenerList() = default;

    /** Adds the listener unless it is in the list already; it stays until the result goes. */
    [[nodiscard]] ListenerRegistration join (MIDIListener& listener)
    {
        list.add (&listener);
        return lifetime.registration ([this, &listener] { list.remove (&listener); });
    }

    void add (MIDIListener* listener) { list.add (listener); }
    void remove (MIDIListener* listener) { list.remove (listener); }
    void clear() { list.clear(); }
    int size() const { return list.size(); }
    bool contains (MIDIListener* listener) const { return list.contains (listener); }

    template <typename Callback> void call (Callback&& callback)
    {
        const Walk walk;
        list.call (std::forward<Callback> (callback));
    }

    template <typename... MethodArgs, typename... Args>
    void call (void (MIDIListener::*operation) (MethodArgs...), Args&&... args)
    {
        const Walk walk;
        list.call (operation, std::forward<Args> (args)...);
    }

    /** Whether this thread is inside a walk of a listener list now. */
    static bool isWalkingOnThisThread() { return walkDepth > 0; }

private:
    struct Walk
    {
        Walk() { ++walkDepth; }
        ~Walk() { --walkDepth; }
    };

    static inline thread_local int walkDepth = 0;
    juce::ListenerList<MIDIListener, juce::Array<MIDIListener*, juce::CriticalSection>> list;
    ListLifetime lifetime;

    JUCE_DECLARE_NON_COPYABLE (MIDIListenerList)
};
