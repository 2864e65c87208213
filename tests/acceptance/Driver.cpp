/*
 * Plays user gestures on a component tree by calling the handlers directly, without a real pointer
 * or keyboard. Pointer gestures and box choices first go through hitAt, which decides whether the
 * user could get at the target from root. Events then go to the component actually hit, in its own
 * coordinates, and the message loop is pumped so that asynchronous results have a chance to arrive
 * before the gesture returns. A pointer gesture that cannot reach its target adds a non-fatal test
 * failure and returns false, so the caller has to check the result to stop there.
 */
#include "Driver.h"

#include "support/Gestures.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace acceptance
{
namespace
{
using testing_support::pointerEvent;

/** Lets the framework deliver what the gesture posted (asynchronous notifications, repaints). */
void afterGesture()
{
    testing_support::pumpFor (5);
}
} // namespace

void Driver::reportAmbiguous (const char* type, int count)
{
    ADD_FAILURE() << count << " showing components of type " << type << " match, one was expected";
}

// Asks root what lies at the point, so a component covering the target makes it unreachable. A
// child of the target counts as a hit and is returned in its place, because it would receive the
// event.
juce::Component* Driver::hitAt (juce::Component& target, juce::Point<int> local) const
{
    // Every component from the target up to root, root itself excepted, must be visible. Running
    // into null means the target is not inside root at all.
    for (auto* c = &target; c != &root; c = c->getParentComponent())
        if (c == nullptr || !c->isVisible())
            return nullptr;
    if (!target.isEnabled())
        return nullptr;
    const auto point = root.getLocalPoint (&target, local);
    auto* hit = root.getComponentAt (point);
    if (hit == nullptr || (hit != &target && !target.isParentOf (hit)))
        return nullptr;
    return hit;
}

// Records no failure, so a test can also use it to assert that something is out of reach.
bool Driver::reachable (juce::Component& target) const
{
    return hitAt (target, target.getLocalBounds().getCentre()) != nullptr;
}

bool Driver::clickAt (juce::Component& target, juce::Point<int> local, juce::ModifierKeys buttons) const
{
    auto* hit = hitAt (target, local);
    if (hit == nullptr)
    {
        ADD_FAILURE() << "cannot reach '" << target.getName() << "' (" << typeid (target).name() << ") at "
                      << local.toString();
        return false;
    }
    // A button acts on its release while the pointer is over it; the framework asks the real
    // pointer for that, which a headless run does not have, so the press is the button's own click.
    if (auto* button = dynamic_cast<juce::Button*> (hit); button != nullptr && buttons.isLeftButtonDown())
    {
        // triggerClick only posts the click; the pumping that follows is what lets the button's
        // handlers run before this returns.
        button->triggerClick();
        afterGesture();
        return true;
    }
    // The hit may be a child of the target, so the point is converted to its coordinates before
    // the press and release.
    const auto at = hit->getLocalPoint (&target, local).toFloat();
    hit->mouseDown (pointerEvent (*hit, at, buttons, 1, at, false));
    hit->mouseUp (pointerEvent (*hit, at, juce::ModifierKeys(), 1, at, false));
    afterGesture();
    return true;
}

bool Driver::click (juce::Component& target) const
{
    return clickAt (target, target.getLocalBounds().getCentre());
}

bool Driver::rightClick (juce::Component& target) const
{
    // Without the left button the shortcut for buttons in clickAt is passed over, so even a button
    // gets a plain press and release here.
    return clickAt (target, target.getLocalBounds().getCentre(), juce::ModifierKeys::rightButtonModifier);
}

bool Driver::doubleClick (juce::Component& target) const
{
    const auto local = target.getLocalBounds().getCentre();
    auto* hit = hitAt (target, local);
    if (hit == nullptr)
    {
        ADD_FAILURE() << "cannot reach '" << target.getName() << "' for a double click";
        return false;
    }
    // The click count goes 1, 1, 2, 2 and mouseDoubleClick comes last. Nothing is pumped in
    // between, so whatever the first click posts is handled only after the whole run.
    const auto at = hit->getLocalPoint (&target, local).toFloat();
    const auto left = juce::ModifierKeys::leftButtonModifier;
    hit->mouseDown (pointerEvent (*hit, at, left, 1, at, false));
    hit->mouseUp (pointerEvent (*hit, at, {}, 1, at, false));
    hit->mouseDown (pointerEvent (*hit, at, left, 2, at, false));
    hit->mouseUp (pointerEvent (*hit, at, {}, 2, at, false));
    hit->mouseDoubleClick (pointerEvent (*hit, at, {}, 2, at, false));
    afterGesture();
    return true;
}

bool Driver::clickRow (juce::ListBox& list, int row, juce::ModifierKeys buttons) const
{
    // The position takes scrolling into account. The list is not scrolled for the caller: a row
    // whose centre lies outside the visible list is reported as unreachable.
    const auto place = list.getRowPosition (row, true);
    auto* model = list.getModel();
    if (model == nullptr || row < 0 || row >= model->getNumRows() ||
        !list.getLocalBounds().contains (place.getCentre()) || hitAt (list, place.getCentre()) == nullptr)
    {
        ADD_FAILURE() << "cannot reach row " << row << " of the list '" << list.getName() << "'";
        return false;
    }
    // Headless, the list builds no row components of its own; this is what its row does on a click.
    const auto at = place.getCentre().toFloat();
    // The selection changes before the model hears of the click, so a model that reads the
    // selection in its handler finds the new row.
    list.selectRowsBasedOnModifierKeys (row, buttons, false);
    model->listBoxItemClicked (row, pointerEvent (list, at, buttons, 1, at, false));
    afterGesture();
    return true;
}

// Every event goes to the component that took the press, even once the pointer has left it, as
// with a captured mouse.
bool Driver::drag (juce::Component& target, juce::Point<int> from, juce::Point<int> by) const
{
    auto* hit = hitAt (target, from);
    if (hit == nullptr)
    {
        ADD_FAILURE() << "cannot reach '" << target.getName() << "' for a drag";
        return false;
    }
    const auto left = juce::ModifierKeys::leftButtonModifier;
    const auto start = hit->getLocalPoint (&target, from).toFloat();
    hit->mouseDown (pointerEvent (*hit, start, left, 1, start, false));
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        // Each position is counted from the start, not from the last step: 40 pixels down gives 5,
        // 10, and so on to 40, so the last move is already at the release point.
        const auto at = start + by.toFloat() * (float)i / (float)steps;
        hit->mouseDrag (pointerEvent (*hit, at, left, 1, start, true));
    }
    const auto end = start + by.toFloat();
    hit->mouseUp (pointerEvent (*hit, end, {}, 1, start, true));
    afterGesture();
    return true;
}

// Climbs from the deepest component at the point to the first one interested in the drag. On
// return, component is the one that target belongs to, or null when none was found.
juce::DragAndDropTarget* Driver::dropTargetAt (juce::Point<int> point,
                                               const juce::DragAndDropTarget::SourceDetails& drag,
                                               juce::Component*& component) const
{
    for (component = root.getComponentAt (point); component != nullptr; component = component->getParentComponent())
        if (auto* target = dynamic_cast<juce::DragAndDropTarget*> (component);
            target != nullptr && target->isInterestedInDragSource (drag))
            return target;
    return nullptr;
}

// Plays the part of the drag container: the source sees only the press and the release, while the
// targets' callbacks are called from here with the given description.
bool Driver::dragAndDrop (juce::Component& source, juce::Point<int> from, juce::Point<int> by,
                          const juce::var& description) const
{
    auto* hit = hitAt (source, from);
    if (hit == nullptr)
    {
        ADD_FAILURE() << "cannot reach '" << source.getName() << "' for a drag and drop";
        return false;
    }
    const auto left = juce::ModifierKeys::leftButtonModifier;
    const auto start = hit->getLocalPoint (&source, from).toFloat();
    hit->mouseDown (pointerEvent (*hit, start, left, 1, start, false));

    juce::DragAndDropTarget::SourceDetails drag{description, &source, {}};
    juce::DragAndDropTarget* over = nullptr;
    juce::Component* overComponent = nullptr;
    constexpr int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        // Multiplying before the integer division keeps the end exact: for 20 pixels the first
        // step is 20 / 8 = 2 and the last 160 / 8 = 20, where dividing first would stop at 16.
        const auto point = root.getLocalPoint (&source, from + by * i / steps);
        juce::Component* component = nullptr;
        auto* target = dropTargetAt (point, drag, component);
        // Enter and exit are sent only when the target changes, the old one being left before the
        // new one is entered. Moving off all targets sets over to null.
        if (component != overComponent)
        {
            if (over != nullptr)
                over->itemDragExit (drag);
            over = target;
            overComponent = component;
            if (over != nullptr)
                over->itemDragEnter (drag);
        }
        if (over != nullptr)
        {
            drag.localPosition = overComponent->getLocalPoint (&root, point);
            over->itemDragMove (drag);
        }
        // Pumping at each step lets a target react in the middle of the drag, for instance by
        // repainting.
        afterGesture();
    }
    // Only the target under the last step takes the drop; one crossed earlier has already had its
    // exit.
    if (over != nullptr)
        over->itemDropped (drag);
    const auto end = start + by.toFloat();
    // The source gets its release even when nothing took the drop, so it is not left in a pressed
    // state.
    hit->mouseUp (pointerEvent (*hit, end, {}, 1, start, true));
    afterGesture();
    if (over == nullptr)
        ADD_FAILURE() << "nothing under the pointer took the drop of '" << source.getName() << "'";
    return over != nullptr;
}

bool Driver::wheel (juce::Component& target, float deltaY, int turns) const
{
    const auto local = target.getLocalBounds().getCentre();
    auto* hit = hitAt (target, local);
    if (hit == nullptr)
    {
        ADD_FAILURE() << "cannot reach '" << target.getName() << "' for the wheel";
        return false;
    }
    const auto at = hit->getLocalPoint (&target, local).toFloat();
    juce::MouseWheelDetails details{};
    details.deltaY = deltaY;
    for (int i = 0; i < turns; ++i)
    {
        hit->mouseWheelMove (pointerEvent (*hit, at, {}, 0, at, false), details);
        // Pumped after each turn, so that notifications of separate turns are not merged into one.
        afterGesture();
    }
    return true;
}

// Offers the key to the target and then to each parent up to root, stopping at the first that
// takes it. An untaken key returns false without a test failure, so a test can check that a key is
// ignored.
bool Driver::key (juce::Component& target, const juce::KeyPress& press) const
{
    for (auto* c = &target; c != nullptr; c = c->getParentComponent())
    {
        // Key listeners registered on a component are the components that listen to it.
        if (auto* listener = dynamic_cast<juce::KeyListener*> (c);
            listener != nullptr && listener->keyPressed (press, &target))
            return afterGesture(), true;
        if (c->keyPressed (press))
            return afterGesture(), true;
        if (c == &root)
            break;
    }
    return false;
}

bool Driver::type (juce::TextEditor& field, const juce::String& text) const
{
    if (!click (field))
        return false;
    // With everything selected, the first character replaces the old text. An empty text types
    // nothing, so the old content stays.
    field.selectAll();
    for (auto character : text)
        field.keyPressed (juce::KeyPress (0, {}, character));
    // Return follows the last character, for fields whose owner takes the value on that key.
    field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    afterGesture();
    return true;
}

bool Driver::edit (juce::Label& label, const juce::String& text) const
{
    if (!label.isEditableOnSingleClick() || hitAt (label, label.getLocalBounds().getCentre()) == nullptr)
    {
        ADD_FAILURE() << "cannot reach the label '" << label.getName() << "' to edit it";
        return false;
    }
    // What the click does: the framework's own test asks the desktop whether the release was over
    // the label, which a window off the desktop never is.
    label.showEditor();
    auto* field = label.getCurrentTextEditor();
    if (field == nullptr)
    {
        ADD_FAILURE() << "the label '" << label.getName() << "' opened no field";
        return false;
    }
    // Headless the label never has the keyboard focus, so the field's first change notification
    // ends the edit as a lost focus would: the whole text is typed before the loop delivers it.
    return type (*field, text);
}

bool Driver::choose (juce::ComboBox& box, const juce::String& itemText) const
{
    if (hitAt (box, box.getLocalBounds().getCentre()) == nullptr)
    {
        ADD_FAILURE() << "cannot reach the box '" << box.getName() << "' to choose '" << itemText << "'";
        return false;
    }
    // Looking in the menu itself, not in the box's item list, also finds items in submenus and
    // leaves out disabled ones.
    const int id = itemIdOf (*box.getRootMenu(), itemText);
    if (id == 0)
    {
        juce::StringArray items;
        for (int i = 0; i < box.getNumItems(); ++i)
            items.add (box.getItemText (i));
        ADD_FAILURE() << "the box '" << box.getName() << "' offers no '" << itemText
                      << "' to choose (it offers: " << items.joinIntoString (", ") << ")";
        return false;
    }
    // The framework's menu cannot be worked headless (it closes itself in a process that is not in
    // front); what its answer does to the box is this: the popup ends, then the choice is set with
    // the box's change notification to follow.
    box.hidePopup();
    // Choosing the item already selected is no change to the box, so no notification follows.
    box.setSelectedId (id);
    afterGesture();
    return true;
}

// Searches submenus too, in menu order, and returns the first enabled item with exactly this text.
// The 0 for no match cannot be confused with an item, since items with ID 0 are skipped.
int itemIdOf (const juce::PopupMenu& menu, const juce::String& text)
{
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
    {
        const auto& item = it.getItem();
        if (item.subMenu == nullptr && !item.isSeparator && item.isEnabled && item.itemID != 0 && item.text == text)
            return item.itemID;
    }
    return 0;
}

bool waitFor (const std::function<bool()>& condition, const char* what, int timeoutMs)
{
    // The loop keeps running while waiting, so the condition may depend on messages handled by
    // this same thread.
    if (testing_support::pumpUntil (condition, timeoutMs))
        return true;
    ADD_FAILURE() << "still waiting for: " << what;
    return false;
}
} // namespace acceptance
