/*
 * Shows the player's tasks by kind in tabs, with score boxes, claims and a refresh of the
 * challenge tasks that is free after a wait. Showing the scene sends a query; execute takes the
 * replies and calls buildTaskTab, which rebuilds the tabs from CommData and goes through
 * setFocusTab to the rows, the score area and the countdown. Taps arrive in itemAction and lead to
 * a tab change, a request or the award panel. m_nCurTab steers nearly every drawing method, so it
 * must be set before they run. The members for score, claims and details are copies of the current
 * kind's data, filled by buildTaskList.
 */
#include "TaskCenterScene.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>

#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "List.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TaskLineItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace taskcenterscene {
const char* const kChallengePlus = "挑战活跃+";
const char* const kDailyPlus = "日常活跃+";
const char* const kEscortPlus = "镖局经验+";
const char* const kFree = "免费";
const char* const kFreeAfter = "后免费";
const char* const kRefreshed = "任务刷新成功";
const int kScoreFont = 20;
const int kRefreshFont = 16;
const int32_t kScoreRed = static_cast<int32_t>(0xFFFF0000);
const int32_t kScoreGreen = static_cast<int32_t>(0xFF00FF00);
const int32_t kWhite = static_cast<int32_t>(0xFFFFFFFF);
const int32_t kActivityAward = 28;
const float kBoxScale = 0.8f;
const int kCentred = 1;
// Must equal the length of the character string in newDigits: ten digits and the plus sign.
const int kGlyphs = 11;

// Progress over target; a target of 0 (or below) counts as done, so the ratio is finite.
double progressRatio(const ORVL::TTaskDetail& t) {
    return t.target > 0 ? static_cast<double>(t.progress) / static_cast<double>(t.target) : 1.0;
}

// Claimed tasks rank below every other status; the rest by their value.
int64_t limitRank(int32_t status) {
    // Worked in 64 bits because the rank for claimed tasks, -2147483649, lies one below the
    // smallest 32-bit value. No status can therefore tie with it or fall below it.
    return status == TASK_STATUS_GOT ? static_cast<int64_t>(INT32_MIN) - 1 : status;
}

// Makes a centred text drawn with sprite glyphs. Character i of the string uses action i, so "0"
// is action 0 and "+" is action 10; the order of the string and of the sprite's actions must
// agree.
ImageText* newDigits(CProject* project, int object) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(project, object));
    int* actions = new int[kGlyphs];
    for (int i = 0; i < kGlyphs; ++i)
        actions[i] = i;
    auto* text = new ImageText(new std::string("0123456789+"), glyphs, actions, kGlyphs);
    text->setAlign(ImageText::ALIGN_CENTER);
    text->setFocusable(false);
    return text;
}

// Takes and deletes every item of a list, and scrolls it back to the top.
void dropRows(List* list) {
    deleteAllListItem(*list);
    list->setViewPortY(0);
}
} // namespace taskcenterscene

// Least progress first: a task at 1 of 4 (0.25) comes before one at 3 of 4 (0.75), and finished
// ones go last. The ratio is finite for a target of 0 too, which keeps this a valid ordering for
// std::sort.
bool sortTaskList(const ORVL::TTaskDetail& a, const ORVL::TTaskDetail& b) {
    return taskcenterscene::progressRatio(a) < taskcenterscene::progressRatio(b);
}

// Higher rank first, so claimed tasks end at the bottom. Tasks of equal status may come out in
// either order, since std::sort is not stable.
bool sortLimitTaskList(const ORVL::TTaskDetail& a, const ORVL::TTaskDetail& b) {
    return taskcenterscene::limitRank(a.state) > taskcenterscene::limitRank(b.state);
}

// The layout is loaded first because the areas and sprites below are looked up in it. The score
// and refresh areas must exist before refreshOutInfo at the end, which uses their texts and bar
// without testing them.
TaskCenterScene::TaskCenterScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pTabList = new List();
    // A missing layout area leaves the list without bounds but still created, so the other methods
    // can use m_pTabList and m_pTaskList without a null test.
    if (CABase* area = base(kTabListBase))
        m_pTabList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pTabList);
    m_pTaskList = new List();
    if (CABase* area = base(kTaskListBase))
        m_pTaskList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pTaskList);
    m_pYuanbaoText = newNormalValueString(base(kYuanbaoBase), "");
    m_pYuanbaoText->setFocusable(false);
    append(m_pYuanbaoText);
    if (auto* banner = dynamic_cast<CSprite*>(sprite(kBannerTag))) {
        banner->m_bPressEffect = false;
        banner->setFocusable(false);
    }
    buildScoreArea();
    buildRefreshArea();
    m_pAwardPanel = new CCommAwardPanel(this, kAwardPanelTitle, true);
    refreshOutInfo();
}

void TaskCenterScene::buildScoreArea() {
    namespace k = taskcenterscene;
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pScoreText = newNormalValueString(base(kScoreTextBase), "");
    m_pScoreText->setAlign(k::kCentred);
    m_pScoreText->setSupportRichTxt(true);
    m_pScoreText->setFocusable(false);
    append(m_pScoreText);

    m_pScoreBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
    m_pScoreBar->setImages(images);
    m_pScoreBar->setValTextVisible(false);
    m_pScoreBar->setFocusable(false);
    append(m_pScoreBar);

    // Boxes are numbered from 1 as in boxSprite, while the label and decoration arrays start at 0,
    // hence the n - 1.
    for (int n = 1; n <= kBoxes; ++n) {
        CABase* box = boxSprite(n);
        if (box == nullptr)
            continue;
        // Its two looks are not claimable and claimable, never a pressed one.
        if (auto* s = dynamic_cast<CSprite*>(box))
            s->m_bPressEffect = false;
        // The daily tab moves box 3 to the end of the bar, so its place in the layout is kept here
        // for refreshOutInfo to restore on the challenge tab.
        if (n == 3) {
            m_nBox3X = box->getX();
            m_nBox3Y = box->getY();
        }
        // The scale centre is the middle of the box, so it shrinks in place. The label and
        // decoration below are placed by the unscaled size.
        box->setScaleCenter(box->getWidth() / 2, box->getHeight() / 2);
        box->setScale(k::kBoxScale);
        const int bottom = box->getY() + box->getHeight();
        // The decoration goes first, so the threshold label reads on top of it.
        CSprite* deco = copyProjectSprite(getProject(), kBoxDecoObject);
        // An empty sprite stands in when the project has no such object, so the pointer in
        // m_pBoxDecos can be used without a test.
        if (deco == nullptr)
            deco = new CSprite(nullptr);
        deco->setPosition(box->getX() + 20, bottom - 20);
        deco->setFocusable(false);
        // The decoration overlaps the box, and must not take the taps meant for it.
        deco->m_bClickable = false;
        append(deco);
        m_pBoxDecos[n - 1] = deco;
        ImageText* label = k::newDigits(getProject(), kLabelDigitsObject);
        label->initBound(box->getX(), bottom - 30, box->getWidth() + 20, 30);
        append(label);
        m_pBoxLabels[n - 1] = label;
    }
}

void TaskCenterScene::buildRefreshArea() {
    namespace k = taskcenterscene;
    CABase* free = sprite(kFreeRefreshTag);
    // The labels reach 20 beyond the button on both sides and so keep its centre. For a button at
    // 100 with width 80, the label runs from 80 to 200, and both are centred on 140.
    const int x = free != nullptr ? free->getX() - 20 : 0;
    const int w = free != nullptr ? free->getWidth() + 40 : 0;
    // Both labels share x, width and style and differ only in y: one stands 18 above the button,
    // the other starts at its bottom edge.
    auto label = [this, x, w](int y) {
        auto* item = new StringItem();
        item->setFontHeight(k::kRefreshFont);
        item->setAlign(k::kCentred);
        item->setFrontColor(0xFFFFFFFF);
        item->setFocusable(false);
        item->initBound(x, y, w, k::kRefreshFont + 4);
        append(item);
        return item;
    };
    m_pRefreshAwardText = label(free != nullptr ? free->getY() - 18 : 0);
    m_pRefreshTimeText = label(free != nullptr ? free->getY() + free->getHeight() : 0);
    m_pCostDigits = k::newDigits(getProject(), kCostDigitsObject);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kCostBase))
        m_pCostDigits->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    // The price is read from the configuration once, here; later methods only show or hide it.
    m_pCostDigits->setString(m_pConfigManager->getCommConf(ORVLDef::CHALLENGE_TASK_REFRESH_CONSUME_NUM).c_str());
    m_pCostDigits->setVisible(false);
    append(m_pCostDigits);
}

// Tabs and rows go first, while the lists that hold them still exist. removeAll then detaches the
// scene's children before they are deleted one by one, so the scene does not keep pointers to
// deleted components.
TaskCenterScene::~TaskCenterScene() {
    clearTaskTypeList();
    clearTaskList();
    removeAll();
    delete m_pTabList;
    delete m_pTaskList;
    delete m_pYuanbaoText;
    delete m_pScoreText;
    delete m_pScoreBar;
    delete m_pRefreshAwardText;
    delete m_pRefreshTimeText;
    delete m_pCostDigits;
    for (int n = 0; n < kBoxes; ++n) {
        delete m_pBoxLabels[n];
        delete m_pBoxDecos[n];
    }
    delete m_pAwardPanel;
}

CABase* TaskCenterScene::sprite(int tag) {
    return m_pScene != nullptr ? m_pScene->GetSprite(tag) : nullptr;
}

void TaskCenterScene::showSprite(int tag, bool on) {
    if (CABase* s = sprite(tag))
        s->setVisible(on);
}

// Any number other than 1 or 2 gives box 3, so callers must keep n within 1 to kBoxes.
CABase* TaskCenterScene::boxSprite(int n) {
    return sprite(n == 1 ? kBox1Tag : n == 2 ? kBox2Tag : kBox3Tag);
}

void TaskCenterScene::showMap(const TScenePara*) {}

void TaskCenterScene::showNotify() {
    SceneBase::showNotify();
    // A cached screen shown again starts empty on tab 0 until 230 comes back.
    m_nCurTab = 0;
    clearTaskTypeList();
    clearTaskList();
    // Tabs a player can tap are numbered from 1, so with tab 0 the score bar, banner, boxes and
    // refresh area are all hidden until the reply selects a real tab.
    refreshOutInfo();
    requestTaskInfo();
}

void TaskCenterScene::hideNotify() {
    SceneBase::hideNotify();
}

// Runs on each frame; refreshTime itself returns early unless the challenge tab is open and the
// second has changed.
void TaskCenterScene::handle(float dt) {
    SceneBase::handle(dt);
    refreshTime();
}

void TaskCenterScene::requestTaskInfo() {
    ORVL::TGetAllTaskParamIn in;
    in.requestFlag = 1;
    queueSceneRequest(*this, CMD_GET_TASK_INFO, in, true, true);
}

// The caller decides whether the refresh is free, and the flag is sent as 1 or 0. The new tasks
// are drawn only when execute gets the reply.
void TaskCenterScene::requestTaskRefresh(int kind, bool free) {
    ORVL::TRefreshTaskParamIn in;
    in.taskKind = kind;
    in.free = free ? 1 : 0;
    queueSceneRequest(*this, CMD_REFRESH_TASK_INFO, in, true, true);
}

// The notices hang on the tabs but are deleted here through m_vTabNotices. They must be taken off
// before dropRows deletes the tabs, or both could reach the same notice. The vector does not
// record which tab holds which notice, so each pairing is tried.
void TaskCenterScene::clearTaskTypeList() {
    for (Component* tab : m_pTabList->getList())
        for (CAction* notice : m_vTabNotices)
            tab->remove(notice);
    for (CAction* notice : m_vTabNotices)
        delete notice;
    m_vTabNotices.clear();
    taskcenterscene::dropRows(m_pTabList);
}

void TaskCenterScene::clearTaskList() {
    taskcenterscene::dropRows(m_pTaskList);
}

// Rebuilds the whole tab bar from CommData and then opens the given tab, so replies need only this
// one call to bring the screen up to date.
void TaskCenterScene::buildTaskTab(int tab) {
    clearTaskTypeList();
    int position = 0;
    for (const auto& [kind, list] : m_pCommData->m_mapTaskLists) {
        // The position advances for kinds without tasks too, so a tab's look depends on its kind's
        // place in the map and not on how many tabs are shown. If the second kind is empty, the
        // third still gets kFirstTabObject + 2.
        const int object = kFirstTabObject + position;
        ++position;
        if (list.details.empty())
            continue;
        CSprite* tabSprite = copyProjectSprite(getProject(), object);
        if (tabSprite == nullptr)
            tabSprite = new CSprite(nullptr);
        // The object number is the tab's identity: placeTabs compares it and itemAction turns it
        // back into a tab number.
        tabSprite->setIntValue(0, object);
        tabSprite->Component::m_bClickable = true; // the list reports a tab's click through the component
        tabSprite->setFocusable(true);
        tabSprite->m_bPressEffect = false; // its two looks are unselected and selected
        tabSprite->setActionListener(this);
        if (m_pCommData->checkTaskCenterHasGift(kind)) {
            CAction* notice = copyProjectAction(getProject(), kNoticeObject, 0);
            if (notice != nullptr) {
                // Puts the notice in the tab's top right corner: for a tab 120 wide and a notice
                // 30 wide, x is 90.
                notice->setPosition(tabSprite->getWidth() - notice->getWidth(), 0);
                notice->setFocusable(false);
                tabSprite->append(notice);
                m_vTabNotices.push_back(notice);
            }
        }
        tabSprite->SetSubIndex(kind == tab ? 1 : 0);
        m_pTabList->insertListItem(tabSprite, static_cast<int>(m_pTabList->getList().size()));
    }
    m_pTabList->updateView();
    setFocusTab(tab);
}

// Tabs count from 1 and objects from kFirstTabObject, hence the - 1: tab 2 matches kFirstTabObject
// + 1. The selected tab gets look 1 and the others look 0.
void TaskCenterScene::placeTabs(int tab) {
    for (Component* c : m_pTabList->getList())
        if (auto* s = dynamic_cast<CSprite*>(c))
            s->SetSubIndex(s->getIntValue(0) == tab + kFirstTabObject - 1 ? 1 : 0);
}

// The tab number is stored first because buildTaskList ends in refreshOutInfo, which reads it.
void TaskCenterScene::setFocusTab(int tab) {
    m_nCurTab = tab;
    placeTabs(tab);
    buildTaskList(tab);
    showTaskAward();
    // Forces a redraw even within the same second. refreshOutInfo has just shown both refresh
    // buttons and the price on the challenge tab, and refreshTime is what hides the one that does
    // not apply.
    m_bTimeDrawn = false;
    refreshTime();
}

void TaskCenterScene::buildTaskList(int tab) {
    clearTaskList();
    auto list = m_pCommData->m_mapTaskLists.find(tab);
    if (list != m_pCommData->m_mapTaskLists.end()) {
        m_nRefreshTime = list->second.refreshTime;
        m_nScore = list->second.score;
        m_mapGotAwards = list->second.claimedScoreAwards;
        // A copy, so the sorting below leaves the order of the list in CommData alone.
        m_vTaskDetails = list->second.details;
    }
    if (tab == TASK_KIND_LIMITED) {
        std::sort(m_vTaskDetails.begin(), m_vTaskDetails.end(), sortLimitTaskList);
        // The task opening latest (open time above 0) leads; the first in order wins a tie.
        auto lead = m_vTaskDetails.end();
        int32_t latest = 0;
        for (auto it = m_vTaskDetails.begin(); it != m_vTaskDetails.end(); ++it) {
            ORVL::TTaskBasicInfoCF cf;
            m_pConfigManager->getTaskBasicInfoCF(it->taskId, cf);
            if (cf.startTime > 0 && cf.startTime > latest) {
                latest = cf.startTime;
                lead = it;
            }
        }
        // The rotation moves only the lead to the front and keeps the others in order: A, B, C
        // with C as lead becomes C, A, B. With no open time above 0 the sorted order stays.
        if (lead != m_vTaskDetails.end())
            std::rotate(m_vTaskDetails.begin(), lead, lead + 1);
    } else {
        std::sort(m_vTaskDetails.begin(), m_vTaskDetails.end(), sortTaskList);
    }
    // Worked out from the layout each time and not from the list's present height, so switching
    // tabs does not add up. Outside the challenge tab the refresh panel is hidden and its room
    // goes to the list: 300 and a panel of 60 give 360.
    int height = 0;
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTaskListBase))
        height = area->getHeight();
    if (tab != TASK_KIND_CHALLENGE)
        if (CABase* panel = sprite(kRefreshPanelTag))
            height += panel->getHeight();
    m_pTaskList->setHeight(height);
    for (size_t i = 0; i < m_vTaskDetails.size(); ++i) {
        auto* row = new TaskLineItem(this);
        // The last argument marks the first row of the limited tab, whether or not a task was
        // moved there above.
        row->setData(m_vTaskDetails[i], tab, tab == TASK_KIND_LIMITED && i == 0);
        row->setActionListener(this);
        m_pTaskList->insertListItem(row, static_cast<int>(i));
    }
    m_pTaskList->updateView();
    // Comes after the score and the claimed awards were copied, since the boxes and the score text
    // are drawn from them.
    refreshOutInfo();
}

// The thresholds are the map's keys in ascending order, so the last one is the full score. A tab
// without awards, tab 0 included, gives 0.
int32_t TaskCenterScene::getMaxScore() {
    const auto& awards = m_pCommData->m_stConfData.taskCenterAwards;
    auto kind = awards.find(m_nCurTab);
    if (kind == awards.end() || kind->second.empty())
        return 0;
    return kind->second.rbegin()->first;
}

// n counts the thresholds from 1 in ascending order: with 30, 60 and 100, n = 2 gives 60. On
// failure the threshold is 0 and the awards are left as passed in, so callers should pass an empty
// vector.
bool TaskCenterScene::getTaskAwardCF(int kind, int n, int32_t& threshold, std::vector<ORVL::TAwardCF>& awards) {
    threshold = 0;
    const auto& table = m_pCommData->m_stConfData.taskCenterAwards;
    auto found = table.find(kind);
    if (found == table.end() || n < 1 || static_cast<size_t>(n) > found->second.size())
        return false;
    auto it = found->second.begin();
    std::advance(it, n - 1);
    threshold = it->first;
    awards = it->second;
    return true;
}

// Switches both refresh buttons together. When turned on, refreshTime has to run afterwards to
// leave just one of them visible.
void TaskCenterScene::showRefreshArea(bool on) {
    showSprite(kRefreshPanelTag, on);
    showSprite(kFreeRefreshTag, on);
    showSprite(kPaidRefreshTag, on);
    m_pCostDigits->setVisible(on);
    m_pRefreshAwardText->setVisible(on);
    m_pRefreshTimeText->setVisible(on);
}

void TaskCenterScene::refreshOutInfo() {
    namespace k = taskcenterscene;
    m_pYuanbaoText->setString(std::to_string(m_pCommData->getYuanBao(1)).c_str());
    const int32_t max = getMaxScore();
    // All boxes are reset first, because the loop below only sets those that have a threshold and
    // would leave the previous tab's looks on the rest.
    for (int n = 1; n <= kBoxes; ++n) {
        if (CABase* box = boxSprite(n))
            box->SetSubIndex(0);
        m_pBoxLabels[n - 1]->setString("");
    }
    const auto& table = m_pCommData->m_stConfData.taskCenterAwards;
    auto kind = table.find(m_nCurTab);
    if (kind != table.end()) {
        int n = 0;
        for (const auto& entry : kind->second) {
            if (++n > kBoxes)
                break;
            const int32_t threshold = entry.first;
            auto got = m_mapGotAwards.find(threshold);
            // A threshold counts as claimed only if it has an entry with the value 1; a missing
            // entry means unclaimed.
            const bool claimed = got != m_mapGotAwards.end() && got->second == 1;
            // The daily tab shows its first threshold on box 3 and skips the others (1 gives 3, 2
            // gives 0). Elsewhere threshold n belongs to box n.
            const int box = m_nCurTab == TASK_KIND_DAILY ? (n == 1 ? 3 : 0) : n;
            if (box == 0)
                continue;
            // Look 1 means claimable. It is more than decoration: onBoxTap reads it back to choose
            // between a claim and a preview.
            if (!claimed && m_nScore >= threshold)
                if (CABase* sprite = boxSprite(box))
                    sprite->SetSubIndex(1);
            if (m_nCurTab != TASK_KIND_DAILY)
                m_pBoxLabels[box - 1]->setString((std::to_string(threshold) + "+").c_str());
        }
    }
    const int32_t colour = m_nScore < max ? k::kScoreRed : k::kScoreGreen;
    // The score is red below the maximum and green from it on, followed by a white slash and the
    // maximum in green. 40 of 100 shows a red 40; 100 of 100 is green on both sides.
    const std::string score = metaTag(k::kScoreFont, colour) + std::to_string(m_nScore) +
                              metaTag(k::kScoreFont, unsignedColour(k::kWhite)) + "/" +
                              metaTag(k::kScoreFont, unsignedColour(k::kScoreGreen)) + std::to_string(max);
    m_pScoreText->setRichString(score.c_str(), 0, true);
    m_pScoreBar->setMaxAndCurVal(max, m_nScore);
    const std::string award = m_pConfigManager->getCommConf(ORVLDef::REFRESH_CHALLENGE_TASK_AWARD_SCORE);
    m_pRefreshAwardText->setString(TextUtil::strToInt(award) >= 1 ? (k::kChallengePlus + award).c_str() : "");

    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kBarBase);
    const int x = area != nullptr ? area->getX() : 0, y = area != nullptr ? area->getY() : 0;
    const int w = area != nullptr ? area->getWidth() : 0, h = area != nullptr ? area->getHeight() : 0;
    const bool challenge = m_nCurTab == TASK_KIND_CHALLENGE, daily = m_nCurTab == TASK_KIND_DAILY;
    const bool scored = challenge || daily;
    m_pScoreText->setVisible(scored);
    m_pScoreBar->setVisible(scored);
    showSprite(kBannerTag, scored);
    if (CABase* banner = sprite(kBannerTag))
        banner->SetSubIndex(challenge ? 1 : 0);
    for (int n = 1; n <= kBoxes; ++n) {
        const bool shown = challenge || (daily && n == 3);
        if (CABase* box = boxSprite(n))
            box->setVisible(shown);
        m_pBoxLabels[n - 1]->setVisible(challenge);
        m_pBoxDecos[n - 1]->setVisible(challenge);
    }
    showRefreshArea(challenge);
    showSprite(kLimitedDecoTag, m_nCurTab == TASK_KIND_LIMITED);
    CABase* box3 = boxSprite(3);
    if (challenge) {
        // Size and places are set again on each call because the daily branch changes the same bar
        // and the same box 3.
        m_pScoreBar->setBarSize(w, h, 0, 0, 0);
        m_pScoreBar->setPosition(x, y);
        if (box3 != nullptr)
            box3->setPosition(m_nBox3X, m_nBox3Y);
    } else if (daily) {
        // The bar gives up 60 of its width and box 3 takes that room. With x 100 and w 400, the
        // bar ends at 440 and the box starts there.
        m_pScoreBar->setBarSize(w - 60, h, 0, 0, 0);
        m_pScoreBar->setPosition(x, y + 10 - h);
        if (box3 != nullptr)
            box3->setPosition(x + w - 60, y - 30);
    }
}

int32_t TaskCenterScene::refreshInterval() {
    return TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::CHALLENGE_TASK_REFRESH_INTERVAL));
}

void TaskCenterScene::refreshTime() {
    namespace k = taskcenterscene;
    if (m_nCurTab != TASK_KIND_CHALLENGE)
        return;
    const int32_t now = m_pCommData->getServerNow();
    // Called every frame, but the text is rebuilt only once a second, or when setFocusTab has
    // asked for a redraw.
    if (m_bTimeDrawn && now == m_nLastSecond)
        return;
    m_bTimeDrawn = true;
    m_nLastSecond = now;
    // The sum of two server numbers, held to the 32-bit range the clock text takes.
    const int64_t end =
        std::clamp<int64_t>(static_cast<int64_t>(m_nRefreshTime) + refreshInterval(), INT32_MIN, INT32_MAX);
    // Filled by getCountDownTime and then used for all three outputs. With a last refresh at 1000
    // and an interval of 600, the end is 1600; at 1300 the wait is still running, so the paid
    // button and the price show with the time left.
    bool finished = false;
    const std::string left = getCountDownTime(static_cast<int32_t>(end), now, finished);
    m_pRefreshTimeText->setString(finished ? k::kFree : (left + k::kFreeAfter).c_str());
    showSprite(kFreeRefreshTag, finished);
    showSprite(kPaidRefreshTag, !finished);
    m_pCostDigits->setVisible(!finished);
}

// Adds up the awards waiting in CommData and reports them in one toast. Activity under the daily
// key counts as daily, and under any other key as challenge.
void TaskCenterScene::showTaskAward() {
    namespace k = taskcenterscene;
    int64_t daily = 0, challenge = 0, experience = 0;
    for (const auto& [key, awards] : m_pCommData->m_mapTaskAwards) {
        for (const ORVL::TAwardCF& award : awards) {
            if (award.type == k::kActivityAward)
                (key == TASK_KIND_DAILY ? daily : challenge) += award.count;
            else if (award.type == ORVL::AWARD_PRESTIGE)
                experience += award.count;
        }
    }
    // Emptied once summed, so the next tab change does not announce the same awards again.
    m_pCommData->m_mapTaskAwards.clear();
    std::string line;
    // Skips sums of 0 or less and puts a comma only between parts. Daily 10 and experience 5 give
    // "日常活跃+10,镖局经验+5", with nothing for challenge.
    auto part = [&line](const char* caption, int64_t sum) {
        if (sum <= 0)
            return;
        if (!line.empty())
            line += ",";
        line += caption + std::to_string(sum);
    };
    part(k::kDailyPlus, daily);
    part(k::kChallengePlus, challenge);
    part(k::kEscortPlus, experience);
    if (line.empty())
        return;
    if (experience > 0)
        showEscortUpdatePanel(this);
    Toast::show(line, false, 2.0f, 0.0f);
}

bool TaskCenterScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* tapped = dynamic_cast<CSprite*>(source);
    if (tapped == nullptr)
        return false;
    // Taps come in three forms, told apart by item: null for a tab, another component for a task
    // row, and this scene for its own sprites.
    if (item == nullptr) {
        const int value = tapped->getIntValue(0);
        // The value alone could belong to some other sprite, so the tapped one must also be in the
        // tab list. Value kFirstTabObject opens tab 1.
        if (value >= kFirstTabObject && value < kFirstTabObject + 3 && m_pTabList->getListItemIndex(tapped) >= 0)
            setFocusTab(value - kFirstTabObject + 1);
        return false;
    }
    if (item != this) {
        if (dynamic_cast<TaskLineItem*>(item) != nullptr)
            onRowTap(tapped->m_nType, item);
        return true;
    }
    switch (tapped->m_nType) {
    case kBackTag:
        defaultBackAction();
        break;
    case kHelpTag:
        showFaqPanel(this, static_cast<FaqUrlTag>(kHelpFaqTag));
        break;
    case kFreeRefreshTag:
    case kPaidRefreshTag:
        if (m_nCurTab == TASK_KIND_CHALLENGE) {
            // Whether the refresh is free is worked out anew from the server's time, whichever of
            // the two buttons was tapped. With a last refresh at 1000 and an interval of 600, a
            // tap at 1700 is 700 later and so free. The difference is taken in 64 bits so it
            // cannot overflow.
            const int64_t since = static_cast<int64_t>(m_pCommData->getServerNow()) - m_nRefreshTime;
            requestTaskRefresh(TASK_KIND_CHALLENGE, refreshInterval() < since);
        }
        break;
    case kBox3Tag:
    case kBox2Tag:
    case kBox1Tag:
        onBoxTap(tapped->m_nType);
        break;
    default:
        return false;
    }
    return true;
}

void TaskCenterScene::onBoxTap(int tag) {
    int n = tag == kBox3Tag ? 3 : tag == kBox2Tag ? 2 : 1;
    CABase* box = sprite(tag);
    if (m_nCurTab == TASK_KIND_DAILY) {
        // The daily tab has one box, whatever was tapped: box 3's frame and the first threshold.
        box = boxSprite(3);
        n = 1;
    }
    const int frame = box != nullptr ? box->GetSubIndex() : 0;
    int32_t threshold = 0;
    std::vector<ORVL::TAwardCF> awards;
    // The result needs no test: on failure the vector stays empty and the next check leaves.
    getTaskAwardCF(m_nCurTab, n, threshold, awards);
    if (awards.empty())
        return;
    m_pAwardPanel->clearAndDestroyItems();
    // Look 0 opens the panel as a preview with no command (-1). Otherwise the panel gets the claim
    // to send, with the threshold in the taskId field.
    if (frame < 1) {
        m_pAwardPanel->setTitleAndCmd("", "", -1, std::nullopt, true);
    } else {
        ORVL::TGetTaskScoreAwardParamIn claim;
        claim.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
        claim.taskKind = m_nCurTab;
        claim.taskId = threshold;
        // Remembered for onClaimReply, which marks this threshold as claimed when the reply comes.
        m_nAwardId = threshold;
        m_pAwardPanel->setTitleAndCmd("", "", CMD_GET_TASK_SCORE_AWARD, CommData::AwardClaim(claim), false);
    }
    m_pAwardPanel->appendAwards(awards);
    m_pAwardPanel->show();
}

void TaskCenterScene::onRowTap(int tag, Component* item) {
    // The plain cast relies on itemAction, which calls this only after a dynamic_cast to
    // TaskLineItem has succeeded.
    auto* row = static_cast<TaskLineItem*>(item);
    if (tag == TaskLineItem::kGoTag) {
        const int32_t go = row->m_stTaskCF.gotoScene;
        // The number comes from the task's configuration, so it is checked against the allowed
        // range before it is turned into a scene index.
        if (go >= TaskLineItem::kFirstGoScene && go <= TaskLineItem::kLastGoScene)
            SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(go), nullptr, true);
    } else if (tag == TaskLineItem::kClaimTag) {
        m_nAwardId = row->m_stDetail.taskId;
        ORVL::TGetTaskScoreAwardParamIn in;
        in.taskKind = m_nCurTab;
        in.taskId = m_nAwardId;
        queueSceneRequest(*this, CMD_GET_TASK_SCORE_AWARD, in, true, true);
    }
}

// Shows the awards received and marks the claim in CommData, so that the rebuild at the end draws
// the new state without another query.
void TaskCenterScene::onClaimReply() {
    std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_vTaskScoreAwards;
    if (!awards.empty()) {
        m_pAwardPanel->clearAndDestroyItems();
        m_pAwardPanel->setTitleAndCmd("", "", -1, std::nullopt, true);
        m_pAwardPanel->appendAwards(awards);
        m_pAwardPanel->show();
        // The reference points into CommData, so this empties the shared vector; otherwise a later
        // reply without awards would show these again.
        awards.clear();
        auto list = m_pCommData->m_mapTaskLists.find(m_nCurTab);
        if (list != m_pCommData->m_mapTaskLists.end()) {
            ORVL::TTaskList& own = list->second;
            if (m_nCurTab == TASK_KIND_LIMITED) {
                // On the limited tab m_nAwardId is a task's id and the task itself turns claimed,
                // which also sends it to the bottom when sorted.
                for (ORVL::TTaskDetail& detail : own.details)
                    if (detail.taskId == m_nAwardId)
                        detail.state = TASK_STATUS_GOT;
            } else {
                // Looked up with find, so an id that is not a score threshold adds no entry and
                // changes nothing here.
                auto claimed = own.claimedScoreAwards.find(m_nAwardId);
                if (claimed != own.claimedScoreAwards.end()) {
                    claimed->second = 1;
                    m_nRefreshTime = own.refreshTime;
                    m_nScore = own.score;
                    m_mapGotAwards = own.claimedScoreAwards;
                    m_vTaskDetails = own.details;
                }
            }
        }
    }
    // Runs without awards too, so the tabs, notices and rows follow whatever CommData now holds.
    buildTaskTab(m_nCurTab);
}

bool TaskCenterScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The payload is read as a reply only after the event type and the null check above.
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_GET_TASK_INFO && notify.cmd != CMD_REFRESH_TASK_INFO &&
        notify.cmd != CMD_GET_TASK_SCORE_AWARD)
        return false;
    // A failed command shows its error and leaves the screen as it was; nothing is rebuilt.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    if (notify.cmd == CMD_GET_TASK_SCORE_AWARD) {
        onClaimReply();
    } else if (notify.cmd == CMD_REFRESH_TASK_INFO) {
        buildTaskTab(m_nCurTab);
        Toast::show(taskcenterscene::kRefreshed, false, 2.0f, 0.0f);
    } else {
        // A full answer always opens the daily tab, while a refresh or a claim stays on the tab
        // the player is on.
        buildTaskTab(TASK_KIND_DAILY);
    }
    return false;
}

} // namespace tessel
