#include "settings/ReleaseNotesView.h"

#include "model/SizeDefine.h"
#include "settings/SettingsDocuments.h"
#include "widgets/DefaultLookAndFeel.h"

ReleaseNotesView::ReleaseNotesView()
{
    pageLook.setColour (juce::ScrollBar::thumbColourId, lookColours::gold);
    const auto height = juce::jlimit (0.1f, 10000.0f, 12.0f * ConstVar::getInstance()->scale);
    notes.setMultiLine (true, true);
    notes.setReadOnly (true);
    notes.setScrollbarsShown (true);
    notes.setCaretVisible (false);
    notes.setFont (juce::Font (25.0f).withHeight (height));
    notes.setText (settingsdocs::releaseNotesText (settingsdocs::releaseNotesFile()), false);
    notes.setLookAndFeel (&pageLook);
    addAndMakeVisible (notes);
}

ReleaseNotesView::~ReleaseNotesView()
{
    notes.setLookAndFeel (nullptr);
}

void ReleaseNotesView::resized()
{
    notes.setBounds (getLocalBounds().reduced (1));
}
