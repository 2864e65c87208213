#include "editor/MainView.h"

#include "device/MIDIManager.h"
#include "model/PresetManager.h"
#include "model/SizeDefine.h"

MainView::MainView()
    : updateAllPreset (std::make_unique<UpdateAllPreset> (this))
    , presetRegistration (*PresetManager::instance(), *this)
    , deviceRegistration (MIDIManager::instance()->listeners.join (*this))
{
}

MainView::~MainView()
{
    deviceRegistration.reset();
    closeAllWindows();
    updateAllPreset.reset();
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
