/*
 * Holds the address table and the searches over it in both directions. An incoming address goes
 * through find to a row and element; an outgoing change kind goes through findChange to a row and
 * element, and addressOf turns those into the address to send to. Both searches walk the rows in
 * order and return the first match, so a new row must not cover addresses or change kinds of an
 * existing one. The table is constant, and a Match points into it.
 */
#include "device/AddressMap.h"

#include "model/Enums.h"

namespace addressmap
{
namespace
{
constexpr uint8 EUR = E | U | R;

// The defaults describe a row that no encoder sends: Encoder::none with change kind -1.
constexpr Row run (Param param, uint32 first, int count, uint32 stride, int editorBytes, uint8 directions,
                   Encoder encoder = Encoder::none, int firstType = -1, int aliasType = -1)
{
    return {param, first, count, stride, false, editorBytes, directions, encoder, firstType, aliasType};
}

constexpr Row one (Param param, uint32 address, int editorBytes, uint8 directions, Encoder encoder = Encoder::none,
                   int firstType = -1, int aliasType = -1)
{
    return run (param, address, 1, 1, editorBytes, directions, encoder, firstType, aliasType);
}

// Module k of family P sits at P<<28 | (k + 1)<<16 | N.
constexpr Row moduleField (Param param, uint32 field, int editorBytes, uint8 directions, int firstType)
{
    // The first module already has 1 in the second byte, hence 0x10000 in the first address and as
    // the stride. Field 1 of module index 2 is 0x10001 + 2 * 0x10000 = 0x30001, and addressOf adds
    // the family nibble: 0x10030001 for family 1. A negative firstType marks a field no encoder
    // sends.
    return {param,      0x10000 | field,
            9,          0x10000,
            true,       editorBytes,
            directions, firstType < 0 ? Encoder::none : Encoder::patch,
            firstType,  -1};
}

constexpr auto CE = Encoder::ctrlExp;
constexpr auto GP = Encoder::global;
constexpr auto TU = Encoder::tuner;
constexpr auto PA = Encoder::patch;

// Rows may interleave as long as no address belongs to two of them: patchPacket takes 0x20C00,
// 0x20E00, 0x21000 and so on, patchAck the addresses 0x100 above these.
const std::vector<Row> table = {
    run (Param::ctrlTarget, 0x0, 9, 1, 1, EUR, CE, CTRL_TARGET_FX1),
    one (Param::ctrlState, 0x9, 1, EUR, CE, CTRL_STATE_DATA),
    run (Param::exp1Target, 0x100, 4, 3, 4, EUR, CE, EXP_ITEM1),
    run (Param::exp1Range, 0x200, 12, 1, 1, EUR, CE, EXP_ITEM1_MIN),
    run (Param::exp1Volume, 0x20C, 3, 1, 1, EUR, CE, EXP1_VOLUME_MIN),
    run (Param::exp2Target, 0x300, 4, 3, 4, EUR, CE, EXP_ITEM5),
    run (Param::exp2Range, 0x400, 12, 1, 1, EUR, CE, EXP_ITEM5_MIN),
    one (Param::softwareState, 0x500, 0, Q | U),
    one (Param::linkSync, 0x501, 0, Q | U),
    one (Param::updateEnd, 0x502, 0, E | U),
    run (Param::updateInfo, 0x503, 2, 1, 0, U),
    one (Param::tunerPitch, 0x10000, 1, EUR, TU, TUNER_REFERENCE_PITCH),
    one (Param::tunerMode, 0x10001, 1, EUR, TU, TUNER_MODE),
    one (Param::drumOn, 0x10100, 0, U | R),
    one (Param::drumPlay, 0x10101, 0, U | R),
    one (Param::drumStyle, 0x10102, 0, U | R),
    one (Param::drumVolume, 0x10103, 0, U | R),
    one (Param::inputLevel, 0x20000, 1, EUR, GP, GLOBAL_INPUT_LEVEL),
    run (Param::outputs, 0x20010, 3, 1, 1, EUR, GP, GLOBAL_UNBALANCED_OUTPUT_LEVEL),
    one (Param::globalTempo, 0x20020, 2, EUR, GP, GLOBAL_TEMPO),
    run (Param::footswitches, 0x20100, 8, 1, 1, EUR, GP, GLOBAL_FS1_TAP),
    run (Param::footswitchPairs, 0x20108, 3, 1, 1, EUR, GP, GLOBAL_FS12),
    run (Param::externFootswitch, 0x2010B, 5, 1, 1, E | U, GP, GLOBAL_EXT_FS_LEFT_TAP),
    one (Param::looperSync, 0x20110, 1, E | U | Q, GP, GLOBAL_LOOPER_SYNC),
    one (Param::nameNumSelect, 0x20111, 1, E | U, GP, GLOBAL_NAME_NUMBER_SELECT),
    one (Param::usbOutGain, 0x20112, 1, E | U, GP, GLOBAL_USB_OUTPUT_GAIN),
    run (Param::quickKnob, 0x20200, 3, 0x100, 4, EUR, CE, QUICK_KNOB1),
    run (Param::display, 0x20600, 3, 1, 1, EUR, GP, GLOBAL_BRIGHTNESS),
    one (Param::patchVolume, 0x20603, 0, U),
    one (Param::currentPatch, 0x20604, 0, U),
    one (Param::patchTempo, 0x20605, 2, U | R),
    one (Param::ctrlMode, 0x20606, 1, EUR, CE, CTRL_MODE),
    one (Param::savePatch, 0x20607, 2, E | U),
    one (Param::factoryReset, 0x20608, 0, U),
    one (Param::unitByte, 0x20609, 1, EUR, CE, CTRL_UNIT),
    run (Param::usbAudio, 0x2060A, 2, 1, 1, EUR, GP, GLOBAL_USB_AUDIO_LEFT),
    one (Param::noCab, 0x2060C, 1, EUR, GP, GLOBAL_NO_CAB),
    one (Param::chainOrder, 0x2060D, 9, EUR | Q, PA, CHANGE_CHAIN_ORDER),
    one (Param::cabIsolate, 0x2060E, 2, E | U, GP, GLOBAL_CAB_ISOLATE),
    one (Param::bankPreselect, 0x2060F, 1, E | U, GP, GLOBAL_BANK_PRESELECT, GLOBAL_BANK_PRESELECT_2),
    one (Param::exp2Type, 0x20610, 1, E | U, GP, GLOBAL_EXP2_TYPE, GLOBAL_EXP2_TYPE_2),
    one (Param::usbGain, 0x20611, 1, E | U, GP, GLOBAL_USB_GAIN),
    one (Param::irRename, 0x20620, 17, E | U),
    one (Param::irDelete, 0x20621, 1, E | U),
    one (Param::patchUnitByte, 0x20623, 0, U),
    one (Param::patchUnitBytes, 0x20624, 0, U),
    one (Param::irBlock, 0x20700, 1, Q | E | U),
    one (Param::storedPatchRead, 0x20800, 2, Q | U),
    one (Param::globalBlock, 0x20900, 0, Q | U | R),
    one (Param::editBufferRead, 0x20A00, 2, Q),
    one (Param::loadNext, 0x20B00, 0, U),
    run (Param::patchPacket, 0x20C00, 6, 0x200, 0, U | E),
    run (Param::patchAck, 0x20D00, 6, 0x200, 0, E | U),
    one (Param::patchName, 0x10000000, 18, E | U),
    moduleField (Param::moduleSwitch, 0, 0, U | R, -1),
    moduleField (Param::moduleEffect, 1, 2, EUR, CHANGE_EFFECT_FX1),
    moduleField (Param::moduleParam, 2, 5, EUR, CHANGE_PARAM_FX1),
};

std::optional<int> elementOf (const Row& row, uint32 address)
{
    // The subtraction below is unsigned, so a lower address would wrap to a huge offset.
    if (address < row.first)
        return std::nullopt;
    const auto offset = address - row.first;
    // The address must fall on a stride step and within the count. For exp1Target (first 0x100,
    // stride 3, count 4), 0x106 is element 2, 0x107 lies between elements, and 0x10C would be
    // element 4, one past the end.
    if (offset % row.stride != 0 || offset / row.stride >= (uint32)row.count)
        return std::nullopt;
    return (int)(offset / row.stride);
}
} // namespace

const std::vector<Row>& rows()
{
    return table;
}

const Row& rowOf (Param param)
{
    for (const auto& row : table)
        if (row.param == param)
            return row;
    // Every param passed in needs a row. The first row is returned after the assertion because a
    // reference has to refer to something.
    jassertfalse;
    return table.front();
}

bool handedOnWhole (Param param)
{
    // A param not listed here counts as not handed on whole, so a new transfer row must be added
    // to this list as well as to the table.
    switch (param)
    {
        case Param::updateEnd:
        case Param::updateInfo:
        case Param::irBlock:
        case Param::storedPatchRead:
        case Param::globalBlock:
        case Param::patchPacket:
        case Param::patchAck:
            return true;
        default:
            return false;
    }
}

std::optional<Match> find (uint32 address)
{
    const auto family = (int)(address >> 28);
    for (const auto& row : table)
    {
        if (row.patchFamily)
        {
            if (family != 1 && family != 2)
                continue;
            // The family nibble is masked off because the row's first address has none: 0x20030002
            // is family 2 and 0x30002, which is element 2 of moduleParam.
            if (auto element = elementOf (row, address & 0x0FFFFFFFu))
                return Match{&row, *element, family};
        }
        else if (auto element = elementOf (row, address))
        {
            // Other rows compare the full address, top nibble included; patchName at 0x10000000 is
            // found this way, with family 0.
            return Match{&row, *element, 0};
        }
    }
    return std::nullopt;
}

std::optional<Match> findChange (Encoder encoder, int type)
{
    // Rows that no encoder sends carry firstType -1, so without this test they would match by
    // accident: moduleSwitch, with nine elements, would claim types -1 to 7.
    if (encoder == Encoder::none)
        return std::nullopt;
    for (const auto& row : table)
    {
        // Types are numbered separately per encoder, so the same number may mean different
        // changes; the encoder has to match first.
        if (row.encoder != encoder)
            continue;
        // The family stays 0 even for module rows, as a change kind does not tell it; the caller
        // has to give addressOf 1 or 2 for these.
        if (type >= row.firstType && type < row.firstType + row.count)
            return Match{&row, type - row.firstType, 0};
        if (row.aliasType >= 0 && type == row.aliasType)
            return Match{&row, 0, 0};
    }
    return std::nullopt;
}

uint32 addressOf (const Row& row, int index, int family)
{
    jassert (index >= 0 && index < row.count);
    const auto address = row.first + (uint32)index * row.stride;
    // The family is ignored for other rows. moduleParam, index 8, family 2 gives 0x10002 + 0x80000
    // = 0x90002, then 0x20090002.
    return row.patchFamily ? ((uint32)family << 28) | address : address;
}

uint32 addressOf (Param param, int index, int family)
{
    return addressOf (rowOf (param), index, family);
}
} // namespace addressmap
