/*
 * Checks command ids against their literal numbers, so that a renumbered constant fails here
 * rather than at run time.
 */
#include "model/CommandIds.h"

#include <gtest/gtest.h>

// Workers and owners are built apart; the numbers are the contract between them.
TEST (CommandIds, NumbersSharedBetweenWorkersAndOwners)
{
    // Storing both sides as int makes a failure print two numbers and no name; find the constant
    // by its expected number in this table.
    const std::pair<int, int> ids[] = {
        {CommandIds::progressClosed, 229},
        {CommandIds::progressCancelled, 230},
        {CommandIds::allDone, 240},
        {CommandIds::error, 241},
        {CommandIds::timeout, 242},
        {CommandIds::deviceMissing, 243},
        {CommandIds::nextStep, 246},
        {CommandIds::resetCounters, 248},
        {CommandIds::globalBlockArrived, 372},
        {CommandIds::presetRecordRead, 389},
        {CommandIds::presetRecordFailed, 390},
        {CommandIds::presetUploaded, 394},
        {CommandIds::presetUploadFailed, 395},
        {CommandIds::firmwareFileRefused, 252},
    };
    for (const auto& [id, number] : ids)
        EXPECT_EQ (id, number);
}
