// What the chain activity pages and the event cells read, added on top of any
// player: items standing for a general, an equipment fragment, an equipment, a
// beauty and a secret book, with the rows they stand for, plain items, general
// species, packets of one to six entries, the offers A, B and C of the
// equipment step, and steps of kinds 4, 5 and 8 with absolute or profile-based
// times. Windows are clamped to the int32 range. Ids are in the 88xx range.
// Tests and the stand-in's scenarios only.
#pragma once

#include <cstdint>
#include <vector>

namespace ORVL {
struct TBindShopCF;
struct TChainActiveCF;
struct TChainActiveDb;
struct TConfData;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsChainFixtures {
    // Items that stand for something else, and the ids they stand for.
    static constexpr int32_t kGeneralItem = 20007, kGeneral = 7;
    static constexpr int32_t kChipItem = 30812, kChip = 812;
    static constexpr int32_t kEquipItem = 5813, kEquip = 813;
    static constexpr int32_t kBeautyItem = 41007, kBeauty = 1007;
    static constexpr int32_t kBookItem = 50815, kBook = 815;
    // An equipment item whose equipment has no row.
    static constexpr int32_t kLostEquipItem = 5899;
    // Plain items kPlainItem to kPlainItem + 5.
    static constexpr int32_t kPlainItem = 1880;
    // Species: kGeneral (not owned) and kOwnedSpecies (owned by addPlayer).
    static constexpr int32_t kOwnedSpecies = 8;
    // Packet of n entries (1 to 6): kPacketBase + n, also an item (the packet's name).
    static constexpr int32_t kPacketBase = 8860;
    // The six entries' order: general, fragment, equipment, beauty, book, plain.
    static constexpr int32_t kFullPacket = kPacketBase + 6;
    // Steps of the three kinds.
    static constexpr int32_t kFengLiuStep = 8841, kGeneralStep = 8851, kEquipStep = 8881;
    // Offers A, B, C of the equipment step: ids kOfferA + 0..2, items kPlainItem + 0..2.
    static constexpr int32_t kOfferA = 8891;
    static constexpr int32_t kWindow = 3600;

    static void addConf(ORVL::TConfData& conf);
    // Owns a general of species kOwnedSpecies.
    static void addPlayer(CommData& data);
    static const char* itemName(int32_t itemId);
    static const char* packetName(int32_t entries);

    // A step of kind with absolute times: claim window and count-down around now
    // (kWindow each side), the full packet, and for kind 8 the offers A, B, C.
    static ORVL::TChainActiveCF chainStep(int32_t id, int32_t kind, int64_t now);
    // The same with times relative to the profile's base: open from 0 to span.
    static ORVL::TChainActiveCF relativeStep(int32_t id, int32_t kind, int32_t span);
    static std::vector<ORVL::TBindShopCF> offers();
    // The player's record of a step (the activity id in tag 0).
    static ORVL::TChainActiveDb record(int32_t id, int32_t state, bool claimed, int32_t progress);
};

} // namespace tessel
