// CPveTreasureTipPanel: the pop-up telling where treasure shovels come from
// (the honour shop, the elite stages' chests), with a button to each: the shop
// on the shovel's sale entry and the elite stage scene. The map treasure scene
// makes it on first use. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CProject;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class CPveTreasureTipPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 457;
    static constexpr int kButtonSprite = 1551;
    static constexpr int kCloseSprite = 3;

    CPveTreasureTipPanel(CProject* project, SceneBase* owner);
    ~CPveTreasureTipPanel() override;

    // Stacks the pop-up on the owner's pop-ups; nothing without an owner.
    void show();
    void hide() override;
    bool gotoHonorShopItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoSuprePveItemAction(XAPPNode* source, XAPPNode* item);
    bool closeItemAction(XAPPNode* source, XAPPNode* item);

    SceneBase* m_pOwnerScene;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pLine1Text = nullptr;
    StringItem* m_pLine2Text = nullptr;
    CSprite* m_pShopButton = nullptr;
    CSprite* m_pEliteButton = nullptr;
};

} // namespace tessel
