// Named values of the configuration rows: award types, equipment slots, guide
// types, fixed text ids, building ids, the draw-state keys, the fixed item ids,
// the grade colours and the kinds of the robbery board's cells. Shared by the
// configuration lookups and by every feature that reads the rows.
#pragma once

#include <cstdint>

namespace ORVL {

// Values of TAwardCF::type. 13 and 25 have no enumerator; 25 is a beauty's favour.
enum EAwardType {
    AWARD_ITEM = 1,
    AWARD_MONEY = 2,
    AWARD_VIT = 3,
    AWARD_ROLE_EXP_RATIO = 4,
    AWARD_PRESTIGE = 5,
    AWARD_PET_EXP_RATIO = 6,
    AWARD_PET_EXP = 7,
    AWARD_PET = 8,
    AWARD_EQUIP = 9,
    AWARD_MONEY_COST = 10,
    AWARD_SCORE = 11,
    AWARD_HONOR = 12,
    AWARD_MYSTERY_ITEM = 14,
    AWARD_MYSTERY_ITEM_15 = 15,
    AWARD_VIT_16 = 16,
    AWARD_HIDDEN_ITEM = 17,
    AWARD_YUANBAO = 18,
    AWARD_LEAGUE_CONTRIB = 19,
    AWARD_REPUTATION = 20,
    AWARD_BEAUTY = 21,
    AWARD_CHARM = 22,
    AWARD_ESCOTERICA = 23,
    AWARD_EQUIP_CHIP = 24,
    AWARD_WEEK_CARD = 26,
    AWARD_MONTH_CARD = 27,
};

// Equipment slots (TEquipmentCF::posType, keys of TSpeciesInfoCF::myEquips).
const int32_t EQUIPPOSTYPE_WEAPON = 1;
const int32_t EQUIPPOSTYPE_ARMOR = 2;
const int32_t EQUIPPOSTYPE_BOOT = 3;
const int32_t EQUIPPOSTYPE_RING = 4;
const int32_t EQUIPPOSTYPE_AMULET = 5;

// Outer keys of the story look-up tables (guideStoryGroups, triggerStoryGroups).
const int32_t GUIDE_TYPE_MAIN = 0;
const int32_t GUIDE_TYPE_ARENA = 1;
const int32_t GUIDE_TYPE_RANDOMGENERATE = 2;
const int32_t GUIDE_TYPE_RULEGENERATE = 3;
const int32_t GUIDE_TYPE_LEVELMAP = 4;
const int32_t GUIDE_TYPE_WORLDMAP = 5;
const int32_t GUIDE_TYPE_EQUIPMENT = 6;
const int32_t GUIDE_TYPE_SOUL = 7;
const int32_t GUIDE_TYPE_UPGRADE = 8;
const int32_t GUIDE_TYPE_BEAUTY = 9;
const int32_t GUIDE_TYPE_BEAUTYCHANGE = 10;
const int32_t GUIDE_TYPE_ESCOTERICA = 11;

// Text id (scrollMsgsById) of the inheritance introduction.
const int32_t INHERIT_ID = 3;

// League building ids (outer key of leagueBuildings).
const int32_t LEAGUE_MAINCITY_BUILDING = 1;
const int32_t LEAGUE_STONE_YARD_BUILDING = 2;
const int32_t LEAGUE_STONE_STORE_BUILDING = 3;
const int32_t LEAGUE_WOOD_YARD_BUILDING = 4;
const int32_t LEAGUE_WOOD_STORE_BUILDING = 5;
const int32_t LEAGUE_PRACTICE_BUILDING = 6;

// Keys of the draw states (TProfileDb.lotteryActs).
const int32_t LOTTERY_BOXING_RUHUA = 60000;
const int32_t LOTTERY_BOXING_QIUXIANG = 60001;
const int32_t LOTTERY_BOXING_WANTONG = 60002;
const int32_t LOTTERY_EQUIPMENT = 60003;
const int32_t LOTTERY_SOUL = 60004;
const int32_t LOTTERY_SOUL_TEN = 60005;
const int32_t LOTTERY_SOUL_HUNDRED = 60006;
const int32_t LOTTERY_SOUL_TEN_THOUSAND = 60007;

// Item id of the red flower, given to beauties for favour.
const int32_t ITEMID_REDFLOWER = 4;
// Items with fixed ids (keys of TLoginDataOut.items, ids of TItemInfoCF).
const int32_t ITEM_ROBBERY_TOKEN = 5;
const int32_t ITEM_INSIGHT_PILL = 13;
// The mystery shop's refresh cards: the normal refresh's and the super refresh's.
const int32_t ITEMID_MYSTIC_SHOP_REFRESH_CARD = 45;
const int32_t ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD = 53;
// Pays a recruit draw when no free one is ready.
const int32_t ITEM_RECOMMEND_LETTER = 47;
// Forging materials: 50 for every piece, 51 and 52 besides for qualities 4 and 5.
const int32_t ITEM_FORGE_MATERIAL = 50;
const int32_t ITEM_FORGE_MATERIAL_QUALITY4 = 51;
const int32_t ITEM_FORGE_MATERIAL_QUALITY5 = 52;
// Pays a charm boxing.
const int32_t ITEM_BOXING = 55;
// The second currency the profile bar shows beside the yuanbao; pays paid draws.
const int32_t ITEM_SECOND_CURRENCY = 57;
const int32_t ITEM_SILVER = 10000;

// Kind of a token compose result: a random making (command 13) or a recipe's
// targeted compose (command 14).
enum ESoulCompose {
    SOUL_COMPOSE_RANDOM = 1,
    SOUL_COMPOSE_TARGET = 2,
};

// Price of opening a locked secret-book slot of a general.
const int32_t MONEY_UNLOCK_ESCOTER = 100;

// Kinds of a robbery board cell (TMatrixGridInfo::cellType). A placeholder
// stands on an emptied row for a gold chest falling onto it; a row head is
// never a target.
enum ERobberyCellKind {
    ROBBERY_CELL_PLACEHOLDER = 0,
    ROBBERY_CELL_ROADBLOCK = 1,
    ROBBERY_CELL_GOLD = 2,
    ROBBERY_CELL_SILVER_BOMB = 3,
    ROBBERY_CELL_COPPER = 4,
    ROBBERY_CELL_BIG_CHEST = 5,
    ROBBERY_CELL_SMALL_CHEST = 6,
    ROBBERY_CELL_HEAD = 7,
    ROBBERY_CELL_BOTH_CHESTS = 8,
};

// The five battles of a city in the city battle, in the order they are fought:
// the outer stage of league pairings, then the alley, tower, street and hall.
const int32_t CITY_BATTLE_SCENE_WWZ = 1;
const int32_t CITY_BATTLE_SCENE_XNZ = 2;
const int32_t CITY_BATTLE_SCENE_TLZ = 3;
const int32_t CITY_BATTLE_SCENE_JDZ = 4;
const int32_t CITY_BATTLE_SCENE_DTZ = 5;

} // namespace ORVL
