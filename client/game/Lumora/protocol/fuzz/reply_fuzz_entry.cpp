#include "reply_fuzz_entry.h"
#include "jce_fuzz_decode.h"
#include "reply_fuzz_records.h"
#include "reply_fuzz_state_records.h"

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "CampaignMsg.h"
#include "CityBattleMsg.h"
#include "CommandTable.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "OrvlProtocol.h"
#include "ReplyBuilders.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "SocialGameCommDef.h"
#include "TournamentMsg.h"
#include "TC_Base64.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Selector of the first byte: even picks the record decoders, odd the dispatch.
const uint8_t kRecordsMode = 0;
const uint8_t kDispatchMode = 1;

// The game server's reply frame, raw and as the request queue takes it off the
// wire (Base64 text first). Bytes left over can never exceed the bytes given.
void decodeReplyFrame(const char* data, size_t size) {
    tessel::OrvlProtocol::packs reply;
    unsigned int left = static_cast<unsigned int>(size);
    try {
        reply.Decode(data, left);
        if (left > size) {
            fprintf(stderr, "reply fuzz: more bytes left than given\n");
            abort();
        }
    } catch (const tessel::OrvlProtocol_Invalid&) {
    }
    std::string frame;
    if (taf::TC_Base64::decode(std::string(data, size), frame)) {
        tessel::OrvlProtocol::packs fromText;
        unsigned int n = static_cast<unsigned int>(frame.size());
        try {
            fromText.Decode(frame.data(), n);
        } catch (const tessel::OrvlProtocol_Invalid&) {
        }
    }
}

void decodeRecords(const uint8_t* data, size_t size) {
    jceFuzzWhole<ORVL::TConfData>(data, size);
    jceFuzzWhole<ORVL::TCommondInfo>(data, size);
    decodeReplyFrame(reinterpret_cast<const char*>(data), size);
    fuzzReplyRecords(data, size);
    fuzzStateRecords(data, size);
}

std::string withMode(uint8_t mode, const std::string& body) {
    return std::string(1, static_cast<char>(mode)) + body;
}

// The commands whose reply handler is built, ascending: the dispatch picks one by index.
const std::vector<int>& handledCmds() {
    static const std::vector<int> cmds = [] {
        std::vector<int> out;
        for (int cmd = tessel::kFirstRoutedCmd; cmd <= tessel::kLastRoutedCmd; ++cmd) {
            const tessel::TCommandRoute* route = tessel::findCommandRoute(cmd);
            if (route != nullptr && route->route == tessel::ROUTE_HANDLER)
                out.push_back(cmd);
        }
        return out;
    }();
    return cmds;
}

// One bench for the process: its model is renewed for every input.
tessel::ReplyHarness& bench() {
    static std::unique_ptr<tessel::ReplyHarness> b(new tessel::ReplyHarness());
    return *b;
}

// Input after the mode byte: the command's index, the status (big-endian int16),
// then the reply data (JCE bytes). The result must be one the dispatcher may give.
void dispatch(const uint8_t* data, size_t size) {
    if (size < 3)
        return;
    const std::vector<int>& cmds = handledCmds();
    const int cmd = cmds[data[0] % cmds.size()];
    const int16_t status = static_cast<int16_t>((data[1] << 8) | data[2]);
    const std::string reply(reinterpret_cast<const char*>(data + 3), size - 3);

    tessel::ReplyHarness& b = bench();
    b.freshModel();
    b.fillSmallWorld();
    b.recordRequests().tasks.clear();
    b.arm(cmd);
    const tessel::TProtocolParseResult r = b.replyData(cmd, reply, status);
    const bool expected = r.code == status || r.code == tessel::ProtocolData::kDecodeFailedCode;
    if (!r.accepted || !expected) {
        fprintf(stderr, "reply fuzz: command %d status %d gave accepted %d code %d\n", cmd, status, r.accepted, r.code);
        abort();
    }
}

std::string dispatchInput(int cmd, int16_t status, const std::string& reply) {
    const std::vector<int>& cmds = handledCmds();
    size_t index = 0;
    while (index < cmds.size() && cmds[index] != cmd)
        ++index;
    if (index == cmds.size())
        abort(); // a seed for a command without a handler is a fault in the seeds
    std::string input = withMode(kDispatchMode, std::string(1, static_cast<char>(index)));
    input.push_back(static_cast<char>((static_cast<uint16_t>(status) >> 8) & 0xFF));
    input.push_back(static_cast<char>(static_cast<uint16_t>(status) & 0xFF));
    return input + reply;
}

std::vector<std::string> recordSeeds() {
    std::vector<std::string> seeds;

    ORVL::TConfData conf;
    conf.value0 = -5;
    conf.moduleVersions[1] = "1.0.3";
    conf.moduleVersions[70000] = std::string(300, 'v');
    conf.intLists[2] = {1, -1, 300, 70000};
    conf.commConf["key"] = "value";
    conf.commConfByZone[3]["k"] = "v";
    conf.errorMessages[-1] = "error";
    conf.guideStoryGroups[1][2] = 3;
    conf.triggerStoryGroups[1][2][3] = 4;
    conf.beautySounds[1001][1] = {"a.ogg", "b.ogg"};
    conf.beautyCountAwards[5][2] = 9;
    conf.intValues2[146] = 146;
    // A few configuration rows: nested records, lists of records, deep maps.
    conf.itemInfos[1001].name = "item";
    conf.packetInfos[2001].items.resize(2);
    conf.pveMaps[1].levels.resize(1);
    conf.pveMaps[1].levels[0].firstAwards.resize(1);
    conf.speciesInfos[5].myEquips[1] = {3};
    conf.beauties[1005].pkAttr.param7[1] = 2;
    conf.lotteryEquipLvls[1][2][3].param0 = 4;
    conf.chainActives[1][2].bindShops.resize(1);
    seeds.push_back(taf::jceBytes(conf));

    ORVL::TCommondInfo info;
    info.clientVersion = 2201;
    info.patchVersion = 2201;
    info.sdkName = "sdk";
    seeds.push_back(taf::jceBytes(info));

    // A reply frame (command 7, status -3001) and its Base64 text.
    const std::string replyFrame("\x00\x00\x00\x18\x00\x01\x00\x00\x00\x01\xF4\x47"
                                 "\x00\x00\x00\x07\x00\x00\x00\x04"
                                 "BgI0",
                                 24);
    seeds.push_back(replyFrame);
    seeds.push_back(taf::TC_Base64::encode(replyFrame));
    for (std::string& reply : fuzzReplyRecordSeeds())
        seeds.push_back(reply);
    for (std::string& reply : fuzzStateRecordSeeds())
        seeds.push_back(reply);
    return seeds;
}

} // namespace

void replyFuzzOne(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    if ((data[0] & 1) == kRecordsMode)
        decodeRecords(data + 1, size - 1);
    else
        dispatch(data + 1, size - 1);
}

std::vector<std::string> replyFuzzRecordSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& s : recordSeeds())
        seeds.push_back(withMode(kRecordsMode, s));
    return seeds;
}

std::vector<std::string> replyFuzzDispatchSeeds() {
    using namespace tessel;
    // A notify that touches items, a general's details, equipment and a sect.
    ORVL::TDataNotify notify;
    notify.changes[2][SmallWorld::kItemId] = "7";
    notify.changes[8][SmallWorld::kHeroId] = "1|2|3|4|5|950|6&7|501";
    notify.changes[6][SmallWorld::kSwordId * 1000 + 2] = "2";
    notify.changes[4][SmallWorld::kGeneralB] = "1";
    std::vector<std::string> seeds;
    for (int cmd : handledCmds()) {
        seeds.push_back(dispatchInput(cmd, 0, defaultReplyData(cmd, notify)));
        seeds.push_back(dispatchInput(cmd, 7, defaultReplyData(cmd, notify)));
    }

    ORVL::TEnterGameParamOut enter;
    enter.configData = confGzip(SmallWorld::conf());
    enter.loginData = SmallWorld::loginData();
    enter.serverTime = 1700000000;
    seeds.push_back(dispatchInput(CMD_ENTER_GAME, 0, taf::jceBytes(enter)));

    ORVL::TPkNewPveLvlBossHighGradeParamOut boss;
    boss.pkReport.awards.resize(3);
    boss.pkReport.awards[0].type = ORVL::AWARD_ESCOTERICA;
    boss.pkReport.awards[0].param2 = SmallWorld::kSectId;
    boss.pkReport.awards[1].type = ORVL::AWARD_REPUTATION;
    boss.pkReport.awards[1].id = 202;
    boss.result.mapId = SmallWorld::kMapId;
    boss.result.openedMapId = 2;
    boss.result.triggeredEvents = {1, 2};
    seeds.push_back(dispatchInput(CMD_PK_PVE_LVL_BOSS_STAR, 0, taf::jceBytes(boss)));

    ORVL::TQueryPlayerMatrixParamOut board;
    board.rankBattle.grid.resize(2);
    board.rankBattle.grid[1].resize(2);
    board.hotData["1"].uid = "20005";
    seeds.push_back(dispatchInput(CMD_JU_ZHEN, 0, taf::jceBytes(board)));

    // Beauty awards whose text holds a record body, the first one twice.
    ORVL::TGetChargeGiftParamOut gift;
    ORVL::TBeautyInfo beauty;
    beauty.beauty.beautyId = 1003;
    beauty.beauty.state = 3;
    gift.awards.resize(3);
    gift.awards[0].type = ORVL::AWARD_BEAUTY;
    gift.awards[0].id = 1003;
    gift.awards[0].text5 = taf::jceBytes(beauty);
    gift.awards[1] = gift.awards[0];
    gift.awards[2].type = ORVL::AWARD_ITEM;
    seeds.push_back(dispatchInput(CMD_GET_CHARGE_GIFT, 0, taf::jceBytes(gift)));

    // Friends' main beauties whose general names are cut at a GBK-aware "_".
    tessel::TBareReply<std::vector<ORVL::TPKProfileWrapper>> mains;
    mains.value.resize(2);
    mains.value[0].general.general.ownerKey = "20005_name";
    mains.value[1].general.general.ownerKey = std::string("\x81\x5F\x41\x5F\x42", 5);
    seeds.push_back(dispatchInput(CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, 0, taf::jceBytes(mains)));

    // An inheritance of four records, two of them owned.
    ORVL::TInheritOut inherit;
    inherit.generals.resize(4);
    inherit.generals[0].general.petId = SmallWorld::kHeroId;
    inherit.generals[0].fightPower = 950;
    inherit.generals[1].general.petId = SmallWorld::kGeneralB;
    seeds.push_back(dispatchInput(CMD_INHERIT, 0, taf::jceBytes(inherit)));

    // A new-year draw whose awards merge: two equipment pieces, two experience awards, a sect.
    ORVL::TNewYearLotteryParamOut newYear;
    newYear.awards.resize(5);
    newYear.awards[0].type = ORVL::AWARD_EQUIP;
    newYear.awards[1] = newYear.awards[0];
    newYear.awards[2].type = ORVL::AWARD_PET_EXP;
    newYear.awards[2].count = INT32_MAX;
    newYear.awards[3] = newYear.awards[2];
    newYear.awards[4].type = ORVL::AWARD_REPUTATION;
    newYear.awards[4].id = SmallWorld::kSectId2;
    seeds.push_back(dispatchInput(CMD_NEW_YEAR_TURN_TABLE, 0, taf::jceBytes(newYear)));

    // A final of three matches, the league pairings of two scenes, a mining of kind 2.
    ORVL::TGetAllFinalPlayerParamOut final;
    final.finalMatches.resize(3);
    final.finalMatches[0].player1.uid = "a";
    final.finalMatches[0].winnerUid = "a";
    seeds.push_back(dispatchInput(CMD_GET_FINAL_MATCH_PLAYERS, 0, taf::jceBytes(final)));
    tessel::TBareReply<std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>>> joint;
    joint.value[1].resize(1);
    joint.value[3].resize(2);
    seeds.push_back(dispatchInput(CMD_QUERY_CITY_LEAGUE, 0, taf::jceBytes(joint)));
    ORVL::TLeagueExcavateParamOut mine;
    mine.resource.result.resourceKind = 2;
    mine.resource.result.amount = -7;
    mine.member.uid = std::to_string(SmallWorld::kUid);
    seeds.push_back(dispatchInput(CMD_EXCAVATE, 0, taf::jceBytes(mine)));
    return seeds;
}

std::vector<std::string> replyFuzzSeeds() {
    std::vector<std::string> seeds = replyFuzzRecordSeeds();
    for (std::string& s : replyFuzzDispatchSeeds())
        seeds.push_back(std::move(s));
    return seeds;
}
