#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The IR loader's file field: an editable file name box with a browse button. Browsing goes
    through the platform's file choosers (platform::fileChoosers) and starts in the folder the
    last IR file came from. WAV files are offered whatever the case of their extension, since file
    names are case-sensitive on Linux ("IR.WAV" is a WAV file).

    A file name is taken as the bytes the system has, which need not be UTF-8 (a Latin-1 name from
    an old archive): the framework keeps such bytes in its paths, so the file opens, but its name
    functions count characters one way and cut the text another, so they are not used on the name. */
class CustomFilenameComponent : public juce::FilenameComponent
{
public:
    /** Named "File", no file chosen, for opening files. */
    CustomFilenameComponent();

    /** The folder of the settings key "CurrentDir" when it names an existing file or folder, else
        the user's documents folder. */
    static juce::File startFolder();

    /** The chooser's patterns: "*.wav" in every mix of upper and lower case. */
    static juce::String wavPatterns();

    /** Whether a file is one the loader takes: a regular file (no FIFO or device) named ".wav" in
        any case, whatever the bytes of its name before that. */
    static bool isWavFile (const juce::File& file);

    /** The file's name without its extension, as text: the name the loader gives the IR. */
    static juce::String nameWithoutExtension (const juce::File& file);

    juce::File getLocationToBrowse() override;

    /** Asks the file choosers for one WAV file; a chosen file becomes the current file (its
        listeners are told later, on the message thread). The browse button's action. */
    void browse();

    /** The look makes a new browse button; it browses through the choosers too. */
    void lookAndFeelChanged() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomFilenameComponent)
};
