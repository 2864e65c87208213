#pragma once

// The picture generator: every picture of the data folder is drawn here with JUCE graphics and
// written as PNG at twice its reference size. Each area file registers its pictures with a static
// PictureRegistrar, so adding pictures never touches the driver.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace assetgen
{
/** Draws a picture into a context whose coordinates are the reference size (w x h). */
using DrawFunction = std::function<void (juce::Graphics&, float w, float h)>;

struct Picture
{
    juce::String relativePath; // under the data folder, e.g. "ButtonImage/close.png"
    int width = 0;             // reference size; the file is twice as large
    int height = 0;
    DrawFunction draw;
};

/** Scale of the written files relative to the reference size. */
constexpr int kOutputScale = 2;

std::vector<Picture>& registry();

/** The data folder being drawn into; its language files are copied there before assetgen runs. */
juce::File& dataFolder();

struct PictureRegistrar
{
    explicit PictureRegistrar (std::function<void (std::vector<Picture>&)> add) { add (registry()); }
};

//==============================================================================
// The shared palette and drawing helpers, so every picture looks like one product.
namespace palette
{
inline const juce::Colour background{0xff1b1c1f};
inline const juce::Colour panel{0xff26282c};
inline const juce::Colour panelLight{0xff34373c};
inline const juce::Colour gold{0xffd9b776};
inline const juce::Colour goldBright{0xfff0d29a};
inline const juce::Colour text{0xffe8e8e8};
inline const juce::Colour textDim{0xff9a9ca0};
inline const juce::Colour red{0xffd0463c};
inline const juce::Colour green{0xff4fbf6a};
} // namespace palette

/** The three states of a picture button. */
enum class ButtonState
{
    normal,
    hovering,
    click
};

/** Adds "ButtonImage/<name>.png", "_hovering.png" and "_click.png", drawing the icon over a
    shared button face. */
void addButtonTriple (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                      std::function<void (juce::Graphics&, juce::Rectangle<float>, ButtonState)> icon);

/** The face of a round-cornered button in a state. */
void drawButtonFace (juce::Graphics& g, juce::Rectangle<float> area, ButtonState state);

/** The icon colour for a state. */
juce::Colour iconColour (ButtonState state);

/** A button triple whose icon is a path drawn in a unit square, stroked in the state's icon colour,
    centred and iconFraction of the button's shorter side large, on the shared face unless withFace
    is false. */
void addIconButton (std::vector<Picture>& pictures, const juce::String& name, int w, int h,
                    std::function<juce::Path()> unitPath, bool withFace = true, float iconFraction = 0.44f);
} // namespace assetgen
