/*
 * Checks shared definitions against real files and process-wide state: the data folder, button
 * pictures, the settings file, patch labels and the ConstVar instance. The picture checks look
 * inside the folder whose path the first tests pin down. Since such state outlives a test, the
 * tests that write settings delete the file first, the folder override ends with its scope, and
 * the concurrent ConstVar test deletes the instance before its threads start.
 */
#include "model/SizeDefine.h"
#include "widgets/Pictures.h"
#include "app/UpdateKeys.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace testing_support;

TEST (DataFolder, EndsWithSlashAndIgnoresFlag)
{
    const auto path = getApplicationUserFilesPath (false);
    EXPECT_TRUE (path.endsWithChar ('/'));
    EXPECT_EQ (path, getApplicationUserFilesPath (true));
}

TEST (DataFolder, IsFoundBesideTheExecutable)
{
    // The first parent step drops the executable's name and the second leaves its folder, so
    // /opt/x/bin/tests looks for its data under /opt/x/share.
    const auto expected = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                              .getParentDirectory()
                              .getParentDirectory()
                              .getChildFile ("share/Nurvex/Orvane Editor");
    EXPECT_EQ (getApplicationUserFilesPath(), expected.getFullPathName() + "/");
    EXPECT_TRUE (expected.getChildFile ("ButtonImage").isDirectory());
}

TEST (DataFolder, OverrideAppliesAndIsUndone)
{
    const auto normal = getApplicationUserFilesPath();
    {
        // The folder is given without a closing slash and with a space in its name. The inner
        // block ends the override, so the last check runs after it is gone.
        ScopedDataFolder scoped (juce::File ("/tmp/some fixture"));
        EXPECT_EQ (getApplicationUserFilesPath(), "/tmp/some fixture/");
    }
    EXPECT_EQ (getApplicationUserFilesPath(), normal);
}

TEST (ButtonPictures, ThreeStatesByEnding)
{
    const auto folder = getApplicationUserFilesPath() + "ButtonImage/";
    for (const auto* name : {"close", "info"})
    {
        EXPECT_TRUE (getNormalImage (name).isValid()) << name;
        EXPECT_TRUE (getHoveringImage (name).isValid()) << name;
        EXPECT_TRUE (getClickImage (name).isValid()) << name;
        // The hovering picture is its own file, not the normal one again.
        EXPECT_TRUE (juce::File (folder + name + "_hovering.png").existsAsFile());
    }
    EXPECT_FALSE (getNormalImage ("no-such-button").isValid());
    EXPECT_FALSE (getHoveringImage ("no-such-button").isValid());
    EXPECT_FALSE (getClickImage ("no-such-button").isValid());
}

TEST (Settings, LivesInTheUsersConfigFolder)
{
    EXPECT_EQ (settingsStorageOptions().getDefaultFile(), testHome().getChildFile (".config/Orvane/Orvane.settings"));
}

TEST (Settings, EveryKeyRoundTripsThroughAFreshAccess)
{
    deleteSettingsFile();
    const std::pair<juce::String, juce::String> values[] = {
        {TAG_Rate, "1.20"},
        {TAG_Language, Language_CH},
        {TAG_LICENSE, versionString_Normal},
        {TAG_CurrentDir, "/home/user/IR files"},
        {APP_PROPERTY_DONOT_SHOW_UPDATE_TIPS, "1"},
    };
    // Writing all the keys before reading the first one shows whether a later write drops an
    // earlier key.
    for (const auto& [key, value] : values)
        writeSetting (key, value);
    for (const auto& [key, value] : values)
        EXPECT_EQ (readSetting (key), value) << key;

    // Keys are case-sensitive.
    EXPECT_EQ (readSetting ("rate", "missing"), "missing");
}

TEST (Settings, XmlValueSurvivesTheRoundTrip)
{
    deleteSettingsFile();
    juce::XmlElement data ("Orvane");
    data.createNewChildElement ("software")->setAttribute ("version", "1.2.6");
    {
        auto properties = getApplicationProperties();
        properties->getUserSettings()->setValue (TAG_SETTINGS_DATA, &data);
        properties->getUserSettings()->save();
    }
    auto properties = getApplicationProperties();
    auto xml = properties->getUserSettings()->getXmlValue (TAG_SETTINGS_DATA);
    ASSERT_NE (xml, nullptr);
    // With false the attribute order has to match as well.
    EXPECT_TRUE (xml->isEquivalentTo (&data, false));
}

TEST (Settings, TwoThreadsWritingDifferentKeysLoseNone)
{
    deleteSettingsFile();
    constexpr int writesPerThread = 40;
    // Both threads write the same file, with keys a0 to a39 and b0 to b39. A write that saved a
    // stale copy of the file would lose keys of the other thread, and the checks after the joins
    // would show the gap.
    auto writer = [] (const char* prefix)
    {
        for (int i = 0; i < writesPerThread; ++i)
            writeSetting (juce::String (prefix) + juce::String (i), i);
    };
    std::thread a (writer, "a"), b (writer, "b");
    a.join();
    b.join();
    for (int i = 0; i < writesPerThread; ++i)
    {
        EXPECT_EQ (readSetting ("a" + juce::String (i)), juce::String (i));
        EXPECT_EQ (readSetting ("b" + juce::String (i)), juce::String (i));
    }
}

TEST (PatchLabels, TableOfUserSlots)
{
    ASSERT_EQ (prefixStringArr.size(), 99);
    // Three slots share a number: index 50 gives 50 / 3 + 1 = 17 and 50 % 3 + 1 = 3, so P17-3.
    const std::pair<int, const char*> cases[] = {
        {0, "P01-1"}, {1, "P01-2"}, {5, "P02-3"}, {50, "P17-3"}, {98, "P33-3"}};
    for (const auto& [index, label] : cases)
        EXPECT_EQ (prefixStringArr[index], label) << index;

    ASSERT_EQ (numStringArr.size(), 10);
    EXPECT_EQ (numStringArr[0], "01");
    EXPECT_EQ (numStringArr[9], "10");
}

TEST (ConstVar, CreatedOnceWithDefaults)
{
    auto* first = ConstVar::getInstance();
    EXPECT_EQ (first, ConstVar::getInstance());
    EXPECT_EQ (first, ConstVar::manager.load());
    EXPECT_EQ (first->modelIndex.load(), 0);
}

TEST (ConstVar, ConcurrentFirstUseCreatesOneInstance)
{
    // Deleting has to reset manager to null; otherwise the threads would get a dangling pointer
    // and would not race to create the instance.
    delete ConstVar::getInstance();
    ASSERT_EQ (ConstVar::manager.load(), nullptr);

    std::vector<ConstVar*> seen (8);
    std::vector<std::thread> threads;
    // seen has its full size before the threads start, so its elements stay put while each thread
    // writes its own. i is copied because the loop goes on changing it.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back ([&seen, i] { seen[i] = ConstVar::getInstance(); });
    for (auto& t : threads)
        t.join();
    for (auto* p : seen)
        EXPECT_EQ (p, seen.front());
    EXPECT_FLOAT_EQ (seen.front()->scale, 1.0f);
}
