// The private chat store: one reply carries the messages received (tag 0) and
// sent (tag 1); they are merged into one list by time, the five most recent
// partners of the sent messages are kept for the partner picker, and a growing
// received list after the first reply raises the new-message flag of the home
// screen's dot. Main thread.
#include "CommData.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessel {

namespace {

const int32_t kCmdPrivateChatRecv = 246;
const size_t kRecentPartners = 5;

} // namespace

bool sortPrivateChatMsgAscending(const ORVL::TPrivateMsg& a, const ORVL::TPrivateMsg& b) {
    return a.sendTime < b.sendTime;
}

void CommData::sortPrivateChatMsg(const ORVL::TUserPrivateMsgInfo& info) {
    std::vector<ORVL::TPrivateMsg> msgs;
    msgs.reserve(info.sentMsgs.size() + info.receivedMsgs.size());
    msgs.insert(msgs.end(), info.sentMsgs.begin(), info.sentMsgs.end());
    msgs.insert(msgs.end(), info.receivedMsgs.begin(), info.receivedMsgs.end());
    sortPrivateChatMsg(std::move(msgs), info.sentMsgs.size());
}

void CommData::sortPrivateChatMsg(std::vector<ORVL::TPrivateMsg>&& msgs, size_t sentCount) {
    sentCount = std::min(sentCount, msgs.size());
    const size_t previous = static_cast<uint32_t>(m_nPrivateMsgCount);
    const size_t count = msgs.size() - sentCount;
    m_bPrivateMsgNew = previous != 0 && previous < count;
    m_nPrivateMsgCount = static_cast<int32_t>(std::min<size_t>(count, INT32_MAX));

    // The sent ones by time, newest last, for the partners; then the whole list.
    const auto sentEnd = msgs.begin() + static_cast<std::ptrdiff_t>(sentCount);
    std::sort(msgs.begin(), sentEnd, sortPrivateChatMsgAscending);
    m_vPrivateChatPartners.clear();
    std::set<std::string> met;
    for (auto msg = std::make_reverse_iterator(sentEnd);
         msg != msgs.rend() && m_vPrivateChatPartners.size() < kRecentPartners; ++msg) {
        if (met.insert(msg->peerUid).second)
            m_vPrivateChatPartners.push_back({msg->peerUid, msg->peerName});
    }
    std::sort(msgs.begin(), msgs.end(), sortPrivateChatMsgAscending);
    m_vPrivateMsgs = std::move(msgs);
}

void CommData::loadPrivateChatMsg() {
    ORVL::TPrivateChatRecvIn in;
    in.zoneId = m_nZoneId;
    in.uid = uidText();
    queueRequest({kCmdPrivateChatRecv, false, in});
}

} // namespace tessel
