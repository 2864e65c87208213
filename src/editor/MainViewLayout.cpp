// MainView: painting, the layout on the 1000 x 572 grid and the choice of the parameter page.
#include "editor/MainView.h"

#include "model/DataManager.h"
#include "model/SizeDefine.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

ParameterPage pageFor (const juce::String& module, const juce::String& effectName)
{
    if (module == "CAB")
        return ParameterPage::cab;
    if (module == "EQ" && effectName != "Para EQ")
        return ParameterPage::eq;
    return ParameterPage::normal;
}

namespace
{
/** A reference value times the scale, the product in float, truncated toward zero. */
int scaled (float value, float s)
{
    return (int)(value * s);
}

/** The screen's background by model and by the current patch's bank; empty for an unknown model. */
juce::String backgroundPicture (int model, const PresetModel* patch)
{
    if (model != 0 && model != 1)
        return {};
    const auto suffix = model == 1 ? juce::String ("_zr30") : juce::String();
    const juce::String bank = patch == nullptr                        ? ""
                              : patch->presetsType == PRESETS_FACTORY ? "_left"
                              : patch->presetsType == PRESETS_USER    ? "_right"
                                                                      : "";
    return "Background/background" + bank + suffix + ".png";
}
} // namespace

void MainView::paint (juce::Graphics& g)
{
    const auto width = getWidth();
    // The screen is opaque (the window paints nothing under it): its background covers it whole,
    // or else the window's colour does.
    paintedBackground = backgroundPicture (ConstVar::getInstance()->modelIndex, currentPatch());
    if (paintedBackground.isEmpty() || !pictures.draw (g, paintedBackground, getLocalBounds()))
        g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));

    g.setFont (scaledFont (12.0f));
    const auto slider = volumeSlider.getBounds();
    pictures.draw (g, "Background/volume_background.png",
                   {slider.getX(), slider.getY(), slider.getWidth() - 40, (int)(16.0 * width / 1000.0)});

    const auto onGrid = [width] (int x, int y, int w, int h)
    {
        const auto at = [width] (int v) { return (int)((double)v * width / 1000.0); };
        return juce::Rectangle<int> (at (x), at (y), at (w), at (h));
    };
    g.setColour (juce::Colours::white);
    g.drawText (juce::translate ("Patch Volume"), onGrid (367, 250, 90, 20), juce::Justification::centred, true);
    g.setColour (juce::Colour (0xffd9b776));
    g.drawText (juce::translate ("manageSignalChain"), onGrid (240, 246, 132, 28), juce::Justification::left, true);
}

void MainView::showBackgroundOfCurrentPatch()
{
    if (backgroundPicture (ConstVar::getInstance()->modelIndex, currentPatch()) != paintedBackground)
        repaint();
}

void MainView::resized()
{
    // The scale comes first: every view reads it when it lays itself out.
    const auto s = (float)((double)getWidth() / 1000.0);
    ConstVar::getInstance()->scale = s;
    const auto W = getWidth();
    const auto H = getHeight();

    const auto place = [s] (juce::Component& c, float x, float y, float w, float h)
    { c.setBounds (scaled (x, s), scaled (y, s), scaled (w, s), scaled (h, s)); };
    // The lower half follows the real height.
    const int lowerY = (int)(H / 2.0 + (double)(5.0f * s));
    const int lowerH = (int)(H / 2.0 - (double)(20.0f * s));
    const int irButtonY = (int)(H / 2.0 + (double)(7.0f * s));
    const int listH = (int)((float)H - 90.0f * s);

    place (*presetControllerView, 200, 78, 780, 37);
    place (setButton, 218, 25, 36, 36);
    place (*drumView, 260, 25, 364, 36);
    place (volumeSlider, 465, 252, 380, 16);
    presetView->setBounds (scaled (16, s), scaled (78, s), scaled (185, s), listH);
    place (*scrollView, 210, 120, 800, 122);
    place (showSignalChainButton, 211, 243, 136, 28);
    moduleView->setBounds (scaled (210, s), lowerY, scaled (150, s), lowerH);
    loadIRButton.setBounds (scaled (293, s), irButtonY, scaled (75, s), scaled (20, s));
    descriptionView->setBounds (scaled (370, s), lowerY, scaled (150, s), lowerH);
    cabView->setBounds (scaled (533, s), lowerY, scaled (448, s), scaled (257, s));
    normalView->setBounds (scaled (533, s), lowerY, scaled (448, s), lowerH);
    eqView->setBounds (scaled (533, s), lowerY, scaled (448, s), lowerH);
    toolbarComp->setBounds (0, 0, W, H);

    repaint();
    scrollView->collectionView->resized();
    scrollView->collectionView->updateValue (currentPatch());
    presetControllerView->postCommandMessage (PresetControllerView::kRelayoutCommand);
    // The page's controls were placed for the scale they were built at.
    resizeEffect();
}

void MainView::showPage (ParameterPage page)
{
    normalView->setVisible (page == ParameterPage::normal);
    eqView->setVisible (page == ParameterPage::eq);
    cabView->setVisible (page == ParameterPage::cab);
    loadIRButton.setVisible (page == ParameterPage::cab);
}

void MainView::resizeEffect()
{
    // A resize is no edit: the patch's modified flag is left alone.
    auto& catalogue = *DataManager::instance();
    const auto module = moduleView->pickerModuleName();
    const int code = moduleView->selectedCode();
    for (auto* entry : catalogue.getEffectsArray (module))
        if (entry->effectCode() == code)
            return showEffectPage (*entry);
}

void MainView::showEffectPage (const AlgorithmModel& entry)
{
    showDescriptionOf (entry);
    auto* patch = currentPatch();
    auto* editable = const_cast<AlgorithmModel*> (&entry); // the pages build their own copy of it
    const auto page = pageFor (entry.Module, entry.Name);
    showPage (page);
    switch (page)
    {
        case ParameterPage::cab:
            cabView->setupUpdate (editable);
            cabView->updateValue (patch);
            break;
        case ParameterPage::eq:
            eqView->setupUpdate (editable);
            eqView->updateValue (patch);
            break;
        case ParameterPage::normal:
            normalView->setupUpdate (editable);
            normalView->updateValue (patch);
            break;
    }
}

void MainView::setEnableCompenet (bool)
{
    auto& catalogue = *DataManager::instance();
    auto& fx1 = catalogue.getEffectsArray ("FX1");
    const int index = catalogue.AlgorithmIndex ("FX1", currentPatch()->effects[MODULE_FX1]->code);
    showPage (ParameterPage::normal);
    normalView->setupUpdate (juce::isPositiveAndBelow (index, fx1.size()) ? fx1[index] : nullptr);
    normalView->setValuesForParams (currentPatch());
}
