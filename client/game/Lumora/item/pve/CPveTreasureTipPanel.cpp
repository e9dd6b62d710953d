/*
 * Builds a title, two hint lines and two copied buttons over a studio scene and turns the button
 * taps into scene changes. Each tap takes the same path: click sound, hide, and for the two goto
 * buttons a call to SceneManager. The five items made in the constructor belong to the panel and
 * die in its destructor, while the close button is the scene's own sprite and only receives a
 * callback.
 */
#include "CPveTreasureTipPanel.h"

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kShovelTipLineFont = 16;
const int kShovelTipAlignCentre = 1;
const int kShovelTipShopX = 260;
const int kShovelTipShopY = 98;
const int kShovelTipEliteX = 260;
const int kShovelTipEliteY = 150;
// The item id and sale kind that getSaleId is asked for, so that the shop can be opened on the
// shovel's entry.
const int32_t kShovelTipShovelItem = 16;
const int32_t kShovelTipShovelSaleKind = 1;
const int32_t kShovelTipShopTab = 3;

// The label is appended but not put on a recycle list, so the destructor has to delete it.
StringItem* shovelTipLine(CPveTreasureTipPanel& panel, StringItem* label) {
    label->setAlign(kShovelTipAlignCentre);
    panel.append(label);
    return label;
}

// Both buttons are copies of one project sprite, each with its own place and callback. When the
// copy fails the result is null and the panel simply lacks that button, so the button members may
// be null.
CSprite* shovelTipButton(CPveTreasureTipPanel& panel, int x, int y, SEL_ItemActionCallback callback) {
    CSprite* sprite = copyProjectSprite(panel.getProject(), CPveTreasureTipPanel::kButtonSprite);
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(x, y);
    sprite->setFocusable(true);
    sprite->registerItemActionCallback(&panel, callback);
    panel.append(sprite);
    return sprite;
}

} // namespace

CPveTreasureTipPanel::CPveTreasureTipPanel(CProject* project, SceneBase* owner)
    : CommonPopPanel(owner), m_pOwnerScene(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTitleText =
        shovelTipLine(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "如何获得挖宝铲"));
    m_pLine1Text =
        shovelTipLine(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 1), "在荣誉商店中购买"));
    m_pLine1Text->setFontHeight(kShovelTipLineFont);
    m_pLine2Text = shovelTipLine(
        *this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 2), "秘境夺宝中开启宝箱获得"));
    m_pLine2Text->setFontHeight(kShovelTipLineFont);
    m_pShopButton = shovelTipButton(*this, kShovelTipShopX, kShovelTipShopY,
                                    itemaction_selector(CPveTreasureTipPanel::gotoHonorShopItemAction));
    m_pEliteButton = shovelTipButton(*this, kShovelTipEliteX, kShovelTipEliteY,
                                     itemaction_selector(CPveTreasureTipPanel::gotoSuprePveItemAction));
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CPveTreasureTipPanel::closeItemAction));
}

CPveTreasureTipPanel::~CPveTreasureTipPanel() {
    // The children are detached before they are deleted, so the panel holds no pointer to a dead
    // item when the base destructor runs. A button that was never made is null, which delete
    // accepts.
    removeAll();
    delete m_pTitleText;
    delete m_pLine1Text;
    delete m_pLine2Text;
    delete m_pShopButton;
    delete m_pEliteButton;
}

void CPveTreasureTipPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

void CPveTreasureTipPanel::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

bool CPveTreasureTipPanel::gotoHonorShopItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    // The pop-up leaves its owner before the scene changes, so it is not still up when the player
    // comes back.
    hide();
    CommData* data = panelCommData();
    TScenePara para;
    para.arg = kShovelTipShopTab;
    // Without game data the sale id is 0; the shop still opens, on the same tab.
    para.arg2 = data != nullptr ? data->getSaleId(kShovelTipShovelItem, kShovelTipShovelSaleKind) : 0;
    SceneManager::getInstance()->showScene(SCENE_SHOP, &para, true);
    return true;
}

bool CPveTreasureTipPanel::gotoSuprePveItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    hide();
    // No parameters are passed, unlike the shop, which needs a tab and a sale id.
    SceneManager::getInstance()->showScene(SCENE_ELITE_PVE, nullptr, true);
    return true;
}

bool CPveTreasureTipPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    hide();
    return true;
}

} // namespace tessel
