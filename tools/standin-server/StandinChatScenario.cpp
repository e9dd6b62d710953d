/*
 * Builds play's friend list and its world and private messages, and the replies to 101 and 245
 * that repeat those messages with one more said by the player. The lists are made afresh on each
 * call from fixed values, so the replies and the standing lists agree without shared state. Times
 * count from one base moment, and each list keeps its own order: world chat newest first, private
 * chat oldest first.
 */
#include "StandinChatScenario.h"

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ChatFixtures.h"
#include "HotDataKeys.h"
#include "SocialGameCommDef.h"

namespace standin {

namespace StandinChatScenarioFile {

const uint32_t kCmdChatMsg = 101;
const uint32_t kCmdPrivateChatSend = 245;
const int32_t kChatTime = 1797436000;
const int32_t kWeakerPower[2] = {5000, 3000};
// The friends' VIP levels in list order: one and two digits, and one without.
const char* const kFriendVip[4] = {"3", "12", "0", "7"};

} // namespace StandinChatScenarioFile

using namespace StandinChatScenarioFile;
using ORVL::fixtures::chatMessage;
using ORVL::fixtures::privateMessage;

std::vector<ORVL::THotDataInfo> playFriends() {
    std::vector<ORVL::THotDataInfo> out = playRobberyFriends();
    for (int i = 0; i < 2; ++i) {
        ORVL::THotDataInfo hot;
        hot.uid = kPlayChatFriendUids[i];
        if (i == 0)
            hot.values[ORVL::HOT_DATA_NICK] = kPlayChatFriendNick;
        hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(4 + i);
        hot.values[ORVL::HOT_DATA_LVL] = std::to_string(30 + i);
        hot.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(kWeakerPower[i]);
        out.push_back(hot);
    }
    // Runs over the whole list, so the robbery board's friends get their VIP levels here too; the
    // double bound keeps the index inside both the list and the table.
    for (size_t i = 0; i < out.size() && i < std::size(kFriendVip); ++i)
        out[i].values[ORVL::HOT_DATA_VIP_LVL] = kFriendVip[i];
    return out;
}

std::vector<SocialGame::MsgCont> playWorldChat() {
    return {chatMessage(10103, kChatTime + 120, "今晚一起押镖？", kPlayChatFriendNick, kPlayChatBadge),
            chatMessage(10101, kChatTime + 60, "城东有人摆擂台", kPlayRobberyFriendNicks[0]),
            chatMessage(20001, kChatTime, "新来的，请多关照")};
}

std::vector<ORVL::TPrivateMsg> playPrivateChat() {
    std::vector<ORVL::TPrivateMsg> out;
    for (int i = 0; i < 2; ++i) {
        // The second partner's talk starts 300 seconds after the first's and each answer comes 60
        // seconds later, giving offsets 0, 60, 300 and 360, so the list as a whole is oldest
        // first.
        const int32_t at = kChatTime + 300 * i;
        out.push_back(
            privateMessage(kPlayRobberyFriendUids[i], kPlayRobberyFriendNicks[i], at, "少侠近来可好？", true));
        out.push_back(
            privateMessage(kPlayRobberyFriendUids[i], kPlayRobberyFriendNicks[i], at + 60, "一切安好", false));
    }
    return out;
}

ORVL::TUserPrivateMsgInfo playPrivateChatInfo(std::vector<ORVL::TPrivateMsg> messages) {
    return ORVL::fixtures::privateChats(std::move(messages));
}

// The zones must already be in commConfByZone, since only existing entries get the key.
void addPlayChatConf(ORVL::TConfData& conf) {
    conf.commConf["open_speaker_lvl"] = kPlayOpenSpeakerLevel;
    for (auto& zone : conf.commConfByZone)
        zone.second["open_speaker_lvl"] = kPlayOpenSpeakerLevel;
}

std::vector<ScenarioEntry> playChatReplies(uint32_t playerUid) {
    ORVL::TAddSpeakerParamOut world;
    world.messages = playWorldChat();
    // 600 is later than the offsets in both lists, so the sent text goes to the front here and to
    // the back of the private list below.
    world.messages.insert(world.messages.begin(), chatMessage(playerUid, kChatTime + 600, kPlayChatSaid));
    std::vector<ORVL::TPrivateMsg> talk = playPrivateChat();
    talk.push_back(
        privateMessage(kPlayRobberyFriendUids[0], kPlayRobberyFriendNicks[0], kChatTime + 600, kPlayChatSaid, false));
    return {recordReply(kCmdChatMsg, world), bareReply(kCmdPrivateChatSend, playPrivateChatInfo(std::move(talk)))};
}

} // namespace standin
