#pragma once

// What the module tiles', strip's and chain editor's tests share: a listener that writes down what
// the strip tells it, the part of the editor screen that holds the strip and the chain editor as
// the editor screen will (the strip's frame, the "show signal chain" button, the chain editor over
// everything, opened by the button's command and closed by ChainOrderCallback), and the user's
// drags on the chain editor's strip as the framework's drag and drop delivers them.

#include "ParameterPagesTestSupport.h"

#include "model/ConstVar.h"
#include "model/PresetManager.h"
#include "views/ScrollView.h"
#include "views/ToolbarComp.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

#include <gtest/gtest.h>

namespace tiles_test
{
/** Writes down "select DLY" for a tile click and "switch DLY on" for a switch click, reading the tile
    as the editor's router does (its component name; the ModuleTile). */
class ItemLog : public ItemSelectListener
{
public:
    void itemSelected (juce::Component* tile) override
    {
        ASSERT_NE (tile, nullptr);
        lines.add ("select " + tile->getName());
    }
    void itemStateChanged (juce::Component* tile) override
    {
        const auto* cell = dynamic_cast<const ModuleTile*> (tile);
        ASSERT_NE (cell, nullptr);
        lines.add ("switch " + cell->tileModuleName() + (cell->tileSwitchOn() ? " on" : " off"));
    }
    juce::String text() const { return lines.joinIntoString (" | "); }

    juce::StringArray lines;
};

/** The strip's frame at (210, 120), 800 x 122, the "show signal chain" button at (211, 243) and the
    chain editor over the whole 1000 x 572 screen (times the UI scale), on the screen's background. */
class ChainScreen : public juce::Component, public ChainOrderCallback::Screen
{
public:
    explicit ChainScreen (ReportSource& reports)
        : scrollView (reports)
    {
        addAndMakeVisible (scrollView);
        addAndMakeVisible (showSignalChainButton);
        setButtonPictures (showSignalChainButton, "manageSignalChain");
        addChildComponent (chainEditor);
        chainEditor.completion = ChainOrderCallback (*this, strip());
        const float s = ConstVar::getInstance()->scale;
        setSize ((int)(1000 * s), (int)(572 * s));
        setVisible (true); // shown, as the editor screen is: its chain editor gets its pictures when opened
    }

    CollectionView& strip() { return *scrollView.collectionView; }

    /** What the "show signal chain" button's command does. */
    void openChainEditor()
    {
        if (signalChainShown)
            return;
        chainEditor.updateCellsOrder (chain_order::of (*currentPatch()));
        chainEditor.setVisible (true);
        addAndMakeVisible (chainEditor);
        showSignalChainButton.setVisible (false);
        signalChainShown = true;
    }

    PresetModel* currentPatch() override { return PresetManager::instance()->currentPreset.get(); }
    void chainEditorClosed() override
    {
        showSignalChainButton.setVisible (true);
        signalChainShown = false;
        ++closings;
    }

    void paint (juce::Graphics& g) override { drawPictureStretched (g, "Background/background.png", getLocalBounds()); }
    void resized() override
    {
        const float s = ConstVar::getInstance()->scale;
        auto at = [s] (int x, int y, int w, int h)
        { return juce::Rectangle<int> ((int)(x * s), (int)(y * s), (int)(w * s), (int)(h * s)); };
        scrollView.setBounds (at (210, 120, 800, 122));
        showSignalChainButton.setBounds (at (211, 243, 136, 28));
        chainEditor.setBounds (getLocalBounds());
        strip().updateValue (currentPatch());
    }

    ScrollView scrollView;
    juce::ImageButton showSignalChainButton{"show signal chain"};
    ToolbarComp chainEditor;
    bool signalChainShown = false;
    int closings = 0;
};

/** The item with an id on the chain editor's strip (null and a failure when it is not there). */
inline juce::ToolbarItemComponent* itemWithId (juce::Toolbar& toolbar, int id)
{
    for (int i = 0; i < toolbar.getNumItems(); ++i)
        if (toolbar.getItemId (i) == id)
            return toolbar.getItemComponent (i);
    ADD_FAILURE() << "no item " << id << " on the strip";
    return nullptr;
}

/** The drag details of an item held with its left edge at x of the strip. */
inline juce::DragAndDropTarget::SourceDetails dragOf (juce::Toolbar& toolbar, juce::Component* item, int x)
{
    return {juce::Toolbar::toolbarDragDescriptor, item, {x, toolbar.getHeight() / 2}};
}

/** The item `id` dragged (picked at its left edge) to x of the strip and dropped there; the items'
    moves are finished at once. */
inline void dragItem (juce::Toolbar& toolbar, int id, int x)
{
    auto* item = itemWithId (toolbar, id);
    ASSERT_NE (item, nullptr);
    const auto details = dragOf (toolbar, item, x);
    ASSERT_TRUE (toolbar.isInterestedInDragSource (details));
    toolbar.itemDragMove (details);
    toolbar.itemDropped (details);
    toolbar.resized();
}

inline juce::Array<int> ints (std::initializer_list<int> values)
{
    return juce::Array<int> (values);
}

inline juce::Array<juce::uint8> bytes (std::initializer_list<int> values)
{
    juce::Array<juce::uint8> order;
    for (const int v : values)
        order.add ((juce::uint8)v);
    return order;
}
} // namespace tiles_test
