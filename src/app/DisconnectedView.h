#pragma once

#include "widgets/DocumentWindowLook.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "app/WebLinks.h"
#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The content of the notes window: the firmware versions this editor supports, a link to the
    firmware downloads, a link to more information and the "iknow" button that closes the window. */
class DisconnectedInfoView : public juce::Component, public juce::Button::Listener
{
public:
    DisconnectedInfoView();
    ~DisconnectedInfoView() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    /** A button named "iknow" (any case) calls onClose. */
    void buttonClicked (juce::Button* button) override;

    /** The notes text: the editor version and the supported firmware versions. */
    static juce::String composeNotesText();

    std::function<void()> onClose;
    NoBordsLookAndFeel noBordsLook;
    std::unique_ptr<juce::ImageButton> iknowButton;
    std::unique_ptr<weblinks::WebLinkButton> downloadLink;
    std::unique_ptr<weblinks::WebLinkButton> moreLink;
    juce::TextEditor notesText;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisconnectedInfoView)
};

/** The full-window screen shown while no unit is connected: a picture and the button that opens
    the modal notes window. The window closes when the unit is found. It listens to the device link
    (when there is one) for its whole life. */
class DisconnectedView : public juce::Component, public juce::Button::Listener, public MIDIListener
{
public:
    class DisconnectedInfoWindow : public juce::DocumentWindow
    {
    public:
        DisconnectedInfoWindow (DisconnectedView& owner, bool onDesktop);
        ~DisconnectedInfoWindow() override;

        /** Deletes the window. */
        void closeButtonPressed() override;

        DisconnectedInfoView content;
        DisconnectedView* owner = nullptr;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisconnectedInfoWindow)
    };

    DisconnectedView();
    /** Deletes a notes window that is still open, so it never outlives its look. */
    ~DisconnectedView() override;

    void paint (juce::Graphics& g) override;
    /** Sets the UI scale from the width, then centres nextButton. */
    void resized() override;
    /** Opens the notes window. */
    void buttonClicked (juce::Button*) override;

    /** Called by the device poll while the unit's port is present: closes an open notes window. */
    void deviceConnected() override;

    /** Builds the notes window and runs it modally; returns once the window is gone. */
    void showInfoWindow();
    /** Builds the notes window without running it; showInfoWindow puts it on the desktop. */
    DisconnectedInfoWindow* createInfoWindow (bool onDesktop);

    DocumentWindowLook windowLook;
    juce::Component::SafePointer<DisconnectedInfoWindow> infoWindow;
    std::unique_ptr<juce::ImageButton> nextButton;

private:
    void deleteInfoWindow();

    /** The place in the device link's listeners; last, so it goes first. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DisconnectedView)
};
