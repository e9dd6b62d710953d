// Keys of a player summary's values (THotDataInfo.values): each value is the
// decimal text of a number, except the names. Shared with the game server.
#pragma once

#include <cstdint>

namespace ORVL {

const int32_t HOT_DATA_LVL = 1;
const int32_t HOT_DATA_NICK = 2;
const int32_t HOT_DATA_HEAD_PIC = 3;
const int32_t HOT_DATA_FIGHT_SCORE = 4;
const int32_t HOT_DATA_BEAUTY_CNT = 5;
const int32_t HOT_DATA_VIP_LVL = 7;
const int32_t HOT_DATA_RANK = 9;
const int32_t HOT_DATA_HONOR_SCORE = 13;
const int32_t HOT_DATA_HEAD_STYLE = 14; // figure variant of the head general
const int32_t HOT_DATA_ACTIVE_BASE = 10000;

} // namespace ORVL
