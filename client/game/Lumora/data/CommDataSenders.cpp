// The requests many screens send the same way: the friend lists, another player's
// team, the world, chat and league polls, personal messages, rankings, the extended
// profile and the award panel's claims. Each sender asks the staleness rule of its
// data first, builds its record and hands it to the request sender the protocol
// client installed, which frames it and queues it (never silent); no sender waits
// for its reply. Main thread.
#include "CommData.h"

#include <utility>

#include "CommRefresh.h"
#include "app_os.h"

namespace tessel {

namespace {

// Command ids of the protocol's command table.
enum : int32_t {
    kCmdFriendGetList = 58,
    kCmdFriendProcRequest = 59,
    kCmdQueryAllInfoTeam = 60,
    kCmdRandomGetList = 64,
    kCmdGetRankList = 71,
    kCmdReadMsg = 94,
    kCmdLoadWorldMsg = 96,
    kCmdHandleGift = 98,
    kCmdRecvChatMsg = 102,
    kCmdGetAllAchi = 105,
    kCmdProfileDbEx = 110,
    kCmdRecvLeagueMsg = 198,
    kCmdPveStarAward = 207,
    kCmdGetTaskScoreAward = 233,
};

const int kEquipStoreLimit = 50;

CommData::RequestSender s_requestSender = nullptr;
CommData::TScreenServices s_screenServices;

// Per rank tab 0 to 3: the ranking kind and the staleness kind of its list.
struct TRankTabRequest {
    int32_t rankType;
    int refreshKind;
};
const TRankTabRequest kRankTabs[] = {
    {13, REFRESH_RANK_TAB0},
    {9, REFRESH_RANK_TAB1},
    {5, REFRESH_RANK_TAB2},
    {4, REFRESH_RANK_TAB3},
};

// Whether the claim holds the record its command takes.
bool claimFits(int command, const CommData::AwardClaim& claim) {
    switch (command) {
    case kCmdGetTaskScoreAward:
        return std::holds_alternative<ORVL::TGetTaskScoreAwardParamIn>(claim);
    case kCmdPveStarAward:
        return std::holds_alternative<ORVL::TGetPveLvoBoxParamIn>(claim);
    case kCmdHandleGift:
        return std::holds_alternative<ORVL::THandleGiftMsgParamIn>(claim);
    default:
        return false;
    }
}

} // namespace

void CommData::setScreenServices(const TScreenServices& services) {
    s_screenServices = services;
}

CommData::TScreenServices CommData::screenServices() {
    return s_screenServices;
}

void CommData::showToast(const std::string& text) {
    if (s_screenServices.showToast == nullptr) {
        appLog("CommData: no screen to show the notice \"%s\"\n", text.c_str());
        return;
    }
    s_screenServices.showToast(text);
}

void CommData::setRequestSender(RequestSender send) {
    s_requestSender = send;
}

std::string CommData::uidText() const {
    return std::to_string(m_stLoginParam.uid);
}

bool CommData::queueRequest(TModelRequest request) {
    if (s_requestSender == nullptr) {
        appLog("CommData: no request sender; command %d is not sent\n", request.cmd);
        return false;
    }
    return s_requestSender(*this, request);
}

void CommData::loadWorldMsg() {
    if (!checkNeedRefresh(*this, REFRESH_WORLD_MSG, 0))
        return;
    ORVL::TLoadWorldMsgParamIn in;
    in.uid = uidText();
    in.aux1 = 0;
    in.count = 100;
    queueRequest({kCmdLoadWorldMsg, false, in});
}

void CommData::requestFriendList(bool showWaiting) {
    ORVL::TFriendGetListParamIn in;
    in.uid = uidText();
    queueRequest({kCmdFriendGetList, showWaiting, in});
}

void CommData::sendProcFriendRequest(const std::string& uin, bool flag1, bool flag2) {
    if (uin == uidText()) {
        showToast("不能加自己为好友");
        return;
    }
    ORVL::TFriendProcRequestParamIn in;
    in.uid = uidText();
    in.mode = flag1;
    in.targets[uin] = flag2;
    queueRequest({kCmdFriendProcRequest, true, in});
}

void CommData::requestSingleFriendInfo(const std::string& uin) {
    // The team-info reply files the team under the player being viewed.
    m_sViewedUin = uin;
    ORVL::TQueryAllInfoTeamParamIn in;
    in.targetUid = uin;
    queueRequest({kCmdQueryAllInfoTeam, true, in});
}

void CommData::genrequestChatMsg(bool chatRoom) {
    if (!checkNeedRefresh(*this, chatRoom ? REFRESH_CHAT_POLL : REFRESH_WORLD_MSG, 0))
        return;
    ORVL::TRecvSpeakerParamIn chat;
    chat.uid = uidText();
    queueRequest({kCmdRecvChatMsg, false, chat});
    if (m_stProfile.leagueSelf.leagueId != 0) {
        ORVL::TRecvLeagueChatMsgParamIn league;
        league.uid = uidText();
        queueRequest({kCmdRecvLeagueMsg, false, league});
    }
}

void CommData::genrequestNewAchi(bool showWaiting) {
    if (!checkNeedRefresh(*this, REFRESH_ACHIEVEMENT, 0))
        return;
    ORVL::TGetAllHonorParamIn in;
    in.uid = uidText();
    queueRequest({kCmdGetAllAchi, showWaiting, in});
}

void CommData::requestPersonalMsg(int kind, int count, bool flag, bool force) {
    if (!force && !checkNeedRefresh(*this, REFRESH_PERSONAL_MSG, 0))
        return;
    ORVL::TReadMsgParamIn in;
    in.uid = uidText();
    in.category = static_cast<int16_t>(kind);
    in.count = count;
    in.mailboxOpen = flag;
    queueRequest({kCmdReadMsg, false, in});
}

void CommData::requestGetAawrd(int command, const AwardClaim& claim) {
    if (!claimFits(command, claim)) {
        appLog("CommData: an award claim of command %d with record %zu of the claim is not sent\n", command,
               claim.index());
        return;
    }
    // The PvE star box is claimed whatever the store holds; the others may bring equipment.
    if (command != kCmdPveStarAward && static_cast<int>(m_vEquipStore.size()) >= kEquipStoreLimit) {
        showToast("装备库满，请清理装备！");
        return;
    }
    if (command == kCmdHandleGift) {
        ORVL::THandleGiftMsgParamIn in = std::get<ORVL::THandleGiftMsgParamIn>(claim);
        in.uid = uidText();
        queueRequest({command, true, in});
        return;
    }
    TModelRequest request;
    request.cmd = command;
    request.showWaiting = true;
    std::visit([&request](const auto& record) { request.record = record; }, claim);
    queueRequest(std::move(request));
}

int32_t CommData::onRequestRankList(int tab, bool showWaiting) {
    ORVL::TGetRankListParamIn in;
    in.uid = uidText();
    if (tab >= 0 && tab <= 3) {
        const TRankTabRequest& row = kRankTabs[tab];
        if (!checkNeedRefresh(*this, row.refreshKind, 0))
            return 0;
        in.rankType = row.rankType;
        in.count = 200;
        in.listFlag = 1;
    } else if (tab == 4) {
        in.rankType = 9;
        in.count = 3;
        in.listFlag = 0;
    } else {
        return 0;
    }
    // A call that sends nothing leaves the tab of the request in flight, under which
    // the reply files its rows.
    if (!queueRequest({kCmdGetRankList, showWaiting, in}))
        return 0;
    m_nPendingRankTab = tab;
    return tab <= 1 ? 1 : 0;
}

void CommData::requestRandFriendList(bool showWaiting) {
    ORVL::TFriendGetRandomListParamIn in;
    in.uid = uidText();
    in.battleScore = m_stProfile.rankBattle.score;
    in.level = m_stProfile.avatarLvl;
    queueRequest({kCmdRandomGetList, showWaiting, in});
}

void CommData::requestProfileEx() {
    if (!checkNeedRefresh(*this, REFRESH_PROFILE_EXT, 0))
        return;
    ORVL::TQueryUserProfileExtParamIn in;
    in.uid = uidText();
    queueRequest({kCmdProfileDbEx, false, in});
}

} // namespace tessel
