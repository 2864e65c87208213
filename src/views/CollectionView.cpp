/*
 * Draws the module strip and routes its clicks. A tile hands clicks on its switch to the strip,
 * which passes them, and clicks on the tiles themselves, to its own listeners. Patches and unit
 * reports run the other way and end in updateValue, which sets switches, captions and places. The
 * tiles stay stored by module number; a chain order moves only their bounds.
 */
#include "views/CollectionView.h"

#include "model/ConstVar.h"
#include "model/DataManager.h"
#include "model/PresetManager.h"
#include "views/ChainOrder.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/Pictures.h"

namespace
{
juce::StringArray allModuleNames()
{
    return juce::StringArray (kModuleNames, kNumModules);
}

/** The caption of a module slot: its effect's name; the CAB tile takes the catalogue's name of the
    code, which is where the unit's names of user IRs live. */
juce::String captionOf (const PresetEffect& slot, int module)
{
    if (module != MODULE_CAB)
        return slot.effectName;
    const auto* entry = DataManager::instance()->entryOf (MODULE_CAB, slot.code);
    // A code the catalogue does not know keeps the name held in the slot; a known code whose entry
    // has an empty name is captioned as a user IR.
    if (entry == nullptr)
        return slot.effectName;
    return entry->Name.isEmpty() ? juce::translate ("User IR") : entry->Name;
}
} // namespace

//==============================================================================
CollectionCell::CollectionCell (const juce::String& module)
    : juce::Button (module)
    , moduleName (module)
    , moduleSwitch (
          std::make_unique<ZKSwitch> ("Switch/" + module + "_switch_on.png", "Switch/" + module + "_switch_off.png"))
    , picture ("Background/" + module + ".png")
{
    moduleSwitch->setName (module);
    addAndMakeVisible (*moduleSwitch);
    // The switch is a button of its own inside the tile. Its clicks arrive in buttonClicked here,
    // while a click elsewhere on the tile goes to the listeners added to the tile itself.
    moduleSwitch->addListener (this);
}

CollectionCell::~CollectionCell()
{
    moduleSwitch->removeListener (this);
}

ListenerRegistration CollectionCell::joinStateChanges (ModulStateChangedListener& listener)
{
    stateListeners.add (&listener);
    // The removal keeps a plain reference to the listener, so the listener must outlive the
    // registration it is given.
    return stateLifetime.registration ([this, &listener] { stateListeners.remove (&listener); });
}

void CollectionCell::resized()
{
    moduleSwitch->setBounds (0, 0, getWidth(), scaled (22.0f));
}

void CollectionCell::paintButton (juce::Graphics& g, bool isMouseOver, bool)
{
    const float s = uiScale();
    const int w = getWidth(), h = getHeight();

    if (!isEnabled())
    {
        // Faint picture, no frame; the caption below sets its own colour.
        g.setColour (juce::Colour (0x44ffffff));
    }
    else if (isMouseOver || selected)
    {
        juce::Path frame;
        frame.addRectangle (0.0f, 24.0f * s, (float)w, (float)w);
        g.setColour (lookColours::gold);
        g.strokePath (frame, juce::PathStrokeType (1.0f));
    }

    // At scale 1 a tile of 63 x 103 has its switch in the top 22 pixels, the frame from 24 to 87,
    // this 61 x 61 picture inside it from 25 to 86, and the caption from 91 to 101.
    picture.draw (g, {1, scaled (25.0f), w - 2, w - 2});

    g.setColour (juce::Colours::white);
    g.setFont (scaledFont (9.0f));
    g.drawText (caption, 0, (int)((float)h - 12.0f * s), w, scaled (10.0f), juce::Justification::centred, true);
}

void CollectionCell::buttonClicked (juce::Button*)
{
    // The checker ends the round if a listener deletes this tile, so the list is not read after it
    // has gone.
    stateListeners.callChecked (juce::Component::BailOutChecker (this),
                                [this] (ModulStateChangedListener& l) { l.moduleStateChanged (this); });
}

//==============================================================================
CollectionView::CollectionView (ReportSource& reports)
    : moduleNames (allModuleNames())
{
    auto& catalogue = *DataManager::instance();
    for (int m = 0; m < kNumModules; ++m)
    {
        auto* tile = cells.add (std::make_unique<CollectionCell> (moduleNames[m]));
        // A module with no catalogue effects gives null here and its tile keeps an empty caption.
        if (const auto* first = catalogue.getEffectsArray (moduleNames[m]).getFirst())
            tile->caption = first->Name;
        tile->addListener (this);
        tileRegistrations.push_back (tile->joinStateChanges (*this));
        tile->selected = m == MODULE_FX1;
        addAndMakeVisible (tile);
    }
    // An empty order is no permutation, so the tiles start in the places 0 to 8.
    updateCellsOrder ({});
    // Joined after the tiles exist, since a report leads straight to updateValue, which reaches
    // for all nine.
    reportsRegistration = reports.joinReports (*this);
}

CollectionView::~CollectionView()
{
    // Reports end first, so none can arrive while the strip is being taken apart; the tile
    // registrations then go while their tiles still exist.
    reportsRegistration.reset();
    tileRegistrations.clear();
    for (auto* tile : cells)
        tile->removeListener (this);
}

ListenerRegistration CollectionView::joinItemSelect (ItemSelectListener& listener)
{
    itemSelectListeners.add (&listener);
    return itemSelectLifetime.registration ([this, &listener] { itemSelectListeners.remove (&listener); });
}

void CollectionView::updateValue (PresetModel* patch)
{
    if (patch == nullptr)
        return;
    for (int m = 0; m < kNumModules; ++m)
    {
        // getUnchecked does no range check in release builds, so the patch must hold an effect for
        // each of the kNumModules modules.
        const auto& slot = *patch->effects.getUnchecked (m);
        auto* tile = cells.getUnchecked (m);
        // With a notification the switch would report a click, and the strip would pass the shown
        // state on to its listeners as if the user had changed it.
        tile->moduleSwitch->setToggleState (slot.switchOn, juce::dontSendNotification);
        tile->caption = captionOf (slot, m);
        tile->repaint();
    }
    updateCellsOrder (chain_order::of (*patch));
}

void CollectionView::updateCellsOrder (juce::Array<juce::uint8> order)
{
    // Gap and width become whole pixels before they are multiplied, which keeps the spacing even
    // at any scale. At scale 1 position 2 starts at 20 + 2 * 83 = 186.
    const int gap = scaled (20.0f), width = scaled (63.0f);
    const auto modules = chain_order::modulesByPosition (order);
    for (int position = 0; position < kNumModules; ++position)
        cells.getUnchecked (modules[(size_t)position])
            ->setBounds (gap + position * (gap + width), scaled (3.0f), width, scaled (103.0f));
}

void CollectionView::buttonClicked (juce::Button* clicked)
{
    for (auto* tile : cells)
    {
        // The selection moves before the listeners are called, so they already find the clicked
        // tile selected and the others not.
        tile->selected = tile == clicked;
        tile->repaint();
    }
    itemSelectListeners.callChecked (juce::Component::BailOutChecker (this),
                                     [clicked] (ItemSelectListener& l) { l.itemSelected (clicked); });
}

void CollectionView::moduleStateChanged (juce::Component* tile)
{
    itemSelectListeners.callChecked (juce::Component::BailOutChecker (this),
                                     [tile] (ItemSelectListener& l) { l.itemStateChanged (tile); });
}

void CollectionView::showEditBuffer()
{
    // A report only triggers a full refresh; its arguments are not used. Without a current preset
    // updateValue gets null and the strip keeps what it shows.
    updateValue (PresetManager::instance()->currentPreset.get());
}
