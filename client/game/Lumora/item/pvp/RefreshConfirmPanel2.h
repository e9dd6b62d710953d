// RefreshConfirmPanel2: the robbery board's token-refresh pop-up on its own copy
// of studio scene 249, shown once the free refreshes are used up: a refresh
// costs one robbery token (item 5). With a token held its buttons ask for a new
// board (command 62); without one they buy a token from its sale row and use it
// (command 63), the token's price shown. Without a sale row of item 5 the
// buttons only close it. The requests carry the waiting indicator and their
// replies go to the scene on screen, the board. The board makes it once.
// Main thread only.
#pragma once

#include <cstdint>

#include "JieBiaoRefreshPanel.h"

namespace tessel {

class CAction;
class CommData;
class SceneBase;
class StringItem;

class RefreshConfirmPanel2 : public JieBiaoRefreshPanel {
public:
    static constexpr int kStudioScene = 249;
    static constexpr int32_t kTokenItem = 5;
    // Layout 0: the title, the cost key and value, the token's icon, the held key and
    // count, the token's name and use, the price.
    static constexpr int kTitleBase = 0;
    static constexpr int kCostKeyBase = 1;
    static constexpr int kCostBase = 2;
    static constexpr int kIconBase = 3;
    static constexpr int kHeldKeyBase = 4;
    static constexpr int kHeldBase = 5;
    static constexpr int kNameBase = 6;
    static constexpr int kUseBase = 7;
    static constexpr int kPriceBase = 8;
    // The token's icon: an action of the item icons.
    static constexpr int kIconObject = 532;
    static constexpr int kIconAction = 5;
    // Sprites: the button shown with a token held, the one shown without, and close.
    static constexpr int kHeldSprite = 2;
    static constexpr int kBuySprite = 3;
    static constexpr int kCloseSprite = 7;

    explicit RefreshConfirmPanel2(SceneBase* owner);

    void loadPanelInfo() override;
    // Command 62 with a token held, else 63 buying one through the first sale row
    // of item 5 (in sale id order); nothing without such a row or with its id below 1.
    static void onRequestJuZhen();
    // The sale id of that row, 0 without one.
    static int32_t tokenSaleId(const CommData& data);

    StringItem* m_pHeldText = nullptr;
    StringItem* m_pPriceText = nullptr;
    CAction* m_pIcon = nullptr;

protected:
    Tap tapOf(int spriteType) const override;
    void requestRefresh() override { onRequestJuZhen(); }
};

} // namespace tessel
