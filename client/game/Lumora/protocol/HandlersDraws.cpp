// Reply handlers of tokens and draws: the random, targeted and one-key token
// composes, the general draws (free, paid, and the ten, hundred and
// ten-thousand keys), the draw-state initialisation, the profile of the old
// dart upgrade, and the charm draws and boxing of the beauties. A draw keeps its
// state in the profile's draw map under the key its command names; item counts
// only change for items the player already holds.
#include <cstdint>
#include <map>

#include "CommData.h"
#include "ConfDefs.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SoulMsg.h"

namespace tessel {

namespace {

// No draw key: the command stores no draw state.
const int32_t kNoDrawKey = 0;

int32_t commandOf(const OrvlProtocol& reply) {
    return static_cast<int32_t>(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd);
}

int32_t soulDrawKey(int32_t cmd) {
    switch (cmd) {
    case CMD_NEW_LOTTERY_SOUL_1:
        return ORVL::LOTTERY_SOUL_TEN;
    case CMD_NEW_LOTTERY_SOUL_2:
        return ORVL::LOTTERY_SOUL_HUNDRED;
    case CMD_NEW_LOTTERY_SOUL_3:
    case CMD_NEW_LOTTERY_SOUL_4:
        return ORVL::LOTTERY_SOUL_TEN_THOUSAND;
    default:
        return kNoDrawKey;
    }
}

int32_t charmDrawKey(int32_t cmd) {
    switch (cmd) {
    case CMD_RANDOM_BEAUTY_1:
    case CMD_RANDOM_BEAUTY_BOXING_BY_ITEM:
        return ORVL::LOTTERY_BOXING_RUHUA;
    case CMD_RANDOM_BEAUTY_2:
    case CMD_RANDOM_BEAUTY_BOXING:
        return ORVL::LOTTERY_BOXING_QIUXIANG;
    case CMD_RANDOM_BEAUTY_3:
        return ORVL::LOTTERY_BOXING_WANTONG;
    default:
        return kNoDrawKey;
    }
}

void storeDrawState(CommData& data, int32_t key, const ORVL::TLotteryActDb& state) {
    if (key != kNoDrawKey)
        data.m_stProfile.lotteryActs[key] = state;
}

// A general draw: its state under the key, then the counts of held items.
template <typename Out>
void soulDrawSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result, int32_t key) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data, key](Out& out) {
            storeDrawState(data, key, out.lotteryAct);
            applyExistingItemCounts(data, out.itemChanges);
        })
        .standard();
}

// The random and the targeted compose share a layout; both keep the whole reply.
template <typename Out> void composeSoulSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data](Out& out) {
            data.m_stComposeSoulResult.result = out.result;
            data.m_stComposeSoulResult.notify = out.notify;
        })
        .standard();
}

} // namespace

void ProtocolData::parseResponsePetComposeRand(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    composeSoulSteps<ORVL::TComposeRandSoulParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponsePetComposeTarge(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    composeSoulSteps<ORVL::TComposeTargetSoulParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseOneKeyComposeSoul(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TComposeRandSoulBatchParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vOneKeyComposeSoulResults = out.results; })
        .standard();
}

void ProtocolData::parseResponseFreeLotterySoul(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    soulDrawSteps<ORVL::TFreeLotterySoulParamOut>(*m_pCommData, reply, result, ORVL::LOTTERY_SOUL);
}

void ProtocolData::parseResponsePayLotterySoul(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    soulDrawSteps<ORVL::TPayLotterySoulParamOut>(*m_pCommData, reply, result, ORVL::LOTTERY_SOUL);
}

void ProtocolData::parseResponseNewLotterySoul(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    soulDrawSteps<ORVL::TTenLotterySoulParamOut>(*m_pCommData, reply, result, soulDrawKey(commandOf(reply)));
}

void ProtocolData::parseResponseInitLotterySoul(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::map<int32_t, ORVL::TLotteryActDb>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stProfile.lotteryActs = out.value;
            m_pCommData->m_stProfile.lotterySoulInited = 1; // the draw screen asks no more
        })
        .withoutNotification();
}

void ProtocolData::parseResponseUpgradeAngry(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUpgradeAngryByDartParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile = out.profile; })
        .withoutNotification();
}

void ProtocolData::paresResponseRandomBeauty(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUpgradeMLByRuhuaParamOut;
    const int32_t key = charmDrawKey(commandOf(reply));
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this, key](Out& out) {
            storeProfile(*m_pCommData, out.profile);
            applyExistingItemCounts(*m_pCommData, out.itemChanges);
            // After the profile: the reply's own draw state wins over the one the profile brought.
            storeDrawState(*m_pCommData, key, out.lotteryAct);
        })
        .standard();
}

void ProtocolData::paresResponseRandomBeautyBoxing(TTransTaskParam& task, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    paresResponseRandomBeauty(task, reply, result);
}

} // namespace tessel
