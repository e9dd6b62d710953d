/*
 * Runs a scene that offers three packages, one per day, starting from the player's first charge.
 * Showing the scene queues a request; the reply arrives in execute, which redraws from the shared
 * data in m_pCommData, so the drawing code takes no values from the reply itself. A redraw refills
 * the three item lists from the configured rows, then picks for each day either a take button or a
 * state picture. Pressing a take button sends that day's packet id, and a successful answer
 * redraws the scene before the award panel opens. Days count from 1 in the methods and from 0 in
 * the arrays and configured rows.
 */
#include "CFirstInChargeScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CItemNoNameComponent.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "GiftMsg.h"
#include "ListTeardown.h"
#include "LoginMsg.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "app_os.h"

namespace tessel {

namespace first_in_charge_scene {

// Eight hours in seconds, added before dividing so that days change at midnight in UTC+8 rather
// than at midnight UTC.
const int64_t kZone8 = 8 * 3600;
const int64_t kDay = 86400;
const int kAwardTitle = 5;
const int32_t kAwardPercent = 10000;
const int kChargeTab = 1;

struct DayPlace {
    int x, y;
};
// Indexed by day minus one, like the two tables below, so the entries must stay in day order.
const DayPlace kButtonPlaces[CFirstInChargeScene::kDays] = {{678, 155}, {678, 268}, {678, 377}};
const DayPlace kStatePlaces[CFirstInChargeScene::kDays] = {{677, 149}, {677, 260}, {677, 371}};
const int kListPlaces[CFirstInChargeScene::kDays] = {CFirstInChargeScene::kDayOneListPlace,
                                                     CFirstInChargeScene::kDayTwoListPlace,
                                                     CFirstInChargeScene::kDayThreeListPlace};

// Floor division, so times before the epoch fall on the day before; in 64 bits,
// so the day after one at INT32_MAX does not wrap.
int64_t dayAtZone8(int64_t seconds) {
    // 57599 becomes 86399 and gives day 0; one second later 57600 becomes 86400 and gives day 1.
    // Below zero, -28801 becomes -1, and plain division would round that up to day 0; the second
    // branch gives -1.
    const int64_t t = seconds + kZone8;
    return t >= 0 ? t / kDay : -((-t + kDay - 1) / kDay);
}

} // namespace first_in_charge_scene

namespace fics = first_in_charge_scene;

// Puts the highest param3 first. The comparison is strict, as std::sort requires, and items with
// equal param3 may end up in either order.
bool sortFirstInPackageItem(const ORVL::TPacketItemCF& lhs, const ORVL::TPacketItemCF& rhs) {
    return lhs.param3 > rhs.param3;
}

// Counts midnights crossed, not elapsed 24-hour spans: two times one second apart give 1 if a
// UTC+8 midnight lies between them. The result is negative when now falls on an earlier day than
// then.
int32_t CFirstInChargeScene::dayDistance(int32_t now, int32_t then) {
    return static_cast<int32_t>(fics::dayAtZone8(now) - fics::dayAtZone8(then));
}

// The studio scene is loaded before init runs, because init looks up its sprites and list places
// in it.
CFirstInChargeScene::CFirstInChargeScene(CProject* project) : SceneBase(nullptr) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    init();
}

// Tiles are cleared first, while the list pointers are still set. The charged mark and the
// go-to-charge button are not deleted here: they were looked up in the studio scene, while the
// buttons and states are copies this class made.
CFirstInChargeScene::~CFirstInChargeScene() {
    clearLists();
    for (ScrollList** list : {&m_pDayOneList, &m_pDayTwoList, &m_pDayThreeList}) {
        remove(*list);
        delete *list;
        *list = nullptr;
    }
    for (CSprite** sprite : {&m_pDayOneButton, &m_pDayTwoButton, &m_pDayThreeButton, &m_pDayOneState, &m_pDayTwoState,
                             &m_pDayThreeState}) {
        // A copy is null when copyDaySprite could not make it.
        if (*sprite != nullptr) {
            remove(*sprite);
            delete *sprite;
            *sprite = nullptr;
        }
    }
    delete m_pAwardPanel;
    m_pAwardPanel = nullptr;
    // No tile's detail panel may outlive the scene it opened on.
    CItemNoNameComponent::destroyItemPanels();
}

void CFirstInChargeScene::init() {
    // The cast gives null when the lookup finds nothing or finds something other than a CSprite,
    // so later uses test the pointer first.
    m_pChargedMark = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kChargedMarkSprite));
    m_pGotoChargeButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kGotoChargeSprite));
    if (m_pGotoChargeButton != nullptr)
        m_pGotoChargeButton->registerItemActionCallback(
            this, itemaction_selector(CFirstInChargeScene::gotoChargeSceneItemAction));
    if (CABase* back = panelSceneSprite(*this, kStudioScene, kBackSprite))
        back->registerItemActionCallback(this, itemaction_selector(CFirstInChargeScene::returnItemAction));

    // Slot i of these four arrays belongs to day i + 1; a handler moved to another slot would
    // claim a different day's package.
    const SEL_ItemActionCallback takes[kDays] = {itemaction_selector(CFirstInChargeScene::getDayOneItemsItemAction),
                                                 itemaction_selector(CFirstInChargeScene::getDayTwoItemsItemAction),
                                                 itemaction_selector(CFirstInChargeScene::getDayThreeItemsItemAction)};
    CSprite** buttons[kDays] = {&m_pDayOneButton, &m_pDayTwoButton, &m_pDayThreeButton};
    CSprite** states[kDays] = {&m_pDayOneState, &m_pDayTwoState, &m_pDayThreeState};
    ScrollList** lists[kDays] = {&m_pDayOneList, &m_pDayTwoList, &m_pDayThreeList};
    for (int i = 0; i < kDays; ++i) {
        *buttons[i] = copyDaySprite(kTakeButtonObject, fics::kButtonPlaces[i].x, fics::kButtonPlaces[i].y);
        if (*buttons[i] != nullptr) {
            (*buttons[i])->Component::m_bClickable = true;
            (*buttons[i])->registerItemActionCallback(this, takes[i]);
        }
        *states[i] = copyDaySprite(kStateObject, fics::kStatePlaces[i].x, fics::kStatePlaces[i].y);
        if (*states[i] != nullptr)
            (*states[i])->setFocusable(false);
    }
    for (int i = 0; i < kDays; ++i) {
        auto* list = new ScrollList();
        // Without a layout place the list keeps its default position and size, but it is still
        // created, since fillList and the destructor use it without a null test.
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, fics::kListPlaces[i])) {
            list->setPosition(place->getX(), place->getY());
            list->setSize(place->getWidth(), place->getHeight());
        }
        append(list);
        *lists[i] = list;
    }
}

// Returns null, with nothing appended, when the project has no such object. Otherwise the sprite
// is both a child of the scene and owned by it, and the destructor removes it before deleting it.
CSprite* CFirstInChargeScene::copyDaySprite(int object, int x, int y) {
    CSprite* sprite = copyProjectSprite(getProject(), object);
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(x, y);
    append(sprite);
    return sprite;
}

// Day 1 reads slot 0 and day 3 slot 2; 0 or 4 gives null. The two lookups below follow the same
// rule.
ScrollList* CFirstInChargeScene::listOfDay(int day) const {
    const ScrollList* const lists[kDays] = {m_pDayOneList, m_pDayTwoList, m_pDayThreeList};
    return day >= 1 && day <= kDays ? const_cast<ScrollList*>(lists[day - 1]) : nullptr;
}

CSprite* CFirstInChargeScene::buttonOfDay(int day) const {
    CSprite* const buttons[kDays] = {m_pDayOneButton, m_pDayTwoButton, m_pDayThreeButton};
    return day >= 1 && day <= kDays ? buttons[day - 1] : nullptr;
}

CSprite* CFirstInChargeScene::stateOfDay(int day) const {
    CSprite* const states[kDays] = {m_pDayOneState, m_pDayTwoState, m_pDayThreeState};
    return day >= 1 && day <= kDays ? states[day - 1] : nullptr;
}

// Asks for fresh data each time the scene is shown; the day pictures are set only once a
// successful reply reaches execute.
void CFirstInChargeScene::showNotify() {
    SceneBase::showNotify();
    onRequestRefreshChargeInfo();
}

void CFirstInChargeScene::onRequestRefreshChargeInfo() {
    ORVL::TRefreshChargeInfoParamIn in;
    queueSceneRequest(*this, CMD_REFRESH_CHARGE_INFO, in, true, true);
}

void CFirstInChargeScene::onRequestGetChargeGift(int32_t packetId) {
    ORVL::TGetChargeGiftParamIn in;
    // The landed field name says gift number; the server takes and answers the packet id.
    in.giftIndex = packetId;
    queueSceneRequest(*this, CMD_GET_CHARGE_GIFT, in, true, true);
}

// Empties the lists but keeps the list objects, so refresh can fill them again.
void CFirstInChargeScene::clearLists() {
    for (int day = 1; day <= kDays; ++day) {
        ScrollList* list = listOfDay(day);
        if (list == nullptr)
            continue;
        deleteAllListItem(*list);
    }
}

// Expects an emptied list, because it inserts from position 0 and removes nothing. An unknown
// packet id is logged and leaves the list as it was.
void CFirstInChargeScene::fillList(ScrollList* list, int32_t packetId) {
    auto& packets = m_pCommData->m_stConfData.packetInfos;
    auto packet = packets.find(packetId);
    if (packet == packets.end()) {
        appLog("CFirstInChargeScene: no packet %d; its day lists nothing\n", packetId);
        return;
    }
    // Sorted in place: the award panel shows the package in this same order.
    std::vector<ORVL::TPacketItemCF>& items = packet->second.items;
    std::sort(items.begin(), items.end(), sortFirstInPackageItem);
    for (size_t k = 0; k < items.size(); ++k) {
        auto* tile = new CItemNoNameComponent(this);
        tile->setWidth(kTileWidth);
        tile->bindData(items[k].item, items[k].count);
        list->insertListItem(tile, static_cast<int>(k));
    }
}

void CFirstInChargeScene::refresh() {
    clearLists();
    const std::vector<ORVL::TFirstChargeGiftCF>& rows = m_pCommData->m_stConfData.firstChargeGifts;
    // Row 0 fills day 1. With two rows, day 3 stays empty; rows past the third are ignored.
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kDays); ++i)
        fillList(listOfDay(static_cast<int>(i) + 1), rows[i].packetId);
    // Zero stands for no charge yet. The mark and the go-to-charge button are opposites, so one of
    // the two is shown at a time.
    const int64_t chargeTime = m_pCommData->m_stLoginData.firstChargeTime;
    const bool charged = chargeTime != 0;
    if (m_pChargedMark != nullptr)
        m_pChargedMark->setVisible(charged);
    if (m_pGotoChargeButton != nullptr)
        m_pGotoChargeButton->setVisible(!charged);
    // Read once, so that all three days are judged against the same moment even if midnight passes
    // during the redraw.
    const int64_t now = m_pCommData->getServerNow();
    for (int day = 1; day <= kDays; ++day)
        drawDay(day, now, chargeTime);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// Shows either the button or the state picture and hides the other. The order of the tests
// matters: a missing entry or missing charge comes first, then an already claimed gift, and the
// calendar is consulted only for what is left.
void CFirstInChargeScene::drawDay(int day, int64_t now, int64_t chargeTime) {
    CSprite* button = buttonOfDay(day);
    CSprite* state = stateOfDay(day);
    auto showState = [&](int frame) {
        if (button != nullptr)
            button->setVisible(false);
        if (state != nullptr) {
            state->setVisible(true);
            state->SetSubIndex(frame);
        }
    };
    auto showButton = [&](int frame) {
        if (state != nullptr)
            state->setVisible(false);
        if (button != nullptr) {
            button->setVisible(true);
            button->SetSubIndex(frame);
            // A taken button stays visible but cannot take focus; only the open frame can.
            button->setFocusable(frame == kTakeOpenFrame);
        }
    };
    const auto& gifts = m_pCommData->m_stLoginData.firstChargeGifts;
    const auto entry = gifts.find(day);
    // The resting frame differs by day: 0, 1 and 2 for days 1, 2 and 3.
    const int resting = day - 1;
    if (entry == gifts.end() || chargeTime == 0) {
        showState(resting);
        return;
    }
    if (entry->second.claimed != 0) {
        showButton(kTakeTakenFrame);
        return;
    }
    // Day 2 opens on the calendar day after the first charge's, day 3 on the one
    // after that: a charge at 23:59 opens day 2 at midnight.
    const int64_t today = fics::dayAtZone8(now);
    // If the charge fell on day number 100, these are 101 and 102. On 100, day 2 shows the
    // next-day frame and day 3 its resting frame; on 101, day 2 opens and day 3 moves to the
    // next-day frame; on 102, day 3 opens too.
    const int64_t secondDay = fics::dayAtZone8(chargeTime) + 1;
    const int64_t thirdDay = secondDay + 1;
    if (day == 2 && today < secondDay) {
        showState(kStateNextDayFrame);
        return;
    }
    if (day == 3 && today < thirdDay) {
        showState(today >= secondDay ? kStateNextDayFrame : resting);
        return;
    }
    // Day 1 has no date test, so it opens as soon as there is a charge and an unclaimed entry.
    showButton(kTakeOpenFrame);
}

// Expects a day from 1 to 3. With fewer than three configured rows nothing is sent, not even for a
// day whose row exists.
void CFirstInChargeScene::takeDay(int day) {
    const std::vector<ORVL::TFirstChargeGiftCF>& rows = m_pCommData->m_stConfData.firstChargeGifts;
    if (rows.size() < static_cast<size_t>(kDays))
        return;
    onRequestGetChargeGift(rows[static_cast<size_t>(day - 1)].packetId);
}

bool CFirstInChargeScene::getDayOneItemsItemAction(XAPPNode*, XAPPNode*) {
    takeDay(1);
    return true;
}

bool CFirstInChargeScene::getDayTwoItemsItemAction(XAPPNode*, XAPPNode*) {
    takeDay(2);
    return true;
}

bool CFirstInChargeScene::getDayThreeItemsItemAction(XAPPNode*, XAPPNode*) {
    takeDay(3);
    return true;
}

bool CFirstInChargeScene::gotoChargeSceneItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg = fics::kChargeTab;
    SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
    return true;
}

bool CFirstInChargeScene::returnItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->backScene(nullptr);
    return true;
}

void CFirstInChargeScene::showAwardPanel(int32_t packetId) {
    // Built on first use and kept for later awards; the destructor deletes it.
    if (m_pAwardPanel == nullptr)
        m_pAwardPanel = new CCommAwardPanel(this, fics::kAwardTitle, true);
    std::vector<ORVL::TAwardCF> awards;
    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    const auto packet = packets.find(packetId);
    // An unknown packet still opens the panel, with an empty award list.
    if (packet == packets.end()) {
        appLog("CFirstInChargeScene: no packet %d; the award panel shows nothing\n", packetId);
    } else {
        for (const ORVL::TPacketItemCF& item : packet->second.items) {
            ORVL::TAwardCF award;
            award.type = ORVL::AWARD_ITEM;
            award.id = item.item.itemId;
            award.param2 = 0;
            award.count = item.count;
            award.param4 = fics::kAwardPercent;
            awards.push_back(award);
        }
    }
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void CFirstInChargeScene::showError(int32_t code) {
    showErrorDialog(code);
}

// Returns false even for replies it has dealt with; the handled flag in the payload is what
// records that.
bool CFirstInChargeScene::execute(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    // Every reply is this scene's: a transfer failure shows no network dialog here.
    notify->handled = true;
    switch (notify->cmd) {
    case CMD_GET_CHARGE_GIFT:
        // On an error code nothing is redrawn, so the lists and buttons keep their last
        // appearance.
        if (notify->code != 0) {
            showError(notify->code);
            break;
        }
        // The redraw comes first because it sorts the package's items in the shared data, and the
        // award panel then copies them in that order.
        refresh();
        showAwardPanel(m_pCommData->m_nChargeGiftValue);
        break;
    case CMD_REFRESH_CHARGE_INFO:
        if (notify->code != 0) {
            showError(notify->code);
            break;
        }
        refresh();
        break;
    // Replies to other commands are still marked handled above, but change nothing here.
    default:
        break;
    }
    return false;
}

} // namespace tessel
