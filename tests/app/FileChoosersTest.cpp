#include "platform/FileChoosers.h"
#include "sim/HeadlessDisplay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

// A framework chooser still open when the process shuts down must be closed while the framework
// runs, or the framework's modal manager frees its dialog a second time: the application's shutdown
// and the test harness (after every case) call closeOpenFileChoosers. Closing takes the dialog off
// the modal manager and gives no answer.
TEST (FrameworkFileChoosers, ChooserStillOpenAtShutdownIsClosedFirst)
{
    sim::ensureDisplay();
    auto answered = std::make_shared<bool> (false);
    platform::fileChoosers().chooseFileToOpen ({{}, testing_support::testHome(), "*.bin"},
                                               [answered] (const juce::File&) { *answered = true; });
    testing_support::pumpFor (50);
    EXPECT_NE (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

    platform::closeOpenFileChoosers();
    testing_support::pumpFor (20);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_FALSE (*answered);
}

// File names are bytes, not always UTF-8. A folder the chooser lists may hold names whose bytes
// decode to fewer characters than they take (an overlong C0 80, a cut sequence, Latin-1): each
// becomes a string that keeps the name's bytes, in a buffer that holds them (the sanitizer build
// saw the heap overrun before), so the file it names still opens.
TEST (FrameworkFileChoosers, FolderWithNamesThatAreNotUtf8IsListedSafely)
{
    const char* const rawNames[] = {
        "\xc0\x80"
        "abcdefghijklmnopqrstuvwxyz.wav", // an overlong NUL
        "\xc1\x81"
        "bcdefghijklmnop.wav", // an overlong 'A'
        "\xe0\x81"
        "cut.wav",              // a three-byte sequence cut after two
        "Caf\xe9 Cr\xe8me.wav", // Latin-1
        "plain.wav",
    };
    for (const char* raw : rawNames)
    {
        const juce::String name{juce::CharPointer_UTF8 (raw)};
        EXPECT_EQ (std::string (name.toRawUTF8()), std::string (raw));
        EXPECT_EQ ((size_t)name.getNumBytesAsUTF8(), std::strlen (raw));
    }

    // The framework's folder listing makes each name the same way.
    const auto folder = testing_support::testHome().getChildFile ("names-not-utf8");
    folder.deleteRecursively();
    ASSERT_TRUE (folder.createDirectory());
    std::set<std::string> written;
    for (const char* raw : rawNames)
    {
        const auto path = folder.getFullPathName().toStdString() + "/" + raw;
        std::FILE* f = std::fopen (path.c_str(), "wb");
        ASSERT_NE (f, nullptr) << raw;
        std::fclose (f);
        written.insert (raw);
    }
    std::set<std::string> listed;
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
    {
        EXPECT_TRUE (entry.getFile().existsAsFile());
        listed.insert (entry.getFile().getFileName().toStdString());
    }
    EXPECT_EQ (listed, written);
    folder.deleteRecursively();
}
