#include "RankFightPanel.h"

#include <algorithm>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "PanelLayout.h"
#include "RankPopPanel.h"
#include "RankRoleListItem.h"
#include "RankTopItem.h"
#include "SceneBase.h"

namespace tessel {

RankFightPanel::RankFightPanel(SceneBase* owner) : CommonPopPanel(owner), m_pParentScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene);
    if (auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleSprite))) {
        title->setFocusable(false);
        title->SetSubIndex(1);
    }
    m_pList = new BaseList();
    if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

RankFightPanel::~RankFightPanel() {
    clear();
}

void RankFightPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool RankFightPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    if (isRankPanelClose(*this, source, kCloseSprite)) {
        if (m_pParentScene != nullptr)
            m_pParentScene->playClickSound();
        hide();
    }
    return true;
}

bool RankFightPanel::execute(int, void*) {
    return false;
}

void RankFightPanel::hide() {
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pParentScene);
}

void RankFightPanel::show() {
    if (m_pParentScene == nullptr)
        return;
    upDataContent();
    showRankPopPanel(*this, m_pParentScene);
}

void RankFightPanel::clear() {
    clearRankRows(m_pList);
}

void RankFightPanel::upDataContent() {
    clear();
    CommData* data = panelCommData();
    if (data == nullptr || data->m_vArenaTopN.empty())
        return;
    std::sort(data->m_vArenaTopN.begin(), data->m_vArenaTopN.end(), sortByRank);
    for (size_t i = 0; i < data->m_vArenaTopN.size(); ++i) {
        auto* row = new RankTopItem(m_pParentScene);
        row->bindData(data->m_vArenaTopN[i]);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
}

} // namespace tessel
