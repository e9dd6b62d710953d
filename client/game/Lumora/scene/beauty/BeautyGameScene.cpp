/*
 * Carries out the steps the two games share: placing figures and the favour bar from the studio
 * layout, opening two pop-ups that are built on first use and kept in the scene's fields, and
 * taking the common replies. fullFavourTap relies on showFullFavourPanel having built its pop-up.
 * sharedReply calls the derived game's refresh before it hands an energy reply to the energy
 * pop-up.
 */
#include "BeautyGameScene.h"

#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CAddItemPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "UpgradeResultPanel.h"

namespace tessel {

void BeautyGameScene::showAddEneryPanel() {
    if (m_pAddEnergyPanel == nullptr)
        m_pAddEnergyPanel = new CAddItemPanel(getProject(), this, NOTENOUGH_ENERGY);
    m_pAddEnergyPanel->show();
}

void BeautyGameScene::placeFigure(CAction* figure, int studioScene, int base) {
    if (figure == nullptr)
        return;
    figure->setFocusable(false);
    // A missing layout element is no error: the figure keeps its own position and size and is
    // still appended.
    if (CABase* at = panelLayoutBase(*this, studioScene, 0, base)) {
        figure->setPosition(at->getX(), at->getY());
        figure->setSize(at->getWidth(), at->getHeight());
    }
    append(figure);
}

void BeautyGameScene::dropFigure(CAction*& c) {
    if (c == nullptr)
        return;
    // The child leaves the scene before it is deleted, so the scene keeps no dead pointer. The
    // parameter is a reference, so the caller's own field becomes null and a second call does
    // nothing.
    remove(c);
    delete c;
    c = nullptr;
}

void BeautyGameScene::toTop(Component* c) {
    if (c == nullptr)
        return;
    remove(c);
    append(c);
}

EnergyBar* BeautyGameScene::makeFavourBar(int studioScene, int barBase, int fontHeight) {
    auto* bar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kFavourBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kFavourFillObject);
    bar->setImages(images);
    if (CABase* at = panelLayoutBase(*this, studioScene, 0, barBase)) {
        bar->setBarSize(at->getWidth(), at->getHeight(), 0, 0, 0);
        bar->setPosition(at->getX(), at->getY());
    }
    bar->setValTextAlign(VALTEXT_CENTER);
    bar->m_nValTextFontHeight = fontHeight;
    bar->setValTextVisible(true);
    bar->setValTextColor(0xFFFFFFFFu);
    append(bar);
    addToRecycleList(bar);
    return bar;
}

void BeautyGameScene::showFullFavourPanel(const char* next) {
    if (m_pFullFavourPanel == nullptr) {
        m_pFullFavourPanel = new UpgradeResultPanel(this);
        m_pFullFavourPanel->setActionListener(this);
    }
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(m_pCommData->m_nPendingBeautyId, row);
    const std::string first = row.name + "对你好感度已满";
    m_pFullFavourPanel->show(first.c_str(), next);
    m_pFullFavourPanel->setTouchOutHide(false);
}

bool BeautyGameScene::fullFavourTap(int spriteType) {
    switch (spriteType) {
    case UpgradeResultPanel::kCloseSprite:
        m_pFullFavourPanel->hide();
        return true;
    case UpgradeResultPanel::kConfirmSprite:
        SceneManager::getInstance()->backScene(nullptr);
        m_pFullFavourPanel->hide();
        return true;
    default:
        return false;
    }
}

void BeautyGameScene::showReplyError(int code) {
    showErrorDialog(code);
}

bool BeautyGameScene::sharedReply(TTransNotify& notify, void* payload) {
    switch (notify.cmd) {
    case CMD_RESUME_ENERGY:
        refresh();
        return CAddItemPanel::executeMsg(EVENT_NET_REPLY, payload, this) != 0;
    case CMD_TRANSFER_FAILED:
        showReplyError(notify.code);
        notify.handled = true;
        return true;
    default:
        // Commands not listed above also answer true, so a caller with commands of its own must
        // test them before it calls this.
        return true;
    }
}

} // namespace tessel
