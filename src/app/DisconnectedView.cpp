/*
 * Draws the screen for the disconnected state and opens a modal notes window with the supported
 * firmware and two links. A click on the screen's button builds the window around a
 * DisconnectedInfoView and runs a modal loop until the window goes away. The window's close button
 * deletes it directly, while the content's button, a connecting device and the view's destructor
 * go through deleteInfoWindow. The view must outlive the window, which uses its look-and-feel and
 * calls back into it.
 */
#include "app/DisconnectedView.h"

#include "app/ScreenLayout.h"
#include "device/MIDIManager.h"
#include "model/ConstVar.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

namespace
{
constexpr auto kEditorVersion = "1.2.6";
constexpr auto kSupportedFirmware = "V3.4";
constexpr int kNotesTitleBarHeight = 30;

void styleLink (juce::HyperlinkButton& link, const juce::Font& font)
{
    link.setFont (font, false, juce::Justification::centred);
    link.setColour (juce::HyperlinkButton::textColourId, lookColours::gold);
}
} // namespace

//==============================================================================
DisconnectedInfoView::DisconnectedInfoView()
{
    const auto linkFont = scaledFont (10.0f);

    downloadLink = std::make_unique<weblinks::WebLinkButton> (juce::translate ("Download firmware"),
                                                              weblinks::makerFirmwareSupportPage());
    styleLink (*downloadLink, linkFont);
    addAndMakeVisible (*downloadLink);

    // Without an address in the language file the link carries the key itself, which opens nothing.
    moreLink =
        std::make_unique<weblinks::WebLinkButton> (juce::translate ("More"), juce::translate ("moreInformation"));
    styleLink (*moreLink, linkFont);
    addAndMakeVisible (*moreLink);

    iknowButton = std::make_unique<juce::ImageButton>();
    iknowButton->setName ("iknow");
    addAndMakeVisible (*iknowButton);
    setButtonPictures (*iknowButton, juce::translate ("iknow"));
    iknowButton->addListener (this);

    addAndMakeVisible (notesText);
    notesText.setMultiLine (true, true);
    noBordsLook.setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    notesText.setLookAndFeel (&noBordsLook);
    notesText.setJustification (juce::Justification::centred);
    notesText.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentWhite);
    notesText.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentWhite);
    notesText.setReadOnly (true);
    // The font must be set before the text, because a TextEditor applies its current font only to
    // text added afterwards.
    notesText.setFont (scaledFont (11.0f));
    notesText.setText (composeNotesText(), juce::dontSendNotification);
}

DisconnectedInfoView::~DisconnectedInfoView()
{
    iknowButton->removeListener (this);
    // The editor must let go of noBordsLook before that member is destroyed, as it holds only a
    // plain reference to it.
    notesText.setLookAndFeel (nullptr);
}

juce::String DisconnectedInfoView::composeNotesText()
{
    return juce::translate ("The Orvane Editor V") + kEditorVersion +
           juce::translate (" supports these firmware versions that listed below:") + "\n\n" + kSupportedFirmware;
}

// The frame runs down the left side, along the bottom and up the right, leaving the top open. Its
// 2-pixel stroke is centred on the edges, so one pixel falls inside; the picture leaves that pixel
// free. At 1000 x 572 it covers 998 x 571 from x = 1.
void DisconnectedInfoView::paint (juce::Graphics& g)
{
    juce::Path frame;
    frame.startNewSubPath (0.0f, 0.0f);
    frame.lineTo (0.0f, (float)getHeight());
    frame.lineTo ((float)getWidth(), (float)getHeight());
    frame.lineTo ((float)getWidth(), 0.0f);
    g.setColour (lookColours::gold);
    g.strokePath (frame, juce::PathStrokeType (2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    drawPictureStretched (g, "Background/" + juce::translate ("disconnected_background.png"),
                          {1, 0, getWidth() - 2, getHeight() - 1});
}

void DisconnectedInfoView::resized()
{
    const auto s = ConstVar::getInstance()->scale;
    notesText.setBounds (scaled (390, s), scaled (130, s), scaled (173, s), scaled (80, s));
    downloadLink->setBounds (scaled (375, s), scaled (220, s), scaled (200, s), scaled (30, s));
    moreLink->setBounds (scaled (375, s), scaled (260, s), scaled (200, s), scaled (20, s));
    // 60 is half of the button's width of 120, so the two numbers must change together.
    iknowButton->setBounds (centredAt (getWidth() / 2, 60, s), scaled (460, s), scaled (120, s), scaled (24, s));
}

void DisconnectedInfoView::buttonClicked (juce::Button* button)
{
    // onClose deletes the window that holds this view, so no member may be touched after the call.
    if (button != nullptr && button->getName().equalsIgnoreCase ("iknow") && onClose)
        onClose();
}

//==============================================================================
DisconnectedView::DisconnectedInfoWindow::DisconnectedInfoWindow (DisconnectedView& openedBy, bool onDesktop)
    : juce::DocumentWindow (juce::translate ("Notes"), lookColours::dialogBackground, juce::DocumentWindow::closeButton,
                            onDesktop)
{
    setContentNonOwned (&content, false);
    owner = &openedBy;
}

DisconnectedView::DisconnectedInfoWindow::~DisconnectedInfoWindow()
{
    // The content is a member of this window and not owned by the base class, so it is detached
    // before it is destroyed. The look-and-feel is released because it belongs to the opener.
    clearContentComponent();
    setLookAndFeel (nullptr);
}

void DisconnectedView::DisconnectedInfoWindow::closeButtonPressed()
{
    // This requires the window to be created with new. infoWindow then reads as null, so a later
    // deleteInfoWindow does nothing.
    delete this;
}

//==============================================================================
DisconnectedView::DisconnectedView()
{
    nextButton = std::make_unique<juce::ImageButton> ("next");
    addAndMakeVisible (*nextButton);
    setButtonPictures (*nextButton, juce::translate ("info"));
    nextButton->addListener (this);
    // Without a manager the screen still works, but a connecting device does not close the notes.
    if (auto* manager = MIDIManager::midiManager)
        deviceRegistration = manager->listeners.join (*this);
}

DisconnectedView::~DisconnectedView()
{
    // Leaving the device listeners first keeps deviceConnected from arriving while the window and
    // the button are being taken down.
    deviceRegistration.reset();
    deleteInfoWindow();
    nextButton->removeListener (this);
}

void DisconnectedView::paint (juce::Graphics& g)
{
    drawPictureStretched (g, "Background/disconnected.png", getLocalBounds());
}

void DisconnectedView::resized()
{
    const auto s = storeScaleFromWidth (getWidth());
    nextButton->setBounds (centredAt (0.5 * getWidth(), 185, s), scaled (420, s), scaled (370, s), scaled (50, s));
}

void DisconnectedView::buttonClicked (juce::Button*)
{
    showInfoWindow();
}

void DisconnectedView::deviceConnected()
{
    deleteInfoWindow();
}

void DisconnectedView::deleteInfoWindow()
{
    // Clear the pointer first: deleting the window can run code that looks at it.
    if (auto* window = infoWindow.getComponent())
    {
        infoWindow = nullptr;
        delete window;
    }
}

DisconnectedView::DisconnectedInfoWindow* DisconnectedView::createInfoWindow (bool onDesktop)
{
    auto* window = new DisconnectedInfoWindow (*this, onDesktop);
    window->content.onClose = [this] { deleteInfoWindow(); };
    infoWindow = window;
    window->setLookAndFeel (&windowLook);

    const auto s = ConstVar::getInstance()->scale;
    // The casts cut toward zero: a scale of 1.2 gives 1200 x 686, from 686.4. The title bar is
    // taken out of this height, not added to it.
    const auto w = (int)(1000.0 * (double)s);
    const auto h = (int)(572.0 * (double)s);
    juce::Rectangle<int> usable (0, 0, w, h);
    if (auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        usable = display->userArea;
    // The window is centred in the display's user area but keeps its size even if that area is
    // smaller. Without a primary display it sits at 0, 0.
    window->setBounds (usable.withSizeKeepingCentre (w, h));

    window->setResizable (false, false);
    window->setUsingNativeTitleBar (false);
    window->setTitleBarTextCentred (false);
    window->setTitleBarHeight (kNotesTitleBarHeight);
    return window;
}

void DisconnectedView::showInfoWindow()
{
    auto* window = createInfoWindow (true);
    window->setVisible (true);
    // The window can be deleted while this loop runs, and that is what ends it, so the pointer
    // must not be used after the call.
    window->runModalLoop();
}
