/*
 * Fills a list with message rows read from the model on each showing, and asks the server for
 * nothing itself. showNotify calls refresh, which empties the list before adding rows. The back
 * sprite runs resetMsg, which moves the new records into the seen box, and then leaves the screen.
 */
#include "FriendMsgScene.h"

#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "FriendMsgItem.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProfileExt.h"
#include "SceneManager.h"

namespace tessel {

FriendMsgScene::FriendMsgScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pMsgList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pMsgList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pMsgList);
    addToRecycleList(m_pMsgList);
}

FriendMsgScene::~FriendMsgScene() {
    clear();
}

void FriendMsgScene::handle(float dt) {
    SceneBase::handle(dt);
}

void FriendMsgScene::hideNotify() {
    SceneBase::hideNotify();
}

bool FriendMsgScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

void FriendMsgScene::showMap(const TScenePara*) {}

void FriendMsgScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void FriendMsgScene::clear() {
    if (m_pMsgList == nullptr)
        return;
    deleteAllListItem(*m_pMsgList);
    m_pMsgList->setViewPortY(0);
}

void FriendMsgScene::refresh() {
    clear();
    // Every row goes in at index 0 and pushes the earlier ones down, so the box read last ends on
    // top. Seen records A, B and new ones C, D show as D, C, B, A.
    for (int box : {kSeenBox, kNewBox}) {
        for (const ORVL::TTitleRecordDb& record : m_pCommData->m_vMsgRecordsByKind[box]) {
            auto* row = new FriendMsgItem(getProject());
            row->bindData(record);
            m_pMsgList->insertListItem(row, 0);
        }
    }
    m_pMsgList->updateView();
}

void FriendMsgScene::resetMsg() {
    std::vector<ORVL::TTitleRecordDb>& seen = m_pCommData->m_vMsgRecordsByKind[kSeenBox];
    std::vector<ORVL::TTitleRecordDb>& fresh = m_pCommData->m_vMsgRecordsByKind[kNewBox];
    // The copy has to come before the clear, which would leave nothing to move.
    seen.insert(seen.end(), fresh.rbegin(), fresh.rend());
    fresh.clear();
}

bool FriendMsgScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return false;
    if (sprite->m_nType == kBackTag) {
        // The rows on screen are not rebuilt, as the scene is left right after.
        resetMsg();
        SceneManager::getInstance()->backScene(nullptr);
    }
    return true;
}

} // namespace tessel
