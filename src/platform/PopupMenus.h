#pragma once

// Popup menus behind a seam, so tests can read a menu's items and choose one. A menu never blocks:
// its result (the chosen item's id, 0 when it was dismissed) arrives through a callback on the
// message thread, so no modal loop runs inside a component that may be deleted meanwhile.
//
//   platform::popupMenus().show (menu, options, [safe = SafePointer (this)] (int id) { ... });
//
// Tests install a RecordingPopupMenus: nothing is shown while it lives; it keeps every menu and the
// test chooses an item (or dismisses the menu).

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace platform
{
class PopupMenus
{
public:
    virtual ~PopupMenus() = default;

    /** Shows the menu without waiting; onResult gets the chosen item's id, 0 when the menu was
        dismissed. Call on the message thread. */
    virtual void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                       std::function<void (int)> onResult) = 0;
};

/** The menus in use: the framework's popup menus, or the replacement a test installed. */
PopupMenus& popupMenus();

/** Holds the menus shown while it is installed; a test chooses their items. */
class RecordingPopupMenus : public PopupMenus
{
public:
    RecordingPopupMenus();
    ~RecordingPopupMenus() override;

    void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
               std::function<void (int)> onResult) override;

    struct Shown
    {
        /** Each item as "<id> <text>", in order (sub-menus and separators left out). */
        juce::StringArray items;
        /** The menu itself, sub-menus included, and how it was to be shown. */
        juce::PopupMenu menu;
        juce::PopupMenu::Options options;
        std::function<void (int)> onResult;
    };
    std::vector<Shown> shown;

    /** Ends the menu with the given index as the user would: choosing item `itemId`, or 0 to
        dismiss it. A menu ends once; later calls do nothing. */
    void choose (size_t index, int itemId);

private:
    PopupMenus* previous;
    JUCE_DECLARE_NON_COPYABLE (RecordingPopupMenus)
};
} // namespace platform
