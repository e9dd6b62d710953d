/*
 * Turns the model's latest top-N reply into list rows. The base class's show() calls fill(), which
 * runs upDataContent() to empty the list and build it again.
 */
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

RankFightPanel::RankFightPanel(SceneBase* owner)
    : RankListPopPanel(owner, kStudioScene, kListBase, 0, kTitleSprite, 1, kCloseSprite) {}

RankFightPanel::~RankFightPanel() = default;

void RankFightPanel::upDataContent() {
    clear();
    CommData* data = panelCommData();
    if (data == nullptr || data->m_vArenaTopN.empty())
        return;
    // Sorts the shared vector in CommData itself, so indexes into it taken earlier may now name
    // another member.
    std::sort(data->m_vArenaTopN.begin(), data->m_vArenaTopN.end(), sortByRank);
    for (size_t i = 0; i < data->m_vArenaTopN.size(); ++i) {
        auto* row = new RankTopItem(m_pParentScene);
        row->bindData(data->m_vArenaTopN[i]);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
}

} // namespace tessel
