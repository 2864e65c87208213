/*
 * Shows the edit buffer's CTRL mode and module switches and writes the user's choices back through
 * the edit functions. Reports from the unit are turned into posted commands, whose handler reads
 * the model again and refreshes the affected controls. Those refreshes do not count as clicks, so
 * a report is not echoed as an edit.
 */
#include "ctrlexp/CTLRLTarget.h"

#include "ctrlexp/CtrlExpCatalogue.h"
#include "ctrlexp/CtrlExpEdits.h"
#include "ctrlexp/CtrlExpLayout.h"

using ctrlexp::scaled;

CTLRLTarget::CTLRLTarget (ReportSource& reports, PresetModel*)
{
    registration = reports.joinReports (*this);
    ctrlexp::addBox (*this, functionBox, look);
    functionBox.showItems ({TRANS ("Module ON/OFF"), TRANS ("TapTempo"), TRANS ("EXP ON/OFF")}, 0);
    showFunction();
    functionBox.onUserChoice = [this] (int id) { functionChosen (id); };

    for (int m = 0; m < kNumModules; ++m)
    {
        const juce::String name (kModuleNames[m]);
        auto* toggle = toggles.add (new ZKSwitch ("Switch/" + name + "_on.png", "Switch/" + name + "_off.png"));
        toggle->setName (name);
        addAndMakeVisible (toggle);
        toggle->addListener (this);
        // Five switches to a row: module 7 lands in column 2 of row 1, at x 220 and y 98 before
        // scaling.
        toggle->setBounds (scaled (60.0f + 80.0f * (float)(m % 5)), scaled (70.0f + 28.0f * (float)(m / 5)),
                           scaled (51.0f), scaled (16.0f));
    }
    showTargets();
}

CTLRLTarget::~CTLRLTarget()
{
    for (auto* toggle : toggles)
        toggle->removeListener (this);
}

void CTLRLTarget::paint (juce::Graphics& g)
{
    ctrlexp::drawBackground (g, "controlTarget_BG", scaled (20.0f), scaled (20.0f), getWidth() - scaled (40.0f));
}

void CTLRLTarget::resized()
{
    functionBox.setBounds (scaled (120.0f), scaled (17.0f), scaled (120.0f), scaled (20.0f));
}

void CTLRLTarget::buttonClicked (juce::Button* button)
{
    // A button that is not one of the switches gives index -1 and is ignored.
    const int module = toggles.indexOf (dynamic_cast<ZKSwitch*> (button));
    if (module >= 0)
        ctrlexp::edits::setCtrlTarget (*ctrlexp::editBuffer()->ctrlAndExp, module, button->getToggleState());
}

void CTLRLTarget::functionChosen (int id)
{
    // Item ids 1 to 3 stand for modes 0 to 2; id 0, nothing selected, stores nothing.
    if (id >= 1)
        ctrlexp::edits::setCtrlMode (*ctrlexp::editBuffer()->ctrlAndExp, id - 1);
}

void CTLRLTarget::ctrlExpChanged (ControllAndEXPParamType type)
{
    // Posting defers the refresh to the message thread, where components may be touched.
    postCommandMessage (firstCommandId + type);
}

void CTLRLTarget::handleCommandMessage (int id)
{
    const int type = id - firstCommandId;
    // A change to one target refreshes all the switches; the range test relies on the FX1 to RVB
    // types being consecutive.
    if (type >= CTRL_TARGET_FX1 && type <= CTRL_TARGET_RVB)
        showTargets();
    else if (type == CTRL_MODE)
        showFunction();
}

void CTLRLTarget::showFunction()
{
    // A mode the box has no item for shows nothing selected.
    const int mode = ctrlexp::editBuffer()->ctrlAndExp->ctrlMode;
    functionBox.showId (juce::isPositiveAndBelow (mode, 3) ? mode + 1 : 0);
}

void CTLRLTarget::showTargets()
{
    const auto& block = *ctrlexp::editBuffer()->ctrlAndExp;
    // Without dontSendNotification this would call buttonClicked() and store the shown state as a
    // user edit.
    for (int m = 0; m < toggles.size(); ++m)
        toggles.getUnchecked (m)->setToggleState (block.ctrlTarget[m], juce::dontSendNotification);
}
