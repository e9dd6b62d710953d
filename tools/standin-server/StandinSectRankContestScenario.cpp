/*
 * Fills the configuration for the ladder of one sect and prebuilds the answers to the requests
 * made on it. The configuration part writes award tables, a token and message templates; the reply
 * part builds a ladder, a won challenge, three award payments and a list of messages that refer to
 * the same sect, token and templates. The two parts share constants rather than state, and the
 * template ids are written out again in the messages, so a changed id has to match in both. The
 * ladder is built twice, with the player at rank 8 before the win and at 5 after it.
 */
#include "StandinSectRankContestScenario.h"

#include <string>

#include "ConfBuilder.h"
#include "GeneralMsg.h"
#include "MessageFixtures.h"
#include "ProfileExt.h"
#include "SocialMsg.h"

namespace standin {

namespace sect_rank_contest_scenario {

const uint32_t kCmdReadMsg = 94;
const uint32_t kCmdJoinByPk = 126;
const uint32_t kCmdGetPkUser = 130;
const uint32_t kCmdWeekAward = 131;
const uint32_t kCmdPrestigeAward = 134;
const uint32_t kCmdTopAward = 135;
const uint32_t kCmdRefreshRankDb = 138;
const int32_t kAwardCharm = 22;
const int32_t kAwardMoney = 2;
const char* const kPlayUid = "10001";

ORVL::TPvpCDAward pay(int32_t from, int32_t end, int32_t honor, int32_t prestige) {
    ORVL::TPvpCDAward row;
    row.rankFrom = from;
    row.rankEnd = end;
    row.honor = honor;
    row.prestige = prestige;
    return row;
}

ORVL::TPvpMeiliAward charm(int32_t from, int32_t end, int32_t value) {
    ORVL::TPvpMeiliAward row;
    row.rankFrom = from;
    row.rankEnd = end;
    row.charm = value;
    return row;
}

ORVL::TPvpWeekAward daily(int32_t from, int32_t end, int32_t value) {
    ORVL::TPvpWeekAward row;
    row.rankFrom = from;
    row.rankEnd = end;
    row.packetId = kPlaySectRankPacket;
    row.charm = value;
    return row;
}

ORVL::TPvpHistoryRankAward best(int32_t end) {
    ORVL::TPvpHistoryRankAward row;
    row.sectId = kPlaySectRankSect;
    row.rankEnd = end;
    row.packetId = kPlaySectRankPacket;
    return row;
}

// The player in the sect at rank, with challenges left.
ORVL::TRankDb record() {
    ORVL::TRankDb rank;
    rank.sectId = kPlaySectRankSect;
    rank.challengesLeft = kPlaySectRankChallenges;
    rank.honor = 260;
    return rank;
}

ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

// The name goes in under the key vnm, the placeholder in the titles that
// addPlaySectRankContestConf writes, so the two spellings must stay the same.
ORVL::TTitleRecordDb message(int32_t id, int16_t templateId, const std::string& who, int32_t time) {
    ORVL::TTitleRecordDb r;
    r.msgId = id;
    r.title.templateId = templateId;
    r.title.params["vnm"] = who;
    r.time = time;
    return r;
}

} // namespace sect_rank_contest_scenario

void addPlaySectRankContestConf(ORVL::TConfData& conf) {
    using namespace sect_rank_contest_scenario;
    // Neighbouring rows share a bound, so they cover each rank just once only when rankEnd is read
    // as exclusive: ranks 1 to 3, 4 to 10 and 11 to 50.
    conf.pvpCDAwards[kPlaySectRankSect] = {pay(1, 4, 40, 8), pay(4, 11, 20, 5), pay(11, 51, 10, 2)};
    conf.pvpMeiliAwards[kPlaySectRankSect] = {charm(1, 11, 10), charm(11, 51, 5)};
    conf.pvpWeekAwards[kPlaySectRankSect] = {daily(1, 4, 30), daily(4, 11, 20), daily(11, 51, 10)};
    conf.pvpHistoryRankAwards[kPlaySectRankSect] = {best(11), best(4), best(2)};
    conf.packetInfos[kPlaySectRankPacket] = tessel::confPacket(kPlaySectRankPacket, {{kPlaySectRankToken, 2}});
    // The lookup inserts an empty item when none is held, and itemId 0 tells that case apart. An
    // item already configured keeps its name and icon and only has its price replaced.
    ORVL::TItemInfoCF& token = conf.itemInfos[kPlaySectRankToken];
    if (token.itemId == 0) {
        token = tessel::confItem(kPlaySectRankToken, "挑战令");
        token.iconId = std::to_string(kPlaySectRankTokenIcon);
    }
    token.yuanBaoPrice = kPlaySectRankTokenPrice;
    // Paired by position with kPlaySectRankTemplates: 79 tells of a lost rank, 97 of a won
    // challenge, 83 of a repelled one. Reordering one list alone would put the wrong text on a
    // message.
    const char* const titles[] = {"${vnm}向你发起挑战，你的排名下降了", "你挑战${vnm}成功，排名上升了",
                                  "${vnm}挑战你失败了"};
    for (size_t i = 0; i < 3; ++i) {
        ORVL::TTitleTemplateCF t;
        t.kind = kPlaySectRankTemplates[i];
        t.category = kPlaySectRankMsgCategory;
        t.title = titles[i];
        conf.titleTemplates[t.kind] = t;
        // A zone's own templates replace the shared ones, so the zone the player enters holds them too.
        for (auto& zone : conf.titleTemplatesByZone)
            zone.second[t.kind] = t;
    }
}

std::vector<ORVL::TArenaUserData> playSectRankLadder(const std::string& uid, int32_t ownRank) {
    std::vector<ORVL::TArenaUserData> out;
    for (int32_t r = 1; r <= kPlaySectRankLadder; ++r) {
        ORVL::TArenaUserData m;
        // The other members' uids have six digits, such as 210003 for rank 3, so they can't equal
        // kPlayUid. An ownRank outside 1 to 20 would leave the player out of the list.
        m.uid = r == ownRank ? uid : "2" + std::to_string(10000 + r);
        m.name = r == ownRank ? "少侠" : "昆仑弟子" + std::to_string(r);
        m.listValue = 30 + r;
        m.fightPower = 5000 - 100 * r;
        m.rank = r;
        m.petId = 1002;
        m.sectId = kPlaySectRankSect;
        m.appearance = 1 + r % 5;
        m.topListValue = 100 - r;
        out.push_back(m);
    }
    return out;
}

std::vector<ScenarioEntry> playSectRankContestReplies() {
    using namespace sect_rank_contest_scenario;
    std::vector<ScenarioEntry> out;
    ORVL::TGetRankViewParamOut view;
    view.ownRank = kPlaySectRankOwn;
    view.users = playSectRankLadder(kPlayUid, kPlaySectRankOwn);
    out.push_back(recordReply(kCmdGetPkUser, view));

    ORVL::fixtures::PkReportBuilder report;
    report.result(1).award(kAwardCharm, 0, kPlaySectRankCharm);
    report.selfCard(1002, 3000, 30).oppCard(1003, 100, 30);
    report.round(1, 1).hit(true, -100, false);
    ORVL::TJoinSectsByPKParamOut pk;
    pk.ownRank = kPlaySectRankAfterWin;
    pk.rankData = record();
    // record() starts with 4 challenges, and the one just fought leaves 3.
    pk.rankData.challengesLeft = kPlaySectRankChallenges - 1;
    pk.userRankInfo.rankBefore = kPlaySectRankOwn;
    pk.userRankInfo.rankAfter = kPlaySectRankAfterWin;
    pk.userRankInfo.users = playSectRankLadder(kPlayUid, kPlaySectRankAfterWin);
    pk.userRankInfo.pkReport = report.build();
    out.push_back(recordReply(kCmdJoinByPk, pk));

    ORVL::TDoRankAwardsParamOut week;
    week.ownRank = kPlaySectRankOwn;
    week.rankData = record();
    week.rankData.weekAwardState = 2;
    // The 20 charm is what the daily row for ranks 4 to 10 holds, and the player stands at 8.
    week.rankAwards.awards = {award(kAwardCharm, 0, 20), award(kAwardMoney, 0, 3000)};
    out.push_back(recordReply(kCmdWeekAward, week));

    ORVL::TGetPrestigeAwardParamOut prestige;
    prestige.rankData = record();
    prestige.awardValue = kPlaySectRankPrestige;
    out.push_back(recordReply(kCmdPrestigeAward, prestige));

    ORVL::TGetHistoryMaxScoreAwardParamOut top;
    top.rankData = record();
    top.awards = {award(1, kPlaySectRankToken, 2)};
    out.push_back(recordReply(kCmdTopAward, top));

    out.push_back(bareReply(kCmdRefreshRankDb, record()));

    ORVL::TReadMsgParamOut msgs;
    // Oldest first, at 600, 300 and 60 before the default server time, with one message for each
    // template that addPlaySectRankContestConf defines.
    msgs.newMsgs = {message(1, 79, "昆仑弟子3", kDefaultServerTime - 600),
                    message(2, 97, "昆仑弟子9", kDefaultServerTime - 300),
                    message(3, 83, "昆仑弟子12", kDefaultServerTime - 60)};
    // Keyed by the same category the templates carry, so the read of category 3 gets these
    // messages.
    out.push_back(keyedBy(1, std::to_string(kPlaySectRankMsgCategory), recordReply(kCmdReadMsg, msgs)));
    return out;
}

} // namespace standin
