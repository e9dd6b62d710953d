// The hub turntables' construction, opening, wheel loading and taps.
#include "HubTurntableScene.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <string>

#include "AwardDetail.h"
#include "CABase.h"
#include "CAction.h"
#include "CBuisinessScene.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "CommandTable.h"
#include "CommUtil.h"
#include "ConfActivities.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "EventMsg.h"
#include "ImageText.h"
#include "List.h"
#include "LoginMsg.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace hubturntablescene {

const int kCentre = 1;
const uint32_t kGreen = 0xFF00FF00u;
const int kTextFont = 16;
const int kMinFittedFont = 8;
const int kStateOpen = 0;
const int kStateClosed = 1;
const int kDrawOpen = 0;
const int kDrawClosed = 2;
const int32_t kWeekCard = 10002;
const int32_t kMonthCard = 10003;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, so a result too large for int32
// keeps its sign.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// Takes the first row in table order whose window contains now, so an earlier row wins where
// windows overlap. The window is half-open: with closeTime 200 a row is current at 199 but not at
// 200, when the next one may open. Without a match, out is left untouched.
template <typename Row> bool firstCurrent(const std::vector<Row>& rows, int32_t now, HubTurntableRow& out) {
    for (const Row& row : rows) {
        if (row.openTime <= now && now < row.closeTime) {
            out.activeId = row.activeId;
            out.drawStart = row.drawStart;
            out.drawEnd = row.drawEnd;
            out.openTime = row.openTime;
            out.closeTime = row.closeTime;
            out.unitAmount = row.unitAmount;
            out.unitDraws = row.unitDraws;
            return true;
        }
    }
    return false;
}

// The record's four counters of one turntable.
struct Counters {
    int32_t draws = 0;
    int32_t total = 0;
    int32_t progress = 0;
};

Counters countersOf(const ORVL::TChargeDb& charge, bool chargeTurntable) {
    Counters c;
    c.draws = chargeTurntable ? charge.chargeDraws : charge.consumeDraws;
    c.total = chargeTurntable ? charge.chargeTotal : charge.consumeTotal;
    c.progress = chargeTurntable ? charge.chargeProgress : charge.consumeProgress;
    return c;
}

// A date of the device's calendar: timeToStr gives the year from 0 and the month
// from 1, strftime takes them from 1900 and from 0.
std::string dateText(int32_t at, const char* pattern) {
    tm fields = timeToStr(static_cast<long>(at));
    fields.tm_year -= 1900;
    fields.tm_mon -= 1;
    return tm2str(fields, pattern);
}

// One line in the label's width: a text wider than it at kTextFont is drawn smaller until it fits.
void setFitted(StringItem& label, const std::string& text) {
    label.setFontHeight(kTextFont);
    label.setString(text.c_str());
    // The text is measured at kTextFont first, then the font shrinks in proportion. In a label 100
    // wide, a text of 160 gives 16 * 100 / 160 = 10, while one of 400 would give 4 and is held at
    // 8, so a very long text can still be wider than the label.
    if (label.m_nTextWidth > label.getWidth() && label.m_nTextWidth > 0) {
        label.setFontHeight(std::max(kMinFittedFont, kTextFont * label.getWidth() / label.m_nTextWidth));
        label.setString(text.c_str());
    }
}

// A fontHeight of 0 or less, or a negative align, keeps what newNormalValueString gave the label.
StringItem* greenLabel(StudioWindow& page, CABase* element, int fontHeight, int align) {
    StringItem* label = newNormalValueString(element, "");
    label->m_nFocusTextColor = hubturntablescene::kGreen;
    label->m_nUnfocusableTextColor = hubturntablescene::kGreen;
    if (fontHeight > 0)
        label->setFontHeight(fontHeight);
    if (align >= 0)
        label->setAlign(align);
    label->setFocusable(false);
    page.append(label);
    page.addToRecycleList(label);
    return label;
}

} // namespace hubturntablescene

using namespace hubturntablescene;

// Does only what needs no derived class: the pure virtual makers cannot be reached before the
// derived constructor runs, so that one calls build(). The layout is copied, and the hub is kept
// as a pointer the page does not delete.
HubTurntableScene::HubTurntableScene(SceneBase* hub, CProject* project, const HubTurntableLayout& layout)
    : SceneBase(nullptr), m_stLayout(layout), m_pHubScene(hub), m_pWonGift(new ORVL::TConsumeActiveGiftCF()) {
    setProject(project);
    // A copy of its own: the buttons' and sprites' frames change with the wheel.
    loadMapScene(m_stLayout.studioScene, true);
}

// Runs once, before any reply or tap, since later methods use the labels, list and panels without
// making them. The wheel stays empty here; showNotify asks for the charge record, and the reply
// fills it through loadInfo.
void HubTurntableScene::build() {
    m_pResultPanel = newResultPanel(m_pHubScene);
    m_pResultPanel->setActionListener(this);
    addToRecycleList(m_pResultPanel);
    buildLabels();
    buildSpin();
    m_pStateSprite = sceneSprite(m_stLayout.stateSprite);
    if (m_pStateSprite != nullptr)
        m_pStateSprite->setFocusable(false);
    SceneBase* owner = m_stLayout.awardPanelOnHub && m_pHubScene != nullptr ? m_pHubScene : this;
    m_pAwardPanel = new CCommAwardPanel(owner, kAwardPanelTitle, true);
    addToRecycleList(m_pAwardPanel);
    schedule(schedule_selector(HubTurntableScene::loadMsgCallBack), kMsgSeconds);
    // Asks at once instead of waiting out the first 20 seconds; the two calls below show the
    // messages already held until the reply comes. They need m_pMsgList, so buildLabels has to
    // come earlier.
    loadMsgCallBack(0.0f);
    reSetMsg();
    updataMsg();
}

void HubTurntableScene::buildLabels() {
    m_pDateText = greenLabel(*this, layoutElement(0, m_stLayout.dateElement), kTextFont, -1);
    m_pLimitText = greenLabel(*this, layoutElement(0, m_stLayout.limitElement), 0, -1);
    m_pCostText = greenLabel(*this, layoutElement(0, m_stLayout.costElement), kTextFont, kCentre);
    // One line in its place: a price at the int32 end does not wrap onto the row below.
    m_pCostText->setMultiLine(false);
    // Characters and frames are paired by position: the digits use frames 0 to 9 and the slash
    // frame 10, so "3/12" draws frames 3, 10, 1 and 2. Without the glyph sprite m_pDrawCountText
    // stays null, which loadInfo allows for.
    if (auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject))) {
        m_pDrawCountText =
            new ImageText(new std::string("0123456789/"), glyphs, new int[11]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
        m_pDrawCountText->setAlign(ImageText::ALIGN_CENTER);
        m_pDrawCountText->setFocusable(false);
        if (CABase* place = layoutElement(0, m_stLayout.drawCountElement))
            m_pDrawCountText->initBound(place);
        // Counts at the int32 ends are wider than the place: they stay inside it.
        m_pDrawCountText->setClipRectSetting(true);
        append(m_pDrawCountText);
        addToRecycleList(m_pDrawCountText);
    }
    m_pProgressBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBar = panelProjectSprite(getProject(), kBarObject);
    m_pProgressBar->setImages(images);
    m_pProgressBar->m_nValTextFontHeight = kBarValueFont;
    m_pProgressBar->setFocusable(false);
    if (CABase* place = layoutElement(0, m_stLayout.barElement)) {
        m_pProgressBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pProgressBar->setPosition(place->getX(), place->getY() - 2);
    }
    // The value text takes the bar's width when it is made, so after the size.
    m_pProgressBar->setValTextAlign(VALTEXT_CENTER);
    m_pProgressBar->setValTextVisible(true);
    append(m_pProgressBar);
    addToRecycleList(m_pProgressBar);
    m_pPeriodSprite = sceneSprite(kPeriodSprite);
    m_pMsgList = new List();
    if (CABase* place = getBaseInLayout(0, m_stLayout.msgListElement))
        m_pMsgList->initBound(place);
    append(m_pMsgList);
    addToRecycleList(m_pMsgList);
}

void HubTurntableScene::buildSpin() {
    m_pMarker = copyProjectSprite(getProject(), kMarkerObject);
    if (m_pMarker != nullptr) {
        m_pMarker->setFocusable(false);
        m_pMarker->setVisible(false);
        append(m_pMarker);
        addToRecycleList(m_pMarker);
    }
    // Holds kSlotCount entries, null where the layout lacks an element, so a slot number from 0 to
    // 7 can index it without a size check and only the pointer needs a test.
    m_vSlotAnchors.assign(kSlotCount, nullptr);
    for (int k = 0; k < kSlotCount; ++k)
        m_vSlotAnchors[static_cast<size_t>(k)] = layoutElement(0, m_stLayout.firstSlotElement + k);
    m_pEffect = copyProjectAction(getProject(), kEffectObject, 0);
    if (m_pEffect != nullptr) {
        m_pEffect->StopAnim();
        m_pEffect->setVisible(false);
        m_pEffect->setFocusable(false);
        m_pEffect->setActionChangeListener(this);
        append(m_pEffect);
        addToRecycleList(m_pEffect);
    }
}

// Both timers are stopped first, so that neither calls into a page being torn down. clear() must
// not use the derived hooks, because the derived part is already gone at this point.
HubTurntableScene::~HubTurntableScene() {
    unschedule(schedule_selector(HubTurntableScene::loadMsgCallBack));
    unschedule(schedule_selector(HubTurntableScene::moveFlagCallback));
    clear();
    clearMsgList();
    deleteAwardDetailPanels({m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
}

CSprite* HubTurntableScene::sceneSprite(int type) {
    return dynamic_cast<CSprite*>(panelSceneSprite(*this, m_stLayout.studioScene, type));
}

CABase* HubTurntableScene::layoutElement(int layer, int element) {
    return panelLayoutBase(*this, m_stLayout.studioScene, layer, element);
}

void HubTurntableScene::showMap(const TScenePara*) {}

void HubTurntableScene::showNotify() {
    SceneBase::showNotify();
    // The marker is kept per zone under the layout's key and written only the first time a zone
    // sees the page. It stays set in memory when saving fails, so the next show does not try
    // again.
    std::map<int32_t, int32_t>& seen = m_pCommData->m_mapLocalConfig[m_stLayout.seenKey];
    if (seen.count(m_pCommData->m_nZoneId) == 0) {
        seen[m_pCommData->m_nZoneId] = 1;
        if (m_pConfigManager == nullptr || !m_pConfigManager->saveLocConfig())
            appLog("turntable: the seen marker of zone %d is not saved\n", m_pCommData->m_nZoneId);
    }
    // Each show fetches the record anew; its reply goes through execute and onReply to loadInfo,
    // which rebuilds the wheel.
    onRequestRefreshChargeInfo();
}

void HubTurntableScene::hideNotify() {
    SceneBase::hideNotify();
}

void HubTurntableScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool HubTurntableScene::keyPressed(int key) {
    if (m_pHubScene != nullptr && m_pHubScene->m_nInputLockCount > 0)
        return true;
    return SceneBase::keyPressed(key);
}

bool HubTurntableScene::currentRow(HubTurntableRow& row) const {
    const ORVL::TConfData& conf = m_pCommData->m_stConfData;
    const int32_t now = m_pCommData->getServerNow();
    return m_stLayout.charge ? firstCurrent(conf.chargeDrawActives, now, row)
                             : firstCurrent(conf.consumeActives, now, row);
}

int32_t HubTurntableScene::costPerDraw(const HubTurntableRow& row) const {
    if (row.unitDraws == 0) {
        appLog("turntable: activity %d has no draws per unit; its cost counts as 0\n", row.activeId);
        return 0;
    }
    return clamp32(static_cast<int64_t>(row.unitAmount) / row.unitDraws);
}

int32_t HubTurntableScene::drawsEarned(const HubTurntableRow& row, int32_t total) const {
    if (row.unitAmount == 0) {
        appLog("turntable: activity %d has no amount per unit; its draws earned count as 0\n", row.activeId);
        return 0;
    }
    // Multiplied before dividing so that part of a unit counts: at 3 draws per 1000, a total of
    // 700 gives 2100 / 1000 = 2, where dividing first would give 0. The product of two int32
    // values fits in 64 bits, so only the quotient is clamped.
    return clamp32(static_cast<int64_t>(total) * row.unitDraws / row.unitAmount);
}

// Brings the wheel back to empty. The page owns the cells through m_vPrizeCells, and each is
// removed before it is deleted, or the page would keep a dangling child. m_pWonGift is reset too,
// so whatever needs the last prize must read it before loadInfo runs.
void HubTurntableScene::clear() {
    for (Component* cell : m_vPrizeCells) {
        remove(cell);
        delete cell;
    }
    m_vPrizeCells.clear();
    m_vGifts.clear();
    *m_pWonGift = ORVL::TConsumeActiveGiftCF();
    if (m_pMarker != nullptr)
        m_pMarker->setVisible(false);
}

// Rebuilds the page from m_pCommData, so it can be called again after a change. It ends in one of
// three ways: no current row, a row outside its draw period, or an open draw period, and only the
// last lays cells.
void HubTurntableScene::loadInfo() {
    clear();
    m_nNeedForNextDraw = 0;
    m_bCanDraw = true;
    HubTurntableRow row;
    const bool current = currentRow(row);
    const int32_t cost = current ? costPerDraw(row) : 0;
    if (current) {
        setFitted(*m_pCostText, std::to_string(cost));
        m_pDateText->setString((dateText(row.drawStart, "%m月%d日--") + dateText(row.drawEnd, "%m月%d日")).c_str());
    }
    m_pLimitText->setString(
        m_pConfigManager != nullptr ? m_pConfigManager->getCommConf(ORVLDef::CHARGE_DRAW_TIMES_LIMIT).c_str() : "");
    if (!current) {
        if (m_pStateSprite != nullptr)
            m_pStateSprite->SetSubIndex(kStateClosed);
        m_bCanDraw = false;
        return;
    }
    const Counters counters = countersOf(m_pCommData->m_stProfile.charge, m_stLayout.charge);
    if (m_pDrawCountText != nullptr) {
        m_pDrawCountText->setString(
            (std::to_string(counters.draws) + "/" + std::to_string(drawsEarned(row, counters.total))).c_str());
        // The text sizes the label to itself: back to its place, centred and clipped in it.
        if (CABase* place = layoutElement(0, m_stLayout.drawCountElement))
            m_pDrawCountText->setSize(place->getWidth(), m_pDrawCountText->getHeight());
    }
    const int32_t now = m_pCommData->getServerNow();
    // Unlike the display window, this one leaves out its start and includes its end: with
    // drawStart 100 and drawEnd 200, draws are open from 101 to 200.
    if (row.drawStart < now && now <= row.drawEnd)
        showOpenPeriod(row, cost);
    else
        showClosedPeriod();
}

// loadInfo has already cleared the cells, so the ring stays empty while the notice is shown.
void HubTurntableScene::showClosedPeriod() {
    if (m_pStateSprite != nullptr)
        m_pStateSprite->SetSubIndex(kStateClosed);
    for (Component* c : {static_cast<Component*>(sceneSprite(kOpenSprite)), static_cast<Component*>(m_pPeriodSprite),
                         static_cast<Component*>(m_pProgressBar)})
        if (c != nullptr)
            c->setVisible(false);
    m_bCanDraw = false;
    if (CABase* notice = layoutElement(1, m_stLayout.noticeElement))
        notice->setVisible(true);
}

// Expects clear() to have run, since it adds cells without removing old ones. A gift's index is
// also its slot number, shared by m_vGifts, m_vPrizeCells and m_vSlotAnchors; onDrawReply relies
// on this to find where the marker stops.
void HubTurntableScene::showOpenPeriod(const HubTurntableRow& row, int32_t cost) {
    if (m_pStateSprite != nullptr)
        m_pStateSprite->SetSubIndex(kStateOpen);
    const Counters counters = countersOf(m_pCommData->m_stProfile.charge, m_stLayout.charge);
    m_pProgressBar->setMaxAndCurVal(cost, counters.progress);
    // With a cost of 100 and a progress of 30 the result panel is later given 70. The subtraction
    // is done in 64 bits because a negative progress could take it past int32.
    m_nNeedForNextDraw = clamp32(static_cast<int64_t>(cost) - counters.progress);
    for (Component* c : {static_cast<Component*>(sceneSprite(kOpenSprite)), static_cast<Component*>(m_pPeriodSprite),
                         static_cast<Component*>(m_pProgressBar)})
        if (c != nullptr)
            c->setVisible(true);
    if (CABase* notice = layoutElement(1, m_stLayout.noticeElement))
        notice->setVisible(false);
    m_bCanDraw = counters.draws > 0;
    const auto& tables =
        m_stLayout.charge ? m_pCommData->m_stConfData.chargeDrawGifts : m_pCommData->m_stConfData.consumeActiveGifts;
    auto gifts = tables.find(row.activeId);
    if (gifts != tables.end())
        m_vGifts = gifts->second;
    // Gifts past the eighth stay in m_vGifts but get no cell; if one of them is won, runTable
    // refuses its index.
    const size_t shown = std::min(m_vGifts.size(), static_cast<size_t>(kSlotCount));
    for (size_t i = 0; i < shown; ++i) {
        Component* cell = newPrizeCell(m_vGifts[i]);
        cell->registerItemActionCallback(this, itemaction_selector(HubTurntableScene::processSelItem));
        // Taken by touch, so a tap reaches the callback.
        cell->setFocusable(true);
        cell->Component::m_bClickable = true;
        append(cell);
        if (CABase* anchor = m_vSlotAnchors[i])
            cell->initBound(anchor);
        m_vPrizeCells.push_back(cell);
    }
    // The marker and the landing effect draw above the cells.
    for (Component* c : {static_cast<Component*>(m_pMarker), static_cast<Component*>(m_pEffect)}) {
        if (c == nullptr)
            continue;
        remove(c);
        append(c);
    }
    styleDrawButtons();
    if (auto* hub = dynamic_cast<CBuisinessScene*>(m_pHubScene))
        hub->refershTabFlag();
}

// Sets only the look of the buttons; itemAction does not read m_bCanDraw. Sprite 3 is left as it
// is when tenDrawFollows is false.
void HubTurntableScene::styleDrawButtons() {
    std::vector<int> buttons = {kOneDrawSprite};
    if (m_stLayout.tenDrawFollows)
        buttons.push_back(kTenDrawSprite);
    for (int type : buttons) {
        CSprite* button = sceneSprite(type);
        if (button == nullptr)
            continue;
        button->m_bPressEffect = m_bCanDraw;
        button->SetSubIndex(m_bCanDraw ? kDrawOpen : kDrawClosed);
    }
}

// After the base class has had its chance, item tells whose sprite was tapped: this page's or the
// result panel's. A sprite type means something only together with item, since type 1 is the
// period sprite here but closes the result on the panel. Other sprites of these two are taken
// without effect.
bool HubTurntableScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (item == this) {
        if (sprite->m_nType == kOneDrawSprite)
            onRequestLottery(1);
        else if (sprite->m_nType == kTenDrawSprite)
            onRequestLottery(10);
        return true;
    }
    if (item != nullptr && item == m_pResultPanel) {
        if (sprite->m_nType == 0 || sprite->m_nType == 1)
            afterResult();
        return true;
    }
    return false;
}

void HubTurntableScene::afterResult() {
    hideResultPanel();
    // The prize has to be read before loadInfo, whose clear() resets it.
    if (m_pWonGift->awardId == kWeekCard || m_pWonGift->awardId == kMonthCard) {
        const ORVL::TVIPCardDb& card = m_pCommData->m_stLoginData.vipCard;
        // A last draw within the card's present term means it was already running and is extended;
        // otherwise it counts as newly opened. With beginTime 1000, a lastDrawTime of 1500 gives
        // the toast, while 0 or 900 gives the dialog.
        if (card.lastDrawTime != 0 && card.lastDrawTime >= card.beginTime)
            Toast::show("你的超值卡特权时间延长了!", false, 2.0f, 0.0f);
        else
            showOkDialog("你开启了超值特权，每日可领100元宝，持续7天", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
    }
    loadInfo();
}

void HubTurntableScene::onRequestLottery(int32_t times) {
    // Kept because the reply is handled by the number asked for: 1 starts the marker, any other
    // number lists the awards.
    m_nDrawTimes = times;
    // The record's draw count defaults to 1, which the encoder leaves out.
    if (m_stLayout.charge) {
        ORVL::TDrawChargeActiveGiftParamIn in;
        in.times = times;
        queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pHubScene, m_stLayout.drawCommand, in, true);
    } else {
        ORVL::TDrawConsumeActiveGiftParamIn in;
        in.times = times;
        queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pHubScene, m_stLayout.drawCommand, in, true);
    }
}

void HubTurntableScene::onRequestRefreshChargeInfo() {
    ORVL::TRefreshChargeInfoParamIn in;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, m_pHubScene, CMD_REFRESH_CHARGE_INFO, in, true);
}

} // namespace tessel
