// The stage road's construction, entry, shows and the road with its buttons;
// the clicks, the fight start and the panels are in PointsSceneActions.cpp.
#include "PointsScene.h"

#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CNewHomeScene.h"
#include "CPersonInfoPanel.h"
#include "CScene.h"
#include "CSprite.h"
#include "CAddItemPanel.h"
#include "CRankEventPanel.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "CommUtil.h"
#include "GNOpenMsg.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PointPanel.h"
#include "PonyRollPopPanel.h"
#include "PreTurntabPanle.h"
#include "PveMap.h"
#include "PveStoryPanle.h"
#include "SetPetTeamPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "StageTaskPanels.h"
#include "Toast.h"
#include "UserProfileBar.h"
#include "app_os.h"

namespace tessel {

namespace {

// Builds the stage road once and refills it for whichever map is shown. The constructor loads the
// studio scene and makes the panels; showMap then picks the map id and calls refresh, which
// empties the road, makes a PointPanel per configured stage and renews the name and buttons.
// initMap sets m_nProgress from the player's record and addBtns reads it to decide whether the
// next map opens, so they must run in that order. Objects on the recycle list go with the scene
// base, while the destructor deletes others itself.
const int kRoadTaskRowY = 100;
const int kRoadDotDy = 10;
const int kRoadMapNameAlign = 1;

} // namespace

// The studio scene has to be loaded before initScene runs, because layoutBase and copyElement read
// their positions and pictures from it.
PointsScene::PointsScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The scene shows only the elements it re-parents.
    if (m_pScene != nullptr)
        m_pScene->setVisible(false);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_pStoryPlay = new MapNormalLevelTrigStoryPlay(this, SCENE_POINTS);
    initScene();
}

CABase* PointsScene::layoutBase(int layer, int index) {
    return getBaseInLayout(layer, index);
}

// Returns a new sprite that the caller owns, or null after a log line when layer 1 lacks the
// element. The copies stay off the recycle list, so the destructor removes and deletes them, and
// callers must cope with null.
CSprite* PointsScene::copyElement(int index) {
    CABase* element = layoutBase(1, index);
    if (element == nullptr) {
        appLog("PointsScene: studio scene %d has no element %d of layer 1\n", kStudioScene, index);
        return nullptr;
    }
    auto* copy = new CSprite(nullptr);
    copy->CopyFrom(element);
    copy->m_nType = index;
    copy->setPosition(element->getX(), element->getY());
    copy->setSize(element->getWidth(), element->getHeight());
    return copy;
}

// Makes the parts that last as long as the scene. m_nMapId is still -1 here, also when it is
// passed to the star panel, which gets the real id from showNotify through setData.
void PointsScene::initScene() {
    CProject* project = getProject();
    m_pFightDetailPanel = new FightDetailNewPanel(this);
    m_pMapAwardPanel = new MapAwardPanel(this);
    m_pMapStory = new MapStory(this);
    for (XAPPobject* o : {static_cast<XAPPobject*>(m_pFightDetailPanel), static_cast<XAPPobject*>(m_pMapAwardPanel),
                          static_cast<XAPPobject*>(m_pMapStory)})
        addToRecycleList(o);

    // Kept off the recycle list: clearResource still calls into the road view, so the destructor
    // has to decide when it goes.
    m_pPveMap = new PveMap(this, project, layoutBase(0, 3));
    append(m_pPveMap);
    m_pRoadCover = copyElement(4);
    if (m_pRoadCover != nullptr) {
        m_pRoadCover->setFocusable(false);
        append(m_pRoadCover);
    }

    m_pProfileBar = new UserProfileBar(this, project);
    m_pProfileBar->setPosition(0, 0);
    m_pProfileBar->Component::m_bClickable = true;
    m_pProfileBar->setActionListener(this);
    append(m_pProfileBar);
    addToRecycleList(m_pProfileBar);

    m_pAddFriendPanel = new AddFriendPanel(this);
    addToRecycleList(m_pAddFriendPanel);
    m_pMapNameText = new StringItem(false);
    if (CABase* base = layoutBase(0, 0))
        m_pMapNameText->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
    m_pMapNameText->setString("");
    m_pMapNameText->setAlign(kRoadMapNameAlign);
    append(m_pMapNameText);
    addToRecycleList(m_pMapNameText);

    m_pSetPetTeamPanel = new SetPetTeamPanel(this);
    addToRecycleList(m_pSetPetTeamPanel);
    m_pTaskItem = new TaskItem(project, this);
    m_pTaskItem->setPosition(0, kRoadTaskRowY);
    m_pTaskItem->m_bClickable = true;
    m_pTaskItem->setActionListener(this);
    m_pTaskInfoPanel = new CTaskInfoPanel(this, project);

    m_pTaskAnimIn = copyProjectAction(project, kTaskAnimSprite, 0);
    m_pTaskAnimOut = copyProjectAction(project, kTaskAnimSprite, 1);

    m_pStarAwardPanel = new StarAwardPanel(this, m_nMapId);
    if (CABase* base = layoutBase(0, 9))
        m_pStarAwardPanel->setPosition(base->getX() + kStarPanelShift, base->getY());
    append(m_pStarAwardPanel);
    addToRecycleList(m_pStarAwardPanel);
    // Deleted by the destructor, not with the scene base: the award panel takes
    // itself off its owner's pop-ups when it goes, so the owner must still be there.
    m_pCommAwardPanel = new CCommAwardPanel(this, 1, true);

    m_pNewBeautyItem = new NewBeautyItem(this);
    if (CABase* base = layoutBase(0, 11))
        m_pNewBeautyItem->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
    m_pNewBeautyItem->m_bClickable = true;
    m_pNewBeautyItem->setActionListener(this);
    append(m_pNewBeautyItem);
    addToRecycleList(m_pNewBeautyItem);
    m_pPonyRollPanel = new PonyRollPopPanel(this);
    addToRecycleList(m_pPonyRollPanel);

    // dot is a reference, so the loop fills the two members themselves. base is the layer-1 index
    // of the button the dot belongs to, 6 for team and 1 for beauty, matching the table in
    // addBtns.
    struct {
        CAction*& dot;
        int base;
    } dots[] = {{m_pTeamDot, 6}, {m_pBeautyDot, 1}};
    for (auto& d : dots) {
        d.dot = copyProjectAction(project, kDotSprite, 0);
        // Falls back to an empty action, since showNotify calls setVisible on both dots without
        // testing for null.
        if (d.dot == nullptr)
            d.dot = new CAction(project);
        d.dot->setFocusable(false);
        d.dot->setVisible(false);
        // Half the dot's height above the element's top, then 10 down: top 200 and height 40 give
        // 200 - 20 + 10 = 190.
        if (CABase* base = layoutBase(1, d.base))
            d.dot->setPosition(base->getX(), base->getY() - d.dot->getHeight() / 2 + kRoadDotDy);
        d.dot->StartAnim(true);
        addToRecycleList(d.dot);
    }
}

// The order matters: pop-ups go first, then the road's contents while the road view still exists,
// then the objects owned outside the recycle list. Deleting a null pointer does nothing, so panels
// made on first use need no test.
PointsScene::~PointsScene() {
    m_bClearingPopups = true;
    removeAllPopComponent();
    if (m_pPersonInfoPanel != nullptr) {
        remove(m_pPersonInfoPanel);
        delete m_pPersonInfoPanel;
        m_pPersonInfoPanel = nullptr;
    }
    remove(m_pPveMap);
    clearResource();
    delete m_pPveMap;
    m_pPveMap = nullptr;
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    if (m_pNextMapNewMark != nullptr) {
        remove(m_pNextMapNewMark);
        delete m_pNextMapNewMark;
        m_pNextMapNewMark = nullptr;
    }
    delete m_pAddVitPanel;
    m_pAddVitPanel = nullptr;
    delete m_pCommAwardPanel;
    m_pCommAwardPanel = nullptr;
    // startFight and showFightPanel may have left an observer waiting for the team notice; it must
    // not outlive the scene it points to.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    delete m_pGNOpenMsg;
    if (m_pTaskItem != nullptr)
        remove(m_pTaskItem);
    delete m_pTaskItem;
    delete m_pTaskInfoPanel;
    for (CAction* anim : {m_pTaskAnimIn, m_pTaskAnimOut}) {
        if (anim != nullptr)
            remove(anim);
        delete anim;
    }
    delete m_pRankEventPanel;
    delete m_pNextSectionTip;
    if (m_pGuideAnim != nullptr)
        remove(m_pGuideAnim);
    delete m_pGuideAnim;
    // The re-parented elements are the scene's own copies.
    for (CSprite* copy : {m_pWorldMapBtn, m_pBeautyBtn, m_pRoadCover, m_pTeamBtn}) {
        if (copy != nullptr)
            remove(copy);
        delete copy;
    }
}

// Looks the map up without creating an entry, so null means the player has no record of it. The
// pointer leads into the profile's own map and stays valid until that entry is erased.
const ORVL::TPveMapDb* PointsScene::mapRecord(int mapId) {
    const auto& maps = m_pCommData->m_stProfile.pveStat.maps;
    auto it = maps.find(mapId);
    return it == maps.end() ? nullptr : &it->second;
}

// Three ways in: parameters name the map, a first entry without them takes the id remembered in
// CommData, and a map already shown keeps its stages and has its name and buttons renewed. Some
// return scenes start a story and leave early, which skips the star tip and the guide at the end.
void PointsScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para != nullptr) {
        m_nMapId = m_pCommData->m_nStageScreenMapId = para->arg;
        refresh();
        const int caller = para->returnScene;
        const int map = m_nMapId;
        auto story = [this](int type, int code) { m_pStoryPlay->doStory(type, code); };
        if (caller == SCENE_HOME && map == 2) {
            story(2, 107);
            return;
        }
        if (caller == SCENE_HOME && map == 1) {
            story(2, 7);
            return;
        }
        switch (caller) {
        case SCENE_PET_MAIN:
            story(1, 202);
            return;
        case SCENE_SOUL:
            story(3, 5);
            m_pPveMap->showStoryPic(4, 157, 115);
            return;
        case SCENE_ELITE_PVE:
            story(1, 205);
            return;
        case SCENE_CHUANG_DANG:
            story(1, 6);
            return;
        case SCENE_TEAM_MANAGE_GUIDE:
            story(3, 5);
            return;
        case SCENE_EQUIP_SELECT_GUIDE:
            story(3, 2);
            return;
        case SCENE_BOOK_SKILL_GUIDE:
            return;
        default:
            break;
        }
        m_bNeedStarTip = para->arg2 != 0;
    } else if (m_nMapId == -1) {
        m_nMapId = m_pCommData->m_nStageScreenMapId;
        refresh();
    } else {
        setLvlInfo();
    }
    // Asks without showing: when a level notice is due the guide waits, and gongnengOpenClose
    // starts it once that notice is closed.
    if (!passLvlGuide(false))
        doPveLvlGuide();
}

void PointsScene::showNotify() {
    SceneBase::showNotify();
    Toast::hide();
    if (!m_bMapCleared)
        passLvlGuide(true);
    // Value 0 of this button is a switch that sends the next press to the world map, see
    // onNextMap; a fresh showing clears it.
    if (m_pNextMapBtn != nullptr)
        m_pNextMapBtn->setIntValue(0, 0);
    remove(m_pTaskItem);
    auto guide = m_pCommData->m_mapLocalConfig.find("taskGuide");
    if (guide != m_pCommData->m_mapLocalConfig.end()) {
        // There is one task row, so with several non-zero entries the last one visited stays on it
        // and in pveTaskId.
        for (const auto& entry : guide->second) {
            if (entry.second == 0)
                continue;
            showTaskItem(entry.first);
            m_pCommData->m_stProfile.pveTaskId = entry.first;
        }
    }
    m_pStarAwardPanel->setData(m_nMapId);
    m_pStarAwardPanel->setNeedTip(m_bNeedStarTip);
    m_pTeamDot->setVisible(m_pCommData->checkPetFlag(true, 0));
    m_pBeautyDot->setVisible(CNewHomeScene::checkLoverNeedTip() != 0);

    const ORVL::TPveMapDb* record = mapRecord(m_nMapId);
    CABase* preview = panelProjectSprite(getProject(), kPreviewSprite);
    // The preview needs a record with passedCount at most 1 and above aux3: 1 against 0 passes, 1
    // against 1 or 2 against 0 does not. Map ids start at 1 and actions at 0, so map 5 needs at
    // least five actions and uses number 4.
    if (record != nullptr && record->passedCount <= 1 && record->passedCount > record->aux3 && preview != nullptr &&
        m_nMapId >= 1 && preview->GetActionCount() >= m_nMapId) {
        CABase* action = preview->GetAction(m_nMapId - 1);
        if (action != nullptr && action->getWidth() >= 1 && action->getHeight() >= 1) {
            if (m_pPreviewPanel == nullptr) {
                m_pPreviewPanel = new PreTurntabPanle(this);
                addToRecycleList(m_pPreviewPanel);
            }
            m_pPreviewPanel->show(m_nMapId - 1);
        }
    }
}

// The flag is up just for the removal, to mark it as the road's own clearing; it comes down again
// because the scene lives on and can be shown later.
void PointsScene::hideNotify() {
    SceneBase::hideNotify();
    m_bClearingPopups = true;
    removeAllPopComponent();
    m_bClearingPopups = false;
}

bool PointsScene::keyPressed(int key) {
    if (m_pPveMap->m_nState == PveMap::STATE_TO_END)
        return true;
    return SceneBase::keyPressed(key);
}

void PointsScene::handle(float dt) {
    SceneBase::handle(dt);
}

// clearResource has to come first, since initMap appends to m_vPointPanels; setLvlInfo follows
// initMap because the next arrow depends on the new m_nProgress.
void PointsScene::refresh() {
    clearResource();
    initMap();
    setLvlInfo();
    m_pNewBeautyItem->refresh();
}

void PointsScene::clearResource() {
    // The road view lets go of its children before they are deleted, so that it is not left
    // holding pointers to deleted panels.
    m_pPveMap->removeAll();
    for (PointPanel* p : m_vPointPanels)
        delete p;
    m_vPointPanels.clear();
    for (XAPPobject* o : m_vRoadItems) {
        if (auto* c = dynamic_cast<Component*>(o))
            remove(c);
        delete o;
    }
    m_vRoadItems.clear();
}

void PointsScene::initMap() {
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    const ORVL::TPveMapDb* found = mapRecord(m_nMapId);
    const ORVL::TPveMapDb record = found != nullptr ? *found : ORVL::TPveMapDb();
    // A record with passedCount 0 still gives 1, which opens the stage with id 1; a count of 4
    // gives 4. Without a record the value is 0, and onStageTapped then treats fight stages with
    // ids from 1 up as locked.
    if (found != nullptr)
        m_nProgress = std::max(found->passedCount, 1);
    else
        m_nProgress = 0;
    const int lastLvl = map.levels.empty() ? 0 : map.levels.back().id;
    int32_t roadScene = -1;
    if (!offsetId(map.roadSceneId, kRoadSceneBase, roadScene))
        appLog("PointsScene: map %d's road scene %d + %d passes INT32_MAX; no road is shown\n", m_nMapId,
               map.roadSceneId, kRoadSceneBase);
    m_pPveMap->resetScene(roadScene, m_nMapId, lastLvl);
    for (size_t i = 0; i < map.levels.size(); ++i) {
        auto* point = new PointPanel(this);
        // Value 0 is the stage id that the tap handlers compare with m_nProgress, value 1 the
        // position in the list; the two need not be equal.
        point->setIntValue(0, map.levels[i].id);
        point->setIntValue(1, static_cast<int>(i));
        point->setActionListener(this);
        point->m_bClickable = true;
        point->setRoadPointInfo(record, map.levels[i], m_nProgress);
        m_vPointPanels.push_back(point);
    }
    // The road view gets the panels to show, but m_vPointPanels stays their owner and
    // clearResource deletes them.
    m_pPveMap->setEnemys(m_vPointPanels, m_nProgress);
}

void PointsScene::setLvlInfo() {
    ORVL::TPveMapCF map;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    const std::map<int32_t, ORVL::TPveMapDb> records = m_pCommData->m_stProfile.pveStat.maps;
    m_pMapNameText->setString(map.name.c_str());
    addBtns(records);
    m_pProfileBar->refreshUserProfile();
}

void PointsScene::addBtns(const std::map<int32_t, ORVL::TPveMapDb>& records) {
    // The world map, team and beauty buttons go on top, each dot just above its button.
    struct {
        CSprite*& button;
        int element;
        CAction* dot;
    } buttons[] = {{m_pWorldMapBtn, 0, nullptr}, {m_pTeamBtn, 6, m_pTeamDot}, {m_pBeautyBtn, 1, m_pBeautyDot}};
    for (auto& b : buttons) {
        if (b.button == nullptr)
            b.button = copyElement(b.element);
        if (b.button != nullptr) {
            // Removing and appending again moves the button to the end of the children, above what
            // was added since; its dot follows for the same reason.
            remove(b.button);
            b.button->Component::m_bClickable = true;
            b.button->setActionListener(this);
            append(b.button);
        }
        if (b.dot != nullptr) {
            remove(b.dot);
            append(b.dot);
        }
    }
    CProject* project = getProject();
    // Both arrows are made in one go and fall back to an empty sprite, so this one test covers the
    // pair and the code below can use them unchecked.
    if (m_pPrevMapBtn == nullptr) {
        struct {
            CSprite*& button;
            int sprite;
            int base;
        } arrows[] = {{m_pPrevMapBtn, kPrevMapSprite, 1}, {m_pNextMapBtn, kNextMapSprite, 2}};
        for (auto& a : arrows) {
            a.button = copyProjectSprite(project, a.sprite);
            if (a.button == nullptr)
                a.button = new CSprite(nullptr);
            a.button->m_nType = a.sprite;
            if (CABase* base = layoutBase(0, a.base))
                a.button->setPosition(base->getX(), base->getY());
            a.button->Component::m_bClickable = true;
            a.button->setActionListener(this);
            append(a.button);
            addToRecycleList(a.button);
        }
    }
    const bool firstMap = m_nMapId == 1;
    m_pPrevMapBtn->setFocusable(!firstMap);
    m_pPrevMapBtn->SetSubIndex(firstMap ? 2 : 0);

    ORVL::TPveMapCF map, next;
    m_pConfigManager->getPveMapCF(m_nMapId, map);
    const int stages = static_cast<int>(map.levels.size());
    // A next id past INT32_MAX names no map.
    int32_t nextId = 0;
    const bool nextExists = offsetId(m_nMapId, 1, nextId) && m_pConfigManager->getPveMapCF(nextId, next) != -1;
    const bool sectionClosed =
        m_pCommData->checkCurrSectionLastMap(m_nMapId) && !m_pCommData->checkPveNextSection(m_nMapId);
    // With 8 stages a progress of 7 keeps the arrow off and 8 turns it on, provided the next map
    // exists and its section is open.
    const bool nextOff = m_nProgress < stages || !nextExists || sectionClosed;
    m_pNextMapBtn->setFocusable(!nextOff);
    m_pNextMapBtn->SetSubIndex(nextOff ? 2 : 0);

    if (m_pNextMapNewMark == nullptr) {
        m_pNextMapNewMark = copyElement(5);
        if (m_pNextMapNewMark == nullptr)
            m_pNextMapNewMark = new CSprite(nullptr);
        m_pNextMapNewMark->Component::m_bClickable = true;
        m_pNextMapNewMark->setActionListener(this);
        append(m_pNextMapNewMark);
    }
    m_pNextMapNewMark->setVisible(false);
    if (nextExists && m_nProgress >= stages && !sectionClosed) {
        auto it = records.find(nextId);
        // No record counts as 0, so the mark shows for a next map that the profile does not know
        // yet or that has a count of at most 1.
        const int nextProgress = it == records.end() ? 0 : it->second.passedCount;
        m_pNextMapNewMark->setVisible(nextProgress <= 1);
    }
}

} // namespace tessel
