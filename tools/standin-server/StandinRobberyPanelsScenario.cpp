#include "StandinRobberyPanelsScenario.h"

#include <map>
#include <string>
#include <utility>

#include "ConfBuilder.h"
#include "ConfShop.h"
#include "HotDataKeys.h"
#include "NoticeMsg.h"
#include "StandinArenaScenario.h"

namespace standin {

namespace {
const uint32_t kCmdFriendHelp = 118;
const uint32_t kCmdAssistPay = 120;
const uint32_t kCmdExtraTry = 220;
const uint32_t kCmdWarDrum = 221;
} // namespace

void addPlayRobberyPanelsConf(ORVL::TConfData& conf) {
    const std::pair<const char*, int32_t> keys[] = {
        {"add_jiebiaotimes_limit", kPlayRobberyTriesLimit},      {"add_jiebiao_one_money", kPlayRobberyTryPrices[0]},
        {"add_jiebiao_two_money", kPlayRobberyTryPrices[1]},     {"add_jiebiao_three_money", kPlayRobberyTryPrices[2]},
        {"add_fightability_limit", kPlayRobberyDrumLimit},       {"add_fightability_one_cost", kPlayRobberyDrumCost},
        {"add_fightability_one_addattr", kPlayRobberyDrumBonus},
    };
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& [key, value] : keys)
            (*settings)[key] = std::to_string(value);

    ORVL::TItemInfoCF token = tessel::confItem(kPlayRobberyTokenItem, "劫镖令");
    token.yuanBaoPrice = kPlayRobberyTokenPrice;
    conf.itemInfos[kPlayRobberyTokenItem] = token;
    ORVL::TSaleItemCF sale;
    sale.saleId = kPlayRobberyTokenSaleId;
    sale.itemId = kPlayRobberyTokenItem;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = kPlayRobberyTokenPrice;
    sale.name = "劫镖令";
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kPlayRobberyTokenSaleId] = sale;
    for (auto& zone : conf.saleItemsByZone)
        zone.second[kPlayRobberyTokenSaleId] = sale;

    // On play's own rows only: a row added here would end the accumulated privileges' walk.
    for (ORVL::TVipPrivilegeCF& row : conf.vipPrivileges) {
        row.robberyFreeRefreshes = kPlayRobberyFreeRefreshes[row.vipLevel >= kPlayRobberyMoreRefreshesVip ? 1 : 0];
        row.canBuyRobberyTimes = row.vipLevel >= kPlayRobberyBuyTriesVip ? 1 : 0;
    }
}

void addPlayRobberyPanelsPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    login.items[kPlayRobberyTokenItem] = kPlayRobberyTokens;
    profile.freeBoostCount = kPlayRobberyFreeDrums;
}

std::vector<ORVL::THotDataInfo> playRobberyFriends() {
    std::vector<ORVL::THotDataInfo> out;
    for (int i = 0; i < kPlayRobberyFriendCount; ++i) {
        ORVL::THotDataInfo hot;
        hot.uid = kPlayRobberyFriendUids[i];
        hot.values[ORVL::HOT_DATA_NICK] = kPlayRobberyFriendNicks[i];
        hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(2 + i);
        hot.values[ORVL::HOT_DATA_LVL] = std::to_string(35 + i);
        hot.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(kPlayRobberyFriendPower[i]);
        out.push_back(hot);
    }
    return out;
}

ORVL::TPkGridPlayerWithFriendParamOut playFriendHelpReply(const ORVL::TProfileDb& profile,
                                                          const ORVL::TLoginDataOut& login) {
    ORVL::TPkGridPlayerWithFriendParamOut out;
    out.pkReport = playArenaFightReply(profile, login).pkReport;
    out.assistUids = {kPlayRobberyFriendUids[0]};
    return out;
}

ORVL::TGetAssistFriendMoneyParamOut playAssistPayReply() {
    ORVL::TGetAssistFriendMoneyParamOut out;
    out.assistMoney = kPlayRobberyAssistPay;
    return out;
}

ORVL::TAddRankPkTimesByMoneyParamOut playExtraTryReply() {
    ORVL::TAddRankPkTimesByMoneyParamOut out;
    out.attemptsBought = kPlayRobberyBoughtTries;
    out.attemptsLeft = kPlayRobberyTriesAfterBuying;
    return out;
}

ORVL::TaddRankPkFightingByMoneyParamOut playWarDrumReply() {
    ORVL::TaddRankPkFightingByMoneyParamOut out;
    out.inspireCount = kPlayRobberyBoughtDrums;
    return out;
}

std::vector<ScenarioEntry> playRobberyPanelReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    return {recordReply(kCmdFriendHelp, playFriendHelpReply(profile, login)),
            recordReply(kCmdAssistPay, playAssistPayReply()), recordReply(kCmdExtraTry, playExtraTryReply()),
            recordReply(kCmdWarDrum, playWarDrumReply())};
}

} // namespace standin
