/*
 * Makes the random players for the greeting pop-up and the replies that carry them or an error. A
 * caller builds a list with greetPlayer or greetPlayers and hands it to greetReplies, while
 * addGreetConf registers the text for the code that greetErrorReplies sends.
 */
#include "StandinGreetScenario.h"

#include "HotDataKeys.h"
#include "SocialMsg.h"

namespace standin {

const char kGreetErrorText[] = "对方好友已满，无法添加";

namespace {

const uint32_t kGreetCmdFriendRequest = 59;
const uint32_t kGreetCmdRandomPlayers = 64;
const int kGreetHeadPictures = 5;
const int kGreetFirstLevel = 10;
const int kGreetHeadPicBase = 10000;
const int kGreetFirstUin = 90001;

} // namespace

void addGreetConf(ORVL::TConfData& conf) {
    conf.errorMessages[kGreetErrorCode] = kGreetErrorText;
}

// An empty argument leaves its key out of the map instead of storing an empty string, so a test
// can produce a player who lacks that value.
ORVL::THotDataInfo greetPlayer(const std::string& uin, const std::string& nick, const std::string& level,
                               const std::string& head) {
    ORVL::THotDataInfo p;
    p.uid = uin;
    if (!nick.empty())
        p.values[ORVL::HOT_DATA_NICK] = nick;
    if (!level.empty())
        p.values[ORVL::HOT_DATA_LVL] = level;
    if (!head.empty())
        p.values[ORVL::HOT_DATA_HEAD_PIC] = head;
    return p;
}

std::vector<ORVL::THotDataInfo> greetPlayers(size_t n) {
    std::vector<ORVL::THotDataInfo> out;
    for (size_t i = 0; i < n; ++i) {
        const int k = static_cast<int>(i);
        // The sixth player (k = 5) is 90006 with level 15 and picture 10000 again, as the pictures
        // repeat after five.
        out.push_back(greetPlayer(std::to_string(kGreetFirstUin + k), "路人甲" + std::to_string(k + 1),
                                  std::to_string(kGreetFirstLevel + k),
                                  std::to_string(kGreetHeadPicBase + k % kGreetHeadPictures)));
    }
    return out;
}

// The success and error replies use the same reply form for each command, so change both functions
// together.
std::vector<ScenarioEntry> greetReplies(const std::vector<ORVL::THotDataInfo>& players, bool once) {
    return {
        bareReply(kGreetCmdRandomPlayers, players, 0, once),
        recordReply(kGreetCmdFriendRequest, ORVL::TFriendGetListParamOut(), 0, once),
    };
}

std::vector<ScenarioEntry> greetErrorReplies(bool once) {
    // Each with its record's empty form, which the client decodes on the error path too.
    return {
        bareReply(kGreetCmdRandomPlayers, std::vector<ORVL::THotDataInfo>(), kGreetErrorCode, once),
        recordReply(kGreetCmdFriendRequest, ORVL::TFriendGetListParamOut(), kGreetErrorCode, once),
    };
}

} // namespace standin
