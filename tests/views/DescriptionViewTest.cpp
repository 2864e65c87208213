// The description: its layout at several scales, the picture only ever reduced to fit (never
// enlarged, never stretched), and what showing a description writes.
#include "support/TestSupport.h"

#include "model/ConstVar.h"
#include "model/DescriptionModel.h"
#include "views/DescriptionView.h"
#include "widgets/DefaultLookAndFeel.h"
#include "widgets/LineBreaking.h"

#include <gtest/gtest.h>

namespace
{
// The areas follow from the halves of the view. At 150 x 300 the lower half starts at 150; the
// editor is inset by 5 on each side, giving (5, 155, 140, 140). The picture begins at 30 and ends
// 3 above the half, giving a height of 117. The 30 and the 3 grow with the scale, the inset of 5
// does not.
struct Place
{
    float scale;
    int width, height;
    juce::Rectangle<int> picture, editor;
};

// GoogleTest finds this by the type's namespace and uses it to name the size in a failure, instead
// of printing raw bytes.
void PrintTo (const Place& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << " at " << c.scale;
}

class DescriptionViewLayout : public ::testing::TestWithParam<Place>
{
};

/** A data folder of its own holding plain-coloured effect pictures. */
class PictureFolder
{
public:
    // The folder becomes the program's data folder for the life of this object. It starts with
    // nothing in it, so a test that adds no picture also has no descriptions.
    PictureFolder()
        : folder (testing_support::testHome().getChildFile ("description-pictures"))
        , scoped (folder)
    {
    }
    // Removes the files while the scope is still in force; the members are destroyed only after
    // this body.
    ~PictureFolder() { folder.deleteRecursively(); }

    /** Writes Image/<module>/<name>.png of one colour. */
    void add (const juce::String& module, const juce::String& name, int w, int h, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, w, h, false);
        image.clear (image.getBounds(), colour);
        testing_support::writePng (image,
                                   folder.getChildFile ("Image").getChildFile (module).getChildFile (name + ".png"));
    }

private:
    juce::File folder;
    testing_support::ScopedDataFolder scoped;
};

/** The bounds of the pixels close to a colour in an image (empty when there are none). */
juce::Rectangle<int> boundsOf (const juce::Image& image, juce::Colour colour)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    // Starts inside out, so the first matching pixel sets all four edges. If right is still -1 at
    // the end, nothing matched.
    int left = image.getWidth(), top = image.getHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto p = data.getPixelColour (x, y);
            // Each channel may be off by up to 7, which allows for resampling. Blended edge pixels
            // fall below the alpha limit and are not counted, so a picture drawn at half a pixel
            // can measure slightly smaller.
            if (std::abs (p.getRed() - colour.getRed()) < 8 && std::abs (p.getGreen() - colour.getGreen()) < 8 &&
                std::abs (p.getBlue() - colour.getBlue()) < 8 && p.getAlpha() > 250)
            {
                left = juce::jmin (left, x);
                top = juce::jmin (top, y);
                right = juce::jmax (right, x);
                bottom = juce::jmax (bottom, y);
            }
        }
    // The edges found are the last matching pixels, while a rectangle's right and bottom lie one
    // beyond them.
    return right < 0 ? juce::Rectangle<int>()
                     : juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
}

// Overwrites the element's attributes, so one element can serve for many items in turn. The module
// is set on the item by hand because the element does not carry it.
std::unique_ptr<DescriptionItem> item (juce::XmlElement& element, const juce::String& module, const juce::String& name,
                                       const juce::String& text)
{
    element.setAttribute ("Name", name);
    element.setAttribute ("description", text);
    auto result = std::make_unique<DescriptionItem> (&element);
    result->moduleName = module;
    return result;
}
} // namespace

TEST_P (DescriptionViewLayout, PictureInTheUpperHalfTextInTheLowerHalf)
{
    const auto c = GetParam();
    // Set before the view is made, so that its construction and its layout both see the same
    // scale.
    ConstVar::getInstance()->scale = c.scale;
    DescriptionView view;
    view.setSize (c.width, c.height);

    EXPECT_EQ (view.pictureArea(), c.picture);
    EXPECT_EQ (view.descriptionEditor.getBounds(), c.editor);
    EXPECT_FLOAT_EQ (view.descriptionEditor.getFont().getHeight(), 12.0f * c.scale);
}

// In the last size the numbers would go below zero: a width of 8 less two insets of 5 is -2, and a
// half of 10 leaves no room under the 30 at the top. Both must come out as 0.
INSTANTIATE_TEST_SUITE_P (Sizes, DescriptionViewLayout,
                          ::testing::Values (Place{1.0f, 150, 300, {0, 30, 150, 117}, {5, 155, 140, 140}},
                                             // Where the editor screen puts it, at 1.0 and 1.6.
                                             Place{1.0f, 150, 266, {0, 30, 150, 100}, {5, 138, 140, 123}},
                                             Place{1.6f, 240, 426, {0, 48, 240, 160}, {5, 218, 230, 203}},
                                             // Too small for a picture: nothing negative.
                                             Place{1.0f, 8, 20, {0, 30, 8, 0}, {5, 15, 0, 0}}));

namespace
{
// The factor is the smaller of the two ratios of area to picture, and never above 1. Wide, 600 x
// 100, is reduced by 150 / 600 to 150 x 25 and centred at 30 + (100 - 25) / 2 = 67.5. Small keeps
// its 40 x 20 and lies at (150 - 40) / 2 = 55 across.
struct PictureCase
{
    const char* name;
    int width, height;          // of the picture file
    juce::Rectangle<int> drawn; // in a 150 x 266 view at scale 1: the area is (0, 30, 150, 100)
};

void PrintTo (const PictureCase& c, std::ostream* os)
{
    *os << c.width << " x " << c.height;
}

class DescriptionViewPicture : public ::testing::TestWithParam<PictureCase>
{
};
} // namespace

TEST_P (DescriptionViewPicture, IsOnlyReducedToFitKeepingItsProportionsAndCentred)
{
    const auto c = GetParam();
    PictureFolder pictures;
    // The file is named after the case and the item gets the same name and module, which is how
    // the view finds the picture.
    pictures.add ("FX1", c.name, c.width, c.height, juce::Colours::red);
    DescriptionView view;
    view.setSize (150, 266);
    juce::XmlElement element ("Item");
    const auto description = item (element, "FX1", c.name, "Text");
    view.showDescription (description.get());

    const auto snapshot = view.createComponentSnapshot (view.getLocalBounds());
    const auto drawn = boundsOf (snapshot, juce::Colours::red);

    // One pixel of tolerance, because centring can end on a half pixel, such as 67.5, and then
    // either neighbour is right.
    EXPECT_NEAR (drawn.getX(), c.drawn.getX(), 1) << drawn.toString();
    EXPECT_NEAR (drawn.getY(), c.drawn.getY(), 1) << drawn.toString();
    EXPECT_NEAR (drawn.getWidth(), c.drawn.getWidth(), 1) << drawn.toString();
    EXPECT_NEAR (drawn.getHeight(), c.drawn.getHeight(), 1) << drawn.toString();
}

// The last argument turns each case's name into the test's name, so names may hold only letters
// and digits and must differ.
INSTANTIATE_TEST_SUITE_P (Pictures, DescriptionViewPicture,
                          ::testing::Values (
                              // Smaller than the area: drawn at its own size, not enlarged.
                              PictureCase{"Small", 40, 20, {55, 70, 40, 20}},
                              // Wider: reduced to the area's width, its height in proportion.
                              PictureCase{"Wide", 600, 100, {0, 67, 150, 25}},
                              // Taller: reduced to the area's height, its width in proportion.
                              PictureCase{"Tall", 60, 400, {68, 30, 15, 100}},
                              // Twice the area, as the shipped pictures are drawn: exactly the area.
                              PictureCase{"Double", 300, 200, {0, 30, 150, 100}}),
                          [] (const auto& param) { return std::string (param.param.name); });

TEST (DescriptionView, AMissingPictureLeavesItsPlaceEmpty)
{
    PictureFolder pictures;
    DescriptionView view;
    view.setSize (150, 266);
    juce::XmlElement element ("Item");
    const auto description = item (element, "CAB", "Nowhere", "Text");
    view.showDescription (description.get());

    const auto snapshot = view.createComponentSnapshot (view.getLocalBounds());
    const juce::Image::BitmapData data (snapshot, juce::Image::BitmapData::readOnly);
    int drawnPixels = 0;
    // Only the rows of the picture area are counted; the title above and the text below are drawn
    // as usual. Any alpha above 0 counts, so even a faint placeholder would fail.
    for (int y = view.pictureArea().getY(); y < view.pictureArea().getBottom(); ++y)
        for (int x = 0; x < snapshot.getWidth(); ++x)
            drawnPixels += data.getPixelColour (x, y).getAlpha() > 0 ? 1 : 0;
    EXPECT_EQ (drawnPixels, 0);
}

TEST (DescriptionView, ShowingADescriptionWritesTitlePictureAndTextAndNullChangesNothing)
{
    PictureFolder pictures;
    DescriptionView view;
    juce::XmlElement element ("Item");
    const auto description = item (element, "AMP", "Plexi Lead", "A British stack.");

    view.showDescription (description.get());
    // Comes second on purpose: the checks below then prove that null left the previous description
    // in place instead of clearing it.
    view.showDescription (nullptr);

    EXPECT_EQ (view.title, "Plexi Lead");
    EXPECT_EQ (view.effectName, "Plexi Lead");
    EXPECT_EQ (view.moduleName, "AMP");
    EXPECT_EQ (view.descriptionText, "A British stack.");
    EXPECT_EQ (view.descriptionEditor.getText(), "A British stack.");
    EXPECT_TRUE (view.descriptionEditor.isReadOnly());
}

TEST (DescriptionView, StartsWithTheFirstFX1DescriptionAndNoPicture)
{
    // The built data has to be in force before the model is asked and the view is made, since the
    // view fills itself on construction.
    testing_support::ScopedDataFolder data (testing_support::builtDataFolder());
    const auto* first = DescriptionModel::instance()->descriptionAt ("FX1", 0);
    ASSERT_NE (first, nullptr);

    DescriptionView view;

    EXPECT_EQ (view.title, first->Name);
    EXPECT_EQ (view.descriptionText, first->description);
    EXPECT_EQ (view.moduleName, "FX1");
    // The title is set but the effect's name is not, which is what leaves the picture out at the
    // start.
    EXPECT_EQ (view.effectName, "");
}

TEST (DescriptionView, WithoutDescriptionsItStartsEmpty)
{
    PictureFolder pictures; // no description file there
    DescriptionView view;
    view.setSize (150, 266);
    EXPECT_EQ (view.title, "");
    EXPECT_EQ (view.descriptionEditor.getText(), "");
    // Has no expectation of its own: painting a view that has no description just has to get
    // through.
    view.createComponentSnapshot (view.getLocalBounds());
}

TEST (DescriptionView, ChineseLinesNeverBeginWithAClosingMarkAndLoseNoCharacter)
{
    // Every shipped Chinese description in the view's editor, at the widths the picker's column
    // takes (and more), at two scales: the first character of each line the editor shows.
    juce::Typeface::clearTypefaceCache();
    DefaultLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    testing_support::ScopedDataFolder data (testing_support::builtDataFolder());
    auto file = juce::parseXML (testing_support::builtDataFolder().getChildFile ("File/description_cn.xml"));
    ASSERT_NE (file, nullptr);
    juce::StringArray texts;
    // The file holds modules, each with its entries. The module does not matter here, so all texts
    // go into one list.
    for (auto* element : file->getChildByName ("Modules")->getChildIterator())
        for (auto* entry : element->getChildIterator())
            texts.add (entry->getStringAttribute ("description"));
    // Without this, a file that gave no texts would let the loops below pass without checking a
    // line.
    ASSERT_GT (texts.size(), 50);

    for (auto scale : {1.0f, 1.6f})
    {
        ConstVar::getInstance()->scale = scale;
        // Eleven widths from 110 to 260. They are multiplied by the scale, so at 1.6 the narrowest
        // view is 176 wide and the text, whose font grows too, breaks at similar places.
        for (int width = 110; width <= 260; width += 15)
        {
            DescriptionView view;
            view.setSize ((int)((float)width * scale), (int)(266 * scale));
            juce::XmlElement element ("Item");
            for (const auto& text : texts)
            {
                const auto description = item (element, "FX1", "Test", text);
                view.showDescription (description.get());
                auto& editor = view.descriptionEditor;
                const auto shown = editor.getText();
                // The view may add line breaks and change spaces to keep a mark off the start of a
                // line, so both are left out of the comparison; every other character must survive
                // in its order. Line breaks are not removed from the source text, so a description
                // that contained one would fail here.
                EXPECT_EQ (shown.removeCharacters ("\n "), text.removeCharacters (" ")) << text;
                // Below any real position, so the very first character counts as the start of a
                // line too.
                int lineTop = -1;
                for (int i = 0; i < shown.length(); ++i)
                {
                    // A line break belongs to the line it ends, so it is passed over and the
                    // character after it is tested.
                    if (shown[i] == '\n')
                        continue;
                    const auto caret = editor.getCaretRectangleForCharIndex (i);
                    // A caret lower than the line so far marks the first character of a new line,
                    // whether the view put in a break or the editor wrapped the text itself.
                    if (caret.getY() > lineTop)
                    {
                        lineTop = caret.getY();
                        EXPECT_FALSE (lineBreaking::isClosingMark (shown[i]))
                            << width << " px at " << scale << ": a line begins with "
                            << juce::String::charToString (shown[i]) << " in " << shown.substring (i - 8, i + 8);
                    }
                }
            }
        }
    }
    // Scale, default look and typeface cache are shared by the whole program, so they are put back
    // for the tests that follow. The default look must be withdrawn here, while the local one
    // still exists.
    ConstVar::getInstance()->scale = 1.0f;
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}
