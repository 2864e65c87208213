#pragma once

// The editor screen shown while a unit is connected: the frame, its views and the layout. It fills
// the main window's content area and lays its views out on the 1000 x 572 grid times the UI scale.
//
//   y 25   settings button, drum panel
//   y 78   patch list (left, full height) | header bar
//   y 120                                 | module strip; signal-chain button, patch volume
//   y H/2                                 | effect picker (Load IR over its top) | description |
//                                         | parameter page (generic, EQ or cabinet)
//
// The routing lives in two routers it owns; the screen is their Shell:
//
//   device link ──93 operations──▶ ReportRouter ──ReportListener──▶ MainView (first), then the views
//   views ──listener interfaces──▶ EditRouter ──▶ model + user commands (device/UserCommands.h)
//                                              └─▶ MainView (Shell: show, open, close)
//
// Its operations are defined in files named after their concern:
//   MainView.cpp         construction, tear-down, showing the current patch from FX1
//   MainViewLayout.cpp   paint, resized, resizeEffect, setEnableCompenet, the page rule
//   MainViewReports.cpp  handleCommandMessage, the report router's Shell
//   MainViewEdits.cpp    the edit router's Shell
//   MainViewWindows.cpp  buttonClicked, the secondary windows, closeAllWindows
//   MainViewImport.cpp   importPreset, importOnePreset, exportOnePreset, showInputNameWindow: they hand
//                        over to the import, the export and the name dialog (editor/PatchImport,
//                        editor/PatchExport, editor/InputName)
//
// Building, laying out and refreshing the screen send nothing to the unit.

#include "device/UpdateAllPreset.h"
#include "device/UploadOnePreset.h"
#include "editor/EditRouter.h"
#include "editor/LongOperations.h"
#include "editor/ReportRouter.h"
#include "views/CabView.h"
#include "views/DescriptionView.h"
#include "views/DrumView.h"
#include "views/EQView.h"
#include "views/ModuleView.h"
#include "views/NormalView.h"
#include "views/PresetControllerView.h"
#include "views/PresetView.h"
#include "views/ToolbarComp.h"
#include "views/ScrollView.h"
#include "widgets/DocumentWindowLook.h"
#include "widgets/NoBordsLookAndFeel.h"
#include "widgets/Pictures.h"
#include "widgets/VolumnLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class MainViewPatchFiles;
class PatchExport;
class PatchImport;

/** Which parameter page shows an effect: CAB the cabinet page, EQ other than "Para EQ" the EQ page,
    everything else (Para EQ included) the generic page. Exact, case-sensitive names. */
enum class ParameterPage
{
    normal,
    eq,
    cab,
};
ParameterPage pageFor (const juce::String& module, const juce::String& effectName);

class MainView : public juce::Component,
                 private juce::Button::Listener,
                 private juce::Slider::Listener,
                 private ReportRouter::Shell,
                 private EditRouter::Shell
{
public:
    /** Builds the views and the routers on the process-wide library, catalogue and device link and
        shows the edit buffer with FX1 selected. Sends nothing. */
    MainView();
    /** Leaves every listener list first, then closes its windows and deletes what it made. */
    ~MainView() override;

    void paint (juce::Graphics& g) override;
    /** Sets the UI scale to width / 1000 before laying out. */
    void resized() override;

    /** The ids of the uploads and the export (table in editor/LongOperations.h). */
    void handleCommandMessage (int id) override;

    /** Deletes every secondary window still open and empties the window list. A running upload of
        all user patches goes on: only the unit's loss ends it (cancelLongOperations). */
    void closeAllWindows() override;
    /** The unit went away or restarts (unplugged, factory reset): the windows close, a running
        upload of all user patches is cancelled, and a single upload in flight ends as one the unit
        refused ("Update error!"; its caller hears that nothing was stored). */
    void cancelLongOperations();

    /** The page, description and tile caption of the effect the picker has selected. */
    void resizeEffect();
    /** The generic page of the current patch's FX1 effect; the argument is not read. */
    void setEnableCompenet (bool);
    /** The current patch from FX1: header bar, volume, tiles (FX1 selected), FX1's effect list,
        description and generic page, and the background. Sends nothing. */
    void showPatchFromFX1();
    /** Shows `entry` (an effect of the picker's module): description, its tile's caption, and the
        page the page rule gives it, set up and filled from the current patch. */
    void showEffectPage (const AlgorithmModel& entry);
    /** Fills the description from the catalogue entry's description, when it has one. */
    void showDescriptionOf (const AlgorithmModel& entry);

    /** The patch the screen shows and edits: the library's edit buffer. */
    PresetModel* currentPatch() const;

    /** The one listener of the views' listener interfaces and of the current patch. */
    EditRouter& edits() { return *editRouter; }
    /** Where the views and windows join the unit's reports. */
    ReportSource& reports() { return *reportRouter; }

    //==============================================================================
    // Secondary windows (MainViewWindows.cpp). Each opens at most once at a time; opening one that
    // is open brings it to the front.
    void showSettingsWindow();
    void showLoadIRWindow();
    void showCtrlAndEXPWindow();
    /** Takes a window this screen opens: it joins openWindows, gets the window look, is centred at
        660 x `height` times the scale, not resizable, with a 30-high title bar, and is shown
        modally (the main window takes no input while it is open). */
    void openWindow (juce::DocumentWindow& window, int height);
    /** Off for headless tests: windows are then built off the desktop. */
    bool windowsOnDesktop = true;
    /** The open window of a kind, or null. */
    template <typename Window> Window* openWindowOf() const
    {
        for (const auto& entry : openWindows)
            if (auto* window = dynamic_cast<Window*> (entry.getComponent()); window != nullptr && window->isVisible())
                return window;
        return nullptr;
    }

    //==============================================================================
    /** Looks first: every component that uses one goes before it. */
    NoBordsLookAndFeel noBordsLookAndFeel;
    VolumnLookAndFeel volumnLookAndFeel;
    DocumentWindowLook documentWindowLook;

    /** Which long operation runs. */
    BusyMode busyMode = BusyMode::idle;

    std::unique_ptr<PresetControllerView> presetControllerView;
    std::unique_ptr<PresetView> presetView;
    /** The module strip's frame; it owns the strip (collectionView). */
    std::unique_ptr<ScrollView> scrollView;
    std::unique_ptr<ModuleView> moduleView;
    std::unique_ptr<DescriptionView> descriptionView;
    std::unique_ptr<CabView> cabView;
    std::unique_ptr<NormalView> normalView;
    std::unique_ptr<EQView> eqView;
    /** The drum machine panel: self-contained, only placed here. */
    std::unique_ptr<DrumView> drumView;

    juce::ImageButton setButton{"set"};
    juce::ImageButton loadIRButton{"Load_IR_File"};
    juce::ImageButton showSignalChainButton{"show signal chain"};
    /** The current patch's volume, 0-99. */
    juce::Slider volumeSlider;
    /** The signal-chain order editor: an overlay over the whole screen, a child only while shown. */
    std::unique_ptr<ToolbarComp> toolbarComp;
    /** True while the signal-chain editor is shown. */
    bool signalChainShown = false;
    /** Shows the signal-chain editor over the screen with the current patch's order. */
    void showChainEditor();

    /** Secondary windows and dialogs this screen opened (a closed one leaves a null entry); they are
        deleted by closeAllWindows or with the screen. */
    juce::Array<juce::Component::SafePointer<juce::Component>> openWindows;

    /** Windows closeAllWindows has hidden, deleted after the current message (or with the screen). */
    juce::Array<juce::Component::SafePointer<juce::Component>> closingWindows;

    /** Uploads all user patches after an all-patches import; lives as long as this screen. */
    std::unique_ptr<UpdateAllPreset> updateAllPreset;
    /** The single-patch upload in flight; null when none runs. */
    std::unique_ptr<UploadOnePreset> uploadOnePreset;

    /** Uploads a patch record (PresetManager::getDataArrayForPresetModel) into user slot `slot` (0-98)
        as a stored patch. The screen is busy with a single upload until the unit answers; its 394,
        395 or 242 ends it whatever the mode is by then (editor/LongOperations.h). `finished` runs once,
        after the upload has been deleted and before the notice, with whether the unit stored the
        record; never when the screen goes first. Refused (false, the user asked to wait, nothing
        sent) while another upload runs. */
    bool uploadToUserSlot (int slot, const juce::Array<juce::uint8>& record,
                           std::function<void (bool stored)> finished) override;
    /** Whether a single upload or the upload of all user patches runs. */
    bool uploadInFlight() const;
    /** Whether an upload runs; when one does, a notice asks the user to wait until it has finished.
        Whatever stores or names a patch on the unit asks this first: the upload would overwrite it,
        or the unit would store its edit buffer while the editor's library holds something else. */
    bool askToWaitForUpload() override;

    // Patch files and the patch-name dialog (MainViewImport.cpp): the import and the export, made on
    // first use, and the dialog are classes of their own; these hand over to them.
    /** Asks for a ".prst" file and imports it. */
    void importPreset();
    /** Imports a single-patch file whose header has been read and asked about: `stream` is the
        file, `version` its header's format version (PatchImport::importOne). */
    bool importOnePreset (juce::FileInputStream& stream, unsigned short version);
    /** Opens the patch-name dialog (InputNameWindow) for `preset` with this title (the translated
        "Save" or "Rename"); the confirmed name and slot go to `listener`. Returns at once: the
        dialog is modal until it closes. */
    void showInputNameWindow (juce::String title, RenameAndSaveListener* listener, PresetModel* preset);
    /** Writes the current patch to the export's last destination. */
    void exportOnePreset();
    PatchImport& patchImport();
    PatchExport& patchExport();

private:
    void buttonClicked (juce::Button* button) override;
    void sliderValueChanged (juce::Slider* slider) override;

    /** Makes the page the page rule gives visible and the others hidden (Load IR with the cabinet
        page). */
    void showPage (ParameterPage page);
    /** Deletes every window, open or closing, at once (the screen goes, and the looks with it). */
    void deleteWindowsNow();

    /** The Load IR button, shown with the cabinet page, gets its pictures when first shown; the
        layout gives its place. */
    OnFirstShowing loadIRPictures{loadIRButton, [this]
                                  {
                                      const auto name = juce::translate ("Load_IR_File");
                                      const auto none = juce::Colours::transparentBlack;
                                      loadIRButton.setImages (false, true, true, getNormalImage (name), 1.0f, none,
                                                              getHoveringImage (name), 0.8f, none, getClickImage (name),
                                                              0.5f, none, 0.0f);
                                  }};

    /** The pictures paint draws, kept while the screen is shown, and the background painted last. */
    HeldPictures pictures{*this};
    juce::String paintedBackground;
    /** The window's frame picture stays too, so a click after a pause paints at once. */
    WindowFrameKeeper frameKeeper{*this};
    /** Repaints the whole screen when the current patch's background is not the one painted (the
        views repaint what they show themselves). */
    void showBackgroundOfCurrentPatch();

    // The report router's Shell (MainViewReports.cpp): what the screen itself shows of the unit's
    // reports; the views show the rest themselves. Nothing here sends.
    void patchSelected() override;
    void patchNameChanged (int index) override;
    void patchVolumeChanged() override;
    void chainOrderChanged() override;
    void moduleEffectChanged (MODULETYPE module) override;

    void completeBulkUpload();
    /** The single upload in flight ended with this id: deleted, then its caller told. */
    void endSingleUpload (int id);
    std::function<void (bool)> uploadFinished;

    // EditRouter::Shell (MainViewEdits.cpp).
    void showCurrentPatch() override;
    void showModule (MODULETYPE module, const AlgorithmModel* entry) override;
    void showEffect (const AlgorithmModel& entry) override;
    void showModifiedMark (bool modified) override;
    void refreshPatchList() override;
    void showListSelection (PresetsType bank, int id) override;
    void stepPatchList (int rows) override;
    void refreshEffectList() override;
    void openCtrlExpWindow() override;
    void openPatchNameDialog (EditRouter::NameDialog dialog) override;
    void openIRNameDialog (const juce::String& currentName, int code) override;
    void startImport() override;
    void showExportMenu() override;
    void showWarning (const juce::String& text) override;

    friend class MainViewPatchFiles;
    std::shared_ptr<MainViewPatchFiles> patchFiles;

    /** The chain editor shows the order of the edit buffer that is current: another patch made
        current while it is open (the unit's selection, a completion) brings that patch's order. */
    void chainEditorFollowsCurrentPatch();
    /** Fills the chain editor from the current patch's order. */
    void showOrderInChainEditor();

    /** What the chain editor's completion needs of the screen. */
    struct ChainEditorScreen : ChainOrderCallback::Screen
    {
        explicit ChainEditorScreen (MainView& v)
            : view (v)
        {
        }
        /** The patch whose order the editor shows, while it is still the current patch. */
        PresetModel* currentPatch() override;
        void chainEditorClosed() override;
        MainView& view;
        /** The edit buffer the editor was filled from. */
        std::weak_ptr<PresetModel> shown;
    } chainEditorScreen{*this};

    /** The views' places in the routers' listener lists. */
    std::vector<ListenerRegistration> viewRegistrations;
    /** Last: they leave their lists before anything else goes. */
    std::unique_ptr<EditRouter> editRouter;
    std::unique_ptr<ReportRouter> reportRouter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainView)
};
