// The developer harness: the editor itself, connected through the in-process MIDI backend to the
// simulated unit instead of the system's ports, so the connected road can be run and looked at
// without a unit.
//
//   orvane-harness                a ZR300
//   orvane-harness --zr30         a ZR30, with a release table that knows this editor for it
//   orvane-harness --update-mode  a ZR300 in its update software; "demo-firmware.bin" in the
//                                 harness's home folder is a file it takes, answered with the
//                                 made-up tables of the tests
//   --unplugged                   the unit is not plugged in: the editor stays on the disconnected
//                                 screen
//   --latency=MS                  the unit answers every message MS milliseconds late (the read
//                                 takes that much longer, for a look at its progress window)
//   --state-file=PATH             for scripts that drive the harness: writes "editor shown" to
//                                 PATH once the editor screen is up, and at a clean exit appends
//                                 every data frame the unit received ("received <hex>") and "exit"
//   --timing                      prints the moments of the start (StartTiming.h) and quits once
//                                 the editor screen is painted (the start-up benchmark)
//
// The harness keeps its settings in its own folder (<temp>/orvane-harness/home, or the absolute path
// in ORVANE_HARNESS_HOME), never in the user's. Its standard output (the traffic dump) is written
// line by line, so a script reading it from a pipe or a file gets every frame as it goes. Its
// window stays centred where the editor would move it to the top left, so at any scale that fits
// the screen its close button is on the screen.

#include "app/Application.h"
#include "app/MainComponent.h"
#include "app/VersionsManager.h"
#include "device/MIDIHelper.h"
#include "device/MIDIManager.h"
#include "model/PresetManager.h"
#include "platform/Settings.h"
#include "app/UpdateKeys.h"
#include "sim/FirmwareImage.h"
#include "sim/SimDownload.h"
#include "sim/SimFirmware.h"
#include "sim/SimulatedUnit.h"
#include "StartTiming.h"

#include <cstdio>
#include <cstdlib>

namespace
{
/** A stored release table in which editor 1.2.6 supports ZR30 firmware 1.0 to 3.4. */
juce::String seededZR30Table()
{
    VersionsManager table;
    table.initModel();
    auto* release = new SoftwareModel();
    release->name = "Orvane Editor";
    release->version = kEditorVersion;
    release->fmwr_ver = "1.0,3.4";
    release->product_id = 2;
    table.softwareList.add (release);
    return table.toStoredCopy();
}

void writeDemoFirmware (const juce::File& home)
{
    const auto image = sim::makeFirmwareImage ({{0, sim::firmwarePattern (20000, 1)},
                                                {1, sim::firmwarePattern (6000, 2)},
                                                {2, sim::firmwarePattern (3000, 3)},
                                                {16, sim::firmwarePattern (1000, 4)}});
    home.getChildFile ("demo-firmware.bin").replaceWithData (image.data(), image.size());
}
} // namespace

class HarnessApplication : public LK700Application, private juce::Timer, private juce::ComponentListener
{
public:
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override
    {
        const auto initialiseStarted = StartTiming::now();
        std::setvbuf (stdout, nullptr, _IOLBF, 0);

        const auto* homeOverride = std::getenv ("ORVANE_HARNESS_HOME");
        const auto home =
            homeOverride != nullptr && *homeOverride != 0
                ? juce::File (juce::String::fromUTF8 (homeOverride))
                : juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("orvane-harness/home");
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

        const bool zr30 = commandLine.contains ("--zr30");
        auto options = sim::SimulatedUnit::defaultOptions();
        if (zr30)
        {
            options.outputName = options.inputName = "ZR30 MIDI 1";
            options.modelIndex = 1;
            writeSetting (TAG_SETTINGS_DATA, seededZR30Table());
        }
        options.plugged = !commandLine.contains ("--unplugged");
        unit = std::make_unique<sim::SimulatedUnit> (options);
        unit->setLatencyMs (optionValue (commandLine, "--latency=").getIntValue());
        // Firmware 3.4, which this editor supports; the unit holds the shipped patches at 120 BPM
        // and plays the first factory patch.
        download = std::make_unique<sim::SimDownload> (*unit);
        PresetManager shipped;
        for (auto* bank : {&shipped.factoryPresets, &shipped.userPresets})
            for (auto* patch : *bank)
                patch->tempo = 120;
        download->fillFrom (shipped, 0, 0);
        std::array<juce::uint8, kGlobalBlockBytes> global{};
        global[6] = 3;
        global[7] = 4;
        global[14] = 120; // the global tempo
        download->setGlobalBlock (global);
        MIDIManager::installInstance (unit->createBackend());

        const bool updateMode = commandLine.contains ("--update-mode");
        if (updateMode)
        {
            sim::SimFirmware::Options firmwareOptions;
            firmwareOptions.verifier = [] (const auto&, const auto&, const auto&) { return true; };
            firmware = sim::SimFirmware::install (*unit, std::move (firmwareOptions));
            writeDemoFirmware (home);
        }

        LK700Application::initialise (commandLine);
        if (mainWindow != nullptr)
            mainWindow->addComponentListener (this);

        if (commandLine.contains ("--timing"))
            startTiming =
                std::make_unique<StartTiming> (*mainWindow, initialiseStarted, [this] { return editorShown(); });

        stateFile = stateFileOf (commandLine);
        if (stateFile != juce::File())
        {
            stateFile.replaceWithText ({});
            startTimer (100);
        }

        if (updateMode)
            if (auto* controller = dynamic_cast<MainComponent*> (mainWindow->getContentComponent()))
                controller->firmwareDriver->answerFile = juce::File (ORVANE_FIRMWARE_ANSWER_FIXTURE);
    }

    void shutdown() override
    {
        stopTimer();
        if (mainWindow != nullptr)
            mainWindow->removeComponentListener (this);
        startTiming.reset();
        LK700Application::shutdown();
        if (stateFile != juce::File())
        {
            unit->waitUntilIdle();
            juce::String lines;
            for (const auto& message : unit->log())
                if (MIDIHelper::isParameterFrame (message) && MIDIHelper::commandOf (message) == wire::kCommandData)
                    lines << "received "
                          << juce::String::toHexString (message.getRawData(), message.getRawDataSize(), 0) << "\n";
            stateFile.appendText (lines + "exit\n", false, false, "\n");
        }
        delete MIDIManager::midiManager; // its ports lead to the unit, which goes next
        download.reset();
        firmware.reset();
        unit.reset();
    }

private:
    /** The text after "--name=" of the first argument that starts with it. */
    static juce::String optionValue (const juce::String& commandLine, const juce::String& prefix)
    {
        for (const auto& argument : juce::StringArray::fromTokens (commandLine, true))
            if (argument.unquoted().startsWith (prefix))
                return argument.unquoted().substring (prefix.length());
        return {};
    }

    static juce::File stateFileOf (const juce::String& commandLine)
    {
        const auto path = optionValue (commandLine, "--state-file=");
        return path.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (path);
    }

    /** The editor moves its window to the screen's top left once the editor screen shows; the
        harness centres it instead, keeping its size. */
    void componentMovedOrResized (juce::Component& window, bool wasMoved, bool) override
    {
        if (wasMoved && window.getPosition() == MainComponent::editorWindowPositionFor (window))
            window.centreWithSize (window.getWidth(), window.getHeight());
    }

    /** Whether the editor screen is up, the read behind it. */
    bool editorShown() const
    {
        auto* controller =
            mainWindow != nullptr ? dynamic_cast<MainComponent*> (mainWindow->getContentComponent()) : nullptr;
        return controller != nullptr && controller->mainView != nullptr && controller->mainView->isShowing() &&
               controller->requestPreset == nullptr;
    }

    /** Notes the editor screen's first showing in the state file. */
    void timerCallback() override
    {
        if (!editorShown())
            return;
        stopTimer();
        stateFile.appendText ("editor shown\n", false, false, "\n");
    }

    juce::File stateFile;
    std::unique_ptr<StartTiming> startTiming;
    std::unique_ptr<sim::SimulatedUnit> unit;
    std::unique_ptr<sim::SimDownload> download;
    std::shared_ptr<sim::SimFirmware> firmware;
};

START_JUCE_APPLICATION (HarnessApplication)
