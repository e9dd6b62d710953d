// CMapTreasureScene (scene 20095): one chapter of the campaign as a treasure
// map on the chapter's world-map art. Every reached map gets a marker
// (CLevelMapTreasureEntry); a tap on it opens the map's award chest in the
// MapAwardPanel, whose get button turns the scene to card choosing; a tap on a
// face-down card claims it with command 10, a face-up card shows its details.
// The treasure button opens the chapter's map-chips pop-up (command 11 there);
// a glow marks a chapter whose eight chips are owned and whose treasure is not
// taken. The top bar shows the shovels owned and opens the shovel tips.
//
// The chapter shown is static: it outlives the scene object, so a showing
// without parameters shows the last chapter again; before any chapter was given
// it shows the chapter of the player's current map (one log line). Opened with
// mode 2 the scene runs the map treasure tutorial on a MapTreasureStoryPlay:
// (3, 1) opens map 4's chest, (4, 1) shuffles it, (5, 1) claims its first card
// and (6, 1) opens the map-chips pop-up; after it the back button leads home.
// Replies 10 and 11 rebuild the markers. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "CampaignMsg.h"
#include "MapAwardPanel.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CLevelMapTreasureEntry;
class CPveTreasureTipPanel;
class CSprite;
class EquipInfoPanel;
class MapTreasureStoryPlay;
class StringItem;
class WorldMapTreasurePannel;
class XAPPNode;

class CMapTreasureScene : public SceneBase, public MapAwardOwner {
public:
    static constexpr int kShovel = 16;
    static constexpr int kShovelSprite = 1545;
    static constexpr int kHelpSprite = 1546;
    static constexpr int kBackSprite = 369;
    static constexpr int kDecorSprite = 821;
    static constexpr int kTitleSprite = 431;
    static constexpr int kXunBaoSprite = 1544;
    static constexpr int kGlowSprite = 1757;
    static constexpr int kTutorialMap = 4;
    static constexpr int kTutorialMode = 2;

    // The chapter shown; -1 until a chapter was given.
    static int32_t m_WorldMapID;

    explicit CMapTreasureScene(CProject* project);
    ~CMapTreasureScene() override;

    void showMap(const TScenePara* para) override;
    void notifyPopComponentRemoved(Component* c) override;
    // After the base's dialog buttons: the cards of the award panel.
    bool itemAction(Component* source, Component* item) override;
    // Replies 10 and 11 (event 12001).
    bool execute(int event, void* payload) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    void reSetEnd(float dt) override;

    void loadMapTreasureData();
    void clearMapResource();
    // The chapter's chips all owned and its treasure not taken.
    bool CheckMapTreaStatus();
    void sendGetMapAwardRequest(int index);

    bool returnItemAction(XAPPNode* source, XAPPNode* item);
    bool treasureTipItemAction(XAPPNode* source, XAPPNode* item);
    bool treasureEntryItemAction(XAPPNode* source, XAPPNode* item);
    bool xunBaoItemAction(XAPPNode* source, XAPPNode* item);

    int32_t m_nMapId = 0;
    int32_t m_nMapAwardIndex = 0;
    MapTreasureStoryPlay* m_pStoryPlay = nullptr;
    bool m_bStoryFinished = true;
    std::map<int32_t, CLevelMapTreasureEntry*> m_mapTreasureEntries;
    MapAwardPanel* m_pMapAwardPanel = nullptr;
    WorldMapTreasurePannel* m_pTreasurePannel = nullptr;
    CPveTreasureTipPanel* m_pTreasureTipPanel = nullptr;
    CSprite* m_pXunBaoSprite = nullptr;
    StringItem* m_pChipCountText = nullptr;
    CAction* m_pTreasureReadyAction = nullptr;
    StringItem* m_pShovelCountText = nullptr;
    StringItem* m_pShovelNameText = nullptr;
    CSprite* m_pShovelIcon = nullptr;
    CSprite* m_pBackBtn = nullptr;
    CSprite* m_pHelpBtn = nullptr;
    CSprite* m_pDecorSprite = nullptr;
    CSprite* m_pSectionTitle = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;

private:
    void initScene();
    void showCardDetails(int index);
    const ORVL::TPveMapDb* mapRecord(int mapId) const;
    bool m_bClosing = false;
};

} // namespace tessel
