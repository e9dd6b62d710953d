/*
 * Shows the player's generals as rows of a scrolling list and keeps that list in step with the
 * game data. showMap() calls refresh(), which drops the old rows and makes new ones from
 * m_pCommData, then scrolls to the general asked for. Net replies enter through execute() and go
 * to replyAction(), which runs the same refresh() after a dismissal. The list and m_vItems hold
 * the same rows in the same order, and code that changes one must change the other.
 */
#include "OwnPetScene.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "OwnPetItem.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "Toast.h"

namespace tessel {

namespace {
const float kOpsToastSeconds = 2.0f;
const char* const kOpsDismissedText = "遣散成功";
} // namespace

OwnPetScene::OwnPetScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_nBackMode = BACK_MODE_PREVIOUS;

    m_pGeneralList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pGeneralList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    m_pGeneralList->m_pItemListener = this;
    append(m_pGeneralList);
    addToRecycleList(m_pGeneralList);

    m_pDismissPanel = new PetDismissPanel(this);
    addToRecycleList(m_pDismissPanel);

    // The back sprite leaves the scene for the window, so it draws above the list
    // and its tap comes as its own click.
    m_pBackSprite = panelSceneSprite(*this, kStudioScene, kBackSprite);
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pBackSprite != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        placed.erase(std::remove(placed.begin(), placed.end(), m_pBackSprite), placed.end());
        // Its images no longer belong to the scene whose uses this window counts.
        getProject()->FreeFileRes(m_pBackSprite);
        append(m_pBackSprite);
        addToRecycleList(m_pBackSprite);
        m_pBackSprite->Component::m_bClickable = true;
        m_pBackSprite->setActionListener(this);
        // itemAction() knows the back sprite by this value.
        m_pBackSprite->setIntValue(0, 0);
    }
}

OwnPetScene::~OwnPetScene() {
    // Runs before the base class is torn down, while the list the rows have to leave still exists.
    clearData();
}

void OwnPetScene::handle(float dt) {
    SceneBase::handle(dt);
}

void OwnPetScene::showNotify() {
    SceneBase::showNotify();
    m_bOnScreen = true;
}

void OwnPetScene::hideNotify() {
    m_bOnScreen = false;
    SceneBase::hideNotify();
}

void OwnPetScene::clearData() {
    if (m_pGeneralList != nullptr) {
        // Rows leave the list and m_vItems together. The view then returns to the start, as the
        // old scroll position means nothing for the new rows.
        deleteAllListItem(*m_pGeneralList, m_vItems);
        m_pGeneralList->setViewPortX(0);
    }
}

void OwnPetScene::refresh() {
    clearData();
    std::vector<ORVL::TGeneralInfo> generals;
    m_pCommData->getGeneralInfoList(true, false, 0, generals);
    for (size_t i = 0; i < generals.size(); ++i) {
        auto* row = new OwnPetItem(this);
        row->bindData(generals[i].general.petId);
        // Rows made while the scene is on screen miss the show it passed down.
        if (m_bOnScreen)
            row->showNotify();
        m_vItems.push_back(row);
        m_pGeneralList->insertListItem(row, static_cast<int>(i));
    }
    m_pGeneralList->updateView();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void OwnPetScene::showMap(const TScenePara* para) {
    refresh();
    if (para == nullptr)
        return;
    const std::vector<Component*>& rows = m_pGeneralList->getList();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Row i of the list is m_vItems[i], since refresh() adds to both in step. If no row has
        // the id, the list stays at its start.
        if (m_vItems[i]->m_nPetId != para->arg2)
            continue;
        // The row as far left as the list's end allows.
        const int64_t w = rows[i]->getWidth();
        // Taking all rows as equally wide, ten of 200 in a list of 800 give an end of 1200: row 8
        // would want 1600 and gets 1200. Three rows give -200, which the outer max turns into 0.
        const int64_t end = static_cast<int64_t>(rows.size()) * w - m_pGeneralList->getWidth();
        const int64_t x = std::max<int64_t>(0, std::min<int64_t>(static_cast<int64_t>(i) * w, end));
        m_pGeneralList->setViewPortX(static_cast<int>(x));
        m_pGeneralList->updateView();
        break;
    }
}

void OwnPetScene::showDismissConfirmPanel(int petId, eDismissType type) {
    // Made on first use and kept for later shows; the recycle list takes charge of it.
    if (m_pConfirmPanel == nullptr) {
        m_pConfirmPanel = new DismissConfirmPanel(this);
        addToRecycleList(m_pConfirmPanel);
    }
    m_pConfirmPanel->show(petId, type);
}

bool OwnPetScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // The lifted back sprite reports without an item, so a click that names one is never the way
    // back. Clicks on the scene's own sprites are taken without effect.
    if (item != nullptr)
        return item == this && dynamic_cast<CSprite*>(source) != nullptr;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->getIntValue(0) == 0) {
        playClickSound();
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    return false;
}

bool OwnPetScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY && payload != nullptr)
        replyAction(*static_cast<const TTransNotify*>(payload));
    return false;
}

void OwnPetScene::replyAction(const TTransNotify& notify) {
    // The code is tested before the command, so a failed reply to any command that gets here shows
    // the error dialog.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return;
    }
    if (notify.cmd != CMD_PET_DISMISS && notify.cmd != CMD_PET_DISMISS_FULL)
        return;
    // This also scrolls the list back to its start.
    refresh();
    Toast::show(kOpsDismissedText, false, kOpsToastSeconds, 0);
}

} // namespace tessel
