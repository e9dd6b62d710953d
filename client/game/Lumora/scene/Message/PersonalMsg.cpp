/*
 * Fills two lists from mail boxes 0 (old) and 1 (new) of the player data and shows one list at a
 * time. Showing the scene either builds at once from those boxes or sends a read request, and then
 * replyAction builds when the answer comes. Each build deletes the rows and badges, so no row
 * pointer may be kept across one; a gift being claimed is remembered by message id from showClaim
 * until its reply. Taps enter through itemAction and replies through execute, and both let
 * SceneBase take the event first.
 */
#include "PersonalMsg.h"

#include <string>
#include <vector>

#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProfileExt.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
const int kPersonalMsgReadCount = 70;

void personalMsgClearList(List* list) {
    deleteAllListItem(*list);
}
} // namespace

PersonalMsg::PersonalMsg(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pAwardPanel = new CCommAwardPanel(this, PersonalMsgItem::kAwardTitle, false);
    addToRecycleList(m_pAwardPanel);
    m_pMsgTab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMsgTabTag));
    m_pGiftTab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kGiftTabTag));
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase);
    // The loop goes over the addresses of the two members, so each new List lands in its own
    // field. Both start hidden and stay so until selectTab shows one; without a layout area they
    // keep the bounds a new List has.
    for (List** list : {&m_pMsgList, &m_pGiftList}) {
        *list = new List();
        if (area != nullptr)
            (*list)->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        (*list)->setVisible(false);
        append(*list);
        addToRecycleList(*list);
    }
    m_pBackButton = takeSceneSprite(*this, kStudioScene, kBackTag);
    if (m_pBackButton != nullptr) {
        m_pBackButton->m_bClickable = true;
        // The unqualified name above finds a CSprite member first if there is one, so the flag
        // declared in Component is set by its full name as well.
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setFocusable(true);
        m_pBackButton->setActionListener(this);
        m_pBackButton->setIntValue(0, kBackValue);
    }
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

// This body runs before the base destructor, while the lists and the child components that
// clearData touches still exist.
PersonalMsg::~PersonalMsg() {
    clearData();
}

void PersonalMsg::handle(float dt) {
    SceneBase::handle(dt);
}

void PersonalMsg::hideNotify() {
    SceneBase::hideNotify();
}

void PersonalMsg::showMap(const TScenePara*) {
    moveTakenGiftsFirst();
}

void PersonalMsg::showNotify() {
    SceneBase::showNotify();
    if (!checkNeedRefresh(*m_pCommData, REFRESH_PERSONAL_MSG, 0)) {
        build();
        selectTab(m_pMsgTab);
        return;
    }
    // The rows of the last visit stay until the reply rebuilds them.
    m_pCommData->requestPersonalMsg(0, kPersonalMsgReadCount, true, false);
}

// Clearing comes first because creatItem only adds: without it a second build would double the
// rows and leave the old badges under the new ones.
void PersonalMsg::build() {
    clearData();
    creatItem(MSG_TYPE_MESSAGE, m_pMsgList);
    creatItem(MSG_TYPE_GIFT, m_pGiftList);
}

int PersonalMsg::templateKind(const ORVL::TTitleRecordDb& record) const {
    ORVL::TTitleTemplateCF tmpl;
    if (m_pConfigManager == nullptr || m_pConfigManager->getMsgTitleTemplateCF(record.title.templateId, tmpl) != 0)
        return 0;
    return tmpl.category;
}

// Box 0 goes in before box 1 and each row is inserted at index 0, so the last record of box 1 ends
// on top. Old records [a, b] and new [c, d] read d, c, b, a from the top.
void PersonalMsg::creatItem(eMsgType type, List* list) {
    const bool gifts = type == MSG_TYPE_GIFT;
    for (int box : {0, 1}) {
        const bool isNew = box == 1;
        for (const ORVL::TTitleRecordDb& record : m_pCommData->m_vMsgRecordsByKind[box]) {
            const int kind = templateKind(record);
            bool listed = false;
            // The gift tab takes kind 2 from both boxes. The message tab takes just kind 6 from
            // the old box, but from the new box whatever is not 1 to 5 or 9999, so a new record
            // without a template (kind 0) is listed there.
            if (gifts)
                listed = kind == kKindGift;
            else if (!isNew)
                listed = kind == kKindMessage;
            else
                listed = !(kind >= kKindFriend && kind <= 5) && kind != kKindNotice;
            if (!listed)
                continue;
            list->insertListItem(new PersonalMsgItem(this, type, record, isNew), 0);
        }
    }
    list->updateView();

    int newGifts = 0;
    int newMessages = 0;
    getNewCnt(newGifts, newMessages);
    if (gifts)
        addBadge(kGiftBadgeBase, kGiftCountBase, newGifts);
    else
        addBadge(kMsgBadgeBase, kMsgCountBase, newMessages);
}

void PersonalMsg::getNewCnt(int& gifts, int& messages) {
    gifts = 0;
    messages = 0;
    // The award id is tested first, so a record with an award counts as a gift whatever its
    // template says, and no record counts twice.
    for (const ORVL::TTitleRecordDb& record : m_pCommData->m_vMsgRecordsByKind[1]) {
        if (record.awardId > 0)
            ++gifts;
        else if (templateKind(record) == kKindMessage)
            ++messages;
    }
}

void PersonalMsg::addBadge(int badgeBase, int countBase, int count) {
    // A tab with nothing new gets neither sprite nor number. Otherwise the number is added even
    // where the project lacks the badge sprite.
    if (count <= 0)
        return;
    if (CSprite* badge = copyProjectSprite(getProject(), kBadgeObject)) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, badgeBase))
            badge->setPosition(place->getX(), place->getY());
        badge->setFocusable(false);
        append(badge);
        m_vBadges.push_back(badge);
    }
    StringItem* text = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, countBase), std::to_string(count));
    text->setAlign(1);
    text->setFocusable(false);
    append(text);
    m_vBadges.push_back(text);
}

void PersonalMsg::clearData() {
    for (List* list : {m_pMsgList, m_pGiftList})
        if (list != nullptr)
            personalMsgClearList(list);
    // Badges are not on the recycle list, so they are freed here, each one taken off the scene
    // before its delete. Emptying the vector afterwards keeps the next call from freeing them
    // again.
    for (Component* badge : m_vBadges) {
        remove(badge);
        delete badge;
    }
    m_vBadges.clear();
}

// A null tab, as when the studio scene lacks its sprite, changes nothing: the visible list and
// m_nCurTab stay as they were.
void PersonalMsg::selectTab(CSprite* tab) {
    if (tab == nullptr)
        return;
    m_pSelectedTab = tab;
    const bool gifts = tab == m_pGiftTab;
    if (m_pMsgTab != nullptr)
        m_pMsgTab->SetSubIndex(gifts ? 0 : 1);
    if (m_pGiftTab != nullptr)
        m_pGiftTab->SetSubIndex(gifts ? 1 : 0);
    m_pGiftList->setVisible(gifts);
    m_pMsgList->setVisible(!gifts);
    m_nCurTab = gifts ? kTabGifts : kTabMessages;
}

void PersonalMsg::moveTakenGiftsFirst() {
    // Both groups are copied out before the box is overwritten. For example [a, T1, b, T2], with
    // T1 and T2 taken, becomes [T2, T1, a, b].
    std::vector<ORVL::TTitleRecordDb>& old = m_pCommData->m_vMsgRecordsByKind[0];
    std::vector<ORVL::TTitleRecordDb> taken;
    std::vector<ORVL::TTitleRecordDb> rest;
    for (const ORVL::TTitleRecordDb& record : old)
        (record.awardId > 0 && record.handleState == PersonalMsgItem::kTakenState ? taken : rest).push_back(record);
    // One by one at the front: reversed there, so the list, built last first, shows
    // them at its bottom in their order.
    old.assign(taken.rbegin(), taken.rend());
    old.insert(old.end(), rest.begin(), rest.end());
}

void PersonalMsg::resetMsg() {
    std::vector<ORVL::TTitleRecordDb>& old = m_pCommData->m_vMsgRecordsByKind[0];
    std::vector<ORVL::TTitleRecordDb>& fresh = m_pCommData->m_vMsgRecordsByKind[1];
    // The new records must be in the old box before the taken gifts are sorted, so that gifts
    // taken during this visit move too. Old [a] and new [b, c] give [a, c, b] before that sort.
    old.insert(old.end(), fresh.rbegin(), fresh.rend());
    fresh.clear();
    moveTakenGiftsFirst();
}

void PersonalMsg::showClaim(PersonalMsgItem* row, const std::vector<ORVL::TAwardCF>& awards) {
    ORVL::THandleGiftMsgParamIn claim;
    claim.msgId = row->m_nMsgId;
    // The same panel serves every claim, so the awards of the previous one are dropped before this
    // row's are added.
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->setTitleAndCmd("礼包奖品如下", "", CMD_HANDLE_GIFT, CommData::AwardClaim(claim), false);
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
    m_oPendingMsgId = row->m_nMsgId;
}

bool PersonalMsg::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // The back button is matched by pointer, ahead of the test on item, so it works whichever item
    // comes with it. The tabs below are matched by their tag instead.
    if (sprite == m_pBackButton) {
        resetMsg();
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    if (item != this)
        return false;
    if (sprite->m_nType == kGiftTabTag)
        selectTab(m_pGiftTab);
    else if (sprite->m_nType == kMsgTabTag)
        selectTab(m_pMsgTab);
    return true;
}

bool PersonalMsg::replyAction(int cmd, int code) {
    if (cmd != CMD_READ_MSG && cmd != CMD_HANDLE_GIFT)
        return true;
    // A refused take is forgotten before the error shows. A failed read leaves the pending id
    // alone, since the take's own reply may still come.
    if (cmd == CMD_HANDLE_GIFT && code != 0)
        m_oPendingMsgId.reset();
    if (code != 0) {
        showErrorDialog(code);
        return true;
    }
    if (cmd == CMD_READ_MSG) {
        build();
        // On the first visit m_nCurTab is still kTabNone, which falls to the message tab; later
        // replies keep the tab the player is on.
        selectTab(m_nCurTab == kTabGifts ? m_pGiftTab : m_pMsgTab);
        return true;
    }
    Toast::show("恭喜你获得了礼包", false, 2.0f, 0.0f);
    if (!m_oPendingMsgId.has_value())
        return true;
    const int32_t msgId = *m_oPendingMsgId;
    m_oPendingMsgId.reset();
    for (Component* c : m_pGiftList->getList()) {
        // The cast needs no check because creatItem puts nothing but PersonalMsgItem rows into
        // this list.
        auto* row = static_cast<PersonalMsgItem*>(c);
        if (row->m_nMsgId == msgId) {
            row->setHandle(PersonalMsgItem::kTakenState);
            return true;
        }
    }
    // Its row was rebuilt away meanwhile: the record alone, shown taken by the next build.
    PersonalMsgItem::markTaken(m_pCommData->m_vMsgRecordsByKind, msgId);
    return true;
}

bool PersonalMsg::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* notify = netReply(event, payload);
    if (notify == nullptr)
        return false;
    return replyAction(notify->cmd, notify->code);
}

} // namespace tessel
