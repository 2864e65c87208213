// Listener registrations: a membership that ends with its object, lists that may go first, and the
// registration that follows the library's current patch.
#include "model/CurrentPresetRegistration.h"
#include "model/ListenerRegistration.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
struct Named
{
    explicit Named (std::string n, std::vector<std::string>* l = nullptr)
        : name (std::move (n))
        , log (l)
    {
    }

    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onCall;

    void called()
    {
        log->push_back (name);
        if (onCall)
            onCall();
    }
};

struct CountingPresetListener : PresetListener
{
    void presetValueChanged() override { ++calls; }
    int calls = 0;
};

juce::File presetFile()
{
    return testing_support::fixture ("model/one-template/File/preset.xml");
}
} // namespace

TEST (ListenerRegistration, AWalkCallsTheLatestFirstAndNobodyAfterTheyLeft)
{
    std::vector<std::string> log;
    Named a{"a", &log}, b{"b", &log}, c{"c", &log}, late{"late", &log};
    RegisteredListeners<Named> list;
    auto ra = list.join (a);
    auto rb = list.join (b);
    std::optional<ListenerRegistration> rc = list.join (c);
    ListenerRegistration rLate;

    list.call ([] (Named& n) { n.called(); });
    EXPECT_EQ (log, (std::vector<std::string>{"c", "b", "a"}));

    // c takes b out and lets another join during the walk: b is not called, the newcomer not yet.
    log.clear();
    c.onCall = [&]
    {
        rb.reset();
        rLate = list.join (late);
    };
    list.call ([] (Named& n) { n.called(); });
    EXPECT_EQ (log, (std::vector<std::string>{"c", "a"}));

    // A registration that goes takes its listener out; moving one keeps the place.
    log.clear();
    c.onCall = nullptr;
    rc.reset();
    auto moved = std::move (ra);
    EXPECT_FALSE (ra.isActive());
    EXPECT_TRUE (moved.isActive());
    list.call ([] (Named& n) { n.called(); });
    EXPECT_EQ (log, (std::vector<std::string>{"late", "a"}));
    EXPECT_EQ (list.size(), 2);
}

TEST (ListenerRegistration, ARegistrationOutlivingItsListDoesNothing)
{
    Named a{"a"};
    ListenerRegistration kept;
    {
        RegisteredListeners<Named> list;
        kept = list.join (a);
        EXPECT_TRUE (kept.isActive());
    }
    EXPECT_FALSE (kept.isActive());
    kept.reset(); // the list is gone: nothing to leave, nothing touched
}

//==============================================================================
struct CurrentPresetFollowing : ::testing::Test
{
    PresetManager library{presetFile()};
    CountingPresetListener listener;
};

TEST_F (CurrentPresetFollowing, TheListenerMovesWithEverySelectionAndLeavesWhenItGoes)
{
    std::optional<CurrentPresetRegistration> registration;
    registration.emplace (library, listener);
    const auto first = library.currentPreset;
    EXPECT_TRUE (first->listeners.contains (&listener));
    EXPECT_TRUE (first->ctrlAndExp->listeners.contains (&listener));

    ASSERT_TRUE (library.setCurrentPreset (PRESETS_USER, 5));
    const auto second = library.currentPreset;
    EXPECT_EQ (registration->patch(), second.get());
    EXPECT_FALSE (first->listeners.contains (&listener));
    EXPECT_FALSE (first->ctrlAndExp->listeners.contains (&listener));
    EXPECT_TRUE (second->listeners.contains (&listener));
    EXPECT_TRUE (second->ctrlAndExp->listeners.contains (&listener));

    // A refused selection replaces nothing, so the listener stays where it is.
    EXPECT_FALSE (library.setCurrentPreset (PRESETS_USER, 100));
    EXPECT_TRUE (second->listeners.contains (&listener));

    registration.reset();
    EXPECT_TRUE (second->listeners.isEmpty());
    EXPECT_TRUE (second->ctrlAndExp->listeners.isEmpty());
}

TEST_F (CurrentPresetFollowing, EveryObserverHearsEachReplacementOnce)
{
    struct Observer : PresetManager::EditBufferObserver
    {
        void editBufferReplaced() override { ++replacements; }
        int replacements = 0;
    } observer;
    auto registration = library.observeEditBuffer (observer);
    library.setCurrentPreset (PRESETS_FACTORY, 1);
    library.setCurrentPreset (PRESETS_USER, 99);
    library.setCurrentPreset (PRESETS_FACTORY, 0); // refused
    EXPECT_EQ (observer.replacements, 2);
    registration.reset();
    library.setCurrentPreset (PRESETS_FACTORY, 2);
    EXPECT_EQ (observer.replacements, 2);
}

TEST (CurrentPresetRegistrationLifetime, ALibraryThatGoesFirstLeavesNothingBehind)
{
    CountingPresetListener listener;
    std::shared_ptr<PresetModel> held;
    std::optional<CurrentPresetRegistration> registration;
    {
        PresetManager library (presetFile());
        registration.emplace (library, listener);
        held = library.currentPreset;
    }
    // The patch someone still holds is left when the registration goes; the library is not touched.
    EXPECT_TRUE (held->listeners.contains (&listener));
    registration.reset();
    EXPECT_FALSE (held->listeners.contains (&listener));
}
