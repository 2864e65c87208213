#pragma once

#include "model/PresetRecord.h"

#include <random>

namespace record_samples
{
/** A record with every field set from a seeded generator, wide values inside the unit's 14 bits. */
inline Upload_Preset randomRecord (unsigned seed)
{
    std::mt19937 random (seed);
    auto b = [&] { return uint8_t (random() & 0xFF); };
    auto w = [&] { return uint16_t (random() % 16384); };
    Upload_Preset r;
    r.bank = b();
    r.index = b();
    r.deleted = b();
    r.volume = b();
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
    for (auto& c : r.chainOrder)
        c = b();
    for (auto& u : r.unitBytes)
        u = b();
    return r;
}

} // namespace record_samples
