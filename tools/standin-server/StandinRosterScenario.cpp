#include "StandinRosterScenario.h"

#include <string>

#include "GeneralMsg.h"
#include "PlayerFixtures.h"
#include "SoulMsg.h"
#include "StandinClassUpScenario.h"
#include "StandinCultivationScenario.h"

namespace standin {

namespace {

const uint32_t kCmdCompose = 12;
const uint32_t kCmdTeamSlot = 16;
const uint32_t kCmdOffTeamSlot = 208;
const int32_t kOffTeamSlots = 5;
const int16_t kTopClass4 = 10;
const int16_t kTopClass5 = 2;

struct TokenSpecies {
    int16_t id;
    const char* name;
    int32_t quality;
    int32_t need;
};
const TokenSpecies kTokenSpecies[] = {{kPlayTokenReady, "佟湘玉", 3, kPlayTokenNeed},
                                      {kPlayTokenShort, "吕秀才", 4, kPlayTokenNeed + 10}};

ORVL::TAbilAttr ranges(int32_t high, int32_t low) {
    ORVL::TAbilAttr a;
    a.extAttackMin = a.extDefenceMin = a.param4 = a.hpMin = a.intAttackMin = a.intDefenceMin = high;
    a.extAttackMax = a.extDefenceMax = a.param5 = a.hpMax = a.intAttackMax = a.intDefenceMax = low;
    return a;
}

ORVL::TSpeciesClassCF classStep(int32_t star, int16_t classLevel) {
    ORVL::TSpeciesClassCF r;
    r.classLevel = classLevel;
    r.star = star;
    r.pillCost = kPlayClassPills;
    r.soulCost = kPlayClassTokens;
    r.abilAttr = ranges(100 * (star - 2) + 10 * classLevel, 50 * (star - 2) + 5 * classLevel);
    return r;
}

bool inATeam(const ORVL::TLoginDataOut& login, int32_t id) {
    for (const ORVL::TTeamGeneralDb& g : login.team)
        if (g.generalId == id)
            return true;
    for (const auto& [slot, g] : login.offTeam)
        if (g.generalId == id)
            return true;
    return false;
}

// The battle team with the general at the slot (1-based; one past the end adds it).
ORVL::TModifyGeneralTeamParamOut teamWith(const ORVL::TLoginDataOut& login, int16_t id, size_t slot) {
    std::vector<int16_t> ids;
    for (const ORVL::TTeamGeneralDb& g : login.team)
        ids.push_back(g.generalId);
    if (slot > ids.size())
        ids.push_back(id);
    else
        ids[slot - 1] = id;
    ORVL::TModifyGeneralTeamParamOut out;
    for (size_t i = 0; i < ids.size(); ++i) {
        auto held = login.generals.find(ids[i]);
        ORVL::TGeneralInfo g = held != login.generals.end() ? held->second : ORVL::TGeneralInfo();
        g.general.petId = ids[i];
        g.teamPos = static_cast<int32_t>(i) + 1;
        out.generals.push_back(g);
    }
    return out;
}

} // namespace

void addPlayRosterConf(ORVL::TConfData& conf) {
    const ORVL::TSpeciesInfoCF base =
        conf.speciesInfos.count(kPlayIdleGeneral) ? conf.speciesInfos.at(kPlayIdleGeneral) : ORVL::TSpeciesInfoCF();
    for (const TokenSpecies& t : kTokenSpecies) {
        ORVL::TSpeciesInfoCF row = base;
        row.id = t.id;
        row.name = t.name;
        row.petName = t.name;
        row.quality = t.quality;
        row.recruitSouls = t.need;
        conf.speciesInfos[t.id] = row;
    }
    std::vector<ORVL::TSpeciesClassCF>& steps = conf.speciesClasses[kPlayStarGeneral];
    steps.clear();
    for (int16_t level = 0; level <= kTopClass4; ++level)
        steps.push_back(classStep(4, level));
    for (int16_t level = 0; level <= kTopClass5; ++level)
        steps.push_back(classStep(5, level));

    std::vector<ORVL::TMainSpeciesInfoCF>& hero = conf.mainSpeciesInfos[kPlayHero];
    hero.clear();
    for (int16_t level = 0; level <= 2; ++level) {
        ORVL::TMainSpeciesInfoCF row;
        row.speciesId = kPlayHero;
        row.classLevel = level;
        row.star = level + 1;
        row.advanceCost = kPlayHeroStepCost * (level + 1);
        row.hpApt = 80 + 10 * level;
        row.attackApt = 70 + 10 * level;
        row.intDefenceApt = 60 + 10 * level;
        row.extDefenceApt = 50 + 10 * level;
        row.quality = static_cast<int16_t>(level + 1);
        hero.push_back(row);
    }
    const char* const classNames[3] = {"趟子手", "镖师", "镖头"};
    for (int16_t level = 0; level <= 2; ++level) {
        bool named = false;
        for (const ORVL::TSpeciesClassLvlCF& row : conf.speciesClassLvls)
            named = named || row.classLevel == level;
        if (named)
            continue;
        ORVL::TSpeciesClassLvlCF row;
        row.classLevel = level;
        row.name = classNames[level];
        conf.speciesClassLvls.push_back(row);
    }
    for (int32_t grade = 0; grade <= 5; ++grade) {
        ORVL::TGeneralChannelCntCF row;
        row.param0 = grade;
        row.maxLines = 8;
        int32_t* levels[8] = {&row.line1Level, &row.line2Level, &row.line3Level, &row.line4Level,
                              &row.line5Level, &row.line6Level, &row.line7Level, &row.line8Level};
        for (int32_t line = 1; line <= 8; ++line)
            *levels[line - 1] = kPlayChnlStep * line;
        conf.generalChannelCnts[grade] = row;
    }
    ORVL::TItemInfoCF pill;
    pill.itemId = kPlayClassPillItem;
    pill.name = "升阶丹";
    conf.itemInfos[kPlayClassPillItem] = pill;
}

void addPlayRosterPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    login.petSouls[kPlayTokenReady] = kPlayTokenNeed;
    login.petSouls[kPlayTokenShort] = kPlayTokenNeed + 10 - 1;
    login.petSouls[kPlayStarGeneral] = kPlayClassTokens;
    login.items[kPlayClassPillItem] = kPlayClassPills;
    auto hero = login.generals.find(kPlayHero);
    if (hero != login.generals.end())
        hero->second.general.classPlus = kPlayHeroClass;
    profile.advancePoints = kPlayHeroStepCost * (kPlayHeroClass + 1);
}

std::vector<ScenarioEntry> playRosterReplies(const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    ORVL::TComposePetParamOut composed;
    composed.general = ORVL::fixtures::generalInfo(kPlayTokenReady, 1, 0, 600);
    composed.general.star = 3;
    out.push_back(keyedBy(1, std::to_string(kPlayTokenReady), recordReply(kCmdCompose, composed)));

    for (const auto& [id, general] : login.generals) {
        if (inATeam(login, id))
            continue;
        const int16_t petId = static_cast<int16_t>(id);
        for (size_t slot = 1; slot <= login.team.size() + 1; ++slot)
            out.push_back(
                keyedBy(1, std::to_string(id),
                        keyedBy(3, std::to_string(slot), recordReply(kCmdTeamSlot, teamWith(login, petId, slot)))));
        for (int32_t slot = 1; slot <= kOffTeamSlots; ++slot) {
            ORVL::TModifyOffTeamParamOut second;
            second.generals = teamWith(login, 0, login.team.size() + 1).generals;
            second.generals.pop_back();
            second.offTeam = login.offTeam;
            second.offTeam[slot].generalId = petId;
            out.push_back(
                keyedBy(1, std::to_string(id), keyedBy(3, std::to_string(slot), recordReply(kCmdOffTeamSlot, second))));
        }
    }

    auto hero = login.generals.find(kPlayHero);
    if (hero != login.generals.end()) {
        ORVL::TGeneralInfo raised = hero->second;
        raised.general.classPlus = static_cast<int16_t>(raised.general.classPlus + 1);
        raised.general.appearance += 1;
        raised.fightPower += 100;
        out.push_back(keyedBy(1, std::to_string(kPlayHero), roleLvUpReply(raised)));
    }
    auto star = login.generals.find(kPlayStarGeneral);
    if (star != login.generals.end()) {
        ORVL::TGeneralInfo raised = star->second;
        raised.general.classPlus = static_cast<int16_t>(raised.general.classPlus + 1);
        raised.fightPower += 100;
        out.push_back(keyedBy(1, std::to_string(kPlayStarGeneral), classUpReply(raised)));
    }
    return out;
}

} // namespace standin
