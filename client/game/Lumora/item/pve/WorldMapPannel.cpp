/*
 * Builds one chapter page and refreshes it on request. The constructor makes the fixed parts:
 * treasure button, chips text, red dot and pop-up. loadLevelEntries does the rest, but only while
 * m_bNeedReload is set, and that starts out false. It walks the chapter's map ids, derives a
 * status from each map's level count and the player's record, and passes it to showLevelEntry,
 * which makes the entry once and later just updates it. Taps on entries arrive in itemAction,
 * while the treasure button has a callback of its own.
 */
#include "WorldMapPannel.h"

#include <string>
#include <vector>

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "WorldMapTreasurePannel.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kPageChipsX = 60;
const int kPageChipsY = 63;
const int kPageChipsWidth = 85;
const int kPageChipsHeight = 18;
const int kPageChipsFont = 16;
const uint32_t kPageChipsColour = 0xFFFFFFFF;
const int kPageChipsAlign = 1;
const int kPageDotX = 139;
const int kPageDotY = 18;
const float kPageToastSeconds = 2.0f;
const char kPageChipsKey[] = "mapchips";
const char kPageTreasureClosed[] = "通关聚圣庄开启，寻宝可获得大量银两、付费道具、装备等物品";

} // namespace

int WorldMapPannel::getWorldSceneId(int chapter) {
    // Chapter 3 gives scene 26. A chapter outside 1 to 5 gives 0, and the constructor passes that
    // on to loadMapScene as it is.
    return chapter >= 1 && chapter <= kChapters ? kChapterSceneBase + chapter : 0;
}

int WorldMapPannel::getIconClipByIndex(int i) {
    return i >= 0 && i < kEntrySlots ? i : -1;
}

int32_t WorldMapPannel::chipCount(const CommData& data, int32_t mapId) {
    int32_t chip = 0;
    // Map 12 looks up item 312.
    if (offsetId(mapId, kChipItemBase, chip))
        return data.getItemCount(chip);
    appLog("WorldMapPannel: map %d has no chip item (its id would pass INT32_MAX)\n", mapId);
    return 0;
}

WorldMapPannel::WorldMapPannel(StudioWindow* scene, int chapter) : m_nCurrWorldId(chapter), m_pOwnerScene(scene) {
    CProject* project = scene != nullptr ? scene->getProject() : nullptr;
    setProject(project);
    loadMapScene(getWorldSceneId(chapter), true);
    m_bClickable = true;
    setActionListener(scene);

    m_pXunBaoBtn = copyProjectSprite(project, kXunBaoSprite);
    // An empty sprite takes the place of one the project lacks, so the member is never null and
    // later code uses it unchecked. The red dot below is handled the same way.
    if (m_pXunBaoBtn == nullptr)
        m_pXunBaoBtn = new CSprite(nullptr);
    m_pXunBaoBtn->SetSubIndex(gradeFrame(chapter));
    if (CABase* base = getBaseInLayout(0, kXunBaoBase))
        m_pXunBaoBtn->setPosition(base->getX() + kXunBaoShift, base->getY());
    else
        appLog("WorldMapPannel: studio scene %d has no treasure-hunt base\n", getWorldSceneId(chapter));
    m_pXunBaoBtn->setFocusable(true);
    m_pXunBaoBtn->registerItemActionCallback(this, itemaction_selector(WorldMapPannel::xunBaoItemAction));
    append(m_pXunBaoBtn);

    m_pChipsText = new StringItem(false);
    m_pChipsText->setFontHeight(kPageChipsFont);
    m_pChipsText->setFrontColor(kPageChipsColour);
    m_pChipsText->initBound(kPageChipsX, kPageChipsY, kPageChipsWidth, kPageChipsHeight);
    m_pChipsText->setAlign(kPageChipsAlign);
    m_pChipsText->setString("");
    append(m_pChipsText);

    m_pChipsTip = copyProjectAction(project, kDotSprite, 0);
    if (m_pChipsTip == nullptr)
        m_pChipsTip = new CAction(nullptr);
    m_pChipsTip->setPosition(kPageDotX, kPageDotY);
    m_pChipsTip->setFocusable(false);
    m_pChipsTip->setVisible(false);
    m_pChipsTip->StartAnim(true);
    append(m_pChipsTip);

    m_pTreasurePannel = new WorldMapTreasurePannel(dynamic_cast<SceneBase*>(scene));
}

WorldMapPannel::~WorldMapPannel() {
    clearLevelEntries();
    // Detaches the button, text and dot before they are deleted, so no child pointer outlives its
    // component. The pop-up is not appended to the page but is owned by it all the same.
    removeAll();
    delete m_pXunBaoBtn;
    delete m_pChipsText;
    delete m_pChipsTip;
    delete m_pTreasurePannel;
}

void WorldMapPannel::clearLevelEntries() {
    for (auto& entry : m_mapLevelEntries) {
        remove(entry.second);
        delete entry.second;
    }
    m_mapLevelEntries.clear();
}

LevelMapEntry* WorldMapPannel::getLvlMapEntry(int mapId) {
    auto it = m_mapLevelEntries.find(mapId);
    return it == m_mapLevelEntries.end() ? nullptr : it->second;
}

void WorldMapPannel::loadLevelEntries() {
    if (!m_bNeedReload)
        return;
    m_bNeedReload = false;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const std::vector<int32_t>* ids = nullptr;
    auto chapter = data->m_stConfData.pveMapIdsBySection.find(m_nCurrWorldId);
    if (chapter != data->m_stConfData.pveMapIdsBySection.end())
        ids = &chapter->second;
    const auto& records = data->m_stProfile.pveStat.maps;
    int chips = 0;
    const int maps = ids != nullptr ? static_cast<int>(ids->size()) : 0;
    for (int i = 0; i < maps; ++i) {
        const int32_t mapId = (*ids)[static_cast<size_t>(i)];
        // Counts maps, not chips: three chips of one map add 1. This comes before the
        // configuration check, so a map without level data still counts on both sides of the
        // "chips/maps" text.
        if (chipCount(*data, mapId) > 0)
            ++chips;
        auto conf = data->m_stConfData.pveMaps.find(mapId);
        if (conf == data->m_stConfData.pveMaps.end())
            continue;
        const int n = static_cast<int>(conf->second.levels.size());
        auto record = records.find(mapId);
        if (record == records.end()) {
            // A map without a player record is locked. showLevelEntry does not use the progress
            // figures for this status.
            showLevelEntry(i, mapId, LEVEL_STATUS_LOCKED, 0, n);
            continue;
        }
        const int32_t p = record->second.passedCount;
        // With 10 levels, 0 passed is new, 4 is in progress and 10 or more is cleared. Zero is
        // tested first, so a map without levels and nothing passed is new rather than cleared.
        const enLevelStatus status =
            p == 0 ? LEVEL_STATUS_NEW : (p >= n ? LEVEL_STATUS_CLEARED : LEVEL_STATUS_IN_PROGRESS);
        // 64 bits: a progress from the server may sit at the int32 minimum.
        const int64_t shown = static_cast<int64_t>(p) - 1;
        // Both figures are lowered by one: 4 of 10 levels passed is handed on as 3 of 9, and a new
        // map as -1 of 9.
        showLevelEntry(i, mapId, status, shown < INT32_MIN ? INT32_MIN : static_cast<int>(shown), n - 1);
    }
    m_pChipsText->setString(("碎片" + std::to_string(chips) + "/" + std::to_string(maps)).c_str());
    m_pChipsTip->setVisible(CheckMapTreaStatus());
    const bool open = data->isPassedMap(kTreasureMap, kTreasureStage);
    m_pXunBaoBtn->setVisible(open);
    m_pChipsText->setVisible(open);
    // Undoes the visibility set above from the chips: until the treasure is open, a new chip
    // lights no dot, as the button it belongs to is hidden too.
    if (!open)
        m_pChipsTip->setVisible(false);
}

// Tells whether the player holds a chip of this chapter that the local record under kPageChipsKey
// does not list yet. A map absent from the record counts as 0, so a held chip of map 12 gives true
// until the record has 12 with at least 1. The record is only read here.
bool WorldMapPannel::CheckMapTreaStatus() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    auto chapter = data->m_stConfData.pveMapIdsBySection.find(m_nCurrWorldId);
    if (chapter == data->m_stConfData.pveMapIdsBySection.end())
        return false;
    const std::map<int32_t, int32_t>* recorded = nullptr;
    auto key = data->m_mapLocalConfig.find(kPageChipsKey);
    if (key != data->m_mapLocalConfig.end())
        recorded = &key->second;
    for (int32_t mapId : chapter->second) {
        if (chipCount(*data, mapId) <= 0)
            continue;
        int32_t seen = 0;
        if (recorded != nullptr) {
            auto it = recorded->find(mapId);
            if (it != recorded->end())
                seen = it->second;
        }
        if (seen < 1)
            return true;
    }
    return false;
}

void WorldMapPannel::showLevelEntry(int index, int mapId, int status, int progress, int progressMax) {
    LevelMapEntry* entry = getLvlMapEntry(mapId);
    if (entry == nullptr) {
        // The slot matters only when the entry is first made; an existing entry keeps its place
        // whatever index a later call passes.
        const int slot = getIconClipByIndex(index);
        if (slot < 0) {
            appLog("WorldMapPannel: chapter %d has no slot for map %d at position %d\n", m_nCurrWorldId, mapId,
                   index + 1);
            return;
        }
        entry = new LevelMapEntry(getProject(), mapId, getSpriteIdByMapId(mapId));
        entry->setActionListener(this);
        entry->m_bClickable = true;
        CABase* place = getBaseInLayout(0, slot);
        // Bases 0 to 7 place the entries and bases 8 to 15 their names: index 2 uses base 2 and
        // base 10. The treasure button's base 16 comes right after them.
        CABase* name = getBaseInLayout(0, kEntrySlots + index);
        orect rect;
        // The rectangle takes corners, not a size, hence the sums for its right and bottom edges.
        if (name != nullptr)
            rect = orect(name->getX(), name->getY(), name->getX() + name->getWidth(), name->getY() + name->getHeight());
        entry->movePosition(place != nullptr ? place->getX() : 0, place != nullptr ? place->getY() : 0, rect);
        append(entry);
        m_mapLevelEntries[mapId] = entry;
    }
    entry->setLevelStatus(static_cast<enLevelStatus>(status), true);
    if (status != LEVEL_STATUS_LOCKED) {
        entry->setFocusable(true);
        entry->setProgress(progress, progressMax);
    } else {
        // A locked entry takes no focus and its progress is left untouched; the other branch
        // restores focus once the map is unlocked.
        entry->setFocusable(false);
    }
}

bool WorldMapPannel::xunBaoItemAction(XAPPNode*, XAPPNode*) {
    // Hides the dot without touching the chips record, so the next flagged load shows it again if
    // CheckMapTreaStatus still finds an unrecorded chip.
    m_pChipsTip->setVisible(false);
    m_pTreasurePannel->show(m_nCurrWorldId);
    return true;
}

bool WorldMapPannel::itemAction(Component* source, Component* data) {
    if (data != nullptr)
        return false;
    if (auto* entry = dynamic_cast<LevelMapEntry*>(source)) {
        // The entry gets the page's owner scene as its second argument, not the null data received
        // here.
        entry->itemAction(source, m_pOwnerScene);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || sprite->m_nId != kTreasureSprite)
        return false;
    CommData* model = panelCommData();
    if (model != nullptr && model->isPassedMap(kTreasureMap, kTreasureStage)) {
        if (auto* owner = dynamic_cast<SceneBase*>(m_pOwnerScene))
            owner->playClickSound();
        TScenePara para;
        // Tells the treasure scene which chapter the player came from.
        para.arg2 = m_nCurrWorldId;
        SceneManager::getInstance()->showScene(SCENE_MAP_TREASURE, &para, true);
        return false;
    }
    Toast::show(kPageTreasureClosed, false, kPageToastSeconds, 0.0f);
    return true;
}

} // namespace tessel
