#pragma once

// The application object, the main window and the window scale kept under the settings key "Rate".

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The scale a stored "Rate" value asks for: its leading decimal number, read the same in every
    locale. Empty, unreadable or outside 0.8 to 2.0 gives none, which means scale 1.0. The legacy
    values "Rate 1.0" and "Rate 1.2" are not handled here (see readStartScale). */
std::optional<float> scaleFromRate (const juce::String& rate);

/** The text stored under "Rate" for a scale: general decimal form with at most six significant
    digits, in every locale ("1.2", "1"). */
juce::String rateText (float scale);

/** The content size for a scale: 1000 x 572 times the scale, cut toward zero. */
juce::Rectangle<int> contentBoundsForScale (float scale);

/** Reads "Rate" at start, rewriting the legacy values; none when the file is unreadable or holds
    no usable value (the content then gets 1000 x 572). Nothing is written on a first start. */
std::optional<float> readStartScale();

/** Stores the UI scale under "Rate" and saves at once. */
void storeScale (float scale);

//==============================================================================
/** Keeps the window's content, not the window with its title bar, at 1000:572 within 800 x 458 to
    2000 x 1144, and stores the scale when the user lets go of the resizer. */
class ContentComponentConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    explicit ContentComponentConstrainer (juce::ResizableWindow& window);

    void checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previousBounds,
                      const juce::Rectangle<int>& limits, bool isStretchingTop, bool isStretchingLeft,
                      bool isStretchingBottom, bool isStretchingRight) override;
    void resizeEnd() override;

private:
    juce::ResizableWindow& window;
};

//==============================================================================
class LK700Application : public juce::JUCEApplication
{
public:
    class MainWindow : public juce::DocumentWindow
    {
    public:
        /** onDesktop false builds the window off the desktop (tests). */
        explicit MainWindow (const juce::String& name, bool onDesktop = true);
        ~MainWindow() override;

        void closeButtonPressed() override;

        std::unique_ptr<ContentComponentConstrainer> constrainer;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

    LK700Application();
    ~LK700Application() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    /** Creates the process-wide objects on the message thread, before any window. */
    static void createSingletons();

    std::unique_ptr<MainWindow> mainWindow;
};
