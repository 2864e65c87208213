// Message boxes as the default look draws them: a notice, a warning and a question in both languages,
// over the editor's window at scales 1.0 and 1.6 (the box keeps its sizes at every scale).
#include "LookTestSupport.h"
#include "sim/HeadlessDisplay.h"

#include <gtest/gtest.h>

using namespace looktest;

namespace
{
struct BoxCase
{
    const char* name;
    juce::MessageBoxIconType icon;
    const char* text;
    bool twoButtons;
};

const BoxCase boxCases[] = {
    {"notice", juce::MessageBoxIconType::InfoIcon, "Please restart this app to change language.", false},
    {"warning", juce::MessageBoxIconType::WarningIcon,
     "The Orvane Editor software version is not compatible with your device. ", false},
    {"question", juce::MessageBoxIconType::QuestionIcon,
     "All exported patches will be stored as a \".prst\" file. Click \"OK\" to enter a file name and select an "
     "export directory.",
     true},
};

/** A box as the framework's message boxes build it (the look makes the window and its buttons), laid
    out over a window of the editor's size at a scale; the snapshot is the box alone. */
juce::Image renderBox (DefaultLookAndFeel& look, const BoxCase& box, float scale)
{
    juce::Component window;
    window.setSize ((int)(1000 * scale), (int)(572 * scale));
    std::unique_ptr<juce::AlertWindow> alert (
        look.createAlertWindow ({}, juce::translate (box.text), juce::translate ("OK"), juce::translate ("Cancel"), {},
                                box.icon, box.twoButtons ? 2 : 1, nullptr));
    window.addAndMakeVisible (*alert);
    alert->sendLookAndFeelChange(); // lays the box out again, now within its window
    return alert->createComponentSnapshot (alert->getLocalBounds(), true, 1.0f);
}

/** The top of the box's buttons. */
int buttonsTop (const juce::Image& box, juce::Colour background)
{
    // Buttons are the lowest things in the box: scan up from the frame for the first row that is not
    // background all along, then for the first that is again.
    auto isPlainRow = [&] (int y)
    {
        for (int x = 4; x < box.getWidth() - 4; ++x)
            if (box.getPixelAt (x, y).getPixelARGB().getNativeARGB() != background.getPixelARGB().getNativeARGB())
                return false;
        return true;
    };
    int y = box.getHeight() - 4;
    while (y > 0 && isPlainRow (y))
        --y;
    while (y > 0 && !isPlainRow (y))
        --y;
    return y;
}

/** How a pixel of the box's inside counts: text (on the way from the background to the text's
    white, clearly brighter than the background), icon (off that way), or neither (a faint edge). */
enum class PixelKind
{
    none,
    text,
    icon
};

PixelKind kindOf (juce::Colour pixel, juce::Colour background)
{
    if (pixel == background)
        return PixelKind::none;
    const auto t = juce::jlimit (
        0.0f, 1.0f, (pixel.getBrightness() - background.getBrightness()) / (1.0f - background.getBrightness()));
    const auto expected = background.interpolatedWith (juce::Colours::white, t);
    const auto distance = std::abs (pixel.getRed() - expected.getRed()) +
                          std::abs (pixel.getGreen() - expected.getGreen()) +
                          std::abs (pixel.getBlue() - expected.getBlue());
    if (distance >= 40)
        return PixelKind::icon;
    return t > 0.3f ? PixelKind::text : PixelKind::none;
}

struct BoxParts
{
    juce::Rectangle<int> icon, text;
};

/** The icon and the text of a box, inside its frame and above its buttons. */
BoxParts partsOf (const juce::Image& box, juce::Colour background)
{
    BoxParts parts;
    const auto bottom = buttonsTop (box, background);
    for (int y = 3; y < bottom; ++y)
        for (int x = 3; x < box.getWidth() - 3; ++x)
        {
            const auto kind = kindOf (box.getPixelAt (x, y), background);
            if (kind == PixelKind::none)
                continue;
            auto& part = kind == PixelKind::text ? parts.text : parts.icon;
            part = part.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : part.getUnion ({x, y, 1, 1});
        }
    return parts;
}
} // namespace

TEST (MessageBoxLook, IconLiesWholeInsideTheBoxBesideTheTextInEveryLanguageAndScale)
{
    ScopedDefaultLook scoped;
    sim::ensureDisplay(); // a message box centres itself on a display
    const auto background = scoped.look.findColour (juce::AlertWindow::backgroundColourId);
    for (auto language : {Language::english, Language::chinese})
    {
        ScopedLanguage translated (language);
        for (const auto& box : boxCases)
            for (auto scale : {1.0f, 1.6f})
            {
                ScopedScale scaled (scale);
                const auto picture = renderBox (scoped.look, box, scale);
                const auto name = juce::String ("messagebox/") + box.name + "_" + languageTag (language);
                testing_support::writeImage (picture, name + "_" + juce::String (scale, 1));
                const auto parts = partsOf (picture, background);
                SCOPED_TRACE (name + " at " + juce::String (scale));

                // The icon keeps a margin to the frame, and the text does not reach into it.
                const auto inside = picture.getBounds().reduced (8);
                EXPECT_FALSE (parts.icon.isEmpty());
                EXPECT_TRUE (inside.contains (parts.icon)) << parts.icon.toString() << " in " << inside.toString();
                EXPECT_FALSE (parts.text.isEmpty());
                EXPECT_FALSE (parts.text.intersects (parts.icon.expanded (4)))
                    << "text " << parts.text.toString() << ", icon " << parts.icon.toString();
                EXPECT_TRUE (inside.contains (parts.text)) << parts.text.toString() << " in " << inside.toString();
                // Gold frame on every side.
                for (auto corner : {juce::Point<int> (0, 0), {picture.getWidth() - 1, picture.getHeight() - 1}})
                    EXPECT_EQ (picture.getPixelAt (corner.x, corner.y), lookColours::gold);
                // Fixed sizes: the same box at every scale.
                EXPECT_TRUE (testing_support::matchesGolden (picture, "look/" + name, kRenderTolerance));
            }
    }
}
