#pragma once

// A listener's place in a listener list, held as an object: the listener is in the list from the
// moment the registration is made until the registration is destroyed or reset. A listener that
// keeps its registration as a member (the last one, so it goes first) can never be called once it
// is gone. The list may go first: a registration that outlives its list does nothing when it ends.
//
// List owners keep a ListLifetime and hand out registrations made with it:
//
//   ListenerRegistration MyList::join (Listener& l)
//   {
//       list.add (&l);
//       return lifetime.registration ([this, &l] { list.remove (&l); });
//   }
//
// A listener holds one registration per list: joining again while registered and assigning the new
// registration over the old one would take the listener out (the old one leaves as it goes), so a
// listener that comes and goes joins only when `isActive()` is false.
//
// Registrations are made, reset and destroyed on the message thread.

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <utility>

class ListenerRegistration
{
public:
    ListenerRegistration() = default;
    /** `listAlive` expires with the list; `leave` takes the listener out of it. */
    ListenerRegistration (std::weak_ptr<const void> listAlive, std::function<void()> leave)
        : alive (std::move (listAlive))
        , leaveList (std::move (leave))
    {
    }

    ListenerRegistration (ListenerRegistration&& other) noexcept
        : alive (std::move (other.alive))
        , leaveList (std::exchange (other.leaveList, nullptr))
    {
    }

    ListenerRegistration& operator= (ListenerRegistration&& other) noexcept
    {
        if (this != &other)
        {
            reset();
            alive = std::move (other.alive);
            leaveList = std::exchange (other.leaveList, nullptr);
        }
        return *this;
    }

    ListenerRegistration (const ListenerRegistration&) = delete;
    ListenerRegistration& operator= (const ListenerRegistration&) = delete;

    ~ListenerRegistration() { reset(); }

    /** Leaves the list now; nothing when the list has gone or this holds no place. */
    void reset()
    {
        auto leave = std::exchange (leaveList, nullptr);
        if (leave != nullptr && !alive.expired())
            leave();
        alive.reset();
    }

    /** Whether this still holds a place in a list that exists. */
    bool isActive() const { return leaveList != nullptr && !alive.expired(); }

private:
    std::weak_ptr<const void> alive;
    std::function<void()> leaveList;
};

/** Kept by a list's owner: lives as long as the list, and makes the registrations for it. */
class ListLifetime
{
public:
    ListLifetime() = default;
    ListLifetime (const ListLifetime&) = delete;
    ListLifetime& operator= (const ListLifetime&) = delete;

    ListenerRegistration registration (std::function<void()> leave) const
    {
        return ListenerRegistration (token, std::move (leave));
    }

private:
    std::shared_ptr<const int> token = std::make_shared<const int> (0);
};

/** A listener list of one thread whose members come and go by registration. A walk calls the
    listeners from the last joined to the first; a listener that leaves during a walk (itself or
    another) is not called after it has left, and one that joins is not called in that walk. */
template <typename Listener> class RegisteredListeners
{
public:
    RegisteredListeners() = default;

    /** Adds the listener unless it is in already; it stays until the result goes. */
    [[nodiscard]] ListenerRegistration join (Listener& listener)
    {
        listeners.addIfNotAlreadyThere (&listener);
        return lifetime.registration ([this, &listener] { listeners.removeAllInstancesOf (&listener); });
    }

    /** Calls fn (Listener&) on each member. */
    template <typename Fn> void call (Fn&& fn)
    {
        const auto walk = listeners;
        for (int i = walk.size(); --i >= 0;)
            if (auto* listener = walk.getUnchecked (i); listeners.contains (listener))
                fn (*listener);
    }

    bool contains (const Listener* listener) const { return listeners.contains (const_cast<Listener*> (listener)); }
    int size() const { return listeners.size(); }

private:
    juce::Array<Listener*> listeners;
    ListLifetime lifetime;

    JUCE_DECLARE_NON_COPYABLE (RegisteredListeners)
};
