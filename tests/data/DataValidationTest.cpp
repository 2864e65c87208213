/*
 * Runs the data validator over the shipped data, which must give no problems, and over small
 * fixtures with one planted fault each, which must give the expected message. A broken fixture
 * holds only the files that differ; they are laid over a copy of the valid one before validation.
 * The valid fixture is also tested alone, so a message in a broken case can be put down to the
 * overlay. Separate tests pin the size of the shipped catalogue and the extraction of translated
 * texts from source files.
 */
#include "DataValidator.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace
{
// Text for failure messages, one problem per line; an empty list is spelled out so the message is
// not blank.
juce::String describe (const juce::StringArray& problems)
{
    return problems.isEmpty() ? juce::String ("no problems") : problems.joinIntoString ("\n");
}

/** The valid fixture with the files of one broken case laid over it, in a temporary folder. */
class FixtureCopy
{
public:
    // The order matters: the second copy replaces files of the same name and leaves the others
    // valid. An empty case name gives the plain valid fixture.
    explicit FixtureCopy (const juce::String& brokenCase)
    {
        fixture ("data/valid").copyDirectoryTo (folder.getFile());
        if (brokenCase.isNotEmpty())
            fixture ("data/" + brokenCase).copyDirectoryTo (folder.getFile());
    }

    juce::StringArray validate() const
    {
        // Picture paths resolve against the shipped pictures: fixtures hold no binaries.
        return data_validation::validate (
            {folder.getFile().getChildFile ("File"), builtDataFolder(), folder.getFile().getChildFile ("src")});
    }

private:
    // Supplies only an unused path; the folder itself is created by the first copyDirectoryTo().
    juce::TemporaryFile folder;
};
} // namespace

TEST (ShippedData, PassesEveryCheck)
{
    const auto problems = data_validation::validate ({builtDataFolder().getChildFile ("File"), builtDataFolder(),
                                                      juce::File (ORVANE_SOURCE_DIR).getChildFile ("src")});
    EXPECT_TRUE (problems.isEmpty()) << describe (problems);
}

TEST (ShippedData, HasSeventyCabinetsTenUserIRsAndNinetyNineFactoryPatches)
{
    const auto files = builtDataFolder().getChildFile ("File");
    auto catalogue = juce::XmlDocument::parse (files.getChildFile ("algorithm.xml"));
    auto presets = juce::XmlDocument::parse (files.getChildFile ("preset.xml"));
    ASSERT_NE (catalogue, nullptr);
    ASSERT_NE (presets, nullptr);

    int cabinets = 0, userIRs = 0;
    // In the CAB module a child without a name counts as a user IR slot, one with a name as a
    // cabinet. The conditional picks which of the two counters is incremented.
    for (auto* module : catalogue->getChildByName ("Modules")->getChildIterator())
        if (module->getStringAttribute ("Name") == "CAB")
            for (auto* cab : module->getChildIterator())
                ++(cab->getStringAttribute ("Name").isEmpty() ? userIRs : cabinets);
    EXPECT_EQ (cabinets, 70);
    EXPECT_EQ (userIRs, 10);

    auto* factory = presets->getChildByName ("Presets")->getChildByAttribute ("TypeName", "Factory Preset");
    ASSERT_NE (factory, nullptr);
    EXPECT_EQ (factory->getNumChildElements(), 99);
}

TEST (BrokenData, TheValidFixturePasses)
{
    const auto problems = FixtureCopy ({}).validate();
    EXPECT_TRUE (problems.isEmpty()) << describe (problems);
}

TEST (BrokenData, EachFaultIsReported)
{
    // Each row pairs a folder below the fixtures' data folder with a part of the message it must
    // cause. A new fault needs both the folder and a row here.
    const struct
    {
        const char* brokenCase;
        const char* expected;
    } cases[] = {
        {"duplicate-code", "FX1 #1 \"Auto Wah\": duplicate effect code 1 (also \"Studio Comp\")"},
        {"missing-picture", "missing picture \"Image/FX1/Auto Wha.png\""},
        {"missing-translation", "no entry for translate(\"Nowhere to be found\")"},
        {"description-out-of-step", "FX1 #0 \"Auto Wah\": describes \"Studio Comp\" at this position"},
        {"unknown-preset-effect", "FX2: code 99 is no effect of the catalogue"},
        {"knob-frames", "Frames 40 but the knob strip has 61"},
        {"unbound-power-switch", "\"Sync\": a Power switch without a knob bound to it"},
        {"overlapping-controls", "FX1 #0 \"Studio Comp\" parameter \"Sustain\": overlaps \"Attack\""},
        {"preset-value-out-of-range", "FX2 parameter \"Gain\": value 150 is no whole number in 0..100"},
        {"missing-resource-picture", "resource \"Nowhere\": missing picture \"ButtonImage/Nowhere_cn_hovering.png\""},
        {"resource-picture-sizes", "resource \"notes\": \"Background/disconnected_background_cn.png\" is 2000 x 1080, "
                                   "\"Background/connected.png\" 2000 x 1144"},
    };
    for (const auto& c : cases)
    {
        const auto problems = FixtureCopy (c.brokenCase).validate();
        // One message containing the expected text is enough; further problems caused by the same
        // fault do not fail the case.
        const auto reported = std::any_of (problems.begin(), problems.end(),
                                           [&] (const juce::String& p) { return p.contains (c.expected); });
        EXPECT_TRUE (reported) << c.brokenCase << ": expected \"" << c.expected << "\", got\n" << describe (problems);
    }
}

TEST (TranslatedLiterals, FindsLiteralCallsAndUnescapesThem)
{
    // The comparison covers content, order and number of the literals. The \n written as two
    // characters in the fixture's source must come back as a real line break.
    const auto literals = data_validation::translatedLiterals (fixture ("data/valid/src"));
    EXPECT_EQ (literals, juce::StringArray (
                             {"OK", "Updating...", "Firmware update succeed.\nPlease restart your Orvane device!"}));
}
