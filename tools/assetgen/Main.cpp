// assetgen <data folder>: draws every registered picture into the data folder.
#include "AssetGen.h"

#include <iostream>

namespace assetgen
{
// Built on the first call, so code that runs before main can use it in whatever order the files'
// namespace-scope objects are set up.
std::vector<Picture>& registry()
{
    static std::vector<Picture> pictures;
    return pictures;
}

juce::File& dataFolder()
{
    static juce::File folder;
    return folder;
}

// Encodes in memory and compares before touching the disk; true means the file holds the picture,
// whether or not it had to be written.
static bool writePicture (const Picture& picture, const juce::File& root)
{
    juce::Image image (juce::Image::ARGB, picture.width * kOutputScale, picture.height * kOutputScale, true);
    {
        // The inner block ends the Graphics before the image is encoded. The scale lets draw work
        // in unscaled units: a 61-wide picture gets w = 61 at any kOutputScale.
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale ((float)kOutputScale));
        picture.draw (g, (float)picture.width, (float)picture.height);
    }
    auto file = root.getChildFile (picture.relativePath);
    file.getParentDirectory().createDirectory();
    juce::MemoryOutputStream png;
    if (!juce::PNGImageFormat().writeImageToStream (image, png))
        return false;
    // Keep the file untouched when its content is unchanged, so dependent steps stay up to date.
    if (file.existsAsFile() && file.getSize() == (juce::int64)png.getDataSize())
    {
        juce::MemoryBlock existing;
        if (file.loadFileAsData (existing) && existing == png.getMemoryBlock())
            return true;
    }
    return file.replaceWithData (png.getData(), png.getDataSize());
}
} // namespace assetgen

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: assetgen <data folder>\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    assetgen::dataFolder() = root;

    int failures = 0;
    // A failed picture is reported and counted but does not stop the others; it makes the exit
    // code 1, while wrong usage gives 2.
    for (const auto& picture : assetgen::registry())
        if (!assetgen::writePicture (picture, root))
        {
            std::cerr << "assetgen: cannot write " << picture.relativePath << "\n";
            ++failures;
        }
    return failures == 0 ? 0 : 1;
}
