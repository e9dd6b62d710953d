// Reply handlers of the beauty courtyard's plates, the beauty-count awards and
// the play with a friend's beauties: the friend's beauties and profile, the
// start and end of a play, its demeanor award, the friends' beauty teams and
// their main beauties. The player's own play state is the profile's dissolute
// record, which the friend queries and plays replace.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CommData.h"
#include "GiftMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"

namespace tessel {

namespace {

// Award type of a beauty's favour (no EAwardType enumerator).
const int32_t kFriendAwardBeautyFavor = 25;

// A friend's general name reads "<prefix>_<name>": everything after the first "_"
// that is a character of its own. Names are GBK: a byte of 0x80 or more starts a
// two-byte character, whose second byte may be 0x5F, and a lone lead byte at the
// end counts as one character. A name without such a "_" stays whole.
void cutGeneralName(std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0x80) {
            ++i; // the trail byte, if any
            continue;
        }
        if (byte == '_') {
            name.erase(0, i + 1);
            return;
        }
    }
}

} // namespace

void ProtocolData::parseResponseOpenPlate(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TOpenBeautyPlateParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stOpenPlateResult = out; })
        .standard();
}

void ProtocolData::parseResponsePlate(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetBeautyPlateParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_bPlatesFlag = out.auxFlag0;
            m_pCommData->m_vBeautyPlates = out.plates;
            m_pCommData->m_stProfile.plate.plates = out.plates;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseOpenPlateAll(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TOpenAllPlateParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stOpenAllPlatesResult = out; })
        .standard();
}

void ProtocolData::parseDissoluteBeauty(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TDissoluteParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stProfile.dissolute = out.dissolute;
            data.m_stMolestReport = out.report;
            data.m_vFightAwards = out.report.awards;
            data.m_bMolestNeedFight = out.auxFlag0;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseDissoluteBeautyEnd(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TDissoluteParamEndOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            // The romance rise against the state held before this reply; it may be negative.
            const int64_t rise = static_cast<int64_t>(out.dissolute.demeanor) - data.m_stProfile.dissolute.demeanor;
            data.m_nDissoluteDelta = static_cast<int32_t>(std::clamp<int64_t>(rise, INT32_MIN, INT32_MAX));
            data.m_stProfile.dissolute = out.dissolute;
            data.m_vFightAwards = out.awards;
            data.m_nDissoluteEndValue = out.charmGain;
            data.m_stMolestReport.aux7 = 0;
            for (const ORVL::TAwardCF& award : out.awards) {
                if (award.type != kFriendAwardBeautyFavor)
                    continue;
                int32_t& favor = data.m_stProfile.beautyFavors[data.m_nPendingDissoluteBeautyId];
                favor = saturatingAdd(favor, award.count);
            }
        })
        .standard();
}

void ProtocolData::parseQueryFriendBeautyList(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQueryBeautyInfoWithDissoluteParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_mapFriendBeauties = out.beauties;
            m_pCommData->m_stProfile.dissolute = out.dissolute;
            m_pCommData->m_stFriendProfile = out.profile;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseQueryFriendBeautyBat(TTransTaskParam&, OrvlProtocol& reply,
                                                     TProtocolParseResult& result) {
    using Out = TBareReply<std::map<std::string, std::vector<ORVL::TBeautyInfo>>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_mapFriendBeautyTeams = out.value; })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseQueryFriendMainBeautyBat(TTransTaskParam&, OrvlProtocol& reply,
                                                         TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TPKProfileWrapper>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vFriendMainBeauties = out.value;
            for (ORVL::TPKProfileWrapper& entry : m_pCommData->m_vFriendMainBeauties)
                cutGeneralName(entry.general.general.ownerKey);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::paresResponseGetRewardDemeanor(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetRewardDemeanorParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stProfile.dissolute = out.dissolute;
            m_pCommData->m_vDemeanorAwards = out.awards;
        })
        .standard();
}

void ProtocolData::parseResponseBeautyCntAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TBeautyMeetGiftOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_vBeautyCountAwards = out.awards;
            std::vector<int32_t>& claimed = data.m_stProfile.beautyCntAwardsTaken;
            if (std::find(claimed.begin(), claimed.end(), data.m_nBeautyCountAwardId) == claimed.end())
                claimed.push_back(data.m_nBeautyCountAwardId);
        })
        .standardOnSuccessOnly();
}

} // namespace tessel
