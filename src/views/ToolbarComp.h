#pragma once

// The signal-chain order editor: an overlay over the whole editor screen with the nine modules as
// items of a strip (ZKToolBar), dragged along it into another order, and OK and Cancel.
//
//   the editor screen shows it        updateCellsOrder (the current patch's chain), then shows it
//   the user drags an item            the items reorder; nothing is sent
//   OK                                overlay leaves its parent; completion (order, false), order[m] =
//                                     the position of module m; with a module missing from the strip
//                                     it acts as Cancel
//   Cancel                            overlay leaves its parent; completion (item ids 1..9 in strip
//                                     order, true)
//
// An item's id is its module + 1, its label the module name, its picture "Background/<module>.png"
// (none when the file is missing). Items can only be reordered: one dragged off the strip stays on
// it.
//
// ChainOrderCallback is the completion the editor screen installs: OK stores the order in the
// screen's patch, sends it (commands::sendChainOrder) and lays the module tiles out by it; Cancel lays
// the tiles out by the patch's own chain and asks the unit for its order (commands::readChainOrder).
// The screen's patch is the one whose order the editor shows: when another patch has become current
// meanwhile the screen gives none, and nothing is applied. Either way the screen is told that the
// editor has closed, so it can be opened again.
// Message thread.

#include "views/ChainOrder.h"
#include "widgets/Pictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class CollectionView;
class PresetModel;

/** The chain editor's strip: an item dragged out of it stays on it. */
class ZKToolBar : public juce::Toolbar
{
public:
    void itemDragExit (const SourceDetails&) override {}
};

class ToolbarComp : public juce::Component, private juce::Button::Listener
{
public:
    /** The strip has no items until the first updateCellsOrder. */
    ToolbarComp();
    ~ToolbarComp() override;

    /** The items in this chain order (order[m] = the position of module m; not a permutation of
        0..8: the order 0..8). */
    void updateCellsOrder (juce::Array<juce::uint8> order);
    /** The ids of the strip's items from left to right. */
    juce::Array<int> itemIds() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Called with (order, cancelled) when the user presses OK or Cancel; empty until set. */
    std::function<void (juce::Array<int>, bool)> completion;

    /** Builds the items: in the factory's chain order, pictures from the data folder. */
    class DemoToolbarItemFactory : public juce::ToolbarItemFactory
    {
    public:
        /** One item of the strip: a picture button 80 x 80 times the UI scale. */
        class CustomToolbarComboBox : public juce::ToolbarButton
        {
        public:
            CustomToolbarComboBox (int itemId, const juce::String& label, std::unique_ptr<juce::Drawable> picture);
            bool getToolbarItemSizes (int toolbarDepth, bool isVertical, int& preferredSize, int& minSize,
                                      int& maxSize) override;
        };

        void getAllToolbarItemIds (juce::Array<int>& ids) override;
        void getDefaultItemSet (juce::Array<int>& ids) override;
        juce::ToolbarItemComponent* createItem (int itemId) override;

        /** order[m] = the position of module m; always a permutation of 0..8. */
        chain_order::Order order = chain_order::shown ({});
    };

    ZKToolBar toolbar;
    DemoToolbarItemFactory factory;
    juce::ImageButton okButton, cancelButton;

private:
    void buttonClicked (juce::Button* button) override;

    /** The overlay's background, kept while it is shown. */
    HeldPictures pictures{*this};
    /** OK's and Cancel's pictures, given when the overlay is first shown (they size the buttons,
        so the layout follows). */
    OnFirstShowing buttonPictures{*this, [this]
                                  {
                                      setButtonPictures (okButton, juce::translate ("sureImage"));
                                      setButtonPictures (cancelButton, juce::translate ("cancelImage"));
                                      resized();
                                  }};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToolbarComp)
};

/** The completion the editor screen gives the chain editor (see above). */
class ChainOrderCallback
{
public:
    /** What the completion needs of the editor screen. */
    class Screen
    {
    public:
        virtual ~Screen() = default;
        /** The patch whose order the editor shows, while the screen still edits it; null: nothing
            to apply. */
        virtual PresetModel* currentPatch() = 0;
        /** The editor has closed: the "show signal chain" button comes back, and it may open again. */
        virtual void chainEditorClosed() = 0;
    };

    ChainOrderCallback (Screen& screen, CollectionView& strip);

    /** An order that is not a permutation of 0..8 is taken as a cancel. */
    void operator() (juce::Array<int> order, bool cancelled) const;

private:
    Screen* screen;
    CollectionView* strip;
};
