// Reply handlers of the generals: composing one from tokens, dismissing one,
// the battle team, off-team and tournament team changes, the cultivation
// replies (rebuild and experience, role level, class, channel points and the
// skill upgrade with its outcome), and the two queries of a batch of generals
// and of another player's whole team. They keep the roster, the battle team
// and the pending score gain of CommData in step with the server.
#include <cstdint>
#include <vector>

#include "CommData.h"
#include "GeneralMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SoulMsg.h"

namespace tessel {

namespace {

int32_t generalIdOf(const ORVL::TGeneralInfo& info) {
    return info.general.petId;
}

// A team entry as the team replies build it: the general, and whether its owner key is set.
ORVL::TTeamGeneralDb teamEntryOf(const ORVL::TGeneralInfo& info) {
    ORVL::TTeamGeneralDb entry;
    entry.generalId = info.general.petId;
    entry.hasOwnerKey = info.general.ownerKey.empty() ? 0 : 1;
    return entry;
}

// Each general of the list replaces its roster entry; the list's team entries, in order.
std::vector<ORVL::TTeamGeneralDb> storeTeamGenerals(CommData& data, const std::vector<ORVL::TGeneralInfo>& generals) {
    std::vector<ORVL::TTeamGeneralDb> team;
    team.reserve(generals.size());
    for (const ORVL::TGeneralInfo& info : generals) {
        data.m_stLoginData.generals[generalIdOf(info)] = info;
        team.push_back(teamEntryOf(info));
    }
    return team;
}

// The battle team becomes the reply's list: every on-team mark cleared first, the
// rise of the total score since scoreBefore counted, the fates, the worn equipment
// and team beauties reordered, and the books of the replaced general freed.
void applyTeamChange(CommData& data, const std::vector<ORVL::TGeneralInfo>& generals, int32_t scoreBefore) {
    for (auto& [id, info] : data.m_stLoginData.generals)
        info.teamPos = 0;
    data.m_stLoginData.team = storeTeamGenerals(data, generals);
    addTeamScoreRise(data, scoreBefore);
    data.updateFate(data.m_stLoginData.team, data.m_mapFatesByGeneral);
    data.renewEquipGrid();
    for (int32_t bookId : data.m_vReplacedGeneralBookIds)
        data.setEscotericaSkillOwn(bookId, 0);
    data.m_vReplacedGeneralBookIds.clear();
}

// How a cultivation reply counts its general's score change.
enum class ECultivation {
    kAnyChange,     // rebuild, experience: any change while the new record is on the team; created when absent
    kRiseOfOwned,   // role level: a rise only, and only for a general already owned
    kRiseOrCreated, // class, channels, skill: a rise only; created when absent
};

// A cultivation reply's general replaces its roster entry after its score change is counted.
void applyCultivation(CommData& data, const ORVL::TGeneralInfo& updated, ECultivation rule) {
    auto& generals = data.m_stLoginData.generals;
    const int32_t id = generalIdOf(updated);
    if (rule == ECultivation::kRiseOfOwned && generals.count(id) == 0)
        return;
    const int32_t oldScore = generals[id].fightPower;
    if (rule == ECultivation::kAnyChange)
        addGeneralScoreChange(data, oldScore, updated.fightPower, updated.teamPos);
    else
        data.addPendingPowerGain(oldScore, updated.fightPower, updated.teamPos);
    generals[id] = updated;
}

template <typename Out>
void cultivationSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result, ECultivation rule) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data, rule](Out& out) { applyCultivation(data, out.general, rule); })
        .standard();
}

} // namespace

void ProtocolData::parseResponsePetCompose(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TComposePetParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // An owned general is not composed again: the stored record and the last compose stay.
            auto& generals = m_pCommData->m_stLoginData.generals;
            const int32_t id = generalIdOf(out.general);
            if (generals.count(id) != 0)
                return;
            m_pCommData->m_stComposePetResult = out;
            generals[id] = out.general;
        })
        .standard();
}

void ProtocolData::parseResponsePetDismiss(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TDismissPetParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stLoginData.generals.erase(out.dismiss.petId); })
        .standard();
}

void ProtocolData::parseResponseModifyTeam(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TModifyGeneralTeamParamOut;
    int32_t scoreBefore = 0;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .beforeDecode([this, &scoreBefore](int16_t) { scoreBefore = m_pCommData->getTotalScore(); })
        .payload([this, &scoreBefore](Out& out) { applyTeamChange(*m_pCommData, out.generals, scoreBefore); })
        .standard();
}

void ProtocolData::parseResponseModifyOffTeam(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TModifyOffTeamParamOut;
    int32_t scoreBefore = 0;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .beforeDecode([this, &scoreBefore](int16_t) { scoreBefore = m_pCommData->getTotalScore(); })
        .payload([this, &scoreBefore](Out& out) {
            CommData& data = *m_pCommData;
            applyTeamChange(data, out.generals, scoreBefore);
            data.m_stLoginData.offTeam = out.offTeam;
            // Only the own team on screen is refreshed; another player's view stays.
            if (!data.m_bShowingOwnTeam)
                return;
            TTeamAllInfo& shown = data.m_stTeamAllInfo;
            shown.m_vTeamGenerals = out.generals;
            shown.m_mapGenerals.clear();
            for (const auto& [slot, entry] : data.m_stLoginData.offTeam) {
                ORVL::TGeneralInfo info; // a general not owned shows as a default record
                data.getGeneralInfo(entry.generalId, info);
                shown.m_mapGenerals[slot] = info;
            }
        })
        .standard();
}

void ProtocolData::parseResponseSyncWuLinTeam(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TModifyGeneralTeamParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload(
            [this](Out& out) { m_pCommData->m_stLoginData.wuLinTeam = storeTeamGenerals(*m_pCommData, out.generals); })
        .standard();
}

void ProtocolData::parseResponsePetBuild(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    cultivationSteps<ORVL::TRebuildGeneralParamOut>(*m_pCommData, reply, result, ECultivation::kAnyChange);
}

void ProtocolData::parseResponseRoleLvUp(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    cultivationSteps<ORVL::TUpgradeGeneralClassParamOut>(*m_pCommData, reply, result, ECultivation::kRiseOfOwned);
}

void ProtocolData::parseResponsePetClassUp(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    cultivationSteps<ORVL::TUpgradeNormalGeneralClassParamOut>(*m_pCommData, reply, result,
                                                               ECultivation::kRiseOrCreated);
}

void ProtocolData::parseResponseOptChannelPoint(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    cultivationSteps<ORVL::TGeneralChannelsOptParamOut>(*m_pCommData, reply, result, ECultivation::kRiseOrCreated);
}

void ProtocolData::parseResponseSkillLvUp(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUpgradeSkillParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            applyCultivation(data, out.general, ECultivation::kRiseOrCreated);
            TPendingSkillUp& pending = data.m_stPendingSkillUp;
            pending.done = out.success != 0;
            if (pending.done) {
                // The risen skill keeps its last two digits: the first skill of the new
                // list that shares them is the upgraded one; without one the id stays.
                for (int16_t skill : out.general.general.skills) {
                    if (skill % 100 == pending.perseveranceId % 100) {
                        pending.result = skill;
                        break;
                    }
                }
                return;
            }
            // A failed upgrade keeps the insight reached, under the general and the skill.
            const int16_t generalId = out.general.general.petId;
            data.m_stProfile.generalPerseverances[generalId][pending.perseveranceId].insight = out.insight;
        })
        .standard();
}

void ProtocolData::parseResponseQueryPetInfoBat(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TGeneralInfo>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            for (const ORVL::TGeneralInfo& info : out.value)
                m_pCommData->m_stLoginData.generals[generalIdOf(info)] = info;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseQueryAllInfoTeam(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQueryAllInfoTeamParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            TTeamAllInfo team;
            team.m_nFetchTime = data.getServerNow();
            team.m_sUin = data.m_sViewedUin;
            team.m_vTeamGenerals = out.generals;
            team.m_mapBeauties = out.beauties;
            data.updateEquipGrid(out.equipGrid, team.m_vEquipGrid);
            team.m_mapGenerals = out.offTeamGenerals;
            data.m_mapTeamInfoByUin[data.m_sViewedUin] = team;
            data.clearOldFriendTeamInfo();
        })
        .decodingOnSuccessOnly();
}

} // namespace tessel
