#pragma once

// The frame of the module strip: a viewport, scrolled by dragging, that shows and owns the strip
// (CollectionView), and the two things the editor screen asks of the tiles: which module is being
// edited, and the name of a module's effect. Neither sends anything. Message thread.

#include "views/CollectionView.h"

#include <juce_gui_basics/juce_gui_basics.h>

class AlgorithmModel;

class ScrollView : public juce::Component
{
public:
    /** The viewport with a new strip (FX1 selected) that hears the unit's reports from `reports`. */
    explicit ScrollView (ReportSource& reports);
    ~ScrollView() override;

    /** The effect's name becomes the caption of its module's tile (by `Module`, ignoring case; the
        FX1 tile when it names no module). Null changes nothing. */
    void setUpdate (const AlgorithmModel* effect);
    /** Only the module's tile is selected; a module outside 0..8 leaves none selected. */
    void updateSelected (MODULETYPE module);

    void paint (juce::Graphics&) override {}
    /** The viewport at (0, 5) over the whole width, the strip inside it at (0, 5), the width less the
        scroll bar's thickness; not scaled: the frame's own size is. */
    void resized() override;

    juce::Viewport viewport;
    /** Owned by the viewport. */
    CollectionView* const collectionView;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollView)
};
