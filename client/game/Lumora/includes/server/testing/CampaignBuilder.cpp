/*
 * Grows a configuration, a profile, login data and local markers through chained calls that write
 * straight into the builder's own copies. map() lays down a map's row with its stages, monsters
 * and awards; later calls find that row by id to alter it, and mapRecord() reads it to work out
 * stars, so a map has to be built before whatever depends on it. Both mapRecord() forms and
 * clearCampaign() end in recountStars(), which keeps the profile's total in step with the map
 * records. Item rows for awards are added only where missing, so a given configuration keeps its
 * own names.
 */
#include "CampaignBuilder.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "ConfBuilder.h"

namespace tessel {

namespace {

const char* const kMonsterNames[] = {"山贼", "马匪", "刀客", "水寇", "恶僧", "毒娘子"};

// The two monsters of one grade differ only in id, as the rest comes from map, stage and grade.
// Map 2, stage 3, grade 1 gives name index 4, picture 3, level 4, species 2 and fight power 231.
ORVL::TMonsterInfoCF monsterRow(int32_t mapId, int32_t stageId, int32_t grade, int32_t id) {
    ORVL::TMonsterInfoCF m;
    m.id = id;
    m.name = kMonsterNames[(stageId + grade) % 6];
    m.bossPicId = std::to_string(1 + (stageId - 1) % CampaignBuilder::kHeadPictures);
    m.level = mapId * 2;
    m.speciesType = 1 + (stageId + grade) % 3;
    m.fightPower = 100 * mapId + 10 * stageId + grade;
    m.quality = grade;
    return m;
}

// The first grade is counted without looking at its list; only the second and third lists are
// tested.
int32_t gradesOf(const ORVL::TPveLvlCF& stage) {
    return 1 + (stage.monsterIds2.empty() ? 0 : 1) + (stage.monsterIds3.empty() ? 0 : 1);
}

} // namespace

int32_t CampaignBuilder::earnedStars(const ORVL::TPveLvlCF& stage) {
    // Chest points have to leave here: gradesOf() answers 1 for a stage with no monsters, which
    // would earn a star.
    if (stage.lvlType == kStageChest)
        return 0;
    return gradesOf(stage) >= 3 ? 2 : 1;
}

std::vector<CampaignStage> CampaignBuilder::standardStages() {
    std::vector<CampaignStage> stages(10);
    for (int32_t id = 1; id <= 10; ++id) {
        CampaignStage& s = stages[id - 1];
        s.grades = 1 + (id - 1) % 3;
        // After stage 1, the single background is id % 5, so stages 3, 5 and 7 get 3, 0 and 2.
        if (id % 2 == 1 && id < 8)
            s.backgrounds = id == 1 ? std::vector<int32_t>{0, 2, 4} : std::vector<int32_t>{id % 5};
    }
    stages[2].kind = kStageNoPlate;
    // Stage 8 is reset to the defaults first, which drops the two grades the loop gave it.
    stages[7] = CampaignStage();
    stages[7].kind = kStageChest;
    return stages;
}

// Monster, item, packet and treasure award rows stay. The award chests go, because they are kept
// inside the map records, and with no records left the recount brings the total to 0.
CampaignBuilder& CampaignBuilder::clearCampaign() {
    m_conf.pveMaps.clear();
    m_conf.pveMapIdsBySection.clear();
    m_conf.pveMapGuideAwards.clear();
    m_profile.pveStat.maps.clear();
    recountStars();
    return *this;
}

CampaignBuilder& CampaignBuilder::map(int32_t id, const std::string& name, int32_t chapter, int32_t roadSceneId,
                                      const std::vector<CampaignStage>& stages) {
    // The id is removed from every chapter before it is appended, so a rebuilt map is listed once,
    // at the end of its new chapter. A chapter emptied this way keeps its entry with an empty
    // list.
    for (auto& section : m_conf.pveMapIdsBySection) {
        auto& ids = section.second;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
    m_conf.pveMapIdsBySection[chapter].push_back(id);
    if (m_conf.itemInfos.count(kAwardItem) == 0)
        m_conf.itemInfos[kAwardItem] = confItem(kAwardItem, "金疮药");

    ORVL::TPveMapCF row;
    row.id = id;
    row.roadSceneId = roadSceneId;
    row.name = name;
    row.sectionId = chapter;
    for (size_t i = 0; i < stages.size(); ++i) {
        const CampaignStage& s = stages[i];
        const int32_t stageId = static_cast<int32_t>(i) + 1;
        ORVL::TPveLvlCF lvl;
        lvl.id = stageId;
        lvl.lvlType = s.kind;
        lvl.name = s.name.empty() ? "关卡" + std::to_string(stageId) : s.name;
        // A chest point keeps the row's defaults for monsters, boss, awards, experience and
        // silver; only its id, kind, name, backgrounds and beauty are set.
        if (s.kind != kStageChest) {
            std::vector<int32_t>* lists[] = {&lvl.monsterIds, &lvl.monsterIds2, &lvl.monsterIds3};
            // The clamp keeps lists[g - 1] inside the three lists and guarantees at least one
            // grade, which the front() call below needs. A stage described with 0 grades gets one,
            // with 7 it gets three.
            const int32_t grades = std::max(1, std::min(3, s.grades));
            for (int32_t g = 1; g <= grades; ++g) {
                // Grades are two ids apart to leave room for the pair: map 2, stage 3 uses 2031
                // and 2032 for grade 1, 2033 and 2034 for grade 2, 2035 and 2036 for grade 3.
                const int32_t first = monsterId(id, stageId, g);
                for (int32_t m : {first, first + 1}) {
                    lists[g - 1]->push_back(m);
                    m_conf.monsterInfos[m] = monsterRow(id, stageId, g, m);
                }
            }
            // The boss is the first monster of grade 1, stored as decimal text.
            lvl.bossMonsterId = std::to_string(lvl.monsterIds.front());
            // The item count grows with the stage, so stage 4 gives four. Silver is written both
            // as an award entry and in silverFirst, from the same constant; keep the two equal
            // when changing either.
            lvl.firstAwards = {confAward(1, kAwardItem, stageId), confAward(2, 0, kFirstSilver)};
            lvl.repeatAwards = {confAward(2, 0, kRepeatSilver)};
            lvl.expFirst = 10 * stageId;
            lvl.expRepeat = 5 * stageId;
            lvl.silverFirst = kFirstSilver;
            lvl.silverRepeat = kRepeatSilver;
        }
        lvl.fightBgIds = s.backgrounds;
        lvl.beautyId = s.beautyId;
        row.levels.push_back(lvl);
    }
    // The row is replaced whole, so star boxes, chapter stars or stage awards set earlier for this
    // id are lost. Call those after map().
    m_conf.pveMaps[id] = row;
    return *this;
}

CampaignBuilder& CampaignBuilder::standardMaps(int32_t chapter, int32_t firstMapId, int32_t count,
                                               int32_t roadSceneId) {
    for (int32_t id = firstMapId; id < firstMapId + count; ++id)
        map(id, "地图" + std::to_string(id), chapter, roadSceneId, standardStages());
    return *this;
}

CampaignBuilder& CampaignBuilder::dropMapRow(int32_t mapId) {
    m_conf.pveMaps.erase(mapId);
    return *this;
}

CampaignBuilder& CampaignBuilder::rowSection(int32_t mapId, int32_t sectionId) {
    // A map without a row is left without one, so this does not undo dropMapRow().
    auto row = m_conf.pveMaps.find(mapId);
    if (row != m_conf.pveMaps.end())
        row->second.sectionId = sectionId;
    return *this;
}

CampaignBuilder& CampaignBuilder::starBoxes(int32_t mapId, const std::array<CampaignStarBox, 3>& boxes) {
    // A missing map row is created here with nothing but its boxes. The reference stays valid
    // through the loop because packet() touches only packet and item rows.
    ORVL::TPveLvlAwardBoxCF& row = m_conf.pveMaps[mapId].awardBox;
    // Pairs the row's numbered fields by box, so boxes[0] fills packetId1 and stars1.
    int32_t* fields[3][2] = {
        {&row.packetId1, &row.stars1}, {&row.packetId2, &row.stars2}, {&row.packetId3, &row.stars3}};
    for (size_t b = 0; b < 3; ++b) {
        const CampaignStarBox& box = boxes[b];
        *fields[b][0] = box.packetId;
        *fields[b][1] = box.stars;
        // Packet id 0 still writes the box's fields but makes no packet, which keeps item 0 out of
        // the item rows.
        if (box.packetId != 0)
            packet(box.packetId, "星级宝箱" + std::to_string(b + 1), box.items);
    }
    return *this;
}

CampaignBuilder& CampaignBuilder::packet(int32_t packetId, const std::string& name,
                                         const std::vector<std::pair<int32_t, int32_t>>& items) {
    ORVL::TPacketInfoCF row;
    row.item = confItem(packetId, name);
    for (const auto& [itemId, count] : items) {
        // The item row must exist before the at() below, which throws on a missing key. An
        // existing row is used as it is, name included.
        if (m_conf.itemInfos.count(itemId) == 0)
            m_conf.itemInfos[itemId] = confItem(itemId, "物品" + std::to_string(itemId));
        ORVL::TPacketItemCF entry;
        entry.item = m_conf.itemInfos.at(itemId);
        entry.count = count;
        row.items.push_back(entry);
    }
    m_conf.packetInfos[packetId] = row;
    // The packet is an item too, and its row is overwritten under the same id, unlike the rows of
    // its contents.
    m_conf.itemInfos[packetId] = row.item;
    return *this;
}

ORVL::TStoryTaskInfo CampaignBuilder::taskRow(int32_t id, int32_t nextTaskId, int32_t picId) {
    ORVL::TStoryTaskInfo row;
    row.id = id;
    row.name = "任务" + std::to_string(id);
    row.description = "任务描述" + std::to_string(id);
    row.targetText = "目标" + std::to_string(id);
    row.nextTaskId = nextTaskId;
    row.picId = picId;
    return row;
}

ORVL::TStoryTaskAward CampaignBuilder::taskAward(int32_t type, int32_t id, int32_t count, int32_t masterId) {
    ORVL::TStoryTaskAward award;
    award.type = type;
    award.id = id;
    award.count = count;
    award.masterId = masterId;
    return award;
}

ORVL::TDialogCF CampaignBuilder::line(int32_t id, const std::string& text) {
    ORVL::TDialogCF d;
    d.id = id;
    d.speakerPic = 8001;
    d.frameLayout = 1;
    d.texts = {text};
    return d;
}

ORVL::TDialogCF CampaignBuilder::taskLine(int32_t id, const std::string& text, int32_t startTask, int32_t finishTask) {
    ORVL::TDialogCF d = line(id, text);
    // With this hint type the single award entry carries task ids instead of a reward: starting
    // task 12 and finishing task 11 is stored as id 12, count 11.
    d.hintType = 6;
    ORVL::TAwardCF task;
    task.id = startTask;
    task.count = finishTask;
    d.awards = {task};
    return d;
}

CampaignBuilder& CampaignBuilder::dialog(const ORVL::TDialogCF& line) {
    m_conf.dialogs[line.id] = line;
    return *this;
}

CampaignBuilder& CampaignBuilder::storyGroup(int32_t groupId, int32_t sceneId, int32_t triggerType, int32_t triggerCode,
                                             const std::vector<int32_t>& lineIds, int32_t guideType) {
    ORVL::TStoryGroupCF group;
    group.id = groupId;
    group.sceneId = sceneId;
    group.triggerType = triggerType;
    group.triggerCode = triggerCode;
    for (int32_t lineId : lineIds) {
        ORVL::TStoryCF step;
        // The size is read before the push, so steps are numbered from 1 in the order of lineIds.
        step.param0 = static_cast<int32_t>(group.stories.size()) + 1;
        step.stepType = 2;
        step.dialogId = lineId;
        group.stories.push_back(step);
    }
    m_conf.storyGroups[groupId] = group;
    // One trigger leads to one group: a later group with the same guide type, trigger type and
    // code takes over this entry, while the earlier one stays in storyGroups.
    m_conf.triggerStoryGroups[guideType][triggerType][triggerCode] = groupId;
    return *this;
}

CampaignBuilder& CampaignBuilder::storyTask(const ORVL::TStoryTaskInfo& row,
                                            const std::vector<ORVL::TStoryTaskAward>& awards) {
    m_conf.storyTaskInfos[row.id] = row;
    // An empty list leaves award rows the task already has in place; storyTaskAwards() is the call
    // that can empty them.
    if (!awards.empty())
        storyTaskAwards(row.id, awards);
    return *this;
}

CampaignBuilder& CampaignBuilder::storyTaskAwards(int32_t taskId, const std::vector<ORVL::TStoryTaskAward>& awards) {
    m_conf.storyTaskAwards[taskId] = awards;
    return *this;
}

CampaignBuilder& CampaignBuilder::chapterStars(int32_t mapId, int32_t stars) {
    m_conf.pveMaps[mapId].param6 = stars;
    return *this;
}

CampaignBuilder& CampaignBuilder::guideAwards(int32_t mapId, const std::vector<ORVL::TAwardCF>& awards) {
    m_conf.pveMapGuideAwards[mapId] = awards;
    return *this;
}

CampaignBuilder& CampaignBuilder::stageAwards(int32_t mapId, int32_t stageId,
                                              const std::vector<ORVL::TAwardCF>& awards) {
    auto row = m_conf.pveMaps.find(mapId);
    if (row == m_conf.pveMaps.end())
        return *this;
    // Only the award list changes; the stage's expFirst and silverFirst keep the values map() gave
    // them.
    for (ORVL::TPveLvlCF& lvl : row->second.levels)
        if (lvl.id == stageId)
            lvl.firstAwards = awards;
    return *this;
}

CampaignBuilder& CampaignBuilder::mapRecord(int32_t mapId, int32_t progress, const std::vector<int32_t>& boxesTaken) {
    std::map<int32_t, int32_t> stars;
    auto row = m_conf.pveMaps.find(mapId);
    if (row != m_conf.pveMaps.end()) {
        const int32_t count = static_cast<int32_t>(row->second.levels.size());
        for (const ORVL::TPveLvlCF& stage : row->second.levels) {
            const int32_t earned = earnedStars(stage);
            // Progress 5 on the standard stages passes stages 1 to 4 for 1 + 1 + 2 + 1 = 5 stars.
            // The second test is what lets the last stage in: at progress 10 of 10, stage 10 is
            // not below the progress but still counts.
            if (earned > 0 && (stage.id < progress || progress >= count))
                stars[stage.id] = earned;
        }
    }
    return mapRecord(mapId, progress, stars, boxesTaken);
}

CampaignBuilder& CampaignBuilder::mapRecord(int32_t mapId, int32_t progress,
                                            const std::map<int32_t, int32_t>& starsByStage,
                                            const std::vector<int32_t>& boxesTaken) {
    // The record starts empty and replaces the old one, award chest cards included, so chest() has
    // to follow mapRecord() for the same map.
    ORVL::TPveMapDb record;
    record.passedCount = progress;
    int64_t total = 0;
    for (const auto& [stageId, stars] : starsByStage) {
        ORVL::TPveLvlDb stage;
        stage.stageId = stageId;
        stage.winCount = 1;
        stage.stars = stars;
        record.stages.push_back(stage);
        total += stars;
    }
    // The sum is kept in 64 bits and capped, so large hand-set stars cannot overflow the 32-bit
    // field.
    record.stars = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
    for (int32_t box : boxesTaken)
        record.boxesTaken[box] = 0;
    m_profile.pveStat.maps[mapId] = record;
    recountStars();
    return *this;
}

CampaignBuilder& CampaignBuilder::item(int32_t itemId, int32_t count) {
    m_login.items[itemId] = count;
    return *this;
}

CampaignBuilder& CampaignBuilder::chest(int32_t mapId, const std::vector<ORVL::TAwardCF>& awards,
                                        const std::vector<int32_t>& takenIndexes) {
    std::vector<ORVL::TPveMapAward>& cards = m_profile.pveStat.maps[mapId].chests;
    // Old cards are dropped and the rest of the record is kept, so a second call replaces the
    // chest instead of extending it.
    cards.clear();
    for (const ORVL::TAwardCF& award : awards) {
        ORVL::TPveMapAward card;
        card.award = award;
        card.taken = false;
        cards.push_back(card);
    }
    for (int32_t i : takenIndexes)
        if (i >= 0 && i < static_cast<int32_t>(cards.size()))
            cards[static_cast<size_t>(i)].taken = true;
    return *this;
}

CampaignBuilder& CampaignBuilder::chestOf(int32_t mapId, int32_t n, const std::vector<int32_t>& takenIndexes) {
    std::vector<ORVL::TAwardCF> awards;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t itemId = kChestItem + i;
        // An existing row for the item keeps its name; the generated one fills gaps only.
        if (m_conf.itemInfos.count(itemId) == 0)
            m_conf.itemInfos[itemId] = confItem(itemId, "奖品" + std::to_string(itemId));
        awards.push_back(confAward(ORVL::AWARD_ITEM, itemId, i + 1));
    }
    return chest(mapId, awards, takenIndexes);
}

CampaignBuilder& CampaignBuilder::shovelRow(const std::string& name) {
    m_conf.itemInfos[kShovel] = confItem(kShovel, name);
    return *this;
}

CampaignBuilder& CampaignBuilder::shovelSale(int32_t saleId, int32_t price) {
    ORVL::TSaleItemCF row;
    row.saleId = saleId;
    row.currencyType = 1;
    row.itemId = kShovel;
    row.price = price;
    row.discountPrice = price;
    // The name is copied at this moment, so shovelRow() must come first: a later rename does not
    // reach the sale, and without a shovel row the name is empty.
    row.name = m_conf.itemInfos.count(kShovel) != 0 ? m_conf.itemInfos.at(kShovel).name : std::string();
    m_conf.saleItems[saleId] = row;
    return *this;
}

CampaignBuilder& CampaignBuilder::chapterTreasureTaken(int32_t chapter) {
    m_login.mapTreasures[chapter] = 1;
    return *this;
}

CampaignBuilder& CampaignBuilder::localMarker(const std::string& key, int32_t id, int32_t value) {
    m_local[key][id] = value;
    return *this;
}

CampaignBuilder& CampaignBuilder::treasureAwards(int32_t chapter, const std::vector<ORVL::TAwardCF>& awards) {
    m_conf.mapTreasureAwards[chapter] = awards;
    return *this;
}

CampaignBuilder& CampaignBuilder::eliteStages(int32_t count) {
    static const char* const kBossNames[] = {"黑风寨主", "血刀老祖", "青城掌门", "五毒教主"};
    m_conf.heroLvls.clear();
    for (int32_t i = 0; i < count; ++i) {
        ORVL::THeroLvlCF row;
        row.id = i + 1;
        ORVL::TAwardCF award;
        award.type = 1;
        // Indexes 4, 9 and 14 are chests of type 2, 3 and 4, and index 19 starts again at 2.
        if (i % 5 == 4) {
            row.lvlType = 2 + (i / 5) % 3;
            award.id = kEliteItem;
            award.count = 1;
        } else {
            row.lvlType = 1;
            for (int32_t k = 1; k <= 2; ++k) {
                ORVL::TMonsterInfoCF m;
                // Row index 3 gets monsters 900031 and 900032; the second is the boss and takes
                // its name from kBossNames. Ten ids per row keep the pairs of different rows
                // apart.
                m.id = eliteMonster(i, k);
                m.name = k == 2 ? kBossNames[i % 4] : kMonsterNames[i % 6];
                m.bossPicId = std::to_string(1 + i % kHeadPictures);
                m.level = 20 + i;
                m.speciesType = 1 + i % 3;
                m.quality = 1 + i % 4;
                m_conf.monsterInfos[m.id] = m;
                row.monsterIds.push_back(m.id);
            }
            row.fightBgIds = {1, 2};
            award.id = kAwardItem;
            award.count = 2;
        }
        row.awards.push_back(award);
        m_conf.heroLvls.push_back(row);
    }
    if (m_conf.itemInfos.count(kAwardItem) == 0)
        m_conf.itemInfos[kAwardItem] = confItem(kAwardItem, "金疮药");
    // Items 20001 to 20999 are generals (the id less 20000): name the two the chest row may give.
    const std::pair<int32_t, const char*> generals[] = {{kEliteItem % 20000, "萧远山"},
                                                        {kEliteItemOther % 20000, "慕容博"}};
    for (const auto& g : generals) {
        // The remainders are generals 42 and 44. A general the configuration already has keeps its
        // row and name.
        if (m_conf.speciesInfos.count(g.first) == 0) {
            m_conf.speciesInfos[g.first].id = g.first;
            m_conf.speciesInfos[g.first].petName = g.second;
        }
    }
    // This goes to the shared set only; setting() is needed where a zone's own set must agree.
    m_conf.commConf["boss_challenge_times"] = kEliteBossTimes;
    return *this;
}

CampaignBuilder& CampaignBuilder::eliteRecord(int32_t frontier, int32_t used,
                                              const std::map<int32_t, int32_t>& bossFights) {
    ORVL::THeroLvlDb& record = m_profile.heroLvl;
    record.currentStage = frontier;
    record.challengeUsed = used;
    // The fights are replaced, not added to, and the map's order puts them in rising stage number.
    record.bossStats.clear();
    for (const auto& entry : bossFights) {
        ORVL::THeroBossStat stat;
        stat.stage = entry.first;
        stat.challengeCount = entry.second;
        record.bossStats.push_back(stat);
    }
    return *this;
}

CampaignBuilder& CampaignBuilder::setting(const std::string& key, const std::string& value) {
    m_conf.commConf[key] = value;
    // Only zones already present are reached; a zone added afterwards does not get the value.
    for (auto& zone : m_conf.commConfByZone)
        zone.second[key] = value;
    return *this;
}

CampaignBuilder& CampaignBuilder::vipEliteTimes(int32_t level, int32_t times) {
    for (ORVL::TVipPrivilegeCF& row : m_conf.vipPrivileges) {
        if (row.vipLevel == level) {
            row.eliteExtraTimes = times;
            // Returning at the first match keeps the append below for levels that have no row, so
            // repeated calls do not pile up duplicates.
            return *this;
        }
    }
    ORVL::TVipPrivilegeCF row;
    row.vipLevel = level;
    row.eliteExtraTimes = times;
    m_conf.vipPrivileges.push_back(row);
    return *this;
}

CampaignBuilder& CampaignBuilder::eliteVipRows() {
    auto& vip = m_conf.vipPrivileges;
    for (int32_t level = 0; level < 4; ++level) {
        auto it =
            std::find_if(vip.begin(), vip.end(), [&](const ORVL::TVipPrivilegeCF& r) { return r.vipLevel == level; });
        if (it == vip.end()) {
            ORVL::TVipPrivilegeCF r;
            r.vipLevel = level;
            vip.push_back(r);
            // The iterator is taken again because push_back may move the vector's storage, and the
            // old end() is invalid either way.
            it = vip.end() - 1;
        }
        it->eliteExtraTimes = kEliteVipTimes[level];
    }
    return *this;
}

CampaignBuilder& CampaignBuilder::eliteExtraTimes(int32_t times) {
    m_profile.eliteExtraTimes = times;
    return *this;
}

ORVL::TPveMapDb CampaignBuilder::record(int32_t mapId) const {
    // find() is used because indexing would insert a record and is not possible on a const map.
    // The caller gets a copy, so changing it leaves the profile alone.
    auto it = m_profile.pveStat.maps.find(mapId);
    return it == m_profile.pveStat.maps.end() ? ORVL::TPveMapDb() : it->second;
}

// The total is summed afresh instead of adjusted, so replacing a map's record never counts its old
// stars. The 64-bit sum is capped at INT32_MAX before it is narrowed.
void CampaignBuilder::recountStars() {
    int64_t total = 0;
    for (const auto& entry : m_profile.pveStat.maps)
        total += entry.second.stars;
    m_profile.sectionPoints = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

} // namespace tessel
