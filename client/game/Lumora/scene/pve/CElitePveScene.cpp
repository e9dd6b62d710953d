/*
 * Runs a scene built around a chain of configured rows, fights and chests, in which the profile's
 * one-based currentStage names the row that is open. The set-up turns that stage into zero-based
 * indices and builds the map, the tip, the bar and the row items from them; afterwards the slider
 * and the map follow each other through a notification and the slider's listener. A fight or a
 * claim goes out as a request, and its reply comes back through execute, which opens the fight
 * scene or plays the chest and shows the awards. The step to the next row happens later, in the
 * observers registered when the request was sent. They read the stage from the profile again, so
 * the profile must be up to date before their notification is posted.
 */
#include "CElitePveScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CAction.h"
#include "CAddItemPanel.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCommAwardPanel.h"
#include "CElitePvePointTip.h"
#include "CPveLevelItem.h"
#include "CPveMapComponent.h"
#include "CSprite.h"
#include "CTaskAwardPanel.h"
#include "CampaignMsg.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "ProgressBar.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kEliteBackColour = 0xFF000000u;
const uint32_t kEliteMaskColour = 0x66000000u;
const int kEliteTitleX = 121;
const int kEliteTitleY = 43;
const int kEliteChestOpenWidth = 155;
const int kEliteChestOpenY = 220;
const float kEliteChestOpenScale = 1.2f;
const int kEliteStaminaShort = 135;
const int kEliteEquipFull = 146;
const int kEliteFightFail = 11029;
const int kEliteVipPrivilege = 11;
// Leaving is refused until the first chest (stage 4) is claimed.
const int kEliteLeaveFrontier = 4;
const int kEliteReturnMap = 4;
const int kEliteReturnMode = 3;
const int kEliteTeamMode = 107;
const int kEliteFailMode = 101;
// Claiming the chest at stage 4 moves the frontier to 5, so the story tied to this value follows
// the closing of that first chest's awards.
const int kEliteStoryAwardFrontier = 5;
const char kEliteLeaveRefused[] = "先领了第一个宝箱再走";
const char kEliteTaskGuideKey[] = "taskGuide";
const float kEliteToastSeconds = 2.0f;

// Sums are formed in 64 bits and brought back here, so a value past the range stops at its edge:
// 2147483648 becomes 2147483647 and does not wrap to a negative.
int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void eliteShow(int index, int arg, int arg2, int returnScene, int mode) {
    TScenePara para;
    para.arg = arg;
    para.arg2 = arg2;
    para.returnScene = returnScene;
    para.mode = mode;
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(index), &para, true);
}

} // namespace

CElitePveScene::CElitePveScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // Loaded before init, which takes the positions and sizes of its parts from this scene's
    // layout.
    loadMapScene(kStudioScene, true);
    m_pStoryPlay = new EquipStrongTrigStoryPlay(this, SCENE_ELITE_PVE);
    init();
    setBackColor(kEliteBackColour);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

CElitePveScene::~CElitePveScene() {
    // Set first, because removing the pop-ups calls notifyPopComponentRemoved, which would
    // otherwise start stories or save tasks in the middle of the teardown.
    m_bClearingPopups = true;
    removeAllPopComponent();
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The child list is dropped untouched: at the root's shutdown the shared roll
    // bar, one of the children, is deleted before the scenes.
    if (m_pChildren != nullptr)
        m_pChildren->clear();
    // Both may still refer to a child from the list just cleared.
    m_nFocusIndex = -1;
    m_pTouchSelectedComponent = nullptr;
    // The slider goes before the track it was built on. Panels that are created on first use may
    // still be null here, which delete accepts.
    delete m_pProgressBar;
    delete m_pSlider;
    delete m_pSliderTrack;
    delete m_pMapComponent;
    delete m_pTaskAwardPanel;
    delete m_pAwardPanel;
    delete m_pPointTip;
    delete m_pAddVitPanel;
    delete m_pMaskLayer;
    delete m_pStoryPlay;
}

// Takes a zero-based index, unlike the one-based frontier, and gives null outside the table, so an
// empty table needs no check of its own in the callers. The pointer leads into the configuration's
// vector and holds only as long as that vector is not changed.
const ORVL::THeroLvlCF* CElitePveScene::row(int index) const {
    const auto& rows = m_pCommData->m_stConfData.heroLvls;
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return nullptr;
    return &rows[static_cast<size_t>(index)];
}

// One-based and not clamped: it can lie past the last row once the chain is done, so comparisons
// with an index subtract 1 first.
int32_t CElitePveScene::frontier() const {
    return m_pCommData->m_stProfile.heroLvl.currentStage;
}

// With ten rows, m_nMaxIndex is 9; frontier 3 gives item 2, frontier 11 gives 10 and is held at 9,
// and frontier 0 is raised to item 0. An empty table leaves both at 0, for which row() still
// returns null.
void CElitePveScene::computeIndices() {
    const int64_t rows = static_cast<int64_t>(m_pCommData->m_stConfData.heroLvls.size());
    m_nMaxIndex = clampToInt32(std::max<int64_t>(rows - 1, 0));
    m_nCurrItem = clampToInt32(std::clamp<int64_t>(int64_t(frontier()) - 1, 0, m_nMaxIndex));
}

void CElitePveScene::init() {
    CProject* project = getProject();
    m_pMapComponent = new CPveMapComponent(this, project);
    if (CABase* base = getBaseInLayout(0, 2)) {
        m_pMapComponent->setPosition(base->getX(), base->getY());
        m_pMapComponent->setSize(base->getWidth(), base->getHeight());
    } else {
        appLog("CElitePveScene: studio scene %d has no base 2; the circle has no bounds\n", kStudioScene);
    }
    append(m_pMapComponent);

    m_pFrame = copyProjectSprite(project, kFrameSprite);
    if (m_pFrame != nullptr) {
        m_pFrame->setPosition(0, 0);
        m_pFrame->setFocusable(false);
        append(m_pFrame);
        addToRecycleList(m_pFrame);
    }
    m_pBackBtn = copyProjectSprite(project, kBackSprite);
    if (m_pBackBtn != nullptr) {
        if (CABase* base = getBaseInLayout(0, 6))
            m_pBackBtn->setPosition(base->getX(), base->getY());
        m_pBackBtn->registerItemActionCallback(this, itemaction_selector(CElitePveScene::returnBackItemAction));
        append(m_pBackBtn);
        addToRecycleList(m_pBackBtn);
    }
    // Both labels must exist before updateGlobalValue runs further down, as it writes to them
    // without a check.
    m_pStrengthLabel = newNormalValueString(getBaseInLayout(0, 3), "");
    m_pTimesLabel = newNormalValueString(getBaseInLayout(0, 4), "");
    for (StringItem* label : {m_pStrengthLabel, m_pTimesLabel}) {
        append(label);
        addToRecycleList(label);
    }

    // The tip is handed the map, so the map is built first; and the tip must stand before
    // createLevelItems, which passes it the current item.
    m_pPointTip = new CElitePvePointTip(project, this, m_pMapComponent);
    m_pPointTip->setPosition(kTipX, kTipY);
    append(m_pPointTip);

    updateGlobalValue();
    // The bar below takes its maximum and its value from these indices, so they are worked out
    // before it is built.
    computeIndices();
    m_fSliderValue = static_cast<float>(m_nCurrItem);

    m_pTitle = copyProjectSprite(project, kTitleSprite);
    if (m_pTitle != nullptr) {
        m_pTitle->setPosition(kEliteTitleX, kEliteTitleY);
        append(m_pTitle);
        addToRecycleList(m_pTitle);
    }

    m_pBarPicture = copyProjectSprite(project, kBarSprite);
    if (m_pBarPicture != nullptr)
        addToRecycleList(m_pBarPicture);
    m_pProgressBar = new ProgressBar(m_pBarPicture);
    // The maximum is the last index and not the number of rows: with ten rows it is 9, and the bar
    // is full on the last one.
    m_pProgressBar->m_fMax = static_cast<float>(m_nMaxIndex);
    m_pProgressBar->m_fValue = static_cast<float>(m_nCurrItem);
    if (CABase* base = getBaseInLayout(0, 5)) {
        m_pProgressBar->setPosition(base->getX(), base->getY());
        m_pProgressBar->setSize(base->getWidth(), base->getHeight());
    } else {
        appLog("CElitePveScene: studio scene %d has no base 5; the progress bar has no bounds\n", kStudioScene);
    }
    append(m_pProgressBar);

    // Built once but kept out of the child list; a successful claim with awards appends it, and
    // showAwardsPanel takes it out again.
    m_pMaskLayer = new Component();
    m_pMaskLayer->setPosition(0, 0);
    m_pMaskLayer->setSize(getWidth(), getHeight());
    m_pMaskLayer->setBackColor(kEliteMaskColour);

    updateProgressBar();
    createLevelItems();

    m_pTaskAwardPanel = new CTaskAwardPanel(this, project);
}

void CElitePveScene::createLevelItems() {
    const auto& rows = m_pCommData->m_stConfData.heroLvls;
    std::vector<CPveLevelItem*> items;
    // Chests compare with the unclamped frontier, fights with the clamped current item.
    const int64_t reached = int64_t(frontier()) - 1;
    int32_t fightNumber = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int64_t index = static_cast<int64_t>(i);
        ORVL::THeroLvlCF data = rows[i];
        auto* item = new CPveLevelItem(getProject());
        item->setItemIndex(static_cast<int>(i));
        item->bindData(data);
        if (data.lvlType == LEVEL_FIGHT) {
            item->setLevelType(LEVEL_FIGHT);
            // Only fights are numbered. For a fight, a chest and a fight at indices 0, 1 and 2,
            // the fights read 1 and 2.
            item->setLevelNum(++fightNumber);
            // With frontier 3, m_nCurrItem is 2: fights at 0 and 1 are passed, one at 2 is current
            // and later ones are locked.
            item->setLevelStatus(index < m_nCurrItem    ? LEVEL_PASSED
                                 : index == m_nCurrItem ? LEVEL_CURRENT
                                                        : LEVEL_LOCKED);
        } else {
            // Unknown kinds stand as chests, as the tip shows them.
            const bool known = data.lvlType >= LEVEL_GOLD_BOX && data.lvlType <= LEVEL_COPPER_BOX;
            if (!known)
                appLog("CElitePveScene: elite row %d has kind %d; shown as a chest\n", static_cast<int>(i),
                       data.lvlType);
            item->setLevelType(known ? static_cast<Level_Type>(data.lvlType) : LEVEL_GOLD_BOX);
            // The two comparisons part once the chain is done: with ten rows and frontier 11,
            // reached is 10, so a chest at index 9 shows as opened, while a fight there equals the
            // clamped m_nCurrItem of 9 and stays current.
            item->setLevelStatus(index < reached    ? LEVEL_BOX_OPENED
                                 : index == reached ? LEVEL_BOX_CURRENT
                                                    : LEVEL_BOX_LOCKED);
        }
        item->updateItem();
        items.push_back(item);
    }
    // Noted before the vector is handed to setItems, so the test below does not depend on what is
    // left in it.
    const bool any = !items.empty();
    m_pMapComponent->setItems(items, osize(kItemWidth, kItemHeight), m_nCurrItem, m_nCurrItem);
    if (any)
        updatePveLevelItem(m_pMapComponent->getPveItem(m_nCurrItem));
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(CElitePveScene::updatePveLevelItem), kRefreshPanel, nullptr);
}

void CElitePveScene::updateGlobalValue() {
    const ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    int32_t needLevel = 0;
    // Starts at 0, so a privilege check that leaves it alone adds no attempts. With an extra of 2,
    // 3 extra times in the profile and 4 used, 1 remains.
    int32_t extra = 0;
    std::string msg;
    m_pCommData->checkVipPrivilege(kEliteVipPrivilege, needLevel, msg, extra);
    m_nRemainTimes = clampToInt32(int64_t(extra) + profile.eliteExtraTimes - profile.heroLvl.challengeUsed);
    m_pStrengthLabel->setString(std::to_string(profile.strength).c_str());
    m_pTimesLabel->setString(std::to_string(m_nRemainTimes).c_str());
}

// Builds the slider anew instead of moving it, since both its range and the width of its track
// depend on the current item. Without the layout's base it leaves m_pSlider null, which
// updateSlider allows for.
void CElitePveScene::updateProgressBar() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    if (m_pSlider != nullptr) {
        // Taken out of the child list before it is deleted, so the scene keeps no pointer to a
        // dead child.
        remove(m_pSlider);
        delete m_pSlider;
        m_pSlider = nullptr;
    }
    delete m_pSliderTrack;
    m_pSliderTrack = nullptr;

    m_pProgressBar->m_fValue = static_cast<float>(m_nCurrItem);
    m_fSliderValue = m_pProgressBar->m_fValue;
    const float maximum = m_pProgressBar->m_fMax;
    // The slider may run kSliderReach past the current item, but not past the chain's end. If the
    // reach were 3, item 4 of a maximum of 9 would give 7.
    const int reach = static_cast<int>(std::min(m_fSliderValue + kSliderReach, maximum));

    CABase* base = getBaseInLayout(0, 5);
    if (base == nullptr) {
        appLog("CElitePveScene: studio scene %d has no base 5; no slider\n", kStudioScene);
        return;
    }
    m_pSliderTrack = new CSprite(nullptr);
    m_pSliderTrack->CopyFrom(base);
    m_pSliderTrack->setPosition(base->getX(), base->getY());
    // A chain of one row has nothing to divide by: its track keeps the full width.
    const int64_t width = base->getWidth();
    // Multiplies before dividing, as 7 / 9 alone would be 0 in whole numbers: a base 180 wide
    // gives 180 * 7 / 9 = 140.
    const int64_t cut = maximum >= 1.0f ? width * reach / static_cast<int64_t>(maximum) : width;
    m_pSliderTrack->setSize(clampToInt32(cut), base->getHeight());
    m_pSlider = new Slider(m_pSliderTrack, copyProjectSprite(getProject(), kThumbSprite), nullptr);
    // The range is cut in the same proportion as the track, so a value keeps its place on the full
    // bar: 4 of 7 over 140 is 80, just as 4 of 9 over 180 is.
    m_pSlider->m_fMax = static_cast<float>(reach);
    m_pSlider->m_fValue = m_fSliderValue;
    m_pSlider->doSlideProgress(m_fSliderValue);
    // Attached after the opening position is set, so that setting it cannot reach
    // onProgressChanged and move the map's focus.
    m_pSlider->setOnSliderChangeListener(this);
    append(m_pSlider);
    centre->addObserver(this, notification_selector(CElitePveScene::updateSlider), kMapSlider, nullptr);
}

// The notification's object must be a pointer to a float. The position is held within the slider's
// range, so when the map goes to 8 and the slider ends at 7, the thumb stays at 7.
void CElitePveScene::updateSlider(void* value) {
    auto* position = static_cast<float*>(value);
    if (position == nullptr)
        return;
    if (m_pSlider != nullptr) {
        m_pSlider->m_fValue = std::clamp(*position, m_pSlider->m_fMin, m_pSlider->m_fMax);
        m_pSlider->doSlideProgress(m_pSlider->m_fValue);
    }
}

// The scene keeps a whole number, 4 for 4.7, while the map gets the slider's own value without
// this truncation.
void CElitePveScene::onProgressChanged(Slider& slider, float value) {
    m_fSliderValue = std::trunc(value);
    m_pMapComponent->setFocusPveItem(slider.m_fValue);
}

void CElitePveScene::onStartTrackingTouch(Slider&, float) {}

void CElitePveScene::onStopTrackingTouch(Slider&) {}

// Serves both as the kRefreshPanel observer and as a direct call. The cast is unchecked, so
// whoever posts must pass a CPveLevelItem; null is ignored. The tip and the map's selection are
// set together here to keep them on the same item.
void CElitePveScene::updatePveLevelItem(void* item) {
    auto* level = static_cast<CPveLevelItem*>(item);
    if (level == nullptr)
        return;
    m_pPointTip->updatePveLevelItem(level);
    m_pMapComponent->updateItemSel(level);
}

int32_t CElitePveScene::getFightBg(int index) {
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    const ORVL::THeroLvlCF* r = row(index);
    // An empty list has to leave here, since the remainder below would divide by zero. With three
    // ids, a random 7 picks index 1.
    if (r == nullptr || r->fightBgIds.empty())
        return -1;
    return r->fightBgIds[static_cast<size_t>(gameRand()) % r->fightBgIds.size()];
}

void CElitePveScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    delete m_pStoryPlay;
    m_pStoryPlay = new EquipStrongTrigStoryPlay(this, SCENE_ELITE_PVE);
    if (para == nullptr)
        return;
    // The pair names the story while doStory runs and is then moved on to step 5 with flag 0. When
    // the story's dialog closes, notifyPopComponentRemoved asks for that pair, and isStoryTrig
    // refuses it because of the flag, so the story does not run on by itself.
    m_nStoryStep = 4;
    m_nStoryFlag = 1;
    m_pStoryPlay->doStory(4, 1);
    m_nStoryStep = 5;
    m_nStoryFlag = 0;
}

void CElitePveScene::showNotify() {
    SceneBase::showNotify();
    updateGlobalValue();
}

// Flag 0 refuses any step. Step 4 also needs the frontier at 1, the start of the chain; other
// steps pass here, so their conditions belong to the caller, as with step 5 after the awards.
bool CElitePveScene::isStoryTrig(int step, int flag) {
    if (flag == 0)
        return false;
    if (step == 4 && frontier() != 1)
        return false;
    return true;
}

void CElitePveScene::storyEndNotify(const ORVL::TStoryGroupCF&) {}

void CElitePveScene::gotoFightItemAction() {
    const ORVL::THeroLvlCF* r = row(m_nCurrItem);
    if (r == nullptr || r->lvlType != LEVEL_FIGHT)
        return;
    ORVL::TPKHeroLvlBossParamIn in;
    // The request counts stages from 1: the row at index 4 is sent as stage 5.
    in.stage = clampToInt32(int64_t(m_nCurrItem) + 1);
    queueSceneRequest(*this, CMD_ELITE_PVE_PK, in, true, false);
    // Settled when the request goes out, as it decides both which observer takes the win and
    // whether the reply forbids skipping. On a finished chain of ten rows the item is 9 and the
    // frontier less one is 10, so a repeated last fight does not count as the frontier's.
    m_bFrontierFight = int64_t(m_nCurrItem) == int64_t(frontier()) - 1;
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // The win's handler differs between a frontier fight and a repeat, so one left from an earlier
    // fight is dropped before the new one is added.
    centre->removeObserver(this, kFightWin);
    centre->addObserver(this,
                        m_bFrontierFight ? notification_selector(CElitePveScene::gotoNextStage)
                                         : notification_selector(CElitePveScene::statCurStateVictory),
                        kFightWin, nullptr);
    centre->addObserver(this, notification_selector(CElitePveScene::stayCurStage), kFightLoss, nullptr);
}

void CElitePveScene::getWardItemAction() {
    const ORVL::THeroLvlCF* r = row(m_nCurrItem);
    if (r == nullptr || r->lvlType == LEVEL_FIGHT)
        return;
    ORVL::TGetHeroLvlAwardParamIn in;
    queueSceneRequest(*this, CMD_ELITE_PVE_MEASURE, in, true, false);
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // The step comes by one of two ways: kNextStage when the claim brings no awards, kAwardClose
    // when the awards panel was shown. gotoNextStage removes both observers, so the way not taken
    // cannot advance the chain later.
    if (int64_t(m_nCurrItem) == int64_t(frontier()) - 1) {
        centre->addObserver(this, notification_selector(CElitePveScene::gotoNextStage), kNextStage, nullptr);
        centre->addObserver(this, notification_selector(CElitePveScene::gotoNextStage), kAwardClose, nullptr);
    } else {
        // A claim that is not at the frontier must not advance the chain, so observers left from
        // an earlier claim are taken off.
        centre->removeObserver(this, kNextStage);
        centre->removeObserver(this, kAwardClose);
    }
}

void CElitePveScene::gotoTeamSelItemAction() {
    eliteShow(SCENE_PET_MAIN, 0, 0, 0, kEliteTeamMode);
}

bool CElitePveScene::returnBackItemAction(XAPPNode*, XAPPNode*) {
    playClickSound();
    if (frontier() <= kEliteLeaveFrontier) {
        Toast::show(kEliteLeaveRefused, false, kEliteToastSeconds, 0.0f);
        return true;
    }
    // This jump is armed by notifyPopComponentRemoved after the first chest's awards. It is
    // cleared before it is used, so one leave goes to SCENE_POINTS and later ones go back along
    // the history.
    TScenePara& saved = m_pCommData->m_stGuideJump;
    if (saved.returnScene == SCENE_ELITE_PVE) {
        saved.clear();
        eliteShow(SCENE_POINTS, kEliteReturnMap, 0, SCENE_ELITE_PVE, kEliteReturnMode);
        return true;
    }
    SceneManager::getInstance()->backScene(nullptr);
    return true;
}

bool CElitePveScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_DIALOG_BUTTON) {
        // The value is the one stayCurStage gives its dialog, and the position and part come from
        // the hint stored there, so the formation opens at the place the hint names.
        if (payload != nullptr && static_cast<TDialogNotify*>(payload)->value == kEliteFightFail)
            eliteShow(SCENE_PET_MAIN, m_stFailGuide.m_nTeamPos, m_stFailGuide.m_nPart, 0, kEliteFailMode);
        return false;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_ELITE_PVE_PK:
        // The labels are refreshed before the code is looked at, so they follow the profile after
        // a refused request too.
        updateGlobalValue();
        return onFightReply(notify.code) != 0;
    case CMD_ELITE_PVE_MEASURE:
        updateGlobalValue();
        return onClaimReply(notify.code) != 0;
    case CMD_RESUME_VIT:
        updateGlobalValue();
        return CAddItemPanel::executeMsg(EVENT_NET_REPLY, payload, this) != 0;
    default:
        return true;
    }
}

int CElitePveScene::onFightReply(int code) {
    std::string text;
    // The codes with a dialog or panel of their own are tested before the general branch, which
    // would otherwise show them as plain errors.
    if (code == kEliteEquipFull) {
        getErrMsg(code, text);
        showEquipFullOkDialog(text.c_str(), DLG_EQUIP_FULL, SCENE_ELITE_PVE);
        return 0;
    }
    if (code == kEliteStaminaShort) {
        showAddVitPanel();
        return 0;
    }
    if (code != 0) {
        showErrorDialog(code);
        return 0;
    }
    m_stFightPara.m_nFightType = FIGHT_TYPE_ELITE;
    // Skipping is refused until the frontier's first win.
    m_stFightPara.m_nSkipType = m_bFrontierFight ? 1 : 0;
    m_stFightPara.m_eBattleFrom = BATTLE_FROM_ELITE;
    m_stFightPara.m_nBgIndex = getFightBg(m_nCurrItem);
    TScenePara para;
    para.returnScene = SCENE_ELITE_PVE;
    // The scene parameter carries a pointer, so the fight's data is a member that outlives this
    // call, while para itself is local.
    para.extra = &m_stFightPara;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
    return 0;
}

int CElitePveScene::onClaimReply(int code) {
    std::string text;
    if (code == kEliteEquipFull) {
        getErrMsg(code, text);
        showEquipFullOkDialog(text.c_str(), DLG_EQUIP_FULL, SCENE_ELITE_PVE);
        return 0;
    }
    if (code != 0) {
        showErrorDialog(code);
        return 0;
    }
    // With no awards no panel opens, so no closing of it could bring the step forward; kNextStage
    // is posted in its place.
    if (m_pCommData->m_vEliteMeasureAwards.empty()) {
        NotificationCenter::sharedNotificationCenter()->postNotification(kNextStage);
        return 0;
    }
    // Removing and appending again puts the mask at the end of the child list, behind no later
    // child. The button and the lock set next are undone in showAwardsPanel, so both ways out
    // below have to lead there.
    remove(m_pMaskLayer);
    append(m_pMaskLayer);
    m_pPointTip->setBtnCanTouch(false);
    ++m_nInputLockCount;
    CAction* chest = copyProjectAction(getProject(), kChestOpenSprite, kChestOpenAction);
    if (chest == nullptr) {
        // Without the animation the awards show at once.
        showAwardsPanel();
        return 0;
    }
    chest->resetAction();
    chest->m_bLoop = false;
    chest->setScale(kEliteChestOpenScale);
    // Centres the chest by its width constant: in a scene 960 wide, (960 - 155) / 2 gives 402.
    opoint at((getWidth() - kEliteChestOpenWidth) / 2, kEliteChestOpenY);
    // The time action owns the copy and deletes it when it ends.
    runAction(CCSequence::create(TimeAction::create(chest->GetActionTotalTimeOfSecond(), this, chest, &at, true),
                                 CCCallFunc::create(this, callfunc_selector(CElitePveScene::showAwardsPanel)),
                                 nullptr));
    return 0;
}

void CElitePveScene::showAddVitPanel() {
    // Made on first need and used again after that; the destructor deletes it.
    if (m_pAddVitPanel == nullptr)
        m_pAddVitPanel = new CAddItemPanel(getProject(), this, 0);
    m_pAddVitPanel->show();
}

void CElitePveScene::showAwardsPanel() {
    if (m_pAwardPanel == nullptr)
        m_pAwardPanel = new CCommAwardPanel(this, 1, true);
    // The panel is kept between claims, so the items of the last one are cleared before the new
    // awards go in.
    m_pAwardPanel->clearAndDestroyItems();
    m_pAwardPanel->appendAwards(m_pCommData->m_vEliteMeasureAwards);
    m_pAwardPanel->show();
    m_pPointTip->setBtnCanTouch(true);
    remove(m_pMaskLayer);
    // Gives back the lock taken in onClaimReply; the test keeps the count from falling below zero.
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

// A fight ends in a win or a loss, so the observer of the other outcome would stay behind for the
// next fight; both are taken off together.
void CElitePveScene::removeFightObservers() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kFightWin);
    centre->removeObserver(this, kFightLoss);
}

// The victory action is started while m_nCurrItem still names the row just done. The indices are
// then taken from the profile: a stage that went from 4 to 5 moves the item from 3 to 4, and on
// the last row the clamp leaves it where it is.
void CElitePveScene::gotoNextStage(void*) {
    if (!m_pCommData->m_stConfData.heroLvls.empty())
        m_pMapComponent->createVictoryAction();
    updateGlobalValue();
    computeIndices();
    m_fSliderValue = static_cast<float>(m_nCurrItem);
    updateProgressBar();
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, kAwardClose);
    centre->removeObserver(this, kNextStage);
    removeFightObservers();
}

// For a repeated win, and by way of stayCurStage for a loss: the item stays, so the labels and the
// tip are refreshed without working out the indices again.
void CElitePveScene::statCurStateVictory(void*) {
    updateGlobalValue();
    updatePveLevelItem(m_pMapComponent->getPveItem(m_nCurrItem));
    removeFightObservers();
}

void CElitePveScene::stayCurStage(void* object) {
    statCurStateVictory(object);
    // The check also fills m_stFailGuide, which execute reads when the dialog's button is pressed.
    // Without a hint no dialog appears.
    if (m_pCommData->isExistStrongWay(m_stFailGuide))
        showOkDialog(m_stFailGuide.m_sTips.c_str(), kEliteFightFail, EVENT_DIALOG_CONFIRM);
}

void CElitePveScene::startTask(int taskId) {
    auto& guide = m_pCommData->m_mapLocalConfig[kEliteTaskGuideKey];
    // The other marks are set to 0 first, so the task started here is the one entry left at 1. The
    // guide's map is created on first use.
    for (auto& entry : guide)
        entry.second = 0;
    guide[taskId] = 1;
    if (!m_pConfigManager->saveLocConfig())
        appLog("CElitePveScene: task %d started; the local configuration was not saved\n", taskId);
}

void CElitePveScene::finishTask(int taskId) {
    auto& guide = m_pCommData->m_mapLocalConfig[kEliteTaskGuideKey];
    for (auto& entry : guide)
        entry.second = 0;
    // Leaves the task in the map with a 0, even if it was not there before, so no task is marked
    // as running when the configuration is saved.
    guide[taskId] = 0;
    if (!m_pConfigManager->saveLocConfig())
        appLog("CElitePveScene: task %d finished; the local configuration was not saved\n", taskId);
    m_pCommData->m_stProfile.pveTaskId = 0;
    m_pTaskAwardPanel->setTaskAward(taskId);
    m_pTaskAwardPanel->show();
}

void CElitePveScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (m_bClearingPopups || c == nullptr)
        return;
    if (auto* dialog = dynamic_cast<StoryDialogPanel*>(c)) {
        // Both ids are copied before doStory, which may bring up a further dialog, so the closed
        // one is not read after that. An id below 1 means no task.
        const int started = dialog->m_nStartTaskId;
        const int finished = dialog->m_nFinishTaskId;
        m_pStoryPlay->doStory(m_nStoryStep, m_nStoryFlag);
        if (started >= 1)
            startTask(started);
        if (finished >= 1)
            finishTask(finished);
        return;
    }
    // The frontier is read from the profile and not from m_nCurrItem, so the test holds whether or
    // not gotoNextStage has already run for this closing.
    if (dynamic_cast<CCommAwardPanel*>(c) != nullptr && frontier() == kEliteStoryAwardFrontier) {
        m_nStoryStep = 5;
        m_nStoryFlag = 1;
        m_pStoryPlay->doStory(5, 1);
        // Moved on with flag 0, as in showMap, so closing the story's dialog asks for a step that
        // isStoryTrig refuses.
        m_nStoryStep = 6;
        m_nStoryFlag = 0;
        TScenePara& saved = m_pCommData->m_stGuideJump;
        saved.clear();
        // Arms the jump that returnBackItemAction uses up on the next leave.
        saved.returnScene = SCENE_ELITE_PVE;
    }
}

} // namespace tessel
