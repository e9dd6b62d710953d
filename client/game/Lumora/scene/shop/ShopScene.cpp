#include "ShopScene.h"

#include <string>

#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "OpenBoxRetPanel.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "RandomGeneralNew.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kShopBalanceBase = 2;
const int kShopBalance2Base = 4;
const int kShopContentBase = 5;
const int kShopTextMargin = 20;
// The common award panel's title kind for draws.
const int kShopAwardTitle = 1;
} // namespace

ShopScene::ShopScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    appLog("ShopScene: not yet built; only the recruit tab is shown");
    m_pBalanceText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kShopBalanceBase), "");
    append(m_pBalanceText);
    addToRecycleList(m_pBalanceText);
    m_pBalanceText2 = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kShopBalance2Base), "");
    append(m_pBalanceText2);
    addToRecycleList(m_pBalanceText2);
    m_pRecruitPanel = new RandomGeneralNew(this, project);
    if (CABase* content = panelLayoutBase(*this, kStudioScene, 0, kShopContentBase))
        m_pRecruitPanel->initBound(content);
    append(m_pRecruitPanel);
    addToRecycleList(m_pRecruitPanel);
}

ShopScene::~ShopScene() {
    removeAllPopComponent();
    delete m_pOpenBoxPanel;
    delete m_pAwardPanel;
}

void ShopScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    m_nShownTab = para != nullptr ? para->arg : kRecruitTab;
    m_pRecruitPanel->setVisible(m_nShownTab == kRecruitTab);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

bool ShopScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && m_pOpenBoxPanel != nullptr && item == m_pOpenBoxPanel) {
        // The box pop-up's close button and its corner X; its open-again button stays hidden here.
        if (sprite->m_nType != OpenBoxRetPanel::kCloseSprite && sprite->m_nType != OpenBoxRetPanel::kCornerCloseSprite)
            return false;
        playClickSound();
        m_pOpenBoxPanel->hide();
        return true;
    }
    if (sprite == nullptr || item != this || sprite->m_nType != kBackSprite)
        return false;
    playClickSound();
    SceneManager::getInstance()->backScene(nullptr);
    return true;
}

bool ShopScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    if (notify->code != 0) {
        std::string text;
        getErrMsg(notify->code, text);
        showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return true;
    }
    return m_pRecruitPanel->isVisible() && m_pRecruitPanel->execute(event, payload);
}

void ShopScene::paint() {
    SceneBase::paint();
    if (m_nShownTab != kRecruitTab)
        m_stText.draw({"ShopScene", "tab " + std::to_string(m_nShownTab), "not yet built"}, kShopTextMargin,
                      kShopTextMargin);
}

void ShopScene::showBalances() {
    setFittedNumber(m_pBalanceText, m_pCommData->getYuanBao(3));
    setFittedNumber(m_pBalanceText2, m_pCommData->getYuanBao(2));
}

void ShopScene::showOpenBox(const std::vector<ORVL::TAwardCF>& awards) {
    m_vShownAwards = awards;
    showBalances();
    if (m_pRecruitPanel->isVisible())
        m_pRecruitPanel->refresh();
    if (awards.empty())
        return;
    if (m_pOpenBoxPanel == nullptr) {
        m_pOpenBoxPanel = new OpenBoxRetPanel(this);
        m_pOpenBoxPanel->setActionListener(this);
    }
    m_pOpenBoxPanel->show(awards.front(), true);
}

void ShopScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    m_vShownAwards = awards;
    showBalances();
    if (m_pAwardPanel == nullptr)
        m_pAwardPanel = new CCommAwardPanel(this, kShopAwardTitle, true);
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

} // namespace tessel
