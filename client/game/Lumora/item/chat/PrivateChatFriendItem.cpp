/*
 * Builds the friend picker's rows from the player's friend list. A row creates its friend cells
 * one index at a time and hands each its listener and index before filling it, because filling
 * copies both to the portrait. Portrait taps go to that listener, while the add-friend cell
 * handles its own button by changing scene and hiding the picker. Rows and cells put their parts
 * on recycle lists and empty their child lists first on destruction.
 */
#include "PrivateChatFriendItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SelectPrivateChatFriendPanel.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace privatechatfrienditem {

const int kCentred = 1;
// The portrait: the second kind of general picture, in a copy of its own.
const int32_t kPortraitKind = 2;
const char* const kNoNick = "无名大侠";
const char* const kNoHead = "0";
const char* const kNoStyle = "3";
const char* const kAddFriendText = "添加好友";

// The label goes on the cell's recycle list, so callers keep the returned pointer without deleting
// it.
StringItem* addCellLabel(StudioWindow& cell, int sceneId, int base, const std::string& text, int fontHeight) {
    StringItem* label = panelValueLabel(cell, sceneId, base, text, 0, fontHeight);
    label->setAlign(kCentred);
    label->setFocusable(false);
    cell.addToRecycleList(label);
    return label;
}

} // namespace privatechatfrienditem

PrivateChatFriendItem::PrivateChatFriendItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

PrivateChatFriendItem::~PrivateChatFriendItem() {
    // The parts are on the recycle list; off the child list before they go.
    removeAll();
}

// Meant for one call per cell: nothing built earlier is removed, so a second call would stack
// another portrait and label on the first. Set the listener beforehand too, as it is read only
// here.
void PrivateChatFriendItem::setData(const ORVL::THotDataInfo& friendInfo) {
    namespace cell = privatechatfrienditem;
    m_stHotData = friendInfo;
    const int32_t head =
        TextUtil::strToInt(CommData::getHotDataValue(friendInfo, ORVL::HOT_DATA_HEAD_PIC, cell::kNoHead));
    const int32_t style =
        TextUtil::strToInt(CommData::getHotDataValue(friendInfo, ORVL::HOT_DATA_HEAD_STYLE, cell::kNoStyle));
    ConfigManager* config = panelConfig();
    m_pPortrait = config != nullptr ? getPetAction(*config, head, cell::kPortraitKind, true, style) : nullptr;
    // With no config or no picture, an empty action stands in, so the position, listener and index
    // below are still set without further null checks.
    if (m_pPortrait == nullptr) {
        appLog("PrivateChatFriendItem: general %d (variant %d) has no portrait\n", head, style);
        m_pPortrait = new CAction(nullptr);
    }
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase))
        m_pPortrait->setPosition(area->getX(), area->getY());
    m_pPortrait->Component::m_bClickable = true;
    m_pPortrait->setFocusable(true);
    m_pPortrait->setActionListener(m_pFather);
    // The index is repeated on the portrait because the portrait, not the cell, is what reports
    // the tap.
    m_pPortrait->setIntValue(0, getIntValue(0));
    append(m_pPortrait);
    addToRecycleList(m_pPortrait);
    // Drawn over the portrait; the tap goes through it to the portrait.
    m_pFrame = takeSceneSprite(*this, kStudioScene, kFrameSprite);
    if (m_pFrame != nullptr)
        m_pFrame->setFocusable(false);
    m_pNickText = cell::addCellLabel(
        *this, kStudioScene, kNickBase,
        plainText(CommData::getHotDataValue(friendInfo, ORVL::HOT_DATA_NICK, cell::kNoNick)), kNickFontHeight);
}

bool PrivateChatFriendItem::itemAction(Component*, Component*) {
    return true;
}

AddFriendComponent::AddFriendComponent(CProject* project, StudioWindow* father) : m_pFather(father) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pText = privatechatfrienditem::addCellLabel(*this, kStudioScene, kTextBase, privatechatfrienditem::kAddFriendText,
                                                  kFontHeight);
}

AddFriendComponent::~AddFriendComponent() {
    removeAll();
}

// False means the source is no sprite or the event belongs to another item. A sprite of this cell
// with a different tag returns true but does nothing.
bool AddFriendComponent::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return false;
    if (sprite->m_nType == kButtonTag) {
        SceneManager::getInstance()->showScene(SCENE_FRIEND_MAIN, nullptr, true);
        hideFatherPanel();
    }
    return true;
}

// The father is held as a plain window, so the cast finds the picker; a null father or another
// kind of window is left alone.
void AddFriendComponent::hideFatherPanel() {
    if (auto* picker = dynamic_cast<SelectPrivateChatFriendPanel*>(m_pFather))
        picker->hide();
}

SelectPrivateFriendListItem::SelectPrivateFriendListItem(CProject* project, StudioWindow* father) : m_pFather(father) {
    setProject(project);
    loadMapScene(kStudioScene);
}

SelectPrivateFriendListItem::~SelectPrivateFriendListItem() {
    // The cells are on the recycle list.
    removeAll();
}

// The remainder picks the place within the row: friend 7 gives 7 % 5 = 2, the third place. A
// negative index would give a negative remainder, so callers must rule it out.
void SelectPrivateFriendListItem::place(Component* cell, int index) {
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, index % kCells))
        cell->setPosition(area->getX(), area->getY());
    append(cell);
    addToRecycleList(cell);
}

// The count rises only after a cell is placed, so a sixth call on the same row returns early.
void SelectPrivateFriendListItem::loadRes(int index) {
    CommData* data = panelCommData();
    if (fullItem() || data == nullptr || index < 0 || static_cast<size_t>(index) >= data->m_vFriends.size())
        return;
    auto* cell = new PrivateChatFriendItem(getProject());
    cell->setFatherPanel(m_pFather);
    cell->setIntValue(0, index);
    cell->setData(data->m_vFriends[static_cast<size_t>(index)]);
    place(cell, index);
    ++m_nCount;
}

// With 7 friends, the second row holds 5 and 6, and a button passed index 7 lands in place 2 while
// the count stays 2. Fullness is not checked: index 5 on a full first row would cover its first
// cell, so it needs a new row.
void SelectPrivateFriendListItem::addFriendBtn(Component* cell, int index) {
    if (cell != nullptr)
        place(cell, index);
}

} // namespace tessel
