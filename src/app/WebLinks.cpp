#include "app/WebLinks.h"

#include "platform/Opener.h"

namespace weblinks
{
bool isOpenableWebAddress (const juce::String& address)
{
    return platform::isWellFormedHttpsAddress (address);
}

bool openWebAddress (const juce::String& address)
{
    return isOpenableWebAddress (address) && platform::openUrl (address);
}

WebLinkButton::WebLinkButton (const juce::String& text, const juce::String& linkAddress)
    : juce::HyperlinkButton (text, juce::URL (linkAddress))
    , address (linkAddress)
{
}

void WebLinkButton::clicked()
{
    openWebAddress (address);
}
} // namespace weblinks
