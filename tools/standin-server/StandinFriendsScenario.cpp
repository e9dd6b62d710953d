/*
 * Makes the player records behind play's friend screens. One helper turns an id, name, level and
 * picture into a hot-data record, and the requests, random friends and searchable player are all
 * built through it, while the friend book packs friends and requests into one byte string.
 */
#include "StandinFriendsScenario.h"

#include <string>

#include "HotDataKeys.h"
#include "Jce.h"
#include "SocialMsg.h"
#include "StandinChatScenario.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace standin_friends_scenario {

// Hot-data values are text, so numbers are converted here. Score, beauty count and VIP level
// derive from level alone, which keeps records repeatable: level 28 gives 25200, 0 and 1.
ORVL::THotDataInfo friendsPlayer(const std::string& uid, const std::string& nick, int32_t level, int32_t head) {
    ORVL::THotDataInfo hot;
    hot.uid = uid;
    hot.values[ORVL::HOT_DATA_NICK] = nick;
    hot.values[ORVL::HOT_DATA_LVL] = std::to_string(level);
    hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(head);
    hot.values[ORVL::HOT_DATA_HEAD_STYLE] = "3";
    hot.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(level * 900);
    hot.values[ORVL::HOT_DATA_BEAUTY_CNT] = std::to_string(level % 4);
    hot.values[ORVL::HOT_DATA_VIP_LVL] = std::to_string(level % 3);
    return hot;
}

} // namespace standin_friends_scenario

namespace sfs = standin_friends_scenario;

std::vector<ORVL::THotDataInfo> playFriendRequests() {
    return {sfs::friendsPlayer(kPlayFriendRequesterUids[0], "狗杂种", 28, 2),
            sfs::friendsPlayer(kPlayFriendRequesterUids[1], "白万剑", 35, 3)};
}

std::vector<ORVL::THotDataInfo> playRandomFriends() {
    const char* const nicks[5] = {"石清", "闵柔", "丁珰", "谢烟客", "贝海石"};
    std::vector<ORVL::THotDataInfo> out;
    // Levels run from 36 to 40 and pictures go 2, 3, 4, 5, 2. The bound must fit both nicks and
    // kPlayRandomFriendUids.
    for (int i = 0; i < 5; ++i)
        out.push_back(sfs::friendsPlayer(kPlayRandomFriendUids[i], nicks[i], 36 + i, 2 + i % 4));
    return out;
}

ORVL::THotDataInfo playSearchablePlayer() {
    return sfs::friendsPlayer(kPlaySearchableUid, kPlaySearchableNick, 41, 4);
}

std::string playFriendBook() {
    ORVL::TFriendGetListParamOut lists;
    lists.friends = playFriends();
    lists.requests = playFriendRequests();
    return taf::jceBytes(lists);
}

void addPlayFriendConf(ORVL::TConfData& conf) {
    // Edits existing rows only, so the VIP rows must already be there; level 6 gets 60.
    for (ORVL::TVipPrivilegeCF& row : conf.vipPrivileges)
        if (row.vipLevel >= kPlayVipLevel)
            row.friendLimit = playFriendLimit(row.vipLevel);
}

} // namespace standin
