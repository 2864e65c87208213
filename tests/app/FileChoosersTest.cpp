#include "platform/FileChoosers.h"
#include "sim/HeadlessDisplay.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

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
