// The player model's lookups over the mid-game player: the own hero and the team
// slots, yuanbao and item purchases, prestige levels, books, campaign progress,
// the roster list and the byte-exact rich texts of fates and signature equipment.
#include <gtest/gtest.h>

#include <climits>

#include "ConfDefs.h"
#include "PlayerFixtures.h"
#include "mid_game_fixture.h"

namespace tessel {
namespace {

using PlayerLookups = MidGameTest;

// The order of the ids is the order of the slots, which matters to the index lookups. Slots hold
// int16_t ids, wide enough for the hero ids from 10000.
std::vector<ORVL::TTeamGeneralDb> team(std::vector<int16_t> ids) {
    std::vector<ORVL::TTeamGeneralDb> out;
    for (int16_t id : ids) {
        ORVL::TTeamGeneralDb slot;
        slot.generalId = id;
        out.push_back(slot);
    }
    return out;
}

// Keeps the list order, so comparing against an id vector checks sorting as well as membership.
std::vector<int32_t> ids(const std::vector<ORVL::TGeneralInfo>& list) {
    std::vector<int32_t> out;
    for (const auto& g : list)
        out.push_back(g.general.petId);
    return out;
}

TEST_F(PlayerLookups, TheOwnHeroAndTheTeamSlots) {
    // The boundaries are tested on both sides: 9999 and 10000 for the player's own ids, 10003 and
    // 10004 for the female ones.
    EXPECT_TRUE(CommData::isNaturalPet(10000));
    EXPECT_FALSE(CommData::isNaturalPet(9999));
    EXPECT_FALSE(CommData::isFemalePet(10003));
    EXPECT_TRUE(CommData::isFemalePet(10004));
    EXPECT_EQ(data.getNaturalPetId(), P::kHeroId);
    EXPECT_EQ(data.getNaturalPetLv(), P::kPlayerLevel);
    EXPECT_EQ(data.getAvatarLvl(), P::kLevel);
    EXPECT_EQ(data.getTotalScore(), P::kHeroPower + P::kGeneralAPower);

    // 10000 is the player's own, but a slot holding it is not the hero's slot.
    const struct {
        std::vector<int16_t> team;
        int32_t heroId, lastNormal;
    } cases[] = {
        {{10000, 3}, 0, 1},  {{10002, 5, 8, 7}, 10002, 2}, {{10002, 5, 7}, 10002, 2},
        {{10002}, 10002, 0}, {{8, 3, 8, 10001}, 10001, 2}, {{}, 0, 0},
    };
    // The index is not simply the last slot holding an ordinary id: {10002, 5, 8, 7} answers 2,
    // not 3, and {10002, 5, 7} also answers 2. Teams without an ordinary member answer 0, the same
    // number as the first slot, so 0 alone does not prove that one was found.
    for (const auto& c : cases) {
        data.m_stLoginData.team = team(c.team);
        EXPECT_EQ(data.getNaturalPetId(), c.heroId) << c.team.size();
        EXPECT_EQ(data.getLastNormalPetIndex(), c.lastNormal) << c.team.size();
    }
    // The hero id comes from the team slots, but level and power come from the roster. With 10002
    // in the team and absent from the roster, both fall back to 0.
    data.m_stLoginData.team = team({10002});
    EXPECT_EQ(data.getNaturalPetLv(), 0); // the roster has no 10002
    EXPECT_EQ(data.getTotalScore(), 0);
}

TEST_F(PlayerLookups, TheViewedLineupIsSearchedTeamFirst) {
    // The two records share an id and differ in power, so 111 or 222 tells which container
    // answered.
    ORVL::TGeneralInfo inTeam = ORVL::fixtures::generalInfo(P::kGeneralA, 9, 1, 111);
    ORVL::TGeneralInfo offTeam = ORVL::fixtures::generalInfo(P::kGeneralA, 9, 0, 222);
    data.m_stTeamAllInfo.m_mapGenerals[1] = offTeam;
    data.m_stTeamAllInfo.m_vTeamGenerals = {inTeam};
    ORVL::TGeneralInfo out;
    EXPECT_EQ(data.getTeamGeneralInfo(P::kGeneralA, out), 1);
    EXPECT_EQ(out.fightPower, 111);
    data.m_stTeamAllInfo.m_vTeamGenerals.clear();
    EXPECT_EQ(data.getTeamGeneralInfo(P::kGeneralA, out), 1);
    EXPECT_EQ(out.fightPower, 222);
    EXPECT_EQ(data.getTeamGeneralInfo(P::kGeneralB, out), 0);
    // A failed lookup leaves the out record as it was, so 222 is still the previous answer;
    // callers have to check the return value.
    EXPECT_EQ(out.fightPower, 222);
}

TEST_F(PlayerLookups, YuanbaoAndWhetherMissingItemsCanBeBought) {
    data.m_stLoginData.yuanBao = 7;
    data.m_stLoginData.yuanBaoExtra = 12;
    // Indexed by kind: 1 is the sum of both balances (7 + 12 = 19), 2 the main one, 3 the extra
    // one. Kinds 0 and 4 lie outside that range and answer 0.
    const int32_t byKind[] = {0, 19, 7, 12, 0};
    for (int32_t kind = 0; kind <= 4; ++kind)
        EXPECT_EQ(data.getYuanBao(kind), byKind[kind]) << kind;
    data.m_stLoginData.yuanBao = INT32_MAX;
    // The extra balance is still 12, so the sum would pass the int32 limit; it is capped instead
    // of wrapping to a negative amount.
    EXPECT_EQ(data.getYuanBao(1), INT32_MAX);

    // Holding 1 item at 10 yuanbao each, 3 needed.
    const struct {
        // State 0 means enough are held, 1 that the missing ones are affordable, 2 that they are
        // not. Two missing at 10 each cost 20, so 19 gives 2 and 20 gives 1. In the INT32_MAX row
        // 2147483646 are missing; times 10 that wraps to -20 in 32 bits and would look affordable,
        // so the cost needs a wider type.
        int32_t held, need, yuanBao, itemId, state;
    } cases[] = {
        {1, 3, 19, P::kItemId, 2},
        {1, 3, 20, P::kItemId, 1},
        {3, 3, 0, P::kItemId, 0},
        {0, 1, 0, 4444, 1},
        {1, INT32_MAX, INT32_MAX, P::kItemId, 2},
        {1, 1, 0, P::kItemId, 0},
    };
    for (const auto& c : cases) {
        data.m_stLoginData.items[c.itemId] = c.held;
        data.m_stLoginData.yuanBao = c.yuanBao;
        data.m_stLoginData.yuanBaoExtra = 0;
        EXPECT_EQ(data.getUseItemState(c.itemId, c.need), c.state) << c.held << "/" << c.need << "/" << c.yuanBao;
    }
    // The extra balance counts too.
    data.m_stLoginData.items[P::kItemId] = 1;
    data.m_stLoginData.yuanBao = 10;
    data.m_stLoginData.yuanBaoExtra = 10;
    // Two missing items cost 20, which neither balance covers alone; 10 + 10 is exactly enough.
    EXPECT_EQ(data.getUseItemState(P::kItemId, 3), 1);
    EXPECT_EQ(data.getItemCount(4445), 0);
    ORVL::TItemInfoCF item;
    EXPECT_EQ(data.getItemInbfoCF(P::kItemId, item), 1);
    EXPECT_EQ(item.yuanBaoPrice, P::kItemPrice);
    EXPECT_EQ(data.getItemInbfoCF(4445, item), 0);
}

TEST_F(PlayerLookups, PrestigeLevelIndexes) {
    // Thresholds 0, 100, 300.
    const struct {
        // The index is that of the highest threshold not above the prestige: 50 gives 0, and
        // exactly 300 already gives 2. Below the first threshold the answer is -1 and the out
        // record is not written.
        int32_t prestige, index;
        const char* name;
    } cases[] = {{100, 1, "弟子"}, {50, 0, "入门"}, {1000, 2, "长老"}, {300, 2, "长老"}, {-5, -1, "untouched"}};
    for (const auto& c : cases) {
        ORVL::TPrestigeLvlCF out;
        out.name = "untouched";
        EXPECT_EQ(data.getPrestigeLvl(P::kSectId, c.prestige, out), c.index) << c.prestige;
        EXPECT_EQ(out.name, c.name) << c.prestige;
    }
    ORVL::TPrestigeLvlCF out;
    out.name = "untouched";
    // A sect without an entry answers 0, which is also the index of the first level, while a sect
    // with an empty list answers -1. Neither writes the out record.
    EXPECT_EQ(data.getPrestigeLvl(999, 50, out), 0); // a sect without an entry
    data.m_stConfData.prestigeLvlsBySect[998] = {};
    EXPECT_EQ(data.getPrestigeLvl(998, 50, out), -1);
    EXPECT_EQ(out.name, "untouched");
}

TEST_F(PlayerLookups, PrestigeLevelOfAGeneralsSect) {
    ORVL::TPrestigeLvlCF out;
    // The path runs from the general to its sect, then to the player's prestige in that sect, and
    // from there to the matching level row.
    EXPECT_TRUE(data.getPrestigeLvlCF(P::kGeneralA, out)); // prestige 50
    EXPECT_EQ(out.name, "入门");

    // Below the first threshold: the empty level.
    auto& rows = data.m_stConfData.prestigeLvlsBySect[P::kSectId];
    // Without the threshold 0 row the first one is 100, so prestige 50 has no level. Unlike
    // getPrestigeLvl, this lookup then resets the out record, which is why stale values are
    // planted first.
    rows.erase(rows.begin());
    out.name = "stale";
    out.level = 9;
    EXPECT_TRUE(data.getPrestigeLvlCF(P::kGeneralA, out));
    EXPECT_EQ(out.name, "");
    EXPECT_EQ(out.level, 0);
    EXPECT_EQ(out.prestigeNeed, 0);

    data.m_stLoginData.prestiges[P::kSectId].prestige = 5000;
    EXPECT_TRUE(data.getPrestigeLvlCF(P::kGeneralA, out));
    EXPECT_EQ(out.name, "长老");

    // A sect without rows answers the empty level and gets an empty row list.
    data.m_stConfData.speciesInfos[P::kGeneralB].sectId = 102;
    // The prestige record must exist, since without one the lookup stops with false before it
    // reaches the level rows.
    data.m_stLoginData.prestiges[102].prestige = 10;
    EXPECT_TRUE(data.getPrestigeLvlCF(P::kGeneralB, out));
    EXPECT_EQ(out.name, "");
    // The lookup inserts the missing sect into the configuration, so it changes the model and
    // cannot be treated as a pure read.
    ASSERT_EQ(data.m_stConfData.prestigeLvlsBySect.count(102), 1u);
    EXPECT_TRUE(data.m_stConfData.prestigeLvlsBySect.at(102).empty());
    // No prestige record for the sect: false.
    out.name = "kept";
    EXPECT_FALSE(data.getPrestigeLvlCF(P::kGeneralC, out));
    EXPECT_EQ(out.name, "kept");
}

TEST_F(PlayerLookups, BooksBySectAndTheStudiedOnes) {
    // The same book id is placed under a second sect to separate the two lookups: getEscoterica
    // answers with the row of kSectId, getEscotericaCF with the one of sect 105.
    ORVL::TEscotericaCF second;
    second.sectId = 105;
    second.id = P::kBookId;
    second.name = "太极剑谱·下";
    data.m_stConfData.escotericasBySect[105] = {second};
    ORVL::TEscotericaCF out;
    EXPECT_EQ(data.getEscoterica(P::kBookId, out), 1);
    EXPECT_EQ(out.sectId, P::kSectId);
    EXPECT_EQ(data.getEscotericaCF(P::kBookId, out), 1);
    EXPECT_EQ(out.sectId, 105);
    EXPECT_EQ(data.getEscotericaCF(404, out), 0);
    data.m_stConfData.escotericasBySect.clear();
    EXPECT_EQ(data.getEscoterica(P::kBookId, out), 0);
    EXPECT_EQ(data.getEscotericaCF(P::kBookId, out), 0);

    ORVL::TEscotericaLvl studied;
    EXPECT_EQ(data.getEscotericaLvl(P::kBookId, studied), 1);
    EXPECT_EQ(studied.level, 1);
    EXPECT_EQ(data.getEscotericaLvl(404, studied), 0);
    ORVL::TEscotericaLvlCF level;
    EXPECT_EQ(data.getEscotericaLvlCF(P::kBookId, 1, level), 1);
    EXPECT_EQ(level.skillId, P::kBookSkill);
    // The studied level and the level rows are separate data; this book has a row for level 1 and
    // none for level 2.
    EXPECT_EQ(data.getEscotericaLvlCF(P::kBookId, 2, level), 0);

    // Idle books: set on nobody, sect 0 left out, highest level first.
    auto& prestiges = data.m_stLoginData.prestiges;
    // Each book tests one rule: 502 must sort ahead of the studied book of level 1, 503 has an
    // owner and drops out despite level 9, and 504 sits under sect 0 and drops out despite having
    // no owner.
    ORVL::TEscotericaLvl high, owned, unsorted;
    high.bookId = 502;
    high.level = 5;
    owned.bookId = 503;
    owned.level = 9;
    owned.ownerId = P::kGeneralA;
    unsorted.bookId = 504;
    unsorted.level = 3;
    prestiges[P::kSectId].books.push_back(high);
    prestiges[P::kSectId].books.push_back(owned);
    prestiges[0].books.push_back(unsorted);
    std::vector<ORVL::TEscotericaLvl> idle;
    EXPECT_EQ(data.getIdleBookSkill(idle), 1);
    ASSERT_EQ(idle.size(), 2u);
    EXPECT_EQ(idle[0].bookId, 502);
    EXPECT_EQ(idle[1].bookId, P::kBookId);
    EXPECT_TRUE(data.hasIdleBookSkill());
    // The reference points into the login data, so this empties the player's own records. Just the
    // owned book is put back, which leaves nothing idle.
    prestiges.clear();
    prestiges[P::kSectId].books.push_back(owned);
    EXPECT_FALSE(data.hasIdleBookSkill());

    ORVL::TSectsCF sect;
    EXPECT_EQ(data.getSectsCF(P::kSectId, sect), 1);
    EXPECT_EQ(sect.name, "武当");
    EXPECT_EQ(data.getSectsCF(404, sect), 0);
}

TEST_F(PlayerLookups, CampaignProgress) {
    // A stage counts as passed when the passed count is greater than its number, so stages count
    // from 0. Map 2 passes stage 2 and not 3, map 1 passes 4 and not 5; map 9 has no progress and
    // fails even stage 0.
    const struct {
        int32_t mapId, stage;
        bool passed;
    } cases[] = {{2, 2, true}, {2, 3, false}, {1, 4, true}, {1, 5, false}, {9, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(data.isPassedMap(c.mapId, c.stage), c.passed) << c.mapId << "/" << c.stage;
    data.m_stProfile.pveStat.maps[2].passedCount = 4;
    EXPECT_TRUE(data.isPassedMap(2, 3)); // stage 3 needs 4 passed

    EXPECT_EQ(data.m_nCurrentMapId, 2);
    data.m_stProfile.pveStat.maps.clear();
    // The current map is a stored value, so it has to be recomputed after the progress changes.
    // Without any progress it falls back to map 1.
    data.updateCurrMapId();
    EXPECT_EQ(data.m_nCurrentMapId, 1);
}

TEST_F(PlayerLookups, TheRosterLeavesOutTeamAndSubstitutesAndAddsComposableSouls) {
    // A, B, C and the hero owned; the hero and A in the team, C on a substitute slot.
    std::vector<ORVL::TGeneralInfo> out{ORVL::TGeneralInfo()};
    // The list starts with a stray record to show that it is cleared rather than appended to. The
    // first flag decides whether team members and substitutes stay in.
    EXPECT_EQ(data.getGeneralInfoList(false, false, 0, out), 1);
    EXPECT_EQ(ids(out), std::vector<int32_t>({P::kGeneralB}));

    // kSoulReady composes (30 of 20, quality 3 above 2); kSoulShort lacks souls; B's soul
    // belongs to an owned general.
    EXPECT_EQ(data.getGeneralInfoList(false, true, 2, out), 1);
    ASSERT_EQ(ids(out), std::vector<int32_t>({P::kGeneralB, P::kSoulReady}));
    // This general is not owned yet; its record is made up from the soul and its configuration. It
    // carries the soul count of 30, takes star and appearance from quality 3, and has no team
    // position.
    const ORVL::TGeneralInfo& made = out[1];
    EXPECT_EQ(made.general.soulCount, 30);
    EXPECT_EQ(made.star, 3);
    EXPECT_EQ(made.general.appearance, 3);
    EXPECT_EQ(made.teamPos, 0);
    EXPECT_EQ(data.getGeneralInfoList(false, true, 3, out), 1); // quality must exceed the minimum
    EXPECT_EQ(ids(out), std::vector<int32_t>({P::kGeneralB}));

    // With the first flag set nobody is filtered out, and the hero comes first.
    EXPECT_EQ(data.getGeneralInfoList(true, false, 0, out), 1);
    EXPECT_EQ(ids(out), std::vector<int32_t>({P::kHeroId, P::kGeneralA, P::kGeneralB, P::kGeneralC}));
}

TEST_F(PlayerLookups, FateBondsAsPlainAndRichText) {
    // Both lists are output and start with old text, so the comparisons also show that they are
    // emptied first. In the plain form the two colours and the font size leave no trace in the
    // result.
    std::vector<std::string> names{"old"}, descs{"old"};
    EXPECT_EQ(data.getMyGroupList(P::kGeneralA, false, names, descs, 0, 0, 18), 1);
    EXPECT_EQ(names, std::vector<std::string>({"同门"}));
    EXPECT_EQ(descs, std::vector<std::string>({"小镖头,令狐冲同上阵，外攻+12.5%"}));

    // Colours are ARGB values passed as signed 32-bit numbers and printed that way in the tag:
    // 0xFFFF0000 becomes -65536 and 0xFF00FF00 becomes -16711936.
    const int32_t missing = static_cast<int32_t>(0xFFFF0000u);
    const int32_t complete = static_cast<int32_t>(0xFF00FF00u);
    // The viewed lineup holds the hero only: the fate is incomplete.
    data.m_stTeamAllInfo.m_vTeamGenerals = {ORVL::fixtures::generalInfo(P::kHeroId, 30, 1)};
    data.getMyGroupList(P::kGeneralA, true, names, descs, missing, complete, 18);
    EXPECT_EQ(names, std::vector<std::string>({"[meta fontSize=\"18\" fontColor=\"-65536\" /]同门"}));
    // Each member is coloured by its own presence, while the commas, the ending and the fate name
    // follow the whole fate. The hero is present and green; the rest stays red until every member
    // is there.
    EXPECT_EQ(descs, std::vector<std::string>({"[meta fontSize=\"18\" fontColor=\"-16711936\" /]小镖头"
                                               "[meta fontSize=\"18\" fontColor=\"-65536\" /],"
                                               "[meta fontSize=\"18\" fontColor=\"-65536\" /]令狐冲"
                                               "[meta fontSize=\"18\" fontColor=\"-65536\" /]同上阵，外攻+12.5%"}));

    // A member found in the map of generals counts as well as one in the team list, so the fate is
    // now complete. Each part still gets its own tag although all colours are equal, which matters
    // for a byte-exact comparison.
    data.m_stTeamAllInfo.m_mapGenerals[1] = ORVL::fixtures::generalInfo(P::kGeneralA, 9);
    data.getMyGroupList(P::kGeneralA, true, names, descs, missing, complete, 20);
    EXPECT_EQ(names[0], "[meta fontSize=\"20\" fontColor=\"-16711936\" /]同门");
    EXPECT_EQ(descs[0], "[meta fontSize=\"20\" fontColor=\"-16711936\" /]小镖头"
                        "[meta fontSize=\"20\" fontColor=\"-16711936\" /],"
                        "[meta fontSize=\"20\" fontColor=\"-16711936\" /]令狐冲"
                        "[meta fontSize=\"20\" fontColor=\"-16711936\" /]同上阵，外攻+12.5%");

    // A fate without a row has no name and no members, and counts as complete.
    data.m_stConfData.speciesInfos[P::kGeneralA].fateIds = {404};
    data.getMyGroupList(P::kGeneralA, true, names, descs, missing, complete, 18);
    EXPECT_EQ(names[0], "[meta fontSize=\"18\" fontColor=\"-16711936\" /]");
    EXPECT_EQ(descs[0], "[meta fontSize=\"18\" fontColor=\"-16711936\" /]同上阵，+");
    // A general without a configuration row still answers 1, so callers must look at the lists,
    // which come back empty.
    EXPECT_EQ(data.getMyGroupList(404, true, names, descs, missing, complete, 18), 1);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(descs.empty());
}

TEST_F(PlayerLookups, SignatureEquipmentAsRichText) {
    std::stringstream out;
    // Old content must be replaced, not appended to; the stream is reused for the later calls in
    // this test.
    out << "old";
    EXPECT_EQ(data.getMyEquip(P::kGeneralA, out, 18), 1);
    const std::string label = "[meta fontSize=\"18\" fontColor=\"-13029857\" /]";
    const std::string none = "[meta fontSize=\"18\" fontColor=\"-1\" /]无";
    // One line per equipment part in a fixed order, with a line break between lines and none after
    // the last. A named piece is followed by two spaces and a part without one shows 无 in white
    // (-1), without those spaces.
    EXPECT_EQ(out.str(), label + "武器  [meta fontSize=\"18\" fontColor=\"-13408513\" /]青锋剑  \n" + label +
                             "衣服  [meta fontSize=\"18\" fontColor=\"-16711936\" /]软猬甲  \n" + label + "头饰  " +
                             none + "\n" + label + "腰带  " + none + "\n" + label + "异宝  " + none);

    // An unknown piece gets an empty row for its colour first, so its name then reads
    // that row's empty name.
    data.m_stConfData.speciesInfos[P::kGeneralA].myEquips[ORVL::EQUIPPOSTYPE_RING] = {5077};
    data.m_stConfData.speciesInfos[P::kGeneralA].myEquips[ORVL::EQUIPPOSTYPE_BOOT] = {};
    data.getMyEquip(P::kGeneralA, out, 18);
    const std::string text = out.str();
    // Searching backwards for the label isolates the last line. It has white as its colour and
    // then two spaces, because the name between them is empty; 无 is for parts without a piece.
    EXPECT_EQ(text.substr(text.rfind(label)), label + "异宝  [meta fontSize=\"18\" fontColor=\"-1\" /]  ");
    EXPECT_NE(text.find(label + "头饰  " + none), std::string::npos);
    // Piece 5077 is looked up as row 77, and that read leaves an empty row 77 behind in the
    // configuration.
    EXPECT_EQ(data.m_stConfData.equipments.count(77), 1u);

    // The id list names the sword and the armour; piece 5077, set above, does not appear in it.
    EXPECT_EQ(data.getMyEquipId(P::kGeneralA), std::vector<int32_t>({P::kSwordId, P::kArmourId}));
    // An unknown general still gets the text, starting with a weapon line that reads 无, instead of
    // an empty stream.
    data.getMyEquip(404, out, 18);
    const std::string first = label + "武器  " + none + "\n";
    EXPECT_EQ(out.str().substr(0, first.size()), first);
}

} // namespace
} // namespace tessel
