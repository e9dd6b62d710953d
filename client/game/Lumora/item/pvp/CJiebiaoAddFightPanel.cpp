/*
 * Offers one war drum, worded as free or priced from the player's profile and the configuration.
 * The constructor hands its two text lines to CJiebiaoBuyPanel and binds the buttons,
 * loadPanelInfo() rewrites the offer, and BuyItemAction() closes the panel and queues the request.
 */
#include "CJiebiaoAddFightPanel.h"

#include <string>

#include "ArenaMsg.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace {
const char* const kDrumNote = "仅劫镖有效，刷新劫镖战鼓重置";
const char* const kDrumFreeBefore = "[守城权]免费鼓舞剩余次数";
const char* const kDrumFreeAfter = "次  属性+";
const char* const kDrumCostBefore = "      消耗       ";
const char* const kDrumCostAfter = "  属性+";
const char* const kDrumPercent = "%";

// Without a configuration manager each number reads as 0.
int32_t addFightConf(SceneBase& scene, const char* key) {
    return scene.m_pConfigManager != nullptr ? TextUtil::strToInt(scene.m_pConfigManager->getCommConf(key)) : 0;
}
} // namespace

CJiebiaoAddFightPanel::CJiebiaoAddFightPanel(CProject* project, SceneBase* owner)
    : CJiebiaoBuyPanel(project, owner, kStudioScene, kPriceBase, kIconOffsetX,
                       {{kNoteBase, kDrumNote}, {kPriceBase, ""}}) {
    // The indexes follow the order of the lines passed to the base constructor.
    m_pNoteText = m_vLines[0];
    m_pPriceText = m_vLines[1];
    m_pCancelBtn = bindButton(kCancelSprite, itemaction_selector(CJiebiaoBuyPanel::CancelItemAction));
    m_pBuyBtn = bindButton(kBuySprite, itemaction_selector(CJiebiaoAddFightPanel::BuyItemAction));
    m_pOkBtn = bindButton(kOkSprite, itemaction_selector(CJiebiaoBuyPanel::OkItemAction));
    bindButton(kCloseSprite, itemaction_selector(CJiebiaoBuyPanel::CancelItemAction));
}

void CJiebiaoAddFightPanel::loadPanelInfo() {
    // Needs a live owner scene with its model; neither is tested here.
    const int32_t free = m_pScene->m_pCommData->m_stProfile.freeBoostCount;
    // Integer division drops the remainder: a configured 250 is shown as 2%.
    const std::string bonus = std::to_string(addFightConf(*m_pScene, ORVLDef::ADD_FIGHTABILITY_ONE_ADDATTR) / 100);
    if (free >= 1) {
        m_pPriceText->setString(
            (kDrumFreeBefore + std::to_string(free) + kDrumFreeAfter + bonus + kDrumPercent).c_str());
    } else {
        const std::string cost = std::to_string(addFightConf(*m_pScene, ORVLDef::ADD_FIGHTABILITY_ONE_COST));
        m_pPriceText->setString((kDrumCostBefore + cost + kDrumCostAfter + bonus + kDrumPercent).c_str());
    }
    m_pNoteText->setVisible(true);
    m_pPriceText->setVisible(true);
    // The currency icon belongs to the paid wording only, so it goes while a free drum is left.
    if (m_pPriceIcon != nullptr)
        m_pPriceIcon->setVisible(free < 1);
    for (CABase* b : {m_pCancelBtn, m_pBuyBtn})
        if (b != nullptr)
            b->setVisible(true);
    if (m_pOkBtn != nullptr)
        m_pOkBtn->setVisible(false);
}

bool CJiebiaoAddFightPanel::BuyItemAction(XAPPNode*, XAPPNode*) {
    // Hidden before the scene is tested, so the panel closes even when no request can be sent.
    hide();
    if (m_pScene == nullptr)
        return true;
    ORVL::TAddRankPkFightingByMoneyParamIn in;
    in.count = 1;
    queueSceneRequest(*m_pScene, CMD_ADD_JIE_BIAO_FIGHTING, in, true, true);
    return true;
}

} // namespace tessel
