/*
 * Fills the pop-up with one freshly made row per member of the latest top list. loadPanelInfo
 * empties the list, sorts the shared members by rank and then binds and inserts the rows in that
 * order. With no data or no members it shows a toast and leaves the list empty.
 */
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

TopNPanel::TopNPanel(SceneBase* owner)
    : RankListPopPanel(owner, kStudioScene, kListBase, kListRight, kTitleSprite, -1, kCloseSprite) {}

TopNPanel::~TopNPanel() = default;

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
    // Sorts the shared vector in place, so other readers of m_vArenaTopN see the new order too.
    std::sort(top.begin(), top.end(), sortByRank);
    for (size_t i = 0; i < top.size(); ++i) {
        auto* row = new RankTopItem(m_pParentScene);
        row->bindData(top[i]);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
    if (title != nullptr)
        title->m_bPressEffect = false;
    // The early return above guarantees an element here; after the sort it is the one with the
    // largest rank number.
    if (top.back().sectId == 0)
        top_n_panel::noMembers();
}

} // namespace tessel
