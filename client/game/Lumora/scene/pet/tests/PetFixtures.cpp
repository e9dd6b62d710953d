/*
 * Builds the records the screen tests read and writes them over a player model. Small helpers make
 * single configuration rows; addFormationConf combines them into a consistent table, and
 * dressFormation adds that table first and then fills the login data whose ids point into it. The
 * equipment views are derived from the login data, so they are rebuilt after the grid and the
 * store are set. The remaining functions return or add separate records that a test can combine
 * with that player.
 */
#include "PetFixtures.h"

#include <vector>

#include "ORVLDef.h"

namespace petfix {

namespace {

// The same five skills, 301 to 305, go to whatever species is added, so skill kinds 1 to 5 are
// known to all of them. A book is new to a general here only if its skill has another kind.
void addSpecies(ORVL::TConfData& conf, int16_t id, const std::string& name, int32_t type, int32_t quality,
                int32_t attackType, int32_t emblem) {
    ORVL::TSpeciesInfoCF s;
    s.id = id;
    s.speciesType = type;
    s.name = name;
    s.petName = name;
    s.quality = quality;
    s.attackType = attackType;
    s.emblem = emblem;
    s.sectId = kBookSect;
    s.recruitSouls = 30;
    for (int i = 0; i < 5; ++i) {
        ORVL::TSkillRateCF rate;
        rate.skillId = kFirstSkill + i;
        s.skillRates.push_back(rate);
    }
    // Kind 2 is the general's own set.
    s.myEquips[2] = {kWornEquip + 2};
    conf.speciesInfos[id] = s;
}

void addSkill(ORVL::TConfData& conf, int16_t id, int16_t group) {
    ORVL::TSkillCF s;
    s.id = id;
    s.layer = 1;
    s.name = "skill" + std::to_string(id);
    s.group = group;
    conf.skills[id] = s;
}

// The picture is the last digit of the id: equipment 513 gets picture "3", the same as 503, so
// worn and stored pieces of one kind look alike.
void addEquipment(ORVL::TConfData& conf, int32_t id, int32_t kind, int32_t quality) {
    ORVL::TEquipmentCF e;
    e.id = id;
    e.name = "equip" + std::to_string(id);
    e.quality = quality;
    e.posType = kind;
    e.picId = std::to_string(id % 10);
    conf.equipments[id] = e;
}

// Rows are appended, while the other configuration helpers overwrite by id. A second call for the
// same book in one configuration leaves two rows of level 1.
void addBookLevel(ORVL::TConfData& conf, int32_t bookId, int32_t skillId, int32_t attackKind) {
    ORVL::TEscotericaLvlCF lvl;
    lvl.param0 = bookId;
    lvl.level = 1;
    lvl.skillId = skillId;
    lvl.desc = "book";
    lvl.attackKind = attackKind;
    conf.escotericaLvlsByBook[bookId].push_back(lvl);
}

ORVL::TBeautyInfo beauty(int16_t id, int16_t state) {
    ORVL::TBeautyInfo b;
    b.beauty.beautyId = id;
    b.beauty.state = state;
    return b;
}

// The level follows from the last digit of the id: 501 gives level 4 and 513 gives level 6, so a
// test can tell from the level which kind it sees.
ORVL::TEquipmentDb equip(int32_t id) {
    ORVL::TEquipmentDb db;
    db.equipId = id;
    db.level = id % 10 + 3;
    return db;
}

} // namespace

ORVL::TGeneralInfo general(int16_t petId, int16_t level, int32_t star, int32_t power) {
    ORVL::TGeneralInfo g;
    g.general.petId = petId;
    g.general.level = level;
    g.star = star;
    g.fightPower = power;
    g.general.books = {0, 0};
    g.general.skills = {};
    return g;
}

void addFormationConf(ORVL::TConfData& conf) {
    addSpecies(conf, kHero, "Hero", 1, 5, 1, 0);
    addSpecies(conf, kStar4, "Star4", 2, 4, 2, 1);
    addSpecies(conf, kStar3, "Star3", 3, 3, 2, 2);
    addSpecies(conf, kFourth, "Fourth", 1, 3, 2, 0);
    addSpecies(conf, kFifth, "Fifth", 2, 3, 2, 0);
    addSpecies(conf, kBench, "Bench", 3, 5, 2, 2);
    addSpecies(conf, kSubstitute, "Substitute", 1, 3, 2, 0);
    // Two skills share each kind: 301 and 401 are kind 1, up to 305 and 405 of kind 5. That gives
    // the learned skill 403 a row of its own with the kind of 303.
    for (int i = 0; i < 5; ++i) {
        addSkill(conf, static_cast<int16_t>(kFirstSkill + i), static_cast<int16_t>(i + 1));
        addSkill(conf, static_cast<int16_t>(kFirstSkill + 100 + i), static_cast<int16_t>(i + 1));
    }
    // The three book skills differ by kind: 350 brings kind 6 and 352 kind 7, which no species
    // has, while 351 repeats kind 1 of skill 301.
    addSkill(conf, 350, 6);
    addSkill(conf, 351, 1);
    addSkill(conf, 352, 7);
    addBookLevel(conf, kWornBook, 352, 0);
    addBookLevel(conf, kIdleBook, 350, 0);
    addBookLevel(conf, kUselessBook, 351, 0);
    // Worn pieces have quality 2. The stored piece of kind 1 has quality 4 and beats the worn one;
    // the other stored pieces have quality 1 and lose to it.
    for (int kind = 1; kind <= 5; ++kind) {
        addEquipment(conf, kWornEquip + kind, kind, 2);
        addEquipment(conf, kStoredEquip + kind, kind, kind == 1 ? 4 : 1);
    }
    for (int16_t id : {int16_t(1001), int16_t(1002), int16_t(1003), int16_t(1004)}) {
        ORVL::TBeautyCF b;
        b.id = id;
        b.name = "beauty" + std::to_string(id);
        b.quality = 1;
        b.listRank = 1;
        b.fateGenerals = {kStar4};
        conf.beauties[id] = b;
    }
    // Class rows of the own hero: class-up 0 costs 10 advance points.
    ORVL::TMainSpeciesInfoCF row;
    row.speciesId = kHero;
    row.classLevel = 0;
    row.advanceCost = 10;
    conf.mainSpeciesInfos[kHero] = {row};
    const char* const keys[] = {tessel::ORVLDef::PETTEAMPOS_OPEN2, tessel::ORVLDef::PETTEAMPOS_OPEN3,
                                tessel::ORVLDef::PETTEAMPOS_OPEN4, tessel::ORVLDef::PETTEAMPOS_OPEN5};
    for (int i = 0; i < 4; ++i)
        conf.commConf[keys[i]] = std::to_string(kOpenLevels[i]);
}

void dressFormation(tessel::CommData& data, const FormationOptions& options) {
    addFormationConf(data.m_stConfData);
    // The events are filed under the player's current zone, so m_nZoneId must be set before this
    // call.
    for (auto [type, id] : {std::pair<int32_t, int32_t>{7, kChainEvent7}, {6, kChainEvent6}, {5, kChainEvent5}}) {
        ORVL::TChainActiveCF cf;
        cf.activeId = id;
        cf.chainType = type;
        data.m_stConfData.chainActives[data.m_nZoneId][id] = cf;
    }
    // The lists are emptied first, so generals of the logged-in player do not mix with the
    // fixture's.
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    login.generals.clear();
    login.team.clear();
    login.offTeam.clear();

    ORVL::TGeneralInfo hero = general(kHero, 30, 5, kHeroPower);
    hero.general.bookSlots = 2;
    hero.general.books = {kWornBook, 0, 0};
    hero.general.appearance = 1;
    ORVL::TGeneralInfo star4 = general(kStar4, 20, 4, kStar4Power);
    star4.general.classPlus = 2;
    star4.general.skills = {kLearnedSkill};
    star4.general.books = {0, 0};
    ORVL::TGeneralInfo star3 = general(kStar3, 15, 3, kStar3Power);
    star3.general.bookSlots = 1;
    std::vector<ORVL::TGeneralInfo> team = {hero, star4, star3, general(kFourth, 10, 3, 500),
                                            general(kFifth, 10, 3, 400)};
    // Cutting from the end keeps the hero, Star4 and Star3 in any allowed size. A size above five
    // would add blank generals with default ids.
    team.resize(static_cast<size_t>(options.teamSize));
    for (size_t i = 0; i < team.size(); ++i) {
        // Team positions count from 1 while the vector counts from 0: the hero at index 0 gets
        // position 1.
        team[i].teamPos = static_cast<int32_t>(i + 1);
        login.generals[team[i].general.petId] = team[i];
        ORVL::TTeamGeneralDb slot;
        slot.generalId = team[i].general.petId;
        login.team.push_back(slot);
    }
    // These two are owned but stay out of the team loop, so their teamPos keeps its default; the
    // substitute is reachable through offTeam slot 1.
    login.generals[kBench] = general(kBench, 12, 5, 800);
    login.generals[kSubstitute] = general(kSubstitute, 12, 3, 700);
    ORVL::TTeamGeneralDb substitute;
    substitute.generalId = kSubstitute;
    login.offTeam[1] = substitute;

    // Equipment on positions 0 and 1; better, worse and missing kinds in store.
    login.equipGrid = std::vector<std::map<int32_t, ORVL::TEquipmentDb>>(team.size());
    login.equipGrid[0] = {{1, equip(kWornEquip + 1)}, {2, equip(kWornEquip + 2)}, {3, equip(kWornEquip + 3)}};
    login.equipGrid[1] = {{1, equip(kWornEquip + 1)}, {4, equip(kWornEquip + 4)}};
    login.equipStore = {{1, {equip(kStoredEquip + 1)}}, {3, {equip(kStoredEquip + 3)}}, {5, {equip(kStoredEquip + 5)}}};
    // Both calls derive the model's views from the login data, so a later change of the grid or
    // store needs them again.
    data.updateEquipGrid(login.equipGrid, data.m_vEquipGrid);
    data.updateEquipStore(login.equipStore);

    // Books of one sect: one worn by the hero, two idle.
    ORVL::TPrestigeInfo sect;
    sect.prestige = 100;
    ORVL::TEscotericaLvl worn;
    worn.bookId = kWornBook;
    worn.level = 1;
    // The owner id is what marks this book as worn; the two others keep the default owner. It has
    // to agree with the hero's own book list above.
    worn.ownerId = kHero;
    ORVL::TEscotericaLvl idle;
    idle.bookId = kIdleBook;
    idle.level = 1;
    ORVL::TEscotericaLvl useless;
    useless.bookId = kUselessBook;
    useless.level = 1;
    sect.books = {worn, idle, useless};
    login.prestiges.clear();
    login.prestiges[kBookSect] = sect;

    login.beauties.clear();
    login.beauties[1001] = beauty(1001, 3);
    login.beauties[1002] = beauty(1002, 3);
    login.beauties[1003] = beauty(1003, 2);
    login.beauties[1004] = beauty(1004, 1);
    login.teamBeauties.clear();
    ORVL::TTeamBeautyDb placed;
    placed.beautyId = kPlacedBeauty;
    login.teamBeauties[1] = placed;

    data.m_stProfile.avatarLvl = options.avatarLevel;
    data.m_stProfile.advancePoints = 0;
    // With the option off the map records are left as they were, not cleared.
    if (options.passedOpeningMaps) {
        data.m_stProfile.pveStat.maps[1].passedCount = 6;
        data.m_stProfile.pveStat.maps[3].passedCount = 5;
    }
    data.saveHotData(hotData(kStrangerUid, kStrangerNick, ""));
    data.m_vFriends.push_back(hotData(kFriendUid, kFriendNick, ""));
}

// The own hero stands at position 1, behind the hired general, so code that takes position 0 for
// the hero picks the wrong record. The equipment grid has one entry for each of the two, the
// second empty.
tessel::TTeamAllInfo otherTeam(const std::string& uid) {
    tessel::TTeamAllInfo team;
    team.m_sUin = uid;
    ORVL::TGeneralInfo hired = general(kStar4, 22, 4, 2100);
    hired.general.skills = {kLearnedSkill};
    hired.general.books = {kIdleBook, 0};
    ORVL::TGeneralInfo hero = general(kHero, 31, 5, 3100);
    hero.general.appearance = 3;
    team.m_vTeamGenerals = {hired, hero};
    tessel::TEquipmentSort piece;
    piece.id = kWornEquip + 1;
    piece.level = 7;
    piece.quality = 2;
    team.m_vEquipGrid = {{{1, piece}}, {}};
    // Reply 60 keys its beauties by beauty id, so no position shows one.
    team.m_mapBeauties[1002] = beauty(1002, 3);
    return team;
}

// An empty position leaves key 8 out altogether, so readers meet a missing value and not an empty
// text.
ORVL::THotDataInfo hotData(const std::string& uid, const std::string& nick, const std::string& position) {
    ORVL::THotDataInfo info;
    info.uid = uid;
    info.values[2] = nick;
    if (!position.empty())
        info.values[8] = position;
    return info;
}

void addCultivationItems(ORVL::TConfData& conf, int32_t zoneId) {
    const struct {
        int32_t item, icon, sale, price;
        const char* name;
    } rows[] = {{kRenewItem, kRenewItemIcon, kRenewSale, kRenewPrice, "洗髓丹"},
                {kAdvRenewItem, kAdvRenewItemIcon, kAdvRenewSale, kAdvRenewPrice, "高级洗髓丹"},
                {kDismissItem, kDismissItemIcon, kDismissSale, kDismissPrice, "遣散令"}};
    for (const auto& r : rows) {
        ORVL::TItemInfoCF item;
        item.itemId = r.item;
        item.name = r.name;
        item.iconId = std::to_string(r.icon);
        conf.itemInfos[r.item] = item;
        ORVL::TSaleItemCF sale;
        sale.saleId = r.sale;
        sale.itemId = r.item;
        sale.currencyType = 1;
        sale.category = 1;
        sale.price = r.price;
        // The largest signed 32-bit time keeps the sale from having ended when a test runs.
        sale.endTime = 0x7FFFFFFF;
        // The same row goes into the zone's table and the general one, so a lookup by either path
        // finds the same price.
        conf.saleItemsByZone[zoneId][r.sale] = sale;
        conf.saleItems[r.sale] = sale;
    }
}

// The old rows are cleared because the new ones are appended; afterwards the index equals the
// level, and level 4 needs a charge of 400.
void addVipLevels(ORVL::TConfData& conf) {
    conf.vipPrivileges.clear();
    for (int32_t level = 0; level <= 4; ++level) {
        ORVL::TVipPrivilegeCF vip;
        vip.vipLevel = level;
        vip.chargeNeeded = level * 100;
        conf.vipPrivileges.push_back(vip);
    }
}

} // namespace petfix
