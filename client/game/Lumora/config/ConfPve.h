// Lookups and derived values over the campaign, monster, elite stage and story
// rows. Reads only; absent keys give the stated result and insert nothing.
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {
namespace conf {

// The map row: its id and the row copied, or -1 with out.id set to -1.
int getPveMapCF(const ORVL::TConfData& conf, int32_t mapId, ORVL::TPveMapCF& out);
// The monster row: 0 and copied, or 13001 with out untouched.
int getMonsterInfoCF(const ORVL::TConfData& conf, int32_t monsterId, ORVL::TMonsterInfoCF& out);
// The head picture number of a monster (its bossPicId text), -1 when absent.
int32_t getBossPiceId(const ORVL::TConfData& conf, int32_t monsterId);

// Stars of a level: 1, plus one per non-empty monsterIds2 and monsterIds3.
int32_t pveLvlStarCount(const ORVL::TPveLvlCF& lvl);
// The same by map and level id; a level that is not found gives 1.
int32_t getPveLvlStarCount(const ORVL::TConfData& conf, int32_t mapId, int32_t levelId);
// Stars of a map: the sum over its levels whose lvlType is not 2.
int32_t getPveMapStarCount(const ORVL::TConfData& conf, int32_t mapId);
// "未知" without a map row; else the map name, with "-" and the level name when
// a level of the map has that id.
std::string getPveMapPosName(const ORVL::TConfData& conf, int32_t mapId, int32_t levelId);
// True when the map's id is at least the last id listed for its section.
bool isLastMapOfSection(const ORVL::TConfData& conf, int32_t mapId);

// What a level shows for difficulty 1..3 (first clear or replay for difficulty 1).
struct PveLvlRewards {
    const std::vector<int32_t>* monsters = nullptr;
    int32_t prestige = 0;
    int32_t exp = 0;
    int32_t silver = 0;
};
PveLvlRewards pveLvlRewards(const ORVL::TPveLvlCF& lvl, int32_t difficulty, bool firstClear);
// Sum of fightPower over the difficulty's monsters that have a row.
int64_t pveLvlFightPower(const ORVL::TConfData& conf, const ORVL::TPveLvlCF& lvl, int32_t difficulty);

// One battle background of a fight: -1 for an empty list, else the entry at
// random % size. `random` is the caller's draw.
int32_t pickFightBg(const std::vector<int32_t>& fightBgIds, uint32_t random);

// Story groups reached by a tutorial step or a trigger; 0 and the group id
// when the tables hold the keys, -1 otherwise.
int guideStoryGroup(const ORVL::TConfData& conf, int32_t guideType, int32_t step, int32_t& groupId);
int triggerStoryGroup(const ORVL::TConfData& conf, int32_t guideType, int32_t first, int32_t second, int32_t& groupId);
// A group that may be played: present and without a guide action.
const ORVL::TStoryGroupCF* playableStoryGroup(const ORVL::TConfData& conf, int32_t groupId);
// A dialogue line: from dialogs2 for master id 1, else from dialogs.
const ORVL::TDialogCF* findDialog(const ORVL::TConfData& conf, int32_t masterId, int32_t lineId);
// Text variant k for a main general of species type k; the first when the list
// is shorter or k is below 1 (no main general); empty for an empty list.
std::string dialogText(const ORVL::TDialogCF& line, int32_t speciesType);
// The story task a trigger leads to: the first line (from dialogs) among the
// group's dialogue steps with hintType 6 and awards, its first award's id, or
// its count when the id is below 1. 0 when there is none.
int32_t triggerStoryTaskId(const ORVL::TConfData& conf, int32_t guideType, int32_t first, int32_t second);
// The award a story task shows for a master id; false when the task has no entries.
bool storyTaskAward(const ORVL::TConfData& conf, int32_t taskId, int32_t masterId, ORVL::TAwardCF& out);
// The goal text of a task: with textVariants not 0 the text holds two variants
// split by "|"; the information panel shows the first, the award panel the first
// to master id 1 and the second to others.
std::string storyTaskTargetText(const ORVL::TStoryTaskInfo& task, bool awardPanel, int32_t masterId);

} // namespace conf
} // namespace tessel
