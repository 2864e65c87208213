#pragma once

// A user at the editor: finds the components of the running editor by type and name and delivers
// the events a user's hand makes to whatever is under the pointer there, the way the framework's
// window would. A control that is hidden, disabled or covered by another one cannot be reached, so
// a gesture at it fails the test instead of reaching the model behind the user's back.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace acceptance
{
class Driver
{
public:
    /** The window's content: everything the user sees is inside it. */
    explicit Driver (juce::Component& root)
        : root (root)
    {
    }

    /** Every showing component of type T under the root (itself included) that passes the test, in
        paint order from the back. */
    template <typename T> std::vector<T*> findAll (const std::function<bool (T&)>& test = {}) const
    {
        std::vector<T*> found;
        collect<T> (root, test, found);
        return found;
    }

    /** The one showing component of type T that passes the test; null (and a failure) when none or
        several do. */
    template <typename T> T* find (const std::function<bool (T&)>& test = {}) const
    {
        const auto all = findAll<T> (test);
        return all.size() == 1 ? all.front() : (reportAmbiguous (typeid (T).name(), (int)all.size()), nullptr);
    }

    /** The showing component of type T whose name or component id is `name`. */
    template <typename T> T* named (const juce::String& name) const
    {
        return find<T> ([&name] (T& c) { return c.getName() == name || c.getComponentID() == name; });
    }

    /** Whether a user can reach the component: visible up to the root, enabled, and the topmost
        component at its centre is it or one of its children. */
    bool reachable (juce::Component& target) const;

    /** A left click at the centre of the component (or at a point of it). Buttons are pressed as
        the framework presses them once the pointer is over them. False when it cannot be reached. */
    bool click (juce::Component& target) const;
    bool clickAt (juce::Component& target, juce::Point<int> local,
                  juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier) const;
    bool rightClick (juce::Component& target) const;
    bool doubleClick (juce::Component& target) const;
    /** A click on a row of a list, as the list's row delivers it: the row is selected (a right
        click keeps a selected row), then the list's model hears the click. The row must be within
        the list's shown area. */
    bool clickRow (juce::ListBox& list, int row,
                   juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier) const;
    /** A press, a drag by (dx, dy) in steps, and the release. */
    bool drag (juce::Component& target, juce::Point<int> from, juce::Point<int> by) const;
    /** A drag and drop from a point of the source by (dx, dy): the press on the source, the drag
        delivered as the framework's drag image delivers it (enter, moves and the drop, to the
        drop target under the pointer that takes `description`), then the release. Headless, the
        framework cannot start the drag itself: it asks the real pointer whether it is dragging.
        False, and a failure, when the source cannot be reached or no target took the drop. */
    bool dragAndDrop (juce::Component& source, juce::Point<int> from, juce::Point<int> by,
                      const juce::var& description) const;
    /** Turns of the wheel over the component's centre; a positive delta is away from the user. */
    bool wheel (juce::Component& target, float deltaY, int turns = 1) const;
    /** A key press delivered to the component and then up its parents until one takes it. */
    bool key (juce::Component& target, const juce::KeyPress& press) const;
    /** Text typed into an editor field followed by Return, as the keyboard would type it. */
    bool type (juce::TextEditor& field, const juce::String& text) const;
    /** A click on an editable label, the text typed into the field it opens, and Return. */
    bool edit (juce::Label& label, const juce::String& text) const;
    /** The item with this text chosen from a combo box's popup menu. The box must be reachable and
        the item shown and enabled in its menu; the box then hears the choice as the framework's
        menu tells it, after the menu has closed. False (and a failure) when it cannot be chosen. */
    bool choose (juce::ComboBox& box, const juce::String& itemText) const;

private:
    template <typename T>
    static void collect (juce::Component& c, const std::function<bool (T&)>& test, std::vector<T*>& found)
    {
        if (!c.isVisible())
            return;
        if (auto* t = dynamic_cast<T*> (&c))
            if (!test || test (*t))
                found.push_back (t);
        for (auto* child : c.getChildren())
            collect<T> (*child, test, found);
    }
    static void reportAmbiguous (const char* type, int count);
    /** The drop target at a point of the root that takes the drag, as the framework looks for it:
        the topmost component there, then its parents. */
    juce::DragAndDropTarget* dropTargetAt (juce::Point<int> point, const juce::DragAndDropTarget::SourceDetails& drag,
                                           juce::Component*& component) const;
    /** The topmost component at a point of the target, or null when the target cannot be reached. */
    juce::Component* hitAt (juce::Component& target, juce::Point<int> local) const;

    juce::Component& root;
};

/** The id of the enabled item with this text in a menu or one of its sub-menus; 0 when there is
    none. For the menus RecordingPopupMenus keeps: `menus.choose (i, itemIdOf (menus.shown[i].menu, text))`. */
int itemIdOf (const juce::PopupMenu& menu, const juce::String& text);

/** Runs the message loop until the condition holds; false (and the description as a failure) when
    it does not within a generous time, so a loaded machine only makes the test slower. */
bool waitFor (const std::function<bool()>& condition, const char* what, int timeoutMs = 60000);
} // namespace acceptance
