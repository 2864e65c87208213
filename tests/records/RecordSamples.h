/*
 * Supplies test data and a comparison for the record tests. One function fills a record from a
 * seed, so a failing seed can be run again with the same content. The other compares two patch
 * models field by field, allowing for the fractions that a record cannot hold.
 */
#pragma once

#include "model/PresetModel.h"
#include "model/PresetRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace record_samples
{
/** A record with every field set from a seeded generator, wide values inside the unit's 14 bits. */
inline Upload_Preset randomRecord (unsigned seed)
{
    // The standard fixes the output of mt19937, and plain masks and remainders are used below
    // instead of library distributions, whose results may differ between platforms. Reordering the
    // draws changes the record that belongs to a seed.
    std::mt19937 random (seed);
    auto b = [&] { return uint8_t (random() & 0xFF); };
    // The remainder stays within 0 to 16383, so the unset value 0xFFFF never turns up in a random
    // record.
    auto w = [&] { return uint16_t (random() % 16384); };
    Upload_Preset r;
    r.bank = b();
    r.index = b();
    r.deleted = b();
    r.volume = b();
    // Raw bytes, not text: zeros and unprintable values can occur, so the name field has to be
    // copied unchanged.
    for (auto& c : r.name)
        c = b();
    r.ctrlState = b();
    r.exp1 = b();
    for (auto& t : r.ctrlTarget)
        t = b();
    r.ctrlMode = b();
    r.volumeMin = b();
    r.volumeMax = b();
    r.volumeCurve = b();
    for (auto& e : r.expItems)
        e = {b(), w(), b(), b(), b(), b()};
    for (auto& m : r.modules)
    {
        m.switchOn = b();
        m.code = w();
        for (auto& p : m.params)
            p = w();
    }
    r.tempo = uint32_t (random());
    for (auto& q : r.quickKnobs)
        q = {b(), w(), b()};
    r.unitByte = b();
    // Values from 0 to 255 that may repeat, not a valid order of modules.
    for (auto& c : r.chainOrder)
        c = b();
    for (auto& u : r.unitBytes)
        u = b();
    return r;
}

/** Expects two patches to hold the same content: everything a record carries, parameter values as
    the whole numbers a record holds. */
inline void expectSameContent (const PresetModel& actual, const PresetModel& expected, const juce::String& what)
{
    SCOPED_TRACE (what.toStdString());
    // ID and presetsType are left out of the comparison, so the same content in another slot still
    // matches.
    EXPECT_EQ (actual.name, expected.name);
    EXPECT_EQ (actual.deleted, expected.deleted);
    EXPECT_EQ (actual.volume, expected.volume);
    EXPECT_EQ (actual.tempo, expected.tempo);
    // The third argument relies on the member being a built-in array, which turns into a pointer
    // to its first element.
    EXPECT_TRUE (std::equal (std::begin (actual.chainOrder), std::end (actual.chainOrder), expected.chainOrder));
    EXPECT_TRUE (std::equal (std::begin (actual.unitBytes), std::end (actual.unitBytes), expected.unitBytes));

    // Guards the indexing below. A fatal check leaves only this helper, so the calling test goes
    // on.
    ASSERT_EQ (actual.effects.size(), expected.effects.size());
    for (int m = 0; m < expected.effects.size(); ++m)
    {
        const auto& a = *actual.effects[m];
        const auto& e = *expected.effects[m];
        SCOPED_TRACE (e.moduleName.toStdString());
        EXPECT_EQ (a.moduleName, e.moduleName);
        EXPECT_EQ (a.effectName, e.effectName);
        EXPECT_EQ (a.code, e.code);
        EXPECT_EQ (a.switchOn, e.switchOn);
        // A mismatch here also skips the remaining modules and the controller fields.
        ASSERT_EQ (a.params.size(), e.params.size());
        for (int i = 0; i < e.params.size(); ++i)
        {
            EXPECT_EQ (a.params[i]->name, e.params[i]->name);
            // Only the expected value is truncated: 12 matches an expected 12.9, but an actual
            // 12.9 fails. The patch that went through a record must therefore be the first
            // argument.
            EXPECT_EQ (a.params[i]->value, std::trunc (e.params[i]->value)) << e.params[i]->name;
        }
    }

    const auto& a = *actual.ctrlAndExp;
    const auto& e = *expected.ctrlAndExp;
    EXPECT_TRUE (std::equal (std::begin (a.ctrlTarget), std::end (a.ctrlTarget), e.ctrlTarget));
    EXPECT_EQ (a.ctrlState, e.ctrlState);
    EXPECT_EQ (a.exp1, e.exp1);
    EXPECT_EQ (std::vector<int> ({a.volumeMin, a.volumeMax, a.volumeCurve, a.ctrlMode, a.unitByte}),
               std::vector<int> ({e.volumeMin, e.volumeMax, e.volumeCurve, e.ctrlMode, e.unitByte}));
    for (int k = 0; k < ControllAndEXPParam::numExpItems; ++k)
    {
        const auto& x = a.expItems[k];
        const auto& y = e.expItems[k];
        EXPECT_EQ (std::vector<int> ({x.moduleID, x.effectIndex, x.targetIndex, x.minValue, x.maxValue, x.curve}),
                   std::vector<int> ({y.moduleID, y.effectIndex, y.targetIndex, y.minValue, y.maxValue, y.curve}))
            << "EXP item " << k + 1;
    }
    for (int q = 0; q < ControllAndEXPParam::numQuickKnobs; ++q)
    {
        const auto& x = a.quickKnobs[q];
        const auto& y = e.quickKnobs[q];
        EXPECT_EQ (std::vector<int> ({x.target, x.effectCode, x.paramIndex}),
                   std::vector<int> ({y.target, y.effectCode, y.paramIndex}))
            << "quick knob " << q + 1;
    }
}
} // namespace record_samples
