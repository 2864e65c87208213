/*
 * Puts the module strip in a viewport scrolled by dragging and updates its tiles in place, finding
 * them by module name.
 */
#include "views/ScrollView.h"

#include "model/AlgorithmModel.h"

namespace
{
constexpr int kTop = 5;
} // namespace

ScrollView::ScrollView (ReportSource& reports)
    : collectionView (new CollectionView (reports))
{
    // True makes the viewport delete the strip, so the destructor must not.
    viewport.setViewedComponent (collectionView, true);
    viewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    addAndMakeVisible (viewport);
}

ScrollView::~ScrollView() = default;

void ScrollView::setUpdate (const AlgorithmModel* effect)
{
    if (effect == nullptr)
        return;
    auto& strip = *collectionView;
    const int found = strip.moduleNames.indexOf (effect->Module, true);
    // An unknown module gives -1, raised to tile 0; cells and moduleNames must therefore keep the
    // same order.
    auto* tile = strip.cells.getUnchecked (juce::jmax (0, found));
    tile->caption = effect->Name;
    tile->repaint();
}

void ScrollView::updateSelected (MODULETYPE module)
{
    auto& strip = *collectionView;
    // A module out of range, such as -1, never indexes moduleNames; it gives an empty target to
    // compare.
    const auto target =
        juce::isPositiveAndBelow ((int)module, kNumModules) ? strip.moduleNames[module] : juce::String();
    for (auto* tile : strip.cells)
    {
        tile->selected = tile->moduleName == target;
        tile->repaint();
    }
}

void ScrollView::resized()
{
    viewport.setBounds (0, kTop, getWidth(), getHeight());
    collectionView->setBounds (0, kTop, getWidth() - viewport.getScrollBarThickness(), getHeight());
}
