// CostItemGetAwardItem: one row of the cost-item award list on studio scene
// 602: a cost-item chain activity (use, buy or give so many of an item), up to
// three gift cells of its packet, the progress over the target, a count-down
// to the activity's close, the go buttons and the claim button. The row sends
// its claim (280) itself; the give button asks the player's league (192) for
// the hub, which opens the league hall. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfActivities.h"
#include "StudioWindow.h"

namespace tessel {

class BeautyActiveItem;
class CABase;
class CProject;
class CSprite;
class SceneBase;
class StringItem;

class CostItemGetAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 602;
    // Layout 0.
    static constexpr int kDescBase = 0, kCountDownBase = 1, kFirstGiftBase = 2, kDoneBase = 5, kProgressBase = 6;
    static constexpr int kGiftSlots = 3;
    static constexpr int kCountDownLift = 3;
    // Scene sprites.
    static constexpr int kClaimSprite = 5, kGiveSprite = 6, kUseSprite = 7, kBuySprite = 8;
    static constexpr int kClaimActive = 0, kClaimTaken = 2;
    static constexpr int32_t kUseKind = 1, kBuyKind = 2, kGiveKind = 3;
    static constexpr uint32_t kOrange = 0xFFFF9933, kGreen = 0xFF00FF00, kPurple = 0xFFC12FDB, kRed = 0xFFFF0000;

    CostItemGetAwardItem(CProject* project, SceneBase* parentScene);
    ~CostItemGetAwardItem() override;

    void bindData(const ORVL::TChainActiveCF& row);
    void refreshTimeStr();
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;

    // The task text's verb of a cost kind.
    static const char* verbOf(int32_t costKind);

    SceneBase* m_pParentScene = nullptr;
    ORVL::TChainActiveCF m_stActiveCf;
    int64_t m_nLastSecond = 0;
    StringItem* m_pDescLabel = nullptr;
    StringItem* m_pCountDownLabel = nullptr;
    StringItem* m_pDoneLabel = nullptr;
    StringItem* m_pProgressLabel = nullptr;
    std::vector<CABase*> m_vAwardBases;
    std::vector<BeautyActiveItem*> m_vGiftCells;
    CSprite* m_pClaimButton = nullptr;
    CSprite* m_pGiveButton = nullptr;
    CSprite* m_pUseButton = nullptr;
    CSprite* m_pBuyButton = nullptr;
};

} // namespace tessel
