#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Web addresses that come from data files (language files, settings) open only as https: pages,
    handed to the desktop's opener as one argument without a shell. */
namespace weblinks
{
/** True for an https: address without white space, control characters or quotes. */
bool isOpenableWebAddress (const juce::String& address);

/** Opens an openable address in the browser; anything else is ignored. True when an opener started. */
bool openWebAddress (const juce::String& address);

using Opener = std::function<bool (const juce::String&)>;

/** Receives every openable address instead of the browser; an empty opener restores it. */
void setOpenerForTests (Opener opener);

/** A hyperlink whose click goes through openWebAddress. */
class WebLinkButton : public juce::HyperlinkButton
{
public:
    WebLinkButton (const juce::String& text, const juce::String& address);

protected:
    void clicked() override;

private:
    juce::String address;
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WebLinkButton)
};
} // namespace weblinks
