#pragma once

// Keeps a PresetListener in the listener lists of the library's current patch (the edit buffer) and
// of that patch's CTRL/EXP block, whichever patch is current: whenever the library replaces its
// edit buffer (the user or the unit selects another patch), the listener leaves the old patch and
// joins the new one, so it hears the edits of the patch that is current and of no other.
// Destroying the registration leaves both lists. Message thread.

#include "model/PresetManager.h"

#include <memory>

class CurrentPresetRegistration : private PresetManager::EditBufferObserver
{
public:
    CurrentPresetRegistration (PresetManager& library, PresetListener& listener);
    ~CurrentPresetRegistration() override;

    /** The patch whose lists hold the listener now; null once the library has gone. */
    PresetModel* patch() const { return joined.lock().get(); }

private:
    void editBufferReplaced() override;
    void join();
    void leave();

    PresetManager& library;
    PresetListener& listener;
    std::weak_ptr<PresetModel> joined;
    ListenerRegistration observing;

    JUCE_DECLARE_NON_COPYABLE (CurrentPresetRegistration)
};
