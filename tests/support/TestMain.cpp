// Entry point of every test executable: a fresh temporary HOME for the process (set before JUCE
// reads it) and one JUCE initialiser for the whole run.
#include "platform/FileChoosers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
std::string makeTemporaryHome()
{
    const char* base = std::getenv ("TMPDIR");
    std::string pattern = std::string (base != nullptr && *base != 0 ? base : "/tmp") + "/orvane-test-home-XXXXXX";
    if (mkdtemp (pattern.data()) == nullptr)
        std::abort();
    return pattern;
}

class JuceEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { initialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override
    {
        platform::closeOpenFileChoosers();
        initialiser.reset();
    }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> initialiser;
};

/** Every case starts from a fresh process's state and leaves none behind for the next. */
class FreshStatePerCase : public ::testing::EmptyTestEventListener
{
    void OnTestStart (const ::testing::TestInfo&) override { testing_support::resetProcessState(); }
    void OnTestEnd (const ::testing::TestInfo&) override { testing_support::resetProcessState(); }
};
} // namespace

int main (int argc, char** argv)
{
    const auto home = makeTemporaryHome();
    setenv ("HOME", home.c_str(), 1);
    // Components are tested headless. JUCE falls back to display :0 when DISPLAY is empty, so point
    // it at a display that has no server: a test process never attaches to an X server that another
    // test (or the desktop) happens to run. Whole-window tests start the editor under xvfb-run.
    setenv ("DISPLAY", ":4095", 1);

    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    ::testing::UnitTest::GetInstance()->listeners().Append (new FreshStatePerCase());
    const int result = RUN_ALL_TESTS();
    std::filesystem::remove_all (home);
    return result;
}
