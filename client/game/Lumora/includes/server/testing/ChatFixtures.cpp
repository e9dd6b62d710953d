/*
 * Builds chat and league records in memory, with no lookup of the users they name. privateTalks
 * makes its list through privateMessage, and privateChats can take that flat list and split it by
 * the received flag into the two lists of a reply.
 */
#include "ChatFixtures.h"

namespace ORVL {
namespace fixtures {

SocialGame::MsgCont chatMessage(uint32_t senderUid, int32_t sendTime, const std::string& text, const std::string& nick,
                                const std::string& badge) {
    SocialGame::MsgCont m;
    m.senderUid = senderUid;
    m.sendTime = sendTime;
    m.text = text;
    if (!nick.empty())
        m.extras["chatnick"] = nick;
    if (!badge.empty())
        m.extras["chatcet"] = badge;
    return m;
}

TPrivateMsg privateMessage(const std::string& peerUid, const std::string& peerName, int32_t sendTime,
                           const std::string& text, bool received) {
    TPrivateMsg m;
    m.text = text;
    m.sendTime = sendTime;
    m.peerUid = peerUid;
    m.received = received ? 1 : 0;
    m.peerName = peerName;
    return m;
}

TUserPrivateMsgInfo privateChats(std::vector<TPrivateMsg> messages) {
    TUserPrivateMsgInfo info;
    // Taken by value, so the messages can be moved out. Each side keeps the order of the input.
    for (TPrivateMsg& m : messages)
        (m.received != 0 ? info.receivedMsgs : info.sentMsgs).push_back(std::move(m));
    return info;
}

std::vector<TPrivateMsg> privateTalks(int partners, uint32_t first, int32_t sendTime) {
    std::vector<TPrivateMsg> out;
    for (int i = 0; i < partners; ++i) {
        const std::string uid = std::to_string(first + static_cast<uint32_t>(i));
        const std::string name = "侠客" + std::to_string(i + 1);
        // With 2 partners, first 100 and sendTime 1000, uid 100 gets times 1000 and 1060, uid 101
        // gets 1120 and 1180, so times rise through the whole list.
        out.push_back(privateMessage(uid, name, sendTime + 120 * i, "幸会", true));
        out.push_back(privateMessage(uid, name, sendTime + 120 * i + 60, "久仰", false));
    }
    return out;
}

TLeaguePlayersDb leagueMember(const std::string& uid, int32_t post) {
    TLeaguePlayersDb member;
    member.uid = uid;
    member.position = post;
    return member;
}

} // namespace fixtures
} // namespace ORVL
