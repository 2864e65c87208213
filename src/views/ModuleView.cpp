/*
 * Keeps two parallel lists, names and effect codes, which updateSearchDatas fills from the
 * borrowed catalogue and the search text; painting, clicks, keys and the IR menu read them by row.
 * The selection is held as a code, not a row, so it survives a filter that moves or hides its row.
 * Clicks and arrows meet in pickRow, which stores the new selection before it tells the listeners.
 * There are no rows until updateData has supplied a catalogue.
 */
#include "views/ModuleView.h"

#include "model/ConstVar.h"
#include "model/UserIR.h"
#include "platform/PopupMenus.h"
#include "widgets/DefaultLookAndFeel.h"

namespace
{
/** Rows of the CAB list from this one on (counted from 0, as shown) are the unit's user IR slots. */
constexpr int kFirstUserIRRow = 70;
constexpr float kFontHeight = 12.0f;

int rowHeight()
{
    // The floor of 1 keeps the rows from vanishing however small the scale is.
    return juce::jmax (1, scaled (21.0f));
}
} // namespace

ModuleView::ModuleView (ReportSource& reports)
    : searchBar (this)
{
    listBox.setModel (this);
    listBox.setRowHeight (rowHeight());
    listBox.setColour (juce::ListBox::textColourId, juce::Colours::white);
    listBox.setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00ffffff));
    // A key listener hears a key before the list box's own handler, so keyPressed can keep keys
    // from it by returning true.
    listBox.addKeyListener (this);

    titleLabel.setText (juce::translate ("Module"), juce::dontSendNotification);
    addAndMakeVisible (listBox);
    addAndMakeVisible (searchBar);
    addAndMakeVisible (titleLabel);

    reportsRegistration = reports.joinReports (*this);
}

ModuleView::~ModuleView()
{
    // Reports stop first, so none arrives during the teardown. The row lists are declared after
    // listBox and die before it, so the list box must also drop this model here.
    reportsRegistration.reset();
    listBox.removeKeyListener (this);
    listBox.setModel (nullptr);
}

ListenerRegistration ModuleView::joinEffectSelect (EffectSelectListener& listener)
{
    effectSelectListeners.add (&listener);
    // Only the listener's address is kept: the listener must stay alive until its registration
    // ends.
    return effectSelectLifetime.registration ([this, &listener] { effectSelectListeners.remove (&listener); });
}

int ModuleView::codeOfRow (int row) const
{
    return isShownRow (row) ? shownCodes.getUnchecked (row) : -1;
}

//==============================================================================
void ModuleView::resized()
{
    listBox.setRowHeight (rowHeight());
    const int w = getWidth();
    const int h = getHeight();

    // Each band takes at most what the ones above left, so no height goes negative. If the scaled
    // sizes are 25 and 30 and the view is 40 high, the title gets 25, the search band 15 (its
    // field 7) and the list 0.
    const int t = juce::jmin (scaled (25.0f), h);
    titleLabel.setBounds (0, 0, w, t);
    titleLabel.setFont (scaledFont (kFontHeight));

    const int m = juce::jmin (scaled (30.0f), h - t);
    searchBar.setBounds (4, t + 4, juce::jmax (0, w - 8), juce::jmax (0, m - 8));

    const int r = h - t - m;
    listBox.setBounds (0, t + m, w, r - juce::jmin (scaled (5.0f), r));
}

//==============================================================================
void ModuleView::updateData (juce::OwnedArray<AlgorithmModel>& catalogue, int index)
{
    algorithms = &catalogue;
    // The first entry names the module for the whole catalogue. An empty catalogue gives an empty
    // name, which also turns off the CAB menu and the CAB refresh.
    moduleName = catalogue.isEmpty() ? juce::String() : catalogue.getFirst()->Module;
    searchBar.editor.setText ({}, true);

    if (auto* entry = juce::isPositiveAndBelow (index, catalogue.size()) ? catalogue[index] : nullptr)
    {
        selectedEffectCode = entry->effectCode();
        selectedName = entry->Name;
    }
    else
    {
        selectedEffectCode = -1;
        selectedName = {};
    }
    updateSearchDatas();
}

void ModuleView::updateSearchDatas()
{
    // Names and codes are added in pairs, so one row number is valid in both lists.
    shownNames.clearQuick();
    shownCodes.clearQuick();
    const auto search = searchBar.editor.getText();
    if (algorithms != nullptr)
        for (const auto* entry : *algorithms)
            if (search.isEmpty() || entry->Name.containsIgnoreCase (search))
            {
                shownNames.add (entry->Name);
                shownCodes.add (entry->effectCode());
            }

    // The list box must learn the new row count before a row is marked, since it refuses to select
    // a row beyond the count it knows. The repaint covers names that changed while the count did
    // not.
    listBox.updateContent();
    listBox.repaint();
    markRow (shownCodes.indexOf (selectedEffectCode));
}

// Moves only the visible mark; selectedEffectCode stays as it is and no listener is told.
void ModuleView::markRow (int row)
{
    if (isShownRow (row))
        listBox.selectRow (row);
    else
        listBox.deselectAllRows();
}

void ModuleView::pickRow (int row)
{
    markRow (row);
    const int code = codeOfRow (row);
    if (code < 0 || code == selectedEffectCode)
        return;
    // Stored before the call because listeners read selectedCode() from the picker while they
    // handle the pick. The checker ends the round if one of them deletes this view.
    selectedEffectCode = code;
    selectedName = shownNames[row];
    effectSelectListeners.callChecked (juce::Component::BailOutChecker (this),
                                       [this] (EffectSelectListener& l) { l.effectSelected (this); });
}

//==============================================================================
int ModuleView::getNumRows()
{
    return shownNames.size();
}

void ModuleView::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected)
{
    // The list box may still hold a row number from before a rebuild.
    if (!isShownRow (row))
        return;
    if (rowIsSelected)
        g.fillAll (lookColours::gold);

    const auto& name = shownNames[row];
    g.setColour (rowIsSelected ? juce::Colours::black : juce::Colours::white);
    g.setFont (scaledFont (kFontHeight));
    g.drawText (name.isEmpty() ? juce::translate ("User IR") : name, 4, 0, juce::jmax (0, width - 8), height,
                juce::Justification::centredLeft, true);
}

void ModuleView::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    if (!isShownRow (row))
        return;
    // Tested before the left button: on macOS a Ctrl-click is a menu click although the left
    // button is down.
    if (e.mods.isPopupMenu())
    {
        // The menu belongs to the IR the user clicked, whatever the pick's listeners do meanwhile.
        const int code = codeOfRow (row);
        // A listener called by pickRow may delete this view. The pointer is then null and must be
        // tested before any member is used.
        const juce::Component::SafePointer<ModuleView> alive (this);
        pickRow (row);
        if (alive != nullptr && codeOfRow (row) == code)
            openIRMenu (row);
    }
    else if (e.mods.isLeftButtonDown())
    {
        pickRow (row);
    }
    else
    {
        // The list box has marked the row: the mark stays on the effect in use.
        markRow (shownCodes.indexOf (selectedEffectCode));
    }
}

void ModuleView::openIRMenu (int row)
{
    const int code = codeOfRow (row);
    // The row is counted in the filtered list: a search that leaves five rows, 0 to 4, offers no
    // menu even on a user IR.
    if (row < kFirstUserIRRow || moduleName != "CAB" || !userIR::isUserIRCode (code))
        return;

    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    menu.addItem (irMenuRename, juce::translate ("Rename"));
    menu.addItem (irMenuDelete, juce::translate ("Delete"));
    platform::popupMenus().show (menu, juce::PopupMenu::Options().withTargetComponent (&listBox).withMousePosition(),
                                 [picker = juce::Component::SafePointer<ModuleView> (this), code] (int itemId)
                                 {
                                     if (picker != nullptr)
                                         picker->irMenuChosen (code, itemId);
                                 });
}

void ModuleView::irMenuChosen (int code, int itemId)
{
    // The list may have been rebuilt while the menu was open: act on the IR it was opened on, where
    // it is shown now, and on nothing when it is gone (another module, a search that hides it).
    const int row = moduleName == "CAB" ? shownCodes.indexOf (code) : -1;
    // An item id of 0 means the menu was dismissed without a choice.
    if (itemId == 0 || row < 0)
        return;
    effectSelectListeners.callChecked (juce::Component::BailOutChecker (this),
                                       [this, row, itemId] (EffectSelectListener& l)
                                       { l.effectMenuSelected (this, row, itemId); });
}

bool ModuleView::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    // With no row marked this is -1: Up does nothing and Down picks row 0. In an empty list last
    // is -1 too, so Down does nothing either.
    const int row = listBox.getSelectedRow();
    const int last = shownCodes.size() - 1;
    if (key.isKeyCode (juce::KeyPress::upKey))
    {
        if (row > 0)
            pickRow (row - 1);
        return true;
    }
    if (key.isKeyCode (juce::KeyPress::downKey))
    {
        if (row < last)
            pickRow (row + 1);
        return true;
    }
    // The list box would move its mark away from the effect in use without a pick.
    return key.isKeyCode (juce::KeyPress::pageUpKey) || key.isKeyCode (juce::KeyPress::pageDownKey) ||
           key.isKeyCode (juce::KeyPress::homeKey) || key.isKeyCode (juce::KeyPress::endKey);
}

void ModuleView::textEditorReturnKeyPressed (juce::TextEditor&)
{
    updateSearchDatas();
}

void ModuleView::userIRChanged (int)
{
    // Queued, so the rows are not rebuilt inside the report's call. The slot number is not needed,
    // because the rebuild reads every name again.
    postCommandMessage (irNamesChanged);
}

void ModuleView::handleCommandMessage (int commandId)
{
    if (commandId == irNamesChanged && moduleName == "CAB")
        updateSearchDatas();
}
