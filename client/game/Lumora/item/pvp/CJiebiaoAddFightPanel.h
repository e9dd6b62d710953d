// CJiebiaoAddFightPanel: the robbery board's war-drum pop-up on studio scene
// 477: the note that drums last until the board is refreshed and the offer of
// one drum with the bonus it gives, free while the player holds free drums,
// else at its configured price with the currency icon. Buy closes the panel and
// sends command 221 for one drum, bound to the owner with the waiting
// indicator; the server decides whether it is free or paid. The owner opens it
// only below the drum limit, makes it once and shows it again and again.
// Main thread only.
#pragma once

#include "CJiebiaoBuyPanel.h"

namespace tessel {

class CProject;
class SceneBase;
class StringItem;

class CJiebiaoAddFightPanel : public CJiebiaoBuyPanel {
public:
    static constexpr int kStudioScene = 477;
    static constexpr int kNoteBase = 0;
    static constexpr int kPriceBase = 1;
    // The currency icon's offset from the price line's base.
    static constexpr int kIconOffsetX = 125;
    // Sprites: close, cancel, buy, OK.
    static constexpr int kCloseSprite = 1;
    static constexpr int kCancelSprite = 2;
    static constexpr int kBuySprite = 4;
    static constexpr int kOkSprite = 5;

    CJiebiaoAddFightPanel(CProject* project, SceneBase* owner);

    // Prices the panel.
    void loadPanelInfo() override;
    bool BuyItemAction(XAPPNode* source, XAPPNode* target);

    StringItem* m_pNoteText = nullptr;
};

} // namespace tessel
