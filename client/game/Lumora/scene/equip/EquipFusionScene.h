// EquipFusionScene (20096): melts four- and five-star pieces of the equipment
// store into fusion stones and silver, on studio scene 467 with the tab bar of
// the equipment family. The left side lists the store's pieces of the tab's
// star class, two to a row (FusionLine of FusionItem); the right side shows the
// selected piece, the stones it gives and the silver each fusion returns. A free
// or paid fusion sends command 217; its reply rebuilds the list of the tab the
// piece came from. A list is rebuilt when its tab is first chosen after each
// show; when the list holding the selection is rebuilt, the selection moves to
// the first new cell of the same id and level, or is cleared with the right
// panel, so no pointer outlives its cell. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace tessel {

class CAction;
class CSprite;
class FusionItem;
class List;
class StringItem;
class XAPPNode;

enum FusionTableType : int32_t {
    FUSION_TABLE_FOUR_STAR = 0,
    FUSION_TABLE_FIVE_STAR = 1,
    FUSION_TABLE_BOTH = 2, // only for clearing
};

class EquipFusionScene : public SceneBase {
public:
    static constexpr int kStudioScene = 467;
    // Layout-1 sprites, by id.
    static constexpr int kFiveStarTab = 0;
    static constexpr int kFourStarTab = 1;
    static constexpr int kEmptyHint = 3;
    static constexpr int kPoolTab = 4;
    static constexpr int kPartTab = 5;
    static constexpr int kStoreTab = 6;
    static constexpr int kBagTab = 7;
    static constexpr int kFusionTab = 8;
    static constexpr int kPaidButton = 9;
    static constexpr int kFreeButton = 10;
    static constexpr int kForgeButton = 11;
    static constexpr int kStonePicture = 12;
    static constexpr int kHelpSprite = 13;
    static constexpr int kReturnButton = 15;
    // Layout-0 elements.
    static constexpr int kIconElement = 8;
    static constexpr int kListElement = 11;
    static constexpr int kIconObject = 531;
    static constexpr int kFullStore = 50;

    explicit EquipFusionScene(CProject* project);
    ~EquipFusionScene() override;

    void handle(float dt) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // arg: a piece to select, arg2 its level, mode its star class (4 the four-star tab).
    void showMap(const TScenePara* para) override;

    void initScene();
    void clearGeneralItemList(FusionTableType type);
    void refreshGeneralItemList(FusionTableType type);
    void refreshHasNums();
    void refreshRightPanel();
    void updateTabList();
    void processSelItem(FusionItem* cell);
    void requestExchange(int unused, bool full);

    bool FourStarTabItemAction(XAPPNode* source, XAPPNode* target);
    bool FiveStarTabItemAction(XAPPNode* source, XAPPNode* target);
    bool goToForgeAction(XAPPNode* source, XAPPNode* target);
    bool returnItemAction(XAPPNode* source, XAPPNode* target);
    bool HFusionItemAction(XAPPNode* source, XAPPNode* target);
    bool FusionItemAction(XAPPNode* source, XAPPNode* target);

    // The silver a fusion returns: the piece's sale value at the level, whole for
    // the paid fusion (full), 70 % truncated for the free one. 0 without a row.
    static int32_t getFeedbackNum(int equipId, int level, int full);
    // The ingots of the paid fusion: ten times a third of the paid silver in
    // units of 100000 scaled by 34, at least 10.
    static int32_t paidCost(int32_t paidSilver);

    CSprite* m_pFourStarTab = nullptr;
    CSprite* m_pFiveStarTab = nullptr;
    StringItem* m_pIngotText = nullptr;
    StringItem* m_pStone51Text = nullptr;
    StringItem* m_pStone52Text = nullptr;
    StringItem* m_pPaidCostText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pStoneCountText = nullptr;
    StringItem* m_pSilverBackText = nullptr;
    StringItem* m_pPaidSilverBackText = nullptr;
    List* m_pFourStarList = nullptr;
    List* m_pFiveStarList = nullptr;
    int32_t m_nTab = FUSION_TABLE_FOUR_STAR;
    FusionItem* m_pSelectedItem = nullptr;
    int32_t m_nSelectedTab = FUSION_TABLE_FOUR_STAR;
    CSprite* m_pEmptyHint = nullptr;
    int32_t m_nFourStarShown = 0;
    int32_t m_nFiveStarShown = 0;
    CAction* m_pSelectedIcon = nullptr;
    int32_t m_nSilverBefore = 0;
    int32_t m_nPreselectEquipId = 0;
    int32_t m_nPreselectLevel = -1;
    int32_t m_nPreselectQuality = 4;

private:
    List* listOf(int type) const { return type == FUSION_TABLE_FIVE_STAR ? m_pFiveStarList : m_pFourStarList; }
    void chooseTab(int type, int32_t& shown);
};

} // namespace tessel
