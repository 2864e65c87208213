#pragma once

// Pop-up menus behind a seam, so tests can see what was shown and answer it. A menu never blocks:
// the chosen item's id (0 when the menu was dismissed) arrives through a callback, later, on the
// message thread.
//
//   platform::popupMenus().show (menu, juce::PopupMenu::Options().withTargetComponent (&button),
//                                [safe = juce::Component::SafePointer<View> (this)] (int id)
//                                {
//                                    if (auto* view = safe.getComponent()) view->chosen (id);
//                                });
//
// Tests install a RecordingPopupMenus: nothing is shown while it lives; it keeps every menu and the
// test chooses an item or dismisses it. (The framework's menus close themselves at once in a
// process that is not the foreground application, as a headless test process is.)

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace platform
{
class PopupMenus
{
public:
    virtual ~PopupMenus() = default;

    /** Shows a menu without waiting; onResult gets the chosen item's id, or 0. Message thread. */
    virtual void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                       std::function<void (int)> onResult) = 0;
};

/** The menus in use: the framework's, or the replacement a test installed. */
PopupMenus& popupMenus();

/** Holds the menus shown while it is installed; a test answers them. */
class RecordingPopupMenus : public PopupMenus
{
public:
    RecordingPopupMenus();
    ~RecordingPopupMenus() override;

    void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
               std::function<void (int)> onResult) override;

    struct Request
    {
        juce::PopupMenu menu;
        juce::PopupMenu::Options options;
        std::function<void (int)> onResult;
        bool answered = false;
    };
    std::vector<Request> requests;

    /** The requests not answered yet. */
    int open() const;
    /** Answers a request as the user would: an item's id, or 0 to dismiss it. Once only. */
    void answer (size_t index, int itemId);
    /** The id of the item with this text in the request's menu or its submenus; 0 when none has. */
    int idOf (size_t index, const juce::String& text) const;

private:
    PopupMenus* previous;
    JUCE_DECLARE_NON_COPYABLE (RecordingPopupMenus)
};
} // namespace platform
