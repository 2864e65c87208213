// The editor screen's frame: its registrations with the device link and with the current patch.
#include "EditorTestSupport.h"

#include "editor/MainView.h"

using editor_test::EditorFixture;

class MainViewFrame : public EditorFixture
{
};

// Fault pinned: once the unit had selected another patch, the screen stayed in the listener lists
// of the patch it started with and never heard of edits to the new one.
TEST_F (MainViewFrame, TheScreenFollowsThePatchTheUnitSelects)
{
    MainView view;
    PresetListener& asListener = view.edits();
    const auto first = library().currentPreset;
    ASSERT_TRUE (first->listeners.contains (&asListener));

    unitReports (0x20604, {PRESETS_FACTORY, 12}); // the unit plays factory patch 12
    const auto second = library().currentPreset;
    ASSERT_NE (second, first);
    EXPECT_EQ (second->ID, 11);
    EXPECT_TRUE (second->listeners.contains (&asListener));
    EXPECT_TRUE (second->ctrlAndExp->listeners.contains (&asListener));
    EXPECT_FALSE (first->listeners.contains (&asListener));
    EXPECT_FALSE (first->ctrlAndExp->listeners.contains (&asListener));
}

TEST_F (MainViewFrame, AScreenThatGoesLeavesEveryList)
{
    const auto before = manager->listeners.size();
    {
        MainView view;
        EXPECT_GT (manager->listeners.size(), before);
    }
    EXPECT_EQ (manager->listeners.size(), before);
    EXPECT_TRUE (library().currentPreset->listeners.isEmpty());
    EXPECT_TRUE (library().currentPreset->ctrlAndExp->listeners.isEmpty());
}
