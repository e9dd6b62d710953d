/*
 * Fills a pop-up list with the player's friends, one cell per friend, and puts an add-friend
 * button in the next cell. The list and title are made once in the constructor, while the rows are
 * deleted and rebuilt from CommData on show, before the panel is centred on its scene. A click
 * passes to the owner, then to the base, and last to the close check.
 */
#include "SelectPrivateChatFriendPanel.h"

#include <string>
#include <vector>

#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PrivateChatFriendItem.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace selectprivatechatfriend {

// Twenty blanks, then the three runs at size 18 in the colours' hexadecimal form.
std::string titleText() {
    auto run = [](const char* colour, const char* text) {
        return std::string("[meta fontSize=\"18\" fontColor=\"") + colour + "\" /]" + text;
    };
    return std::string(20, ' ') + run("0x9faaaa", "请从下面的") + run("0x17eb6c", "好友中") +
           run("0x9faaaa", "选择私聊对象");
}

} // namespace selectprivatechatfriend

SelectPrivateChatFriendPanel::SelectPrivateChatFriendPanel(SceneBase* scene, StudioWindow* owner)
    : CommonPopPanel(scene), m_pScene(scene), m_pOwner(owner) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase)) {
        m_pList->setPosition(area->getX(), area->getY());
        m_pList->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pList);
    addToRecycleList(m_pList);
    m_pTitle = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTitleBase), "");
    // The title carries its sizes and colours as meta tags, so the label has to read rich text.
    m_pTitle->setSupportRichTxt(true);
    m_pTitle->setString(selectprivatechatfriend::titleText().c_str());
    m_pTitle->setFocusable(false);
    append(m_pTitle);
    addToRecycleList(m_pTitle);
}

SelectPrivateChatFriendPanel::~SelectPrivateChatFriendPanel() {
    // The rows are deleted through m_pList, so this runs while the list still exists.
    clearList();
    removeAll();
}

void SelectPrivateChatFriendPanel::show() {
    if (m_pScene == nullptr)
        return;
    buildList();
    showCentredOn(*this, *m_pScene);
}

void SelectPrivateChatFriendPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void SelectPrivateChatFriendPanel::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void SelectPrivateChatFriendPanel::buildList() {
    clearList();
    CommData* data = panelCommData();
    // Without CommData the count is zero and the list holds the add button alone.
    const int friends = data != nullptr ? static_cast<int>(data->m_vFriends.size()) : 0;
    SelectPrivateFriendListItem* row = nullptr;
    for (int i = 0; i < friends; ++i) {
        // A row opens at every multiple of kCells: with five cells, friends 0 and 5 open rows 0
        // and 1. Index 0 opens one too, so row is set before the first loadRes.
        if (i % SelectPrivateFriendListItem::kCells == 0) {
            row = new SelectPrivateFriendListItem(getProject(), m_pOwner);
            m_pList->insertListItem(row, i / SelectPrivateFriendListItem::kCells);
        }
        row->loadRes(i);
    }
    auto* addFriend = new AddFriendComponent(getProject(), this);
    // The button follows the last friend: seven friends leave room in row 1, five fill row 0 and
    // need a new row at 5 / 5 = 1, and none need row 0.
    if (row == nullptr || row->fullItem()) {
        row = new SelectPrivateFriendListItem(getProject(), m_pOwner);
        m_pList->insertListItem(row, friends / SelectPrivateFriendListItem::kCells);
    }
    row->addFriendBtn(addFriend, friends);
}

void SelectPrivateChatFriendPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool SelectPrivateChatFriendPanel::itemAction(Component* source, Component* item) {
    // The owner's answer is ignored, so the steps below run whatever the room did with the click.
    if (m_pOwner != nullptr)
        m_pOwner->itemAction(source, item);
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseTag) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool SelectPrivateChatFriendPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
