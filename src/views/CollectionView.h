#pragma once

// The module strip: the nine modules of a patch as tiles (CollectionCell) in signal-chain order.
// A tile shows the module's switch along its top, the module's picture, the effect's name under it
// and a gold frame while it is the module being edited (or under the pointer).
//
//   gesture / report                  strip                              listeners (ItemSelectListener)
//   click on a tile                   only that tile selected            itemSelected (tile)
//   click on a tile's switch          switch toggled, selection kept     itemStateChanged (tile)
//   unit reports (another patch,      switches, captions and places      -
//   a module's switch or effect, the  from the edit buffer, quietly
//   chain order, a user IR's name)
//   updateValue (patch)               switches, captions, chain order    -
//   updateCellsOrder (order)          tiles placed                       -
//
// The listeners send what the user did (the editor's routing); showing a patch or a report sends
// nothing. A chain order that is not a permutation of 0..8 places the tiles in the order 0..8.
// Tile i of the chain is at (20 + i * 83, 3), 63 x 103, each number times the UI scale.
// Message thread.

#include "device/ReportListener.h"
#include "model/PresetModel.h"
#include "views/ItemSelectListener.h"
#include "views/ModulStateChangedListener.h"
#include "widgets/Pictures.h"
#include "widgets/ZKSwitch.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** One module tile. Its component name is its module name; its switch is named so too. */
class CollectionCell : public juce::Button, public ModuleTile, private juce::Button::Listener
{
public:
    /** The tile of a module ("FX1" ... "RVB"): no caption, not selected, switch off. */
    explicit CollectionCell (const juce::String& module);
    ~CollectionCell() override;

    juce::String tileModuleName() const override { return moduleName; }
    bool tileSwitchOn() const override { return moduleSwitch->getToggleState(); }

    /** The listener hears the user's clicks on the switch until the result goes. */
    [[nodiscard]] ListenerRegistration joinStateChanges (ModulStateChangedListener& listener);

    void resized() override;
    void paintButton (juce::Graphics& g, bool isMouseOver, bool isButtonDown) override;

    const juce::String moduleName;
    /** The effect's name, shown under the picture. */
    juce::String caption;
    /** The module being edited: drawn with the gold frame. */
    bool selected = false;
    /** The module's on/off switch; its toggle state is the module's state. */
    const std::unique_ptr<ZKSwitch> moduleSwitch;

private:
    void buttonClicked (juce::Button*) override;

    /** The module's picture, kept at the tile's size. */
    ScaledPicture picture;
    juce::ListenerList<ModulStateChangedListener> stateListeners;
    ListLifetime stateLifetime;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollectionCell)
};

/** The strip of the nine tiles. */
class CollectionView : public juce::Component,
                       private juce::Button::Listener,
                       private ModulStateChangedListener,
                       private ReportListener
{
public:
    /** The nine tiles, captioned with their module's first catalogue effect, FX1 selected, placed in
        the order 0..8; shows the unit's reports from `reports`. */
    explicit CollectionView (ReportSource& reports);
    ~CollectionView() override;

    /** Shows a patch: switches and captions (the CAB tile names a user IR by the catalogue's name
        of the slot), then its chain order. Null changes nothing. */
    void updateValue (PresetModel* patch);
    /** Places the tiles: order[m] is the position of module m (see chain_order::shown). */
    void updateCellsOrder (juce::Array<juce::uint8> order);

    /** The listener hears tile clicks and switch clicks until the result goes. */
    [[nodiscard]] ListenerRegistration joinItemSelect (ItemSelectListener& listener);

    /** Tiles are placed by updateCellsOrder only. */
    void resized() override {}

    /** The nine tiles in MODULETYPE order (tile m is module m), whatever their places. */
    juce::OwnedArray<CollectionCell> cells;
    /** "FX1" ... "RVB", in MODULETYPE order. */
    const juce::StringArray moduleNames;

private:
    void buttonClicked (juce::Button* tile) override;
    void moduleStateChanged (juce::Component* tile) override;
    void patchSelected() override { showEditBuffer(); }
    void chainOrderChanged() override { showEditBuffer(); }
    void moduleSwitched (MODULETYPE) override { showEditBuffer(); }
    void moduleEffectChanged (MODULETYPE) override { showEditBuffer(); }
    void userIRChanged (int) override { showEditBuffer(); }
    void showEditBuffer();

    juce::ListenerList<ItemSelectListener> itemSelectListeners;
    ListLifetime itemSelectLifetime;
    std::vector<ListenerRegistration> tileRegistrations;
    /** Last: leaves the reports first. */
    ListenerRegistration reportsRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CollectionView)
};
