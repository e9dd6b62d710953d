// Test support for the campaign: chapters of maps, each a road of stages (fight
// stages with a plate, fight stages without one, the award chest point), with
// their monsters, awards, backgrounds, a met beauty, star boxes and their
// packets and the guide award lists; and the player's side: map records, items
// and local-configuration markers. It grows any configuration, profile and
// enter-game data it is given (the mid-game player's, "play"'s), so the records
// a test builds and the lookups it checks agree. Tests and the stand-in only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CampaignMsg.h"
#include "ConfDefs.h"
#include "LoginMsg.h"
#include "SocialGameCommDef.h"

namespace tessel {

// Kinds of road point (`TPveLvlCF.lvlType`).
enum CampaignStageKind : int32_t {
    kStageFight = 0,   // a fight stage with its name plate
    kStageNoPlate = 1, // a fight stage drawn without plate or name
    kStageChest = 2,   // the map's award chest point; never counts toward the stars
};

// Kinds of elite stage (`THeroLvlCF.lvlType`).
enum EliteStageKind : int32_t {
    kEliteFight = 1,
    kEliteGold = 2,
    kEliteSilver = 3,
    kEliteCopper = 4,
};

// One stage as a test describes it; the builder makes the monsters of each grade.
struct CampaignStage {
    int32_t kind = kStageFight;
    int32_t grades = 1;               // 1 to 3 difficulties (monster lists of tags 5, 26 and 27)
    std::string name;                 // empty: "关卡" and the stage id
    std::vector<int32_t> backgrounds; // fight backgrounds; empty: none
    int16_t beautyId = 0;             // met by clearing the stage
};

// A star box: its packet's id and items (item id, count), and its star threshold
// (below 1: no box).
struct CampaignStarBox {
    int32_t packetId = 0;
    int32_t stars = 0;
    std::vector<std::pair<int32_t, int32_t>> items;
};

class CampaignBuilder {
public:
    // Monsters of a stage: grade g (1 to 3) holds monsterId(map, stage, g) and the id after it.
    static int32_t monsterId(int32_t mapId, int32_t stageId, int32_t grade) {
        return mapId * 1000 + stageId * 10 + (grade - 1) * 2 + 1;
    }
    // Head pictures of the monsters, cycling by stage: 1 to kHeadPictures.
    static constexpr int32_t kHeadPictures = 4;
    // Stage awards: a first fight gives kAwardItem, a replay silver.
    static constexpr int32_t kAwardItem = 60;
    static constexpr int32_t kFirstSilver = 500;
    static constexpr int32_t kRepeatSilver = 100;
    // The items of the campaign: the shovel of the award chest, and map m's chip m + 300.
    static constexpr int32_t kShovel = 16;
    static int32_t chipOf(int32_t mapId) { return mapId + 300; }

    // Ten stages: stage 8 the award chest, stage 3 without plate, the others with
    // their plate; fight stage s has 1 + (s - 1) % 3 grades; odd stages below 8
    // have backgrounds (stage 1 three of them), the others none.
    static std::vector<CampaignStage> standardStages();
    // The stars a player earns on a passed fight stage: 2 with three grades, else 1;
    // 0 on the chest. On standardStages() a cleared map earns 12 of its 17.
    static int32_t earnedStars(const ORVL::TPveLvlCF& stage);

    // A task row named "任务" and the id, described "任务描述" and the id, with a goal
    // line "目标" and the id; no variants, no extra text.
    static ORVL::TStoryTaskInfo taskRow(int32_t id, int32_t nextTaskId = 0, int32_t picId = 0);
    static ORVL::TStoryTaskAward taskAward(int32_t type, int32_t id, int32_t count, int32_t masterId = 0);
    // The guide type whose triggers the stage road plays.
    static constexpr int32_t kGuideLevelMap = ORVL::GUIDE_TYPE_LEVELMAP;
    // A line of speaker 8001 in frame layout 1, closed by a tap, saying text.
    static ORVL::TDialogCF line(int32_t id, const std::string& text);
    // A task line: starts task startTask and finishes task finishTask as it
    // closes (values below 1 name none); its award list holds only that entry.
    static ORVL::TDialogCF taskLine(int32_t id, const std::string& text, int32_t startTask, int32_t finishTask);

    CampaignBuilder() = default;
    CampaignBuilder(ORVL::TConfData conf, ORVL::TProfileDb profile, ORVL::TLoginDataOut login)
        : m_conf(std::move(conf)), m_profile(std::move(profile)), m_login(std::move(login)) {}

    // The configuration's maps, chapters, guide awards and the player's map
    // records dropped, for a campaign of the builder's own.
    CampaignBuilder& clearCampaign();
    // A map at the end of chapter `chapter` (1 to 5), its road on studio map scene
    // roadSceneId + 31, its stages in road order with ids 1 to N. A map of that id
    // is replaced (and taken out of its chapter). Adds the monster and award item rows.
    CampaignBuilder& map(int32_t id, const std::string& name, int32_t chapter, int32_t roadSceneId,
                         const std::vector<CampaignStage>& stages);
    // count maps of the standard stages from firstMapId on, at the end of chapter
    // `chapter`, named "地图" and the id, on road scene roadSceneId.
    CampaignBuilder& standardMaps(int32_t chapter, int32_t firstMapId, int32_t count, int32_t roadSceneId = 1);
    // The map's row dropped while its chapter still lists it (a configuration
    // whose lists and rows disagree).
    CampaignBuilder& dropMapRow(int32_t mapId);
    // The row's `sectionId` set by hand, the chapter lists left as they are.
    CampaignBuilder& rowSection(int32_t mapId, int32_t sectionId);
    // A gift packet (`TConfData.packetInfos`) and its item row, holding the items
    // given (item id, count); an item without a row gets one named "物品" and its id.
    CampaignBuilder& packet(int32_t packetId, const std::string& name,
                            const std::vector<std::pair<int32_t, int32_t>>& items);
    // Boxes 1 to 3 of a map, with their packets.
    CampaignBuilder& starBoxes(int32_t mapId, const std::array<CampaignStarBox, 3>& boxes);
    // The total stars the next chapter needs (`TPveMapCF` tag 6, read on a chapter's last map).
    CampaignBuilder& chapterStars(int32_t mapId, int32_t stars);
    // Anything else of the configuration, in place.
    CampaignBuilder& edit(const std::function<void(ORVL::TConfData&)>& change) {
        change(m_conf);
        return *this;
    }
    // A story task's row, keyed by its id; with awards, its award rows too.
    CampaignBuilder& storyTask(const ORVL::TStoryTaskInfo& row, const std::vector<ORVL::TStoryTaskAward>& awards = {});
    // A task's award rows as given, an empty list included.
    CampaignBuilder& storyTaskAwards(int32_t taskId, const std::vector<ORVL::TStoryTaskAward>& awards);
    // A dialogue line (`TConfData.dialogs`), keyed by its id.
    CampaignBuilder& dialog(const ORVL::TDialogCF& line);
    // A story group of dialogue steps (the lines' ids, in order) on scene sceneId,
    // reached by the trigger (guide type, triggerType, triggerCode) and handing
    // those two values to the scene; the guide type of the stage road by default.
    CampaignBuilder& storyGroup(int32_t groupId, int32_t sceneId, int32_t triggerType, int32_t triggerCode,
                                const std::vector<int32_t>& lineIds, int32_t guideType = kGuideLevelMap);
    // The award chest's list of a map (`TConfData` tag 29).
    CampaignBuilder& guideAwards(int32_t mapId, const std::vector<ORVL::TAwardCF>& awards);
    // The first-win awards of a stage of a map (`TPveLvlCF` tag 6), in place of
    // the builder's; nothing for a stage the map lacks.
    CampaignBuilder& stageAwards(int32_t mapId, int32_t stageId, const std::vector<ORVL::TAwardCF>& awards);

    // The player's record of a map at this progress: each fight stage passed (its
    // id below the progress, or every one once the progress reaches the stage
    // count) has earnedStars() and one win; the map's stars are their sum; the
    // boxes listed are taken. Reads the map's row (none: no stage earns). The profile's total stars
    // (tag 114) is the sum over every record, kept up to date.
    CampaignBuilder& mapRecord(int32_t mapId, int32_t progress, const std::vector<int32_t>& boxesTaken = {});
    // A record of stars set by hand: stage id -> stars (one win each), the map's stars their sum.
    CampaignBuilder& mapRecord(int32_t mapId, int32_t progress, const std::map<int32_t, int32_t>& starsByStage,
                               const std::vector<int32_t>& boxesTaken);
    CampaignBuilder& item(int32_t itemId, int32_t count);
    // A map's award chest in the player's record (made when absent), in card
    // order; the cards at the indexes listed are claimed.
    CampaignBuilder& chest(int32_t mapId, const std::vector<ORVL::TAwardCF>& awards,
                           const std::vector<int32_t>& takenIndexes = {});
    // A chest of n distinct item awards: card i is item kChestItem + i (a row "奖品" and the
    // id), count i + 1.
    CampaignBuilder& chestOf(int32_t mapId, int32_t n, const std::vector<int32_t>& takenIndexes = {});
    static constexpr int32_t kChestItem = 700; // the first item of chestOf's awards
    // The shovel's item row (item kShovel), named as given.
    CampaignBuilder& shovelRow(const std::string& name);
    // The shovel's sale entry saleId in currency 1 (what CommData::getSaleId(16, 1) finds).
    CampaignBuilder& shovelSale(int32_t saleId, int32_t price);
    // The chapter's treasure marked taken (`TLoginDataOut` tag 18).
    CampaignBuilder& chapterTreasureTaken(int32_t chapter);
    // A per-account marker of the local configuration ("taskGuide", "mapchips", "beauty", ...).
    CampaignBuilder& localMarker(const std::string& key, int32_t id, int32_t value);

    // The chapter treasure's awards (`TConfData.mapTreasureAwards`, keyed by chapter).
    CampaignBuilder& treasureAwards(int32_t chapter, const std::vector<ORVL::TAwardCF>& awards);
    // A game setting in the shared set and in every zone's own set.
    CampaignBuilder& setting(const std::string& key, const std::string& value);
    // The extra elite attempts (VIP privilege 11) of the row of VIP level `level`,
    // a row of that level appended when there is none.
    CampaignBuilder& vipEliteTimes(int32_t level, int32_t times);

    // Elite stages (`TConfData.heroLvls`): count rows with ids 1 to count; every fifth
    // row (index 4, 9, ...) a chest, gold, silver and copper in turn, the others
    // boss fights of two monsters (eliteMonster(row, 1) and the boss eliteMonster(row,
    // 2)) with backgrounds 1 and 2. A fight awards kAwardItem x2, a chest
    // kEliteItem x1. "boss_challenge_times" is kEliteBossTimes; the generals that items
    // kEliteItem and kEliteItemOther stand for have names.
    static int32_t eliteMonster(int32_t rowIndex, int32_t k) { return 900000 + rowIndex * 10 + k; }
    static constexpr int32_t kEliteItem = 20042;
    static constexpr int32_t kEliteItemOther = 20044;
    static constexpr const char* kEliteBossTimes = "5";
    CampaignBuilder& eliteStages(int32_t count);
    // The player's elite record (`TProfileDb` tag 52): the frontier, the attempts
    // used and the fights per boss stage (stage number -> fights).
    CampaignBuilder& eliteRecord(int32_t frontier, int32_t used = 0, const std::map<int32_t, int32_t>& bossFights = {});

    // The VIP rows of privilege 11 (extra elite attempts): level l grants
    // kEliteVipTimes[l]; rows of those levels are added where missing.
    static constexpr int32_t kEliteVipTimes[4] = {0, 2, 5, 8};
    CampaignBuilder& eliteVipRows();
    // The extra elite attempts of `TProfileDb` tag 127.
    CampaignBuilder& eliteExtraTimes(int32_t times);

    const ORVL::TConfData& conf() const { return m_conf; }
    const ORVL::TProfileDb& profile() const { return m_profile; }
    const ORVL::TLoginDataOut& loginData() const { return m_login; }
    const std::map<std::string, std::map<int32_t, int32_t>>& localConfig() const { return m_local; }
    // The player's record of a map; an empty record when there is none.
    ORVL::TPveMapDb record(int32_t mapId) const;

private:
    void recountStars();

    ORVL::TConfData m_conf;
    ORVL::TProfileDb m_profile;
    ORVL::TLoginDataOut m_login;
    std::map<std::string, std::map<int32_t, int32_t>> m_local;
};

} // namespace tessel
