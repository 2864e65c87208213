#pragma once

// The patch list: two tabs (factory, user), a search field and the rows of the tab's bank whose
// names contain the search text (ignoring case; the filter is applied on Return and when the field
// loses the focus). A row shows the patch number, its label ("F03-3", "P10-1"), its name, gold
// when it is the selected patch, and a "*" on the selected patch while it has unsaved edits.
//
// The list keeps its own copy of the selected patch (`selectedPatch`) and hands it to its
// PresetSelectListeners, which make the unit and the library follow. The rules that keep a user's
// unsaved edits:
//   - a patch is reported only when the selection really changes: a left click on another row, an
//     Up or Down key that moves, the header bar's previous / next when there is a row to go to;
//     clicking the selected row, any other key and stepping at either end report nothing;
//   - only a click on the other tab selects across banks (the same number in the other bank);
//     rebuilding the rows (search, rename, the unit's reports) never selects anything;
//   - a selection made elsewhere (save, paste) is shown with setSelectedRow, which also shows that
//     patch's tab, so the next Return in the search field cannot load the other bank's patch.
// Stepping moves through the rows as shown; with the selected patch hidden by the filter it goes to
// the nearest shown row beyond it, and with no rows it does nothing.
//
// The row menu (right click) is opened asynchronously (platform/PopupMenus.h): factory tab "Export", "Copy"; user tab
// "Import", "Export", "Rename", "Copy" and "Paste", which is an item only after a Copy in either tab
// (a heading before). The choice goes to the listeners with the right-clicked row's patch; the
// listener decides what each item acts on.
//
// Reports: the unit playing another patch shows that patch's tab and makes it the selection; a name
// change or a save on the unit rebuilds the rows of the tab shown. Nobody is told of either.
// Message thread only; the list sends nothing to the unit itself.

#include "device/ReportListener.h"
#include "model/PresetManager.h"
#include "views/PresetSelectListener.h"
#include "views/SearchBar.h"
#include "widgets/GroupButtonLookAndFeel.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PresetView : public juce::Component,
                   public juce::ListBoxModel,
                   public juce::KeyListener,
                   private juce::Button::Listener,
                   private juce::TextEditor::Listener,
                   private ReportListener,
                   private juce::Timer
{
public:
    /** One shown row: a patch of a bank, with its name as it was when the rows were built. */
    struct Row
    {
        PresetsType bank = PRESETS_FACTORY;
        int id = 0;
        juce::String name;
    };

    /** What a row shows. */
    struct RowTexts
    {
        juce::String number, label, name, mark;
        bool selected = false;
    };

    /** Shows the library's current patch, on its bank's tab, and hears the unit's reports. */
    PresetView (PresetManager& library, ReportSource& reports);
    ~PresetView() override;

    /** The listener hears selections and menu choices until the result goes. */
    [[nodiscard]] ListenerRegistration joinSelectListeners (PresetSelectListener& listener);

    //==============================================================================
    // What the editor screen calls.

    /** The rows again from the library, for the tab shown and the search text; the selection is
        kept and nobody is told. */
    void updateDatas();
    /** Tells the listeners the selected patch (presetSelected). */
    void selectedRowChanged();
    /** The row above the selected one becomes the selection and is reported; nothing on the first
        row or with no row to go to. */
    void selectedPrevious();
    /** The row below, likewise; nothing on the last row. */
    void selectedNext();
    /** User patch `number` (1-99, the ID + 1) of the library takes the name (cut as the unit keeps
        it); the rows are rebuilt. Nothing is sent. */
    void rename (const juce::String& name, int number);
    /** Makes patch `id` of a bank the selection, on that bank's tab, telling nobody. */
    void setSelectedRow (PresetsType bank, int id);
    /** The selected patch's row shows "*" while `modified`. */
    void showModifiedMark (bool modified);
    /** A row-menu choice: Copy enables Paste from now on; the listeners hear the choice with the
        patch of the row the menu was opened on (null when there was none). */
    void handleMenuResult (int itemId);

    //==============================================================================
    /** The list's copy of the selected patch; never null. */
    const PresetModel& selectedPatch() const { return *selectedPreset; }
    /** The selected patch's place among the rows; -1 while the filter hides it. */
    int selectedRowIndex() const { return selectedRow; }
    /** 0 factory, 1 user. */
    int shownTab() const { return currentTab; }
    const std::vector<Row>& shownRows() const { return rows; }
    RowTexts rowTexts (int row) const;
    /** The menu a right click opens on the tab shown. */
    juce::PopupMenu rowMenu();
    bool hasCopiedPreset() const { return presetCopied; }
    /** Whether keys are being ignored after the last one, and whether the guard's timer runs. */
    bool keysGuarded() const { return keyGuardTicks > 0; }
    bool keyGuardTimerRunning() const { return isTimerRunning(); }

    //==============================================================================
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    /** Left click selects another row; a right click opens the row menu. */
    void listBoxItemClicked (int row, const juce::MouseEvent& e) override;
    /** The list's keys: Up and Down step (used); others are left to the list. A key within about
        100 ms of the last one is ignored. */
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;

    void resized() override;

    /** Ticks of 10 ms during which keys are ignored after one was taken. */
    static constexpr int kKeyGuardTicks = 10;

private:
    void buttonClicked (juce::Button* button) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;
    void timerCallback() override;

    void patchSelected() override;
    void patchNameChanged (int index) override;
    void patchSaved (int slot) override;

    /** The tab's bank. */
    PresetsType shownBank() const { return currentTab == 1 ? PRESETS_USER : PRESETS_FACTORY; }
    /** Turns a tab on without telling anybody; the rows are not rebuilt. */
    void showTab (PresetsType bank);
    void rebuildRows();
    /** The selected patch becomes a copy of the library's patch (an empty one past the bank). */
    void takeSelection (PresetsType bank, int id);
    /** Where the selected patch is among the rows, and the list box's own selection with it. */
    void placeSelection();
    /** A row becomes the selection and is reported. */
    void selectAndReport (int row);
    /** The row a step goes to, or -1. */
    int stepTarget (int direction) const;
    void step (int direction);

    PresetManager& library;
    bool presetCopied = false;
    int currentTab = 0;
    int keyGuardTicks = 0;
    NoBordsLookAndFeel menuLookAndFeel;
    GroupButtonLookAndFeel tabLookAndFeel;

public:
    /** [0] factory, [1] user. */
    juce::OwnedArray<juce::TextButton> tabButtons;
    juce::ListBox listBox;
    SearchBar searchBar{this};

private:
    std::vector<Row> rows;
    std::unique_ptr<PresetModel> selectedPreset;
    int selectedRow = -1;
    /** The row a right click opened the menu on. */
    std::optional<Row> menuRow;
    juce::ListenerList<PresetSelectListener> selectListeners;
    ListLifetime selectListenersLifetime;
    /** Last: goes first. */
    ListenerRegistration reportRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetView)
};
