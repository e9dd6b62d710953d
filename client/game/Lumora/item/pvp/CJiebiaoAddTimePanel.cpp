/*
 * Sells one more robbery try at a price that depends on how many were bought already.
 * loadPanelInfo() switches the panel between two faces, the offer with cancel and buy or the
 * used-up line with OK, and BuyItemAction() sends the request or shows the VIP dialog.
 */
#include "CJiebiaoAddTimePanel.h"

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
const char* const kAddTimeLeft = "剩余劫镖次数   ";
const char* const kAddTimePriceBefore = "花费         ";
const char* const kAddTimePriceAfter = "    劫镖次数+1";
const char* const kAddTimeUsedUp = "本轮劫镖次数已用完，请刷新劫镖！";

int32_t addTimeConf(SceneBase& scene, const char* key) {
    return scene.m_pConfigManager != nullptr ? TextUtil::strToInt(scene.m_pConfigManager->getCommConf(key)) : 0;
}
} // namespace

CJiebiaoAddTimePanel::CJiebiaoAddTimePanel(CProject* project, SceneBase* owner)
    : CJiebiaoBuyPanel(project, owner, kStudioScene, kPriceBase, kIconOffsetX,
                       {{kLeftBase, ""}, {kPriceBase, ""}, {kPriceBase, kAddTimeUsedUp}}) {
    m_pLeftText = m_vLines[0];
    m_pPriceText = m_vLines[1];
    m_pUsedUpText = m_vLines[2];
    m_pCancelBtn = bindButton(kCancelSprite, itemaction_selector(CJiebiaoBuyPanel::CancelItemAction));
    m_pOkBtn = bindButton(kOkSprite, itemaction_selector(CJiebiaoBuyPanel::OkItemAction));
    m_pBuyBtn = bindButton(kBuySprite, itemaction_selector(CJiebiaoAddTimePanel::BuyItemAction));
    bindButton(kCloseSprite, itemaction_selector(CJiebiaoBuyPanel::CancelItemAction));
}

void CJiebiaoAddTimePanel::loadPanelInfo() {
    const ORVL::TRankBattleDb& record = m_pScene->m_pCommData->m_stProfile.rankBattle;
    m_pLeftText->setString((kAddTimeLeft + std::to_string(record.attemptsLeft)).c_str());
    const int32_t bought = record.attemptsBought;
    // Without a configuration manager the limit reads as 0, so a count of 0 or more shows the
    // used-up face.
    const bool more = bought < addTimeConf(*m_pScene, ORVLDef::ADD_JIEBIAOTIMES_LIMIT);
    if (more) {
        // The first three tries have their prices; any later one is free.
        const char* const keys[3] = {ORVLDef::ADD_JIEBIAO_ONE_MONEY, ORVLDef::ADD_JIEBIAO_TWO_MONEY,
                                     ORVLDef::ADD_JIEBIAO_THREE_MONEY};
        // With a limit of 5, bought 1 takes the second price, bought 3 costs 0 and bought 5 does
        // not get here. The range test also keeps a negative count from indexing the array.
        const int32_t price = bought >= 0 && bought < 3 ? addTimeConf(*m_pScene, keys[bought]) : 0;
        m_pPriceText->setString((kAddTimePriceBefore + std::to_string(price) + kAddTimePriceAfter).c_str());
    }
    // Each part is set on every load, because the panel is reused and may last have shown the
    // other face.
    m_pPriceText->setVisible(more);
    if (m_pPriceIcon != nullptr)
        m_pPriceIcon->setVisible(more);
    for (CABase* b : {m_pCancelBtn, m_pBuyBtn})
        if (b != nullptr)
            b->setVisible(more);
    m_pUsedUpText->setVisible(!more);
    if (m_pOkBtn != nullptr)
        m_pOkBtn->setVisible(!more);
}

bool CJiebiaoAddTimePanel::BuyItemAction(XAPPNode*, XAPPNode*) {
    // Closed before the VIP test, so a refused player sees only the VIP dialog.
    hide();
    if (m_pScene == nullptr)
        return true;
    int32_t level = 0, extra = 0;
    std::string message;
    // The check takes message by reference, and the refusal dialog below shows that text; level
    // and extra are not used afterwards.
    if (m_pScene->m_pCommData->checkVipPrivilege(kBuyPrivilege, level, message, extra)) {
        ORVL::TAddRankPkTimesByMoneyParamIn in;
        in.count = 1;
        queueSceneRequest(*m_pScene, CMD_ADD_JIE_BIAO_TIMES, in, true, true);
    } else {
        m_pScene->showUpVipDialog(message.c_str(), DLG_NOTICE);
    }
    return true;
}

} // namespace tessel
