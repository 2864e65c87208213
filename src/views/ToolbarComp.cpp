/*
 * Shows the module chain as a row of draggable toolbar items and turns the row the user leaves
 * into a chain order. The order has two forms: a position for each module, as the factory and the
 * patch hold it, and item ids from left to right, as the toolbar holds them. updateCellsOrder
 * converts the first into the second, and OK converts it back from the strip itself. The
 * completion then writes the result to the patch, if there is one, and the tiles are laid out from
 * the patch.
 */
#include "views/ToolbarComp.h"

#include "device/UserCommands.h"
#include "model/ConstVar.h"
#include "model/PresetModel.h"
#include "views/CollectionView.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

namespace
{
// The toolbar's own separators and spacers have negative ids, so they fail this test, as does 0.
bool isModuleItem (int id)
{
    return id >= 1 && id <= kNumModules;
}
} // namespace

//==============================================================================
ToolbarComp::DemoToolbarItemFactory::CustomToolbarComboBox::CustomToolbarComboBox (
    int itemId, const juce::String& label, std::unique_ptr<juce::Drawable> picture)
    : juce::ToolbarButton (itemId, label, std::move (picture), nullptr)
{
}

// Minimum and maximum equal the preferred size, so the toolbar can neither squeeze nor stretch an
// item. Nine items take 9 x 80 = 720 of the strip's 800 reference units.
bool ToolbarComp::DemoToolbarItemFactory::CustomToolbarComboBox::getToolbarItemSizes (int, bool isVertical,
                                                                                      int& preferredSize, int& minSize,
                                                                                      int& maxSize)
{
    if (isVertical)
        return false;
    preferredSize = minSize = maxSize = scaled (80.0f);
    return true;
}

void ToolbarComp::DemoToolbarItemFactory::getAllToolbarItemIds (juce::Array<int>& ids)
{
    for (int id = 1; id <= kNumModules; ++id)
        ids.add (id);
}

// Turns positions into a left-to-right list: with order[3] = 0, module 3 stands first and id 4 is
// added first.
void ToolbarComp::DemoToolbarItemFactory::getDefaultItemSet (juce::Array<int>& ids)
{
    for (const int module : chain_order::modulesByPosition (order))
        ids.add (module + 1);
}

// The caller owns the new item. The range check must come before the name lookup, which indexes
// the table with itemId - 1.
juce::ToolbarItemComponent* ToolbarComp::DemoToolbarItemFactory::createItem (int itemId)
{
    if (!isModuleItem (itemId))
        return nullptr;
    const juce::String label (kModuleNames[itemId - 1]);
    // The button needs a drawable; without the picture it shows its label alone.
    auto picture = std::make_unique<juce::DrawableImage>();
    if (const auto image = loadPicture ("Background/" + label + ".png"); image.isValid())
        picture->setImage (image);
    return new CustomToolbarComboBox (itemId, label, std::move (picture));
}

//==============================================================================
ToolbarComp::ToolbarComp()
{
    toolbar.setVertical (false);
    toolbar.setColour (juce::Toolbar::backgroundColourId, juce::Colour (0x00ffffff));
    toolbar.setColour (juce::Toolbar::editingModeOutlineColourId, lookColours::gold);
    toolbar.setStyle (juce::Toolbar::iconsWithText);
    // Editing mode stays on, since a toolbar lets its items be dragged only in this mode.
    toolbar.setEditingActive (true);
    addAndMakeVisible (toolbar);

    for (auto* button : {&okButton, &cancelButton})
    {
        addAndMakeVisible (*button);
        button->addListener (this);
    }
    okButton.setButtonText (juce::translate ("OK"));
    cancelButton.setButtonText (juce::translate ("Cancel"));
}

ToolbarComp::~ToolbarComp()
{
    okButton.removeListener (this);
    cancelButton.removeListener (this);
}

void ToolbarComp::updateCellsOrder (juce::Array<juce::uint8> order)
{
    // Must be set before addDefaultItems, which clears the strip and asks the factory for the ids
    // in this order. Any dragging not yet confirmed is lost.
    factory.order = chain_order::shown (order);
    toolbar.addDefaultItems (factory);
    toolbar.repaint();
}

juce::Array<int> ToolbarComp::itemIds() const
{
    juce::Array<int> ids;
    for (int i = 0; i < toolbar.getNumItems(); ++i)
        ids.add (toolbar.getItemId (i));
    return ids;
}

void ToolbarComp::paint (juce::Graphics& g)
{
    pictures.draw (g, "Background/signalChainBackground.png", getLocalBounds());
}

void ToolbarComp::resized()
{
    toolbar.setBounds (scaled (216.0f), scaled (140.0f), scaled (800.0f), scaled (80.0f));
    okButton.setBounds (scaled (450.0f), scaled (236.0f), scaled (74.0f), scaled (33.0f));
    cancelButton.setBounds (scaled (650.0f), scaled (236.0f), scaled (74.0f), scaled (33.0f));
}

void ToolbarComp::buttonClicked (juce::Button* button)
{
    if (button != &okButton && button != &cancelButton)
        return;
    if (auto* parent = getParentComponent())
        parent->removeChildComponent (this);

    // Visiting the ids in ascending order makes positions[m] the place of module m: a strip of 2,
    // 1, 3 ... 9 gives 1, 0, 2 ... 8. A missing id adds nothing, so the list comes out short.
    const auto ids = itemIds();
    juce::Array<int> positions;
    for (int id = 1; id <= kNumModules; ++id)
        if (const int position = ids.indexOf (id); position >= 0)
            positions.add (position);

    // OK with a module missing from the strip has no order to apply.
    const bool cancelled = button == &cancelButton || !chain_order::isPermutation (positions);
    juce::Array<int> result;
    if (cancelled)
    {
        for (const int id : ids)
            if (isModuleItem (id))
                result.add (id);
    }
    else
    {
        result = positions;
    }

    // Calls a copy, so the callable stays alive even if completion is replaced during the call.
    if (const auto done = completion)
        done (result, cancelled);
}

//==============================================================================
ChainOrderCallback::ChainOrderCallback (Screen& screenToTell, CollectionView& tiles)
    : screen (&screenToTell)
    , strip (&tiles)
{
}

void ChainOrderCallback::operator() (juce::Array<int> order, bool cancelled) const
{
    if (auto* patch = screen->currentPatch())
    {
        if (!cancelled && chain_order::isPermutation (order))
        {
            // The comparison has to precede the assignment in each pass. An order equal to the
            // stored one sends nothing.
            bool changed = false;
            for (int m = 0; m < kNumModules; ++m)
            {
                const auto position = (juce::int16)order.getUnchecked (m);
                changed = changed || patch->chainOrder[m] != position;
                patch->chainOrder[m] = position;
            }
            if (changed)
                commands::sendChainOrder (*patch);
        }
        else
        {
            commands::readChainOrder();
        }
        // Runs after both branches and reads the patch, so it shows the new order after OK and the
        // untouched one after a cancel.
        strip->updateCellsOrder (chain_order::of (*patch));
    }
    // Outside the patch test, so the screen hears of the closing even when there was nothing to
    // apply.
    screen->chainEditorClosed();
}
