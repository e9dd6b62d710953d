/*
 * Builds the formation screen's fixtures in two halves that must agree: configuration rows and
 * player state, then the replies computed from that state. The two add functions share ids, so a
 * species, piece or book the player holds also has a row in the configuration. The reply functions
 * only read the login data they are given, so that data has to be complete before they run. Orders
 * travel as lists of zero-based old positions; teamGenerals turns such a list into generals,
 * orderKey into the text that keys an answer and marks the session. The equipment answers are then
 * tied to that mark, so the grid follows the last order answered.
 */
#include "StandinFormationScenario.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "ConfDefs.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "NoticeMsg.h"
#include "SocialMsg.h"

namespace standin {

const char kFormationErrorText[] = "镖师正在押镖，暂不能调整";

namespace {

using ORVL::EQUIPPOSTYPE_AMULET;
using ORVL::EQUIPPOSTYPE_ARMOR;
using ORVL::EQUIPPOSTYPE_BOOT;
using ORVL::EQUIPPOSTYPE_RING;
using ORVL::EQUIPPOSTYPE_WEAPON;

// These numbers repeat kFormationCommands in the header, so a command changed or added in one
// place has to be changed in the other.
const uint32_t kCmdSyncTeam = 17;
const uint32_t kCmdSyncWulinTeam = 172;
const uint32_t kCmdOneKeyEquip = 215;
const uint32_t kCmdEquipDown = 25;
const uint32_t kCmdBookDown = 31;
const uint32_t kCmdBookUnlock = 32;
const uint32_t kCmdBeautyDown = 41;
const uint32_t kCmdOffTeam = 208;
const uint32_t kCmdFriendRequest = 59;
// The notify kind that carries a general's attributes and power.
const int32_t kNotifyGeneralDetail = 8;

// One equipment row of the fixture. The kind is both the slot the piece fits and, written as text,
// its picture id.
struct Piece {
    int32_t id;
    const char* name;
    int32_t quality;
    int32_t kind;
};
// The worn weapon is of a lower quality than the stored one, so the stored one rates better.
const Piece kPieces[] = {
    {30101, "倚天剑", 5, EQUIPPOSTYPE_WEAPON}, {30102, "青钢剑", 2, EQUIPPOSTYPE_WEAPON},
    {30201, "锁子甲", 3, EQUIPPOSTYPE_ARMOR},  {30301, "踏云靴", 3, EQUIPPOSTYPE_BOOT},
    {30401, "玄铁戒", 3, EQUIPPOSTYPE_RING},   {30501, "护心镜", 2, EQUIPPOSTYPE_AMULET},
    {30502, "玉佩", 4, EQUIPPOSTYPE_AMULET},
};

// One species row of the fixture. The type also goes into the ids of its five skills.
struct Species {
    int16_t id;
    const char* name;
    int32_t type;
};
const Species kSpecies[] = {{10001, "少镖头", 1}, {1002, "阿飞", 2}, {1003, "林仙儿", 3}, {1007, "孙小红", 2}};

ORVL::TEquipmentDb piece(int32_t id, int32_t level) {
    ORVL::TEquipmentDb p;
    p.equipId = id;
    p.level = level;
    return p;
}

// An owner of 0 marks a book that no general wears.
ORVL::TEscotericaLvl book(int32_t id, int32_t level, int16_t owner) {
    ORVL::TEscotericaLvl b;
    b.bookId = id;
    b.level = level;
    b.ownerId = owner;
    return b;
}

// The team's generals as the player holds them, each with its 1-based position.
std::vector<ORVL::TGeneralInfo> teamGenerals(const ORVL::TLoginDataOut& login,
                                             const std::vector<ORVL::TTeamGeneralDb>& team,
                                             const std::vector<size_t>& order) {
    std::vector<ORVL::TGeneralInfo> out;
    for (size_t i = 0; i < order.size(); ++i) {
        // Each entry of the order is an old position, so all of them must be below the team's
        // size. With the team A, B, C and the order 2,0,1, the result is C, A, B with positions 1,
        // 2, 3.
        const int32_t id = team[order[i]].generalId;
        auto held = login.generals.find(id);
        // A team member missing from the held generals still gets an entry, made of defaults plus
        // the id and position set below, so the answer has as many generals as the order has
        // positions.
        ORVL::TGeneralInfo g = held != login.generals.end() ? held->second : ORVL::TGeneralInfo();
        g.general.petId = static_cast<int16_t>(id);
        g.teamPos = static_cast<int32_t>(i) + 1;
        out.push_back(g);
    }
    return out;
}

// Joins the positions with commas and no spaces, for example "2,0,1"; an empty order gives an
// empty text. Both the request keys and the session marks are made here, which keeps the two
// spelled alike.
std::string orderKey(const std::vector<size_t>& order) {
    std::string key;
    for (size_t i = 0; i < order.size(); ++i)
        key += (i == 0 ? "" : ",") + std::to_string(order[i]);
    return key;
}

// Answers with the battle team in its present order beside the substitutes, since the record
// carries both.
ORVL::TModifyOffTeamParamOut offTeamReply(const ORVL::TLoginDataOut& login) {
    ORVL::TModifyOffTeamParamOut out;
    std::vector<size_t> same(login.team.size());
    std::iota(same.begin(), same.end(), size_t(0));
    out.generals = teamGenerals(login, login.team, same);
    out.offTeam = login.offTeam;
    return out;
}

} // namespace

void addPlayFormationConf(ORVL::TConfData& conf) {
    // Species 1 serves as the template when the configuration has it, so the fields not set below
    // keep its values; otherwise they keep the record's defaults. The same is done with equipment
    // 1 further down.
    const ORVL::TSpeciesInfoCF base = conf.speciesInfos.count(1) ? conf.speciesInfos.at(1) : ORVL::TSpeciesInfoCF();
    for (const Species& s : kSpecies) {
        ORVL::TSpeciesInfoCF row = base;
        row.id = s.id;
        row.name = s.name;
        row.petName = s.name;
        row.speciesType = s.type;
        row.sectId = kFormationSect;
        // The template's own skills are dropped first, or the five below would be added after
        // them.
        row.skillRates.clear();
        for (int16_t k = 1; k <= 5; ++k) {
            ORVL::TSkillRateCF rate;
            rate.param0 = 1;
            // Skill ids combine the skill's number and the species type: type 2 gets 102, 202,
            // 302, 402 and 502.
            rate.skillId = static_cast<int16_t>(100 * k + s.type);
            row.skillRates.push_back(rate);
        }
        row.myEquips.clear();
        row.myEquips[EQUIPPOSTYPE_WEAPON] = {kPlayWornWeapon};
        conf.speciesInfos[s.id] = row;
    }
    const ORVL::TEquipmentCF equip = conf.equipments.count(1) ? conf.equipments.at(1) : ORVL::TEquipmentCF();
    for (const Piece& p : kPieces) {
        ORVL::TEquipmentCF row = equip;
        row.id = p.id;
        row.name = p.name;
        row.quality = p.quality;
        row.posType = p.kind;
        row.picId = std::to_string(p.kind);
        conf.equipments[p.id] = row;
    }
    for (int32_t id : {kPlayWornBook, kPlayIdleBook}) {
        ORVL::TEscotericaCF row;
        row.sectId = kFormationSect;
        row.id = id;
        row.name = id == kPlayWornBook ? "金刚经" : "太玄经";
        // Book rows are appended to the sect's list, while the other rows are stored under their
        // id. Running this twice on one configuration would therefore list both books twice.
        conf.escotericasBySect[kFormationSect].push_back(row);
        ORVL::TEscotericaLvlCF level;
        level.param0 = 1;
        level.level = 2;
        // Both ids follow the numbering of the species' skills above: 301 is the third skill of
        // type 1, 402 the fourth of type 2.
        level.skillId = id == kPlayWornBook ? 301 : 402;
        level.attackKind = 1;
        level.desc = "第二层";
        // The single row is for level 2, the level at which addPlayFormationPlayer hands out both
        // books.
        conf.escotericaLvlsByBook[id] = {level};
    }
    conf.errorMessages[kFormationErrorCode] = kFormationErrorText;
}

// Needs the team and the generals already filled in, because it sizes the grid by the team,
// changes general 1002, models the substitute on general 1003 and copies the team for the
// tournament. Equipment, stored pieces and substitutes held before are replaced.
void addPlayFormationPlayer(ORVL::TLoginDataOut& login) {
    // At least two positions are made even for a smaller team, since indexes 0 and 1 are written
    // right below.
    login.equipGrid.assign(std::max<size_t>(login.team.size(), 2), {});
    login.equipGrid[0][EQUIPPOSTYPE_WEAPON] = piece(kPlayWornWeapon, 3);
    login.equipGrid[1][EQUIPPOSTYPE_ARMOR] = piece(30201, 2);
    login.equipGrid[1][EQUIPPOSTYPE_BOOT] = piece(30301, 1);
    login.equipStore.clear();
    login.equipStore[EQUIPPOSTYPE_WEAPON] = {piece(kPlayBetterWeapon, 5)};
    login.equipStore[EQUIPPOSTYPE_RING] = {piece(30401, 1)};
    ORVL::TPrestigeInfo& sect = login.prestiges[kFormationSect];
    // The worn book names 1002 as its owner here, and that general lists the book below. The two
    // sides have to change together.
    sect.books = {book(kPlayWornBook, 2, 1002), book(kPlayIdleBook, 2, 0)};
    auto worn = login.generals.find(1002);
    if (worn != login.generals.end())
        worn->second.general.books = {kPlayWornBook};
    // A copy of general 1003, if held, gives the substitute plausible values; id, position and
    // power are then its own. Position 0 keeps it outside the team, whose positions start at 1.
    ORVL::TGeneralInfo substitute = login.generals.count(1003) ? login.generals.at(1003) : ORVL::TGeneralInfo();
    substitute.general.petId = kPlaySubstitute;
    substitute.teamPos = 0;
    substitute.fightPower = 2800;
    login.generals[kPlaySubstitute] = substitute;
    login.offTeam.clear();
    login.offTeam[1].generalId = kPlaySubstitute;
    login.offTeam[1].hasOwnerKey = 1;
    // A copy, so a later change to one team does not reach the other.
    login.wuLinTeam = login.team;
}

const char kPlayTeamOrderMark[] = "team order";

std::vector<ScenarioEntry> teamOrderReplies(uint32_t cmd, const ORVL::TLoginDataOut& login,
                                            const std::vector<ORVL::TTeamGeneralDb>& team) {
    std::vector<ScenarioEntry> out;
    std::vector<size_t> order(team.size());
    // The order has to start sorted, because next_permutation returns false once it wraps round to
    // the sorted order; from there each order comes up once. The number of answers is the
    // factorial of the team's size, so three generals give 6 and six would give 720. An empty team
    // gives one answer with an empty key.
    std::iota(order.begin(), order.end(), size_t(0));
    do {
        ORVL::TModifyGeneralTeamParamOut reply;
        reply.generals = teamGenerals(login, team, order);
        ScenarioEntry e = keyedBy(1, orderKey(order), recordReply(cmd, reply));
        // The fight order's answer is remembered, so the equipment follows its generals.
        out.push_back(cmd == kCmdSyncTeam ? marking(kPlayTeamOrderMark, orderKey(order), e) : e);
    } while (std::next_permutation(order.begin(), order.end()));
    return out;
}

// Unlike the answers of teamOrderReplies, this one is neither keyed by an order nor sets the mark.
ScenarioEntry teamInOrderReply(uint32_t cmd, const ORVL::TLoginDataOut& login) {
    const std::vector<ORVL::TTeamGeneralDb>& team = cmd == kCmdSyncWulinTeam ? login.wuLinTeam : login.team;
    std::vector<size_t> order(team.size());
    std::iota(order.begin(), order.end(), size_t(0));
    ORVL::TModifyGeneralTeamParamOut same;
    same.generals = teamGenerals(login, team, order);
    return recordReply(cmd, same);
}

ScenarioEntry oneKeyEquipReply(const ORVL::TLoginDataOut& login, int32_t gain, bool once) {
    ORVL::TOneKeyEquipmentParamOut out;
    out.equipGrid = login.equipGrid;
    // With no gain, or no general to give it to, the answer carries the grid alone and no change
    // of power.
    if (gain > 0 && !login.team.empty()) {
        const int32_t id = login.team.front().generalId;
        auto held = login.generals.find(id);
        const ORVL::TGeneralInfo g = held != login.generals.end() ? held->second : ORVL::TGeneralInfo();
        const ORVL::TPkAttr& a = g.pkAttr;
        // The sum is made in 64 bits and capped at the largest 32-bit value, so a high power
        // cannot overflow. A power of 2800 with a gain of 100 is sent as 2900.
        const int64_t power = std::min<int64_t>(static_cast<int64_t>(g.fightPower) + gain, INT32_MAX);
        // General details: external attack and defence, hp, internal attack and defence, power.
        out.notify.changes[kNotifyGeneralDetail][id] =
            std::to_string(a.extAttack) + "|" + std::to_string(a.extDefence) + "|" + std::to_string(a.hp) + "|" +
            std::to_string(a.intAttack) + "|" + std::to_string(a.intDefence) + "|" + std::to_string(power);
    }
    return recordReply(kCmdOneKeyEquip, out, 0, once);
}

// Lists the answers command by command. For 17 and 172 the keyed orders come before the plain
// answer, and for 215 the marked answers come before the unmarked one.
std::vector<ScenarioEntry> formationReplies(const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    for (uint32_t cmd : {kCmdSyncTeam, kCmdSyncWulinTeam}) {
        const std::vector<ORVL::TTeamGeneralDb>& team = cmd == kCmdSyncTeam ? login.team : login.wuLinTeam;
        std::vector<ScenarioEntry> orders = teamOrderReplies(cmd, login, team);
        out.insert(out.end(), orders.begin(), orders.end());
        // Any other request keeps the team as it stands, rather than emptying it.
        out.push_back(teamInOrderReply(cmd, login));
    }
    // One-key equip after a reorder: each position's equipment is its general's, as ordered.
    std::vector<size_t> order(login.team.size());
    std::iota(order.begin(), order.end(), size_t(0));
    do {
        // Works on a copy for each order, so every grid is arranged from the original one and not
        // from the previous round's result.
        ORVL::TLoginDataOut ordered = login;
        // With the order 1,0 the pieces of the second position move to the first and the other way
        // round, just as teamGenerals moves their generals. Positions beyond the team keep what
        // they hold.
        for (size_t i = 0; i < order.size() && order[i] < login.equipGrid.size() && i < ordered.equipGrid.size(); ++i)
            ordered.equipGrid[i] = login.equipGrid[order[i]];
        ordered.team.clear();
        for (size_t i : order)
            ordered.team.push_back(login.team[i]);
        out.push_back(whenMarked(kPlayTeamOrderMark, orderKey(order), oneKeyEquipReply(ordered, 0)));
    } while (std::next_permutation(order.begin(), order.end()));
    // This answer has no mark attached and shows the grid as the player holds it.
    out.push_back(oneKeyEquipReply(login, 0));
    for (uint32_t cmd : {kCmdEquipDown, kCmdBookDown, kCmdBookUnlock, kCmdBeautyDown})
        out.push_back(bareReply(cmd, ORVL::TDataNotify()));
    out.push_back(recordReply(kCmdOffTeam, offTeamReply(login)));
    out.push_back(recordReply(kCmdFriendRequest, ORVL::TFriendGetListParamOut()));
    return out;
}

// Uses for each command the same record type as its code-0 answer, and a bare notify where that
// answer is bare. No order is keyed and no mark is set, so a refused reorder leaves the remembered
// order alone.
std::vector<ScenarioEntry> formationErrorReplies(bool once) {
    // Each with its record's empty form, which the client decodes on the error path too.
    const int code = kFormationErrorCode;
    return {
        recordReply(kCmdSyncTeam, ORVL::TModifyGeneralTeamParamOut(), code, once),
        recordReply(kCmdSyncWulinTeam, ORVL::TModifyGeneralTeamParamOut(), code, once),
        recordReply(kCmdOneKeyEquip, ORVL::TOneKeyEquipmentParamOut(), code, once),
        bareReply(kCmdEquipDown, ORVL::TDataNotify(), code, once),
        bareReply(kCmdBookDown, ORVL::TDataNotify(), code, once),
        bareReply(kCmdBookUnlock, ORVL::TDataNotify(), code, once),
        bareReply(kCmdBeautyDown, ORVL::TDataNotify(), code, once),
        recordReply(kCmdOffTeam, ORVL::TModifyOffTeamParamOut(), code, once),
        recordReply(kCmdFriendRequest, ORVL::TFriendGetListParamOut(), code, once),
    };
}

} // namespace standin
