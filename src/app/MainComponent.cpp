/*
 * Steers the main window from an unplugged unit to the editor screen or a firmware update. Device
 * callbacks mostly record state and post command ids; handleCommandMessage does the screen work
 * and passes the id to the patch-list half when softState is 1, else to the firmware half. One
 * timer watches the single pending question, which waiting names. Both progress windows are held
 * by weak references and can vanish on their own, so test them for null before use. Unplugging
 * sets softState to -1 and drops the reader, the windows and open boxes.
 */
#include "app/MainComponent.h"

#include "app/Application.h"
#include "app/ScreenLayout.h"
#include "app/VersionsManager.h"
#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "platform/Settings.h"
#include "model/SettingsKeys.h"
#include "app/UpdateKeys.h"
#include "model/ConstVar.h"
#include "platform/FileChoosers.h"
#include "platform/MessageBoxes.h"
#include "platform/Opener.h"
#include "platform/PreferredLanguage.h"

namespace
{
// A request to 0x500 arms the answer timer for Waiting::softState. One to 0x501 arms it for
// Waiting::syncState only when the update button asks, and 0x20110 is sent without waiting.
constexpr unsigned int kSoftStateAddress = 0x500;
constexpr unsigned int kSyncStateAddress = 0x501;
constexpr unsigned int kGlobalSettingAddress = 0x20110;
constexpr juce::uint8 kResetStarted = 0;
constexpr juce::uint8 kResetDone = 100; // 'd'
const juce::Point<int> kEditorWindowPosition{40, 30};

MIDIManager& link()
{
    return *MIDIManager::instance();
}

/** The supported firmware range of an editor release: the first and the last of its list. */
bool supportsFirmware (const SoftwareModel& release, int firmwareValue)
{
    const auto pieces = splitString (release.fmwr_ver, ',');
    // Only the two ends count: pieces that convert to 100, 103 and 110 admit 105 as well, though
    // no piece names it. An empty list gives the range 0 to 0, which only the value 0 passes.
    const auto lower = pieces.isEmpty() ? 0 : valueForFirmwareVersion (pieces[0]);
    const auto upper = pieces.isEmpty() ? 0 : valueForFirmwareVersion (pieces[pieces.size() - 1]);
    return lower <= firmwareValue && firmwareValue <= upper;
}

/** This editor's release entry for the product that supports the firmware, or null. */
const SoftwareModel* releaseSupporting (int product, int firmwareValue)
{
    // The first match wins. Entries for other editor versions are passed over, because the
    // question is whether this editor, value 126, can work with the firmware.
    for (auto* release : VersionsManager::instance()->softwareList)
        if (release->product_id == product &&
            valueForSoftVersion (release->version) == MainComponent::kEditorVersionValue &&
            supportsFirmware (*release, firmwareValue))
            return release;
    return nullptr;
}

platform::QuestionBox downloadQuestion (const juce::String& text)
{
    platform::QuestionBox box;
    box.icon = juce::MessageBoxIconType::InfoIcon;
    box.message = text;
    box.firstButton = TRANS ("Download");
    box.secondButton = TRANS ("Cancel");
    return box;
}
} // namespace

//==============================================================================
class MainComponent::FirmwareShell : public FirmwareUpdateDriver::Shell
{
public:
    explicit FirmwareShell (MainComponent& controllerToUse)
        : controller (controllerToUse)
    {
    }

    int softState() const override { return controller.softState.load(); }
    void setSoftState (int state) override { controller.softState = state; }
    void showUpdateButton() override { controller.connectedView->updateButton.setVisible (true); }
    bool hasProgressWindow() const override { return controller.firmwareProgress != nullptr; }

    void feedProgressWindow (float progress, int current, int total) override
    {
        // The weak reference reads null once the window has gone, so a late step from the driver
        // is dropped here.
        if (auto* window = controller.firmwareProgress.get())
        {
            window->progress = progress;
            window->current = current;
            window->total = total;
        }
    }

    void closeProgressWindow() override { controller.closeFirmwareWindow(); }
    void forgetProgressWindow() override { controller.firmwareProgress = nullptr; }
    juce::Component* boxOwner() override { return &controller; }

    juce::String publishedFirmwareMd5() const override
    {
        if (const auto* latest = VersionsManager::instance()->getLatestFirmware())
            return latest->md5;
        return {};
    }

private:
    MainComponent& controller;
};

//==============================================================================
MainComponent::MainComponent (UpdateRequestSettings updateSettings)
    : checkUpdate (std::move (updateSettings))
{
    lookAndFeel = std::make_unique<DefaultLookAndFeel>();
    juce::LookAndFeel::setDefaultLookAndFeel (lookAndFeel.get());
    setApplicationColours (*lookAndFeel);

    DataManager::instance();

    // Without a stored scale the window is sized for 1.0 and ConstVar keeps the scale it has.
    // setSize calls resized while disconnectedView is still null, the case for which resizeView
    // returns early.
    const auto scale = readStartScale();
    if (scale.has_value())
        ConstVar::getInstance()->scale = *scale;
    const auto content = contentBoundsForScale (scale.value_or (1.0f));
    setSize (content.getWidth(), content.getHeight());

    firmwareUpdate = std::make_unique<FirmwareUpdate> (this);
    firmwareShell = std::make_unique<FirmwareShell> (*this);
    firmwareDriver = std::make_unique<FirmwareUpdateDriver> (*firmwareShell, *firmwareUpdate);

    tipsView = std::make_unique<DemoVersionTip>();

    connectedView = std::make_unique<ConnectedView>();
    addChildComponent (*connectedView);
    connectedView->setBounds (0, 0, getWidth(), getHeight());

    disconnectedView = std::make_unique<DisconnectedView>();
    addAndMakeVisible (*disconnectedView);

    resizeView();

    // Set before startThread below, so a check that ends quickly still finds its callback. The
    // isActive test keeps a second report from joining the listener list again.
    checkUpdate.onFinished = [this] (int)
    {
        // Called on the message thread, where the listener list may be changed.
        if (!deviceRegistration.isActive())
            deviceRegistration = link().listeners.join (*this);
    };
    connectedView->onUpdate = [this] { onUpdatePressed(); };
    checkUpdate.startThread();
}

MainComponent::~MainComponent()
{
    // No report may reach a half-destroyed controller.
    deviceRegistration.reset();
    stopTimer();

    delete getPresetsThread.get(); // closes without reporting
    getPresetsThread = nullptr;
    deleteReader();
    delete firmwareProgress.get();
    // The driver goes before the update object because it was built with references to it and to
    // the shell; the shell is a member and outlives this body.
    firmwareDriver.reset();
    firmwareUpdate.reset(); // leaves the listener list itself

    mainView.reset();
    connectedView.reset();
    disconnectedView.reset();
    tipsView.reset();
    checkUpdate.onFinished = nullptr;
    // JUCE does not own the default look, so it is withdrawn after the screens are gone and before
    // the lookAndFeel member is destroyed.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void MainComponent::paint (juce::Graphics&)
{
    // Showing or hiding a screen does not call resized, so painting fits the visible one as well.
    // Setting bounds that have not changed does nothing in JUCE, so this does not cause endless
    // repaints.
    resizeView();
}

void MainComponent::resized()
{
    resizeView();
}

void MainComponent::resizeView()
{
    if (disconnectedView == nullptr)
        return; // still being built
    // Only the first visible screen in this order is sized; the others keep their old size until
    // they are shown. The tips overlay is a child of the editor screen, hence its local bounds.
    if (mainView != nullptr && mainView->isVisible())
    {
        mainView->setBounds (getLocalBounds());
        tipsView->setBounds (mainView->getLocalBounds());
    }
    else if (disconnectedView->isVisible())
    {
        disconnectedView->setSize (getWidth(), getHeight());
    }
    else if (connectedView->isVisible())
    {
        connectedView->setSize (getWidth(), getHeight());
    }
}

//==============================================================================
void MainComponent::deviceConnected()
{
    // The device poll may report the same unit again and again; only the first report after an
    // unplugging sends the question.
    if (connected)
        return;
    connected = true;
    softStateRequestsSent = 1;
    link().sendRequestDataMsg (kSoftStateAddress);
    expectAnswer (Waiting::softState);
}

void MainComponent::handleSoftState (int state)
{
    if (waiting == Waiting::softState)
        expectAnswer (Waiting::nothing);
    // A repeated report of the same state must not start a second read or show the connected
    // screen over the editor.
    if (state == softState.load())
        return;
    // Stored before the post, since handleCommandMessage routes startRead by this value: with 1 it
    // reaches handerRequestPresetMsg, while the firmware half would not start a read.
    softState = state;
    if (state == 1)
    {
        DataManager::instance();
        PresetManager::instance();
        link().sendRequestDataMsg (kGlobalSettingAddress);
        postCommandMessage (startRead);
    }
    else if (state == 0)
    {
        postCommandMessage (showConnectedView);
    }
}

void MainComponent::skipConnectedView()
{
    postCommandMessage (showConnectedViewForRead);
}

void MainComponent::handleSynSoft (bool synced)
{
    // The editor also asks 0x501 after every read; only the update button's question leads to the
    // firmware file choice, so an answer that meets an unplugging opens no chooser.
    const bool askedByUpdateButton = waiting == Waiting::syncState;
    if (askedByUpdateButton)
        expectAnswer (Waiting::nothing);
    if (!synced)
    {
        showConnectError();
        if (softState == 0)
            connectedView->updateButton.setVisible (true);
        return;
    }
    if (askedByUpdateButton && softState != 1)
        postCommandMessage (chooseFirmwareFile);
}

// Only 0 and 100 are acted on; a value between them, such as 50, posts nothing.
void MainComponent::startResetFactory (juce::uint8 value)
{
    if (value == kResetStarted)
        postCommandMessage (factoryResetStarted);
    else if (value == kResetDone)
        postCommandMessage (factoryResetDone);
}

void MainComponent::deviceDisconnected()
{
    // Cleared first, because code that resumes after a modal box or a file chooser tests it to
    // learn that the unit has gone.
    connected = false;
    expectAnswer (Waiting::nothing);
    connectedView->setVisible (false);
    disconnectedView->setBounds (0, 0, getWidth(), getHeight());
    disconnectedView->setVisible (true);
    // With -1 the next report of 0 or 1 counts as a change, even if the unit comes back in the
    // state it left. timerCallback also repeats its question only while the state is -1.
    softState = -1;

    if (mainView != nullptr)
    {
        mainView->cancelLongOperations();
        mainView->setVisible (false); // the tips overlay lies on it and goes with it
    }
    // No update is running any more.
    delete firmwareProgress.get(); // closes without reporting
    firmwareProgress = nullptr;
    firmwareUpdate->reset();
    // Without this the driver would go on claiming command ids for an update that has ended.
    firmwareDriver->firmwareIdle = true;

    dropReadWindow();
    deleteReader();
    // Dismissing the boxes lets a question still open in checkCompatibility return; it then finds
    // connected false and stops the read.
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
}

//==============================================================================
void MainComponent::expectAnswer (Waiting what)
{
    // There is one timer for both questions, so a new question replaces the pending one and starts
    // a full wait. Passing nothing is how an answer, a timeout or an unplugging ends the wait.
    waiting = what;
    if (what == Waiting::nothing)
        stopTimer();
    else
        startTimer (answerTimeoutMs);
}

void MainComponent::timerCallback()
{
    // JUCE timers repeat until stopped, so returning from this branch without calling expectAnswer
    // gives the repeated question another answerTimeoutMs of waiting.
    if (waiting == Waiting::softState && connected && softState == -1 && softStateRequestsSent <= kSoftStateRequests)
    {
        ++softStateRequestsSent;
        link().sendRequestDataMsg (kSoftStateAddress);
        return;
    }
    // Copied because expectAnswer overwrites waiting, and the kind of question still decides below
    // whether the update button comes back.
    const auto silentAbout = waiting;
    expectAnswer (Waiting::nothing);
    if (silentAbout == Waiting::nothing || !connected)
        return;
    showConnectError();
    if (silentAbout == Waiting::syncState && softState == 0)
        connectedView->updateButton.setVisible (true);
}

void MainComponent::showNotice (platform::NoticeIcon icon, const juce::String& text)
{
    platform::messageBoxes().notify (icon, text);
}

void MainComponent::showConnectError()
{
    showNotice (platform::NoticeIcon::information, TRANS ("Connect error!"));
}

void MainComponent::openUrl (const juce::String& page)
{
    platform::openUrl (page);
}

void MainComponent::onUpdatePressed()
{
    // Hidden at once so that the question cannot be sent twice. In state 0 it returns after a
    // refused or missing answer, or when the file choice is cancelled.
    connectedView->updateButton.setVisible (false);
    if (softState == 1)
    {
        postCommandMessage (startRead);
    }
    else if (softState == 0)
    {
        link().sendRequestDataMsg (kSyncStateAddress);
        expectAnswer (Waiting::syncState);
    }
    else
    {
        showConnectError();
    }
}

//==============================================================================
void MainComponent::handleCommandMessage (int commandId)
{
    switch (commandId)
    {
        case chooseFirmwareFile:
            chooseFirmware();
            return;
        case factoryResetStarted:
            resetFactoryStarted();
            break;
        case factoryResetDone:
            resetFactoryDone();
            break;
        case showConnectedView:
            connectedView->setVisible (true);
            disconnectedView->setVisible (false);
            if (softState == 0)
                connectedView->updateButton.setVisible (true);
            break;
        case showConnectedViewForRead:
            connectedView->updateButton.setVisible (false);
            connectedView->setSize (getWidth(), getHeight());
            connectedView->setVisible (true);
            disconnectedView->setVisible (false);
            break;
        default:
            break;
    }

    // The route follows the state when the id is handled, not when it was posted. A startRead
    // posted in normal mode goes to the firmware half if the unit was unplugged in between,
    // because softState is then -1, and no read starts.
    if (softState == 1)
        handerRequestPresetMsg (commandId);
    else
        handerUpdateFirmwareMsg (commandId);
}

void MainComponent::chooseFirmware()
{
    connectedView->updateButton.setVisible (false);
    // The answer may come after this component is deleted, so the callback holds a SafePointer and
    // does nothing once that is null.
    platform::fileChoosers().chooseFileToOpen (
        {{}, juce::File::getSpecialLocation (juce::File::userHomeDirectory), "*.bin"},
        [safe = juce::Component::SafePointer<MainComponent> (this)] (const juce::File& file)
        {
            if (safe != nullptr)
                safe->firmwareFileChosen (file);
        });
}

void MainComponent::firmwareFileChosen (const juce::File& file)
{
    if (!connected)
        return; // unplugged while the chooser was open
    // An empty File means that the chooser was cancelled, so the user gets the button back to try
    // again.
    if (file == juce::File())
    {
        if (softState == 0)
            connectedView->updateButton.setVisible (true);
        return;
    }

    // The weak reference does not own the window, so an earlier one has to be deleted before the
    // reference is overwritten. The new window is running before startUpdate, so the driver has
    // one to feed from its first step.
    delete firmwareProgress.get();
    auto* window = new DemoBackgroundThread (this);
    firmwareProgress = window;
    window->launchThread (juce::Thread::Priority::normal);
    auto chosen = file;
    firmwareDriver->startUpdate (chosen);
}

void MainComponent::closeFirmwareWindow()
{
    if (auto* window = firmwareProgress.get())
    {
        // Forgotten before threadComplete, which deletes the window, so that nothing reached from
        // that call can use it through firmwareProgress.
        firmwareProgress = nullptr;
        window->threadComplete (true);
    }
}

void MainComponent::handerUpdateFirmwareMsg (int commandId)
{
    // The driver has first claim on each id that arrives here; true means that it has dealt with
    // it and the read must not see it.
    if (firmwareDriver->handleCommand (commandId))
        return;

    // No update runs: the ids of a patch-list read that runs while the unit is not in normal mode
    // (a factory reset reported in update mode), and the end of a finished update's window.
    switch (commandId)
    {
        case CommandIds::progressCancelled:
            deleteReader();
            firmwareProgress = nullptr;
            break;
        case CommandIds::progressClosed:
        case CommandIds::allDone:
        case CommandIds::error:
        case CommandIds::timeout:
        case CommandIds::deviceMissing:
        case CommandIds::nextStep:
        case CommandIds::resetCounters:
            handerRequestPresetMsg (commandId);
            break;
        default:
            break;
    }
}

void MainComponent::resetFactoryStarted()
{
    if (mainView != nullptr)
        mainView->cancelLongOperations();
    // A read under way is abandoned. The new reader stays idle at step 0 with its timer stopped
    // until resetFactoryDone starts it, so the reader's own timeout does not run while the unit
    // resets.
    deleteReader();
    if (!createReader())
        return;
    resetReader();
    dropReadWindow();
    auto* window = new GetPresetsThread (this, TRANS ("Factory Reseting"), {});
    getPresetsThread = window;
    window->launchThread (juce::Thread::Priority::normal);
}

void MainComponent::resetFactoryDone()
{
    // Normally the reader prepared by resetFactoryStarted is still there and is used as it is. If
    // the start was never reported, one is made here and the read runs without a progress window.
    if (!hasReader())
    {
        if (!createReader())
            return;
        resetReader();
    }
    beginReading();
}

void MainComponent::beginReading()
{
    link().scanAndSetMidiDevice();
    if (link().portsOpen())
    {
        // The step is posted rather than called, so the reader's timer is already running when
        // handleCommandMessage sends the first request.
        postCommandMessage (CommandIds::nextStep);
        readerStartTimer();
    }
    else
    {
        postCommandMessage (CommandIds::deviceMissing);
    }
}

//==============================================================================
void MainComponent::handerRequestPresetMsg (int commandId)
{
    switch (commandId)
    {
        case startRead:
        {
            connectedView->updateButton.setVisible (false);
            // The old reader and window go before their replacements are set up, so a read started
            // twice does not leave two readers or two windows. resetReader must come before
            // beginReading, as it stops the timer that beginReading starts.
            deleteReader();
            if (!createReader())
                return;
            dropReadWindow();
            auto* window = new GetPresetsThread (this, TRANS ("Updating..."), TRANS ("Loading Message"));
            getPresetsThread = window;
            window->launchThread (juce::Thread::Priority::normal);
            resetReader();
            beginReading();
            break;
        }

        case CommandIds::nextStep:
            // The window is optional but the reader is not: without a window the read goes on
            // unseen, and without a reader a late step is ignored.
            if (getPresetsThread != nullptr && hasReader())
            {
                auto* window = static_cast<GetPresetsThread*> (getPresetsThread.get());
                window->step = readerStep();
                window->progress = (float)readerProgress();
            }
            if (hasReader())
                readerSendData();
            break;

        case CommandIds::globalBlockArrived:
            if (!hasReader())
                break;
            // The check runs only when the block arrives at step 1; at other steps the read simply
            // continues. A refusal is posted as a cancel, which removes the window and the reader.
            if (readerStep() == 1 && !checkCompatibility())
            {
                postCommandMessage (CommandIds::progressCancelled);
                break;
            }
            if (hasReader()) // a box's loop may have let an unplugging through
            {
                readerStartTimer();
                readerSendData();
            }
            break;

        case CommandIds::allDone:
            // Both branches end in progressClosed: the first through the report that
            // threadComplete posts, the second directly. That id then shows the editor screen.
            if (getPresetsThread != nullptr)
                closeReadWindow (false);
            else
                postCommandMessage (CommandIds::progressClosed); // a reset finished without its start
            deleteReader();
            link().sendRequestDataMsg (kSyncStateAddress);
            break;

        case CommandIds::progressClosed:
            getPresetsThread = nullptr;
            showEditorAfterRead();
            break;

        case CommandIds::progressCancelled:
            dropReadWindow();
            deleteReader();
            if (softState == 0)
                connectedView->updateButton.setVisible (true);
            break;

        case CommandIds::error:
        case CommandIds::timeout:
        case CommandIds::deviceMissing:
        {
            // Closing as cancelled makes the window post its own report, so the progressCancelled
            // handling follows after this notice.
            if (getPresetsThread != nullptr)
                closeReadWindow (true);
            deleteReader();
            const auto text = commandId == CommandIds::error     ? TRANS ("Request error!")
                              : commandId == CommandIds::timeout ? TRANS ("Request timeout!")
                                                                 : TRANS ("Device not found!");
            showNotice (platform::NoticeIcon::information, text);
            break;
        }

        case CommandIds::resetCounters:
            // A reset leaves the reader at step 0 with its timer stopped.
            if (hasReader())
                resetReader();
            break;

        default:
            break;
    }
}

bool MainComponent::checkCompatibility()
{
    const auto unitValue = valueForFirmwareVersion (PresetManager::instance()->firmwareVersion);
    const auto suppressed = readSetting (APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS, "0").getIntValue() != 0;
    // Product ids in the release table run one above the model index, so index 0 looks for
    // product_id 1.
    const auto product = ConstVar::getInstance()->modelIndex.load() + 1;
    auto* table = VersionsManager::instance();

    // Newer firmware leads to one of two offers. If this editor supports it, the firmware itself
    // is offered; if not, a newer editor is, since the new firmware alone would not work with this
    // one. Declining either offer, or having the tips suppressed, still leads to the check of the
    // unit's present firmware below.
    if (auto* latest = table->getLatestFirmware();
        latest != nullptr && valueForFirmwareVersion (latest->version) > unitValue)
    {
        const auto latestValue = valueForFirmwareVersion (latest->version);
        if (releaseSupporting (product, latestValue) != nullptr)
        {
            if (!suppressed)
            {
                const auto box = downloadQuestion (
                    TRANS ("Orvane firmware has new version, would you want to download the latest Version(") +
                    latest->version + TRANS (")?"));
                // askModal runs a message loop, so the unit can be unplugged before it returns.
                // That is why connected is tested before the answer is used; 1 stands for
                // Download, and choosing it ends the read.
                const auto download = platform::messageBoxes().askModal (box, this) == 1;
                if (!connected)
                    return false; // unplugged while the question was open
                if (download)
                {
                    openUrl (latest->site_page);
                    return false;
                }
            }
        }
        else if (!suppressed && table->getLatestSoft() != nullptr)
        {
            const auto page = table->getLatestSoft()->site_page;
            const auto box = downloadQuestion (
                "Orvane Editor" + TRANS (" has new version, would you want to download the latest Version(") +
                table->latestSoftVersion() + TRANS (")?"));
            const auto download = platform::messageBoxes().askModal (box, this) == 1;
            if (!connected)
                return false;
            if (download)
            {
                openUrl (page);
                return false;
            }
        }
    }

    // This decides the result whatever was offered above: the unit's present firmware must lie
    // within the range of an entry for this editor version and product.
    if (releaseSupporting (product, unitValue) != nullptr)
        return true;
    showNotice (platform::NoticeIcon::warning,
                TRANS ("The Orvane Editor software version is not compatible with your device. "));
    return false;
}

void MainComponent::showEditorAfterRead()
{
    // The editor screen is built after the first completed read and reused after later ones,
    // including those that follow a factory reset or a reconnection.
    if (mainView != nullptr)
    {
        link().sendRequestDataMsg (kSyncStateAddress);
    }
    else
    {
        mainView = std::make_unique<MainView>();
        addAndMakeVisible (*mainView);
    }
    deleteReader();
    placeTipsForFirstRun();

    connectedView->setVisible (false);
    disconnectedView->setVisible (false);
    // Must come before resizeView, which gives the editor screen its size only if it is already
    // visible.
    mainView->setVisible (true);
    resizeView();
    // When this component has no parent window it is its own top level, and then it is not moved.
    if (auto* window = getTopLevelComponent(); window != nullptr && window != this)
        window->setTopLeftPosition (editorWindowPositionFor (*window));
    tipsView->setBounds (mainView->getLocalBounds());
}

juce::Point<int> MainComponent::editorWindowPositionFor (const juce::Component& window)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForPoint (kEditorWindowPosition);
    // With no display to fit the window to, the position stays at (40, 30).
    return display == nullptr ? kEditorWindowPosition
                              : editorWindowPosition (kEditorWindowPosition, window.getBounds(), display->userArea);
}

void MainComponent::placeTipsForFirstRun()
{
    const auto marker = readSetting (TAG_LICENSE);
    // The stored marker makes the tips appear once for each value of versionString_Normal. A
    // different, non-empty marker shows them again but keeps the chosen language.
    if (marker == versionString_Normal)
        return;
    writeSetting (TAG_LICENSE, versionString_Normal);
    if (marker.isEmpty())
    {
        // Only an empty marker sets the language. A system language of "zh-CN" gives Language_CH
        // and english 0; "en" or "de" gives Language_EN and english 1.
        const auto chinese = platform::preferredLanguage().startsWithIgnoreCase ("zh");
        writeSetting (TAG_Language, chinese ? Language_CH : Language_EN);
        DataManager::instance()->english = chinese ? 0 : 1;
    }
    // On the editor screen, so the overlay goes when the screen is hidden.
    tipsView->setBounds (mainView->getLocalBounds());
    // Adding by reference leaves ownership with this controller, so tipsView can be put on the
    // editor screen again later.
    mainView->addAndMakeVisible (*tipsView);
}

void MainComponent::closeReadWindow (bool cancelled)
{
    // Callers make sure there is a window, as the pointer is used without a test. The reference is
    // cleared first because threadComplete deletes the window.
    auto* window = getPresetsThread.get();
    getPresetsThread = nullptr;
    window->threadComplete (cancelled);
}

void MainComponent::dropReadWindow()
{
    // Deleting a null pointer is harmless, so this may be called with no window open. Unlike
    // closeReadWindow it posts no end report, so an old window cannot be taken for the end of a
    // new read.
    delete getPresetsThread.get();
    getPresetsThread = nullptr;
}

//==============================================================================
// The patch-list reader.

bool MainComponent::createReader()
{
    // The reader gets this component as its owner. Assigning replaces any earlier reader.
    requestPreset = std::make_unique<RequestPreset> (this);
    return true;
}

bool MainComponent::hasReader() const
{
    return requestPreset != nullptr;
}

void MainComponent::deleteReader()
{
    requestPreset.reset();
}

void MainComponent::resetReader()
{
    // Needs a reader. The timer is stopped before the counters go back to zero, so no timeout from
    // the previous run hits the fresh state.
    requestPreset->stopTimer();
    requestPreset->step = 0;
    requestPreset->retryCount = 0;
    requestPreset->package.reset();
    requestPreset->progress = 0.0;
}

void MainComponent::readerSendData()
{
    // Like the other small reader helpers, this uses requestPreset without a test, so ask
    // hasReader first, above all after a modal box, when an unplugging may have deleted it.
    requestPreset->sendData();
}

void MainComponent::readerStartTimer()
{
    requestPreset->startTimer (kReaderTimeoutMs);
}

int MainComponent::readerStep() const
{
    return requestPreset->step;
}

double MainComponent::readerProgress() const
{
    return requestPreset->progress;
}
