// CAddItemPanel: the pop-up a screen opens when the player lacks stamina or
// energy. It says how the resource comes back by itself, shows the refill item
// (item 1 for stamina, item 2 for energy) with the count held, and offers either
// a use button (one is held) or a buy-and-use button with the price, including a
// limited-time discount and its count-down. One click sends one refill request
// (88 or 89); the reply goes to the host, which hands it to executeMsg. A host
// makes its panel once, on first need, and keeps it. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "ConfShop.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

// The resource to refill; any non-zero value acts as energy.
enum NOTENOUGHTYPE {
    NOTENOUGH_VIT = 0,
    NOTENOUGH_ENERGY = 1,
};

class CAddItemPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 267;
    static constexpr int kIconSprite = 532;
    static constexpr int kSaleMarkSprite = 1800;

    CAddItemPanel(CProject* project, SceneBase* host, int type);
    ~CAddItemPanel() override;

    void hide() override;
    void init();
    // Opens (or re-opens on top) with fresh values, scaling and fading in.
    void show();
    // Refreshes every value from the player model and the shop table. (The
    // component's per-frame update(dt) stays as it is.)
    using CommonPopPanel::update;
    void update();
    // The item's shop entry exists and server now lies in [discount start, end).
    bool checkOnSale(int32_t itemId);
    void sendAddVitMsg();
    void sendAddJingLiMsg();

    bool useBaoZiItemAction(XAPPNode* source, XAPPNode* item);
    bool useYuanBaoItemAction(XAPPNode* source, XAPPNode* item);
    bool closeItemAction(XAPPNode* source, XAPPNode* item);

    // The host's reply hook for 88 and 89: 0 for a null notify or another
    // command (the host handles it), else 1 after the toast of the gain or the
    // server's refusal in an OK dialog on host. event is not read.
    static int executeMsg(int event, void* notify, SceneBase* host);

    SceneBase* m_pScene;
    int32_t m_nType;
    ORVL::TSaleItemCF m_stSaleItem;
    int32_t m_nHeldCount = 0;
    CAction* m_pIcon = nullptr;
    CAction* m_pSaleMark = nullptr;
    CSprite* m_pTitleSprite = nullptr;
    CSprite* m_pUseButton = nullptr;
    CSprite* m_pBuyUseButton = nullptr;
    StringItem* m_pRecoverText = nullptr;
    StringItem* m_pHintText = nullptr;
    StringItem* m_pCostKeyText = nullptr;
    StringItem* m_pCostText = nullptr;
    StringItem* m_pHeldKeyText = nullptr;
    StringItem* m_pHeldText = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pDescText = nullptr;
    StringItem* m_pPriceText = nullptr;
    StringItem* m_pSaleTimeText = nullptr;

private:
    void sendResume(int cmd);
    // Sprite of the scene's layer 1 of that type; null (logged) when missing.
    CABase* layoutSprite(int type);
    int32_t refillItem() const { return m_nType != 0 ? 2 : 1; }
};

} // namespace tessel
