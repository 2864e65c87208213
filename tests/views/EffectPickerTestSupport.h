#pragma once

// What the effect picker's and the description's tests share: small catalogues made from a table,
// a report source standing in for the editor's report router, a listener that writes down what the
// picker tells it, and the user's gestures on the list as the framework delivers them.

#include "device/ReportListener.h"
#include "model/AlgorithmModel.h"
#include "support/Gestures.h"
#include "views/EffectSelectListener.h"
#include "views/ModuleView.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <utility>
#include <vector>

namespace picker_test
{
/** One catalogue entry: its name and code (BaseIndex + ChildIndex). */
struct Effect
{
    juce::String name;
    int code;
};

/** A module's catalogue list built from a table, as DataManager builds it from its file. */
class Catalogue
{
public:
    Catalogue (const juce::String& module, const std::vector<Effect>& effects)
        : document ("Module")
    {
        int index = 0;
        for (const auto& effect : effects)
        {
            auto* element = document.createNewChildElement ("Algorithm");
            element->setAttribute ("Module", module);
            element->setAttribute ("Name", effect.name);
            element->setAttribute ("Index", index++);
            element->setAttribute ("BaseIndex", effect.code);
            element->setAttribute ("ChildIndex", 0);
            list.add (new AlgorithmModel (element));
        }
    }

    /** The CAB list: 70 cabinets "Cab 1" ... "Cab 70" (codes 1-70), then the ten user IR slots
        (codes 144-153) with the given names ("" for an empty slot). */
    static std::unique_ptr<Catalogue> cab (const std::vector<juce::String>& irNames)
    {
        std::vector<Effect> effects;
        for (int i = 1; i <= 70; ++i)
            effects.push_back ({"Cab " + juce::String (i), i});
        for (int slot = 0; slot < 10; ++slot)
            effects.push_back ({slot < (int)irNames.size() ? irNames[(size_t)slot] : juce::String(), 144 + slot});
        return std::make_unique<Catalogue> ("CAB", effects);
    }

    juce::XmlElement document;
    juce::OwnedArray<AlgorithmModel> list;
};

/** Stands in for the editor's report router: the views join it, the test reports. */
class FakeReports : public ReportSource
{
public:
    ListenerRegistration joinReports (ReportListener& listener) override { return listeners.join (listener); }

    template <typename Fn> void report (Fn&& fn) { listeners.call (std::forward<Fn> (fn)); }

    RegisteredListeners<ReportListener> listeners;
};

/** Writes down every pick ("pick FX1 2") and IR menu choice ("menu row 70 code 144 item 2"). */
class PickLog : public EffectSelectListener
{
public:
    void effectSelected (juce::Component* view) override
    {
        const auto* picker = dynamic_cast<const EffectPicker*> (view);
        ASSERT_NE (picker, nullptr);
        lines.add ("pick " + picker->pickerModuleName() + " " + juce::String (picker->selectedCode()));
    }
    void effectMenuSelected (juce::Component* view, int row, int itemId) override
    {
        const auto* picker = dynamic_cast<const EffectPicker*> (view);
        ASSERT_NE (picker, nullptr);
        lines.add ("menu row " + juce::String (row) + " code " + juce::String (picker->codeOfRow (row)) + " item " +
                   juce::String (itemId));
    }
    juce::String text() const { return lines.joinIntoString (" | "); }

    juce::StringArray lines;
};

/** A picker laid out as the editor screen places it at scale 1, with a log joined to it. */
struct PickerFixture
{
    PickerFixture()
    {
        view.setSize (150, 266);
        registration = view.joinEffectSelect (log);
    }

    FakeReports reports;
    ModuleView view{reports};
    PickLog log;
    ListenerRegistration registration;
};

/** The row the list box marks, -1 for none. */
inline int markedRow (const ModuleView& view)
{
    return view.listBox.getSelectedRow();
}

inline juce::MouseEvent mouseEvent (juce::Component& target, juce::ModifierKeys mods)
{
    return testing_support::mouseAt (target, 5.0f, 5.0f, mods);
}

/** A click on a row of the list as shown, through the row's own component as the framework
    delivers it (press, then release), scrolled into view first. */
inline void clickRow (ModuleView& view, int row, juce::ModifierKeys button)
{
    view.listBox.scrollToEnsureRowIsOnscreen (row);
    auto* rowComponent = view.listBox.getComponentAt (view.listBox.getRowPosition (row, true).getCentre());
    ASSERT_NE (rowComponent, nullptr) << "row " << row;
    const juce::Component::SafePointer<juce::Component> alive (rowComponent);
    rowComponent->mouseDown (mouseEvent (*rowComponent, button));
    if (alive != nullptr)
        rowComponent->mouseUp (mouseEvent (*rowComponent, button));
}

inline void leftClick (ModuleView& view, int row)
{
    clickRow (view, row, juce::ModifierKeys::leftButtonModifier);
}

inline void rightClick (ModuleView& view, int row)
{
    clickRow (view, row, juce::ModifierKeys::rightButtonModifier);
}

/** A key pressed while the list has the focus: its key listener first, then the list box itself
    when the listener leaves the key. */
inline void pressKey (ModuleView& view, const juce::KeyPress& key)
{
    if (!static_cast<juce::KeyListener&> (view).keyPressed (key, &view.listBox))
        view.listBox.keyPressed (key);
}

/** Types a search and presses Return in the search field, as the user does. */
inline void search (ModuleView& view, const juce::String& text)
{
    view.searchBar.editor.setText (text, true);
    view.searchBar.editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    testing_support::pumpFor (5);
}
} // namespace picker_test
