// What the events hub's consume and charge turntables read, added on top of any
// player: one activity row of each turntable around a server second (display
// window from two days before to thirty days after, draw period from a day
// before to twenty days after, 100 of currency per draw), gift tables of 8 rows
// for both and of 5 and 10 rows for further consume activities, the prizes'
// items (a general, an equipment and a beauty among the consume prizes, the super
// value card 10002 among the charge ones), the draw limit's key and world message
// templates of kind 481 on channel 14 (the turntables'), 481 on 13 and 480 on
// 14; the player's charge record counts for both activities with draws left.
// Ids are in the 88xx range. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TConfData;
struct TConsumeActiveCF;
struct TChargeDrawActiveCF;
struct TConsumeActiveGiftCF;
struct TWorldMsg;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsHubTurntableFixtures {
    static constexpr int32_t kConsumeId = 8801;
    static constexpr int32_t kChargeId = 8802;
    // Consume activities whose gift tables hold 5 and 10 rows.
    static constexpr int32_t kFiveGiftsId = 8803;
    static constexpr int32_t kTenGiftsId = 8804;
    static constexpr int32_t kUnitAmount = 100;
    static constexpr int32_t kUnitDraws = 1;
    // Prize items kFirstPrize + i; slot i of the consume wheel has count kCounts[i].
    static constexpr int32_t kFirstPrize = 8811;
    static constexpr int32_t kCounts[8] = {1, 5000, 120000, 2, 3, 1, 1, 1};
    // The consume wheel's slots 5, 6 and 7: a general, an equipment and a beauty.
    static constexpr int32_t kGeneral = 8831;
    static constexpr int32_t kEquipment = 8832;
    static constexpr int16_t kBeauty = 8833;
    // The charge wheel's slot 0 is the super value card, one.
    static constexpr int32_t kSuperCard = 10002;
    static constexpr int32_t kMsgTemplate = 8841;
    static constexpr int32_t kOtherChannelTemplate = 8842;
    static constexpr int32_t kOtherKindTemplate = 8843;
    static constexpr const char* kDrawLimit = "每日最多抽奖50次";
    // The charge record: draws, total and progress of each turntable.
    static constexpr int32_t kConsumeDraws = 2, kConsumeTotal = 250, kConsumeProgress = 40;
    static constexpr int32_t kChargeDraws = 3, kChargeTotal = 360, kChargeProgress = 60;

    static ORVL::TConsumeActiveCF consumeRow(int32_t id, int64_t now);
    static ORVL::TChargeDrawActiveCF chargeRow(int32_t id, int64_t now);
    static ORVL::TConsumeActiveGiftCF gift(int32_t awardType, int32_t awardId, int32_t count);
    // The rows, gift tables, items, key and templates, with now the server second.
    static void addConf(ORVL::TConfData& conf, int64_t now);
    static void addPlayer(CommData& data);
    // A message of that template: "${pnm}在转盘中抽中了${item}" for the turntables'.
    static ORVL::TWorldMsg worldMsg(int32_t templateId, const std::string& player, const std::string& item);
    static std::string prizeName(int32_t itemId);
};

} // namespace tessel
