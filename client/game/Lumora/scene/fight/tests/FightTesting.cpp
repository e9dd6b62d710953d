/*
 * Supplies the battle tests with data and the means to play it: one fixed configuration,
 * hand-written and random fight reports, and a runner that drives the client through the screen
 * harness. Reports name skills, beauties and battlefields by their ids in fightConf(), though some
 * ids they use have no row there. Fighter positions in rounds count from 1. A run goes start(),
 * which installs the configuration, then setReport(), showFight() and runToEnd(). For random
 * reports, tickLimit() gives the tick budget, and invalid() predicts the playback's log lines
 * through completesForWantOfACard(), so that predicate has to agree with what the attack builders
 * do.
 */
#include "FightTesting.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "CProject.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "FightDialog.h"
#include "LMGameSystem.h"
#include "MessageFixtures.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "StudioManifest.h"

namespace fighttest {

using namespace ORVL;

namespace {

// Leaves effectId at its default; a row that needs one, such as the double strike's, sets it
// afterwards.
TAffectRetCF affect(int32_t type, int32_t rounds, int32_t kind, int32_t value) {
    TAffectRetCF row;
    row.rounds = rounds;
    row.attrType = type;
    row.valueKind = kind;
    row.value = value;
    return row;
}

// The id is narrowed to 16 bits, so fixture ids must stay at or below 32767; the highest one built
// here is 5112.
TSkillCF skill(int32_t id, int32_t kind, std::vector<TAffectRetCF> rows) {
    TSkillCF s;
    s.id = static_cast<int16_t>(id);
    s.kind = kind;
    s.name = "skill" + std::to_string(id);
    s.affects = std::move(rows);
    return s;
}

// Team size of the long report and upper limit of a random team. invalid() can push the own team
// past it, because it appends a fighter for some of its cases.
const int kMaxTeam = 5;

} // namespace

TConfData fightConf() {
    tessel::ConfBuilder b;
    // Indexed by species id, so the leading 0 fills the slot of id 0: id 4 reads 1 and id 8 reads
    // 2. The loop stops at 8, which leaves general 9 without a row, and random profiles do draw 9.
    const int32_t types[] = {0, 1, 2, 3, 1, 2, 3, 1, 2};
    for (int32_t id = 1; id <= 8; ++id) {
        b.species(id, "species" + std::to_string(id), 2);
        b.edit([&](TConfData& c) { c.speciesInfos[id].speciesType = types[id]; });
    }
    std::vector<TAffectRetCF> all;
    // Of these ten rows tickLimit() counts seven as icons: it leaves out types 2 and 8 and
    // anything from 10 up, here 25.
    for (int32_t type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 25}) {
        all.push_back(affect(type, 2, 2, 1500));
    }
    b.put(&TConfData::skills, kAllTypesSkill, skill(kAllTypesSkill, 2, all));
    b.put(&TConfData::skills, kTypes2And8Skill,
          skill(kTypes2And8Skill, 2, {affect(2, 2, 2, 800), affect(8, 2, 2, 900)}));
    b.put(&TConfData::skills, kDebuffSkill, skill(kDebuffSkill, 1, {affect(3, 2, 2, -1550), affect(1, 3, 1, 300)}));
    b.put(&TConfData::skills, kBareDebuffSkill, skill(kBareDebuffSkill, 1, {}));
    b.put(&TConfData::skills, kThreeAndOneRoundSkill,
          skill(kThreeAndOneRoundSkill, 1, {affect(3, 3, 2, -500), affect(1, 1, 1, 200)}));
    // Type, rounds and value stay zero; effectId 81 alone makes the skill a double strike.
    TAffectRetCF twice = affect(0, 0, 0, 0);
    twice.effectId = 81;
    b.put(&TConfData::skills, kDoubleSkill, skill(kDoubleSkill, 1, {twice}));
    // One loop covers 5100 to 5112, so 5108 and 5109, which lie between the two named ranges, get
    // rows too.
    for (int32_t id = kBeautyKindSkill; id <= kBeautyPlaceSkill + 2; ++id) {
        b.put(&TConfData::skills, id, skill(id, 1, {affect(3, 2, 2, -500), affect(5, 2, 2, 300)}));
    }
    for (int32_t id = 181; id <= 183; ++id) {
        b.put(&TConfData::skills, id, skill(id, 1, {affect(3, 2, 2, -1000)}));
    }
    // These are kind 2 with the full row set, so skill 170 in a random profile's passive list
    // yields as many icons as kAllTypesSkill.
    for (int32_t id = 168; id <= 179; ++id) {
        b.put(&TConfData::skills, id, skill(id, 2, all));
    }
    b.beauty(1001, "beauty1001", 3).beauty(1002, "beauty1002", 4).beauty(1005, "beauty1005", 5);
    b.monster(101, "monster101", 500);
    b.edit([](TConfData& c) {
        c.monsterInfos[101].level = 12;
        c.monsterInfos[101].quality = 3;
        // Ids start at 1 and the vector at 0, so battlefield n sits at index n - 1, provided the
        // builder hands over an empty list. The lines below rely on that when they reach stunts 1
        // and 2 as [0] and [1].
        for (int32_t id = 1; id <= 7; ++id) {
            TBeautyBattlefield field;
            field.id = id;
            field.name = "battlefield" + std::to_string(id);
            c.beautyBattlefields.push_back(field);
        }
        // Stunt 1 deals 100 a beauty up to three and 50 beyond; stunt 2 is capped at 500.
        c.beautyBattlefields[0].beautiesNeeded = 3;
        // Five beauties give 3 x 100 + 2 x 50 = 400, far below this ceiling, so it does not cut
        // the damage of such a list.
        c.beautyBattlefields[0].maxValue = 100000;
        c.beautyBattlefields[0].baseValue = 100;
        c.beautyBattlefields[0].externalValue = 50;
        c.beautyBattlefields[1].beautiesNeeded = 3;
        // Five beauties would give 3 x 200 + 2 x 100 = 800 and are cut to 500, while two give 400
        // and stay under the cap. attackTypeReport() uses stunt 2 with exactly these two list
        // lengths, so both outcomes occur.
        c.beautyBattlefields[1].maxValue = 500;
        c.beautyBattlefields[1].baseValue = 200;
        c.beautyBattlefields[1].externalValue = 100;
        // Backdrops by personality: 1001 the first, 1002 the second, 1005 the third.
        c.beauties[1001].personality = 1;
        c.beauties[1002].personality = 2;
        c.beauties[1005].personality = 3;
    });
    b.vipLevel(0, 0).vipLevel(100, 2).vipLevel(1000, 4);
    b.commConf("acceleration_pk_lvl", std::to_string(kSpeedLevel));
    return b.build();
}

TPKReport wonFixtureReport() {
    fixtures::PkReportBuilder b;
    b.result(1).fightType(1);
    b.selfCard(1, 1000, 10, 1001).selfCard(2, 1000, 11).selfCard(3, 1000, 12);
    b.oppCard(2, 900, 10, 1002).oppCard(3, 900, 11).oppCard(4, 900, 12);
    b.round(1, 1, 0, 1);
    b.hit(true, -100).turn().hit(false, -120).turn().hit(true, -90);
    // The opponent goes from position 1 straight to 3, so its second fighter does not appear. The
    // closing hit of 900 equals the hp that third fighter starts with.
    b.round(1, 3, 2, 0);
    b.hit(false, -50).turn().hit(true, -900, false);
    TPKReport report = b.build();
    // The card calls above pass beauty ids but no names, so the names are set on the finished
    // report.
    report.selfProfiles[0].beautyName = "beauty1001";
    report.oppProfiles[0].beautyName = "beauty1002";
    return report;
}

TPKReport longFixtureReport() {
    fixtures::PkReportBuilder b;
    b.result(1).fightType(1);
    // Opponent ids are i + 3, that is 4 to 8, which all have species rows.
    for (int32_t i = 1; i <= kMaxTeam; ++i) {
        b.selfCard(i, 1000, 10 + i, i == 1 ? 1001 : 0).oppCard(i + 3, 1000, 10 + i, i == 1 ? 1002 : 0);
    }
    int32_t own = 1, opp = 1;
    // Two teams of five need 2 x 5 - 1 = 9 rounds, since each round removes one fighter. The pairs
    // run (1,1), (1,2), (2,2), (2,3) and so on to (5,5), where the own side wins and the opponent
    // has nobody left.
    for (int k = 0; k < 2 * kMaxTeam - 1; ++k) {
        // The own side wins every other round, so each round brings in the side
        // that lost the one before (changeSide 1 own, 2 opponent).
        const bool ownWins = k % 2 == 0;
        if (k == 0) {
            b.round(own, opp, 0, 1).attack(fixtures::dialogLine(true, 0, 1));
        } else {
            b.round(own, opp, ownWins ? 1 : 2, ownWins ? 1 : 0);
        }
        b.hit(true, -300).hit(false, -200).turn().hit(true, -300).hit(false, -200).turn();
        // The winner of the round lands the last blow, flagged as felling its target. In the first
        // round the opponent loses 300 + 300 + 400, exactly its 1000 hp.
        b.hit(ownWins, -400, false);
        (ownWins ? opp : own) += 1;
    }
    return b.build();
}

tessel::StudioProject effectProject() {
    std::string name;
    // load() also reports a name, which is dropped because callers want just the project.
    return tessel::StudioManifest::load(LUMORA_FIGHT_EFFECT_MANIFEST, &name);
}

// ---- reports of the attacks and of the tutorial ----

namespace {

// Damage and anger are signed changes, so a loss is negative. hitResult is 1 for each event built
// here.
TAttackData event(int32_t type, int32_t actor, bool selfActs, int32_t skill, int32_t target, bool alive,
                  bool targetIsSelf, int32_t damage, int32_t anger) {
    TAttackData a;
    a.attackType = type;
    a.attackerId = actor;
    a.aux2 = true;
    a.attackerIsSelf = selfActs;
    a.skillId = skill;
    a.defenderId = target;
    a.targetAlive = alive;
    a.defenderIsSelf = targetIsSelf;
    a.damage = damage;
    a.selfAngerChange = anger;
    a.hitResult = 1;
    return a;
}

// Puts all events into a single turn, however many blows are exchanged. The two general ids and
// the two positions are separate arguments and have to match the profile lists of the report.
TOneRoundData tutorialRound(int32_t self, int32_t opp, int32_t change, int32_t aux4, int32_t first, int32_t selfAt,
                            int32_t oppAt, std::vector<TAttackData> events) {
    TOneRoundData r;
    r.selfGeneralId = self;
    r.oppGeneralId = opp;
    r.changeSide = change;
    r.aux4 = aux4;
    r.aux5 = 2;
    r.firstHand = first;
    r.selfFighterId = selfAt;
    r.oppFighterId = oppAt;
    TPkSingleData turn;
    turn.attacks = std::move(events);
    turn.aux1 = 1;
    r.turns.push_back(turn);
    return r;
}

TPkUserProfile tutorialFighter(int32_t id, const std::string& name, int32_t hp, int32_t level, int32_t power,
                               int16_t classLvl) {
    TPkUserProfile p;
    p.generalId = id;
    p.generalName = name;
    p.hp = hp;
    p.level = level;
    p.nature = 1;
    p.beautyId = 0;
    p.fightPower = power;
    p.soulLevel = 1;
    p.classLvl = classLvl;
    return p;
}

// An attack type far outside the numbered ones, used for story lines. Such events carry no damage
// and hold a line number in skillId: 1 to 4 in the first report, 5 and 6 in the second.
// completesForWantOfACard() answers false for it through its default branch.
const int32_t kStory = 2147483647;

} // namespace

TPKReport tutorialReport1(int32_t hero, const std::string& heroName) {
    TPKReport r;
    r.fightType = 5;
    r.result = 1;
    r.selfProfiles = {tutorialFighter(hero, heroName, 58, 1, 34, 1), tutorialFighter(22, "段王爷", 350, 12, 230, 3)};
    r.oppProfiles = {tutorialFighter(3, "恶人小弟", 60, 1, 30, 3), tutorialFighter(9, "恶老三", 340, 10, 220, 3)};
    const int32_t h = hero;
    // The alive flags follow from the hp in the profiles and must be kept in step with them.
    // General 3 has 60: after 38 it has 22 left and is alive, and the next 40 fells it. The hero
    // goes from 58 to 46.
    r.rounds.push_back(
        tutorialRound(h, 3, 0, 1, 1, 1, 1,
                      {event(kStory, h, true, 1, 3, true, false, 0, 0), event(2, h, true, 0, 3, true, false, -38, 0),
                       event(2, 3, false, 0, h, true, true, -12, 0), event(2, h, true, 0, 3, false, false, -40, 0)}));
    // The 52 exceeds the hero's remaining 46, so the hero falls and the next round brings in own
    // position 2.
    r.rounds.push_back(tutorialRound(h, 9, 2, 2, 2, 1, 2, {event(2, 9, false, 328, h, false, true, -52, 0)}));
    // Nobody falls in this round: general 22 keeps 350 - 106 - 232 = 12 and general 9 keeps 340 -
    // 112 - 214 = 14. The report ends on story lines, and the win comes from result alone.
    r.rounds.push_back(tutorialRound(
        22, 9, 1, 1, 1, 2, 2,
        {event(kStory, 22, true, 2, 9, true, false, 0, 0), event(2, 22, true, 315, 9, true, false, -112, 0),
         event(2, 9, false, 328, 22, true, true, -106, 0), event(2, 22, true, 307, 9, true, false, -214, 0),
         event(2, 9, false, 306, 22, true, true, -232, 0), event(kStory, 1001, true, 3, 9, true, false, 0, 0),
         event(kStory, 22, true, 4, 9, true, false, 0, 0)}));
    return r;
}

TPKReport tutorialReport2(int32_t hero, const std::string& heroName) {
    TPKReport r;
    r.fightType = 5;
    r.result = 1;
    TPkUserProfile own = tutorialFighter(hero, heroName, 66, 1, 41, 1);
    // tutorialFighter() sets beautyId to 0, so the beauty who speaks and strikes below has to be
    // added here.
    own.beautyId = 1001;
    own.beautyName = "香香公主";
    TPkUserProfile opp = tutorialFighter(26, "放风混混", 33, 1, 16, 1);
    opp.beautyName = "香香公主";
    r.selfProfiles = {own};
    r.oppProfiles = {opp};
    const int32_t h = hero;
    // The opponent's 33 hp drop by 14 twice to 5, and the beauty's 20 finishes it. The hero ends
    // at 66 - 6 - 6 = 54. The hero's two blows add 25 anger each and the beauty attack takes 100.
    r.rounds.push_back(tutorialRound(
        h, 26, 0, 1, 1, 1, 1,
        {event(kStory, 1001, true, 5, 26, true, false, 0, 0), event(2, h, true, 0, 26, true, false, -14, 25),
         event(kStory, 1001, true, 6, 26, true, false, 0, 0), event(2, 26, false, 0, h, true, true, -6, 0),
         event(2, h, true, 0, 26, true, false, -14, 25), event(2, 26, false, 0, h, true, true, -6, 0),
         event(1, 1001, true, 5002, h, false, false, -20, -100)}));
    return r;
}

TPKReport attackTypeReport(int32_t type) {
    fixtures::PkReportBuilder b;
    b.result(1).fightType(1);
    b.selfCard(1, 1000, 10, 1001).selfCard(2, 100, 11);
    b.oppCard(2, 1000, 10, 1002).oppCard(3, 100, 11);
    TPKReport r = b.build();
    r.selfBattlefieldList.assign(5, 1001);
    r.oppBattlefieldList.assign(2, 1002);
    r.selfBattlefieldId = 2;
    r.oppBattlefieldId = 2;
    // The skills each type plays: the rows of every buff kind, the table's column
    // cases and the edge values of the builders.
    std::vector<int32_t> skills = {0};
    switch (type) {
    case 0:
        skills = {kGeneralKindSkill + 2, kGeneralKindSkill + 5, kGeneralKindSkill + 7, kBeautyKindSkill, 0};
        break;
    case 1:
        // These follow the leading 0, so kind k sits at index k + 1. As sides alternate by index,
        // even kinds are played by the opponent and odd ones by the own side.
        for (int32_t k = 0; k < 8; ++k) {
            skills.push_back(kBeautyKindSkill + k);
        }
        skills.insert(skills.end(), {kBeautyPlaceSkill, kBeautyPlaceSkill + 1, kBeautyPlaceSkill + 2, 5001});
        break;
    case 2:
        for (int32_t k = 0; k < 8; ++k) {
            skills.push_back(kGeneralKindSkill + k);
        }
        skills.insert(skills.end(), {kDoubleSkill, kBareSkill, kCircleSkill, 105, 4999, 5001});
        break;
    case 4:
        skills = {105, kBareSkill, kCircleSkill, 0};
        break;
    case 6:
        skills = {kBeautyPlaceSkill, kBeautyPlaceSkill + 2};
        break;
    case 11:
        skills = {0, kBeautyKindSkill + 5};
        break;
    // A type without a case keeps the lone skill 0 and so gets one attack, made by the own side
    // because index 0 is even.
    default:
        break;
    }
    TOneRoundData round;
    round.changeSide = 0;
    round.selfFighterId = 1;
    round.oppFighterId = 1;
    round.firstHand = 1;
    TPkSingleData turn;
    // Side, damage, anger mode and hit result repeat with periods 2, 3, 5 and 4, so neighbouring
    // skills meet different mixes. Index 3, for example, is an opponent attack with damage -120,
    // anger mode 3 and hit result 2. Reordering a skill list changes which mix each skill gets.
    for (size_t i = 0; i < skills.size(); ++i) {
        const bool self = i % 2 == 0;
        TAttackData a;
        a.attackType = type;
        a.attackerIsSelf = self;
        a.defenderIsSelf = !self;
        a.skillId = skills[i];
        a.damage = i % 3 == 0 ? -120 : -30;
        a.heal = type == 6 || type == 0 ? 40 : 0;
        a.selfAngerChange = 20;
        a.oppAngerChange = -10;
        a.angerChangeMode = static_cast<int32_t>(i % 5); // 3 moves both on the attacker's beauty, 4 nothing
        // An index with i % 4 == 3 is odd, so result 2 falls on opponent attacks alone, and a list
        // shorter than four skills has none.
        a.hitResult = i % 4 == 3 ? 2 : 0;
        a.dodgeNameId = kGeneralKindSkill + 1;
        a.debuffRounds = 2;
        turn.attacks.push_back(a);
    }
    round.turns.push_back(turn);
    r.rounds.push_back(round);
    // A second round brings the own second fighter, who has no beauty and falls.
    TOneRoundData second;
    second.changeSide = 1;
    second.selfFighterId = 2;
    second.oppFighterId = 1;
    TPkSingleData last;
    // The blow of 500 is far more than the 100 hp of the own second fighter, in line with the flag
    // that it falls.
    TAttackData fall = fixtures::generalAttack(false, 2, 2, -500, false, kGeneralKindSkill + 6);
    // Types 1 and 6 are the ones that require an attacker's beauty; they are replaced by the
    // general attack here, and other types keep their own number.
    fall.attackType = type == 1 || type == 6 ? 2 : type;
    last.attacks.push_back(fall);
    second.turns.push_back(last);
    r.rounds.push_back(second);
    return r;
}

// ---- random reports ----

TPkUserProfile ReportGenerator::profile(int32_t generalId, bool beauty) {
    // Each pick() and coin() advances the shared generator, so adding, removing or reordering a
    // draw changes everything a seed produces from there on.
    TPkUserProfile p;
    p.generalId = generalId;
    p.hp = pick(1, 5000);
    p.level = pick(1, 90);
    p.nature = pick(1, 3);
    p.beautyId = beauty ? 1001 + pick(0, 1) : 0;
    p.beautyName = beauty ? "beauty" : "";
    p.fightPower = pick(0, 99999);
    p.soulLevel = pick(1, 5);
    p.classLvl = static_cast<int16_t>(pick(0, 3));
    p.generalName = "general" + std::to_string(generalId);
    if (coin()) {
        // Covers a skill with many icons twice over, one whose rows give none, and an id without a
        // configuration row, which tickLimit() has to skip.
        p.buffSkillIds = {kAllTypesSkill, 170, kTypes2And8Skill, 99999};
    }
    return p;
}

TAttackData ReportGenerator::attack(bool attackerIsSelf, bool attackerHasBeauty) {
    // About one attack in thirteen is a story line, which bypasses the choice of type below.
    if (pick(0, 12) == 0) {
        return fixtures::dialogLine(attackerIsSelf, coin() ? 0 : 1005, pick(1, 8));
    }
    TAttackData a;
    int type = pick(0, 16);
    // Wider than the types that truly need the attacker's beauty: a fighter without one has 1 and
    // 6 to 15 turned into type 2. A valid report therefore holds no beauty attack by a fighter
    // lacking a beauty.
    const bool beautyType = type == 1 || (type >= 6 && type <= 15);
    if (beautyType && !attackerHasBeauty) {
        type = 2;
    }
    a.attackType = type;
    a.attackerIsSelf = attackerIsSelf;
    // Type 0 may land on either side; any other type hits the side opposite the attacker.
    a.defenderIsSelf = type == 0 ? coin() : !attackerIsSelf;
    const int32_t skills[] = {0, 105, 205, 5001, kDebuffSkill, kBareDebuffSkill, 1};
    // The index range must match the seven entries above. Ids 105, 205, 5001, 1 and 0 have no row
    // in fightConf(), so unknown skills are exercised too.
    a.skillId = skills[pick(0, 6)];
    // Damage can come out positive and heal negative, so consumers cannot rely on their signs.
    a.damage = pick(-3000, 500);
    a.heal = pick(-200, 800);
    a.selfAngerChange = pick(-50, 60);
    a.oppAngerChange = pick(-50, 60);
    a.debuffRounds = pick(0, 3);
    a.hitResult = coin() ? 2 : 0;
    return a;
}

// Builds teams first and rounds second, because the round positions are drawn from the team sizes.
// There is at least one round, and each round has at least one turn, though a turn may hold no
// attacks.
TPKReport ReportGenerator::valid() {
    TPKReport r;
    r.result = pick(0, 1);
    r.fightType = pick(0, 1) == 0 ? 1 : 4;
    for (bool self : {true, false}) {
        const int n = pick(1, kMaxTeam);
        for (int i = 0; i < n; ++i) {
            (self ? r.selfProfiles : r.oppProfiles).push_back(profile(pick(1, 9), coin()));
        }
    }
    r.selfBattlefieldList = {1, 2};
    r.oppBattlefieldList = {3};
    r.selfBattlefieldId = pick(0, 7);
    r.oppBattlefieldId = pick(0, 7);
    int own = 1, opp = 1;
    const int rounds = pick(1, 4);
    for (int k = 0; k < rounds; ++k) {
        TOneRoundData round;
        if (k == 0) {
            round.changeSide = 0;
        } else {
            const bool ownCan = own < static_cast<int>(r.selfProfiles.size());
            const bool oppCan = opp < static_cast<int>(r.oppProfiles.size());
            if (!ownCan && !oppCan) {
                break;
            }
            // A side may be brought in only while it has a later fighter; otherwise pick(own + 1,
            // size) would get a low bound above its high bound, which the distribution forbids.
            // With teams of 3 and 1 the second round must use changeSide 1, and own becomes 2 or
            // 3.
            round.changeSide = ownCan && oppCan ? pick(0, 2) : ownCan ? 1 : 2;
            if (round.changeSide != 2) {
                own = pick(own + 1, static_cast<int>(r.selfProfiles.size()));
            }
            if (round.changeSide != 1) {
                opp = pick(opp + 1, static_cast<int>(r.oppProfiles.size()));
            }
        }
        round.selfFighterId = own;
        round.oppFighterId = opp;
        round.firstHand = pick(0, 1);
        const int turns = pick(1, 4);
        for (int t = 0; t < turns; ++t) {
            TPkSingleData turn;
            const int attacks = pick(0, 6);
            for (int i = 0; i < attacks; ++i) {
                const bool self = coin();
                const TPkUserProfile& fighter =
                    self ? r.selfProfiles[static_cast<size_t>(own - 1)] : r.oppProfiles[static_cast<size_t>(opp - 1)];
                // The flag comes from the fighter now standing on the acting side, not from the
                // team's first one.
                turn.attacks.push_back(attack(self, fighter.beautyId >= 1));
            }
            round.turns.push_back(turn);
        }
        r.rounds.push_back(round);
    }
    return r;
}

// Starts from a valid report, damages it, and counts the log line of each damage as it is made.
// mended must not be null.
TPKReport ReportGenerator::invalid(int* mended) {
    TPKReport r = valid();
    int lines = 0;
    const int oppCount = static_cast<int>(r.oppProfiles.size());
    // Values at the int32 limits.
    r.selfProfiles[0].hp = std::numeric_limits<int32_t>::max();
    r.oppProfiles[0].beautyInitAnger = std::numeric_limits<int32_t>::max();
    TAttackData extreme = fixtures::generalAttack(true, 1, 1, std::numeric_limits<int32_t>::min());
    extreme.heal = std::numeric_limits<int32_t>::max();
    if (r.rounds[0].turns.empty()) {
        r.rounds[0].turns.push_back(TPkSingleData());
    }
    // Has to be in place before the count below, which walks this round and must include the line
    // the attack causes when the opponent is missing.
    r.rounds[0].turns[0].attacks.push_back(extreme);
    // Whether each side has a current fighter when the mended rounds begin.
    bool ownThere = true;
    bool oppThere = true;
    // A first round that brings in the own side only: every round that still finds
    // the opponent side empty logs once, and so does every attack whose builder
    // needs the opponent's missing fighter.
    if (coin()) {
        r.rounds[0].changeSide = 1;
        // The first round now has changeSide 1, so this is true just when a later round brings the
        // opponent in. With changeSide 1, 1, 2 the first two rounds are counted below and the
        // opponent is there afterwards.
        oppThere = std::any_of(r.rounds.begin(), r.rounds.end(),
                               [](const TOneRoundData& round) { return round.changeSide != 1; });
        for (const TOneRoundData& round : r.rounds) {
            if (&round != &r.rounds[0] && round.changeSide != 1) {
                break;
            }
            lines += 1;
            const TPkUserProfile& own = r.selfProfiles[static_cast<size_t>(round.selfFighterId - 1)];
            for (const TPkSingleData& turn : round.turns) {
                for (const TAttackData& a : turn.attacks) {
                    // The own side is present and the opponent is not, so attackerIsSelf also says
                    // whether the attacker's card exists, and defenderIsSelf the same for the
                    // defender. The own beauty is enough to pass, since a missing opponent
                    // attacker already decides the types that ask for one.
                    lines += completesForWantOfACard(a, a.attackerIsSelf, a.defenderIsSelf, own.beautyId >= 1) ? 1 : 0;
                }
            }
        }
    }
    // Further rounds, each with one mended case, after the valid ones; the attack of
    // each logs too when a side is left without a fighter.
    const int cases = pick(1, 4);
    // ownThere and oppThere carry over from one case to the next, because a round can leave the
    // current fighters as they were.
    for (int c = 0; c < cases; ++c) {
        TOneRoundData round;
        round.changeSide = 0;
        round.selfFighterId = 1;
        round.oppFighterId = 1;
        round.turns.push_back(TPkSingleData());
        round.turns[0].attacks.push_back(fixtures::generalAttack(true, 1, 1, -10));
        switch (pick(0, 3)) {
        case 0: // position 0 on the own side, beyond the team on the other
            round.selfFighterId = 0;
            round.oppFighterId = oppCount + pick(1, 3);
            // Two lines for the two bad positions; the round's attack then finds neither card and
            // adds a third in the loop below.
            lines += 2;
            ownThere = oppThere = false;
            break;
        case 1: // no turns
            round.turns.clear();
            lines += 1;
            // changeSide 0 with positions 1 and 1 still brings both fighters in, even though the
            // round has nothing to play.
            ownThere = oppThere = true;
            break;
        case 2: // nobody brought in
            // The flags stay untouched: after a case that left a side empty, this round's attack
            // logs as well, giving two lines instead of one.
            round.changeSide = 7;
            lines += 1;
            break;
        default: // a beauty attack by a newly brought fighter without a beauty
            // The appended fighter is the last one, so the new size is its position. Its single
            // line comes from the loop below, where type 1 without a beauty completes at once.
            r.selfProfiles.push_back(profile(1, false));
            round.selfFighterId = static_cast<int32_t>(r.selfProfiles.size());
            round.turns[0].attacks[0].attackType = 1;
            ownThere = oppThere = true;
            break;
        }
        for (const TPkSingleData& turn : round.turns) {
            for (const TAttackData& a : turn.attacks) {
                // The only attack without a beauty is the one above, whose fighter has none.
                lines += completesForWantOfACard(a, ownThere, oppThere, a.attackType != 1) ? 1 : 0;
            }
        }
        r.rounds.push_back(round);
    }
    *mended = lines;
    return r;
}

// Lists per attack type which cards are required. A builder that starts or stops animating a card
// needs its case changed here, or the line count of invalid() no longer matches the playback.
bool completesForWantOfACard(const TAttackData& a, bool attacker, bool defender, bool beauty) {
    switch (a.attackType) {
    case 0: // the generator's skills have no drain, the only kind that animates the attacker
        return !defender;
    case 1:
        return !attacker || !defender || !beauty;
    case 3: // the under-black attack's own line
        return !defender;
    case 6:
        // The defender matters only when there is a heal, and a negative heal counts as one. With
        // heal 0 and no defender the attack plays normally.
        return !attacker || (a.heal != 0 && !defender) || !beauty;
    case 7:
    case 9:
        return !attacker;
    case 2:
    case 4:
    case 8:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return !attacker || !defender;
    default:
        return false;
    }
}

// Adds up generous costs for everything in the report. Passive icons are charged for each fighter
// of both teams, including those no round brings in, so the limit errs on the high side.
int ReportGenerator::tickLimit(const TPKReport& report) {
    // Frames at the slowest speed (1.6): battlefield 1 lasts about 9 s of action
    // time, a full-screen beauty attack about 5 s, anything else under 3 s; a
    // passive icon of a round start rises for about 1.5 s.
    int limit = 200 + 150 * static_cast<int>(report.rounds.size());
    for (const TOneRoundData& round : report.rounds) {
        for (const TPkSingleData& turn : round.turns) {
            for (const TAttackData& a : turn.attacks) {
                limit += a.attackType == 7 ? 400 : (a.attackType == 1 || a.attackType == 6) ? 220 : 120;
            }
        }
    }
    // The icons rise one after another, icon i 0.2 i s after the one before it ended.
    static const TConfData conf = fightConf();
    for (const auto* side : {&report.selfProfiles, &report.oppProfiles}) {
        for (const TPkUserProfile& p : *side) {
            int icons = 0;
            for (int32_t id : p.buffSkillIds) {
                auto skill = conf.skills.find(id);
                // Unknown ids such as 99999 and skills of another kind add no icons.
                if (skill == conf.skills.end() || skill->second.kind != 2) {
                    continue;
                }
                for (const TAffectRetCF& row : skill->second.affects) {
                    icons += row.attrType != 2 && row.attrType != 8 && row.attrType < 10 ? 1 : 0;
                }
            }
            // The pauses grow with the icon's index, so their sum grows with the square of the
            // count. A random profile with passives has 7 + 7 + 0 = 14 icons and adds 60 x 14 + 4
            // x 196 = 1624 ticks.
            limit += 60 * icons + 4 * icons * icons;
        }
    }
    return limit;
}

// ---- runner ----

bool FightRunner::start() {
    return start(Options());
}

// A message set here takes precedence over the harness's own in error(). Steps that fail inside
// the harness return false directly, so that its message shows.
bool FightRunner::fail(const std::string& why) {
    m_sError = why;
    return false;
}

bool FightRunner::start(const Options& options) {
    screentest::ScreenHarness::Options harnessOptions;
    harnessOptions.display = options.display;
    if (options.noSceneSprites) {
        harnessOptions.editDemoProject = [](tessel::StudioProject& project) {
            // Sprites are placed by id: the battle's become empty ones.
            for (size_t id : {493, 502, 503, 504, 505, 506, 529, 949, 1032, 1033, 1034, 1127, 1271, 1821}) {
                if (id < project.sprites.size()) {
                    project.sprites[id] = tessel::StudioSprite();
                }
            }
        };
    }
    if (!m_harness.start(harnessOptions)) {
        return false;
    }
    // The world map is the fights' stand-in caller: a placeholder, so a fight's
    // return lands on a plain scene and what the runs measure stays the fight.
    tessel::SceneRegistry::registerScene(tessel::SCENE_WORLD_MAP, {});
    // The build wrote "XFightEffect.dtx" beside "Lumora.dtx" and the harness copied
    // both; only the cases without effect art change it.
    const std::string effects = m_harness.projectDir() + "/" + tessel::CXFightManager::kEffectProject;
    // Takes precedence when emptyEffects is set as well.
    if (options.noEffectFile) {
        std::error_code ec;
        // A file that is already absent is not an error for this overload, so ec reports real
        // failures to delete.
        std::filesystem::remove(effects, ec);
        if (ec) {
            return fail("the copied effect project could not be removed: " + ec.message());
        }
    } else if (options.emptyEffects) {
        // The bare project keeps the version numbers of the real one and nothing else from it.
        const tessel::StudioProject full = effectProject();
        tessel::StudioProject bare;
        bare.versionMajor = full.versionMajor;
        bare.versionMinor = full.versionMinor;
        if (!m_harness.writeProject(tessel::CXFightManager::kEffectProject, bare)) {
            return false;
        }
    } else if (!std::filesystem::exists(effects)) {
        return fail("no " + effects + " (target lumora_fight_effect_project writes it)");
    }
    m_harness.root()->getCommData()->m_stConfData = fightConf();
    // Frames are drawn without pixels unless a case reads them (see setPixels) or a window shows them.
    m_harness.setPixels(m_harness.windowed());
    return true;
}

void FightRunner::setReport(const TPKReport& report) {
    m_harness.root()->getCommData()->m_stPkReport = report;
}

// The caller is shown and ticked once before the battle, so there is a running scene to come from,
// and returnScene names the same index for the way back.
bool FightRunner::showFight(tessel::ESceneIndex caller, const tessel::tag_FightPara* para) {
    // The caller is a plain placeholder, also where the game has a scene for it.
    tessel::SceneRegistry::registerScene(caller, {});
    m_harness.showScene(caller, nullptr, true);
    m_harness.tick();
    tessel::TScenePara scenePara;
    scenePara.returnScene = caller;
    // The const is cast away because extra takes a pointer to non-const; the fixture itself is not
    // modified here.
    scenePara.extra = const_cast<tessel::tag_FightPara*>(para);
    m_harness.showScene(tessel::SCENE_FIGHT, &scenePara, true);
    return scene() != nullptr;
}

// Gives null both when there is no current scene and when it is of another type, which is how the
// callers notice that the battle has gone.
tessel::CXFightScene* FightRunner::scene() {
    return dynamic_cast<tessel::CXFightScene*>(m_harness.current());
}

// Checks before each tick and once more after the last, so a condition that already holds costs no
// tick and one met by the final tick still counts.
bool FightRunner::tickUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) {
            return true;
        }
        m_harness.tick();
    }
    return done();
}

int FightRunner::runToEnd(int tickLimit) {
    for (int i = 0; i < tickLimit && !m_harness.closed(); ++i) {
        // Fetched anew on each pass, since the previous tick may have replaced the battle scene
        // and left an older pointer dangling.
        tessel::CXFightScene* fight = scene();
        // The end is noticed at the top of a pass, before ticking, so the limit must exceed the
        // ticks the fight needs by at least one.
        if (fight == nullptr || fight->isFightOver()) {
            return i;
        }
        if (fight->isFightDialogShowed() && !m_harness.windowed()) {
            m_harness.tap(400, 200);
            // A tap is counted as two ticks, one here and one by the loop. At i = 10 a tap makes
            // the observer receive 12, and the next pass starts at 12.
            i += 1;
        } else {
            m_harness.tick();
        }
        if (m_tickObserver) {
            m_tickObserver(i + 1);
        }
    }
    return -1;
}

} // namespace fighttest
