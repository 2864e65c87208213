#pragma once

// A window on the desktop of a process without a display: a top-level component whose peer stands
// in for the platform's window. The framework's own keyboard focus and key delivery then run as in
// a real window: a key goes from the peer to the focused component, its key listeners first, then
// up its parents; a text field that loses the focus commits or drops its edit as it would there.

#include "sim/HeadlessDisplay.h"
#include "support/TestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace views_test
{
class PeerWindow : public juce::Component
{
public:
    /** Puts `content` in a window of its size at the top left of the (made-up) display. */
    explicit PeerWindow (juce::Component& content)
    {
        sim::ensureDisplay();
        setBounds (content.getBounds().withPosition (0, 0));
        addAndMakeVisible (content);
        content.setTopLeftPosition (0, 0);
        setVisible (true);
        addToDesktop (0);
    }

    ~PeerWindow() override
    {
        removeFromDesktop();
        removeAllChildren();
    }

    /** A key pressed on the keyboard, as the platform hands it to the window; whether it was used. */
    bool press (const juce::KeyPress& key)
    {
        const bool used = getPeer()->handleKeyPress (key);
        testing_support::pumpFor (5);
        return used;
    }

    /** Characters typed one key at a time. */
    void type (const juce::String& text)
    {
        for (auto character : text)
            press (juce::KeyPress (0, {}, character));
    }

    /** The window loses the keyboard focus to another application. */
    void deactivate()
    {
        peer().focused = false;
        getPeer()->handleFocusLoss();
        testing_support::pumpFor (20);
    }

private:
    class Peer : public juce::ComponentPeer
    {
    public:
        Peer (juce::Component& c, int flags)
            : juce::ComponentPeer (c, flags)
        {
        }

        void* getNativeHandle() const override { return nullptr; }
        void setVisible (bool) override {}
        void setTitle (const juce::String&) override {}
        void setBounds (const juce::Rectangle<int>& newBounds, bool) override { bounds = newBounds; }
        juce::Rectangle<int> getBounds() const override { return bounds; }
        juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
        juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
        void setMinimised (bool) override {}
        bool isMinimised() const override { return false; }
        void setFullScreen (bool) override {}
        bool isFullScreen() const override { return false; }
        void setIcon (const juce::Image&) override {}
        bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
        OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
        juce::BorderSize<int> getFrameSize() const override { return {}; }
        bool setAlwaysOnTop (bool) override { return false; }
        void toFront (bool) override {}
        void toBehind (juce::ComponentPeer*) override {}
        bool isFocused() const override { return focused; }
        void grabFocus() override { focused = true; }
        void repaint (const juce::Rectangle<int>&) override {}
        void performAnyPendingRepaintsNow() override {}
        void setAlpha (float) override {}
        juce::StringArray getAvailableRenderingEngines() override { return {}; }
        void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

        juce::Rectangle<int> bounds;
        bool focused = true;
    };

    Peer& peer() { return *static_cast<Peer*> (getPeer()); }

    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override { return new Peer (*this, styleFlags); }

    JUCE_DECLARE_NON_COPYABLE (PeerWindow)
};
} // namespace views_test
