#include "editor/MainView.h"

#include "device/MIDIManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

MainView::MainView()
    : updateAllPreset (std::make_unique<UpdateAllPreset> (this))
{
    auto& listeners = MIDIManager::instance()->listeners;
    if (!listeners.contains (this))
        listeners.add (this);
    registerWithCurrentPreset();
}

MainView::~MainView()
{
    if (MIDIManager::midiManager != nullptr)
        MIDIManager::midiManager->listeners.remove (this);
    leaveCurrentPreset();
    closeAllWindows();
    updateAllPreset.reset();
}

void MainView::registerWithCurrentPreset()
{
    registeredPreset = PresetManager::instance()->currentPreset;
    if (registeredPreset == nullptr)
        return;
    registeredPreset->listeners.addIfNotAlreadyThere (this);
    if (registeredPreset->ctrlAndExp != nullptr)
        registeredPreset->ctrlAndExp->listeners.addIfNotAlreadyThere (this);
}

void MainView::leaveCurrentPreset()
{
    // The shared pointer keeps the patch alive, so the lists are still there to leave.
    if (registeredPreset == nullptr)
        return;
    registeredPreset->listeners.removeAllInstancesOf (this);
    if (registeredPreset->ctrlAndExp != nullptr)
        registeredPreset->ctrlAndExp->listeners.removeAllInstancesOf (this);
    registeredPreset.reset();
}

void MainView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff242424));
}

void MainView::resized()
{
    ConstVar::getInstance()->scale = (float)((double)getWidth() / 1000.0);
}

void MainView::closeAllWindows()
{
    for (auto& window : windows)
        delete window.getComponent();
    windows.clear();
    if (updateAllPreset != nullptr)
        updateAllPreset->cancelRun();
}
