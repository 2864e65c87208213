/*
 * Lets an address reach the platform opener only after the https check, and sends link button
 * clicks the same way.
 */
#include "app/WebLinks.h"

#include "platform/Opener.h"

#ifndef ORVANE_MAKER_SITE_BASE
#error "ORVANE_MAKER_SITE_BASE is set for this file in src/CMakeLists.txt"
#endif

namespace weblinks
{
bool isOpenableWebAddress (const juce::String& address)
{
    return platform::isWellFormedHttpsAddress (address);
}

bool openWebAddress (const juce::String& address)
{
    // The check comes first and short-circuits, so a refused address returns false without
    // starting anything.
    return isOpenableWebAddress (address) && platform::openUrl (address);
}

juce::String makerFirmwareSupportPage()
{
    return juce::String (ORVANE_MAKER_SITE_BASE) + "/support/29.html";
}

WebLinkButton::WebLinkButton (const juce::String& text, const juce::String& linkAddress)
    : juce::HyperlinkButton (text, juce::URL (linkAddress))
    , address (linkAddress)
{
}

// Replaces the base class's own launch of its URL.
void WebLinkButton::clicked()
{
    openWebAddress (address);
}
} // namespace weblinks
