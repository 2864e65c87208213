/*
 * Builds the editor screen, takes it down and fills it from the current patch with FX1 selected.
 * The routers come before the views, because the views join them through reports() and edits()
 * while being built. The places the views take in the edit router's lists are kept in
 * viewRegistrations, which the destructor empties before it deletes the routers, and only then do
 * windows and uploads go. After construction, the volume slider is the one control whose edits
 * pass through here to the edit router.
 */
#include "editor/MainView.h"

#include "device/MIDIManager.h"
#include "model/DataManager.h"
#include "model/DescriptionModel.h"
#include "model/PresetManager.h"
#include "widgets/Pictures.h"

namespace
{
/** The catalogue entry at `index` of a module's list, or null. */
AlgorithmModel* entryAt (juce::OwnedArray<AlgorithmModel>& list, int index)
{
    return juce::isPositiveAndBelow (index, list.size()) ? list[index] : nullptr;
}
} // namespace

MainView::MainView()
    : updateAllPreset (std::make_unique<UpdateAllPreset> (this))
{
    auto& library = *PresetManager::instance();
    auto& catalogue = *DataManager::instance();
    setOpaque (true); // paint covers it whole
    // The Shell bases are private, so the conversions are made here, inside the class; make_unique
    // could not convert *this itself.
    EditRouter::Shell& editShell = *this;
    ReportRouter::Shell& reportShell = *this;
    // The report router is built first so the views can join it; no report is decoded before this
    // constructor returns (the device link decodes on the message thread).
    reportRouter = std::make_unique<ReportRouter> (reportShell, library, MIDIManager::instance()->listeners);
    editRouter = std::make_unique<EditRouter> (editShell, library, catalogue);

    setButtonPictures (setButton, juce::translate ("Manu"));
    setButton.addListener (this);
    addAndMakeVisible (setButton);

    drumView = std::make_unique<DrumView>();
    addAndMakeVisible (*drumView);

    // Whole steps from 0 to 99, so the cast to int in sliderValueChanged loses nothing.
    volumeSlider.setRange (0.0, 99.0, 1.0);
    volumeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    volumeSlider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 40, 16);
    volumeSlider.setLookAndFeel (&volumnLookAndFeel);
    addAndMakeVisible (volumeSlider);

    presetControllerView = std::make_unique<PresetControllerView> (library, reports());
    // True while an upload runs, which refuses the rename after the user has been asked to wait.
    presetControllerView->renameRefused = [this] { return askToWaitForUpload(); };
    addAndMakeVisible (*presetControllerView);
    viewRegistrations.push_back (presetControllerView->joinListeners (edits()));

    scrollView = std::make_unique<ScrollView> (reports());
    addAndMakeVisible (*scrollView);
    viewRegistrations.push_back (scrollView->collectionView->joinItemSelect (edits()));

    cabView = std::make_unique<CabView> (reports(), entryAt (catalogue.getEffectsArray ("CAB"), 0));
    // Added hidden, like the EQ page below; showPage decides later which page is visible.
    addChildComponent (*cabView);
    normalView = std::make_unique<NormalView> (reports(), entryAt (catalogue.getEffectsArray ("FX1"), 0));
    addAndMakeVisible (*normalView);
    eqView = std::make_unique<EQView> (reports());
    addChildComponent (*eqView);

    presetView = std::make_unique<PresetView> (library, reports());
    addAndMakeVisible (*presetView);
    viewRegistrations.push_back (presetView->joinSelectListeners (edits()));

    descriptionView = std::make_unique<DescriptionView>();
    addAndMakeVisible (*descriptionView);

    moduleView = std::make_unique<ModuleView> (reports());
    addAndMakeVisible (*moduleView);
    viewRegistrations.push_back (moduleView->joinEffectSelect (edits()));

    // Listening only after the slider holds the patch's volume: showing it sends nothing.
    showPatchFromFX1();
    volumeSlider.addListener (this);

    loadIRButton.addListener (this);
    addChildComponent (loadIRButton);

    toolbarComp = std::make_unique<ToolbarComp>();
    // Needs the module strip, so scrollView must already exist. The editor is not added as a child
    // here, since it is one only while shown.
    toolbarComp->completion = ChainOrderCallback (chainEditorScreen, *scrollView->collectionView);

    setButtonPictures (showSignalChainButton, "manageSignalChain");
    showSignalChainButton.addListener (this);
    addAndMakeVisible (showSignalChainButton);
}

MainView::~MainView()
{
    // Nothing hears anything from here on.
    viewRegistrations.clear();
    reportRouter.reset();
    editRouter.reset();

    // Deleted at once rather than after the current message, because the looks the windows use are
    // members of this screen.
    deleteWindowsNow();
    // Its completion was built on chainEditorScreen, which is declared later and would otherwise
    // be destroyed first.
    toolbarComp.reset();
    uploadOnePreset.reset();
    updateAllPreset.reset();
    // JUCE expects no component to be using a look when that look is deleted.
    volumeSlider.setLookAndFeel (nullptr);
}

PresetModel* MainView::currentPatch() const
{
    // The pointer is borrowed from the library; fetch it again after the current patch may have
    // changed.
    return PresetManager::instance()->currentPreset.get();
}

void MainView::showPatchFromFX1()
{
    // Requires a current patch and the views filled below, which is why the constructor calls this
    // only once they are built.
    auto* patch = currentPatch();
    auto& catalogue = *DataManager::instance();
    auto& fx1 = catalogue.getEffectsArray ("FX1");

    presetControllerView->updateWithPreset (PresetManager::instance()->currentPreset);
    // Without dontSendNotification, a later call, with the listener attached, would pass the shown
    // volume on as an edit.
    volumeSlider.setValue (patch->volume, juce::dontSendNotification);

    const int code = patch->effects[MODULE_FX1]->code;
    const int index = catalogue.AlgorithmIndex ("FX1", code);
    // An index outside the list leaves the old description standing, while normalView below is
    // given null.
    if (auto* entry = entryAt (fx1, index))
        showDescriptionOf (*entry);

    scrollView->updateSelected (MODULE_FX1);
    scrollView->collectionView->updateValue (patch);
    moduleView->updateData (fx1, index);
    showPage (ParameterPage::normal);
    normalView->setupUpdate (entryAt (fx1, index));
    normalView->updateValue (patch);
    showBackgroundOfCurrentPatch(); // the background follows the current patch's bank
}

void MainView::showDescriptionOf (const AlgorithmModel& entry)
{
    // Module picks the list and Index the place in it; if either finds nothing, the description
    // shown stays.
    auto* descriptions = DescriptionModel::instance()->getDescriptionsArray (entry.Module);
    if (descriptions != nullptr && juce::isPositiveAndBelow (entry.Index, descriptions->size()))
        descriptionView->showDescription ((*descriptions)[entry.Index]);
}

void MainView::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &volumeSlider)
        editRouter->volumeChanged ((int)volumeSlider.getValue());
}
