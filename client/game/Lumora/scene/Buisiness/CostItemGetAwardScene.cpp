/*
 * Shows the open cost-item activities as a sorted list of rows. Each refresh throws the old rows
 * away, asks CBuisinessScene for the open steps, sorts them and builds one item per step. It runs
 * on every showing and after a successful claim reply, so the rows are copies of the state at that
 * moment and are not updated in place.
 */
#include "CostItemGetAwardScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CABase.h"
#include "CBuisinessScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "CostItemGetAwardItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"

namespace tessel {

CostItemGetAwardScene::CostItemGetAwardScene(CProject* project, SceneBase* hub)
    : SceneBase(nullptr), m_pParentScene(hub) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pList = new List();
    // Without the layout element the list is still made and filled, just without bounds set here.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    addToRecycleList(m_pList);
    append(m_pList);
}

CostItemGetAwardScene::~CostItemGetAwardScene() {
    // The rows are deleted here while m_pList still exists; the list itself was handed to the
    // recycle list.
    clear();
}

void CostItemGetAwardScene::clear() {
    deleteAllListItem(*m_pList);
}

bool CostItemGetAwardScene::sortCIGAList(const ORVL::TChainActiveCF& a, const ORVL::TChainActiveCF& b) {
    // Strictly greater, as std::sort needs: equal values must compare false both ways. Orders 10,
    // 30, 20 become 30, 20, 10, and rows of equal order may land either way round.
    return a.sortOrder > b.sortOrder;
}

void CostItemGetAwardScene::refresh() {
    // Clearing first keeps a second showing from adding the same rows again. Pointers to old rows
    // are invalid after this.
    clear();
    std::vector<ORVL::TChainActiveCF> open;
    CBuisinessScene::getCostItemGetAward(open);
    std::sort(open.begin(), open.end(), sortCIGAList);
    int at = 0;
    for (const ORVL::TChainActiveCF& row : open) {
        auto* item = new CostItemGetAwardItem(getProject(), this);
        item->bindData(row);
        m_pList->insertListItem(item, at++);
    }
}

void CostItemGetAwardScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void CostItemGetAwardScene::hideNotify() {
    SceneBase::hideNotify();
}

bool CostItemGetAwardScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // The base class gets the action first; what it leaves is taken here when it is aimed at this
    // page and comes from a sprite.
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

bool CostItemGetAwardScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* reply = static_cast<TTransNotify*>(payload);
    // An error is shown whatever command it answers, while a success rebuilds the list just for
    // the award command.
    if (reply->code != 0) {
        showErrorDialog(reply->code);
    } else if (reply->cmd == CMD_GET_ACTIVE_AWARD) {
        refresh();
    }
    return false;
}

} // namespace tessel
