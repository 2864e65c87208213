#include "platform/FileChoosers.h"
#include "sim/HeadlessDisplay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// A framework chooser still open when the process shuts down must be closed while the framework
// runs (the test main does what the application's shutdown does), or the framework's modal manager
// frees its dialog a second time. The check is this test process ending without an abort.
TEST (FrameworkFileChoosers, ChooserStillOpenAtShutdownIsClosedFirst)
{
    sim::ensureDisplay();
    // The chooser answers when it is closed at shutdown, long after this test has returned.
    auto answered = std::make_shared<bool> (false);
    platform::fileChoosers().chooseFileToOpen ({{}, testing_support::testHome(), "*.bin"},
                                               [answered] (const juce::File&) { *answered = true; });
    testing_support::pumpFor (50);
    EXPECT_NE (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_FALSE (*answered);
}
