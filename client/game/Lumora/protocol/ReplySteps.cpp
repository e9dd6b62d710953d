// The reply data reader, the store steps several handlers share, and the table
// that finds a reply handler by the name the command table gives it.
#include "ReplySteps.h"

#include <cstdint>
#include <cstring>

#include "ConfDefs.h"
#include "TC_Base64.h"

namespace tessel {

namespace {

// General tokens are items 20001 to 20999: item id - 20000 is the general.
const int32_t kFirstTokenItemId = 20001;
const int32_t kLastTokenItemId = 20999;
const int32_t kTokenItemBase = 20000;

struct NamedHandler {
    const char* name;
    ProtocolData::ReplyHandler handler;
};

} // namespace

std::string replyDataBytes(const std::string& base64) {
    std::string bytes;
    if (!taf::TC_Base64::decode(base64, bytes))
        throw taf::JceDecodeException("reply data is not Base64");
    return bytes;
}

int32_t saturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX)
        return INT32_MAX;
    if (sum < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(sum);
}

void applyPurchaseResult(CommData& data, const ORVL::TBuyItemOut& purchase) {
    data.m_stBuyItemResult = purchase;
    data.m_mapBuyStatus[purchase.saleItemId] = purchase.buyStatus;
    if (purchase.balanceFlag != 0)
        data.m_stLoginData.yuanBaoExtra = purchase.newBalance;
}

void applyItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes) {
    for (const ORVL::TItemChangeLog& change : changes) {
        data.m_stLoginData.items[change.itemId] = change.newCount;
        if (change.itemId >= kFirstTokenItemId && change.itemId <= kLastTokenItemId)
            data.m_stLoginData.petSouls[change.itemId - kTokenItemBase] = change.newCount;
    }
}

void applyFirstReputationAward(CommData& data, const std::vector<ORVL::TAwardCF>& awards) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_REPUTATION)
            continue;
        auto& prestiges = data.m_stLoginData.prestiges;
        auto held = prestiges.find(award.id);
        if (held != prestiges.end()) {
            held->second.prestige = saturatingAdd(held->second.prestige, award.count);
        } else {
            ORVL::TPrestigeInfo gained;
            gained.prestige = award.count;
            gained.auxValue = 1;
            prestiges[award.id] = gained;
            data.m_mapNewSects[award.id] = 1;
        }
        return;
    }
}

ProtocolData::ReplyHandler ProtocolData::findReplyHandler(const char* name) {
    static const NamedHandler kHandlers[] = {
        {"parseResponseLogin", &ProtocolData::parseResponseLogin},
        {"parseResponseSDKLogin", &ProtocolData::parseResponseSDKLogin},
        {"parseResponseEnterGame", &ProtocolData::parseResponseEnterGame},
        {"parseResponseCreateRole", &ProtocolData::parseResponseCreateRole},
        {"parseResponseGetModuleConfig", &ProtocolData::parseResponseGetModuleConfig},
        {"parseResponseProfileDbEx", &ProtocolData::parseResponseProfileDbEx},
        {"parseResponseProfileDb", &ProtocolData::parseResponseProfileDb},
        {"parseResponseCheckClientPatch", &ProtocolData::parseResponseCheckClientPatch},
        {"parseResponseGetURL", &ProtocolData::parseResponseGetURL},
        {"parseResponseEnterPveMap", &ProtocolData::parseResponseEnterPveMap},
        {"parseResponsePkPveLvlBoss", &ProtocolData::parseResponsePkPveLvlBoss},
        {"parseResponsePkPveLvlBossStar", &ProtocolData::parseResponsePkPveLvlBossStar},
        {"parseResponsePveLvlAward", &ProtocolData::parseResponsePveLvlAward},
        {"parseResponsePveMapAward", &ProtocolData::parseResponsePveMapAward},
        {"parseResponsePveMapAwardRefresh", &ProtocolData::parseResponsePveMapAwardRefresh},
        {"parseResponseElitePvePK", &ProtocolData::parseResponseElitePvePK},
        {"parseResponseElitePveMeasure", &ProtocolData::parseResponseElitePveMeasure},
        {"parseResponsePveStarAward", &ProtocolData::parseResponsePveStarAward},
        {"parseResponsePkSingle", &ProtocolData::parseResponsePkSingle},
        {"parseResumeVit", &ProtocolData::parseResumeVit},
        {"parseResumeEnery", &ProtocolData::parseResumeEnery},
        {"parseAddItem", &ProtocolData::parseAddItem},
        {"parseAddPrestige", &ProtocolData::parseAddPrestige},
        {"parseResponseGetDailyVit", &ProtocolData::parseResponseGetDailyVit},
        {"parseResponseOfflineExp", &ProtocolData::parseResponseOfflineExp},
        {"parseResponseJuZhen", &ProtocolData::parseResponseJuZhen},
        {"parseResponseRefreshJuZhen", &ProtocolData::parseResponseRefreshJuZhen},
        {"parseResponseJuZhenPk", &ProtocolData::parseResponseJuZhenPk},
        {"parseFriendHelp", &ProtocolData::parseFriendHelp},
        {"parseResponsePvpSeaonAward", &ProtocolData::parseResponsePvpSeaonAward},
        {"parseResponsePvpMoney", &ProtocolData::parseResponsePvpMoney},
        {"parseResponseAddJieBiaoTimes", &ProtocolData::parseResponseAddJieBiaoTimes},
        {"parseResponseAddJieBiaoFighting", &ProtocolData::parseResponseAddJieBiaoFighting},
        {"parseGetFriendHelpMoney", &ProtocolData::parseGetFriendHelpMoney},
    };
    if (name == nullptr)
        return nullptr;
    for (const NamedHandler& h : kHandlers)
        if (std::strcmp(h.name, name) == 0)
            return h.handler;
    return nullptr;
}

} // namespace tessel
