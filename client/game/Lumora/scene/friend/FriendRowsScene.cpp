/*
 * Sets up the row list for a derived screen and passes it the network replies. The constructor
 * places the list in the layout area, appendRow fills it, and execute turns a reply event into a
 * call of the derived replyAction once the base class has declined it.
 */
#include "FriendRowsScene.h"

#include <vector>

#include "CABase.h"
#include "FriendLandscapeItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "NoticeMsg.h"

namespace tessel {

FriendRowsScene::FriendRowsScene(CProject* project, int studioScene) : SceneBase(project) {
    setProject(project);
    loadMapScene(studioScene, true);
    m_pRowList = new List();
    if (CABase* area = panelLayoutBase(*this, studioScene, 0, kListBase))
        m_pRowList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pRowList);
    addToRecycleList(m_pRowList);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

FriendRowsScene::~FriendRowsScene() {
    clearList();
}

void FriendRowsScene::clearList() {
    if (m_pRowList == nullptr)
        return;
    deleteAllListItem(*m_pRowList);
}

void FriendRowsScene::appendRow(const ORVL::THotDataInfo& player, int rowType) {
    auto* row = new FriendLandscapeItem(getProject(), rowType);
    row->setData(player);
    row->setActionListener(this);
    // The current size as index puts the row last, so rows keep the order of the calls.
    m_pRowList->insertListItem(row, static_cast<int>(m_pRowList->getList().size()));
}

bool FriendRowsScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* notify = netReply(event, payload);
    // Null means the event is no reply to handle here, so it is left untaken.
    if (notify == nullptr)
        return false;
    return replyAction(notify->cmd, notify->code);
}

} // namespace tessel
