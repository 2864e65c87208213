/*
 * Takes one IR at a time from the chosen file to the closing notice. Pressing the button converts
 * the file, starts the upload and opens the progress window; from then on the dialog only reacts
 * to command messages, which bring the result or the user's Cancel. Failures before the window
 * opens and results after it share endLoad, so the button comes back in each case. The upload's
 * running state keeps a second load from starting, and its window pointer is what closing relies
 * on.
 */
#include "views/SelectIRFile.h"

#include "model/CommandIds.h"
#include "model/SizeDefine.h"
#include "model/UserIR.h"
#include "platform/MessageBoxes.h"
#include "views/IRWavConversion.h"
#include "widgets/DocumentWindowLook.h"

namespace
{
/** The folder the next browse starts in becomes the field's only recent entry and its default
    target, and is kept as "CurrentDir". */
void rememberFolder (juce::FilenameComponent& field, const juce::File& shown, const juce::File& folder)
{
    // After a choice, `shown` is the file itself while `folder` is its parent, so the stored
    // setting stays a directory.
    field.setDefaultBrowseTarget (shown);
    field.setRecentlyUsedFilenames ({shown.getFullPathName()});
    writeSetting (TAG_CurrentDir, folder.getFullPathName());
}
} // namespace

SelectIRFile::SelectIRFile()
    : upload (this)
{
    loadButton.setButtonText (juce::translate ("Load"));
    loadButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    loadButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    // Added without being shown: it appears only when filenameComponentChanged sees a WAV file.
    addChildComponent (loadButton);
    loadButton.setLookAndFeel (&buttonLook);
    loadButton.addListener (this);

    addAndMakeVisible (fileChooser);
    fileChooser.addListener (this);

    addAndMakeVisible (locationLabel);
    locationLabel.setFont (juce::Font (14.0f * ConstVar::getInstance()->scale));
    locationLabel.setColour (juce::Label::textColourId, juce::Colour (0xff999999));
    locationLabel.setText (juce::translate ("Select IR import Location"), juce::dontSendNotification);

    const auto folder = CustomFilenameComponent::startFolder();
    rememberFolder (fileChooser, folder, folder);

    fileChooser.setLookAndFeel (&fileLook);
    addAndMakeVisible (slotBox);
    // Ids start at 1 because a combo box uses 0 for "nothing selected".
    for (int id = 1; id <= userIR::kSlots; ++id)
        slotBox.addItem (juce::String (id), id);
    slotBox.setSelectedId (1, juce::dontSendNotification);
}

SelectIRFile::~SelectIRFile()
{
    // The upload is stopped first, while the window and the other members it may use still exist.
    upload.cancel();
    closeProgressWindow();
    fileChooser.removeListener (this);
    loadButton.removeListener (this);
    fileChooser.setLookAndFeel (nullptr);
    loadButton.setLookAndFeel (nullptr);
}

void SelectIRFile::paint (juce::Graphics& g)
{
    drawDialogContentFrame (g, *this);
}

void SelectIRFile::resized()
{
    const auto w = getWidth();
    fileChooser.setBounds (scaled (30), scaled (65), w - scaled (80), scaled (24));
    locationLabel.setBounds (scaled (30), scaled (25), scaled (240), scaled (20));
    slotBox.setBounds (scaled (283), scaled (25), scaled (80), scaled (20));
    loadButton.setBounds ((w - scaled (88)) / 2, scaled (110), scaled (88), scaled (24));
}

void SelectIRFile::filenameComponentChanged (juce::FilenameComponent*)
{
    const auto file = fileChooser.getCurrentFile();
    rememberFolder (fileChooser, file, file.getParentDirectory());
    // A file picked during a load is remembered, but the button stays hidden until that load ends.
    if (CustomFilenameComponent::isWavFile (file) && !upload.isRunning())
        loadButton.setVisible (true);
}

void SelectIRFile::buttonClicked (juce::Button*)
{
    if (!upload.isRunning())
        startLoad();
}

void SelectIRFile::startLoad()
{
    loadButton.setVisible (false);
    // Id 1 becomes slot 0 and id 10 slot 9; with nothing selected, 0 - 1 is limited to slot 0.
    const int slot = juce::jlimit (0, userIR::kSlots - 1, slotBox.getSelectedId() - 1);
    const auto file = fileChooser.getCurrentFile();

    const auto samples = irSamplesOf (file);
    // An empty result means the file gave no usable samples, so the upload is not started.
    if (samples.isEmpty())
        return endLoad (juce::translate ("Wrong Wav file!"));
    if (!upload.start (slot, CustomFilenameComponent::nameWithoutExtension (file), samples))
        return endLoad (juce::translate ("Device not found!"));

    auto* window = new DemoBackgroundThread (this);
    // The upload learns of the window before its thread runs, so closeProgressWindow can find it
    // however early the load ends.
    upload.showProgressOn (window);
    window->launchThread (juce::Thread::Priority::normal);
}

void SelectIRFile::handleCommandMessage (int id)
{
    switch (id)
    {
        case CommandIds::progressClosed:
        case CommandIds::progressCancelled:
            // The window closed itself: the user's Cancel. Windows the dialog closes tell nobody.
            upload.cancel();
            loadButton.setVisible (true);
            break;
        case CommandIds::allDone:
        {
            // The window is closed and the button restored before the callback, since no member
            // may be touched once the dialog is deleted.
            endLoad (juce::translate ("Load success!"));
            // Last: it may delete this dialog, and must not delete itself while it runs.
            if (auto loaded = onLoaded)
                loaded();
            break;
        }
        case CommandIds::error:
            endLoad (juce::translate ("Update error!"));
            break;
        case CommandIds::timeout:
            endLoad (juce::translate ("Update timeout!"));
            break;
        case CommandIds::deviceMissing:
            endLoad (juce::translate ("Device not found!"));
            break;
        default:
            break;
    }
}

void SelectIRFile::endLoad (const juce::String& message)
{
    closeProgressWindow();
    loadButton.setVisible (true);
    platform::messageBoxes().notify (platform::NoticeIcon::information, message);
}

void SelectIRFile::closeProgressWindow()
{
    // The pointer is null when no window was opened, as after a wrong file, or when it has already
    // gone.
    if (auto* window = upload.progressWindow.get())
    {
        // Detached before it is closed; otherwise its closing could come back as a command and be
        // handled as the user's Cancel.
        window->owner = nullptr;
        window->threadComplete (true);
    }
    // Forgetting the window makes a repeated call harmless, such as the destructor's after
    // endLoad.
    upload.showProgressOn (nullptr);
}
