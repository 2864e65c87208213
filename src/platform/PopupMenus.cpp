/*
 * Shows popup menus through JUCE, or records them while a RecordingPopupMenus is installed in the
 * shared pointer that popupMenus() reads. Recorders restore the pointer they found, so nested ones
 * must end in reverse order.
 */
#include "platform/PopupMenus.h"

namespace platform
{
namespace
{
class FrameworkPopupMenus : public PopupMenus
{
public:
    void show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
               std::function<void (int)> onResult) override
    {
        menu.showMenuAsync (options, std::move (onResult));
    }
};

PopupMenus* replacement = nullptr; // message thread only
} // namespace

PopupMenus& popupMenus()
{
    static FrameworkPopupMenus framework;
    return replacement != nullptr ? *replacement : framework;
}

RecordingPopupMenus::RecordingPopupMenus()
    : previous (replacement)
{
    replacement = this;
}

RecordingPopupMenus::~RecordingPopupMenus()
{
    replacement = previous;
}

void RecordingPopupMenus::show (juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                                std::function<void (int)> onResult)
{
    Shown entry;
    // The labels are collected before the menu is moved into the entry below.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (!item.isSeparator && item.subMenu == nullptr)
            entry.items.add (juce::String (item.itemID) + " " + item.text);
    }
    entry.menu = std::move (menu);
    entry.options = options;
    entry.onResult = std::move (onResult);
    shown.push_back (std::move (entry));
}

void RecordingPopupMenus::choose (size_t index, int itemId)
{
    // A moved-from std::function has an unspecified value, so it is cleared explicitly. Both steps
    // precede the call, which may show another menu and reallocate the vector.
    auto callback = std::move (shown.at (index).onResult);
    shown.at (index).onResult = nullptr;
    if (callback)
        callback (itemId);
}
} // namespace platform
