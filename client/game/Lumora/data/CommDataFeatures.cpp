// Small questions the feature screens ask the player model, each combining the
// player with the configuration: league rows and the leader's nickname, stars
// earned on the campaign, the month card's days, general channel counts and
// sums, VIP sale limits, inheritance costs, a general's own skill of a species
// slot, chain activities; and three requests the feature screens send through
// the model. Reads only, apart from the requests. Main thread.
#include "CommData.h"

#include <algorithm>
#include <climits>

#include "HotDataKeys.h"
#include "config/ConfEvents.h"
#include "config/ConfGenerals.h"
#include "config/ConfShopLeague.h"

namespace tessel {

namespace {

const int32_t kCmdGetRankList = 71;
const int32_t kCmdQueryGuess = 173;
const int32_t kCmdGetActiveAward = 280;
// The event ranking: its ranking kind, list length, and the rank tab its reply files under.
const int32_t kActiveRankType = 10000;
const int32_t kActiveRankCount = 50;
const int kActiveRankTab = 5;

const int32_t kFeaturesPostLeader = 6;
const int32_t kSecondsPerDay = 86400;

} // namespace

int CommData::getLeagueCF(int level, ORVL::TLeagueCF& out) const {
    return conf::getLeagueCF(m_stConfData, level, out) ? 1 : 0;
}

std::string CommData::getLeagueMainNick() const {
    const auto& players = m_stLeagueData.players;
    auto leader = std::find_if(players.begin(), players.end(),
                               [](const ORVL::TLeaguePlayersDb& p) { return p.position == kFeaturesPostLeader; });
    if (leader == players.end())
        return "-";
    auto hot = m_mapHotDataByUin.find(leader->uid);
    return hot == m_mapHotDataByUin.end() ? "-" : getHotDataValue(hot->second, ORVL::HOT_DATA_NICK, "-");
}

int CommData::getLeagueBuildDb(int buildingId, ORVL::TLeagueBuildingDb& out) const {
    auto it = m_stLeagueData.buildings.find(buildingId);
    if (it == m_stLeagueData.buildings.end())
        return 0;
    out = it->second;
    return 1;
}

int CommData::getLeagueBuildCf(int buildingId, int level, ORVL::TLeagueBuildingCF& out) const {
    return conf::getLeagueBuildCf(m_stConfData, buildingId, level, out) ? 1 : 0;
}

int32_t CommData::getPveMapStarCount(int mapId) const {
    auto map = m_stProfile.pveStat.maps.find(mapId);
    return map == m_stProfile.pveStat.maps.end() ? 0 : map->second.stars;
}

int32_t CommData::getPveLvlStarCount(int mapId, int levelId) const {
    auto map = m_stProfile.pveStat.maps.find(mapId);
    if (map == m_stProfile.pveStat.maps.end())
        return 0;
    // The last entry of the level counts.
    const auto& stages = map->second.stages;
    auto last = std::find_if(stages.rbegin(), stages.rend(),
                             [levelId](const ORVL::TPveLvlDb& s) { return s.stageId == levelId; });
    return last == stages.rend() ? 0 : last->stars;
}

int32_t CommData::getSuperCardLastDays() const {
    const ORVL::TVIPCardDb& card = m_stLoginData.vipCard;
    const int64_t now = getServerNow();
    if (card.lastDrawTime < card.endTime && now < card.endTime)
        return static_cast<int32_t>((card.endTime - now) / kSecondsPerDay + 1);
    return 0;
}

int CommData::getPetChnlTypeCnt(const std::vector<ORVL::TGeneralChannel>& channels,
                                std::map<int32_t, int32_t>& out) const {
    out.clear();
    for (const ORVL::TGeneralChannel& channel : channels) {
        for (const ORVL::TGeneralChannelInfo& point : channel.points) {
            int32_t& count = out[conf::getPetChnlPointLv(m_stConfData, point.attrType, point.attrValue)];
            if (count < INT32_MAX)
                ++count;
        }
    }
    return 0;
}

int CommData::getPetChnlAddValue(const std::vector<ORVL::TGeneralChannel>& channels,
                                 std::map<int32_t, int32_t>& out) const {
    // Point values are server numbers: the sums are taken in 64 bits and clamped.
    std::map<int32_t, int64_t> sums;
    for (const ORVL::TGeneralChannel& channel : channels) {
        for (const ORVL::TGeneralChannelInfo& point : channel.points) {
            auto type = m_stConfData.generalChannelTypes.find(point.attrType);
            sums[type == m_stConfData.generalChannelTypes.end() ? 0 : type->second.attrType] += point.attrValue;
        }
    }
    out.clear();
    for (const auto& [type, sum] : sums)
        out[type] = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    return 0;
}

int32_t CommData::getVipItemSaleCount(int saleId, int vipLevel) const {
    return conf::vipSaleLimit(m_stConfData, saleId, vipLevel);
}

int32_t CommData::getCostByInHerit(int value) const {
    int32_t cost = 0;
    for (const auto& [key, keyCost] : m_stConfData.inheritCosts) {
        if (value < key)
            break;
        cost = keyCost;
    }
    return cost;
}

int CommData::getGeneralOrgSkill(int generalId, int index, int& skillId) const {
    ORVL::TSpeciesInfoCF species;
    conf::getSpeciesInfoCF(m_stConfData, generalId, species);
    if (index < 0 || static_cast<size_t>(index) >= species.skillRates.size())
        return 0;
    skillId = species.skillRates[static_cast<size_t>(index)].skillId;
    ORVL::TGeneralInfo general;
    getGeneralInfo(generalId, general);
    // A general's own skill is of the same kind as the species skill when the last two digits agree.
    for (int16_t own : general.general.skills) {
        if (own % 100 == skillId % 100) {
            skillId = own;
            return own;
        }
    }
    return 0;
}

void CommData::getChainActiveCf(int activeId, ORVL::TChainActiveCF& out) const {
    conf::getChainActiveCf(m_stConfData, m_nZoneId, activeId, out);
}

void CommData::requestQueryGuess(int guessIndex) {
    ORVL::TQueryRaiseResultParamIn in;
    in.uid = uidText();
    in.symposiumIndex = guessIndex;
    queueRequest({kCmdQueryGuess, true, in});
}

void CommData::onResquestRankActive() {
    ORVL::TGetRankListParamIn in;
    in.uid = uidText();
    in.rankType = kActiveRankType;
    in.count = kActiveRankCount;
    in.listFlag = 1;
    // The reply files its rows under the tab of the request in flight.
    if (queueRequest({kCmdGetRankList, false, in}))
        m_nPendingRankTab = kActiveRankTab;
}

void CommData::onResquestGetActiveAward(int activeId) {
    ORVL::TChainActiveAwardParamIn in;
    in.uid = uidText();
    in.activeId = activeId;
    queueRequest({kCmdGetActiveAward, true, in});
}

} // namespace tessel
