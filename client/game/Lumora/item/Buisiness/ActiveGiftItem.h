// CActiveGiftItem: one gift row of the exchange or score-rank page: the gift's
// condition with the player's standing in green or red, the packet's items and
// the claim button, whose frame says whether the gift can be taken now (0), was
// taken (2) or is out of reach (3). A claim tells the page the packet, then
// sends 248 or 249 bound to the hub. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BuisinessTypes.h"
#include "ConfActivities.h"
#include "StudioWindow.h"

namespace tessel {

class CExchangeActive;
class CItemNoNameComponent;
class CProject;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class CActiveGiftItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 518;
    static constexpr int kContentsBase = 2, kInfoBase = 3;
    static constexpr int kButtonSprite = 0;
    static constexpr int kContentsGap = 20;
    static constexpr int kFrameActive = 0, kFrameTaken = 2, kFrameNotYet = 3;
    static constexpr int32_t kScoreGiftRank = 10000;
    static constexpr int kRankMode = 1, kItemMode = 2;

    CActiveGiftItem(CProject* project, SceneBase* hub, CExchangeActive* screen, ExchangeActiveType type);
    ~CActiveGiftItem() override;

    void bindData(const ORVL::TRankAndExchangeGiftCF& gift, int32_t eventId, int32_t itemCount, int32_t myRank);
    // The button's callback.
    bool getChargeGift(XAPPNode* clicked, XAPPNode* target);
    void clearItems();

    // The condition text of a gift for the model's standing; sets the claim mode.
    std::string conditionText(int32_t itemCount, int32_t myRank, bool& holds);

    ORVL::TRankAndExchangeGiftCF m_stGift;
    StringItem* m_pInfoLabel = nullptr;
    std::vector<CItemNoNameComponent*> m_vItemViews;
    CSprite* m_pActionButton = nullptr;
    int32_t m_nShownValue = 0;
    SceneBase* m_pScene = nullptr;
    CExchangeActive* m_pExchangeActive = nullptr;
    ExchangeActiveType m_nActiveType;
    int32_t m_nActiveId = 0;
    int32_t m_nClaimMode = kRankMode;

private:
    void setButton(bool holds);
    void showContents();
};

} // namespace tessel
