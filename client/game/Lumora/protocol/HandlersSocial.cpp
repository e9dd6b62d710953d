// Reply handlers of the social side: the friend list (sorted, stamped), random
// players, other players' hot data, the rank lists filed by the tab of the
// request in flight, the four message boxes, the world notices, the world chat
// and its poll, the private chat, redeem codes and four replies that carry only
// their notify. Most of these replies carry no notify; their error path stores
// nothing.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "CommData.h"
#include "CommRefresh.h"
#include "ConfAwards.h"
#include "NoticeMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SectRankMsg.h"
#include "SocialMsg.h"

namespace tessel {

namespace {

using NotifyReply = TBareReply<ORVL::TDataNotify>;

// The reply of 245 and 246 (a TUserPrivateMsgInfo at tag 0: received messages at
// its tag 0, sent ones at 1) read into one list, the sent ones first as the model
// keeps them. Both counts are read ahead, so the list is made once, at its size:
// a long reply holds its messages once, never again for the merge.
struct TPrivateMsgsInOneList {
    std::vector<ORVL::TPrivateMsg> msgs;
    size_t sentCount = 0;

    void readFrom(taf::JceInputStream<taf::BufferReader>& is) {
        is.beginStruct(0, true);
        taf::JceInputStream<taf::BufferReader> ahead = is;
        const size_t received = skipList(ahead, 0);
        const size_t sent = skipList(ahead, 1);
        is.chargeMemory((received + sent) * sizeof(ORVL::TPrivateMsg));
        msgs.resize(received + sent);
        sentCount = sent;
        readList(is, 0, sent, received);
        readList(is, 1, 0, sent);
        is.skipToStructEnd();
    }

private:
    // The count of the list at tag, which the cursor passes; 0 when it is absent.
    static size_t skipList(taf::JceInputStream<taf::BufferReader>& is, uint8_t tag) {
        taf::Int32 n = 0;
        if (!is.beginList(tag, false, n))
            return 0;
        for (taf::Int32 i = 0; i < n; ++i) {
            uint8_t type = 0, elementTag = 0;
            is.readHead(type, elementTag);
            is.skipField(type);
        }
        return static_cast<size_t>(n);
    }
    // The count elements of the list at tag into msgs from index at.
    void readList(taf::JceInputStream<taf::BufferReader>& is, uint8_t tag, size_t at, size_t count) {
        taf::Int32 n = 0;
        if (!is.beginList(tag, false, n))
            return;
        if (static_cast<size_t>(n) != count)
            throw taf::JceDecodeException("private messages: a list changed between two reads");
        for (size_t i = 0; i < count; ++i)
            is.read(msgs[at + i], 0, true);
    }
};

// Title templates of this category are friend messages (boxes 2 and 3).
const int16_t kFriendMsgCategory = 1;
// The rank tab of the daily-vitality screen's top three, and of the event ranking.
const int32_t kRankTabTopThree = 4;
const int32_t kRankTabActive = 5;

// Appends each record to friendBox when its title template is a friend message,
// else to personalBox; a template not configured counts as personal.
void fileMessages(const CommData& data, const std::vector<ORVL::TTitleRecordDb>& records,
                  std::vector<ORVL::TTitleRecordDb>& personalBox, std::vector<ORVL::TTitleRecordDb>& friendBox) {
    for (const ORVL::TTitleRecordDb& record : records) {
        ORVL::TTitleTemplateCF tmpl;
        conf::getMsgTitleTemplateCF(data.m_stConfData, record.title.templateId, tmpl);
        (tmpl.category == kFriendMsgCategory ? friendBox : personalBox).push_back(record);
    }
}

int rankRefreshKind(int32_t tab) {
    switch (tab) {
    case 0:
        return REFRESH_RANK_TAB0;
    case 1:
        return REFRESH_RANK_TAB1;
    case 2:
        return REFRESH_RANK_TAB2;
    case 3:
        return REFRESH_RANK_TAB3;
    default:
        return 0;
    }
}

void storeRankList(CommData& data, ORVL::TGetRankListParamOut& out) {
    const int32_t tab = data.m_nPendingRankTab;
    if (const int kind = rankRefreshKind(tab)) {
        updateRefreshTime(data, kind);
        data.rankListByTab(tab) = out.entries;
        // An absent own rank decodes as the empty record, which replaces the stored one.
        data.rankExtraByTab(tab) = out.myRank;
        return;
    }
    if (tab == kRankTabTopThree) {
        data.m_vRankTab4List = out.entries;
        for (const ORVL::THotDataInfo& row : out.entries)
            data.saveHotData(row);
        return;
    }
    if (tab == kRankTabActive) {
        data.m_vActiveRankList = out.entries;
        data.m_stActiveRankExtra = out.myRank;
    }
}

} // namespace

void ProtocolData::parseResponseFriendGetList(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TFriendGetListParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_vFriends = out.friends;
            data.m_vFriendRequests = out.requests;
            updateRefreshTime(data, REFRESH_FRIENDS);
            std::sort(data.m_vFriends.begin(), data.m_vFriends.end(), sortHotDataList);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseRandomGetList(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::THotDataInfo>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vRandomFriends = out.value; })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseGetHotData(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TBatchGetHotDataParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_vHotDataBatch = out.players;
            data.m_vHotDataUins = out.uids;
            for (const ORVL::THotDataInfo& player : data.m_vHotDataBatch)
                data.saveHotData(player);
        })
        .withoutNotification();
}

void ProtocolData::parseResponseGetRankList(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetRankListParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { storeRankList(*m_pCommData, out); })
        .withoutNotification();
}

void ProtocolData::parseResponseReadMsg(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TReadMsgParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        // Every answer, a refusal too, counts as a fetch of the personal messages.
        .beforeDecode([this](int16_t) { updateRefreshTime(*m_pCommData, REFRESH_PERSONAL_MSG); })
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            std::vector<ORVL::TTitleRecordDb>* boxes = data.m_vMsgRecordsByKind;
            for (int box = 0; box < 4; ++box)
                boxes[box].clear();
            fileMessages(data, out.newMsgs, boxes[1], boxes[3]);
            fileMessages(data, out.earlierMsgs, boxes[0], boxes[2]);
        })
        .withoutNotification();
}

void ProtocolData::parseResponseLoadWorldMsg(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TWorldMsg>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->updateWorldMsg(out.value); })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseChatMsg(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TAddSpeakerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->updateChatMsg(out.messages); })
        .standard();
}

void ProtocolData::parseResponseRecvChatMsg(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TRecvSpeakerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->updateChatMsg(out.messages);
            m_pCommData->updateWorldMsgFromNewChat(out.messages);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseLoadPrivateChatMsg(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = TPrivateMsgsInOneList;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->sortPrivateChatMsg(std::move(out.msgs), out.sentCount); })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseUseActiveCode(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUseActiveCodeParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vActiveCodeAwards = out.awards; })
        .standard();
}

void ProtocolData::parseResponseSetRookieEnd(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseSetGuidID(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseSetGuideIdWithType(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseHandleGift(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result).standard();
}

} // namespace tessel
