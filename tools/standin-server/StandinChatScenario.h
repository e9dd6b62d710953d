// The chat's answers on "play": the friend list of four (the robbery board's two,
// the strongest first, and two weaker ones, one without a nickname), the world
// messages of 102, one with a badge, the private messages of 246 with two
// partners, and 101 and 245 answering the same lists with the sent text on top;
// world chat open at the player's level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "SocialMsg.h"
#include "StandinRobberyPanelsScenario.h"
#include "StandinScenarioWriter.h"

namespace ORVL {
struct TConfData;
}

namespace standin {

// All of play's friends: the robbery board's kPlayRobberyFriendCount first, then two weaker;
// their VIP levels 3, 12, 0 and 7.
const int kPlayFriendCount = kPlayRobberyFriendCount + 2;
const char* const kPlayChatFriendUids[2] = {"10103", "10104"};
const char* const kPlayChatFriendNick = "柳如烟"; // the third; the fourth has no nickname
std::vector<ORVL::THotDataInfo> playFriends();

// What the player sends in a walk: 101 and 245 answer their lists with it on top.
const char* const kPlayChatSaid = "hello";
// The badge of the newest world message.
const char* const kPlayChatBadge = "侠";
// Newest first, as 102 answers them.
std::vector<SocialGame::MsgCont> playWorldChat();
// Oldest first: one received and one sent message with each of the first two friends.
std::vector<ORVL::TPrivateMsg> playPrivateChat();
// The private chat's reply record of those messages.
ORVL::TUserPrivateMsgInfo playPrivateChatInfo(std::vector<ORVL::TPrivateMsg> messages);

// "open_speaker_lvl" in the shared and every zone's settings, below the player's level.
const char* const kPlayOpenSpeakerLevel = "30";
void addPlayChatConf(ORVL::TConfData& conf);
// 101 and 245.
std::vector<ScenarioEntry> playChatReplies(uint32_t playerUid);

} // namespace standin
