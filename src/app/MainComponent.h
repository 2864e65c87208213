#pragma once

// The connection controller: the main window's content. It follows the unit from unplugged through
// connected to the editor screen or the firmware update, and shows one of three full-window
// screens: the disconnected screen, the connected screen, the editor screen.
//
//   unplugged --deviceConnected--> asking (0x500 sent, repeated every answerTimeoutMs, at most 3 times)
//   asking --state 0--> update software: connected screen with its update button (509)
//          update button --> 0x501 sent --synced--> firmware file chosen (251) --> firmware update
//   asking --state 1--> reading (250): the patch list behind a progress window, the compatibility
//          check after the global block (372), then the editor screen (240, 229)
//   firmware update: the driver (FirmwareUpdateDriver) takes every id while it runs, until 240
//   any state --deviceDisconnected--> unplugged: transfers and windows dropped, boxes dismissed
//   editing --factory reset started (368) / done (369)--> reading again
//
// Device reports arrive as listener calls; screen work happens in handleCommandMessage. The
// controller joins the device listener list only once the update check has finished.

#include "app/CheckUpdate.h"
#include "app/ConnectedView.h"
#include "app/DisconnectedView.h"
#include "app/GetPresetsThread.h"
#include "app/TipsCloseListener.h"
#include "app/TipsView.h"
#include "device/FirmwareUpdate.h"
#include "device/FirmwareUpdateDriver.h"
#include "device/MIDIListener.h"
#include "model/ListenerRegistration.h"
#include "device/ProgressWindows.h"
#include "device/RequestPreset.h"
#include "editor/MainView.h"
#include "platform/MessageBoxes.h"
#include "widgets/DefaultLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

class MainComponent : public juce::Component, public MIDIListener, public TipsCloseListener, private juce::Timer
{
public:
    using ConnectedView = ::ConnectedView;

    /** Ids the controller posts to itself. */
    enum OwnCommand
    {
        startRead = 250,
        chooseFirmwareFile = 251,
        factoryResetStarted = 368,
        factoryResetDone = 369,
        showConnectedView = 509,
        showConnectedViewForRead = 510
    };

    /** The editor's own release and its marker. */
    static constexpr int kEditorVersionValue = 126;

    explicit MainComponent (UpdateRequestSettings updateSettings = {});
    ~MainComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;

    void skipConnectedView() override;
    void deviceConnected() override;
    void deviceDisconnected() override;
    void handleSoftState (int state) override;
    void handleSynSoft (bool synced) override;
    void startResetFactory (juce::uint8 value) override;

    /** Gives the visible screen the full size. */
    void resizeView();

    /** Where the main window goes when the editor screen shows: (40, 30), or as near it as keeps the
        window's right and bottom edges on the display there. */
    static juce::Point<int> editorWindowPositionFor (const juce::Component& window);

    /** The patch-list reading: the router's half for normal mode. */
    void handerRequestPresetMsg (int commandId);
    /** The firmware update's half: every id while the unit is not in normal mode. */
    void handerUpdateFirmwareMsg (int commandId);

    /** The compatibility check after the global block: asks about newer releases and decides
        whether this editor can work with the unit's firmware. True: the read goes on. */
    bool checkCompatibility();

    //==========================================================================
    std::unique_ptr<DefaultLookAndFeel> lookAndFeel;
    std::unique_ptr<MainView> mainView;
    std::unique_ptr<RequestPreset> requestPreset;
    std::unique_ptr<DisconnectedView> disconnectedView;
    /** The read's progress window; it deletes itself when it ends, and then reads null. */
    juce::WeakReference<OwnerFedProgressWindow> getPresetsThread;
    std::unique_ptr<FirmwareUpdate> firmwareUpdate;
    /** What the firmware driver reaches of this controller. */
    class FirmwareShell;
    std::unique_ptr<FirmwareShell> firmwareShell;
    std::unique_ptr<FirmwareUpdateDriver> firmwareDriver;
    /** The firmware update's progress window, as getPresetsThread. */
    juce::WeakReference<DemoBackgroundThread> firmwareProgress;
    /** True while no firmware update runs. */
    bool firmwareIdle() const { return firmwareDriver->firmwareIdle; }
    bool connected = false;
    std::atomic<int> softState{-1};
    std::unique_ptr<ConnectedView> connectedView;
    std::unique_ptr<DemoVersionTip> tipsView;
    CheckUpdate checkUpdate;

    /** How long an answer to 0x500 or 0x501 is waited for. Tests shorten it. */
    int answerTimeoutMs = 5000;
    static constexpr int kSoftStateRequests = 3;
    static constexpr int kReaderTimeoutMs = 5000;

private:
    enum class Waiting
    {
        nothing,
        softState,
        syncState
    };

    void timerCallback() override;
    void expectAnswer (Waiting what);
    void showConnectError();
    void showNotice (platform::NoticeIcon icon, const juce::String& text);
    void onUpdatePressed();
    void chooseFirmware();
    void firmwareFileChosen (const juce::File& file);
    void closeFirmwareWindow();
    void resetFactoryStarted();
    void resetFactoryDone();
    void showEditorAfterRead();
    void placeTipsForFirstRun();
    void closeReadWindow (bool cancelled);
    void dropReadWindow();
    void openUrl (const juce::String& page);

    // The patch-list reader; every use of it goes through these.
    bool createReader();
    bool hasReader() const;
    void deleteReader();
    void resetReader();
    void readerSendData();
    void readerStartTimer();
    /** Takes the first read step when the unit's ports are open, else reports the missing unit. */
    void beginReading();
    int readerStep() const;
    double readerProgress() const;

    Waiting waiting = Waiting::nothing;
    int softStateRequestsSent = 0;

    /** The place in the device link's listeners; last, so it goes first. */
    ListenerRegistration deviceRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
