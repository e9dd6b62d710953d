// General, team, secret book and prestige messages: the records given without
// field tables and the names that share one layout, checked by hand-written
// bytes. The general record nests configuration rows, spliced in with their
// own encoding.
#include "GeneralMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

using namespace recordtest;
using namespace ORVL;

namespace {

const char kGeneralNotify[] = "08 0C 1C";
// 49 0C is an empty list at tag 4. The 0B here closes the record nested at tag 5, not the purchase
// itself, which still needs its own end when nested.
const char kBuyResult[] = "0C 1C 2C 3C 49 0C 5A 0C 1C 0B"; // TBuyItemOut defaults

// The fields of a default TGeneralInfo, with the optional fields of tags 3 to
// 7 given by `optional`.
std::string generalFields(const std::string& optional = "") {
    const std::string ability = hex(encode(TAbility()));
    const std::string pk = hex(encode(TPkAttr()));
    // The numbers at tags 0 to 4 are zero, 69 0C is an empty list at tag 6, and BA opens a struct
    // at tag 11. The spliced rows follow their own encoders, so a change inside them does not
    // break the general tests.
    const std::string db = "0C 1C 2C 3C 4C " + at("5A", ability) + " 69 0C " + at("BA", pk);
    // Fields must stay in ascending tag order, so the optional ones go between the struct at tag 2
    // and the one at tag 8. That last struct has no fields to write by default but still leaves
    // its head and end, 8A 0B.
    return at("0A", db) + " 1C " + at("2A", pk) + (optional.empty() ? "" : " " + optional) + " 8A 0B";
}

template <typename T> void checkTeamSlotRequest() {
    T in;
    in.uid = "7";
    in.generalId = 12;
    in.opType = 1;
    in.teamSlot = 2;
    expectBytes(in, "06 01 37 10 0C 20 01 30 02");
}

template <typename T> void checkClassRequest() {
    T in;
    in.uid = "7";
    in.generalId = 10003;
    expectBytes(in, "06 01 37 11 27 13");
}

// The default reply shows that a zero result is written (0C) while a zero fightPower is left out.
// The second pass sets it to 6000, which appears as the int16 31 17 70 at tag 3 inside the
// general.
template <typename T> void checkClassReply() {
    T out;
    expectBytes(out, "0C " + at("1A", kBuyResult) + " " + at("2A", generalFields()) + " " + at("3A", kGeneralNotify));
    out.result = 3;
    out.general.fightPower = 6000;
    expectBytes(out,
                "00 03 " + at("1A", kBuyResult) + " " + at("2A", generalFields("31 17 70")) + " " + at("3A", kGeneralNotify));
}

} // namespace

TEST(TeamRequests, BattleTeamAndOffTeamShareOneLayout) {
    checkTeamSlotRequest<TModifyGeneralTeamParamIn>();
    checkTeamSlotRequest<TModifyOffTeamParamIn>();
}

TEST(TeamRequests, ByHand) {
    TSyncGeneralTeamParamIn sync;
    sync.uid = "7";
    sync.generalIds = {12, 10003};
    // Each list element has its own head at tag 0 and its own width: 12 fits an int8 (00 0C),
    // while 10003 needs an int16 (01 27 13).
    expectBytes(sync, "06 01 37 19 00 02 00 0C 01 27 13");

    TQueryAllInfoTeamParamIn team;
    team.targetUid = "88";
    expectBytes(team, "06 02 38 38");

    TQueryGeneralInfoBatParamIn bat;
    bat.uid = "7";
    bat.generalIds = {12};
    expectBytes(bat, "06 01 37 19 00 01 00 0C");

    TQueryGeneralInfoTeamParamIn own;
    own.uid = "7";
    expectBytes(own, "06 01 37");
}

TEST(GeneralRequests, ByHand) {
    TAddGeneralExpParamIn exp;
    exp.uid = "7";
    exp.count = 5;
    exp.petId = 12;
    exp.useCount = 5;
    expectBytes(exp, "06 01 37 1C 20 05 30 0C 40 05");

    TDismissPetParamIn dismiss;
    dismiss.uid = "7";
    dismiss.petId = 12;
    expectBytes(dismiss, "06 01 37 10 0C");

    TDismissPetFullParamIn full;
    full.uid = "7";
    full.petId = 12;
    full.lacksItems = true;
    expectBytes(full, "06 01 37 10 0C 20 01");

    checkClassRequest<TUpgradeGeneralClassParamIn>();
    checkClassRequest<TUpgradeNormalGeneralClassParamIn>();
}

// Optional flags of requests are written only when true.
TEST(GeneralRequests, OptionalFlagsOnlyWhenSet) {
    TRebuildGeneralParamIn rebuild;
    rebuild.uid = "7";
    rebuild.saleId = 33;
    rebuild.count = 1;
    rebuild.generalId = 12;
    expectBytes(rebuild, "06 01 37 10 21 20 01 30 0C");
    rebuild.advanced = true;
    expectBytes(rebuild, "06 01 37 10 21 20 01 30 0C 40 01");

    TGeneralChannelsOptParamIn point;
    point.uid = "7";
    point.petId = 12;
    point.pointIndex = 3;
    // The false flag at tag 3 is still written, as 3C, whereas the flag at tag 4 leaves no byte
    // until it is true.
    expectBytes(point, "06 01 37 10 0C 20 03 3C");
    point.advanced = true;
    point.third = true;
    expectBytes(point, "06 01 37 10 0C 20 03 30 01 40 01");
}

// The inheritance request has the zone at tag 0, the user at tag 1 and no tag 2.
TEST(TInheritIn, ZoneFirstAndNoTagTwo) {
    TInheritIn in;
    in.zoneId = 5;
    in.uid = "123";
    in.generalIds = {11, 10001};
    in.option = true;
    // The 0B in 00 0B is the value 11 after an int8 head, not a struct end. 10001 follows as 01 27
    // 11.
    expectBytes(in, "00 05 16 03 31 32 33 39 00 02 00 0B 01 27 11 40 01");
}

TEST(TeamReplies, ByHand) {
    expectBytes(TModifyGeneralTeamParamOut(), "09 0C " + at("1A", kGeneralNotify));

    TModifyOffTeamParamOut off;
    off.offTeam[2].generalId = 12;
    expectBytes(off, "09 0C 18 00 01 00 02 1A 00 0C 0B " + at("2A", kGeneralNotify));

    TQueryAllInfoTeamParamOut team;
    expectBytes(team, "09 0C 18 0C 29 0C");
    team.offTeamGenerals[1] = TGeneralInfo();
    team.equipGrid.resize(1);
    // The off-team generals at tag 3 are absent while empty, but the grid at tag 2 is written even
    // then, as 29 0C above. Its single empty row now gives 29 00 01 08 0C.
    expectBytes(team, "09 0C 18 0C 29 00 01 08 0C 38 00 01 00 01 " + at("1A", generalFields()));
}

TEST(GeneralReplies, ByHand) {
    expectBytes(TRebuildGeneralParamOut(),
                at("0A", kBuyResult) + " " + at("1A", generalFields()) + " " + at("2A", kGeneralNotify));
    checkClassReply<TUpgradeGeneralClassParamOut>();
    checkClassReply<TUpgradeNormalGeneralClassParamOut>();
    expectBytes(TGeneralChannelsOptParamOut(), at("0A", generalFields()) + " 19 0C " + at("2A", kGeneralNotify));

    TDismissPetParamOut dismiss;
    dismiss.dismiss.petId = 12;
    dismiss.dismiss.aux1 = 1;
    expectBytes(dismiss, "0A 00 0C 10 01 0B " + at("1A", kGeneralNotify));

    TDismissOut carried;
    carried.petId = 12;
    carried.aux1 = 1;
    carried.aux2 = 2;
    carried.aux3 = 3;
    carried.aux4 = 4;
    carried.aux5 = 5;
    // Distinct values from 1 to 5 tie each aux field to its own tag, so swapping two of them would
    // fail here.
    expectBytes(carried, "00 0C 10 01 20 02 30 03 40 04 50 05");

    TInheritOut inherit;
    inherit.returnedSouls = 3;
    inherit.returnedItems = 2;
    expectBytes(inherit, "09 0C " + at("1A", kGeneralNotify) + " 20 03 30 02");
}

TEST(BookRequests, ByHand) {
    TStudyEscotericaParamIn study;
    study.uid = "7";
    study.sectId = 105;
    study.bookId = 2001;
    // 105 (0x69) fits an int8, but 2001 (0x07D1) is above 127 and widens to an int16.
    expectBytes(study, "06 01 37 10 69 21 07 D1");

    TUpgradeSkillParamIn skill;
    skill.uid = "7";
    skill.generalId = 12;
    skill.skillId = 115;
    expectBytes(skill, "06 01 37 10 0C 20 73");

    TUnLockEscotericaParamIn unlock;
    unlock.uid = "7";
    unlock.generalId = 12;
    expectBytes(unlock, "06 01 37 10 0C 2C");

    TGetPrestigeAwardParamIn award;
    award.uid = "7";
    expectBytes(award, "06 01 37");
}

TEST(BookReplies, ByHand) {
    // The purchase is optional but, being a record, always written.
    expectBytes(TUpgradePrestigeExpParamOut(), "0C 19 0C " + at("2A", kGeneralNotify) + " " + at("3A", kBuyResult));
    expectBytes(TStudyEscotericaParamOut(), "0C " + at("1A", kGeneralNotify));

    TGetPrestigeAwardParamOut award;
    award.awardValue = 5;
    // A tag of 15 or more does not fit the half byte: F marks it and the next byte holds it, so FA
    // 10 opens a struct at tag 16. The first 0B closes that empty struct, the second the record at
    // tag 0.
    expectBytes(award, "0A FA 10 0B 0B 10 05 29 0C " + at("3A", kGeneralNotify));
}

// Command 92: the standing with a sect alone at tag 0.
TEST(TPrestigeInfo, StandingByHand) {
    TPrestigeInfo info;
    info.prestige = 100;
    // A zero auxValue at tag 1 is left out, but the empty book list at tag 2 is written.
    expectBytes(info, "00 64 29 0C");
    info.auxValue = 2;
    info.books.resize(1);
    info.books[0].bookId = 2001;
    info.books[0].level = 1;
    info.books[0].ownerId = 12;
    expectBytes(info, "00 64 10 02 29 00 01 0A 01 07 D1 10 01 20 0C 0B");

    taf::JceInputStream<taf::BufferReader> is;
    // Here the record is nested: 0A and the last 0B frame the fields, so it is read as a required
    // struct at tag 0 rather than with readFrom.
    const std::string body = unhex("0A 00 64 29 0C 0B");
    is.setBuffer(body);
    TPrestigeInfo gained;
    is.read(gained, 0, true);
    EXPECT_EQ(100, gained.prestige);
}

TEST(TPerseverance, InsightRateAndFlag) {
    expectBytes(TPerseverance(), "");
    TPerseverance p;
    p.insight = 30;
    p.aux1 = 0.5;
    p.auxFlag2 = true;
    // Head 15 is a double at tag 1, followed by eight big-endian bytes; 3F E0 and six zero bytes
    // are 0.5.
    expectBytes(p, "00 1E 15 3F E0 00 00 00 00 00 00 20 01");
}
