/*
 * Walks the player through the pending sect events one at a time: refresh shows the first pending
 * event and a cell for each of its options, a chosen cell sends a request, and the reply comes
 * back through execute. After a success or a failure the panel shows a toast, refreshes the detail
 * scene, and then moves to the next event or closes. The pending list in the profile decides which
 * of the two happens. Event rows and options are looked up by m_nCurrSectId, so it must hold the
 * sect before show is called. A deletion hook clears the scene pointer, after which show, hide and
 * refreshScene do nothing.
 */
#include "CProcessGroupEventPanel.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EventMsg.h"
#include "GroupDetailScene.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "Page.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
const char kGroupEventRemainText[] = "剩余可处理门派事件数";
const char kGroupEventAwardLead[] = "恭喜您获得:";
const int kGroupEventDigitsDrop = 2;
const int kGroupEventDigitsPriority = 11;
const float kGroupEventToastSeconds = 2.0f;
const int32_t kGroupEventPrestigeAward = 20;
} // namespace

CProcessGroupEventPanel::CProcessGroupEventPanel(GroupDetailScene* scene) : CommonPopPanel(scene), m_pDetailScene(scene) {
    if (scene != nullptr) {
        setProject(scene->getProject());
        loadMapScene(kStudioScene);
        // The hook is given the address of the pointer itself, so sceneDeleted can clear it
        // without knowing the panel. The destructor uses the same address to remove the hook.
        SceneBase::addDeletedHook(&CProcessGroupEventPanel::sceneDeleted, &m_pDetailScene);
    }
    init();
}

// The hook is removed before the members go, as it points into this object. The page's cells are
// deleted before the page that holds them.
CProcessGroupEventPanel::~CProcessGroupEventPanel() {
    SceneBase::removeDeletedHook(&m_pDetailScene);
    for (Component* label : {static_cast<Component*>(m_pRemainLabel), static_cast<Component*>(m_pRemainCount),
                             static_cast<Component*>(m_pEventDescText)}) {
        remove(label);
        delete label;
    }
    m_pOptionPage->deleteAllPageItem();
    remove(m_pOptionPage);
    delete m_pOptionPage;
}

// The parameter called scene is the address of m_pDetailScene, not a scene. It is compared with
// the deleted one as SceneBase pointers, so the deletion of another scene leaves it alone.
void CProcessGroupEventPanel::sceneDeleted(void* scene, SceneBase* deleted) {
    auto** slot = static_cast<GroupDetailScene**>(scene);
    if (static_cast<SceneBase*>(*slot) == deleted)
        *slot = nullptr;
}

void CProcessGroupEventPanel::init() {
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pRemainLabel = newNormalKeyString(base(kRemainKeyBase), kGroupEventRemainText);
    append(m_pRemainLabel);

    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    // Character i of the string is drawn with frame i of the digit sprite, and 10 is the length of
    // the frame array. Only digits have a glyph, which is enough for a count.
    m_pRemainCount = new ImageText1(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    m_pRemainCount->setFocusable(false);
    m_pRemainCount->setShowPriority(kGroupEventDigitsPriority);
    if (CABase* at = base(kRemainBase)) {
        // The digits stand two points below the base they are drawn in.
        const int top = at->getY() + kGroupEventDigitsDrop;
        // The rectangle takes left, top, right and bottom, not a width and height: a base at y 40
        // with height 20 gives 42 to 62.
        m_pRemainCount->SetDrawRect(orect(at->getX(), top, at->getX() + at->getWidth(), top + at->getHeight()));
    }
    m_pRemainCount->setAlign(ImageText::ALIGN_LEFT);
    append(m_pRemainCount);

    m_pEventPicture = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kPictureSprite));
    m_pEventPicture2 = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kPicture2Sprite));
    for (CSprite* picture : {m_pEventPicture, m_pEventPicture2})
        if (picture != nullptr)
            picture->setFocusable(false);

    m_pEventDescText = newNormalValueString(base(kDescBase), "");
    append(m_pEventDescText);

    // Without its layout base the page gets an empty area, and likewise an empty cell size below,
    // so the page object exists in either case.
    orect area(0, 0, 0, 0);
    if (CABase* at = base(kPageBase))
        area = orect(at->getX(), at->getY(), at->getX() + at->getWidth(), at->getY() + at->getHeight());
    m_pOptionPage = new Page(SLIDER_VERTICAL, area);
    m_pOptionPage->setLineNumAndPageMaxSHowNum(1, 2);
    m_pOptionPage->setLRAndTBDis(0, 10, 0, 0);
    osize cell(0, 0);
    if (CABase* at = base(kCellBase))
        cell = osize(at->getWidth(), at->getHeight());
    m_pOptionPage->setStartPointAndItemSize(opoint(0, 0), cell);
    append(m_pOptionPage);

    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CProcessGroupEventPanel::closePanelItemAction));
}

// The content is filled before the panel is placed on the scene, so it opens with the current
// event.
void CProcessGroupEventPanel::show() {
    if (m_pDetailScene == nullptr)
        return;
    refresh();
    showCentredOn(*this, *m_pDetailScene);
}

// The detail scene is refreshed even when it has no pop-ups left to remove, because a handled
// event may have changed what it shows.
void CProcessGroupEventPanel::hide() {
    if (m_pDetailScene == nullptr)
        return;
    if (m_pDetailScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pDetailScene);
    refreshScene();
}

void CProcessGroupEventPanel::refreshScene() {
    if (m_pDetailScene == nullptr)
        return;
    m_pDetailScene->refresh();
    m_pDetailScene->swithTab();
}

void CProcessGroupEventPanel::refresh() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const std::vector<int32_t>& pending = data->m_stProfile.triggerEvent.pendingEvents;
    // The count includes the event now on display: with three pending, the panel shows 3 while the
    // first is handled.
    m_pRemainCount->setString(std::to_string(pending.size()).c_str());
    // The old cells are deleted before the early returns below, so options of a former event
    // cannot stay on the page when the list is empty or a row is not found.
    m_pOptionPage->deleteAllPageItem();
    if (pending.empty())
        return;
    // Events are handled from the front of the list; the others wait until this one is gone from
    // it.
    const int32_t eventId = pending.front();
    ORVL::TTriggerEventCF row;
    if (updateEventPanel(eventId, m_nCurrSectId, row) != 1)
        return;
    auto options = data->m_stConfData.triggerEventItems.find(m_nCurrSectId);
    if (options == data->m_stConfData.triggerEventItems.end())
        return;
    for (const ORVL::TTriggerEventItem& option : options->second) {
        // The sect's options for all its events lie in one list, so those of other events are
        // skipped.
        if (option.eventId != eventId)
            continue;
        auto* cell = new CGroupEventItem(getProject(), this);
        // The ids go in before bindData, which needs the sect id for the award's name.
        cell->setGroupEventItemAtti(m_nCurrSectId, option.eventType, eventId);
        cell->bindData(createGroupEventItemData(option));
        m_pOptionPage->addComponent(cell, -1);
    }
}

// Copies the matching row to out, shows its text and pictures, and returns 1. It returns 0 when
// the data, the sect or the event is not found, and then changes neither out nor the display.
int CProcessGroupEventPanel::updateEventPanel(int32_t eventId, int32_t sectId, ORVL::TTriggerEventCF& out) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    auto events = data->m_stConfData.triggerEvents.find(sectId);
    if (events == data->m_stConfData.triggerEvents.end())
        return 0;
    for (const ORVL::TTriggerEventCF& row : events->second) {
        if (row.eventId != eventId)
            continue;
        out = row;
        m_pEventDescText->setString(row.text.c_str());
        for (CSprite* picture : {m_pEventPicture, m_pEventPicture2})
            if (picture != nullptr)
                picture->SetSubIndex(row.picture);
        return 1;
    }
    return 0;
}

// Prestige is full when it reaches the need of every row of the sect. With needs of 0, 100 and
// 500, a prestige of 500 is full and 499 is not. The rows need no order, as each is checked.
bool CProcessGroupEventPanel::isPretigeFull(int32_t sectId) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    auto rows = data->m_stConfData.prestigeLvlsBySect.find(sectId);
    if (rows == data->m_stConfData.prestigeLvlsBySect.end())
        return false;
    auto record = data->m_stLoginData.prestiges.find(sectId);
    // A sect without a record counts as prestige 0.
    const int32_t prestige = record != data->m_stLoginData.prestiges.end() ? record->second.prestige : 0;
    for (const ORVL::TPrestigeLvlCF& row : rows->second)
        if (prestige < row.prestigeNeed)
            return false;
    return true;
}

tag_GroupEventItemData CProcessGroupEventPanel::createGroupEventItemData(const ORVL::TTriggerEventItem& row) {
    tag_GroupEventItemData out;
    out.text = row.text;
    // Full prestige switches the option to its other award, so the cell shows what this player
    // would get.
    out.award = isPretigeFull(m_nCurrSectId) ? row.fullPrestigeAward : row.award;
    // Event type 0 is the option without cost: its costKind and costAmount are ignored and become
    // -1 and 0, and -1 makes the cell hide its cost.
    out.costType = row.eventType != 0 ? row.costKind : -1;
    out.costAmount = row.eventType != 0 ? row.costAmount : 0;
    return out;
}

std::string CProcessGroupEventPanel::getSectNameByID(int32_t sectId) {
    CommData* data = panelCommData();
    ORVL::TSectsCF sect;
    return data != nullptr && data->getSectsCF(sectId, sect) == 1 ? sect.name : std::string();
}

// Only passes the choice on; the panel keeps its cells and its event until the reply reaches
// execute.
void CProcessGroupEventPanel::sendSelEventType(CGroupEventItem* item) {
    if (item == nullptr)
        return;
    ORVL::TTriggerEventParamIn in;
    in.eventId = item->getEventID();
    in.eventType = item->getEventType();
    in.sectId = m_nCurrSectId;
    queueHostRequest(CMD_TRIGGER_EVENT, in, true);
}

// Acts only on a network reply to the trigger-event command, where code 0 means success. It
// returns false on each path, also after handling the reply.
bool CProcessGroupEventPanel::execute(int event, void* data) {
    if (event != EVENT_NET_REPLY || data == nullptr)
        return false;
    const auto* notify = static_cast<const TTransNotify*>(data);
    if (notify->cmd != CMD_TRIGGER_EVENT)
        return false;
    if (notify->code == 0)
        processSuccessEvent();
    else
        processFailedEvent(notify->code);
    return false;
}

// Reads the pending list as it stands now. The answered event must already be out of it, or
// refresh would show the same event again.
void CProcessGroupEventPanel::nextOrHide() {
    CommData* data = panelCommData();
    if (data == nullptr || data->m_stProfile.triggerEvent.pendingEvents.empty())
        hide();
    else
        refresh();
}

// The awards are shown before nextOrHide, while m_nCurrSectId still names the sect they belong to.
void CProcessGroupEventPanel::processSuccessEvent() {
    refreshScene();
    if (CommData* data = panelCommData())
        processTriggerEventAwards(data->m_vTriggerEventAwards);
    nextOrHide();
}

// A failure also moves on, so the panel is rebuilt from the current pending list or closed, not
// left with the rejected choice.
void CProcessGroupEventPanel::processFailedEvent(int32_t code) {
    std::string text;
    getErrMsg(code, text);
    Toast::show(text, false, kGroupEventToastSeconds, 0.0f);
    refreshScene();
    nextOrHide();
}

// Joins all awards into one toast. Each ends in its count and a space, so counts of 5 and 20 give
// a first name with "+5 " and a second with "+20 ". Nothing is shown for an empty list.
void CProcessGroupEventPanel::processTriggerEventAwards(const std::vector<ORVL::TAwardCF>& awards) {
    if (awards.empty())
        return;
    ConfigManager* config = panelConfig();
    std::string text = kGroupEventAwardLead;
    for (const ORVL::TAwardCF& award : awards) {
        // Prestige is named with its sect in front, as in the option cells.
        if (award.type == kGroupEventPrestigeAward)
            text += getSectNameByID(m_nCurrSectId);
        if (config != nullptr)
            text += config->getCommItemName(award.type, award.id);
        text += "+" + std::to_string(award.count) + " ";
    }
    Toast::show(text, false, kGroupEventToastSeconds, 0.0f);
}

// Closing sends no request, so the pending events stay in the profile and can be shown again
// later.
bool CProcessGroupEventPanel::closePanelItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
