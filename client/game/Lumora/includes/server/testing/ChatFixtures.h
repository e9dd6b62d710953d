// Test fixtures of the chat records: world and league messages with or without
// the sender's nickname ("chatnick") and badge ("chatcet"), private messages
// sent and received, the replies of the private-chat commands, and a league's
// members of every post. For tests only; link records_testing.
#pragma once

#include "LeagueDb.h"
#include "SocialMsg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {
namespace fixtures {

// One world or league message; an empty nick or badge leaves its key out.
SocialGame::MsgCont chatMessage(uint32_t senderUid, int32_t sendTime, const std::string& text,
                                const std::string& nick = std::string(), const std::string& badge = std::string());

// One private message with the partner; received false: the player sent it.
TPrivateMsg privateMessage(const std::string& peerUid, const std::string& peerName, int32_t sendTime,
                           const std::string& text, bool received);

// The reply of 245 and 246: the received messages and the sent ones.
TUserPrivateMsgInfo privateChats(std::vector<TPrivateMsg> messages);

// Messages with partners uid first, first + 1, ... ("侠客1", ...), one received and
// one sent each, a minute apart from sendTime on.
std::vector<TPrivateMsg> privateTalks(int partners, uint32_t first, int32_t sendTime);

// A member of the league: uid in decimal, the post (6 leader, 5 vice leader, 4 to 2
// the lower posts, any other a plain member).
TLeaguePlayersDb leagueMember(const std::string& uid, int32_t post);

} // namespace fixtures
} // namespace ORVL
