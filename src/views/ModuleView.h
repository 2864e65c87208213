#pragma once

// The effect picker: the effects one module can load, in catalogue order, under the caption
// "Module" and a search field. The row of the effect in use is marked (gold, black text); a user-IR
// slot without a name shows "User IR".
//
// Only a real change of effect is a pick: picking an effect resets the module's parameters to its
// defaults, so a pick of the effect already in use would lose the user's sound.
//
//   gesture                              pick (listeners' effectSelected)      else
//   left click on a row                  when the row's effect is not in use   -
//   right click on a row                 the same                              the IR menu, on CAB rows
//                                                                             70 and up of the list as
//                                                                             shown that hold a user IR
//   Up / Down                            the row above / below, when its       -
//                                        effect is not in use (Down with no
//                                        row marked: the first row)
//   Page Up / Down, Home, End            -                                     (ignored: the mark stays
//                                                                             on the effect in use)
//   Return in the search field           -                                     the rows filtered
//
// The search keeps the rows whose name holds the text, ignoring case; typing alone filters nothing.
// A search that hides the effect in use marks no row and changes no selection; the mark comes back
// with the row. The IR menu (Rename, Delete) opens asynchronously and acts on the user IR it was
// opened on: its result goes to the listeners only while that IR is still shown, with the row it
// is shown in then.
//
// The selected code is -1 until a module is shown, and again when the row given to updateData is not
// in the catalogue (codes overlap between modules: a kept code would mark an unrelated row of the
// next module or swallow its first real pick). An empty list never breaks anything.
//
// A user IR renamed or deleted on the unit (userIRChanged) posts irNamesChanged to the picker, which
// then rebuilds the rows of the CAB list from the catalogue.
// Opening, filling, filtering and reports send nothing. Message thread.

#include "device/ReportListener.h"
#include "model/AlgorithmModel.h"
#include "views/EffectSelectListener.h"
#include "views/SearchBar.h"
#include "widgets/NoBordsLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class ModuleView : public juce::Component,
                   public EffectPicker,
                   public juce::ListBoxModel,
                   public juce::KeyListener,
                   private juce::TextEditor::Listener,
                   private ReportListener
{
public:
    /** An empty picker (no module, nothing selected) that hears the unit's IR reports. */
    explicit ModuleView (ReportSource& reports);
    ~ModuleView() override;

    /** Shows a module's catalogue (not owned: it must outlive this view, or the next updateData)
        with the effect at `index` selected; any other index selects nothing. Clears the search. */
    void updateData (juce::OwnedArray<AlgorithmModel>& algorithms, int index);
    /** Rebuilds the rows from the catalogue shown and the search text, marking the selected
        effect's row when it is shown. */
    void updateSearchDatas();

    /** The listener hears the picks and the IR menu's choices until the result goes. */
    [[nodiscard]] ListenerRegistration joinEffectSelect (EffectSelectListener& listener);

    // EffectPicker: what the listeners read.
    juce::String pickerModuleName() const override { return moduleName; }
    int selectedCode() const override { return selectedEffectCode; }
    int codeOfRow (int row) const override;

    /** The selected effect's name as the catalogue had it at the last rebuild ("" for none). */
    juce::String selectedEffectName() const { return selectedName; }
    /** The rows' names as shown (an unnamed user IR is ""), and their codes. */
    const juce::StringArray& rowNames() const { return shownNames; }
    const juce::Array<int>& rowCodes() const { return shownCodes; }

    /** Posted to itself when the unit reports a user IR renamed or deleted. */
    static constexpr int irNamesChanged = 68;

    void paint (juce::Graphics&) override {}
    void resized() override;
    void handleCommandMessage (int commandId) override;

    juce::Label titleLabel;
    SearchBar searchBar;
    juce::ListBox listBox;

    // juce::ListBoxModel
    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool rowIsSelected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent& e) override;
    /** The list box's key listener: the arrows pick, the list box's other moves are ignored. True
        for every key it takes. */
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;

private:
    // juce::TextEditor::Listener, on the search field.
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    // ReportListener
    void userIRChanged (int slot) override;

    bool isShownRow (int row) const { return juce::isPositiveAndBelow (row, shownCodes.size()); }
    /** Makes the row's effect the selected one and tells the listeners, unless it is in use. */
    void pickRow (int row);
    /** Marks the row in the list (none for -1), scrolled into view. */
    void markRow (int row);
    void openIRMenu (int row);
    void irMenuChosen (int code, int itemId);

    NoBordsLookAndFeel menuLookAndFeel;
    juce::OwnedArray<AlgorithmModel>* algorithms = nullptr;
    juce::StringArray shownNames;
    juce::Array<int> shownCodes;
    int selectedEffectCode = -1;
    juce::String selectedName;
    juce::String moduleName;

    juce::ListenerList<EffectSelectListener> effectSelectListeners;
    ListLifetime effectSelectLifetime;
    /** Last: leaves the reports first. */
    ListenerRegistration reportsRegistration;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModuleView)
};
