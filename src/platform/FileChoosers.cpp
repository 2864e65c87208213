#include "platform/FileChoosers.h"

namespace platform
{
namespace
{
class FrameworkFileChoosers : public FileChoosers
{
public:
    void chooseFileToOpen (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) override
    {
        // The framework's chooser must outlive its asynchronous run: its own callback holds it, and
        // lets it go once the call that delivers the choice has returned.
        auto chooser = std::make_shared<juce::FileChooser> (choice.title, choice.startFolder, choice.patterns);
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [chooser, chosen = std::move (onChosen)] (const juce::FileChooser& finished) mutable
                              {
                                  const auto file = finished.getResult();
                                  juce::MessageManager::callAsync ([released = std::move (chooser)] {});
                                  if (chosen)
                                      chosen (file);
                              });
    }
};

FileChoosers* replacement = nullptr; // message thread only
} // namespace

FileChoosers& fileChoosers()
{
    static FrameworkFileChoosers framework;
    return replacement != nullptr ? *replacement : framework;
}

RecordingFileChoosers::RecordingFileChoosers()
    : previous (replacement)
{
    replacement = this;
}

RecordingFileChoosers::~RecordingFileChoosers()
{
    replacement = previous;
}

void RecordingFileChoosers::chooseFileToOpen (const FileChoice& choice,
                                              std::function<void (const juce::File&)> onChosen)
{
    requests.push_back ({choice, std::move (onChosen)});
}

void RecordingFileChoosers::choose (size_t index, const juce::File& file)
{
    auto callback = std::move (requests.at (index).onChosen);
    if (callback)
        callback (file);
}
} // namespace platform
