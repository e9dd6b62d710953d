/*
 * Shows the opponents kept in the scene's CommData as a list of rows, rebuilt from nothing on each
 * loadPanelInfo(). m_vRows and m_pList hold the same rows in the same order, so they must change
 * together; clear() empties both.
 */
#include "GroupFullPanel.h"

#include "BaseList.h"
#include "CABase.h"
#include "CommData.h"
#include "GroupFullItem.h"
#include "ListTeardown.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

GroupFullPanel::GroupFullPanel(SceneBase* owner) : RankPopPanel(owner, kStudioScene, false, {kTagClose}) {
    StringItem* hint = keyText(kHintBase, "（可战胜以下成员来加入）", false);
    hint->setFontHeight(kHintFontHeight);
    hint->setFrontColor(kHintColour);
    m_pList = new BaseList();
    if (CABase* area = layoutBase(kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

GroupFullPanel::~GroupFullPanel() {
    // The rows go while the list still exists, and the list leaves the children before it is
    // deleted.
    clear();
    remove(m_pList);
    delete m_pList;
    m_pList = nullptr;
}

void GroupFullPanel::clear() {
    if (m_pList != nullptr)
        deleteAllListItem(*m_pList, m_vRows);
}

void GroupFullPanel::loadPanelInfo() {
    clear();
    // The old rows are already gone here, so a panel without a scene ends up empty.
    if (m_pScene == nullptr)
        return;
    const std::vector<ORVL::TArenaUserData>& members = m_pScene->m_pCommData->m_vArenaOpponents;
    for (size_t i = 0; i < members.size(); ++i) {
        auto* row = new GroupFullItem(m_pScene);
        row->bindData(members[i]);
        row->setActionListener(m_pScene);
        m_vRows.push_back(row);
        m_pList->insertListItem(row, static_cast<int>(i));
    }
    m_pList->updateView();
    if (members.empty())
        Toast::show("没有找到匹配的玩家", false, 2.0f, 0.0f);
}

} // namespace tessel
