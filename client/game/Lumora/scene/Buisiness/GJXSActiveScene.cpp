/*
 * One of the collection chain pages: it shows the player's progress, the target in picture digits,
 * the gift cells and either a go or a claim button. The constructor builds the parts through init,
 * and the base class calls refreshButtons whenever the page is refreshed. The go button opens the
 * shop; the claim button sends the base class's request, whose successful reply refreshes the
 * buttons.
 */
#include "GJXSActiveScene.h"

#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "ChainPageParts.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace gjxs_active_scene {

const int kGlyphs = 10;
const uint32_t kProgressColour = 0xFFFFF1FCu;
const int32_t kReachedTarget = 2;
const int kEnabledFrame = 0;
const int kClaimedFrame = 2;

} // namespace gjxs_active_scene

GJXSActiveScene::GJXSActiveScene(SceneBase* hub, CProject* project, int32_t activeId)
    : CollectionChainScene(hub, project, activeId, kStudioScene) {
    init();
}

GJXSActiveScene::~GJXSActiveScene() {}

// Creates the labels and digits that refreshButtons uses without null tests, so it has to finish
// before the first refresh.
void GJXSActiveScene::init() {
    makeCountDown(kCountDownBase);
    m_pProgressLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kProgressBase), "");
    m_pProgressLabel->setFrontColor(gjxs_active_scene::kProgressColour);
    append(m_pProgressLabel);
    addToRecycleList(m_pProgressLabel);

    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    int* actions = new int[gjxs_active_scene::kGlyphs];
    // Character i of the digit string is drawn with action i, so a target of 25 uses actions 2 and
    // 5. The string and this array must keep the same order and length.
    for (int i = 0; i < gjxs_active_scene::kGlyphs; ++i)
        actions[i] = i;
    m_pTargetDigits = new ImageText(new std::string("0123456789"), glyphs, actions, gjxs_active_scene::kGlyphs);
    m_pTargetDigits->setFocusable(false);
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kTargetBase)) {
        m_pTargetDigits->setPosition(base->getX(), base->getY());
        m_pTargetDigits->setSize(base->getWidth(), base->getHeight());
    }
    append(m_pTargetDigits);
    addToRecycleList(m_pTargetDigits);

    m_pGoSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kGoSprite));
    // A sprite missing from the layout stays null; the page then works without that button, and
    // refreshButtons tests for it.
    if (m_pGoSprite != nullptr)
        m_pGoSprite->registerItemActionCallback(this, itemaction_selector(GJXSActiveScene::gotoLotterSoulItemAction));
    m_pClaimSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kClaimSprite));
    if (m_pClaimSprite != nullptr)
        m_pClaimSprite->registerItemActionCallback(this, itemaction_selector(GJXSActiveScene::gotoGetGiftItemAction));

    // The row must be loaded first, as the cells come from its packet id.
    if (loadRow())
        addGiftRows(kFirstGiftBase, kGiftCells);
}

void GJXSActiveScene::refreshButtons() {
    const ORVL::TChainActiveDb* record = chainpage::findRecord(*m_pCommData, m_nActiveId);
    const int32_t progress = record != nullptr ? record->progress : 0;
    m_pProgressLabel->setString((TextUtil::intToString(progress) + " 个").c_str());
    m_pTargetDigits->setString(TextUtil::intToString(m_stActiveCf.targetCount).c_str());
    // The record's state decides, not a comparison of progress with the target. At most one of the
    // two buttons is visible.
    const bool reached = record != nullptr && record->state == gjxs_active_scene::kReachedTarget;
    if (m_pClaimSprite != nullptr) {
        m_pClaimSprite->setVisible(reached);
        if (reached) {
            // The enabled frame is set first and replaced if the gift is claimed. A claimed button
            // stays visible but cannot take focus.
            m_pClaimSprite->SetSubIndex(gjxs_active_scene::kEnabledFrame);
            if (record->claimed) {
                m_pClaimSprite->SetSubIndex(gjxs_active_scene::kClaimedFrame);
                m_pClaimSprite->setFocusable(false);
            }
        }
    }
    if (m_pGoSprite != nullptr)
        m_pGoSprite->setVisible(!reached);
}

bool GJXSActiveScene::gotoLotterSoulItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->showScene(SCENE_SHOP, nullptr, true);
    return true;
}

bool GJXSActiveScene::gotoGetGiftItemAction(XAPPNode*, XAPPNode*) {
    // No check is made here: refreshButtons hides the sprite before the target is reached and
    // takes its focus after the claim.
    requestGift();
    return true;
}

} // namespace tessel
