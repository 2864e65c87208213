#pragma once

// The system's file choosers behind a seam, so tests can see what was asked and answer it. A chooser
// never blocks: the choice arrives through a callback on the message thread.
//
//   platform::fileChoosers().chooseFileToOpen ({{}, home, "*.bin"}, [this] (const juce::File& file)
//   {
//       if (file == juce::File()) ...   // cancelled
//   });
//
// Tests install a RecordingFileChoosers: nothing is shown while it lives; it keeps every request and
// the test chooses a file or cancels.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace platform
{
/** What a chooser shows. */
struct FileChoice
{
    juce::String title;
    juce::File startFolder;
    juce::String patterns; // such as "*.bin"; several separated by ';'
};

class FileChoosers
{
public:
    virtual ~FileChoosers() = default;

    /** Asks for one existing file without waiting; onChosen gets the file, or juce::File() when the
        user cancels. Message thread. */
    virtual void chooseFileToOpen (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) = 0;

    /** Asks for a file to write without waiting; the chooser asks before an existing file is
        replaced. onChosen gets the file, or juce::File() when the user cancels. Message thread. */
    virtual void chooseFileToSave (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) = 0;
};

/** Whether a file is a regular file (or a link to one). What a chooser or a typed name gives is
    checked so before it is opened: opening a FIFO waits for a writer, a device may never end. */
bool isRegularFile (const juce::File& file);

/** The choosers in use: the framework's, or the replacement a test installed. */
FileChoosers& fileChoosers();

/** Closes a framework chooser still open, without an answer. Called at shutdown while the framework
    still runs (the application's shutdown, the test processes' end). */
void closeOpenFileChoosers();

/** Holds the requests made while it is installed; a test answers them. */
class RecordingFileChoosers : public FileChoosers
{
public:
    RecordingFileChoosers();
    ~RecordingFileChoosers() override;

    void chooseFileToOpen (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) override;
    void chooseFileToSave (const FileChoice& choice, std::function<void (const juce::File&)> onChosen) override;

    struct Request
    {
        FileChoice choice;
        std::function<void (const juce::File&)> onChosen;
        /** A file to write was asked for. */
        bool saving = false;
    };
    std::vector<Request> requests;

    /** Answers the request with the given index as the user would; juce::File() cancels. */
    void choose (size_t index, const juce::File& file);

private:
    FileChoosers* previous;
    JUCE_DECLARE_NON_COPYABLE (RecordingFileChoosers)
};
} // namespace platform
