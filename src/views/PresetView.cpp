/*
 * Lists the patches of one bank, filtered by a search text, and reports which patch is selected or
 * chosen from a row menu. The library holds the patches, rows is the filtered view of the shown
 * bank, and selectedPreset is a private copy of the selected patch that stays even while no row
 * shows it. Every change runs through updateDatas, which rebuilds the rows and finds the selection
 * again. Clicks, arrow keys, the step methods and a tab change end in selectAndReport, which tells
 * the listeners; selections coming from the unit or the editor move the list without reporting.
 */
#include "views/PresetView.h"

#include "model/ConstVar.h"
#include "model/PatchLabels.h"
#include "model/PatchNames.h"
#include "platform/PopupMenus.h"
#include "widgets/DefaultLookAndFeel.h"

#include <algorithm>

namespace
{
constexpr int kTabRadioGroup = 42;
constexpr float kTabHeight = 26.0f;
constexpr float kSearchBand = 30.0f;
constexpr float kBottomMargin = 10.0f;
constexpr float kRowHeight = 21.0f;
constexpr float kRowFontHeight = 12.0f;
constexpr float kMarkFontHeight = 16.0f;

const juce::Colour shadedBand{0xff433c30};
const juce::Colour rowLine{0xff2f2a21};
const juce::Colour tabTextOff{0xfffdfdfd};

int rowHeight()
{
    // At least one pixel, so that a very small UI scale cannot give rows without height.
    return juce::jmax (1, scaled (kRowHeight));
}
} // namespace

PresetView::PresetView (PresetManager& libraryToShow, ReportSource& reports)
    : library (libraryToShow)
{
    const auto bank = library.globalParam.currentBank != 0 ? PRESETS_USER : PRESETS_FACTORY;
    // The selection has to exist before updateDatas runs below, because placeSelection reads it
    // without a check.
    takeSelection (bank, library.globalParam.currentPatch);

    for (const auto* text : {"Factory\nPreset", "User\nPreset"})
    {
        auto* tab = tabButtons.add (new juce::TextButton (juce::translate (text)));
        tab->setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
        tab->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x00ffffff));
        tab->setColour (juce::TextButton::textColourOffId, tabTextOff);
        tab->setColour (juce::TextButton::textColourOnId, lookColours::gold);
        tab->setRadioGroupId (kTabRadioGroup, juce::dontSendNotification);
        // Together with the radio group this turns one tab on and the other off with a click,
        // while a click on the tab that is already on leaves it on.
        tab->setClickingTogglesState (true);
        tab->setLookAndFeel (&tabLookAndFeel);
        tab->addListener (this);
        addAndMakeVisible (tab);
    }
    showTab (bank);

    listBox.setRowHeight (rowHeight());
    listBox.setModel (this);
    listBox.setColour (juce::ListBox::textColourId, juce::Colours::white);
    listBox.setColour (juce::ListBox::backgroundColourId, juce::Colour (0x00000000));
    // Key listeners are asked before the list box handles a key itself, so keyPressed can take the
    // arrows away from it.
    listBox.addKeyListener (this);
    addAndMakeVisible (listBox);
    addAndMakeVisible (searchBar);

    updateDatas();
    // Joined last, since a report rebuilds the rows and needs the tabs, the list and the selection
    // in place.
    reportRegistration = reports.joinReports (*this);
}

PresetView::~PresetView()
{
    stopTimer();
    listBox.removeKeyListener (this);
    // The list box must not call back into a model that is being destroyed, and the tabs below
    // must let go of a look and feel that this view owns.
    listBox.setModel (nullptr);
    for (auto* tab : tabButtons)
        tab->setLookAndFeel (nullptr);
}

ListenerRegistration PresetView::joinSelectListeners (PresetSelectListener& listener)
{
    selectListeners.add (&listener);
    return selectListenersLifetime.registration ([this, &listener] { selectListeners.remove (&listener); });
}

//==============================================================================
void PresetView::showTab (PresetsType bank)
{
    currentTab = bank == PRESETS_USER ? 1 : 0;
    // Set quietly, so buttonClicked does not run and pick a patch of its own. The rows still
    // belong to the old bank until the caller runs updateDatas.
    tabButtons[currentTab]->setToggleState (true, juce::dontSendNotification);
}

void PresetView::rebuildRows()
{
    const auto search = searchBar.editor.getText();
    const auto bank = shownBank();
    rows.clear();
    const auto& patches = library.bankOf (bank);
    // The id is the position in the bank, not the row: if a search matches only patches 4 and 9,
    // rows 0 and 1 carry the ids 4 and 9. Ids always rise from row to row, which stepTarget relies
    // on.
    for (int id = 0; id < patches.size(); ++id)
        if (const auto& name = patches[id]->name; search.isEmpty() || name.containsIgnoreCase (search))
            rows.push_back ({bank, id, name});
}

void PresetView::takeSelection (PresetsType bank, int id)
{
    // The old copy is destroyed here, and with it any pointer to it that listeners were given
    // earlier.
    selectedPreset = std::make_unique<PresetModel> (library.bankOf (bank)[id]);
    if (library.bankOf (bank)[id] == nullptr)
    {
        // A number past the bank: an empty patch that no row matches.
        selectedPreset->presetsType = bank;
        selectedPreset->ID = -1;
    }
}

void PresetView::placeSelection()
{
    const auto& selected = *selectedPreset;
    selectedRow = -1;
    // The number alone is not enough: after a tab change the selection may still be of the other
    // bank, where the same number is a different patch.
    for (int i = 0; i < (int)rows.size(); ++i)
        if (rows[(size_t)i].id == selected.ID && rows[(size_t)i].bank == selected.presetsType)
            selectedRow = i;

    if (selectedRow >= 0)
        listBox.selectRow (selectedRow);
    else
        listBox.deselectAllRows();
}

void PresetView::updateDatas()
{
    // Kept for the comparison at the end, because rebuildRows empties the list.
    const auto before = rows;
    rebuildRows();
    // The list box must learn the new row count before placeSelection, as it ignores a selection
    // beyond the count it knows.
    listBox.updateContent();
    placeSelection();
    // The same rows: the list box repaints the rows whose selection changed itself.
    const auto same = [] (const Row& a, const Row& b) { return a.bank == b.bank && a.id == b.id && a.name == b.name; };
    // This form of std::equal also compares the lengths, so a shorter or longer list counts as
    // changed.
    if (!std::equal (rows.begin(), rows.end(), before.begin(), before.end(), same))
        listBox.repaint();
}

void PresetView::selectedRowChanged()
{
    juce::Component::BailOutChecker checker (this);
    selectListeners.callChecked (checker,
                                 [this] (PresetSelectListener& l) { l.presetSelected (selectedPreset.get()); });
}

void PresetView::selectAndReport (int row)
{
    // The reference stays valid because neither takeSelection nor placeSelection alters rows. The
    // row must exist; callers check that first.
    const auto& target = rows[(size_t)row];
    takeSelection (target.bank, target.id);
    placeSelection(); // the list box repaints the rows it selects and deselects
    // Reported last, when the copy and the marked row agree. A listener may delete the view, so
    // nothing may follow.
    selectedRowChanged();
}

//==============================================================================
int PresetView::stepTarget (int direction) const
{
    const int count = (int)rows.size();
    if (count == 0)
        return -1;
    // Held at the ends: with 20 rows, going down from row 19 gives 19 again, which step takes as
    // no move.
    if (selectedRow >= 0)
        return juce::jlimit (0, count - 1, selectedRow + direction);

    // The filter hides the selected patch: the nearest shown row beyond its number.
    const int id = selectedPreset->ID;
    // With the ids 2, 5 and 9 shown and patch 7 selected, down finds row 2 (id 9) and up finds row
    // 1 (id 5). Searching up from the end makes the first hit the nearest one.
    if (direction > 0)
    {
        for (int i = 0; i < count; ++i)
            if (rows[(size_t)i].id > id)
                return i;
    }
    else
    {
        for (int i = count; --i >= 0;)
            if (rows[(size_t)i].id < id)
                return i;
    }
    // No row lies in that direction, so the hidden selection stays.
    return -1;
}

void PresetView::step (int direction)
{
    // At either end the selection stays, and reloading it would throw the patch's edits away.
    const int target = stepTarget (direction);
    if (target >= 0 && target != selectedRow)
        selectAndReport (target);
}

void PresetView::selectedPrevious()
{
    step (-1);
}

void PresetView::selectedNext()
{
    step (1);
}

void PresetView::rename (const juce::String& name, int number)
{
    // The number counts from 1, so number 1 is userPresets[0]; one without a patch changes
    // nothing.
    if (auto* patch = library.userPresets[number - 1])
        patch->name = patch_names::typedName (name);
    // The search is applied again with the new name, so a renamed patch can drop out of the list
    // or come into it.
    updateDatas();
}

void PresetView::setSelectedRow (PresetsType bank, int id)
{
    // Any bank other than the user one is shown as factory.
    const auto shown = bank == PRESETS_USER ? PRESETS_USER : PRESETS_FACTORY;
    takeSelection (shown, id);
    if (shown != shownBank())
        showTab (shown);
    // The search text is kept, so the patch may end up selected without a visible row. Listeners
    // are not told.
    updateDatas();
}

void PresetView::showModifiedMark (bool modified)
{
    // Only the private copy is marked, not the library's patch. If the filter hides the row, the
    // mark appears once the row is shown again.
    selectedPreset->modified = modified;
    if (selectedRow >= 0)
        listBox.repaintRow (selectedRow);
}

//==============================================================================
juce::PopupMenu PresetView::rowMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (&menuLookAndFeel);
    // Factory patches can be read but not changed, so their menu leaves out import, rename and
    // paste.
    if (currentTab == 0)
    {
        menu.addItem (presetMenuExport, juce::translate ("Export"));
        menu.addSeparator();
        menu.addItem (presetMenuCopy, juce::translate ("Copy"));
        return menu;
    }
    menu.addItem (presetMenuImport, juce::translate ("Import"));
    menu.addSeparator();
    menu.addItem (presetMenuExport, juce::translate ("Export"));
    menu.addSeparator();
    menu.addItem (presetMenuRename, juce::translate ("Rename"));
    menu.addSeparator();
    menu.addItem (presetMenuCopy, juce::translate ("Copy"));
    menu.addSeparator();
    // Until something has been copied, the word stands there as a header, which cannot be chosen.
    if (presetCopied)
        menu.addItem (presetMenuPaste, juce::translate ("Paste"));
    else
        menu.addSectionHeader (juce::translate ("Paste"));
    return menu;
}

void PresetView::handleMenuResult (int itemId)
{
    if (itemId == presetMenuCopy)
        presetCopied = true;

    // The row's patch as the library holds it now; the listener reads its bank and number.
    std::unique_ptr<PresetModel> patch;
    if (menuRow.has_value())
    {
        // The patch may be missing by the time the menu is answered; the listeners then get a null
        // patch with the item.
        if (const auto* source = library.bankOf (menuRow->bank)[menuRow->id])
            patch = std::make_unique<PresetModel> (source);
    }

    juce::Component::BailOutChecker checker (this);
    // The copy lives only until this call returns, so a listener has to take what it needs during
    // it.
    selectListeners.callChecked (checker,
                                 [&] (PresetSelectListener& l) { l.presetMenuSelected (patch.get(), itemId); });
}

//==============================================================================
int PresetView::getNumRows()
{
    return (int)rows.size();
}

PresetView::RowTexts PresetView::rowTexts (int row) const
{
    // A list box may ask to paint rows past the last one; they get empty texts and no selection.
    if (!juce::isPositiveAndBelow (row, (int)rows.size()))
        return {};
    const auto& r = rows[(size_t)row];
    const bool selected = row == selectedRow;
    // The label's letter is the tab's, which is the bank of every row.
    return {patchNumberText (r.id), patchLabel (shownBank(), r.id), r.name,
            selected && selectedPreset->modified ? "*" : "", selected};
}

void PresetView::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool)
{
    // Whether a row is painted as selected follows selectedRow, not the list box's own flag, which
    // is left unnamed above.
    const auto texts = rowTexts (row);
    const auto w = (float)width, h = (float)height;
    // Bands of three rows, one bank of the unit each while no filter is active.
    if (row % 6 >= 3)
    {
        // Rows 0 to 2 are plain, 3 to 5 shaded, 6 to 8 plain again.
        g.setColour (shadedBand);
        g.fillRect (0, 0, width, height);
    }
    g.setColour (rowLine);
    g.drawLine (0.0f, h - 0.5f, w, h - 0.5f, 0.5f);

    auto textColour = juce::Colours::white;
    if (texts.selected)
    {
        // Painted after the band and the line, so the gold covers both.
        g.setColour (lookColours::gold);
        g.fillRect (0, 0, width, height);
        textColour = juce::Colours::black;
    }

    const auto s = ConstVar::getInstance()->scale;
    g.setColour (textColour);
    g.setFont (scaledFont (kRowFontHeight));
    const auto left = juce::Justification::centredLeft;
    // At scale 1 and a width of 200 the number spans 3 to 21, the label 24 to 58, the name 62 to
    // 190 and the mark 190 to 198. The name alone gives way when the list gets narrower.
    const int markWidth = (int)(8.0f * s);
    const int markX = width - markWidth - 2;
    const int nameX = (int)(52.0f * s) + 10;
    g.drawText (texts.number, 3, 0, (int)(18.0f * s), height, left, false);
    g.drawText (texts.label, (int)(18.0f * s) + 6, 0, (int)(34.0f * s), height, left, false);
    g.drawText (texts.name, nameX, 0, juce::jmax (0, markX - nameX), height, left, true);
    g.setFont (scaledFont (kMarkFontHeight)); // the asterisk sits high: larger, it reads as a mark
    g.drawText (texts.mark, markX, 0, markWidth, height, juce::Justification::centred, false);
}

void PresetView::listBoxItemClicked (int row, const juce::MouseEvent& e)
{
    if (!juce::isPositiveAndBelow (row, (int)rows.size()))
        return;
    if (e.mods.isPopupMenu())
    {
        // A copy of the row, not its index, because the rows may be rebuilt while the menu is
        // open. The selection itself does not move.
        menuRow = rows[(size_t)row];
        platform::popupMenus().show (rowMenu(), juce::PopupMenu::Options().withDeletionCheck (*this),
                                     [view = juce::Component::SafePointer<PresetView> (this)] (int result)
                                     {
                                         // Zero means the menu was closed without a choice, and
                                         // the view may have been deleted while it was open.
                                         if (result != 0 && view != nullptr)
                                             view->handleMenuResult (result);
                                     });
        return;
    }
    // A click on the selected patch does not reload it.
    if (e.mods.isLeftButtonDown() && row != selectedRow)
        selectAndReport (row);
}

bool PresetView::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    const bool up = key.isKeyCode (juce::KeyPress::upKey);
    const bool down = key.isKeyCode (juce::KeyPress::downKey);
    // Arrows are swallowed during the guard, otherwise the list box would move its own selection;
    // other keys pass on.
    if (keyGuardTicks > 0)
        return up || down;

    // Keys held down repeat: one selection per guard period reaches the unit.
    keyGuardTicks = kKeyGuardTicks;
    // The guard lasts kKeyGuardTicks ticks of 10 ms, counted down in timerCallback.
    startTimer (10);
    if (!up && !down)
        return false;
    step (up ? -1 : 1);
    return true;
}

void PresetView::timerCallback()
{
    if (--keyGuardTicks <= 0)
    {
        keyGuardTicks = 0;
        stopTimer();
    }
}

//==============================================================================
void PresetView::buttonClicked (juce::Button* button)
{
    // The index of a tab is also its currentTab value: 0 for factory, 1 for user.
    const int tab = tabButtons.indexOf (static_cast<juce::TextButton*> (button));
    if (tab < 0 || tab == currentTab)
        return;
    currentTab = tab;
    // Cleared before the rows are rebuilt, so the search for the same number below sees the whole
    // bank.
    searchBar.editor.setText ({}, true);
    updateDatas();

    // The one selection across banks: the same number in the bank of the tab now shown.
    if (selectedRow >= 0)
        return; // the selection is of this bank already
    // With factory patch 12 selected, a click on the user tab selects and reports user patch 12.
    // If the bank has no such number, nothing is reported and the old selection stays without a
    // row.
    for (int i = 0; i < (int)rows.size(); ++i)
        if (rows[(size_t)i].id == selectedPreset->ID)
            return selectAndReport (i);
}

void PresetView::textEditorReturnKeyPressed (juce::TextEditor&)
{
    // The filter takes effect on Return or when the field loses the focus, not with each typed
    // character.
    updateDatas();
}

void PresetView::textEditorFocusLost (juce::TextEditor&)
{
    updateDatas();
}

//==============================================================================
void PresetView::patchSelected()
{
    const auto bank = library.globalParam.currentBank != 0 ? PRESETS_USER : PRESETS_FACTORY;
    showTab (bank);
    // Taken from the library's state and not reported, since telling the listeners would ask for a
    // patch that is already playing.
    takeSelection (bank, library.globalParam.currentPatch);
    updateDatas();
}

void PresetView::patchNameChanged (int)
{
    // The number is not needed: all names are read again from the library, and the list repaints
    // only if a shown row differs.
    updateDatas();
}

void PresetView::patchSaved (int)
{
    updateDatas();
}

//==============================================================================
void PresetView::resized()
{
    const int w = getWidth(), h = getHeight();
    // Each band takes at most the height that is left, so a very low view gives empty areas
    // instead of negative heights.
    const int t = juce::jmin (scaled (kTabHeight), h);
    int x = 0;
    for (auto* tab : tabButtons)
    {
        const int width = juce::jmin (w / 2, w - x);
        tab->setBounds (x, 0, width, t);
        x += width;
    }
    const int b = juce::jmin (scaled (kSearchBand), h - t);
    searchBar.setBounds (4, t + 4, juce::jmax (w - 8, 0), juce::jmax (b - 8, 0));
    const int m = juce::jmin (scaled (kBottomMargin), h - t - b);
    // At scale 1 and a height of 300 the bands take 26, 30 and 10, so the list starts at 60 and is
    // 300 - 66 - 8 = 226 high.
    listBox.setBounds (4, t + b + 4, juce::jmax (w - 8, 0), juce::jmax (h - t - b - m - 8, 0));
    listBox.setRowHeight (rowHeight());
}
