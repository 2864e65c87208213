#pragma once

// The harness's --timing: the moments of a start on standard output, then the harness quits.
//
//   timing initialise <ms>      the application's initialise began
//   timing first-frame <ms>     the main window's first frame was painted
//   timing editor-screen <ms>   the first frame of the editor screen was painted
//
// Each <ms> is the steady clock (CLOCK_MONOTONIC on Linux, the same in every process) in
// milliseconds, so whoever started the process can subtract the moment it started it. A frame is
// seen by an empty component over the whole window, which the window paints last in every frame.

#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <cstdio>
#include <functional>

class StartTiming : private juce::Component
{
public:
    /** The steady clock now, in milliseconds. */
    static double now()
    {
        return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    /** Watches the frames of `window`; `editorScreenShown` tells whether the editor screen is up. */
    StartTiming (juce::DocumentWindow& window, double initialiseStarted, std::function<bool()> editorScreenShown)
        : editorShown (std::move (editorScreenShown))
    {
        print ("initialise", initialiseStarted);
        setInterceptsMouseClicks (false, false);
        window.Component::addAndMakeVisible (this); // over the content and the title bar
        setBounds (window.getLocalBounds());
        setAlwaysOnTop (true);
    }

    ~StartTiming() override
    {
        if (auto* parent = getParentComponent())
            parent->removeChildComponent (this);
    }

private:
    void paint (juce::Graphics&) override
    {
        if (!firstFrame)
        {
            firstFrame = true;
            print ("first-frame", now());
        }
        if (!editorFrame && editorShown())
        {
            editorFrame = true;
            print ("editor-screen", now());
            juce::MessageManager::callAsync ([] { juce::JUCEApplicationBase::quit(); });
        }
    }

    void parentSizeChanged() override { setBounds (getParentComponent()->getLocalBounds()); }

    static void print (const char* moment, double ms)
    {
        std::printf ("timing %s %.3f\n", moment, ms);
        std::fflush (stdout);
    }

    std::function<bool()> editorShown;
    bool firstFrame = false, editorFrame = false;
};
