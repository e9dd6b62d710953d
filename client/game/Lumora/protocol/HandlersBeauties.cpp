// Reply handlers of the player's own beauties: meeting one, the courting games
// (flowers, drinking, the quiz, intimacy), placing a beauty at a team slot and
// taking her off, the beauty fight, the end of the beauty tutorial, the
// visual-and-fate tutorial step, the stunt setting and the query of all own
// beauties. Favour lives in the profile's favour map (beauty id -> favour); the
// beauty of the request in flight is m_nPendingBeautyId and the team slot the
// screens outfit m_nPendingTeamPos.
#include <cstdint>
#include <map>

#include "BattleReport.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CommData.h"
#include "ConfBeauties.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "app_os.h"

namespace tessel {

namespace {

using NotifyReply = TBareReply<ORVL::TDataNotify>;

// Award type of a beauty's favour (no EAwardType enumerator).
const int32_t kAwardBeautyFavor = 25;
// The beauty the tutorial ends with, placed at team slot 1.
const int32_t kTutorialBeautyId = 1001;
const int32_t kTutorialBeautySlot = 1;

void setPendingBeautyFavor(CommData& data, int32_t favor) {
    data.m_stProfile.beautyFavors[data.m_nPendingBeautyId] = favor;
}

// The own hero's id, or 0 with one log line when the battle team holds none:
// the reply's general is then not stored, as no general 0 exists.
int32_t ownHeroFor(const CommData& data, int cmd) {
    const int32_t id = data.getNaturalPetId();
    if (id == 0)
        appLog("ProtocolData: reply %d carries the own hero, but the battle team holds none; not stored\n", cmd);
    return id;
}

} // namespace

void ProtocolData::parseResponseFlower(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUpgradeFavorParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            setPendingBeautyFavor(*m_pCommData, out.favor);
            applyExistingItemCounts(*m_pCommData, out.itemChanges);
        })
        .standard();
}

void ProtocolData::parseResponseBeautyCompose(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TComposeBeautyParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stLoginData.beauties[out.beauty.beauty.beautyId] = out.beauty; })
        .standard();
}

void ProtocolData::parseResponseMakeLoveWithBeauty(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = ORVL::TMakeLoveWithBeautyParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stLoginData.beauties[data.m_nPendingBeautyId] = out.beauty;
            const int32_t heroId = ownHeroFor(data, CMD_MAKE_LOVE_WITH_BEAUTY);
            if (heroId == 0)
                return;
            ORVL::TGeneralInfo& hero = data.m_stLoginData.generals[heroId];
            data.addPendingPowerGain(hero.fightPower, out.general.fightPower, out.general.teamPos);
            hero = out.general;
        })
        .standard();
}

void ProtocolData::parseResponseDrink(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TWineWithBeautyParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            setPendingBeautyFavor(data, out.favor);
            // The reply's profile replaces the favour just set, like every field but tag 73.
            const int32_t keptStep = data.m_stProfile.beautyHouseGuideStep;
            data.m_stProfile = out.profile;
            data.m_stProfile.beautyHouseGuideStep = keptStep;
        })
        .standard();
}

void ProtocolData::parseResponseGetQuestion(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TAnswerPoolCF>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stAnswerPool = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseAnswer(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TAnswerBeautyQuestionParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            setPendingBeautyFavor(*m_pCommData, out.favor);
            m_pCommData->m_stAnswerPool = out.question;
        })
        .standard();
}

void ProtocolData::parseResponseBeautyChange(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .payload([this](NotifyReply&) {
            CommData& data = *m_pCommData;
            if (data.m_stLoginData.beauties.count(data.m_nPendingBeautyId) == 0)
                return;
            data.m_stLoginData.teamBeauties[data.m_nPendingTeamPos].beautyId =
                static_cast<int16_t>(data.m_nPendingBeautyId);
        })
        .standard();
}

void ProtocolData::parseResponseBeautyDown(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .payload(
            [this](NotifyReply&) { m_pCommData->m_stLoginData.teamBeauties.erase(m_pCommData->m_nPendingTeamPos); })
        .standard();
}

void ProtocolData::parseResponseQueryMyBeauty(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::map<int32_t, ORVL::TBeautyInfo>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stLoginData.beauties = out.value; })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseSetVisualAndFate(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TSetVisualAndFateParamOut>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseBeautyPK(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TPkBeautyParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stPkReport = out.pkReport;
            // The favour goes to the beauty fought: the first opposing card.
            const std::vector<ORVL::TPkUserProfile>& opponents = out.pkReport.oppProfiles;
            for (const ORVL::TAwardCF& award : out.pkReport.awards) {
                if (award.type != kAwardBeautyFavor)
                    continue;
                if (opponents.empty()) {
                    appLog("ProtocolData: beauty fight report has favour awards but no opponent; no favour added\n");
                    break;
                }
                int32_t& favor = data.m_stProfile.beautyFavors[opponents.front().generalId];
                favor = saturatingAdd(favor, award.count);
            }
            data.m_vPveMapAwards.clear();
        })
        .standard();
}

void ProtocolData::parseResponseModifyBeautyGuideEnd(TTransTaskParam&, OrvlProtocol& reply,
                                                     TProtocolParseResult& result) {
    using Out = ORVL::TModifyBeautyGuideldParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            // Stored under the tutorial's beauty whatever id the record carries; no score gain.
            data.m_stLoginData.beauties[kTutorialBeautyId] = out.beauty;
            if (const int32_t heroId = ownHeroFor(data, CMD_MODIFY_BEAUTY_GUIDE_END))
                data.m_stLoginData.generals[heroId] = out.general;
            data.m_stLoginData.teamBeauties[kTutorialBeautySlot].beautyId = static_cast<int16_t>(kTutorialBeautyId);
        })
        .notificationOnSuccessOnly();
}

void ProtocolData::parseResponseBeautyStunt(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result).standardOnSuccessOnly();
}

} // namespace tessel
