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
    : CommonPopPanel(owner), m_pScene(owner) {
    setProject(project);
    // A copy of its own: the buttons' looks and callbacks are this panel's.
    loadMapScene(kStudioScene, true);
    CABase* priceBase = panelLayoutBase(*this, kStudioScene, 0, kPriceBase);
    m_pLeftText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kLeftBase), "");
    m_pPriceText = newNormalKeyString(priceBase, "");
    m_pUsedUpText = newNormalKeyString(priceBase, kAddTimeUsedUp);
    for (StringItem* line : {m_pLeftText, m_pPriceText, m_pUsedUpText}) {
        line->setAlign(1);
        line->setFocusable(false);
        append(line);
    }
    m_pPriceIcon = copyProjectSprite(project, kIconObject);
    if (m_pPriceIcon != nullptr) {
        if (priceBase != nullptr)
            m_pPriceIcon->setPosition(priceBase->getX() + kIconOffsetX, priceBase->getY());
        m_pPriceIcon->setFocusable(false);
        append(m_pPriceIcon);
    }
    auto button = [this](int id, SEL_ItemActionCallback callback) {
        CABase* sprite = panelSceneSprite(*this, kStudioScene, id);
        if (sprite != nullptr)
            sprite->registerItemActionCallback(this, callback);
        return sprite;
    };
    m_pCancelBtn = button(kCancelSprite, itemaction_selector(CJiebiaoAddTimePanel::CancelItemAction));
    m_pOkBtn = button(kOkSprite, itemaction_selector(CJiebiaoAddTimePanel::OkItemAction));
    m_pBuyBtn = button(kBuySprite, itemaction_selector(CJiebiaoAddTimePanel::BuyItemAction));
    button(kCloseSprite, itemaction_selector(CJiebiaoAddTimePanel::CancelItemAction));
}

CJiebiaoAddTimePanel::~CJiebiaoAddTimePanel() {
    removeAll();
    delete m_pLeftText;
    delete m_pPriceText;
    delete m_pUsedUpText;
    delete m_pPriceIcon;
}

void CJiebiaoAddTimePanel::show() {
    if (m_pScene == nullptr)
        return;
    const ORVL::TRankBattleDb& record = m_pScene->m_pCommData->m_stProfile.rankBattle;
    m_pLeftText->setString((kAddTimeLeft + std::to_string(record.attemptsLeft)).c_str());
    const int32_t bought = record.attemptsBought;
    const bool more = bought < addTimeConf(*m_pScene, ORVLDef::ADD_JIEBIAOTIMES_LIMIT);
    if (more) {
        // The first three tries have their prices; any later one is free.
        const char* const keys[3] = {ORVLDef::ADD_JIEBIAO_ONE_MONEY, ORVLDef::ADD_JIEBIAO_TWO_MONEY,
                                     ORVLDef::ADD_JIEBIAO_THREE_MONEY};
        const int32_t price = bought >= 0 && bought < 3 ? addTimeConf(*m_pScene, keys[bought]) : 0;
        m_pPriceText->setString((kAddTimePriceBefore + std::to_string(price) + kAddTimePriceAfter).c_str());
    }
    m_pPriceText->setVisible(more);
    if (m_pPriceIcon != nullptr)
        m_pPriceIcon->setVisible(more);
    for (CABase* b : {m_pCancelBtn, m_pBuyBtn})
        if (b != nullptr)
            b->setVisible(more);
    m_pUsedUpText->setVisible(!more);
    if (m_pOkBtn != nullptr)
        m_pOkBtn->setVisible(!more);
    showCentredOn(*this, *m_pScene);
}

void CJiebiaoAddTimePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

bool CJiebiaoAddTimePanel::BuyItemAction(XAPPNode*, XAPPNode*) {
    // Closed before the VIP test, so a refused player sees only the VIP dialog.
    hide();
    if (m_pScene == nullptr)
        return true;
    int32_t level = 0, extra = 0;
    std::string message;
    if (m_pScene->m_pCommData->checkVipPrivilege(kBuyPrivilege, level, message, extra)) {
        ORVL::TAddRankPkTimesByMoneyParamIn in;
        in.count = 1;
        queueSceneRequest(*m_pScene, CMD_ADD_JIE_BIAO_TIMES, in, true, true);
    } else {
        m_pScene->showUpVipDialog(message.c_str(), DLG_NOTICE);
    }
    return true;
}

bool CJiebiaoAddTimePanel::CancelItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CJiebiaoAddTimePanel::OkItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CJiebiaoAddTimePanel::execute(int, void*) {
    return false;
}

} // namespace tessel
