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

int findId (const juce::PopupMenu& menu, const juce::String& text)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.subMenu != nullptr)
        {
            if (const int id = findId (*item.subMenu, text); id != 0)
                return id;
        }
        else if (item.text == text)
        {
            return item.itemID;
        }
    }
    return 0;
}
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
    requests.push_back ({std::move (menu), options, std::move (onResult)});
}

int RecordingPopupMenus::open() const
{
    int count = 0;
    for (const auto& request : requests)
        count += request.answered ? 0 : 1;
    return count;
}

void RecordingPopupMenus::answer (size_t index, int itemId)
{
    auto& request = requests.at (index);
    jassert (!request.answered);
    request.answered = true;
    if (auto callback = std::move (request.onResult))
        callback (itemId);
}

int RecordingPopupMenus::idOf (size_t index, const juce::String& text) const
{
    return findId (requests.at (index).menu, text);
}
} // namespace platform
