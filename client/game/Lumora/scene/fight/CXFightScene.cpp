/*
 * Puts a battle playback on screen and handles everything around it: backgrounds, the control bar,
 * speed, story dialogue and the way out. The constructor builds the pieces and the manager that
 * plays the report, and showMap then applies the settings of the particular fight. Speed is a
 * global setting of the root system, borrowed for the fight and given back in fightOver and in the
 * destructor. When playback ends, fightOver stops the manager and the scene's actions, then either
 * leaves for the calling scene or goes on to showFightResult. From the result, fightReturn leaves
 * and fightAgain rewinds.
 */
#include "CXFightScene.h"

#include <cstdlib>

#include "CAction.h"
#include "CCActionManager.h"
#include "CCActions.h"
#include "CFightHeadItem.h"
#include "CFightIcons.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FightDialog.h"
#include "FightUtil.h"
#include "GameRandom.h"
#include "FighttingResultPanel.h"
#include "ImageText.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

namespace {

// Scene-project sprites.
const int kBackgroundSprite = 506;
const int kClassDigitsSprite = 1271;
const int kBattlefieldSprite = 1821;
// Layout items of the battle layout.
const int kOwnPortraitItem = 6;
const int kOppPortraitItem = 7;

const uint32_t kMaskColour = 0x99000000;
const int kBarHeight = 70;
const int kBarTop = 410;
const int kBarPriority = 11;
const int kSkipFrameOpen = 0;
const int kSkipFrameLocked = 2;
// Keys for checkVipPrivilege: the first is one way to unlock the speed button, the second is
// needed for its highest level.
const int kVipSpeedPrivilege = 1;
const int kVipFastestPrivilege = 29;
// Fights started from these two scenes go straight back to them, with no result panel.
const int kGuideScene = 20035;
const int kArenaGuideScene = 20056;

// Detaches before deleting, so the parent keeps no pointer to a dead child. The pointer is taken
// by reference and nulled, which makes a second call harmless.
template <class T> void dropChild(Component* parent, T*& child) {
    if (child != nullptr) {
        parent->remove(child);
        delete child;
        child = nullptr;
    }
}

} // namespace

std::map<int, std::set<int>> CXFightScene::m_BgMap;

// PVE and elite fights have no entry, because getBgMap handles them before it looks here.
void CXFightScene::initBgMap() {
    m_BgMap.clear();
    m_BgMap[BATTLE_FROM_GUIDE] = {4};
    m_BgMap[BATTLE_FROM_ROB] = {1, 2, 3};
    m_BgMap[BATTLE_FROM_PVP] = {1, 2, 3};
    m_BgMap[BATTLE_FROM_FRIEND] = {1, 2, 3};
}

// PVE and elite fights use the given index when it is 0 to 4: 3 stays 3, while 7 draws a number
// from 0 to 4. Other origins draw from their own set, or from 0 to 4 when they have none.
int CXFightScene::getBgMap(int from, int index) {
    // The game's own random source, so a test that fixes the clock gets the same background.
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    if (from == BATTLE_FROM_PVE || from == BATTLE_FROM_ELITE) {
        if (index >= 0 && index <= 4) {
            return index;
        }
        return gameRand() % 5;
    }
    auto it = m_BgMap.find(from);
    if (it != m_BgMap.end() && !it->second.empty()) {
        // A set has no random access, so the iterator is advanced. For {1, 2, 3} a draw of 4 gives
        // 4 % 3 = 1, one step from the start, hence background 2.
        auto pick = it->second.begin();
        std::advance(pick, gameRand() % static_cast<int>(it->second.size()));
        return *pick;
    }
    return gameRand() % 5;
}

CXFightScene::CXFightScene(CProject* project) : SceneBase(nullptr) {
    m_fSpeed = kSpeedFactors[0];
    m_nSpeedLevel = 0;
    m_nBackMode = 3;
    if (SystemManager* root = SystemManager::getSystemInstance()) {
        root->ContextDestroyed();
    }
    setProject(project);
    loadMapScene(kStudioScene);
    initBgMap();

    // The mask never becomes a child. draw() paints it by hand, which is why the destructor
    // deletes it without removing it.
    m_pMask = new Component();
    m_pMask->setPosition(0, 0);
    m_pMask->setSize(getWidth(), getHeight());
    m_pMask->setBackColor(kMaskColour);
    m_pMask->setVisible(false);
    // Built but not attached; touchEventUp appends it when the player first opens the bar.
    m_pControlBar = new Component();
    m_pControlBar->setPosition(0, 0);
    m_pControlBar->setSize(getWidth(), kBarHeight);
    m_pControlBar->setBackColor(kMaskColour);
    m_pControlBar->setShowPriority(kBarPriority);

    // report() reads through the manager, so the manager must exist before anything that asks for
    // the report.
    m_pFightManager = new CXFightManager(this, m_pCommData->m_stPkReport);
    initFightQueue();
    initPlayerStringItems();
    m_vSelfDebuffItems.clear();
    m_vOppDebuffItems.clear();

    appSetKeepScreenOn(true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    playMusic("pkbackground.ogg");

    SystemManager* root = SystemManager::getSystemInstance();
    // Must be read before setSpeedLevel below overwrites the global speed; this is the value put
    // back when the fight ends.
    m_fSavedSpeed = root != nullptr ? root->getCocosFPSSpeed() : 1.0f;
    int level = 0;
    // The level chosen in an earlier fight, written by the destructor under index 0. With nothing
    // saved, playback starts at level 0.
    auto saved = m_pCommData->m_mapLocalConfig.find(kSpeedKey);
    if (saved != m_pCommData->m_mapLocalConfig.end() && !saved->second.empty()) {
        level = saved->second.begin()->second;
    }
    setSpeedLevel(level);

    CSprite* digits = sceneSprite(kClassDigitsSprite);
    for (bool isMe : {true, false}) {
        const orect r = layoutRect(isMe ? kOwnPortraitItem : kOppPortraitItem);
        // Maps each character of the string to the sprite frame of the same index, so '7' uses
        // frame 7 and '+' frame 10.
        int* frames = new int[11];
        for (int i = 0; i < 11; ++i) {
            frames[i] = i;
        }
        auto* plus = new ImageText(new std::string("0123456789+"), digits, frames, 11);
        plus->setPosition(r.left + 18, r.top + r.geth() - 18);
        plus->setSize(r.getw(), r.geth());
        plus->setFocusable(false);
        plus->setAlign(ImageText::ALIGN_CENTER);
        append(plus);
        (isMe ? m_pSelfClassPlus : m_pOppClassPlus) = plus;
    }

    m_pFightDialog = new FightDialog(this);
    // The destructor only hides the dialogue; it does not delete it, because the recycle list has
    // been given it here.
    addToRecycleList(m_pFightDialog);
}

CXFightScene::~CXFightScene() {
    // Through the host: at the root's shutdown the player model goes before the scenes.
    if (CommData* data = fightutil::commData()) {
        data->m_mapLocalConfig[kSpeedKey][0] = m_nSpeedLevel;
    }
    if (SystemManager* root = SystemManager::getSystemInstance()) {
        root->setCocosFPSSpeed(m_fSavedSpeed);
    }
    if (m_pFightDialog != nullptr) {
        m_pFightDialog->hide();
    }
    removeFirstHandMark();
    // Must come before the delete, or the scheduler would still hold a per-frame call on a dead
    // manager.
    getScheduler()->unscheduleAllForTarget(m_pFightManager);
    delete m_pFightManager;
    m_pFightManager = nullptr;
    for (std::vector<CFightHeadItem*>* items : {&m_vSelfHeadItems, &m_vOppHeadItems}) {
        for (CFightHeadItem* item : *items) {
            remove(item);
            delete item;
        }
        items->clear();
    }
    clearDebufferItems(true);
    clearDebufferItems(false);
    dropChild(this, m_pSelfPortrait);
    dropChild(this, m_pOppPortrait);
    dropChild(this, m_pSelfTypeIcon);
    dropChild(this, m_pOppTypeIcon);
    if (m_pResultPanel != nullptr) {
        // The panel is a pop-up, not an ordinary child, so dropChild would not detach it properly.
        removePopComponent(m_pResultPanel);
        delete m_pResultPanel;
        m_pResultPanel = nullptr;
    }
    delete m_pMask;
    dropChild(this, m_pSkipButton);
    dropChild(this, m_pControlBar);
    dropChild(this, m_pSpeedButton);
    dropChild(this, m_pSelfBBF);
    dropChild(this, m_pOppBBF);
    dropChild(this, m_pVsEmblem);
    // Like the mask, the background is drawn directly and was never appended, so a plain delete is
    // enough.
    delete m_pFightBg;
    dropChild(this, m_pSelfClassPlus);
    dropChild(this, m_pOppClassPlus);
    for (StringItem** text : {&m_pSelfLevelText, &m_pOppLevelText, &m_pSelfNameText, &m_pOppNameText, &m_pSelfPowerText,
                              &m_pOppPowerText, &m_pRoundText}) {
        dropChild(this, *text);
    }
}

// A missing layout item gives an empty rectangle and a log line, so the caller can still place its
// component.
orect CXFightScene::layoutRect(int index) {
    CABase* base = getBaseInLayout(0, index);
    if (base == nullptr) {
        appLog("CXFightScene: studio scene %d has no layout base %d", kStudioScene, index);
        return orect();
    }
    return orect(opoint(base->getX(), base->getY()), fightutil::sizeOf(base));
}

CSprite* CXFightScene::sceneSprite(int id) {
    return fightutil::projectSprite(m_pProject, id);
}

const ORVL::TPKReport& CXFightScene::report() {
    return m_pFightManager->getPKReport();
}

// Without parameters only the battlefield pictures are rebuilt; fight type, skip type, background
// and return scene keep their earlier values.
void CXFightScene::showMap(const TScenePara* para) {
    if (para == nullptr) {
        initBBF();
        return;
    }
    SceneBase::showMap(para);
    m_nPreSceneIndex = para->returnScene;
    // The cast is unchecked: whoever opens this scene must pass a tag_FightPara, or null, as
    // extra.
    if (const auto* fight = static_cast<const tag_FightPara*>(para->extra)) {
        m_nFightType = fight->m_nFightType;
        m_nSkipType = fight->m_nSkipType;
        setSkipButtonFrame();
        // showMap can run more than once on the same scene, so the earlier background is released
        // before its replacement is made.
        delete m_pFightBg;
        m_pFightBg = fightutil::effectCopy(m_pProject, kBackgroundSprite,
                                           getBgMap(fight->m_eBattleFrom, fight->m_nBgIndex), true);
    }
    m_pMask->setVisible(false);
    if (m_pVsEmblem != nullptr) {
        // Ranked fights show the emblem's second frame and take the type sprites off all the
        // heads.
        if (m_nFightType == FIGHT_TYPE_RANK) {
            m_pVsEmblem->SetSubIndex(1);
            for (std::vector<CFightHeadItem*>* items : {&m_vSelfHeadItems, &m_vOppHeadItems}) {
                for (CFightHeadItem* item : *items) {
                    item->setTypeSprite(opoint(0, 0), nullptr, nullptr);
                }
            }
        } else {
            m_pVsEmblem->SetSubIndex(0);
        }
    }
    initBBF();
}

// Starts by dropping the old pictures, so repeated calls do not stack them. An id of 0 or less
// means that side has no battlefield.
void CXFightScene::initBBF() {
    dropChild(this, m_pSelfBBF);
    dropChild(this, m_pOppBBF);
    const ORVL::TPKReport& r = report();
    if (r.selfBattlefieldId > 0) {
        m_pSelfBBF = fightutil::effectCopy(m_pProject, kBattlefieldSprite, r.selfBattlefieldId, true);
        m_pSelfBBF->setFocusable(false);
        m_pSelfBBF->setScaleCenter(0, 0);
        m_pSelfBBF->setScale(0.8f);
        m_pSelfBBF->setPosition(10, 70);
        append(m_pSelfBBF);
    }
    if (r.oppBattlefieldId > 0) {
        m_pOppBBF = fightutil::effectCopy(m_pProject, kBattlefieldSprite, r.oppBattlefieldId, true);
        m_pOppBBF->setFocusable(false);
        m_pOppBBF->setScaleCenter(0, 0);
        // The negative factor mirrors the picture around its left edge, so it extends leftwards
        // from x 790. A picture 100 wide would cover 710 to 790.
        m_pOppBBF->setScaleX(-0.8f);
        m_pOppBBF->setScaleY(0.8f);
        m_pOppBBF->setPosition(790, 70);
        append(m_pOppBBF);
    }
}

void CXFightScene::handle(float dt) {
    SceneBase::handle(dt);
}

void CXFightScene::draw() {
    if (!m_bVisible) {
        return;
    }
    // Background and mask are painted before the children, so the mask darkens the background but
    // not the components appended to the scene. The offset is taken back before SceneBase::draw
    // runs.
    appGlTranslate(m_nX, m_nY);
    if (m_pFightBg != nullptr) {
        m_pFightBg->draw();
    }
    if (m_pMask->isVisible()) {
        m_pMask->draw();
    }
    appGlTranslate(-m_nX, -m_nY);
    SceneBase::draw();
}

void CXFightScene::setRoundNum(int n) {
    m_nRoundNum = n;
    m_pRoundText->setString(("回合" + std::to_string(n)).c_str());
}

// ---- control bar, skip and speed ----

void CXFightScene::hideControlBar() {
    // The bar is only detached and stays alive for the next opening. The index test allows calls
    // while it is already hidden, as when a fight is skipped.
    if (getComponentIndexOf(m_pControlBar) >= 0) {
        remove(m_pControlBar);
    }
    m_pSkipButton->setVisible(false);
    m_pSpeedButton->setVisible(false);
}

// An open dialogue takes the tap first, and closing it lets the waiting story attack go on.
// Otherwise the tap shows or hides the control bar, until the fight state is END.
bool CXFightScene::touchEventUp(int x, int y) {
    if (isFightDialogShowed()) {
        m_pFightDialog->hide();
    } else if (m_pFightManager != nullptr && m_pFightManager->getFightState() != FIGHT_STATE_END) {
        if (m_pSkipButton->isVisible()) {
            // The bar starts at y 410 and is 70 high, so a tap at 430 lands on it and leaves it
            // open, while one at 200 closes it.
            if (y < kBarTop) {
                hideControlBar();
            }
        } else {
            m_pControlBar->setPosition(0, kBarTop);
            if (getComponentIndexOf(m_pControlBar) < 0) {
                append(m_pControlBar);
            }
            m_pSkipButton->setVisible(true);
            m_pSpeedButton->setVisible(true);
        }
    }
    return SceneBase::touchEventUp(x, y);
}

void CXFightScene::setSkipButtonFrame() {
    const bool open = m_nSkipType == 0;
    m_pSkipButton->SetSubIndex(open ? kSkipFrameOpen : kSkipFrameLocked);
    m_pSkipButton->m_bPressEffect = open;
}

// Skipping only sets the manager's state; its next per-frame step then runs the normal end. The
// other skip types change nothing and just tell the player why.
bool CXFightScene::skipItemAction(XAPPNode*, XAPPNode*) {
    if (m_nSkipType == 0) {
        hideControlBar();
        m_pFightManager->setFightState(FIGHT_STATE_END);
    } else if (m_nSkipType == 2) {
        Toast::showText("少侠莫急，任意一方阵亡两人后方可使用!");
    } else {
        Toast::showText("少侠战况不明,首胜后方可跳过!");
    }
    return true;
}

// Positions count from 1, so reaching 3 means two fighters of that side have fallen. Type 2 then
// becomes 0 for good; other locked types are not opened here. Called at the start of each round.
void CXFightScene::updateSkipType(int selfPosition, int oppPosition) {
    if (m_nSkipType == 2 && (selfPosition >= 3 || oppPosition >= 3)) {
        m_nSkipType = 0;
        setSkipButtonFrame();
    }
}

// Either the privilege or a high enough level will do; the level needed comes from the
// configuration.
bool CXFightScene::isCanFightAddSpeed() {
    int32_t need = 0, value = 0;
    std::string message;
    if (m_pCommData->checkVipPrivilege(kVipSpeedPrivilege, need, message, value)) {
        return true;
    }
    return m_pCommData->m_stProfile.avatarLvl >=
           TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::ACCELERATION_PK_LVL));
}

// Unknown levels, such as an odd saved value, fall back to 0, which also keeps the index into
// kSpeedFactors in range. Button frame and global speed are set together here so they cannot drift
// apart.
void CXFightScene::setSpeedLevel(int level) {
    if (level != 1 && level != 2) {
        level = 0;
    }
    m_nSpeedLevel = level;
    m_fSpeed = kSpeedFactors[level];
    if (m_pSpeedButton != nullptr) {
        m_pSpeedButton->SetSubIndex(level);
    }
    if (SystemManager* root = SystemManager::getSystemInstance()) {
        root->setCocosFPSSpeed(m_fSpeed);
    }
}

bool CXFightScene::addSpeedItemAction(XAPPNode*, XAPPNode*) {
    if (!isCanFightAddSpeed()) {
        Toast::showText("少侠别心急,镖局" + m_pConfigManager->getCommConf(ORVLDef::ACCELERATION_PK_LVL) + "级" +
                        "方可使用两倍速!");
        return true;
    }
    // The button's frame equals the current level, so it serves as the state of the cycle 0, 1, 2,
    // 0. Without the second privilege the cycle is 0, 1, 0, and the privilege check's message
    // explains why.
    switch (m_pSpeedButton->GetSubIndex()) {
    case 0:
        setSpeedLevel(1);
        break;
    case 1: {
        int32_t need = 0, value = 0;
        std::string message;
        if (m_pCommData->checkVipPrivilege(kVipFastestPrivilege, need, message, value)) {
            setSpeedLevel(2);
        } else {
            Toast::showText(message);
            setSpeedLevel(0);
        }
        break;
    }
    default:
        setSpeedLevel(0);
        break;
    }
    return true;
}

// ---- mask ----

CCFiniteTimeAction* CXFightScene::makeMask() {
    // The targeted action works on the mask whichever node runs it, so it can be put into a card's
    // or the scene's sequence. The mask appears when the action plays, not when it is created.
    return CCTargetedAction::create(m_pMask, CCShow::create());
}

CCFiniteTimeAction* CXFightScene::clearMask() {
    return CCTargetedAction::create(m_pMask, CCHide::create());
}

// ---- dialogue ----

void CXFightScene::showFightDialog(const ORVL::TAttackData& attack, bool asPopup) {
    m_pFightDialog->hide();
    const std::vector<ORVL::TPkUserProfile>& side =
        attack.attackerIsSelf ? report().selfProfiles : report().oppProfiles;
    ORVL::TPkUserProfile speaker;
    // Looks up the speaker by general id on the attacker's side; the first match wins. If nobody
    // matches, the dialogue gets a default profile.
    for (const ORVL::TPkUserProfile& profile : side) {
        if (profile.generalId == attack.attackerId) {
            speaker = profile;
            break;
        }
    }
    m_pFightDialog->show(speaker, attack, asPopup);
}

bool CXFightScene::isFightDialogShowed() {
    return m_pFightDialog != nullptr && m_pFightDialog->isShowing();
}

// ---- end ----

void CXFightScene::removeFirstHandMark() {
    dropChild(this, m_pFirstHandMark);
}

void CXFightScene::fightOver() {
    m_bFightOver = true;
    if (SystemManager* root = SystemManager::getSystemInstance()) {
        root->setCocosFPSSpeed(m_fSavedSpeed);
    }
    m_pMask->setVisible(false);
    removeFirstHandMark();
    clearDebufferItems(true);
    clearDebufferItems(false);
    // Stops the manager's per-frame step, so no further round or attack can start behind the
    // result.
    getScheduler()->unscheduleAllForTarget(m_pFightManager);
    // A skipped fight may still be in a round's opening. That sequence runs on this scene, and its
    // last step would put the round back into play.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    if (m_nPreSceneIndex != kGuideScene && m_nPreSceneIndex != kArenaGuideScene) {
        soundStop();
        showFightResult();
        return;
    }
    // Taken into a local now, because the report belongs to this scene's manager and
    // dropFinishedScene may remove both before the notification is posted.
    const bool won = report().result == 1;
    playMusic("background.ogg");
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(m_nPreSceneIndex), nullptr, true);
    // No result panel returns from a tutorial fight: left cached, this finished
    // scene would be shown again by the next fight and never play it.
    dropFinishedScene();
    NotificationCenter::sharedNotificationCenter()->postNotification(won ? "FIGHT_RESULT_WIN" : "FIGHT_RESULT_LOSS");
}

// Show fights and replays go straight back without a panel, and a show fight also announces its
// end. The other types get a fresh result panel in place of any left from an earlier playback.
void CXFightScene::showFightResult() {
    if (m_nFightType == FIGHT_TYPE_SHOW) {
        fightReturn();
        playMusic("background.ogg");
        NotificationCenter::sharedNotificationCenter()->postNotification("FIGHTSHOWPKOVER");
        return;
    }
    if (m_nFightType == FIGHT_TYPE_REPLAY) {
        fightReturn();
        playMusic("background.ogg");
        return;
    }
    if (m_pResultPanel != nullptr) {
        removePopComponent(m_pResultPanel);
        delete m_pResultPanel;
    }
    m_pResultPanel = new FighttingResultPanel(this);
    m_pResultPanel->setFightType(static_cast<FIGHTTYPE>(m_nFightType));
    // Anything other than 1 counts as a defeat.
    m_pResultPanel->setResultType(report().result != 1 ? RESULT_TYPE_LOSE : RESULT_TYPE_WIN);
    m_pResultPanel->show();
}

void CXFightScene::fightReturn() {
    if (m_pResultPanel != nullptr) {
        m_pResultPanel->hide();
    }
    SceneManager* scenes = SceneManager::getInstance();
    if (m_nPreSceneIndex == kGuideScene || m_nPreSceneIndex == kArenaGuideScene) {
        scenes->showScene(static_cast<ESceneIndex>(m_nPreSceneIndex), nullptr, true);
    } else {
        scenes->backScene(nullptr);
    }
    // Comes after the scene change on purpose: dropFinishedScene keeps this scene if it is still
    // the one on screen.
    dropFinishedScene();
}

void CXFightScene::dropFinishedScene() {
    SystemManager* root = SystemManager::getSystemInstance();
    // The root's component 0 is the scene being shown, so this tests whether the change above
    // really happened.
    if (root != nullptr && root->getComponent(0) == this) {
        // Nowhere to return to: dropping the scene would leave the screen on a deleted one.
        appLog("CXFightScene: no scene to return to; the battle scene stays");
        return;
    }
    SceneManager::getInstance()->clearScene(SCENE_FIGHT);
}

void CXFightScene::fightAgain() {
    playMusic("pkbackground.ogg");
    removeFirstHandMark();
    // A repeat can be skipped from the start, whatever lock the first playback had.
    m_nSkipType = 0;
    setSkipButtonFrame();
    if (SystemManager* root = SystemManager::getSystemInstance()) {
        // fightOver gave the global speed back, so the level the player chose has to be applied
        // again.
        root->setCocosFPSSpeed(m_fSpeed);
    }
    clearDebufferItems(true);
    clearDebufferItems(false);
    resetHeadPos();
    for (std::vector<CFightHeadItem*>* items : {&m_vSelfHeadItems, &m_vOppHeadItems}) {
        for (CFightHeadItem* item : *items) {
            item->reset();
        }
    }
    m_bFightOver = false;
    // Rewinds the manager only after the icons and heads are back in their starting state, so the
    // new playback begins from a clean display.
    m_pFightManager->reset();
    if (m_pResultPanel != nullptr) {
        m_pResultPanel->hide();
    }
}

// Drops the scene without showing another one first; fightReturn is the exit that goes back to the
// previous scene.
void CXFightScene::fightDeadGuide() {
    SceneManager::getInstance()->clearScene(SCENE_FIGHT);
}

} // namespace tessel
