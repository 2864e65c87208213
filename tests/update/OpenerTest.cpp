/*
 * Checks which addresses and documents may be handed to the system's opener, and how the handler
 * process is started. The first two tests install a recording launcher, so they see both the
 * return value and the exact targets passed on, without starting a program. The last test runs a
 * real child process with a script as handler and examines the arguments it received.
 */
#include "platform/Opener.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct AddressCase
{
    const char* address;
    bool opens;
};

// The port rows mark the bounds: 8443 passes, while 0, 99999 (above 65535) and an empty port are
// refused. The upper-case HTTPS row shows that the scheme is matched without regard to case.
const AddressCase addressCases[] = {
    {"https://example.org", true},
    {"https://www.example.org/support/29.html", true},
    {"HTTPS://Example.org:8443/a/b?x=1&y=%20#top", true},
    {"mailto:support@example.org", true},
    {"mailto:support@example.org?subject=Orvane%20Editor", true},
    {"http://example.org/", false}, // plain http
    {"file:///etc/passwd", false},
    {"ftp://example.org/", false},
    {"javascript:alert(1)", false},
    {"-https://example.org", false}, // would be read as an option
    {" https://example.org", false},
    {"https://example.org/a b", false}, // blank inside
    {"https://example.org/\na", false},
    {"https://example.org/\"q\"", false},
    {"https://example.org/`id`", false},
    {"https://example.org/a|b", false},
    {"https://user:pw@example.org/", false}, // a user part hides the real host
    {"https://", false},
    {"https:///path", false},
    {"https://-bad.org/", false},
    {"https://exa..mple.org/", false},
    {"https://example.org:0/", false},
    {"https://example.org:99999/", false},
    {"https://example.org:/", false},
    {"mailto:", false},
    {"mailto:@example.org", false},
    {"mailto:a@b@example.org", false},
    {"mailto:someone", false},
    {"", false},
};

TEST (Opener, OpensOnlyWellFormedHttpsAndMailtoAddresses)
{
    platform::RecordingLauncher launcher;
    // openUrl() takes no launcher argument, so the recording one has to be in place before the
    // first call.
    platform::ScopedLauncher scoped (launcher);

    juce::StringArray expected;
    for (const auto& c : addressCases)
    {
        EXPECT_EQ (platform::openUrl (c.address), c.opens) << c.address;
        if (c.opens)
            expected.add (c.address);
    }
    // Accepted addresses must arrive unchanged and in table order; a refused one that still
    // reached the launcher would make the lists differ.
    EXPECT_EQ (launcher.targets(), expected);

    // 3020 characters, all of an allowed kind, so only the length can cause the refusal.
    const juce::String tooLong = "https://example.org/" + juce::String::repeatedString ("a", 3000);
    EXPECT_FALSE (platform::openUrl (tooLong));
    EXPECT_FALSE (platform::isWellFormedHttpsAddress ("mailto:a@example.org"));
    // The host holds a non-ASCII letter. The literal is split because the c of "cher" would
    // otherwise be read as part of the hex escape.
    EXPECT_FALSE (platform::isWellFormedHttpsAddress (juce::String::fromUTF8 ("https://b\xc3\xbc"
                                                                              "cher.example/")));
}

TEST (Opener, OpensOnlyFilesUnderTheDataFolder)
{
    const auto root = testing_support::testHome().getChildFile ("opener");
    const auto data = root.getChildFile ("data");
    const auto manual = data.getChildFile ("Manual/ZR300 Manual.pdf");
    const auto outside = root.getChildFile ("secret.txt");
    manual.create();
    outside.create();
    // The link lies inside the data folder but its target does not, so comparing the link's own
    // path would not be enough. symlink() fails if the name already exists, so the folder must not
    // hold a link from an earlier run.
    ASSERT_EQ (
        symlink (outside.getFullPathName().toRawUTF8(), data.getChildFile ("link.pdf").getFullPathName().toRawUTF8()),
        0);
    root.getChildFile ("data-other").createDirectory();
    root.getChildFile ("data-other/x.pdf").create();

    testing_support::ScopedDataFolder folder (data);
    platform::RecordingLauncher launcher;
    platform::ScopedLauncher scoped (launcher);

    EXPECT_TRUE (platform::openDocument (manual));
    // Going up and back down still ends inside the folder, so ".." alone is no reason to refuse.
    EXPECT_TRUE (platform::openDocument (juce::File (data.getFullPathName() + "/Manual/../Manual/ZR300 Manual.pdf")));
    EXPECT_FALSE (platform::openDocument (outside));
    EXPECT_FALSE (platform::openDocument (juce::File (data.getFullPathName() + "/../secret.txt")));
    EXPECT_FALSE (platform::openDocument (data.getChildFile ("link.pdf")));         // link pointing outside
    EXPECT_FALSE (platform::openDocument (root.getChildFile ("data-other/x.pdf"))); // same prefix, other folder
    EXPECT_FALSE (platform::openDocument (data.getChildFile ("missing.pdf")));
    EXPECT_FALSE (platform::openDocument (data.getChildFile ("Manual"))); // a folder
    // Both accepted calls deliver the same plain path, without the "..", and none of the refused
    // files appear.
    EXPECT_EQ (launcher.targets(), juce::StringArray (manual.getFullPathName(), manual.getFullPathName()));
}

TEST (Opener, StartsTheHandlerWithOneArgumentAndReapsIt)
{
    // A stand-in handler that records its arguments, one per line.
    const auto folder = testing_support::testHome().getChildFile ("handler");
    folder.createDirectory();
    const auto log = folder.getChildFile ("args.txt");
    const auto handler = folder.getChildFile ("fake-open");
    // The quoted "$@" keeps arguments whole, so a split or extra argument would show up as another
    // line in the log. Writing without a byte order mark keeps "#!" as the first bytes, which the
    // kernel needs to find the interpreter.
    handler.replaceWithText ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log.getFullPathName() +
                                 "'; done\n",
                             false, false, "\n");
    handler.setExecutePermission (true);

    // A shell would act on the semicolon, ${IFS}, & and $(id), and would create a file named
    // pwned. Passed as a plain argument, the text stays as it is.
    const juce::String target = "https://example.org/a;touch${IFS}pwned&b=$(id)";
    platform::ProcessLauncher launcher (handler.getFullPathName());
    ASSERT_TRUE (launcher.launch (target));

    // The handler is a separate process, so its log may appear only after launch() has returned.
    ASSERT_TRUE (testing_support::pumpUntil ([&] { return log.loadFileAsString().isNotEmpty(); }));
    // The child is reaped off the caller's thread: no zombie is left for us to collect.
    ASSERT_TRUE (testing_support::pumpUntil ([] { return waitpid (-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }));
    EXPECT_EQ (log.loadFileAsString(), target + "\n");
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());

    // A program that cannot be started must show in the return value, not just in the child.
    EXPECT_FALSE (
        platform::ProcessLauncher (folder.getChildFile ("no-such-program").getFullPathName()).launch (target));
}
} // namespace
