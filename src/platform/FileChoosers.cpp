#include "platform/FileChoosers.h"

#if !JUCE_WINDOWS
#include <sys/stat.h>
#endif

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
        launch (choice, juce::FileBrowserComponent::openMode, std::move (onChosen));
    }

    void chooseFileToSave (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) override
    {
        launch (choice, juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting,
                std::move (onChosen));
    }

    void close() { chooser.reset(); }

private:
    void launch (const FileChoice& choice, int modeFlags, std::function<void (const juce::File&)> onChosen)
    {
        // A new request replaces a chooser still open; that one's answer is never given.
        chooser = std::make_unique<juce::FileChooser> (choice.title, choice.startFolder, choice.patterns);
        chooser->launchAsync (modeFlags | juce::FileBrowserComponent::canSelectFiles,
                              [chosen = std::move (onChosen)] (const juce::FileChooser& finished)
                              {
                                  if (chosen)
                                      chosen (finished.getResult());
                              });
    }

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

bool isRegularFile (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.existsAsFile();
#else
    struct stat info;
    return file.getFullPathName().isNotEmpty() && stat (file.getFullPathName().toRawUTF8(), &info) == 0 &&
           S_ISREG (info.st_mode);
#endif
}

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
    requests.push_back ({choice, std::move (onChosen), false});
}

void RecordingFileChoosers::chooseFileToSave (const FileChoice& choice,
                                              std::function<void (const juce::File&)> onChosen)
{
    requests.push_back ({choice, std::move (onChosen), true});
}

void RecordingFileChoosers::choose (size_t index, const juce::File& file)
{
    auto callback = std::move (requests.at (index).onChosen);
    if (callback)
        callback (file);
}
} // namespace platform
