#include "PetOptScene.h"

#include <string>

#include "CAction.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "LeastForms.h"
#include "PetOptAbilityExt.h"
#include "PetOptAddExp.h"
#include "PetOptRenew.h"
#include "PetRenewConfirmPanel.h"
#include "ProtocolTransfer.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {
const uint32_t kOptHostBackground = 0xFF202830u;
const int kOptHostTextMargin = 16;
} // namespace

PetOptScene::PetOptScene(CProject* project) : SceneBase(project), m_pText(new LeastTextLines()) {
    setProject(project);
    setSize(800, 480);
    setBackColor(kOptHostBackground);
    appLog("PetOptScene: not yet built; a least host holds the cultivation tabs");
    // In this order, as the tabs are numbered 2, 1, 0 and 4.
    m_pPrestigeExt = new PetOptAbilityExt(this, false);
    m_pAddExp = new PetOptAddExp(this);
    m_pRenew = new PetOptRenew(this);
    m_pBeautyExt = new PetOptAbilityExt(this, true);
    m_pPrestigeExt->setPosition(kTabX, kTabY);
    m_pAddExp->setPosition(kTabX, kTabY);
    m_pRenew->setPosition(kTabX, kTabY);
    m_pBeautyExt->setPosition(kTabX, kTabY);
}

PetOptScene::~PetOptScene() {
    disposeRenewEffect();
    if (m_pRenewConfirm != nullptr) {
        m_pRenewConfirm->hide();
        delete m_pRenewConfirm;
    }
    // Each tab takes itself off the scene.
    delete m_pPrestigeExt;
    delete m_pAddExp;
    delete m_pRenew;
    delete m_pBeautyExt;
}

void PetOptScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para != nullptr) {
        m_nTab = para->arg;
        m_nPetId = para->arg2;
    }
    showPanel(m_nTab);
}

void PetOptScene::showPanel(int tab) {
    m_nTab = tab;
    m_pRenew->hide();
    m_pAddExp->hide();
    m_pPrestigeExt->hide();
    m_pBeautyExt->hide();
    switch (tab) {
    case TAB_RENEW:
        m_pRenew->show(m_nPetId);
        break;
    case TAB_ADD_EXP:
        m_pAddExp->show(m_nPetId);
        break;
    case TAB_PRESTIGE:
        m_pPrestigeExt->show(m_nPetId);
        break;
    case TAB_BEAUTY:
        m_pBeautyExt->show(m_nPetId);
        break;
    default:
        break;
    }
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void PetOptScene::showRenewConfirmPanel() {
    if (m_pRenewConfirm == nullptr)
        m_pRenewConfirm = new PetRenewConfirmPanel(this);
    m_pRenewConfirm->show();
}

void PetOptScene::doPetRenewProcess() {
    m_pRenew->doPetRenewProcess();
}

bool PetOptScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY && payload != nullptr)
        return replyAction(*static_cast<TTransNotify*>(payload));
    return false;
}

bool PetOptScene::replyAction(const TTransNotify& notify) {
    if (notify.cmd == CMD_PET_REBUILD) {
        if (notify.code != 0) {
            m_pRenew->m_bShowChange = false;
            std::string text;
            getErrMsg(notify.code, text);
            showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
            return true;
        }
        disposeRenewEffect();
        const opoint at = {m_pRenew->getX() - kEffectLeft, m_pRenew->getY() - kEffectUp};
        m_pRenewEffect = dynamic_cast<CAction*>(createAnimation(this, this, kRenewEffectObject, 0, at, true, -1, 1));
        if (m_pRenewEffect != nullptr)
            m_pRenewEffect->StartAnim(false);
        return true;
    }
    if (notify.cmd == CMD_PET_ADD_EXP) {
        if (notify.code != 0) {
            std::string text;
            getErrMsg(notify.code, text);
            showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
            return true;
        }
        showPanel(TAB_ADD_EXP);
        return true;
    }
    return false;
}

void PetOptScene::disposeRenewEffect() {
    if (m_pRenewEffect == nullptr)
        return;
    remove(m_pRenewEffect);
    m_pRenewEffect->StopAnim();
    // The recycle list lets go of it; its own end notice may be running, so it
    // goes at the end of the frame.
    for (auto it = m_pRecycleList.begin(); it != m_pRecycleList.end(); ++it) {
        if (*it == m_pRenewEffect) {
            m_pRecycleList.erase(it);
            break;
        }
    }
    SystemManager::deleteGC(m_pRenewEffect);
    m_pRenewEffect = nullptr;
}

void PetOptScene::hideNotify() {
    SceneBase::hideNotify();
    disposeRenewEffect();
}

void PetOptScene::NotifyActionStart(Component*) {}

void PetOptScene::NotifyActionEnd(Component* action) {
    if (action == nullptr || action != m_pRenewEffect)
        return;
    addToFreshRect(action->getX(), action->getY(), action->getWidth(), action->getHeight());
    disposeRenewEffect();
    if (m_nTab == TAB_RENEW)
        showPanel(TAB_RENEW);
}

void PetOptScene::paint() {
    if (!isVisible())
        return;
    SceneBase::paint();
    m_pText->draw({"PetOptScene", "not yet built", "tab " + std::to_string(m_nTab)}, kOptHostTextMargin,
                  kOptHostTextMargin);
}

} // namespace tessel
