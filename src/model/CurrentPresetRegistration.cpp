/*
 * Moves one listener from patch to patch as the library replaces its edit buffer. The constructor
 * joins the current patch before it starts observing; each replacement then runs leave() and
 * join().
 */
#include "model/CurrentPresetRegistration.h"

CurrentPresetRegistration::CurrentPresetRegistration (PresetManager& libraryToFollow, PresetListener& listenerToKeep)
    : library (libraryToFollow)
    , listener (listenerToKeep)
{
    join();
    observing = library.observeEditBuffer (*this);
}

CurrentPresetRegistration::~CurrentPresetRegistration()
{
    // Observation ends first, so no replacement can rejoin the listener after leave().
    observing.reset();
    leave();
}

void CurrentPresetRegistration::editBufferReplaced()
{
    leave();
    join();
}

void CurrentPresetRegistration::join()
{
    const auto& patch = library.currentPreset;
    if (patch == nullptr)
        return;
    patch->listeners.addIfNotAlreadyThere (&listener);
    patch->ctrlAndExp->listeners.addIfNotAlreadyThere (&listener);
    // Held weakly, so the registration does not keep a replaced patch alive.
    joined = patch;
}

void CurrentPresetRegistration::leave()
{
    // A patch nobody holds any more has gone with its lists; one still held is left.
    if (const auto patch = joined.lock())
    {
        patch->listeners.removeAllInstancesOf (&listener);
        patch->ctrlAndExp->listeners.removeAllInstancesOf (&listener);
    }
    joined.reset();
}
