#include "RefreshConfirmPanel.h"

#include <string>

#include "ArenaMsg.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kRefreshTriesBefore = "剩余劫镖次数";
const char* const kRefreshTriesAfter = "次";
const char* const kRefreshWarning = "刷新将开启新一轮劫镖";
} // namespace

RefreshConfirmPanel::RefreshConfirmPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    m_pTriesLine = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTriesBase), "");
    m_pWarnLine = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kWarnBase), "");
    for (StringItem* line : {m_pTriesLine, m_pWarnLine}) {
        line->setAlign(1);
        line->setFocusable(false);
        append(line);
        addToRecycleList(line);
    }
}

RefreshConfirmPanel::~RefreshConfirmPanel() {
    // The recycle list deletes the lines after the children list is gone.
    removeAll();
}

void RefreshConfirmPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void RefreshConfirmPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void RefreshConfirmPanel::loadPanelInfo() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    const int32_t tries = data != nullptr ? data->m_stProfile.rankBattle.attemptsLeft : 0;
    m_pTriesLine->setString((kRefreshTriesBefore + std::to_string(tries) + kRefreshTriesAfter).c_str());
    m_pWarnLine->setString(kRefreshWarning);
}

void RefreshConfirmPanel::onRequestJuZhen() {
    ORVL::TQueryPlayerMatrixParamIn in;
    queueHostRequest(CMD_JU_ZHEN_REFRESHED, in, true);
}

void RefreshConfirmPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool RefreshConfirmPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return true;
    switch (sprite->m_nType) {
    case kRefreshTag:
        onRequestJuZhen();
        break;
    case kCloseTag:
    case kCancelTag:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        break;
    default:
        return true;
    }
    hide();
    return true;
}

bool RefreshConfirmPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
