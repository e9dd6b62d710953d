// ORVLDef: the named texts the client shares with the game server's code: the
// server's storage table names and the keys of the key-value configuration
// (TConfData.commConf, read through ConfigManager::getCommConf). Code names a
// configuration key through its constant here, never inline. Compile-time
// constants; any thread.
#pragma once

#include <cstddef>

namespace tessel {
namespace ORVLDef {

// clang-format off
#define LUMORA_ORVLDEF_HEAD(X) X(CHAT_CET, "chatcet")
// The texts are kept as row lists that take a macro X and apply it to pairs: constant name, then
// text. The lists are expanded once to define the constants and again to fill kAll, so an added
// row reaches both and the count follows. A backslash must close each row but the last; without it
// the macro ends there and the rows below become stray code. Lines are joined before comments are
// removed, so a // comment inside a list would swallow the rows after it. Table texts do not
// follow mechanically from the names: TABLE_ORVL_PK_MSG is "ORVLPKMsg", but TABLE_ORVL_PVE_HUNDRED
// is "ORVLPveHundred".
#define LUMORA_ORVLDEF_TABLES(X) \
    X(TABLE_PROFILE, "Profile") \
    X(TABLE_CONTAINER, "Container") \
    X(TABLE_ROLE_NAME, "RoleName") \
    X(TABLE_GLOBAL_PROFILE, "GlobalProfile") \
    X(TABLE_FRIEND, "Friend") \
    X(TABLE_HOT_DATA, "HotData") \
    X(TABLE_HONOR, "Honor") \
    X(TABLE_PROFILE_EXT, "ProfileExt") \
    X(TABLE_ORVL_TITLE, "ORVLTitle") \
    X(TABLE_ORVL_MESSAGE, "ORVLMessage") \
    X(TABLE_ORVL_PK_MSG, "ORVLPKMsg") \
    X(TABLE_ORVL_FIGHT_TEAM, "ORVLFightTeam") \
    X(TABLE_ORVL_LEAGUE, "ORVLLeague") \
    X(TABLE_ORVL_LEAGUE_EVENT_MSG, "ORVLLeagueEventMsg") \
    X(TABLE_ORVL_SESSION, "ORVLSession") \
    X(TABLE_ORVL_WULIN, "ORVLWulin") \
    X(TABLE_ORVL_WULIN_REPORT, "ORVLWulinReport") \
    X(TABLE_ORVL_PVE_HUNDRED, "ORVLPveHundred") \
    X(TABLE_TASK, "Task") \
    X(TABLE_LIMIT_GIFT, "LimitGift") \
    X(TABLE_PRIVATE_CHAT, "PrivateChat") \
    X(TABLE_CITY_BATTLE, "CityBattle") \
    X(TABLE_CITY_BATTLE_LEAGUE, "CityBattleLeague") \
    X(TABLE_CITY_PRELIMINARIES_BATTLE, "CityPreliminariesBattle") \
    X(TABLE_CITY_XNZ_BATTLE, "CityXnzBattle") \
    X(TABLE_CITY_TLZ_BATTLE, "CityTlzBattle") \
    X(TABLE_CITY_JDZ_BATTLE, "CityJdzBattle") \
    X(TABLE_CITY_DTZ_BATTLE, "CityDtzBattle")
#define LUMORA_ORVLDEF_KEYS(X) \
    X(RESUMEVIT_TIME, "resumevit_time") \
    X(RESUMEVIT_VALUE, "resumevit_value") \
    X(VERSION_REFRESH_TIME, "version_refresh_time") \
    X(DISMISS_RATE, "dismiss_rate") \
    X(GRID_VIT, "grid_vit") \
    X(BOSS_VIT, "boss_vit") \
    X(WORLD1_NAME, "world1_name") \
    X(WORLD2_NAME, "world2_name") \
    X(PET_SIZE, "pet_size") \
    X(MAX_TIREPOINT, "max_tirepoint") \
    X(HELP_COOLDOWN, "help_cooldown") \
    X(MAX_FRIENDPK, "max_friendpk") \
    X(MAX_RESUMEVIT, "max_resumevit") \
    X(RESUMEVIT_COOLDOWN, "resumevit_cooldown") \
    X(MAX_ALL_MSG, "max_all_msg") \
    X(MAX_FRIEND_MSG, "max_friend_msg") \
    X(MAX_GIFT_MSG, "max_gift_msg") \
    X(MAX_ARENA_MSG, "max_arena_msg") \
    X(MAX_DEFAULT_MSG, "max_default_msg") \
    X(MSG_CLEAR_TIME, "msg_clear_time") \
    X(RANKBATTLE_TIME, "rankbattle_time") \
    X(OPEN_SPEAKER_LVL, "open_speaker_lvl") \
    X(OPEN_LOTTERY_SOUL_LVL, "open_lottery_soul_lvl") \
    X(OPEN_LOTTERY_EQUIP_LVL, "open_lottery_equip_lvl") \
    X(LOTTERY_SOUL_YUANBAO, "lottery_soul_yuanbao") \
    X(LOTTERY_SOUL_MONEY, "lottery_soul_money") \
    X(LOTTERY_SOUL_FREE_DAY_LIMIT, "lottery_soul_free_day_limit") \
    X(LOTTERY_SOUL_YUANBAO_DAY_LIMIT, "lottery_soul_yuanbao_day_limit") \
    X(LOTTERY_HUNDRED_SOUL_YUANBAO, "lottery_hundred_soul_yuanbao") \
    X(LOTTERY_TEN_THOUSAND_SOUL_YUANBAO, "lottery_ten_thousand_soul_yuanbao") \
    X(LOTTERY_TEN_THOUSAND_SOUL_MUST3, "lottery_ten_thousand_soul_must3") \
    X(LOTTERY_TEN_THOUSAND_SOUL_MUST6, "lottery_ten_thousand_soul_must6") \
    X(LOTTERY_TEN_THOUSAND_SOUL_MUST10, "lottery_ten_thousand_soul_must10") \
    X(LOTTERY_TEN_THOUSAND_TEN_SOUL_DISCOUNT, "lottery_ten_thousand_ten_soul_discount") \
    X(HUNDRED_LOTTERY_RECOMMOND_GOLD, "hundred_lottery_recommond_gold") \
    X(LOTTERY_TEN_THOUSAND_RECOMMOND_GOLD, "lottery_ten_thousand_recommond_gold") \
    X(RANKSEASON_BEGIN, "rankseason_begin") \
    X(RANKSEASON_PERIOD, "rankseason_period") \
    X(RANK_MAINTEN_TIME, "rank_mainten_time") \
    X(BIGAWARD_HONOR, "bigaward_honor") \
    X(SMALLAWARD_HONOR, "smallaward_honor") \
    X(SCROLLMSG_LVL, "scrollmsg_lvl") \
    X(ITEM_RESUMEVIT, "item_resumevit") \
    X(ITEM_ADDPETEXP, "item_addpetexp") \
    X(EQUIPPOOL_OPENLVL_HP, "equippool_openlvl_hp") \
    X(EQUIPPOOL_OPENLVL_AT, "equippool_openlvl_at") \
    X(EQUIPPOOL_OPENLVL_MAT, "equippool_openlvl_mat") \
    X(EQUIPPOOL_OPENLVL_DF, "equippool_openlvl_df") \
    X(EQUIPPOOL_OPENLVL_MDF, "equippool_openlvl_mdf") \
    X(DAILYWAGE_BASEMONEY, "dailywage_basemoney") \
    X(DAILYWAGE_LVLPARAM, "dailywage_lvlparam") \
    X(DAILYWAGE_LOGINDAY1, "dailywage_loginday1") \
    X(DAILYWAGE_LOGINDAY2, "dailywage_loginday2") \
    X(DAILYWAGE_LOGINDAY3, "dailywage_loginday3") \
    X(PETTEAMPOS_OPEN2, "petteampos_open2") \
    X(PETTEAMPOS_OPEN3, "petteampos_open3") \
    X(PETTEAMPOS_OPEN4, "petteampos_open4") \
    X(PETTEAMPOS_OPEN5, "petteampos_open5") \
    X(PETTEAMOFF_OPEN1, "petteamoff_open1") \
    X(PETTEAMOFF_OPEN2, "petteamoff_open2") \
    X(PETTEAMOFF_OPEN3, "petteamoff_open3") \
    X(PETTEAMOFF_OPEN4, "petteamoff_open4") \
    X(PETTEAMOFF_OPEN5, "petteamoff_open5") \
    X(PETTEAMOFF_OPEN6, "petteamoff_open6") \
    X(VISUAL_SIZE, "visual_size") \
    X(LATEST_VERSION, "latest_version") \
    X(OLDEST_VERSION, "oldest_version") \
    X(DOWNLOAD_URL, "download_url") \
    X(PATCH_URL, "patch_url") \
    X(DAY_CHALLENGE_TIMES, "day_challenge_times") \
    X(BOSS_CHALLENGE_TIMES, "boss_challenge_times") \
    X(HERO_CHALLENGE_VIT, "hero_challenge_vit") \
    X(PVP_OPENLVL, "pvp_openlvl") \
    X(COMPOSE_OPENLVL, "compose_openlvl") \
    X(EQUIPPOOL_OPENLVL, "equippool_openlvl") \
    X(BUY_OPENLVL, "buy_openlvl") \
    X(FRIEND_INVITE_URL, "friend_invite_url") \
    X(FRIEND_INVITE_SWITCH, "friend_invite_switch") \
    X(WEBVIEW_CACHE, "webview_cache") \
    X(HERO_PVE_OPENLVL, "hero_pve_openlvl") \
    X(BBS_URL, "bbs_url") \
    X(BBS_SWITCH, "bbs_switch") \
    X(SKIPPK_LIMIT, "skippk_limit") \
    X(DAILYVIT_TIME1, "dailyvit_time1") \
    X(DAILYVIT_TIME2, "dailyvit_time2") \
    X(DAILYVIT_PERIOD, "dailyvit_period") \
    X(DAILYVIT_VALUE, "dailyvit_value") \
    X(DAILYVIT_COST, "dailyvit_cost") \
    X(COMM_ERROR, "comm_error") \
    X(PEACH_ACTIVITY_LVL, "peach_activity_lvl") \
    X(PEACH_VIT, "peach_vit") \
    X(DAILYAWARD_BEGINTIME, "dailyaward_begintime") \
    X(DAILYAWARD_ENDTIME, "dailyaward_endtime") \
    X(DAILYAWARDID_LOGINDAY1, "dailyawardid_loginday1") \
    X(DAILYAWARDID_LOGINDAY2, "dailyawardid_loginday2") \
    X(DAILYAWARDID_LOGINDAY3, "dailyawardid_loginday3") \
    X(FIRST_PAY_BEGIN, "first_pay_begin") \
    X(FIRST_PAY_END, "first_pay_end") \
    X(FIRST_PAY_RATE, "first_pay_rate") \
    X(FIRST_PAY_GIFT, "first_pay_gift") \
    X(PVE_LIMIT_MONEY, "pve_limit_money") \
    X(SHOW_PRE_VIP_LVL, "show_pre_vip_lvl") \
    X(IOS_APP_ID, "ios_app_id") \
    X(IOS_SCORE_GIFT_ID, "ios_score_gift_id") \
    X(IOS_PAY_GIFT_ID, "ios_pay_gift_id") \
    X(IOS_APPSTORE_PAY_URL, "ios_appstore_pay_url") \
    X(MONKEYRUN_OPENLVL, "monkeyrun_openlvl") \
    X(MONKEYRUN_MAX_TIMES, "monkeyrun_max_times") \
    X(EQUIPCHIP_OPENLVL, "equipchip_openlvl") \
    X(EQUIPCHIP3_COMPOSENEED, "equipchip3_composeneed") \
    X(EQUIPCHIP4_COMPOSENEED, "equipchip4_composeneed") \
    X(EQUIPCHIP5_COMPOSENEED, "equipchip5_composeneed") \
    X(LOTTERY_EQUIP_WINE2, "lottery_equip_wine2") \
    X(LOTTERY_EQUIP_WINE3, "lottery_equip_wine3") \
    X(LOTTERY_EQUIP_MONEY2, "lottery_equip_money2") \
    X(LOTTERY_EQUIP_MONEY3, "lottery_equip_money3") \
    X(OPEN_BEAUTY_QUIXIANG_LVL, "open_beauty_quixiang_lvl") \
    X(LOTTERY_SOUL_CD_FREE_INTERVAL, "lottery_soul_cd_free_interval") \
    X(LOTTERY_SOUL_CD_FREE_TIMES, "lottery_soul_cd_free_times") \
    X(LOTTERY_SOUL_CD_PAY_INTERVAL, "lottery_soul_cd_pay_interval") \
    X(LOTTERY_SOUL_CD_PAY_TIMES, "lottery_soul_cd_pay_times") \
    X(LOTTERY_TEN_THOUSAND_CD_PAY_INTERVAL, "lottery_ten_thousand_cd_pay_interval") \
    X(LOTTERY_TEN_THOUSAND_CD_PAY_TIMES, "lottery_ten_thousand_cd_pay_times") \
    X(HUNDRED_LOTTERY_ACTIVE_SHELL_MONEY, "hundred_lottery_active_shell_money") \
    X(HUNDRED_LOTTERY_ACTIVE_ITEM, "hundred_lottery_active_item") \
    X(HUNDRED_LOTTERY_ACTIVE_BEGIN, "hundred_lottery_active_begin") \
    X(HUNDRED_LOTTERY_ACTIVE_END, "hundred_lottery_active_end") \
    X(THOUSAND_LOTTERY_ACTIVE_SHELL_MONEY, "thousand_lottery_active_shell_money") \
    X(THOUSAND_LOTTERY_ACTIVE_ITEM, "thousand_lottery_active_item") \
    X(THOUSAND_LOTTERY_ACTIVE_BEGIN, "thousand_lottery_active_begin") \
    X(THOUSAND_LOTTERY_ACTIVE_END, "thousand_lottery_active_end") \
    X(LOTTERY_EQUIP_CD_FREE_INTERVAL, "lottery_equip_cd_free_interval") \
    X(LOTTERY_EQUIP_CD_FREE_TIMES, "lottery_equip_cd_free_times") \
    X(ACCELERATION_PK_LVL, "acceleration_pk_lvl") \
    X(SUPER_PVP_DAY_TIMES, "super_pvp_day_times") \
    X(WULIN_BEGIN_TIME, "wulin_begin_time") \
    X(WULIN_PERIOD, "wulin_period") \
    X(WULIN_ODD_PERIOD, "wulin_odd_period") \
    X(CURR_WULIN_SHOW_MAX_TIME, "curr_wulin_show_max_time") \
    X(CURR_WULIN_DELAY_TIME1, "curr_wulin_delay_time1") \
    X(CURR_WULIN_DELAY_TIME2, "curr_wulin_delay_time2") \
    X(CURR_WULIN_FOR_SERVER, "curr_wulin_for_server") \
    X(LEAGUE_CREATE_LV, "league_create_lv") \
    X(LEAGUE_JOIN_LV, "league_join_lv") \
    X(LEAGUE_EAT_TIMES, "league_eat_times") \
    X(LEAGUE_FOOD_PRICE, "league_food_price") \
    X(LEAGUE_APPLY_MAX, "league_apply_max") \
    X(LEAGUE_AUTO_OUT_TIME, "league_auto_out_time") \
    X(LEAGUE_DISMISS_TIME, "league_dismiss_time") \
    X(LEAGUE_TMP_USER_TIME, "league_tmp_user_time") \
    X(LEAGUE_DOING_UPGRADE_CNT, "league_doing_upgrade_cnt") \
    X(LEAGUE_BUY_VIT_CONTRIBUTION, "league_buy_vit_contribution") \
    X(LEAGUE_NOVIP_CONT_MAX, "league_novip_cont_max") \
    X(MYSTIC_SHOP_REFRESH_INTERVAL, "mystic_shop_refresh_interval") \
    X(MYSTIC_SHOP_REFRESH_CONSUME_NUM, "mystic_shop_refresh_consume_num") \
    X(MYSTIC_SHOP_SUPER_REFRESH_CONSUME_NUM, "mystic_shop_super_refresh_consume_num") \
    X(TOTAL_LOGIN_REWARD_KEEP_DAYS, "total_login_reward_keep_days") \
    X(FUSION_PURPLE_CONSUME, "fusion_purple_consume") \
    X(FUSION_GOLD_CONSUME, "fusion_gold_consume") \
    X(LOGIN_BAG_OPEN_LV, "login_bag_open_lv") \
    X(SECRET_SHOP_OPEN_LV, "secret_shop_open_lv") \
    X(SECRET_SHOP_SUPERREFRESH_OPEN_LV, "secret_shop_superrefresh_open_lv") \
    X(TASK_OPEN_LVL, "task_open_lvl") \
    X(CHALLENGE_TASK_REFRESH_INTERVAL, "challenge_task_refresh_interval") \
    X(CHALLENGE_TASK_REFRESH_CONSUME_NUM, "challenge_task_refresh_consume_num") \
    X(DAILY_TASK_MAX_SCORE, "daily_task_max_score") \
    X(CHALLENGE_TASK_MAX_SCORE, "challenge_task_max_score") \
    X(REFRESH_CHALLENGE_TASK_AWARD_SCORE, "refresh_challenge_task_award_score") \
    X(PET_FEMALE_MAX_STATUS, "pet_female_max_status") \
    X(FORGE_GOLD_SWITCH, "forge_gold_switch") \
    X(NEW_SERVER_ACTIVE_BEGIN_TIME, "new_server_active_begin_time") \
    X(NEW_SERVER_ACTIVE_END_TIME, "new_server_active_end_time") \
    X(ADD_JIEBIAOTIMES_LIMIT, "add_jiebiaotimes_limit") \
    X(ADD_JIEBIAO_ONE_MONEY, "add_jiebiao_one_money") \
    X(ADD_JIEBIAO_TWO_MONEY, "add_jiebiao_two_money") \
    X(ADD_JIEBIAO_THREE_MONEY, "add_jiebiao_three_money") \
    X(ADD_FIGHTABILITY_LIMIT, "add_fightability_limit") \
    X(ADD_FIGHTABILITY_ONE_COST, "add_fightability_one_cost") \
    X(ADD_FIGHTABILITY_ONE_ADDATTR, "add_fightability_one_addattr") \
    X(BEAUTY_GIVEFLOWER_GETLOVER, "beauty_giveflower_getlover") \
    X(MAX_VALUE_DEMEANOR, "max_value_demeanor") \
    X(DEMEANOR_VALUE_BEAUTY_LVL1, "demeanor_value_beauty_lvl1") \
    X(DEMEANOR_VALUE_BEAUTY_LVL2, "demeanor_value_beauty_lvl2") \
    X(DEMEANOR_VALUE_BEAUTY_LVL3, "demeanor_value_beauty_lvl3") \
    X(DEMEANOR_VALUE_BEAUTY_LVL4, "demeanor_value_beauty_lvl4") \
    X(DEMEANOR_VALUE_BEAUTY_LVL5, "demeanor_value_beauty_lvl5") \
    X(RUHUA_BOX_COST, "ruhua_box_cost") \
    X(RUHUA_BOX_GETLOVER, "ruhua_box_getlover") \
    X(QIUXIANG_BOX_COST, "qiuxiang_box_cost") \
    X(QIUXIANG_BOX_GETLOVER, "qiuxiang_box_getlover") \
    X(CHARGE_GIFT_TV, "charge_gift_tv") \
    X(WULIN_UPLIMIT_PRESTIGE, "wulin_uplimit_prestige") \
    X(CDK_GIFT_SWITCH, "cdk_gift_switch") \
    X(INHERIT_MAIN_SOULLEVEL, "inherit_main_soullevel") \
    X(INHERIT_MAIN_LEVEL, "inherit_main_level") \
    X(INHERIT_PASSIVE_SOULLEVEL, "inherit_passive_soullevel") \
    X(INHERIT_SKILL_OFFSET, "inherit_skill_offset") \
    X(INHERIT_CHANNEL_OFFSET, "inherit_channel_offset") \
    X(RANK_ITEM, "rank_item") \
    X(SCORE_ITEM, "score_item") \
    X(EXCHANGE_ITEM_MSG_LVL, "exchange_item_msg_lvl") \
    X(ENERGY_RESUME_TIMER, "energy_resume_timer") \
    X(ENERGY_RESUME_EVERY_TIMER, "energy_resume_every_timer") \
    X(ENERGY_RESUME_LIMIT, "energy_resume_limit") \
    X(ENERGY_LIMIT, "energy_limit") \
    X(PERFECT_PVP, "perfect_pvp") \
    X(CHARGE_DRAW_TIMES_LIMIT, "charge_draw_times_limit") \
    X(PAY_DRAW_TIMES_LIMIT, "pay_draw_times_limit") \
    X(LIMIT_BUY_BEGIN, "limit_buy_begin") \
    X(LIMIT_BUY_END, "limit_buy_end") \
    X(DISCOUNT_LEAGUE_VIT_BEGIN, "discount_league_vit_begin") \
    X(DISCOUNT_LEAGUE_VIT_END, "discount_league_vit_end") \
    X(DISCOUNT_LEAGUE_VIT_PRICE, "discount_league_vit_price") \
    X(CITY_BATTLE_XZ_MAX, "city_battle_xz_max") \
    X(CITY_BATTLE_ZL_MAX, "city_battle_zl_max") \
    X(CITY_BATTLE_FREE_REPAIR_NUM, "city_battle_free_repair_num") \
    X(CITY_BATTLE_FREE_DESTROY_NUM, "city_battle_free_destroy_num") \
    X(CITY_BATTLE_PAY_REPAIR_NUM, "city_battle_pay_repair_num") \
    X(CITY_BATTLE_PAY_DESTROY_NUM, "city_battle_pay_destroy_num") \
    X(CITY_BATTLE_PAY_REPAIR_MAX_PER, "city_battle_pay_repair_max_per") \
    X(CITY_BATTLE_PAY_DESTROY_MAX_PER, "city_battle_pay_destroy_max_per") \
    X(CITY_BATTLE_FREE_REPAIR_MAX_PER, "city_battle_free_repair_max_per") \
    X(CITY_BATTLE_FREE_DESTROY_MAX_PER, "city_battle_free_destroy_max_per") \
    X(CITY_BATTLE_SHS_PERCENT, "city_battle_shs_percent") \
    X(CITY_BATTLE_TRANS_PERCENT, "city_battle_trans_percent") \
    X(CITY_BATTLE_DESTROY_YUANBAO, "city_battle_destroy_yuanbao") \
    X(CITY_BATTLE_REPAIR_YUANBAO, "city_battle_repair_yuanbao") \
    X(CITY_BATTLE_YUANBAO, "city_battle_yuanbao") \
    X(CITY_BATTLE_BEGIN_TIME_WEEKDAY, "city_battle_begin_time_weekday") \
    X(CITY_BATTLE_BEGIN_TIME_HOUR, "city_battle_begin_time_hour") \
    X(CITY_BATTLE_BEGIN_TIME_MINUTE, "city_battle_begin_time_minute") \
    X(CITY_BATTLE_SIGN_DURATION, "city_battle_sign_duration") \
    X(CITY_BATTLE_PRE_DURATION, "city_battle_pre_duration") \
    X(CITY_BATTLE_FINAL_LAYOUT_DURATION, "city_battle_final_layout_duration") \
    X(CITY_BATTLE_RESULT_DURATION, "city_battle_result_duration") \
    X(CITY_BATTLE_DURATION, "city_battle_duration") \
    X(CITY_BATTLE_SIGN_TRIBUTE, "city_battle_sign_tribute") \
    X(CITY_BATTLE_QGY_VIT, "city_battle_qgy_vit") \
    X(CINTY_BATTLE_FREE_BG, "cinty_battle_free_bg")
// Despite its name this list is expanded third, between the tables and the configuration keys, so
// its two rows take positions 29 and 30 of kAll and the first key, resumevit_time, stands at 31. A
// row added here, in the head or in the tables moves the later positions by one, so code should go
// by the constants and not by fixed indexes. 元宝 is the one text in these lists outside ASCII: its
// bytes follow the encoding the compiler uses for narrow strings. In UTF-8 it takes six bytes and
// the terminator, so its length counts bytes, not characters.
#define LUMORA_ORVLDEF_TAIL(X) \
    X(STR_YUAN_BAO, "元宝") \
    X(ALL_SERVER_DB_KEY, "AllServerDbKey")
// These rows follow the configuration keys in kAll, at positions 270 to 273, yet stay out of
// kConfigKeys because they have a list of their own. STR_L and STR_ZERO are one-character strings
// and not char values: each is an array of two chars, the character and the terminator. STR_ZERO
// therefore holds the digit as text; it is neither the number zero nor a null pointer, and it
// tests true in a condition. "chatnick" and "chatvip" stand here while "chatcet" opens the array,
// so the three cannot be walked as one range.
#define LUMORA_ORVLDEF_END(X) \
    X(STR_L, "L") \
    X(STR_ZERO, "0") \
    X(CHAT_NICK, "chatnick") \
    X(CHAT_VIP, "chatvip")
// clang-format on

#define LUMORA_ORVLDEF_CONSTANT(name, text) inline constexpr char name[] = text;
// X(PET_SIZE, "pet_size") becomes inline constexpr char PET_SIZE[] = "pet_size"; which is an array
// of nine chars, eight characters and the terminator. Using == between a constant and another char
// pointer compares addresses, so comparing texts needs strcmp or a std::string. Being inline, a
// constant is one object in the whole program however many sources include the header. These
// expansions must come before kAll and kConfigKeys, whose entries are the constants' names. Two
// rows with the same name fail to compile as a redefinition, while two rows with the same text
// compile unnoticed. The row lists themselves stay defined for includers; only the helper macros
// passed as X are undefined.
LUMORA_ORVLDEF_HEAD(LUMORA_ORVLDEF_CONSTANT)
LUMORA_ORVLDEF_TABLES(LUMORA_ORVLDEF_CONSTANT)
LUMORA_ORVLDEF_TAIL(LUMORA_ORVLDEF_CONSTANT)
LUMORA_ORVLDEF_KEYS(LUMORA_ORVLDEF_CONSTANT)
LUMORA_ORVLDEF_END(LUMORA_ORVLDEF_CONSTANT)
#undef LUMORA_ORVLDEF_CONSTANT

#define LUMORA_ORVLDEF_ENTRY(name, text) name,
// Every constant in declaration order: "chatcet", the table names, "元宝",
// "AllServerDbKey", the configuration keys, then "L", "0", "chatnick", "chatvip".
// clang-format off
inline constexpr const char* const kAll[] = {
    LUMORA_ORVLDEF_HEAD(LUMORA_ORVLDEF_ENTRY)
    LUMORA_ORVLDEF_TABLES(LUMORA_ORVLDEF_ENTRY)
    LUMORA_ORVLDEF_TAIL(LUMORA_ORVLDEF_ENTRY)
    LUMORA_ORVLDEF_KEYS(LUMORA_ORVLDEF_ENTRY)
    LUMORA_ORVLDEF_END(LUMORA_ORVLDEF_ENTRY)
};
// clang-format on
// The configuration keys alone, in declaration order.
inline constexpr const char* const kConfigKeys[] = {LUMORA_ORVLDEF_KEYS(LUMORA_ORVLDEF_ENTRY)};
#undef LUMORA_ORVLDEF_ENTRY

// Dividing the array's bytes by the bytes of one entry gives the number of pointers: 1 head row,
// 28 tables, 2 tail rows, 239 configuration keys and 4 end rows make 274. This works because kAll
// is an array here; a function that receives it as a plain pointer cannot get the length from
// sizeof and needs this count passed along. kAll has no null entry to mark its end, so a loop must
// stop before kAllCount; the last valid index is 273. The value is a compile-time constant, so it
// can size another array or serve in a static_assert.
inline constexpr size_t kAllCount = sizeof(kAll) / sizeof(kAll[0]);
// This count bounds kConfigKeys and not kAll: 239 entries, the last at index 238. Both arrays
// expand the same key list in the same order, and 31 entries precede it in kAll, so kConfigKeys[i]
// equals kAll[31 + i]: index 0 is resumevit_time at 31, and index 238 is cinty_battle_free_bg at
// 269. The offset changes when a row is added before the keys. The entries point to the same
// constants, not to copies of the text. Code that walks the keys needs this pair, since walking
// kAll would also visit the table names and loose texts such as "0".
inline constexpr size_t kConfigKeyCount = sizeof(kConfigKeys) / sizeof(kConfigKeys[0]);

} // namespace ORVLDef
} // namespace tessel
