#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Web addresses that come from data files (language files, settings) open only as https: pages,
    handed to the desktop's opener as one argument without a shell. */
namespace weblinks
{
/** True for a well-formed https: address (the platform opener's rule). */
bool isOpenableWebAddress (const juce::String& address);

/** Opens an openable address through the platform opener; anything else is ignored. True when an
    opener started. */
bool openWebAddress (const juce::String& address);

/** The maker's firmware support page, on the maker's site of the build setting ORVANE_MAKER_SITE_BASE:
    the release table's built-in pages and the notes window's "Download firmware" link. */
juce::String makerFirmwareSupportPage();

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
