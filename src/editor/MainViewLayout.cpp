// MainView: painting and the layout on the 1000 x 572 grid.
#include "editor/MainView.h"

#include "model/SizeDefine.h"

void MainView::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff242424));
}

void MainView::resized()
{
    // The scale comes first: every view reads it when it lays itself out.
    ConstVar::getInstance()->scale = (float)((double)getWidth() / 1000.0);
}
