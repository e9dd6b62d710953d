// The private chat store: one reply carries the messages received (tag 0) and
// sent (tag 1); they are merged into one list by time, the five most recent
// partners of the sent messages are kept for the partner picker, and a growing
// received list after the first reply raises the new-message flag of the home
// screen's dot. Main thread.
#include "CommData.h"

#include <algorithm>
#include <set>

namespace tessel {

namespace {

const int32_t kCmdPrivateChatRecv = 246;
const size_t kRecentPartners = 5;

} // namespace

bool sortPrivateChatMsgAscending(const ORVL::TPrivateMsg& a, const ORVL::TPrivateMsg& b) {
    return a.sendTime < b.sendTime;
}

void CommData::sortPrivateChatMsg(const ORVL::TUserPrivateMsgInfo& info) {
    m_vPrivateMsgs = info.sentMsgs;
    m_vPrivateMsgs.insert(m_vPrivateMsgs.end(), info.receivedMsgs.begin(), info.receivedMsgs.end());
    const size_t previous = static_cast<uint32_t>(m_nPrivateMsgCount);
    const size_t count = info.receivedMsgs.size();
    m_bPrivateMsgNew = previous != 0 && previous < count;
    m_nPrivateMsgCount = static_cast<int32_t>(std::min<size_t>(count, INT32_MAX));
    std::sort(m_vPrivateMsgs.begin(), m_vPrivateMsgs.end(), sortPrivateChatMsgAscending);

    std::vector<ORVL::TPrivateMsg> sent = info.sentMsgs;
    std::sort(sent.begin(), sent.end(), sortPrivateChatMsgAscending);
    m_vPrivateChatPartners.clear();
    std::set<std::string> met;
    for (auto msg = sent.rbegin(); msg != sent.rend() && m_vPrivateChatPartners.size() < kRecentPartners; ++msg) {
        if (met.insert(msg->peerUid).second)
            m_vPrivateChatPartners.push_back({msg->peerUid, msg->peerName});
    }
}

void CommData::loadPrivateChatMsg() {
    ORVL::TPrivateChatRecvIn in;
    in.zoneId = m_nZoneId;
    in.uid = uidText();
    queueRequest({kCmdPrivateChatRecv, false, in});
}

} // namespace tessel
