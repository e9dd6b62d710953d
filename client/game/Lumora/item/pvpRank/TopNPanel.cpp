#include "TopNPanel.h"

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
#include "Toast.h"

namespace tessel {

namespace top_n_panel {

const char* const kNoMembers = "本门派还没有成员，赶快加入吧";

void noMembers() {
    Toast::show(kNoMembers, false, 2.0f, 0.0f);
}

} // namespace top_n_panel

TopNPanel::TopNPanel(SceneBase* owner) : CommonPopPanel(owner), m_pParentScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene);
    m_pList = new BaseList();
    if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(b->getX() + kListRight, b->getY(), b->getWidth(), b->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

TopNPanel::~TopNPanel() {
    clear();
}

void TopNPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool TopNPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    if (isRankPanelClose(*this, source, kCloseSprite)) {
        if (m_pParentScene != nullptr)
            m_pParentScene->playClickSound();
        hide();
    }
    return true;
}

bool TopNPanel::execute(int, void*) {
    return false;
}

void TopNPanel::hide() {
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pParentScene);
}

void TopNPanel::show() {
    if (m_pParentScene == nullptr)
        return;
    loadPanelInfo();
    showRankPopPanel(*this, m_pParentScene);
}

void TopNPanel::clear() {
    clearRankRows(m_pList);
}

void TopNPanel::loadPanelInfo() {
    clear();
    auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleSprite));
    CommData* data = panelCommData();
    if (data == nullptr || data->m_vArenaTopN.empty()) {
        if (title != nullptr)
            title->m_bPressEffect = false;
        top_n_panel::noMembers();
        return;
    }
    std::vector<ORVL::TArenaUserData>& top = data->m_vArenaTopN;
    std::sort(top.begin(), top.end(), sortByRank);
    for (size_t i = 0; i < top.size(); ++i) {
        auto* row = new RankTopItem(m_pParentScene);
        row->bindData(top[i]);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
    if (title != nullptr)
        title->m_bPressEffect = false;
    if (top.back().sectId == 0)
        top_n_panel::noMembers();
}

} // namespace tessel
