/*
 * Answers questions about campaign maps, levels, monsters and story groups from the rows in
 * TConfData, keeping no state of its own. Map questions go through findMap and then a linear
 * findLevel, and the caller picks the fallback when either step fails. Star counts, rewards and
 * fight power are worked out from a level row on each call. Story questions lead from trigger keys
 * to a group id, then to the group's steps and their dialogue lines. Returned pointers refer into
 * the caller's tables or level row, so they must not outlive them.
 */
#include "ConfPve.h"

#include "ConfAwards.h"
#include "TextUtil.h"

namespace tessel {
namespace conf {

using namespace ORVL;

namespace {

const TPveMapCF* findMap(const TConfData& conf, int32_t mapId) {
    auto it = conf.pveMaps.find(mapId);
    return it == conf.pveMaps.end() ? nullptr : &it->second;
}

const TPveLvlCF* findLevel(const TPveMapCF& map, int32_t levelId) {
    for (const TPveLvlCF& lvl : map.levels)
        if (lvl.id == levelId)
            return &lvl;
    return nullptr;
}

// Position of the first single-byte c in GBK text; lead bytes 0x81..0xFE start a
// two-byte character whose second byte may equal c, so those pairs are skipped.
size_t gbkFind(const std::string& s, char c) {
    // The split character 0x7C lies in the range of GBK second bytes, so a plain byte search could
    // cut a character in half. The extra ++i together with the loop's own steps over the pair; a
    // lead byte at the very end just ends the loop.
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        if (b >= 0x81 && b <= 0xFE)
            ++i;
        else if (s[i] == c)
            return i;
    }
    return std::string::npos;
}

const TStoryGroupCF* findGroup(const TConfData& conf, int32_t groupId) {
    auto it = conf.storyGroups.find(groupId);
    return it == conf.storyGroups.end() ? nullptr : &it->second;
}

} // namespace

// Success returns the map id itself and not 0, so callers must not test this result the way they
// test getMonsterInfoCF.
int getPveMapCF(const TConfData& conf, int32_t mapId, TPveMapCF& out) {
    const TPveMapCF* map = findMap(conf, mapId);
    if (!map) {
        out.id = -1;
        return -1;
    }
    out = *map;
    return mapId;
}

int getMonsterInfoCF(const TConfData& conf, int32_t monsterId, TMonsterInfoCF& out) {
    auto it = conf.monsterInfos.find(monsterId);
    if (it == conf.monsterInfos.end())
        return 13001;
    out = it->second;
    return 0;
}

int32_t getBossPiceId(const TConfData& conf, int32_t monsterId) {
    auto it = conf.monsterInfos.find(monsterId);
    return it == conf.monsterInfos.end() ? -1 : TextUtil::strToInt(it->second.bossPicId);
}

// Counts the difficulties that have monsters; difficulty 1 counts even when monsterIds is empty.
// With monsterIds2 filled and monsterIds3 empty the result is 1 + 1 + 0 = 2.
int32_t pveLvlStarCount(const TPveLvlCF& lvl) {
    return 1 + (lvl.monsterIds2.empty() ? 0 : 1) + (lvl.monsterIds3.empty() ? 0 : 1);
}

int32_t getPveLvlStarCount(const TConfData& conf, int32_t mapId, int32_t levelId) {
    const TPveMapCF* map = findMap(conf, mapId);
    const TPveLvlCF* lvl = map ? findLevel(*map, levelId) : nullptr;
    return lvl ? pveLvlStarCount(*lvl) : 1;
}

// An unknown map gives 0 here, while getPveLvlStarCount gives 1 for an unknown map or level. That
// function also counts levels of lvlType 2, so adding up its results can exceed this total.
int32_t getPveMapStarCount(const TConfData& conf, int32_t mapId) {
    const TPveMapCF* map = findMap(conf, mapId);
    int32_t stars = 0;
    if (map)
        for (const TPveLvlCF& lvl : map->levels)
            if (lvl.lvlType != 2)
                stars += pveLvlStarCount(lvl);
    return stars;
}

std::string getPveMapPosName(const TConfData& conf, int32_t mapId, int32_t levelId) {
    const TPveMapCF* map = findMap(conf, mapId);
    if (!map)
        return "未知";
    const TPveLvlCF* lvl = findLevel(*map, levelId);
    return lvl ? map->name + "-" + lvl->name : map->name;
}

bool isLastMapOfSection(const TConfData& conf, int32_t mapId) {
    const TPveMapCF* map = findMap(conf, mapId);
    if (!map)
        return false;
    auto it = conf.pveMapIdsBySection.find(map->sectionId);
    // The empty check has to come before back(), which is undefined on an empty vector. With the
    // section list 4, 5, 6, map 6 gives true and map 5 false; the test relies on the last listed
    // id being the section's highest.
    return it != conf.pveMapIdsBySection.end() && !it->second.empty() && mapId >= it->second.back();
}

PveLvlRewards pveLvlRewards(const TPveLvlCF& lvl, int32_t difficulty, bool firstClear) {
    PveLvlRewards r;
    switch (difficulty) {
    case 1:
        r.monsters = &lvl.monsterIds;
        r.prestige = firstClear ? lvl.prestigeFirst : lvl.prestigeRepeat;
        r.exp = firstClear ? lvl.expFirst : lvl.expRepeat;
        r.silver = firstClear ? lvl.silverFirst : lvl.silverRepeat;
        break;
    case 2:
        r.monsters = &lvl.monsterIds2;
        r.prestige = lvl.prestige2;
        r.exp = lvl.exp2;
        r.silver = lvl.silver2;
        break;
    case 3:
        r.monsters = &lvl.monsterIds3;
        r.prestige = lvl.prestige3;
        r.exp = lvl.exp3;
        r.silver = lvl.silver3;
        break;
    default:
        break;
    }
    return r;
}

int64_t pveLvlFightPower(const TConfData& conf, const TPveLvlCF& lvl, int32_t difficulty) {
    // Just the monster list is used from this result, so the firstClear argument has no effect on
    // the sum. An id listed twice adds its power twice.
    PveLvlRewards r = pveLvlRewards(lvl, difficulty, true);
    int64_t sum = 0;
    if (r.monsters)
        for (int32_t id : *r.monsters) {
            auto it = conf.monsterInfos.find(id);
            if (it != conf.monsterInfos.end())
                sum += it->second.fightPower;
        }
    return sum;
}

int32_t pickFightBg(const std::vector<int32_t>& fightBgIds, uint32_t random) {
    // The draw is unsigned, so the index cannot be negative: a draw of 7 over 3 entries picks
    // index 1.
    return fightBgIds.empty() ? -1 : fightBgIds[random % fightBgIds.size()];
}

int guideStoryGroup(const TConfData& conf, int32_t guideType, int32_t step, int32_t& groupId) {
    auto a = conf.guideStoryGroups.find(guideType);
    if (a == conf.guideStoryGroups.end())
        return -1;
    auto b = a->second.find(step);
    if (b == a->second.end())
        return -1;
    groupId = b->second;
    return 0;
}

// Walks three nested maps, one key per level, and leaves groupId untouched when a key is missing.
int triggerStoryGroup(const TConfData& conf, int32_t guideType, int32_t first, int32_t second, int32_t& groupId) {
    auto a = conf.triggerStoryGroups.find(guideType);
    if (a == conf.triggerStoryGroups.end())
        return -1;
    auto b = a->second.find(first);
    if (b == a->second.end())
        return -1;
    auto c = b->second.find(second);
    if (c == b->second.end())
        return -1;
    groupId = c->second;
    return 0;
}

// A null result covers both an unknown group and one with a guide action; triggerStoryTaskId uses
// findGroup instead, so it also reads groups of the second kind.
const TStoryGroupCF* playableStoryGroup(const TConfData& conf, int32_t groupId) {
    const TStoryGroupCF* g = findGroup(conf, groupId);
    return g && g->guideAction == 0 ? g : nullptr;
}

const TDialogCF* findDialog(const TConfData& conf, int32_t masterId, int32_t lineId) {
    const auto& table = masterId == 1 ? conf.dialogs2 : conf.dialogs;
    auto it = table.find(lineId);
    return it == table.end() ? nullptr : &it->second;
}

std::string dialogText(const TDialogCF& line, int32_t speciesType) {
    if (line.texts.empty())
        return "";
    // Testing for values below 1 first keeps a negative number from turning into a huge size_t.
    // With two texts, species 2 gets the second and species 3 falls back to the first.
    if (speciesType < 1 || static_cast<size_t>(speciesType) > line.texts.size())
        return line.texts.front();
    return line.texts[static_cast<size_t>(speciesType) - 1];
}

int32_t triggerStoryTaskId(const TConfData& conf, int32_t guideType, int32_t first, int32_t second) {
    int32_t groupId = 0;
    if (triggerStoryGroup(conf, guideType, first, second, groupId) != 0)
        return 0;
    const TStoryGroupCF* g = findGroup(conf, groupId);
    if (!g)
        return 0;
    for (const TStoryCF& step : g->stories) {
        if (step.stepType != 2)
            continue;
        auto it = conf.dialogs.find(step.dialogId);
        // A step whose line is missing or unsuitable does not end the search; the next steps are
        // still tried. The awards check also protects the front() call below.
        if (it == conf.dialogs.end() || it->second.hintType != 6 || it->second.awards.empty())
            continue;
        const TAwardCF& a = it->second.awards.front();
        return a.id >= 1 ? a.id : a.count;
    }
    return 0;
}

bool storyTaskAward(const TConfData& conf, int32_t taskId, int32_t masterId, TAwardCF& out) {
    auto it = conf.storyTaskAwards.find(taskId);
    if (it == conf.storyTaskAwards.end() || it->second.empty())
        return false;
    const auto& rows = it->second;
    out = makeAward(rows.front());
    // A first row with masterId 0 applies to everyone. Otherwise a row matching the master id
    // replaces just the award's id, so type and count still come from the first row, and without a
    // match the first row's award stands whole.
    if (rows.front().masterId != 0)
        for (const TStoryTaskAward& r : rows)
            if (r.masterId == masterId) {
                out.id = r.id;
                break;
            }
    return true;
}

std::string storyTaskTargetText(const TStoryTaskInfo& task, bool awardPanel, int32_t masterId) {
    if (task.textVariants == 0)
        return task.targetText;
    size_t bar = gbkFind(task.targetText, '|');
    // Without a bar, substr(0, npos) yields the whole text, so a single-variant text shows in full
    // on both panels. For "A|B" the award panel gives "A" to master 1 and "B" to master 2.
    std::string first = task.targetText.substr(0, bar);
    if (!awardPanel || masterId == 1 || bar == std::string::npos)
        return first;
    return task.targetText.substr(bar + 1);
}

} // namespace conf
} // namespace tessel
