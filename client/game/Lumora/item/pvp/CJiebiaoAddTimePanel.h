// CJiebiaoAddTimePanel: the robbery board's extra-try pop-up on studio scene
// 469: the tries left and, while more may be bought on this board, the price of
// the next one (three configured prices, then free) with the currency icon;
// once the configured number is bought, the used-up line and an OK button. Buy
// closes the panel first, then sends command 220 for one try, bound to the
// owner with the waiting indicator, when VIP privilege 28 is open, else only
// shows the owner's up-VIP dialog. The owner makes it once and shows it again
// and again; the panel holds nothing between showings. Main thread only.
#pragma once

#include "CJiebiaoBuyPanel.h"

namespace tessel {

class CProject;
class SceneBase;
class StringItem;

class CJiebiaoAddTimePanel : public CJiebiaoBuyPanel {
public:
    static constexpr int kStudioScene = 469;
    static constexpr int kLeftBase = 0;
    static constexpr int kPriceBase = 1;
    // The currency icon's offset from the price line's base.
    static constexpr int kIconOffsetX = 110;
    // Sprites: cancel, OK, buy, close.
    static constexpr int kCancelSprite = 1;
    static constexpr int kOkSprite = 3;
    static constexpr int kBuySprite = 4;
    static constexpr int kCloseSprite = 5;
    // VIP privilege that allows buying tries.
    static constexpr int kBuyPrivilege = 28;

    CJiebiaoAddTimePanel(CProject* project, SceneBase* owner);

    // Prices the panel.
    void loadPanelInfo() override;
    bool BuyItemAction(XAPPNode* source, XAPPNode* target);

    StringItem* m_pLeftText = nullptr;
    StringItem* m_pUsedUpText = nullptr;
};

} // namespace tessel
