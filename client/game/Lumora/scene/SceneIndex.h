// ESceneIndex: one value for every full screen of the game; every switch of
// screens names its target by it. Values run from 20000 to 20110; nine values
// in that range name no screen. The table rows give each screen's
// enumerator name, the scene class that shows it, the feature scene a tutorial
// or paged scene builds on, and the subsystem it belongs to.
#pragma once

#include <cstdint>

#include "DataTypes.h"  // TScenePara

namespace tessel {

enum ESceneIndex : int32_t {
    SCENE_LOGO = 20000,
    SCENE_LOGIN = 20001,
    SCENE_LOGIN_SELECT = 20002,
    SCENE_LOGIN_AREA_LIST = 20003,
    SCENE_REGISTER = 20004,
    SCENE_HOME = 20006,
    SCENE_FIGHT = 20008,
    SCENE_BOOK = 20009,
    SCENE_GROUP_DETAIL = 20010,
    SCENE_WORLD_MAP = 20011,
    SCENE_PET_MAIN = 20012,
    SCENE_PET_LIST = 20013,
    SCENE_PET_OPT = 20014,
    SCENE_SOUL = 20015,
    SCENE_MY_BOOK = 20016,
    SCENE_BEAUTY = 20017,
    SCENE_PONY_ROLL = 20018,
    SCENE_COURTYARD = 20019,
    SCENE_EQUIP_CHANGE = 20020,
    SCENE_BOOK_SKILL_CHANGE = 20021,
    SCENE_BEAUTY_CHANGE = 20022,
    SCENE_EQUIP_TO_STRONG = 20023,
    SCENE_INTERACT = 20024,
    SCENE_EQUIP_STORE = 20025,
    SCENE_DRINK = 20026,
    SCENE_ANSWER = 20027,
    SCENE_EQUIP_PART = 20028,
    SCENE_EQUIP_POOL = 20029,
    SCENE_EQUIP_POOL_UPGRADE = 20030,
    SCENE_ELITE_PVE = 20031,
    SCENE_SHOP = 20032,
    SCENE_FRIEND_MAIN = 20034,
    SCENE_GUIDE = 20035,
    SCENE_MAIN_GUIDE = 20036,
    SCENE_WORLD_MAP_GUIDE = 20037,
    SCENE_BEAUTY_GUIDE = 20038,
    SCENE_FRIEND_RANDOM = 20039,
    SCENE_FRIEND_REQUESTER = 20040,
    SCENE_RANK = 20041,
    SCENE_JIE_BIAO = 20043,
    SCENE_CHUANG_DANG = 20044,
    SCENE_FRIEND_INTERACT = 20045,
    SCENE_FRIEND_BEAUTY = 20046,
    SCENE_OWN_PET = 20047,
    SCENE_BOOK_UPGRADE = 20048,
    SCENE_POINTS = 20049,
    SCENE_TEAM_MANAGE_GUIDE = 20052,
    SCENE_EQUIP_SELECT_GUIDE = 20053,
    SCENE_SOUL_MANAGE_GUIDE = 20054,
    SCENE_PET_MANAGE_GUIDE = 20055,
    SCENE_ARENA_GUIDE = 20056,
    SCENE_EQUIP_UPGRADE_GUIDE = 20057,
    SCENE_DRINK_GUIDE = 20058,
    SCENE_BEAUTY_CHANGE_GUIDE = 20059,
    SCENE_BOOK_SKILL_GUIDE = 20060,
    SCENE_BEAUTY_HOUSE_GUIDE = 20061,
    SCENE_PET_OPT_GUIDE = 20062,
    SCENE_PVP = 20063,
    SCENE_PVP_GUIDE = 20064,
    SCENE_PERSONAL_MSG = 20065,
    SCENE_SEVEN_DAY_TASK = 20066,
    SCENE_FIRST_DAY_AWARD = 20067,
    SCENE_OTHER_DAY_AWARD = 20068,
    SCENE_ACHIEVEMENT = 20069,
    SCENE_TARGET = 20070,
    SCENE_VIP = 20072,
    SCENE_FRIEND_MSG = 20073,
    SCENE_TURNTABLE = 20074,
    SCENE_MY_BAG = 20075,
    SCENE_FAQ = 20076,
    SCENE_RANK_CONTEST = 20077,
    SCENE_PVP_RANK_SELECT = 20078,
    SCENE_NEW_YEAR_TURNTABLE = 20079,
    SCENE_JU_BAO_PEN = 20080,
    SCENE_SYMPOSIUM = 20081,
    SCENE_PET_CHNL_POINT = 20082,
    SCENE_LEAGUE_LIST = 20083,
    SCENE_LEAGUE_MAIN = 20084,
    SCENE_HALL = 20085,
    SCENE_LEAGUE_MEM = 20086,
    SCENE_LEAGUE_BUILD = 20087,
    SCENE_APPLY_MANAGER = 20088,
    SCENE_CHEAT_STUDY_ROOM = 20089,
    SCENE_EAT_CHICKEN = 20090,
    SCENE_MYSTERY_SHOP = 20091,
    SCENE_EXCHANGE = 20092,
    SCENE_LOGIN_GIFT = 20093,
    SCENE_LVL_GIFT = 20094,
    SCENE_MAP_TREASURE = 20095,
    SCENE_EQUIP_FUSION = 20096,
    SCENE_TASK_CENTER = 20097,
    SCENE_BUISINESS = 20098,
    SCENE_FIRST_IN_CHARGE = 20099,
    SCENE_INHERIT = 20101,
    SCENE_BLOOD_BATTLE = 20102,
    SCENE_LF_MAP = 20104,
    SCENE_STRATEGY_HOME = 20105,
    SCENE_JOIN_MEM = 20106,
    SCENE_CITY_INFO = 20107,
    SCENE_STRATEGY_SET = 20108,
    SCENE_ORDER_MEM = 20109,
    SCENE_PET_GROUP_VIEW = 20110,
};

const int32_t SCENE_INDEX_FIRST = 20000;
const int32_t SCENE_INDEX_LAST = 20110;

// The parameters of a scene switch; the record stays the caller's, and the
// target sees it only while it is being shown.
struct TSceneIndexInfo {
    ESceneIndex index;
    const char* name;      // the enumerator, e.g. "SCENE_LOGO"
    const char* className; // the scene class constructed for it
    const char* baseClass; // the scene class it derives from when not SceneBase directly; else null
    int subsystem;         // the feature area that owns the screen
};

// The 102 rows in increasing index order.
extern const TSceneIndexInfo g_sceneIndexTable[];
extern const int g_sceneIndexCount;

// The row of index, or null when index names no screen.
const TSceneIndexInfo* getSceneIndexInfo(int32_t index);

// The class of the login screen (20001): the SDK login when the publisher SDK
// platform id is non-zero, else the own-account login.
const char* getLoginSceneClassName(int sdkPlatformId);

} // namespace tessel
