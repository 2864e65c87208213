/*
 * Moves the update forward one frame per command id. startUpdate settles the file question and
 * loads the answer tables before it hands over to FirmwareUpdate; after that, handleCommand turns
 * each posted id into the next state and frame. A section goes through select, header, blocks and
 * end of section, and after the last one come the challenge request, the answer and the
 * completion. firmwareIdle is the gate: while it is true, ids are declined and left to the caller.
 * The fields of FirmwareUpdate are the shared state, and state has to be set before the frame
 * whose answer it describes.
 */
#include "device/FirmwareUpdateDriver.h"

#include <juce_cryptography/juce_cryptography.h>
#include "device/MIDIManager.h"
#include "model/CommandIds.h"
#include "platform/MessageBoxes.h"

namespace
{
// The translation key shared by the plain notice and the question with two buttons.
const char* const kNotCompatible = "The firmware file is not compatible with your device.";
} // namespace

// Only references are kept, so both objects have to outlive the driver.
FirmwareUpdateDriver::FirmwareUpdateDriver (Shell& shellToUse, FirmwareUpdate& updateToDrive)
    : shell (shellToUse)
    , update (updateToDrive)
{
}

void FirmwareUpdateDriver::startUpdate (juce::File& file)
{
    const auto md5 = shell.publishedFirmwareMd5().trim();
    // Without a published md5 there is nothing to compare and the question is skipped. Upper and
    // lower case hex digits count as equal.
    if (md5.isNotEmpty() && !juce::MD5 (file).toHexString().equalsIgnoreCase (md5))
    {
        platform::QuestionBox box;
        box.message = juce::translate ("The firmware file differs from the published release. Update anyway?");
        box.firstButton = juce::translate ("Continue");
        box.secondButton = juce::translate ("Cancel");
        // Only the result 1 goes on. Any other leaves before FirmwareUpdate has been touched.
        if (platform::messageBoxes().askModal (box, shell.boxOwner()) != 1)
        {
            closeWindowAndShowButton();
            return;
        }
    }

    juce::String problem;
    auto answer = FirmwareAnswer::load (answerFile, problem);
    if (!answer)
    {
        closeWindowAndShowButton();
        platform::messageBoxes().notify (
            platform::NoticeIcon::warning,
            juce::translate ("The firmware update cannot start: its answer data file is missing or unreadable.") +
                "\n" + answerFile.getFullPathName() + "\n(" + problem + ")");
        return;
    }

    // The order matters: reset clears what an earlier update left, since
    // FirmwareUpdate::startUpdate does not do so itself, and it refuses to run without answer.
    // firmwareIdle has to be false by the time the posted ids arrive, or even a refused file would
    // go unreported.
    update.reset();
    update.answer = std::move (answer);
    firmwareIdle = false;
    update.startUpdate (file);
}

void FirmwareUpdateDriver::closeWindowAndShowButton()
{
    shell.closeProgressWindow();
    // The button comes back only in update mode; in other modes the screen is left as it is.
    if (shell.softState() == 0)
        shell.showUpdateButton();
}

void FirmwareUpdateDriver::finish()
{
    // Whatever ended the update, the update button starts the next one and a patch-list read in
    // update mode gets its own ids again.
    update.reset();
    firmwareIdle = true;
}

void FirmwareUpdateDriver::endWithBox (const juce::String& text)
{
    // Idle before the box, so ids still queued behind this one are declined by handleCommand.
    finish();
    closeWindowAndShowButton();
    platform::messageBoxes().notify (platform::NoticeIcon::information, juce::translate (text));
}

bool FirmwareUpdateDriver::handleCommand (int id)
{
    // FirmwareUpdate::fail can post two ids. When the first ends the update here, the second finds
    // the driver idle and is passed back to the caller.
    if (firmwareIdle)
        return false;

    switch (id)
    {
        case CommandIds::firmwareAllSectionsSent:
            update.state = 5;
            // The timer was stopped on the last section's ACK, so without this a unit that never
            // sends its challenge would leave the update hanging.
            update.restartTimeout();
            update.ask (FirmwareHelper::createChallengeRequestMsg());
            break;
        case CommandIds::firmwareChallengeReceived:
            update.state = 6;
            // With no tables or an empty challenge nothing is sent, and the time-out of state 6
            // ends the update.
            if (update.answer && update.challengeLength > 0)
                update.ask (FirmwareHelper::createAnswerMsg (
                    update.answer->answerFor (update.challenge, update.challengeLength), update.answer->constant));
            break;
        case CommandIds::firmwareAnswerAccepted:
            // In state 7 a timer still running would report a time-out for an update that has
            // succeeded.
            update.stopTimer();
            update.state = 7;
            FirmwareUpdate::send (FirmwareHelper::createCompletionMsg());
            // Posted here rather than left to an answer, so success does not depend on the unit
            // replying to the completion frame.
            update.post (CommandIds::allDone);
            break;
        case CommandIds::progressClosed:
            shell.forgetProgressWindow();
            break;
        case CommandIds::progressCancelled:
            // The user gave the update up: nothing more is sent, and no time-out reports it later.
            finish();
            if (shell.softState() == 0)
                shell.showUpdateButton();
            shell.forgetProgressWindow();
            break;
        case CommandIds::allDone:
            // Set first, so a second allDone, posted for a message that arrives in state 7, is
            // declined and shows no second box.
            firmwareIdle = true;
            shell.closeProgressWindow();
            MIDIManager::instance()->sendDataMsg (0x502, {}, 0);
            platform::messageBoxes().notify (
                platform::NoticeIcon::information,
                juce::translate ("Firmware update succeed.\nPlease restart your Orvane device!"));
            break;
        case CommandIds::error:
            // The connection stays as it is: marking it lost would make the next scan ask the unit's
            // state again, and that question would take the place of the update button's own.
            finish();
            if (auto* modal = juce::ModalComponentManager::getInstanceWithoutCreating())
                modal->cancelAllModalComponents();
            shell.closeProgressWindow();
            // Forces update mode, which is why the button is shown without asking softState as the
            // other endings do.
            shell.setSoftState (0);
            shell.showUpdateButton();
            platform::messageBoxes().notify (platform::NoticeIcon::information, juce::translate ("Update error!"));
            break;
        case CommandIds::timeout:
            endWithBox ("Update timeout!");
            break;
        case CommandIds::deviceMissing:
            endWithBox ("Device not found!");
            break;
        case CommandIds::resetProgress:
            if (shell.hasProgressWindow())
                shell.feedProgressWindow (0.0f, 0, 0);
            break;
        case CommandIds::firmwareSectionSelectAccepted:
            update.state = 2;
            update.blockIndex = 0;
            sendHeaderOfNextSection();
            break;
        case CommandIds::nextStep:
            // Without a progress window no further block goes out, and the running time-out ends
            // the update.
            if (shell.hasProgressWindow())
                nextStep();
            break;
        case 247:
            sendEndOfSection();
            break;
        case CommandIds::resetCounters:
            update.reset();
            break;
        case CommandIds::firmwareSectionEnded:
            // sectionId already names the next section: nextStep moved it on before the end of
            // section was sent.
            update.state = 1;
            update.ask (FirmwareHelper::createSelectMsg (update.sectionId));
            break;
        case CommandIds::firmwareFileRefused:
        case CommandIds::firmwareQJFileForPlainUnit:
            endWithBox (kNotCompatible);
            break;
        case CommandIds::firmwarePlainFileForQJUnit:
        {
            platform::QuestionBox box;
            box.message = juce::translate (kNotCompatible);
            box.firstButton = juce::translate ("Continue");
            box.secondButton = juce::translate ("Cancel");
            // The update has been reset, so neither answer can resume it.
            platform::messageBoxes().askModal (box, shell.boxOwner());
            finish();
            closeWindowAndShowButton();
            break;
        }
        default:
            break;
    }
    return true;
}

void FirmwareUpdateDriver::sendHeaderOfNextSection()
{
    // Sections without blocks get no header. The loop ends only at kFirmwareSectionsDone, so
    // nextFirmwareSectionId has to lead there from every id.
    for (auto id = update.sectionId; id != kFirmwareSectionsDone; id = nextFirmwareSectionId (id))
    {
        const auto index = firmwareSectionIndex (id);
        if (update.sectionBlocks[index] > 0)
        {
            update.sectionId = id;
            // The size is the one in the file's header, while the block count comes from the
            // encoded data.
            update.ask (FirmwareHelper::createHeaderMsg (update.header.sections[index].size,
                                                         (unsigned)update.sectionBlocks[index]));
            return;
        }
    }
    // Nothing is left to send. With this id in state 4, the next ACK counts as the end of all
    // sections, not of one.
    update.sectionId = kFirmwareSectionsDone;
    update.state = 4;
    sendEndOfSection();
}

// Serves an accepted header, an accepted block and a repeat alike; only blockIndex tells them
// apart. In a section of three blocks it sends 0, 1 and 2, and the ACK that raises blockIndex to 3
// leads to the end of section.
void FirmwareUpdateDriver::nextStep()
{
    int total = 0;
    for (auto blocks : update.sectionBlocks)
        total += blocks;
    shell.feedProgressWindow ((float)update.progress, update.blocksDone, total);
    update.state = 3;

    const auto index = firmwareSectionIndex (update.sectionId);
    // A negative index cannot address the arrays, so no frame is sent.
    if (index < 0)
        return;
    if (update.blockIndex >= update.sectionBlocks[index])
    {
        update.blockIndex = 0;
        // Has to happen before the end of section goes out, because its ACK is judged by the id of
        // the section to come.
        update.sectionId = nextFirmwareSectionId (update.sectionId);
        update.state = 4;
        sendEndOfSection();
        return;
    }
    const auto& nibbles = update.sectionData[index];
    update.ask (FirmwareHelper::createDataMsg (nibbles, nibbles.size(), update.blockSize, update.blockIndex));
}

void FirmwareUpdateDriver::sendEndOfSection()
{
    // Leaves the state alone: nextStep and sendHeaderOfNextSection set it to 4 beforehand.
    update.ask (FirmwareHelper::createEndOfSectionMsg());
}
