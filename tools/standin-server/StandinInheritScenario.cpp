/*
 * Prepares three generals for the inheritance scene and computes the answer in which one passes
 * its level and channels to another. A single table feeds both the species configuration and the
 * player's generals, which keeps ids and names in step. The answer is derived from the login's
 * generals, so addPlayInheritPlayer has to run before playInheritReplies.
 */
#include "StandinInheritScenario.h"

#include <map>
#include <string>

#include "PlayerFixtures.h"

namespace standin {

const char kPlayInheritRules[] = "传承：主镖师的等级、资质、技能与经脉传给副镖师，主镖师回到1级。";

namespace {

struct InheritGeneral {
    int16_t id;
    const char* name;
    int32_t grade;
    int16_t level;
    int16_t classPlus;
};
// Against the giver's level 35, the second row at 25 is a valid receiver and the third at 45 is
// too high. Moving the giver's level has to keep it between them.
const InheritGeneral kInheritGenerals[] = {
    {kPlayInheritGiver, "风清扬", 4, kPlayInheritGiverLevel, 1},
    {kPlayInheritReceiver, "令狐冲", 3, 25, 0},
    {kPlayInheritTooHigh, "田伯光", 3, 45, 0},
};

} // namespace

void addPlayInheritConf(ORVL::TConfData& conf) {
    auto keys = [](std::map<std::string, std::string>& settings) {
        settings["inherit_passive_soullevel"] = std::to_string(kPlayInheritPassiveGrade);
        settings["inherit_skill_offset"] = std::to_string(kPlayInheritSkillOffset);
        settings["inherit_channel_offset"] = std::to_string(kPlayInheritChannelOffset);
    };
    keys(conf.commConf);
    for (auto& zone : conf.commConfByZone)
        keys(zone.second);
    // Two steps: 100 from level 1 and 200 from level 30, so the giver at 35 falls in the second.
    conf.inheritCosts = {{1, kPlayInheritCost / 2}, {30, kPlayInheritCost}};
    ORVL::TScrollMsgCF rules;
    rules.param0 = 3;
    rules.title = "传承说明";
    rules.content = kPlayInheritRules;
    conf.scrollMsgsById[3] = rules;
    // The species are like the team's first general's, with names of their own.
    const ORVL::TSpeciesInfoCF base =
        conf.speciesInfos.count(1002) ? conf.speciesInfos.at(1002) : ORVL::TSpeciesInfoCF();
    // Everything but the id and names comes from species 1002, or from defaults when that row is
    // absent, so the rows must be loaded first for a full copy.
    for (const InheritGeneral& g : kInheritGenerals) {
        ORVL::TSpeciesInfoCF row = base;
        row.id = g.id;
        row.name = g.name;
        row.petName = g.name;
        conf.speciesInfos[g.id] = row;
    }
    ORVL::TSpeciesClassCF step;
    // Matches the giver's star 4 and class-up 1, and its costs equal the pay-back counts, 3 pills
    // and 12 souls.
    step.star = 4;
    step.classLevel = 1;
    step.pillCost = kPlayInheritReturnedPills;
    step.soulCost = kPlayInheritReturnedSouls;
    conf.speciesClasses[kPlayInheritGiver] = {step};
}

void addPlayInheritPlayer(ORVL::TLoginDataOut& login) {
    for (const InheritGeneral& g : kInheritGenerals) {
        ORVL::TGeneralInfo info = ORVL::fixtures::generalInfo(g.id, g.level, 0, 800 + 100 * g.grade);
        info.star = g.grade;
        info.general.appearance = g.grade;
        info.general.classPlus = g.classPlus;
        info.general.ability.extAttack = 100;
        info.general.ability.extDefence = 80;
        info.general.ability.hp = 120;
        info.general.ability.intAttack = 90;
        info.general.ability.intDefence = 70;
        login.generals[g.id] = info;
    }
    ORVL::TGeneralChannel line;
    for (int32_t i = 1; i <= 5; ++i) {
        ORVL::TGeneralChannelInfo point;
        point.attrType = i;
        point.attrValue = 10 * i;
        line.points.push_back(point);
    }
    // Has to come after the loop that stores the generals, as that replaces each whole entry and
    // would drop the channels.
    login.generals[kPlayInheritGiver].general.channels = {line};
}

ORVL::TInheritOut inheritReply(const ORVL::TLoginDataOut& login, int16_t giver, int16_t receiver, int32_t souls,
                               int32_t pills) {
    // An id the player does not hold yields a default general, not a failure. The receiver's new
    // values are read from giverBefore, because giverAfter has already been reset: a receiver at
    // 25 ends at 35.
    ORVL::TInheritOut out;
    const ORVL::TGeneralInfo giverBefore =
        login.generals.count(giver) ? login.generals.at(giver) : ORVL::TGeneralInfo();
    const ORVL::TGeneralInfo receiverBefore =
        login.generals.count(receiver) ? login.generals.at(receiver) : ORVL::TGeneralInfo();
    ORVL::TGeneralInfo giverAfter = giverBefore;
    giverAfter.general.level = 1;
    giverAfter.general.classPlus = 0;
    giverAfter.general.channels.clear();
    ORVL::TGeneralInfo receiverAfter = receiverBefore;
    receiverAfter.general.level = giverBefore.general.level;
    receiverAfter.general.channels = giverBefore.general.channels;
    // A reference into receiverAfter, so the raises must be done before the list below copies it;
    // an aptitude of 100 becomes 110.
    ORVL::TAbility& a = receiverAfter.general.ability;
    for (int32_t* v : {&a.extAttack, &a.extDefence, &a.hp, &a.intAttack, &a.intDefence})
        *v += 10;
    out.generals = {giverAfter, receiverAfter, giverBefore, receiverBefore};
    out.returnedSouls = souls;
    out.returnedItems = pills;
    return out;
}

std::vector<ScenarioEntry> playInheritReplies(const ORVL::TLoginDataOut& login) {
    return {recordReply(kInheritCommand, inheritReply(login, kPlayInheritGiver, kPlayInheritReceiver,
                                                      kPlayInheritReturnedSouls, kPlayInheritReturnedPills))};
}

} // namespace standin
