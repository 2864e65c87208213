#include "platform/FileChoosers.h"

namespace platform
{
namespace
{
/** The framework's choosers. The open chooser must outlive its asynchronous run, but not the
    framework: its dialog is a member of it, and the framework's modal manager, if it still held the
    dialog at shutdown, would free it a second time. closeOpenFileChoosers ends it in time. */
class FrameworkFileChoosers : public FileChoosers
{
public:
    void chooseFileToOpen (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) override
    {
        // A new request replaces a chooser still open; that one's answer is never given.
        chooser = std::make_unique<juce::FileChooser> (choice.title, choice.startFolder, choice.patterns);
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                              [chosen = std::move (onChosen)] (const juce::FileChooser& finished)
                              {
                                  if (chosen)
                                      chosen (finished.getResult());
                              });
    }

    void close() { chooser.reset(); }

private:
    std::unique_ptr<juce::FileChooser> chooser;
};

/** Never deleted: a static's destructor would run after the framework has gone. */
FrameworkFileChoosers& framework()
{
    static auto* choosers = new FrameworkFileChoosers();
    return *choosers;
}

FileChoosers* replacement = nullptr; // message thread only
} // namespace

FileChoosers& fileChoosers()
{
    return replacement != nullptr ? *replacement : framework();
}

void closeOpenFileChoosers()
{
    framework().close();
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
