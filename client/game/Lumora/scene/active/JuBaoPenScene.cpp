/*
 * Shows one bowl per day holding a tenth of that day's spending, and lets the player claim its
 * gifts and, from the claim time on, its savings. The constructor builds the fixed controls once;
 * refresh() then redraws the texts, the button and the day cells from the profile and the
 * configuration each time the scene is notified or an award reply has been handled. A tap on a day
 * cell or the claim button stores the chosen day in m_nSelectedDay, which the request then
 * carries. The reply comes back through execute(), which opens the award panel and refreshes, or
 * shows a dialog for an error code.
 */
#include "JuBaoPenScene.h"

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "YBAwardItem.h"
#include "YBAwardLineItem.h"
#include "app_os.h"

namespace tessel {

namespace jubaopenscene {

const int kAlignCentre = 1;
const int kAlignRight = 2;
const int kTextFont = 16;
const int kMultipleFont = 14;
const int kMarkFont = 18;
const int64_t kKeyColour = 0xFFFFED9Bu;
const int64_t kValueColour = 0xFF00FF00u;
const int32_t kDaySeconds = 86400;
// Frames of the claim button: refresh() picks one of these and switches the button's clickability
// with it.
const int kButtonOn = 0;
const int kButtonOff = 2;
const int32_t kAwardTitle = 1;

// Used for days the profile has no entry for, so that they can be bound and printed like the
// others. It lives at namespace scope because callers hold it by reference.
const ORVL::TCornucopiaDb kEmptyBowl{};

// A bowl without gifts counts as having nothing left to take.
bool hasUntaken(const ORVL::TCornucopiaDb& bowl) {
    for (const ORVL::TCornucopiaAwardCF& gift : bowl.gifts)
        if (!gift.taken)
            return true;
    return false;
}

} // namespace jubaopenscene

// The studio scene is loaded before initScene(), which looks up its sprites and layout elements.
JuBaoPenScene::JuBaoPenScene(CProject* project) : SceneBase(nullptr) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

// The rows are removed here, while the list pointer can still be used and before the SceneBase
// destructor runs.
JuBaoPenScene::~JuBaoPenScene() {
    m_vThresholdLabels.clear();
    m_vMultipleLabels.clear();
    clearResource();
}

// Creates everything refresh() later writes to. The list and the labels always exist afterwards,
// so refresh() uses them unchecked; the claim button may be null and is checked there.
void JuBaoPenScene::initScene() {
    namespace k = jubaopenscene;
    m_pClaimButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kClaimSprite));
    if (CABase* title = panelSceneSprite(*this, kStudioScene, kTitleSprite))
        title->setFocusable(false);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListElement)) {
        m_pList->setPosition(area->getX(), area->getY());
        m_pList->setSize(area->getWidth(), area->getHeight());
    }
    addToRecycleList(m_pList);
    append(m_pList);
    // Makes a text at a layout element, in the key style if asked and otherwise in the value
    // style, and adds it to both the recycle list and the scene.
    auto label = [this](int element, const std::string& text, bool key = false) {
        CABase* area = panelLayoutBase(*this, kStudioScene, 0, element);
        StringItem* s = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
        addToRecycleList(s);
        append(s);
        return s;
    };
    m_pTipLabel = label(16, "消费元宝的10%将存入宝盆中");
    m_pTipLabel->setAlign(k::kAlignCentre);
    m_pTipLabel->setFontHeight(k::kTextFont);
    label(31, "存入宝盆总额", true)->setAlign(k::kAlignRight);
    m_pTotalLabel = label(32, "");
    m_pGiftTitleLabel = label(18, "存元宝得礼券");
    m_pGiftTitleLabel->setAlign(k::kAlignCentre);
    m_pGiftTitleLabel->setFontHeight(k::kTextFont);
    m_pRuleLabel = label(13, "每日消费元宝及银两的10%将存入宝盆返还给您");
    m_pRuleLabel->setFontHeight(k::kTextFont);
    m_pClaimDateLabel = label(14, "");
    // refresh() writes this text with meta tags for font and colour, which need rich text.
    m_pClaimDateLabel->setSupportRichTxt(true);
    m_pDaysLeftLabel = label(15, "");
    m_pDaysLeftLabel->setSupportRichTxt(true);
    // Starting texts, replaced by refresh() where the configuration has a gift row. The loops
    // index these arrays up to kGiftLabels, so that constant and the arrays must change together.
    const char* const multiples[] = {"x2", "x6", "x10"};
    for (int i = 0; i < kGiftLabels; ++i) {
        StringItem* s = label(22 + i, multiples[i]);
        s->setFontHeight(k::kMultipleFont);
        m_vMultipleLabels.push_back(s);
    }
    m_pTodayLabel = label(17, "0");
    m_pTodayLabel->setSupportRichTxt(true);
    const char* const thresholds[] = {"10", "100", "500"};
    for (int i = 0; i < kGiftLabels; ++i) {
        StringItem* s = label(25 + i, thresholds[i]);
        s->setAlign(k::kAlignCentre);
        s->setFontHeight(k::kTextFont);
        m_vThresholdLabels.push_back(s);
    }
    if (auto* voucher = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kVoucherSprite))) {
        voucher->SetSubIndex(1);
        // itemAction() has no case for this sprite, so it neither takes taps nor shows a press.
        voucher->m_bClickable = false;
        voucher->m_bPressEffect = false;
    }
}

void JuBaoPenScene::showMap(const TScenePara*) {}

void JuBaoPenScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

// Leaves the list empty and scrolled to the top. The cell pointers are dropped along with the rows
// they were grouped in, so none is used after its row has gone.
void JuBaoPenScene::clearResource() {
    if (m_pList != nullptr) {
        deleteAllListItem(*m_pList);
        m_pList->setViewPortY(0);
    }
    m_vDayCells.clear();
}

// Rebuilds the day cells from scratch rather than updating them, and keeps the player's scroll
// position.
void JuBaoPenScene::refresh() {
    namespace k = jubaopenscene;
    // Read before clearResource(), which sets the offset to 0; it is put back once the new rows
    // are in.
    const int viewY = m_pList->m_nViewPortY;
    clearResource();
    const ORVL::TNewYearLottery& state = m_pCommData->m_stProfile.newYearLottery;
    const int32_t now = m_pCommData->getServerNow();

    const tm claim = timeToStr(state.claimTime);
    m_pClaimDateLabel->setString((metaTag(k::kMarkFont, k::kKeyColour) +
                                  "领取时间:" + metaTag(k::kMarkFont, k::kValueColour) + std::to_string(claim.tm_mon) +
                                  "月" + std::to_string(claim.tm_mday) + "日")
                                     .c_str());
    std::string left;
    // Without a claim time the full 15 days are shown. Before it, only whole days count: 90000
    // seconds left gives 1, and 3600 gives 0. The subtraction is widened to 64 bits so it cannot
    // overflow.
    if (state.claimTime <= 0)
        left = "15天";
    else if (now < state.claimTime)
        left = std::to_string((static_cast<int64_t>(state.claimTime) - now) / k::kDaySeconds) + "天";
    else
        left = "0天";
    m_pDaysLeftLabel->setString(
        (metaTag(k::kMarkFont, k::kKeyColour) + "离领取日期还有:" + metaTag(k::kMarkFont, k::kValueColour) + left)
            .c_str());

    // A current day without an entry reads as 0 and turns the claim button off.
    const auto today = state.bowls.find(state.currentBowl);
    const bool claimable = today != state.bowls.end() && k::hasUntaken(today->second);
    m_pTodayLabel->setString(today == state.bowls.end() ? "0"
                                                        : std::to_string(today->second.yuanBaoSpent / 10).c_str());
    if (m_pClaimButton != nullptr) {
        m_pClaimButton->SetSubIndex(claimable ? k::kButtonOn : k::kButtonOff);
        m_pClaimButton->m_bClickable = claimable;
        m_pClaimButton->m_bPressEffect = claimable;
    }

    const std::vector<ORVL::TCornucopiaGiftCF>& gifts = m_pCommData->m_stConfData.cornucopiaGifts;
    if (gifts.size() > static_cast<size_t>(kGiftLabels))
        appLog("cornucopia: %zu gift rows; the screen shows the first %d\n", gifts.size(), kGiftLabels);
    // Bounded by both the configuration and the labels: fewer rows leave the remaining labels as
    // they were, and extra rows are only logged.
    for (size_t i = 0; i < gifts.size() && i < static_cast<size_t>(kGiftLabels); ++i) {
        m_vThresholdLabels[i]->setString(std::to_string(gifts[i].threshold / 10).c_str());
        const auto packet = m_pCommData->m_stConfData.packetInfos.find(gifts[i].packetId);
        // An unknown packet keeps the multiple label's previous text, though the threshold above
        // is already updated. A packet with no items clears the label instead.
        if (packet == m_pCommData->m_stConfData.packetInfos.end())
            continue;
        if (packet->second.items.empty())
            m_vMultipleLabels[i]->setString("");
        else
            m_vMultipleLabels[i]->setString(("x" + std::to_string(packet->second.items.front().count)).c_str());
    }

    // Each day's tenth on its own, in 64 bits: fifteen days of server numbers.
    int64_t total = 0;
    for (int32_t day = 1; day <= kDays; ++day) {
        auto* cell = new YBAwardItem(this);
        // itemAction() reads this value back to learn which day was tapped.
        cell->setIntValue(0, day);
        const auto bowl = state.bowls.find(day);
        const ORVL::TCornucopiaDb& b = bowl != state.bowls.end() ? bowl->second : k::kEmptyBowl;
        cell->bindData(b);
        m_vDayCells.push_back(cell);
        // Dividing per day makes the total equal the sum of the tenths: two days of 15 add 1 + 1 =
        // 2, where dividing their sum would give 3.
        total += b.yuanBaoSpent / 10;
    }
    m_pTotalLabel->setString(std::to_string(total).c_str());
    int position = 0;
    for (size_t i = 0; i < m_vDayCells.size(); i += kPerRow) {
        std::vector<Component*> group;
        // The second bound lets the last row be shorter when the days do not fill it.
        for (size_t j = i; j < i + kPerRow && j < m_vDayCells.size(); ++j)
            group.push_back(m_vDayCells[j]);
        auto* row = new YBAwardLineItem(getProject());
        row->bind(group);
        m_pList->insertListItem(row, position++);
    }
    m_pList->setViewPortY(viewY);

    // True only while a claim time is set and still ahead. The claim-period sprite and the deposit
    // texts are never shown together.
    const bool deposit = state.claimTime > 0 && now < state.claimTime;
    if (CABase* period = panelSceneSprite(*this, kStudioScene, kClaimPeriodSprite))
        period->setVisible(!deposit);
    for (StringItem* s : {m_pTipLabel, m_pGiftTitleLabel, m_pTodayLabel})
        s->setVisible(deposit);
    for (int i = 0; i < kGiftLabels; ++i) {
        m_vThresholdLabels[i]->setVisible(deposit);
        m_vMultipleLabels[i]->setVisible(deposit);
    }
}

// Both award commands send the same parameters, so m_nSelectedDay must be set before either is
// called.
void JuBaoPenScene::sendRequest(int cmd) {
    ORVL::TGetCornucopiaAwardParamIn in;
    in.bowl = m_nSelectedDay;
    queueSceneRequest(*this, cmd, in, true, false);
}

void JuBaoPenScene::sendGetCornucopiaAwardRequest() {
    sendRequest(CMD_CORNUCOPIA_AWARD);
}

void JuBaoPenScene::sendGetAllCornucopiaAwardRequest() {
    sendRequest(CMD_ALL_CORNUCOPIA_AWARD);
}

// The panel is created on first use and kept, so the previous awards are cleared before new ones
// are appended.
void JuBaoPenScene::showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards) {
    if (m_pAwardPanel == nullptr) {
        m_pAwardPanel = new CCommAwardPanel(this, jubaopenscene::kAwardTitle, true);
        addToRecycleList(m_pAwardPanel);
    }
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

// The first matching rule wins. With currentBowl 5, a tap on day 3 with an untaken gift requests
// that gift, even after the claim time. Otherwise, from the claim time on, a day with any spending
// requests its savings and an empty one gets a toast. Before that time, a past day only reports
// its tenths, and today or a later day does nothing.
void JuBaoPenScene::tapDay(int32_t day) {
    const ORVL::TNewYearLottery& state = m_pCommData->m_stProfile.newYearLottery;
    m_nSelectedDay = day;
    const auto bowl = state.bowls.find(day);
    // Today's gifts are left to the claim button, so the current day falls through to the rules
    // below.
    if (bowl != state.bowls.end() && jubaopenscene::hasUntaken(bowl->second) && day != state.currentBowl) {
        sendGetCornucopiaAwardRequest();
        return;
    }
    // The lower bound keeps an unset claim time of 0 from counting as already reached.
    if (state.claimTime >= 1 && m_pCommData->getServerNow() >= state.claimTime) {
        if (bowl != state.bowls.end() && (bowl->second.silverSpent > 0 || bowl->second.yuanBaoSpent > 0))
            sendGetAllCornucopiaAwardRequest();
        else
            Toast::showText("该宝盆当日无存款");
        return;
    }
    if (day < state.currentBowl) {
        const ORVL::TCornucopiaDb& b = bowl != state.bowls.end() ? bowl->second : jubaopenscene::kEmptyBowl;
        Toast::showText("该宝盆已存入" + std::to_string(b.yuanBaoSpent / 10) + "元宝及" +
                        std::to_string(b.silverSpent / 10) + "银两");
    }
}

bool JuBaoPenScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Scene sprites arrive with this scene as the item, day cells with a null item. Other items
    // are left unhandled.
    if (item != nullptr) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (item != this || getScene() == nullptr || sprite == nullptr)
            return false;
        switch (sprite->m_nType) {
        case kClaimSprite: {
            const ORVL::TNewYearLottery& state = m_pCommData->m_stProfile.newYearLottery;
            const auto today = state.bowls.find(state.currentBowl);
            // Checked against the profile again at the tap, since the button's state dates from
            // the last refresh. The tap counts as handled even when nothing is sent.
            if (today != state.bowls.end() && jubaopenscene::hasUntaken(today->second)) {
                m_nSelectedDay = state.currentBowl;
                sendGetCornucopiaAwardRequest();
            }
            return true;
        }
        case kHomeSprite:
            SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
            return true;
        case kTurntableSprite:
            SceneManager::getInstance()->showScene(SCENE_NEW_YEAR_TURNTABLE, nullptr, false);
            return true;
        default:
            return false;
        }
    }
    if (auto* cell = dynamic_cast<YBAwardItem*>(source)) {
        tapDay(cell->getIntValue(0));
        return true;
    }
    return false;
}

bool JuBaoPenScene::keyPressed(int key) {
    // Tested before the waiting dialog, so the back key leaves for the home even while a request
    // is pending.
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    // With a popup open and a waiting dialog present, other keys are swallowed here.
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

// Returns false only for a reply event without a payload; unrelated events and commands return
// true untouched.
bool JuBaoPenScene::execute(int event, void* payload) {
    SceneBase::execute(event, payload);
    if (event != EVENT_NET_REPLY)
        return true;
    if (payload == nullptr)
        return false;
    auto& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_CORNUCOPIA_AWARD && notify.cmd != CMD_ALL_CORNUCOPIA_AWARD)
        return true;
    // Set before the code is examined, so refusals count as handled too.
    notify.handled = true;
    std::string text;
    // This code gets its own dialog, so it must be tested before the general error branch, which
    // would also match it.
    if (notify.code == kEquipFull) {
        getErrMsg(notify.code, text);
        showEquipFullOkDialog(text.c_str(), DLG_EQUIP_FULL, SCENE_CHUANG_DANG);
        return true;
    }
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    ORVL::TGetCornucopiaAwardParamOut out;
    try {
        // Thrown so that a missing frame takes the same path as one that does not decode: a log
        // line and a refresh, with no award panel.
        if (notify.reply == nullptr)
            throw std::runtime_error("no reply frame");
        decodeReply(notify.reply->stPacks.stCallRpcFunSC.data, out);
    } catch (const std::exception& e) {
        appLog("cornucopia: the award reply does not decode: %s\n", e.what());
        refresh();
        return true;
    }
    showAwardsPanel(out.awards);
    refresh();
    return true;
}

} // namespace tessel
