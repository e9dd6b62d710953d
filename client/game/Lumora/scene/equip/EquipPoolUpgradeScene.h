// EquipPoolUpgradeScene (20030): raises one equipment pool by melting stored
// pieces and fragments into it, on studio scene 159. The store and the fragment
// store are listed two entries to a row (EquipPoolLine of EquipLineItem); ticked
// entries add up to the experience shown on the pool's gauge. Melting checks the
// pool's cap and asks before melting strengthened or four-star-and-up pieces or
// passing the cap, then sends command 28; its reply plays the melt effect with
// input locked, and the effect's end shows the new pool with nothing ticked.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "EquipmentMsg.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class EquipLineItem;
class List;
class StringItem;
class XProgressBar;

class EquipPoolUpgradeScene : public SceneBase {
public:
    static constexpr int kStudioScene = 159;
    static constexpr int kEquipListElement = 3;
    static constexpr int kPartListElement = 4;
    static constexpr int kBarElement = 13;
    static constexpr int kBarObject = 661;
    static constexpr int kEffectObject = 663;
    // Layout-1 sprites, by id.
    static constexpr int kBack = 1;
    static constexpr int kRefine = 5;
    static constexpr int kBarCapSprite = 9;
    // Dialog values.
    static constexpr int kDlgOverCap = 11008;
    static constexpr int kDlgStrengthened = 11009;
    static constexpr int kDlgStrengthenedCancel = 11010;
    static constexpr int kDlgHighStar = 11011;
    static constexpr int kDlgHighStarCancel = 11012;
    static constexpr int kCapErrorCode = 148;

    explicit EquipPoolUpgradeScene(CProject* project);
    ~EquipPoolUpgradeScene() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // arg: the pool type; kept when shown without parameters.
    void showMap(const TScenePara* para) override;
    void NotifyActionEnd(Component* c) override;

    void clearList();
    void clearEffect();
    void resetAll();
    void buildList();
    void refresh();
    void refreshProgress();
    // Experience of one piece: position factor times quality factor; 0 without a row.
    int32_t getEquipAddExp(int equipId);
    // Experience of count fragments of a kind, by its compose rule's class.
    int64_t getEquipPartAddExp(int partId, int count);
    // Experience the pool can still take below its cap of 3 x role level.
    int64_t getLackExp(const ORVL::TEquipPoolInfo& info);
    void updateSelectInfo(EquipLineItem* cell, bool ticked);
    // True when the melt may go at once; otherwise a dialog says why.
    bool doLimitCheck();
    void doUpgrade();

    int32_t m_nPoolType = 0;
    ORVL::TEquipPoolInfo m_stPoolInfo;
    List* m_pEquipList = nullptr;
    List* m_pPartList = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pExpText = nullptr;
    StringItem* m_pCurTeamText = nullptr;
    StringItem* m_pCurBonusText = nullptr;
    StringItem* m_pNextTeamText = nullptr;
    StringItem* m_pNextBonusText = nullptr;
    XProgressBar* m_pExpBar = nullptr;
    int64_t m_nSelectedExp = 0;
    std::vector<ORVL::TEquipmentDb> m_vSelectedEquips;
    std::map<int32_t, int32_t> m_mapSelectedParts;
    int32_t m_nSelectedStrengthened = 0;
    int32_t m_nSelectedHighStar = 0;
    CAction* m_pEffect = nullptr;

private:
    bool isHighStar(int32_t equipId);
};

} // namespace tessel
