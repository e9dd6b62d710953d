/*
 * Fills the configuration and the player with recruit-draw data, then builds the replies to the
 * draw commands from the same constants. The shared helpers write the lottery entries and the
 * gained-general changes, so the state held before a draw and the one sent after it follow one
 * layout. The init reply copies the entries out of the profile it is given, so
 * addPlayRecruitPlayer has to fill that profile before playRecruitReplies reads it. Both take the
 * server time as an argument, and passing the same value keeps their timestamps consistent.
 */
#include "StandinRecruitScenario.h"

#include <string>
#include <utility>

#include "ConfBuilder.h"
#include "ConfShop.h"
#include "NoticeMsg.h"

namespace standin {

namespace {

const uint32_t kCmdDrawFree = 209;
const uint32_t kCmdDrawHundred = 210;
const uint32_t kCmdDrawTenK = 211;
const uint32_t kCmdDrawTen = 212;
const uint32_t kCmdInitLottery = 214;
const int32_t kLotterySoul = 60004;
const int32_t kLotterySoulTen = 60005;
const int32_t kLotterySoulHundred = 60006;
const int32_t kLotterySoulTenK = 60007;
const int32_t kLetterItem = 47;
const int32_t kBoxingItem = 55;
const int32_t kSecondCurrencyItem = 57;
const int32_t kGeneralItemBase = 20000;
const int32_t kGeneralGained = 1;

// The draws argument lands in guaranteeCount; fields not set here keep the record's defaults.
ORVL::TLotteryActDb recruitEntry(int32_t freeUsed, int32_t draws, int32_t lastDrawTime, int32_t cdPayUsed) {
    ORVL::TLotteryActDb e;
    e.freeUsed = freeUsed;
    e.guaranteeCount = draws;
    e.lastDrawTime = lastDrawTime;
    e.cdPayUsed = cdPayUsed;
    return e;
}

// Readiness comes from the time differences: 3600 seconds is past the free interval of 600, with 1
// of 5 free draws used, while 60 seconds is short of both paid intervals, 7200 and 86400.
std::map<int32_t, ORVL::TLotteryActDb> recruitMap(int32_t serverTime) {
    return {
        {kLotterySoul, recruitEntry(0, 0, 0, 0)},
        // One free recruit taken an hour ago: the next is ready.
        {kLotterySoulTen, recruitEntry(1, 0, serverTime - 3600, 0)},
        // The paid tiers' free draws taken a minute ago: cooling.
        {kLotterySoulHundred, recruitEntry(0, kPlayTenKDraws, serverTime - 60, 1)},
        {kLotterySoulTenK, recruitEntry(0, kPlayTenKDraws, serverTime - 60, 1)},
    };
}

// The item id is the base plus the species, so species 3701 travels as 23701.
ORVL::TItemChangeLog generalGained(int16_t species) {
    ORVL::TItemChangeLog change;
    change.aux0 = kGeneralGained;
    change.itemId = kGeneralItemBase + species;
    change.changeCount = 1;
    change.newCount = 1;
    return change;
}

} // namespace

void addPlayRecruitConf(ORVL::TConfData& conf) {
    const std::pair<const char*, int32_t> keys[] = {
        {"lottery_soul_cd_free_times", kPlayRecruitFreeTimes},
        {"lottery_soul_cd_free_interval", kPlayRecruitFreeInterval},
        {"lottery_ten_thousand_cd_pay_interval", 7200},
        {"lottery_ten_thousand_cd_pay_times", 3},
        {"lottery_soul_cd_pay_interval", 86400},
        {"lottery_soul_cd_pay_times", 2},
        {"lottery_hundred_soul_yuanbao", kPlayRecruitHundredPrice},
        {"lottery_ten_thousand_soul_yuanbao", kPlayRecruitTenKPrice},
        {"lottery_ten_thousand_ten_soul_discount", kPlayRecruitTenDrawPrice},
        {"hundred_lottery_active_begin", 1},
        {"hundred_lottery_active_end", 2},
        {"hundred_lottery_active_item", 80},
        {"hundred_lottery_active_shell_money", 90},
        {"thousand_lottery_active_begin", 1},
        {"thousand_lottery_active_end", 2},
        {"thousand_lottery_active_item", 200},
        {"thousand_lottery_active_shell_money", 250},
        {"lottery_ten_thousand_soul_must3", 3},
        {"lottery_ten_thousand_soul_must6", 6},
        {"lottery_ten_thousand_soul_must10", 10},
    };
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    // Iterating by reference matters, as the pointers must reach the maps inside conf; a copied
    // zone would leave them dangling.
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& [key, value] : keys)
            (*settings)[key] = std::to_string(value);

    // Item 57 keeps the name an earlier fixture gave it.
    conf.itemInfos[kLetterItem] = tessel::confItem(kLetterItem, "推荐信");
    conf.itemInfos[kBoxingItem] = tessel::confItem(kBoxingItem, "沙包");
    // The check only works if the other fixture has run first; items 47 and 55 are overwritten
    // regardless.
    if (conf.itemInfos.count(kSecondCurrencyItem) == 0)
        conf.itemInfos[kSecondCurrencyItem] = tessel::confItem(kSecondCurrencyItem, "招贤令");
    ORVL::TSaleItemCF sale;
    sale.saleId = kPlayBoxingSaleId;
    sale.itemId = kBoxingItem;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = 20;
    // The largest int32_t value, so the row's end time lies as late as the type allows.
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kPlayBoxingSaleId] = sale;
    // Only zones already in the map get the row; one added afterwards would lack it.
    for (auto& zone : conf.saleItemsByZone)
        zone.second[kPlayBoxingSaleId] = sale;

    const int32_t qualities[3] = {3, 4, 5};
    const char* const names[3] = {"林平之", "令狐冲", "风清扬"};
    for (int i = 0; i < 3; ++i) {
        // An existing species row is updated in place and a missing one is created, so fields not
        // set below keep their values.
        ORVL::TSpeciesInfoCF& species = conf.speciesInfos[kPlayDrawSpecies[i]];
        species.id = kPlayDrawSpecies[i];
        species.name = names[i];
        species.petName = names[i];
        species.quality = qualities[i];
    }
}

void addPlayRecruitPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login, int32_t serverTime) {
    // Replaces these four entries and leaves any others in the profile alone.
    for (const auto& [key, entry] : recruitMap(serverTime))
        profile.lotteryActs[key] = entry;
    // Not yet initialised: the first showing of the draw asks for the map (214).
    profile.lotterySoulInited = 0;
    login.items[kLetterItem] = kPlayLetters;
    login.items[kBoxingItem] = kPlayBoxingItems;
    login.items[kSecondCurrencyItem] = kPlaySecondCurrency;
}

ORVL::TTenLotterySoulParamOut playDrawReply(uint32_t cmd, int32_t serverTime) {
    ORVL::TTenLotterySoulParamOut out;
    switch (cmd) {
    case kCmdDrawFree:
        // The player starts with one free draw used, so this one makes two and restarts the
        // cooldown at the server time.
        out.lotteryAct = recruitEntry(2, 0, serverTime, 0);
        break;
    case kCmdDrawHundred:
        out.lotteryAct = recruitEntry(0, kPlayTenKDraws, serverTime, 1);
        break;
    default:
        // Starting from 4 draws, command 212 gives 14 and 211 gives 5; any unlisted command is
        // also treated as a single draw.
        out.lotteryAct = recruitEntry(0, kPlayTenKDraws + (cmd == kCmdDrawTen ? 10 : 1), serverTime, 1);
        break;
    }
    // The ten-draw lists three generals although its count rises by ten.
    if (cmd == kCmdDrawTen) {
        for (int16_t species : kPlayDrawSpecies)
            out.itemChanges.push_back(generalGained(species));
    } else {
        out.itemChanges.push_back(generalGained(kPlayDrawSpecies[0]));
    }
    return out;
}

std::vector<ScenarioEntry> playRecruitReplies(const ORVL::TProfileDb& profile, int32_t serverTime) {
    std::vector<ScenarioEntry> out;
    // Each reply is built once here, so repeating a draw does not advance its counts.
    for (uint32_t cmd : {kCmdDrawFree, kCmdDrawHundred, kCmdDrawTenK, kCmdDrawTen})
        out.push_back(recordReply(cmd, playDrawReply(cmd, serverTime)));
    out.push_back(bareReply(kCmdInitLottery, profile.lotteryActs));
    return out;
}

} // namespace standin
