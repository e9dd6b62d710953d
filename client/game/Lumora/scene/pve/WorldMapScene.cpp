/*
 * Shows the chapter pages of the world map, scrolls between them and leads from stories into maps.
 * showMap picks the current map, starts the stories that are due and sets the flag for the
 * map-opened animation; showNotify then draws the page and plays it. When the animation ends,
 * NotifyActionEnd lowers the input lock and may start a held-back story. storyEndNotify turns a
 * finished story into an enter request or a switch to the home scene, and execute opens the stage
 * scene on the reply. CommData's current map id and the per-zone story marker tie these steps
 * together.
 */
#include "WorldMapScene.h"

#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CABase.h"
#include "CCActions.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "LoginMsg.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "PveRoadPanels.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"
#include "WorldMapPannel.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kWorldStarTextX = 658;
const int kWorldStarTextY = 440;
const int kWorldStarTextWidth = 50;
const int kWorldStarTextHeight = 70;
const int kWorldStarTextFont = 18;
const uint32_t kWorldStarTextColour = 0xFFFFFFFF;
const int kWorldStarTextAlign = 2;
const int kWorldDecorAni1X = 650;
const int kWorldDecorAni1Y = 400;
const int kWorldDecorAni2X = 713;
const int kWorldDecorAni2Y = 441;
const float kWorldToastSeconds = 2.0f;
const int kWorldHomeGuideMode = 9;
const int kWorldBeautyMap = 3;
const int16_t kWorldGuideBeauty = 1041;
const int16_t kWorldBeautyNotMet = 1;
const int kWorldNewMapStoryFrom = 4;
const int kWorldAniStoryFrom = 5;
const int kWorldChestStoryMap = 5;
const char kWorldLastPage[] = "已到最后一张地图";
const char kWorldFirstPage[] = "已到第一张地图";
const char kWorldAwardTaken[] = "恭喜你，获得奖励成功";
const char kWorldClickSound[] = "click.ogg";

} // namespace

WorldMapScene::WorldMapScene(CProject* project) : ScrollScene(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initItem();
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_pStoryPlay = new WorldMapTrigStoryPlay(this, SCENE_WORLD_MAP);
}

WorldMapScene::~WorldMapScene() {
    // The story player goes first: a story line taken off the pop-ups below must
    // not run the story on into a request or a scene switch.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    // The null in m_pStoryPlay is what notifyPopComponentRemoved checks when these pop-ups report
    // their removal.
    removeAllPopComponent();
    disposeCompleteAni();
    delete m_pNextSectionTip;
    m_pNextSectionTip = nullptr;
    // Each item leaves the scene before it is deleted, so the scene keeps no pointer to freed
    // memory.
    for (Component* c : {static_cast<Component*>(m_pDecorSprite), static_cast<Component*>(m_pChapterTitle),
                         static_cast<Component*>(m_pHomeBtn), static_cast<Component*>(m_pPrevBtn),
                         static_cast<Component*>(m_pNextBtn), static_cast<Component*>(m_pStarCountText),
                         static_cast<Component*>(m_pDecorAni1), static_cast<Component*>(m_pDecorAni2)}) {
        if (c != nullptr)
            remove(c);
        delete c;
    }
}

// Turns a map id into its chapter page, 1 to kPageCount. 0 means no usable page, for an unknown
// map or a chapter out of range, and both callers then move to page 1.
int WorldMapScene::pageOfMap(int mapId) {
    ORVL::TPveMapCF map;
    if (m_pConfigManager->getPveMapCF(mapId, map) == -1)
        return 0;
    if (map.sectionId < 1 || map.sectionId > kPageCount) {
        appLog("WorldMapScene: map %d names chapter %d, outside 1 to %d; page 1 is shown\n", mapId, map.sectionId,
               kPageCount);
        return 0;
    }
    return map.sectionId;
}

void WorldMapScene::initItem() {
    const int page = pageOfMap(m_pCommData->m_nCurrentMapId);
    CProject* project = getProject();
    for (int n = 1; n <= kPageCount; ++n) {
        auto* chapter = new WorldMapPannel(this, n);
        append(chapter);
        addToScrollList(chapter);
    }
    directMove(page >= 1 ? page : 1);

    // Gives an empty sprite when the project lacks the id, so the pointers set below are not null
    // and need no checks at their uses.
    auto sprite = [&](int id) {
        CSprite* s = copyProjectSprite(project, id);
        if (s == nullptr)
            s = new CSprite(nullptr);
        s->m_nId = id;
        return s;
    };
    auto place = [&](Component* c, Component* base) {
        if (base != nullptr)
            c->setPosition(base->getX(), base->getY());
    };
    m_pDecorSprite = sprite(kDecorSprite);
    m_pDecorSprite->setFocusable(false);
    append(m_pDecorSprite);

    m_pTitleBase = getBaseInLayout(0, 0);
    m_pChapterTitle = sprite(kTitleSprite);
    m_pChapterTitle->setFocusable(false);
    place(m_pChapterTitle, m_pTitleBase);
    append(m_pChapterTitle);

    struct {
        Component*& base;
        CSprite*& button;
        int id;
        int layout;
    } buttons[] = {{m_pHomeBase, m_pHomeBtn, kHomeSprite, 1},
                   {m_pPrevBase, m_pPrevBtn, kPrevSprite, 2},
                   {m_pNextBase, m_pNextBtn, kNextSprite, 3}};
    for (auto& b : buttons) {
        b.base = getBaseInLayout(0, b.layout);
        if (b.base == nullptr)
            appLog("WorldMapScene: studio scene %d has no base %d\n", kStudioScene, b.layout);
        b.button = sprite(b.id);
        b.button->Component::m_bClickable = true;
        b.button->setActionListener(this);
        place(b.button, b.base);
        append(b.button);
    }

    m_pStarCountText = new StringItem(false);
    m_pStarCountText->setFontHeight(kWorldStarTextFont);
    m_pStarCountText->setFrontColor(kWorldStarTextColour);
    m_pStarCountText->initBound(kWorldStarTextX, kWorldStarTextY, kWorldStarTextWidth, kWorldStarTextHeight);
    m_pStarCountText->setAlign(kWorldStarTextAlign);
    m_pStarCountText->setString("");
    append(m_pStarCountText);

    struct {
        CAction*& ani;
        int id;
        int x, y;
    } anis[] = {{m_pDecorAni1, kDecorAni1, kWorldDecorAni1X, kWorldDecorAni1Y},
                {m_pDecorAni2, kDecorAni2, kWorldDecorAni2X, kWorldDecorAni2Y}};
    for (auto& a : anis) {
        a.ani = copyProjectAction(project, a.id, 0);
        if (a.ani == nullptr)
            a.ani = new CAction(nullptr);
        a.ani->setFocusable(false);
        a.ani->setPosition(a.x, a.y);
        a.ani->StartAnim(true);
        append(a.ani);
    }
    refreshTitle();
}

WorldMapPannel* WorldMapScene::getCurrPage() {
    return dynamic_cast<WorldMapPannel*>(getPage(m_nCurPage));
}

void WorldMapScene::refreshTitle() {
    if (m_pChapterTitle != nullptr)
        m_pChapterTitle->SetSubIndex(gradeFrame(m_nCurPage));
}

void WorldMapScene::startStory(int kind, int key) {
    m_pStoryPlay->doStory(kind, key);
}

// The map id up to which stories have been dealt with in the current zone, or 0 without an entry.
// find is used so that reading adds no entry.
int32_t WorldMapScene::storyMarker() {
    const auto& config = m_pCommData->m_mapLocalConfig;
    auto key = config.find(kMarkerKey);
    if (key == config.end())
        return 0;
    auto zone = key->second.find(m_pCommData->m_nZoneId);
    return zone == key->second.end() ? 0 : zone->second;
}

void WorldMapScene::setStoryMarker(int32_t mapId) {
    m_pCommData->m_mapLocalConfig[kMarkerKey][m_pCommData->m_nZoneId] = mapId;
    m_pConfigManager->saveLocConfig();
}

// A map not yet passed (fresh) becomes the current one. para may then pick another (arg 0 with a
// mode), ask for the opening animation (arg 1) or start a guide story (arg 2 to 6).
void WorldMapScene::showMap(const TScenePara* para) {
    ORVL::TPveMapDb state;
    const int32_t cur = m_pConfigManager->getCurMapId(state);
    const bool fresh = state.passedCount == 0;
    if (fresh)
        m_pCommData->m_nCurrentMapId = cur;
    if (para == nullptr) {
        m_pCommData->m_nCurrentMapId = cur;
    } else {
        switch (para->arg) {
        case 0:
            if (para->mode != 0)
                m_pCommData->m_nCurrentMapId = para->mode;
            break;
        case 1:
            m_bShowCompleteAni = true;
            // Held until the animation ends; NotifyActionEnd starts it.
            m_nPendingGuideStory = para->arg2;
            break;
        case 2:
        case 3:
        case 4:
        case 5:
        case 6: {
            static const int kGuideKeys[] = {1, 2, 6, 3};
            // Args 2 to 5 give keys 1, 2, 6 and 3; arg 6 gives 5 when arg2 is also 6, otherwise 4.
            // Arg 4, for one, starts guide story 6, whose end in storyEndNotify enters map 4.
            const int key = para->arg == 6 ? (para->arg2 == 6 ? 5 : 4) : kGuideKeys[para->arg - 2];
            SceneManager::getInstance()->clearGuideScene();
            startStory(kStoryGuide, key);
            break;
        }
        default:
            break;
        }
    }
    const int32_t marker = storyMarker();
    // For map 3, not yet passed and with a marker of 2 or less, guide story 3 starts if beauty
    // 1041 is absent or still in state 1. The marker is written in either case, so with map 3
    // current the next visit finds 3 and skips this.
    if (cur == kWorldBeautyMap && fresh && marker <= kWorldBeautyMap - 1) {
        const auto& beauties = m_pCommData->m_stLoginData.beauties;
        auto it = beauties.find(kWorldGuideBeauty);
        if (it == beauties.end() || it->second.beauty.state == kWorldBeautyNotMet) {
            SceneManager::getInstance()->clearGuideScene();
            startStory(kStoryGuide, 3);
        }
        setStoryMarker(m_pCommData->m_nCurrentMapId);
    }
    // From map 4 on this block has the last word on the animation flag, even over arg 1. With map
    // 6 current, not passed and marker 5, the talk for map 6 starts and the marker becomes 6; on
    // the next visit 6 < 6 fails and the flag is cleared.
    if (cur >= kWorldNewMapStoryFrom) {
        if (fresh && marker < cur) {
            // Written before the story starts, so NotifyActionEnd, which asks for a marker below
            // the map, does not start the same talk again.
            setStoryMarker(m_pCommData->m_nCurrentMapId);
            m_bShowCompleteAni = true;
            startStory(kStoryMapTalk, cur);
        } else {
            m_bShowCompleteAni = false;
        }
    }
    queryProfileOncePerDay();
}

// Compares the profile's dayStamp with server time in seconds, the local clock plus the stored
// offset. dayStamp is not changed here, so while it lies on another day each showMap asks again.
void WorldMapScene::queryProfileOncePerDay() {
    const int64_t now = m_pCommData->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
    if (isTheSameDay(static_cast<long>(m_pCommData->m_stProfile.dayStamp), static_cast<long>(now)))
        return;
    if (m_pProtocolTransfer == nullptr || m_pCommData->m_pProtocolData == nullptr) {
        appLog("WorldMapScene: no request queue; the profile is not queried\n");
        return;
    }
    ORVL::TQueryUserProfileParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    std::string body;
    try {
        body = m_pCommData->m_pProtocolData->genRequestString(CMD_PROFILE_DB, in);
    } catch (const std::exception& e) {
        appLog("WorldMapScene: the profile query is not sent: %s\n", e.what());
        return;
    }
    // Queued under its own command, so the reply ends the task, and silent: no
    // waiting dialog, and neither its reply nor its failure reaches a screen.
    m_pProtocolTransfer->addTask(body, CMD_PROFILE_DB, false, true);
}

void WorldMapScene::showNotify() {
    ScrollScene::showNotify();
    // Every chapter page is marked for reload, but only the current one is loaded now; the others
    // are loaded when a move towards them starts, in onAutoLeftMoveInit.
    for (Component* page : m_vPages) {
        if (auto* chapter = dynamic_cast<WorldMapPannel*>(page))
            chapter->m_bNeedReload = true;
    }
    const int page = pageOfMap(m_pCommData->m_nCurrentMapId);
    directMove(page >= 1 ? page : 1);
    WorldMapPannel* current = getCurrPage();
    if (current != nullptr)
        current->loadLevelEntries();
    refreshTitle();
    m_pStarCountText->setString(std::to_string(m_pCommData->m_stProfile.sectionPoints).c_str());

    const int32_t mapId = m_pCommData->m_nCurrentMapId;
    LevelMapEntry* entry = current != nullptr ? current->getLvlMapEntry(mapId) : nullptr;
    ORVL::TPveMapDb state;
    // The animation plays only when the current map is also the one getCurMapId names; picking an
    // older map just updates its stars.
    if (m_bShowCompleteAni && m_pConfigManager->getCurMapId(state) == mapId) {
        // An entry the page lacks (a map past its slots) is left alone; the rest runs.
        if (entry != nullptr)
            entry->setLevelStatus(LEVEL_STATUS_NEW, false);
        else
            appLog("WorldMapScene: map %d has no entry on page %d\n", mapId, m_nCurPage);
        opoint at(entry != nullptr ? entry->getX() + kCompleteAniDx : 0,
                  entry != nullptr ? entry->getY() + kCompleteAniDy : 0);
        createCompleteAni(at);
        ++m_nInputLockCount;
        // Cleared so that showing the scene again does not replay the animation.
        m_bShowCompleteAni = false;
        // The previous map may be on the previous page (the first map of a chapter): then nothing here.
        int32_t previousId = 0;
        LevelMapEntry* previous =
            current != nullptr && offsetId(mapId, -1, previousId) ? current->getLvlMapEntry(previousId) : nullptr;
        if (previous != nullptr)
            previous->setLevelStatus(LEVEL_STATUS_CLEARED, false);
    } else if (entry != nullptr) {
        entry->updateStarFlag();
    }
}

void WorldMapScene::hideNotify() {
    ScrollScene::hideNotify();
    disposeCompleteAni();
}

// May be called with no animation present; it then does nothing, which createCompleteAni,
// hideNotify and the destructor rely on.
void WorldMapScene::disposeCompleteAni() {
    if (m_pCompleteAni == nullptr)
        return;
    remove(m_pCompleteAni);
    m_pCompleteAni->StopAnim();
    // The scene's recycle list lets go of it; its own end notice may be running, so it
    // goes at the end of the frame.
    auto& recycle = m_pRecycleList;
    for (auto it = recycle.begin(); it != recycle.end(); ++it) {
        if (*it == m_pCompleteAni) {
            recycle.erase(it);
            break;
        }
    }
    SystemManager::deleteGC(m_pCompleteAni);
    m_pCompleteAni = nullptr;
}

// Drops an animation still on the scene first, so m_pCompleteAni tracks one at a time.
void WorldMapScene::createCompleteAni(opoint& at) {
    disposeCompleteAni();
    CActionLayer* layer = createAnimation(this, this, kCompleteAniSprite, 0, at, true, -1, 1);
    m_pCompleteAni = dynamic_cast<CAction*>(layer);
    if (m_pCompleteAni != nullptr)
        m_pCompleteAni->StartAnim(false);
}

void WorldMapScene::NotifyActionStart(Component*) {}

// Accepts exact CAction objects only, not derived ones, and past the redraw goes on only for the
// map-opened animation. The held guide story comes first; from map 5 on the map talk may follow.
void WorldMapScene::NotifyActionEnd(Component* c) {
    if (c == nullptr || typeid(*c) != typeid(CAction))
        return;
    auto* action = static_cast<CAction*>(c);
    addToFreshRect(c->getX(), c->getY(), c->getWidth(), c->getHeight());
    if (action->m_nId != kCompleteAniSprite)
        return;
    action->StopAnim();
    action->setVisible(false);
    if (m_nInputLockCount >= 1)
        --m_nInputLockCount;
    const int32_t m = m_pCommData->m_nCurrentMapId;
    WorldMapPannel* current = getCurrPage();
    if (LevelMapEntry* entry = current != nullptr ? current->getLvlMapEntry(m) : nullptr)
        entry->setLevelStatus(LEVEL_STATUS_NEW, true);
    if (m_nPendingGuideStory >= 1) {
        const int32_t key = m_nPendingGuideStory;
        // Cleared before the story starts, so a start that leads back here cannot run it twice.
        m_nPendingGuideStory = 0;
        startStory(kStoryGuide, key);
    }
    if (m < kWorldAniStoryFrom)
        return;
    const auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto record = maps.find(m);
    // Needs a marker below the map and a record not yet passed. Map 5 has one more condition: its
    // talk starts only while the first chest of map 4 exists and is untaken.
    if (storyMarker() < m && record != maps.end() && record->second.passedCount == 0) {
        if (m == kWorldChestStoryMap) {
            auto previous = maps.find(m - 1);
            if (previous != maps.end() && !previous->second.chests.empty() && !previous->second.chests[0].taken)
                startStory(kStoryMapTalk, m);
        } else {
            startStory(kStoryMapTalk, m);
        }
    }
    setStoryMarker(m);
}

// The base class goes first, then the chapter page if data is one; what is left are the scene's
// own buttons, which come with null data and leave the result false.
bool WorldMapScene::itemAction(Component* source, Component* data) {
    if (ScrollScene::itemAction(source, data))
        return true;
    // A sprite of a chapter page's art reaches the scene with the page: the page decides.
    if (auto* page = dynamic_cast<WorldMapPannel*>(data))
        return page->itemAction(source, nullptr);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (data != nullptr || sprite == nullptr)
        return false;
    if (sprite == m_pHomeBtn) {
        playClickSound();
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
    } else if (sprite == m_pPrevBtn) {
        moveRight(0, true);
    } else if (sprite == m_pNextBtn) {
        moveLeft(0, true);
    }
    return false;
}

// Handles net replies and returns false for all of them; only an error is marked as handled, with
// its dialog shown here.
bool WorldMapScene::execute(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    auto showError = [&] {
        notify->handled = true;
        showErrorDialog(notify->code);
    };
    switch (notify->cmd) {
    case CMD_TRANSFER_FAILED:
        showError();
        break;
    case CMD_WORLD_MAP_AWARD:
        if (notify->code != 0) {
            showError();
            break;
        }
        m_pCommData->m_stLoginData.mapTreasures[m_nCurPage] = 1;
        showOkDialog(kWorldAwardTaken, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        break;
    case CMD_ENTER_PVE_MAP:
        if (notify->code != 0) {
            showError();
            break;
        }
        {
            // The stage scene opens only on a reply with code 0, and for the map id in CommData,
            // as the reply's own content is not read.
            TScenePara para;
            para.arg = m_pCommData->m_nCurrentMapId;
            SceneManager::getInstance()->showScene(SCENE_POINTS, &para, true);
        }
        break;
    default:
        break;
    }
    return false;
}

void WorldMapScene::notifyPopComponentRemoved(Component* c) {
    ScrollScene::notifyPopComponentRemoved(c);
    // Closing a story dialogue is what carries the story on, here through doStory(0, 0).
    if (m_pStoryPlay != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(0, 0);
}

// Accepts every story, because showMap and NotifyActionEnd have done the choosing before they call
// startStory.
bool WorldMapScene::isStoryTrig(int, int) {
    return true;
}

// The enter requests do not switch scenes themselves: execute does that on the reply. Codes
// without a case end the story with nothing further.
void WorldMapScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    auto enter = [this](int mapId) {
        if (m_pCommData->m_pProtocolData != nullptr)
            m_pCommData->m_pProtocolData->genEnterPveMapRequst(mapId);
    };
    auto home = [](int arg) {
        TScenePara para;
        para.arg = arg;
        para.mode = kWorldHomeGuideMode;
        SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
    };
    // CCCallFunc calls a method without arguments, so the tab travels in m_nGuideJumpTab. The
    // switch runs as a scene action rather than directly inside the story's end notice.
    auto jump = [this](int tab) {
        m_nGuideJumpTab = tab;
        runAction(CCSequence::create(CCCallFunc::create(this, callfunc_selector(WorldMapScene::GuideJump)), nullptr));
    };
    const int32_t code = group.triggerCode;
    if (group.triggerType == kStoryMapTalk) {
        if (code == 1) {
            enter(1);
        } else if (code == 4) {
            home(9);
        } else if (code == 5) {
            if (WorldMapPannel* page = getCurrPage())
                page->xunBaoItemAction(nullptr, nullptr);
        }
    } else if (group.triggerType == kStoryGuide) {
        switch (code) {
        case 1:
            enter(2);
            break;
        case 2:
            enter(3);
            break;
        case 3:
            jump(1);
            break;
        case 4:
            jump(5);
            break;
        case 5:
            home(25);
            break;
        case 6:
            enter(4);
            break;
        default:
            break;
        }
    }
}

void WorldMapScene::GuideJump() {
    TScenePara para;
    para.arg = m_nGuideJumpTab;
    para.mode = kWorldHomeGuideMode;
    SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
}

// Returns 0 when there is no further page, after a toast. Page kPageCount - 1 leads to kPageCount,
// and kPageCount itself to the toast.
int WorldMapScene::getNextLeftSceneId(int page) {
    if (page >= 1 && page < kPageCount)
        return page + 1;
    Toast::show(kWorldLastPage, false, kWorldToastSeconds, 0.0f);
    return 0;
}

int WorldMapScene::getNextRightSceneId(int page) {
    if (page > 1 && page <= kPageCount)
        return page - 1;
    Toast::show(kWorldFirstPage, false, kWorldToastSeconds, 0.0f);
    return 0;
}

int WorldMapScene::getNextUpSceneId(int page) {
    return page == 1 ? 0 : page - 1;
}

int WorldMapScene::getNextDownSceneId(int page) {
    return page == kPageCount ? 0 : page + 1;
}

// Loads the page before it slides in; the other three directions pass through here, as the work
// does not depend on the direction.
void WorldMapScene::onAutoLeftMoveInit(Component*, Component* to) {
    if (auto* page = dynamic_cast<WorldMapPannel*>(to))
        page->loadLevelEntries();
}

void WorldMapScene::onAutoRightMoveInit(Component* from, Component* to) {
    onAutoLeftMoveInit(from, to);
}

void WorldMapScene::onAutoUpMoveInit(Component* from, Component* to) {
    onAutoLeftMoveInit(from, to);
}

void WorldMapScene::onAutoDownMoveInit(Component* from, Component* to) {
    onAutoLeftMoveInit(from, to);
}

void WorldMapScene::onAutoLeftMoveOver() {
    // A left move goes to a higher chapter, which may not be open yet. The move back that closing
    // the tip starts ends in onAutoRightMoveOver, which has no such test, so the tip does not
    // reopen.
    if (!m_pCommData->checkWorldOpen(m_nCurPage))
        showNextSectionOpenTip();
    refreshTitle();
    playSound(kWorldClickSound);
}

void WorldMapScene::onAutoRightMoveOver() {
    refreshTitle();
    playSound(kWorldClickSound);
}

void WorldMapScene::onAutoUpMoveOver() {
    onAutoRightMoveOver();
}

void WorldMapScene::onAutoDownMoveOver() {
    onAutoRightMoveOver();
}

// The tip is built on first use and kept until the destructor. It is given the chapter before the
// page in view, at least 1: page 3 passes 2.
void WorldMapScene::showNextSectionOpenTip() {
    if (m_pNextSectionTip == nullptr)
        m_pNextSectionTip =
            new CPveNextSectionTip(getProject(), this, static_cast<SEL_SectionTipClose>(&WorldMapScene::OkPveOpenTip));
    const int chapter = m_nCurPage - 1;
    m_pNextSectionTip->show(chapter > 0 ? chapter : 1);
}

// Closing the tip brings back the page before the unopened one.
void WorldMapScene::OkPveOpenTip(CPveNextSectionTip*) {
    moveRight(0, true);
}

} // namespace tessel
