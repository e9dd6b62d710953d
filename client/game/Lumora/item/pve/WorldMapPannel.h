// WorldMapPannel: one chapter page of the world map: the chapter's studio
// scene (24 to 28 for chapters 1 to 5) with one LevelMapEntry per map of the
// chapter in the configuration's order, the treasure-hunt button that opens
// the map-chips pop-up, the count of the chapter's chips and a red dot for
// chips gained since the last record. The world map flags the page at each show
// and when it slides in; a flagged page rebuilds its entries' states from the
// player's map records at its next load. Entries are made on the first load
// and kept. The layout has eight entry slots: a map past the eighth position
// of its chapter gets no entry (one log line). Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "LevelMapEntry.h"
#include "StudioWindow.h"
#include "XAPPNode.h"

namespace tessel {

class CAction;
class CommData;
class CSprite;
class StringItem;
class WorldMapTreasurePannel;

class WorldMapPannel : public StudioWindow {
public:
    static constexpr int kChapterSceneBase = 23; // chapter n is studio scene 23 + n
    static constexpr int kChapters = 5;
    static constexpr int kEntrySlots = 8;
    static constexpr int kXunBaoSprite = 1544;
    static constexpr int kXunBaoBase = 16;
    static constexpr int kXunBaoShift = 20;
    static constexpr int kTreasureSprite = 476;
    static constexpr int kDotSprite = 1757;
    static constexpr int kChipItemBase = 300; // the chip of map m is item m + 300
    static constexpr int kTreasureMap = 4;    // the treasure opens once stage 8 of map 4 is passed
    static constexpr int kTreasureStage = 8;

    // The owner scene must be a SceneBase: the map-chips pop-up lives on its pop-ups.
    WorldMapPannel(StudioWindow* scene, int chapter);
    ~WorldMapPannel() override;

    static int getWorldSceneId(int chapter);
    static int getSpriteIdByMapId(int mapId) { return LevelMapEntry::getSpriteIdByMapId(mapId); }
    // i for 0 to 7, -1 otherwise.
    static int getIconClipByIndex(int i);
    // The held count of map mapId's chip; 0, with a log line, for a map whose chip id
    // would pass INT32_MAX.
    static int32_t chipCount(const CommData& data, int32_t mapId);

    // Rebuilds the entries, chips text, red dot and treasure button when flagged.
    void loadLevelEntries();
    int getCurrWorldId() const { return m_nCurrWorldId; }
    LevelMapEntry* getLvlMapEntry(int mapId);
    void showLevelEntry(int index, int mapId, int status, int progress, int progressMax);
    bool CheckMapTreaStatus();
    // Hides the red dot and shows the map-chips pop-up of this chapter; 1.
    bool xunBaoItemAction(XAPPNode* source, XAPPNode* item);
    // With data null: an entry sends its enter-map request (1); the treasure
    // scene button opens the treasure scene (0) or toasts why not (1).
    bool itemAction(Component* source, Component* data) override;
    void clearLevelEntries();

    int32_t m_nCurrWorldId;
    bool m_bNeedReload = false;
    StudioWindow* m_pOwnerScene;
    std::map<int32_t, LevelMapEntry*> m_mapLevelEntries;
    CSprite* m_pXunBaoBtn = nullptr;
    StringItem* m_pChipsText = nullptr;
    CAction* m_pChipsTip = nullptr;
    WorldMapTreasurePannel* m_pTreasurePannel = nullptr;
};

} // namespace tessel
