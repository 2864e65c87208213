/*
 * Builds a page of faders from one effect entry and carries values between those faders, a patch
 * and the unit. setupUpdate has to come first, because updateValue returns at once while there is
 * no entry; updateValue then remembers the patch and pairs faders with parameters by name. Slider
 * and mouse callbacks all lead to edit(), which hands the value on for storing and sending. Patch
 * loads and unit reports both end in setFader, which notifies no listener, so they never loop back
 * into edit().
 */
#include "views/EQView.h"

#include "model/DataAttributes.h"
#include "model/SizeDefine.h"
#include "views/ParameterEdits.h"
#include "widgets/Pictures.h"

using data_attributes::truncToInt;
using namespace parameter_edits;

namespace
{
constexpr int kBandEQType = 2;
constexpr int kPopupTimeoutMs = 2000;
} // namespace

EQView::EQView (ReportSource& reports)
    : EQView (reports, nullptr)
{
}

EQView::EQView (ReportSource& reports, AlgorithmModel* entry)
    : unitReports (*this, reports)
{
    setupUpdate (entry);
}

// Runs the teardown while the members still exist, so the faders are unhooked from the page before
// their copy goes.
EQView::~EQView()
{
    setupUpdate (nullptr);
}

bool EQView::isVolumeFader (const ZKSlider& fader)
{
    return fader.Name.equalsIgnoreCase ("Volume");
}

//==============================================================================
void EQView::setupUpdate (AlgorithmModel* entry)
{
    // The old faders must be unhooked here, since assigning the new copy further down destroys the
    // old one.
    if (algorithmModel != nullptr)
        for (auto* fader : algorithmModel->sliders)
        {
            fader->removeListener (this);
            fader->removeMouseListener (this);
        }
    // The module stays -1 during the swap; the real number is set only once the last fader is in
    // place.
    unitReports.setModule (-1);
    removeAllChildren();
    algorithmModel = privateCopyOf (entry);
    if (algorithmModel == nullptr)
    {
        repaint();
        return;
    }

    for (auto* fader : algorithmModel->sliders)
    {
        if (isVolumeFader (*fader))
        {
            fader->setSliderStyle (juce::Slider::LinearHorizontal);
            fader->setPopupDisplayEnabled (true, false, this, kPopupTimeoutMs);
            fader->setTextBoxStyle (juce::Slider::TextBoxRight, true, 20, 10);
        }
        else
        {
            fader->setSliderStyle (juce::Slider::LinearVertical);
            // A text box of size 0 x 0 shows no number, so the popup gives the value, on hover as
            // well as on drag.
            fader->setTextBoxStyle (juce::Slider::TextBoxAbove, true, 0, 0);
            fader->setPopupDisplayEnabled (true, true, this, kPopupTimeoutMs);
        }
        addAndMakeVisible (fader);
        fader->addListener (this);
        // With false, presses on a fader's own child components are not passed on.
        fader->addMouseListener (this, false);
    }
    unitReports.setModule (moduleNumberOf (algorithmModel->Module));
    repaint();
}

void EQView::updateValue (PresetModel* preset)
{
    if (algorithmModel == nullptr || preset == nullptr)
        return;
    presetModel = preset;
    // The EQ slot, whatever module the copy names.
    auto* slot = preset->effects[MODULE_EQ];
    // A fader without a matching parameter keeps its value; if two parameters share a name, the
    // last one wins.
    for (auto* fader : algorithmModel->sliders)
        for (auto* param : slot->params)
            if (fader->Name.equalsIgnoreCase (param->name))
                setFader (*fader, *param);
}

void EQView::setFader (ZKSlider& fader, const PresetParamModel& param)
{
    // setValue clamps to the fader's range, so canShow has to judge the unclamped value.
    const auto shown = displayValueOf (fader, param.value);
    fader.setValue (shown, juce::dontSendNotification);
    markShown (fader, canShow (fader, shown));
    fader.repaint();
}

//==============================================================================
juce::String EQView::backgroundPicture() const
{
    const bool bands = algorithmModel != nullptr && algorithmModel->EQType == kBandEQType;
    return bands ? "Background/eq_background.png" : "Background/background_50.png";
}

juce::Rectangle<int> EQView::backgroundArea()
{
    const float s = uiScale();
    return {truncToInt (20.0f * s), truncToInt (20.0f * s), truncToInt (409.0f * s), truncToInt (185.0f * s)};
}

juce::Rectangle<int> EQView::labelArea (const ZKSlider& fader)
{
    const float s = uiScale();
    if (isVolumeFader (fader))
    {
        // Left of the fader, as wide as the label is at this scale, so it never reaches the fader.
        const int width = truncToInt (50.0f * s);
        // At scale 2 a fader at x = 120 gets a label 100 wide starting at x = 20, which ends
        // exactly where the fader begins.
        return {fader.getX() - width, fader.getY(), width, truncToInt (15.0f * s)};
    }
    return {fader.getX(), fader.getBottom(), truncToInt (50.0f * s), truncToInt (12.0f * s)};
}

void EQView::paint (juce::Graphics& g)
{
    drawPictureStretched (g, backgroundPicture(), backgroundArea());
    if (algorithmModel == nullptr)
        return;
    g.setColour (juce::Colours::white);
    // The limits keep the font height above zero even at a tiny scale; scale 2 gives 20.
    g.setFont (juce::jlimit (0.1f, 10000.0f, 10.0f * uiScale()));
    for (auto* fader : algorithmModel->sliders)
        g.drawText (fader->Name, labelArea (*fader), juce::Justification::centredLeft, true);
}

//==============================================================================
void EQView::edit (juce::Slider* slider)
{
    auto* patch = getPresetModel();
    auto* fader = dynamic_cast<ZKSlider*> (slider);
    if (patch == nullptr || fader == nullptr || algorithmModel == nullptr)
        return;
    // The fader's id is lowered by one, so id 3 goes out as index 2. Dimming is lifted only if the
    // edit reports success.
    if (editParameter (*patch, unitReports.module(), algorithmModel->effectCode(), paramIdOf (*fader) - 1,
                       unitValueOf (*fader, fader->getValue())))
        markShown (*fader, true);
}

void EQView::mouseUp (const juce::MouseEvent& e)
{
    // A press at the end a fader stands at moves nothing; the stored value may still differ.
    if (auto* fader = dynamic_cast<ZKSlider*> (e.eventComponent);
        fader != nullptr && fader->getParentComponent() == this)
        edit (fader);
}

void EQView::sliderValueChanged (juce::Slider* slider)
{
    edit (slider);
}

void EQView::sliderDragEnded (juce::Slider* slider)
{
    edit (slider);
}

void EQView::handleCommandMessage (int commandId)
{
    auto* param = unitReports.parameterToRefresh (commandId, getPresetModel());
    if (param == nullptr || algorithmModel == nullptr)
        return;
    for (auto* fader : algorithmModel->sliders)
        if (fader->Name.equalsIgnoreCase (param->name))
        {
            setFader (*fader, *param);
            return;
        }
}
