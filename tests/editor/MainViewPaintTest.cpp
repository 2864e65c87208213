// The editor screen's painting: a patch switch asks to repaint everything it changes and, within a
// bank, not the whole screen; the screen's pictures stay ready however long it is idle; the
// pictures of the pages it does not show are not decoded.
#include "EditorTestSupport.h"
#include "support/Gestures.h"

#include "editor/MainView.h"
#include "platform/DataFolder.h"

namespace
{
/** Records the areas of the screen that its views ask to repaint, in the screen's coordinates.
    While it is installed the screen draws nothing: take snapshots without it. */
struct RepaintRecorder : juce::CachedComponentImage
{
    explicit RepaintRecorder (juce::Component& screen)
        : owner (screen)
    {
    }
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        areas.add (owner.getLocalBounds());
        return true;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return true;
    }
    void releaseResources() override {}

    juce::Component& owner;
    juce::RectangleList<int> areas;
};

/** The places of the visible views of a screen, in its coordinates. A screen on the desktop
    repaints a view's place itself when the view goes, hides or moves; a headless one does not, so
    a test adds the places that changed to what the screen was asked to repaint. */
class ViewPlaces
{
public:
    explicit ViewPlaces (juce::Component& s)
        : screen (s)
    {
        collect (screen);
    }

    /** Adds the places of the views that went or moved since, old and new, to `areas`. */
    void addChangedTo (juce::RectangleList<int>& areas) const
    {
        for (const auto& [view, place] : places)
        {
            if (view == nullptr || !isShownOn (*view))
            {
                areas.add (place);
                continue;
            }
            const auto now = screen.getLocalArea (view->getParentComponent(), view->getBounds());
            if (now != place)
            {
                areas.add (place);
                areas.add (now);
            }
        }
    }

private:
    void collect (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
            if (child->isVisible())
            {
                places.emplace_back (child, screen.getLocalArea (&parent, child->getBounds()));
                collect (*child);
            }
    }

    bool isShownOn (juce::Component& view) const
    {
        for (auto* c = &view; c != &screen; c = c->getParentComponent())
            if (c == nullptr || !c->isVisible())
                return false;
        return true;
    }

    juce::Component& screen;
    std::vector<std::pair<juce::Component::SafePointer<juce::Component>, juce::Rectangle<int>>> places;
};

/** Whether the image cache holds the picture of the data folder now. */
bool cached (const juce::String& relativePath)
{
    const juce::File file (getApplicationUserFilesPath() + relativePath);
    return juce::ImageCache::getFromHashCode (file.hashCode64()).isValid();
}

/** The screen on the shipped catalogue and patches, at the reference size, shown. */
class MainViewPaint : public editor_test::EditorFixture
{
protected:
    MainViewPaint()
    {
        catalogue().loadAlgorithmFile (DataManager::algorithmFile());
        juce::ImageCache::releaseUnusedImages();
        view = std::make_unique<MainView>();
        view->setBounds (0, 0, 1000, 572);
        view->setVisible (true);
        settle();
    }

    juce::Image snapshot() { return view->createComponentSnapshot (view->getLocalBounds(), true, 1.0f); }

    /** The areas repainted while `gesture` and what it posted run, as on the desktop. */
    juce::RectangleList<int> repaintedBy (const std::function<void()>& gesture)
    {
        const ViewPlaces places (*view);
        auto* recorder = new RepaintRecorder (*view);
        view->setCachedComponentImage (recorder);
        recorder->areas.clear(); // installing it repaints
        gesture();
        settle();
        testing_support::pumpFor (50);
        auto areas = recorder->areas;
        view->setCachedComponentImage (nullptr);
        places.addChangedTo (areas);
        return areas;
    }

    /** The number of pixels that differ between the two pictures outside `areas`. */
    static int changedOutside (const juce::Image& before, const juce::Image& after,
                               const juce::RectangleList<int>& areas)
    {
        int outside = 0;
        for (int y = 0; y < before.getHeight(); ++y)
            for (int x = 0; x < before.getWidth(); ++x)
                if (before.getPixelAt (x, y) != after.getPixelAt (x, y) && !areas.containsPoint ({x, y}))
                    ++outside;
        return outside;
    }

    std::unique_ptr<MainView> view;
};

// Fault pinned: every patch switch repainted the whole 1000 x 572 screen, background included,
// though within a bank the background stays.
TEST_F (MainViewPaint, ASwitchWithinABankRepaintsWhatChangedAndNotTheWholeScreen)
{
    auto& list = *view->presetView;
    ASSERT_EQ (list.selectedRowIndex(), 1);
    for (const int row : {2, 5, 1, 3, 8, 4})
    {
        SCOPED_TRACE (row);
        const auto before = snapshot();
        const auto patch = library().currentPreset;
        const auto areas = repaintedBy (
            [&]
            {
                list.listBox.selectRow (row);
                list.listBoxItemClicked (row, testing_support::mouseAt (list.listBox, 0.0f, 0.0f));
            });
        ASSERT_NE (library().currentPreset, patch);
        ASSERT_EQ (library().currentPreset->presetsType, patch->presetsType);

        EXPECT_EQ (changedOutside (before, snapshot(), areas), 0) << "a change the screen was not asked to repaint";
        EXPECT_FALSE (areas.containsRectangle (view->getLocalBounds()));
        // The frame around the views, with its captions, is background only.
        for (const auto point : {juce::Point<int> (5, 5), juce::Point<int> (995, 5), juce::Point<int> (400, 260)})
            EXPECT_FALSE (areas.containsPoint (point)) << point.toString();
    }
}

TEST_F (MainViewPaint, ABankSwitchRepaintsTheWholeScreenForItsBackground)
{
    const auto before = snapshot();
    auto& list = *view->presetView;
    const auto areas =
        repaintedBy ([&] { list.tabButtons[list.tabButtons[1]->getToggleState() ? 0 : 1]->triggerClick(); });
    ASSERT_EQ (library().currentPreset->presetsType, PRESETS_USER);

    EXPECT_TRUE (areas.containsRectangle (view->getLocalBounds()));
    EXPECT_EQ (changedOutside (before, snapshot(), areas), 0);
}

// Fault pinned: the screen's pictures were kept only by the framework's image cache, which drops a
// picture nothing else holds after 5 s, so the first paint after a pause decoded them again.
TEST_F (MainViewPaint, ThePicturesStayReadyWhileTheScreenIsShown)
{
    const auto first = snapshot();
    juce::ImageCache::releaseUnusedImages(); // what the cache does after 5 s without a paint
    // Held decoded by the views that show them: the cache keeps them.
    const auto& description = *view->descriptionView;
    for (const auto& held :
         {juce::String ("Knob/knob.png"), "Image/" + description.moduleName + "/" + description.effectName + ".png"})
        EXPECT_TRUE (cached (held)) << held;

    const auto again = snapshot();
    // Kept pre-scaled: painting again reads none of them.
    for (const auto* kept : {"Background/background_left.png", "Background/FX1.png", "Background/preset_screen.png",
                             "Background/volume_background.png"})
        EXPECT_FALSE (cached (kept)) << kept << " decoded again";
    EXPECT_EQ (changedOutside (first, again, {}), 0);
}

/** The pictures of the data folder under `folder` (relative), as relative paths. */
juce::StringArray picturesUnder (const juce::String& folder)
{
    const juce::File root (getApplicationUserFilesPath());
    juce::StringArray paths;
    for (const auto& file : root.getChildFile (folder).findChildFiles (juce::File::findFiles, false, "*.png"))
        paths.add (file.getRelativePathFrom (root).replaceCharacter ('\\', '/'));
    return paths;
}

TEST_F (MainViewPaint, TheFirstFrameDecodesNoPictureOfAPageItDoesNotShow)
{
    snapshot();
    EXPECT_TRUE (cached ("Knob/knob.png")); // the generic page is shown
    juce::StringArray hidden{"Background/CabBackGround.png", "Background/eq_background.png",
                             "Background/background_50.png", "Background/signalChainBackground.png"};
    for (const auto* button : {"Load_IR_File", "sureImage", "cancelImage"})
        for (const auto* state : {"", "_hovering", "_click"})
            hidden.add ("ButtonImage/" + juce::translate (button) + state + ".png");
    hidden.addArray (picturesUnder ("Cab_mic"));
    hidden.addArray (picturesUnder ("MIC"));
    ASSERT_GT (hidden.size(), 30);
    for (const auto& picture : hidden)
        EXPECT_FALSE (cached (picture)) << picture;
}

// Given on first showing, a page's pictures are there when it shows, where its layout put them.
TEST_F (MainViewPaint, APageShowsItsPicturesFromItsFirstShowingInTheirPlaces)
{
    snapshot();
    const auto loadIRPlace = view->loadIRButton.getBounds();
    const auto okPlace = view->toolbarComp->okButton.getBounds();
    ASSERT_FALSE (loadIRPlace.isEmpty());
    ASSERT_FALSE (okPlace.isEmpty());

    view->moduleView->updateData (catalogue().getEffectsArray ("CAB"), 0);
    view->resizeEffect();
    ASSERT_TRUE (view->cabView->isVisible());
    const auto& cab = *view->cabView;
    EXPECT_TRUE (cab.ball.getImage().isValid());
    EXPECT_EQ (cab.micTypeImage.getImage().isValid(), cab.micTypeBox.getSelectedId() > 0);
    EXPECT_TRUE (view->loadIRButton.getNormalImage().isValid());
    EXPECT_EQ (view->loadIRButton.getBounds(), loadIRPlace);

    view->showSignalChainButton.triggerClick();
    settle();
    auto& chainEditor = *view->toolbarComp;
    ASSERT_TRUE (chainEditor.isVisible());
    for (auto* button : {&chainEditor.okButton, &chainEditor.cancelButton})
        EXPECT_TRUE (button->getNormalImage().isValid());
    EXPECT_EQ (chainEditor.okButton.getBounds(), okPlace);
}
} // namespace
