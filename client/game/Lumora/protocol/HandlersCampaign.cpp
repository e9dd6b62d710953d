// Reply handlers of the PvE campaign: entering a chapter map, the stage boss
// fights (plain and graded), the level, map-chest and star-box awards, the elite
// stage fight and award, and a bare fight report. The PvE map table they patch
// is the profile's pveStat.maps (map id -> progress).
#include "CampaignMsg.h"
#include "CommData.h"
#include "ConfDefs.h"
#include "ProtocolData.h"
#include "ReplySteps.h"

namespace tessel {

namespace {

enum class EBossFight { kPlain, kGraded };

std::map<int32_t, ORVL::TPveMapDb>& pveMaps(CommData& data) {
    return data.m_stProfile.pveStat.maps;
}

// A result that opens a map (id 1 or more) starts that map afresh, whatever it
// held; the opened id, 0 for none, is remembered either way.
void openMap(CommData& data, int32_t openedMapId) {
    if (openedMapId >= 1)
        pveMaps(data)[openedMapId] = ORVL::TPveMapDb();
    data.m_nPveOpenLevel = openedMapId;
}

// Secret-book awards of a boss fight. The plain fight takes the first award and
// replaces that sect's record with it; the graded fight adds every award to its
// sect. Either way the sect is marked new.
void applyBookAwards(CommData& data, const std::vector<ORVL::TAwardCF>& awards, EBossFight fight) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_ESCOTERICA)
            continue;
        const int32_t sectId = award.param2;
        ORVL::TEscotericaLvl book;
        book.bookId = award.id;
        book.level = 1;
        ORVL::TPrestigeInfo& sect = data.m_stLoginData.prestiges[sectId];
        if (fight == EBossFight::kPlain) {
            sect = ORVL::TPrestigeInfo();
            sect.prestige = award.count;
        } else {
            sect.prestige = saturatingAdd(sect.prestige, award.count);
        }
        sect.auxValue = 1;
        sect.books.push_back(book);
        data.m_mapNewSects[sectId] = 1;
        if (fight == EBossFight::kPlain)
            return;
    }
}

template <typename Reply> void applyBossFight(CommData& data, const Reply& out, EBossFight fight) {
    const ORVL::TPveLvlOut& level = out.result;
    data.m_stPkReport = out.pkReport;
    data.m_vTriggeredEventIds = level.triggeredEvents;
    std::vector<int32_t>& pending = data.m_stProfile.triggerEvent.pendingEvents;
    pending.insert(pending.end(), level.triggeredEvents.begin(), level.triggeredEvents.end());
    // Only a map the player already has is updated.
    auto map = pveMaps(data).find(level.mapId);
    if (map != pveMaps(data).end()) {
        map->second.passedCount = level.passedCount;
        map->second.aux3 = level.mapAux3;
        if (fight == EBossFight::kGraded)
            map->second.stars = level.mapStars;
    }
    data.m_vPveMapAwards = level.chests;
    openMap(data, level.openedMapId);
    applyBookAwards(data, out.pkReport.awards, fight);
    applyFirstReputationAward(data, out.pkReport.awards);
    data.m_vFightAwards = out.pkReport.awards;
}

// Elite stage state from an elite result: the stage and the challenges used,
// and the boss challenge counts replaced.
void applyEliteResult(CommData& data, const ORVL::TPkHeroLvlOut& result) {
    ORVL::THeroLvlDb& elite = data.m_stProfile.heroLvl;
    elite.currentStage = result.currentStage;
    elite.challengeUsed = result.challengeUsed;
    elite.bossStats = result.bossStats;
}

} // namespace

void ProtocolData::parseResponseEnterPveMap(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TEnterPveMapParamOut>(*m_pCommData, reply, result)
        .payload(
            [this](ORVL::TEnterPveMapParamOut& out) { pveMaps(*m_pCommData)[m_pCommData->m_nCurrentMapId] = out.map; })
        .standard();
}

void ProtocolData::parseResponsePkPveLvlBoss(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TPkPveLvlBossParamOut>(*m_pCommData, reply, result)
        .beforeNotify([this](ORVL::TPkPveLvlBossParamOut&) { m_pCommData->m_vChangedGeneralIds.clear(); })
        .payload([this](ORVL::TPkPveLvlBossParamOut& out) { applyBossFight(*m_pCommData, out, EBossFight::kPlain); })
        .standard();
}

void ProtocolData::parseResponsePkPveLvlBossStar(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TPkNewPveLvlBossHighGradeParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .beforeNotify([this](Out&) { m_pCommData->m_vChangedGeneralIds.clear(); })
        .payload([this](Out& out) {
            applyBossFight(*m_pCommData, out, EBossFight::kGraded);
            // The beauty (tags 3 and 4) is not kept; a gained general is, under its id.
            if (out.hasGeneral)
                m_pCommData->m_stLoginData.generals[out.general.general.petId] = out.general;
        })
        .standard();
}

void ProtocolData::parseResponsePveLvlAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TPveLvlAwardParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TPveLvlAwardParamOut& out) {
            auto map = pveMaps(*m_pCommData).find(out.result.mapId);
            if (map != pveMaps(*m_pCommData).end())
                map->second.passedCount = out.result.passedCount;
            openMap(*m_pCommData, out.result.openedMapId);
        })
        .standard();
}

void ProtocolData::parseResponsePveMapAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    // A reply without its optional chest list empties the stored one.
    ReplySteps<ORVL::TPveMapAwardParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TPveMapAwardParamOut& out) { m_pCommData->m_vPveMapAwards = out.chests; })
        .standard();
}

void ProtocolData::parseResponsePveMapAwardRefresh(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TPveMapAward>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vPveMapAwards = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseElitePvePK(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TPKHeroLvlBossParamOut>(*m_pCommData, reply, result)
        .beforeNotify([this](ORVL::TPKHeroLvlBossParamOut&) { m_pCommData->m_vChangedGeneralIds.clear(); })
        .payload([this](ORVL::TPKHeroLvlBossParamOut& out) {
            m_pCommData->m_stPkReport = out.pkReport;
            applyEliteResult(*m_pCommData, out.result);
            m_pCommData->m_vFightAwards = out.result.awards;
        })
        .standard();
}

void ProtocolData::parseResponseElitePveMeasure(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TGetHeroLvlAwardParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TGetHeroLvlAwardParamOut& out) {
            applyEliteResult(*m_pCommData, out.result);
            m_pCommData->m_vEliteMeasureAwards = out.result.awards;
        })
        .standard();
}

void ProtocolData::parseResponsePveStarAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TGetPveLvoBoxParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TGetPveLvoBoxParamOut& out) {
            // A box of a map the player does not have only brings its awards.
            auto map = pveMaps(*m_pCommData).find(out.box.mapId);
            if (map != pveMaps(*m_pCommData).end())
                map->second.boxesTaken[out.box.boxNo] = 0;
            m_pCommData->m_vPveStarAwards = out.awards;
        })
        .standard();
}

void ProtocolData::parseResponsePkSingle(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TPkSingleParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TPkSingleParamOut& out) { m_pCommData->m_stPkReport = out.pkReport; })
        .standard();
}

} // namespace tessel
