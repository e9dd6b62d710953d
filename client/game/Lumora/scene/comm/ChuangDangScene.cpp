/*
 * Runs a hub whose tabs each open a child scene in a shared content area. One index serves as
 * label frame, position in m_vTabs, key of m_mapSubScenes and case in newScene, so these must stay
 * in step. showMap rebuilds the tabs and stores the parameter; showNotify, which has to come after
 * it, selects the tab and passes the stored values to the child scene. Clicks, keys and events
 * that the hub does not use itself go to the child scene under m_nCurTab. A tutorial story can
 * drive the hub as well, with the ends of its groups switching tabs, sending requests or leaving
 * for other scenes.
 */
#include "ChuangDangScene.h"

#include <algorithm>

#include "AddVitScene.h"
#include "AwardDetail.h"
#include "BaseList.h"
#include "CAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "DatingQueenScene.h"
#include "EquipInfoPanel.h"
#include "FriendPlayScene.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "OpenBoxRetPanel.h"
#include "PanelLayout.h"
#include "CElitePveLoadScene.h"
#include "RandomBeauty.h"
#include "RandomEquipNew.h"
#include "CBloodBattleGuideScene.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SelEquipPanel.h"
#include "SoulItem.h"
#include "SoulMsg.h"
#include "BeautyMsg.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "SubScenePages.h"
#include "app_os.h"

namespace tessel {

namespace {
// The action count of this sprite sets how many tab indices showMap goes through.
const int kTabFramesSprite = 716;
const int kHighlightSprite = 729;
const int kChuangDangDotSprite = 1757;
const int kTabListBase = 4;
const int kContentBase = 5;
const float kPickerHideDelay = 0.1f;
} // namespace

// ---- ChuangDangItem

ChuangDangItem::ChuangDangItem(CProject* project) {
    setProject(project);
    // A copy of its own: seven items exist at a time.
    loadMapScene(kStudioScene, true);
    // Qualified to reach the flag declared in Component itself, whatever a class in between may
    // declare under the same name.
    Component::m_bClickable = true;
    m_pHighlight = copyProjectSprite(project, kHighlightSprite);
    if (m_pHighlight != nullptr) {
        m_pHighlight->setPosition(6, 8);
        m_pHighlight->setFocusable(false);
        m_pHighlight->setVisible(false);
        append(m_pHighlight);
    }
    CABase* label = panelSceneSprite(*this, kStudioScene, 0);
    if (label != nullptr) {
        m_pLabel = new CSprite(nullptr);
        m_pLabel->CopyFrom(label);
        m_pLabel->setPosition(label->getX(), label->getY());
        m_pLabel->m_bPressEffect = false;
        m_pLabel->m_bClickable = false;
        m_pLabel->setFocusable(false);
        append(m_pLabel);
        // The scene's own copy stays unseen: the label copy shows the frame.
        label->setVisible(false);
    }
    m_pRedDot = copyProjectAction(project, kChuangDangDotSprite, 0);
    if (m_pRedDot != nullptr) {
        m_pRedDot->setFocusable(false);
        // Placed at the label's right edge, or at x 0 when there is no label.
        m_pRedDot->setPosition(m_pLabel != nullptr ? m_pLabel->getWidth() : 0, 10);
        m_pRedDot->setVisible(false);
        append(m_pRedDot);
    }
}

ChuangDangItem::~ChuangDangItem() {
    // The children are detached before they are deleted, so the child list holds no pointers to
    // freed objects.
    removeAll();
    delete m_pHighlight;
    delete m_pLabel;
    delete m_pRedDot;
}

// The index is both the label's frame and the case refreshFlag selects, so it must be set before
// the dot is refreshed.
void ChuangDangItem::setItem(int32_t subScene) {
    m_nSubScene = subScene;
    if (m_pLabel != nullptr)
        m_pLabel->SetSubIndex(subScene);
}

void ChuangDangItem::setState(bool current) {
    if (m_pHighlight != nullptr)
        m_pHighlight->setVisible(current);
}

// Four kinds of tab have a check of their own; on the others the dot stays hidden.
void ChuangDangItem::refreshFlag() {
    if (m_pRedDot == nullptr)
        return;
    bool due = false;
    switch (m_nSubScene) {
    case SUB_SCENE_ADD_VIT:
        due = AddVitScene::checkAddVitNeedTip();
        break;
    case SUB_SCENE_DATING_QUEEN:
        due = DatingQueenScene::checkDatingQueenNeedTip();
        break;
    case SUB_SCENE_FRIEND_PLAY: {
        CommData* data = panelCommData();
        due = data != nullptr && data->checkFriendPlayAward();
        break;
    }
    case SUB_SCENE_RANDOM_BEAUTY:
        due = RandomBeauty::checkRandomBeautyNeedTip();
        break;
    default:
        break;
    }
    m_pRedDot->setVisible(due);
}

// ---- ChuangDangScene

ChuangDangScene::ChuangDangScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // A copy of its own: the back button is taken out of it.
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    if (CABase* title = panelSceneSprite(*this, kStudioScene, 2)) {
        title->setFocusable(false);
        title->setShowPriority(10);
    }
    m_pBackButton = liftBackButton();
    if (m_pBackButton != nullptr) {
        m_pBackButton->setShowPriority(11);
        // itemAction recognises the back button by this 0.
        m_pBackButton->setIntValue(0, 0);
        m_pBackButton->Component::m_bClickable = true;
        m_pBackButton->setActionListener(this);
    }
    m_pTabList = new BaseList();
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kTabListBase)) {
        m_pTabList->setPosition(base->getX(), base->getY());
        m_pTabList->setSize(base->getWidth(), base->getHeight());
    }
    m_pTabList->setShowPriority(9);
    append(m_pTabList);
    // Sorted last, once the title (10), the back button (11) and the tab list (9) have their
    // priorities.
    sortSubComponent();
}

ChuangDangScene::~ChuangDangScene() {
    // Set first, because removing the pop-ups below can come back through
    // notifyPopComponentRemoved, which must not start a story or call a child scene now.
    m_bDestroying = true;
    // A hide still waiting on its timer must not fire on a destroyed scene.
    unschedule(schedule_selector(ChuangDangScene::hideSelEquipLater));
    removeAllPopComponent();
    clear();
    // Deleted without being removed: the child list is not touched again.
    delete m_pTabList;
    delete m_pStoryPlay;
    delete m_pEquipInfoPanel;
    delete m_pSelEquipPanel;
    // The map owns the child scenes. They live as long as the hub, so changing tabs does not
    // delete them here.
    for (auto& entry : m_mapSubScenes)
        delete entry.second;
}

// Sprite 0 moves out of the scene and onto the hub as a child, so a tap on it
// comes as its own click (inside the scene it would come as the hub's layout,
// which takes it silently) and it draws above the content area.
CABase* ChuangDangScene::liftBackButton() {
    CABase* button = panelSceneSprite(*this, kStudioScene, 0);
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (button == nullptr || sprites == nullptr)
        return nullptr;
    auto& placed = sprites->m_vPlaced;
    // Taken out of the layout before it is appended to the hub, so the button does not sit in
    // both. The layout map forgets it without deleting it.
    placed.erase(std::remove(placed.begin(), placed.end(), button), placed.end());
    // Its images no longer belong to the scene whose uses this window counts.
    getProject()->FreeFileRes(button);
    append(button);
    // The destructor does not delete the button itself; it is entered in the recycle list instead.
    addToRecycleList(button);
    return button;
}

// Deletes the tabs but keeps the child scenes. The default tab falls back to -1, which showNotify
// replaces if a child scene is on display.
void ChuangDangScene::clear() {
    if (m_pTabList != nullptr)
        deleteAllListItem(*m_pTabList, m_vTabs);
    m_nDefaultTab = -1;
}

// Null stands for an index out of range as well as for a tab that is not offered.
ChuangDangItem* ChuangDangScene::tabAt(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < m_vTabs.size() ? m_vTabs[static_cast<size_t>(index)] : nullptr;
}

// Decides which tabs are listed, not which scenes can be opened: showTab can still open an index
// refused here if newScene knows it, as with SUB_SCENE_BLOOD_BATTLE.
bool ChuangDangScene::tabOffered(CommData& data, ConfigManager& config, int32_t index) {
    switch (index) {
    case SUB_SCENE_ADD_VIT:
    case SUB_SCENE_DATING_QUEEN:
        return true;
    case SUB_SCENE_ELITE_PVE:
        return data.isPassedMap(4, 4);
    case SUB_SCENE_FRIEND_PLAY:
        return data.isPassedMap(8, 8);
    case SUB_SCENE_RANDOM_EQUIP:
        return data.checkEquipOpen();
    case SUB_SCENE_RANDOM_BEAUTY:
        return config.checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false);
    default:
        return false;
    }
}

void ChuangDangScene::showMap(const TScenePara* para) {
    clear();
    CABase* frames = panelProjectSprite(getProject(), kTabFramesSprite);
    const int count = frames != nullptr ? frames->GetActionCount() : 0;
    int position = 0;
    for (int n = 0; n < count; ++n) {
        if (!tabOffered(*m_pCommData, *m_pConfigManager, n)) {
            // A null keeps the place, so m_vTabs stays indexed by sub-scene while the list closes
            // the gap. If 0, 1 and 3 are offered and 2 is not, tab 3 is m_vTabs[3] but stands at
            // list position 2.
            m_vTabs.push_back(nullptr);
            continue;
        }
        auto* item = new ChuangDangItem(getProject());
        item->setItem(n);
        item->setIntValue(0, n);
        item->Component::m_bClickable = true;
        item->setActionListener(this);
        m_vTabs.push_back(item);
        m_pTabList->insertListItem(item, position++);
        // The first offered tab becomes the default on the first build only. Later builds leave
        // -1, and showNotify takes the tab from the child scene on display.
        if (m_bFirstBuild) {
            m_nDefaultTab = n;
            m_bFirstBuild = false;
        }
    }
    m_bHasPara = para != nullptr;
    if (para == nullptr)
        return;
    // Copied because the parameter is needed again in showNotify. These four fields are what the
    // child scene receives.
    m_nParaArg = para->arg;
    m_nParaArg2 = para->arg2;
    m_nParaReturnScene = para->returnScene;
    m_nParaMode = para->mode;
    // Mode 2 starts a tutorial story with arg as its number: the home's guide passes 7 or 10 here.
    // The player is kept afterwards, which also changes where the back button leads.
    if (para->mode == 2) {
        if (m_pStoryPlay == nullptr)
            m_pStoryPlay = new RandomGeneralStoryPlay(this, SCENE_CHUANG_DANG);
        SceneManager::getInstance()->clearGuideScene();
        m_pStoryPlay->doStory(para->arg, 1);
    }
}

void ChuangDangScene::showTab(int32_t tab) {
    setCurSubScene(tab);
    // An index outside the tabs counts as a tab not offered: nothing is highlighted.
    setState(tabAt(tab));
}

void ChuangDangScene::showNotify() {
    SceneBase::showNotify();
    if (m_bHasPara) {
        // The parameter is used once; a later show without a new showMap returns to the tab on
        // display.
        m_bHasPara = false;
        // Mode 10 forces the friend tab; otherwise arg2 is the tab index.
        const int32_t tab = m_nParaMode == 10 ? SUB_SCENE_FRIEND_PLAY : m_nParaArg2;
        showTab(tab);
        if (SceneBase* sub = getCurSubScene()) {
            TScenePara para;
            para.arg = m_nParaArg;
            para.arg2 = m_nParaArg2;
            para.returnScene = m_nParaReturnScene;
            para.mode = m_nParaMode;
            sub->showMap(&para);
        }
    } else {
        if (m_pCurSubScene != nullptr) {
            // Searched by pointer, because the rebuild has reset the default tab while the child
            // scene on display is still known.
            for (const auto& entry : m_mapSubScenes) {
                if (entry.second == m_pCurSubScene)
                    m_nDefaultTab = entry.first;
            }
        }
        showTab(m_nDefaultTab);
    }
    // The rebuilt tabs start with hidden dots, so the flags are worked out on every show.
    refershTabFlag();
}

// Creates the child scene for an index with the hub as its host, or null for an unknown index. The
// last two constructors take their arguments in the opposite order.
SceneBase* ChuangDangScene::newScene(int32_t index) {
    CProject* project = getProject();
    switch (index) {
    case SUB_SCENE_ADD_VIT:
        return new AddVitScene(project, this);
    case SUB_SCENE_DATING_QUEEN:
        return new DatingQueenScene(project, this);
    case SUB_SCENE_ELITE_PVE:
        return new CElitePveLoadScene(project, this);
    case SUB_SCENE_BLOOD_BATTLE:
        return new CBloodBattleGuideScene(project, this);
    case SUB_SCENE_FRIEND_PLAY:
        return new FriendPlayScene(project, this);
    case SUB_SCENE_RANDOM_EQUIP:
        return new RandomEquipNew(this, project);
    case SUB_SCENE_RANDOM_BEAUTY:
        return new RandomBeauty(this, project);
    default:
        return nullptr;
    }
}

void ChuangDangScene::setCurSubScene(int32_t index) {
    // Set before the page is shown, because getCurSubScene looks up this index and events are
    // routed through it.
    m_nCurTab = index;
    showSubScenePage(*this, kStudioScene, kContentBase, m_mapSubScenes, m_pCurSubScene, index,
                     [this, index] { return newScene(index); });
}

// Null when no scene is stored for the current index, so callers have to check.
SceneBase* ChuangDangScene::getCurSubScene() {
    auto it = m_mapSubScenes.find(m_nCurTab);
    return it == m_mapSubScenes.end() ? nullptr : it->second;
}

// Highlights at most one tab. Null matches no tab and turns every highlight off.
void ChuangDangScene::setState(ChuangDangItem* item) {
    for (ChuangDangItem* tab : m_vTabs) {
        if (tab != nullptr)
            tab->setState(tab == item);
    }
}

void ChuangDangScene::refershTabFlag() {
    for (ChuangDangItem* tab : m_vTabs) {
        if (tab != nullptr)
            tab->refreshFlag();
    }
}

// An item names the container that was hit, while a null item means the source itself was clicked.
// The base class goes first, then the hub's own cases, and other containers are left to the child
// scene.
bool ChuangDangScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (item != nullptr) {
        // Clicks on sprites of the hub's own layout are taken without effect.
        if (item == this)
            return dynamic_cast<CSprite*>(source) != nullptr;
        if (dynamic_cast<OpenBoxRetPanel*>(item) != nullptr) {
            auto* sprite = dynamic_cast<CSprite*>(source);
            // Sprites of type 2 or 6 close the result panel; other clicks on it are swallowed, so
            // they do not reach the child scene.
            if (sprite != nullptr && (sprite->m_nType == 2 || sprite->m_nType == 6)) {
                playClickSound();
                static_cast<OpenBoxRetPanel*>(item)->hide();
            }
            return true;
        }
        SceneBase* sub = getCurSubScene();
        return sub != nullptr && sub->itemAction(source, item);
    }
    if (auto* tab = dynamic_cast<ChuangDangItem*>(source)) {
        setCurSubScene(tab->getIntValue(0));
        setState(tab);
        return true;
    }
    if (auto* sprite = dynamic_cast<CSprite*>(source)) {
        // Once a tutorial story has been created, the back button leads to the points scene and
        // not to the previous one.
        if (m_pStoryPlay != nullptr) {
            SceneManager::getInstance()->showScene(SCENE_POINTS, nullptr, true);
        } else if (sprite->getIntValue(0) == 0) {
            SceneManager::getInstance()->backScene(nullptr);
        }
        return true;
    }
    if (auto* soul = dynamic_cast<SoulItem*>(source)) {
        if (m_pSelEquipPanel != nullptr)
            m_pSelEquipPanel->selSoul(soul);
        return true;
    }
    return false;
}

bool ChuangDangScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // The friend list reply is taken only while the tutorial's own query is out; at other times it
    // goes on to the child scene, which may have asked for it.
    if (event == EVENT_NET_REPLY && payload != nullptr && m_bFriendBeautyPending) {
        auto* notify = static_cast<TTransNotify*>(payload);
        if (notify->cmd == CMD_QUERY_FRIEND_BEAUTY_LIST) {
            m_bFriendBeautyPending = false;
            notify->handled = true;
            // Checked again although the request needed a friend too: the list can change before
            // the reply arrives, and front() on an empty vector is undefined.
            if (m_pCommData->m_vFriends.empty()) {
                appLog("ChuangDangScene: the friend list emptied while the friend-beauty query was out\n");
                return true;
            }
            TScenePara para;
            para.arg = 1001;
            para.arg2 = 1;
            para.returnScene = SCENE_CHUANG_DANG;
            // Points into m_vFriends, so it holds only until that vector is changed.
            para.extra = &m_pCommData->m_vFriends.front();
            SceneManager::getInstance()->showScene(SCENE_FRIEND_INTERACT, &para, true);
            return true;
        }
    }
    SceneBase* sub = getCurSubScene();
    return sub != nullptr && sub->execute(event, payload);
}

bool ChuangDangScene::keyPressed(int key) {
    // A story dialogue in front swallows every key, so the tutorial cannot be left by the back
    // key.
    if (getPopComponentsCount() > 0 && dynamic_cast<StoryDialogPanel*>(getPopComponent(0)) != nullptr)
        return true;
    // A pop-up on the hub (the role speech, the forge picker) takes the key before the
    // sub-scene below it, whose back key would leave the hub.
    if (getPopComponentsCount() > 0)
        return SceneBase::keyPressed(key);
    SceneBase* sub = getCurSubScene();
    if (sub != nullptr && sub->keyPressed(key))
        return true;
    return SceneBase::keyPressed(key);
}

void ChuangDangScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (c == nullptr || m_bDestroying)
        return;
    if (dynamic_cast<OpenBoxRetPanel*>(c) != nullptr) {
        SceneBase* sub = getCurSubScene();
        // The child scene hears of the closed result panel except on these two tabs.
        if (m_nCurTab != SUB_SCENE_DATING_QUEEN && m_nCurTab != SUB_SCENE_FRIEND_PLAY && sub != nullptr)
            sub->notifyPopComponentRemoved(c);
        // The closing result panel carries the tutorial on: story 2 starts, and its end opens the
        // soul scene.
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(2, 1);
    } else if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        // No step is counted here, unlike on the home, which passes its own story number and step.
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(0, 0);
    }
}

// Moves the tutorial on when a group with trigger code 1 ends. Type 7 opens the friend tab and
// starts story 8; type 8 queries the first friend, and execute turns the reply into a jump to that
// friend's scene.
void ChuangDangScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerCode != 1)
        return;
    switch (group.triggerType) {
    case 1:
        sendRandomGeneralRequest(CMD_NEW_LOTTERY_SOUL_3, true);
        break;
    case 2:
        SceneManager::getInstance()->showScene(SCENE_SOUL, nullptr, false);
        break;
    case 7:
        showTab(SUB_SCENE_FRIEND_PLAY);
        if (m_pStoryPlay != nullptr)
            m_pStoryPlay->doStory(8, 1);
        break;
    case 8: {
        if (m_pCommData->m_vFriends.empty()) {
            appLog("ChuangDangScene: no friend to query the beauties of; the story step is skipped\n");
            break;
        }
        ORVL::TQueryBeautyInfoWithDissoluteParamIn in;
        in.friendUid = m_pCommData->m_vFriends.front().uid;
        showWaitingDialog("");
        // The flag is set only if the request was queued, so execute does not wait for a reply to
        // a request that was not sent.
        if (queueSceneRequest(*this, CMD_QUERY_FRIEND_BEAUTY_LIST, in, true, true))
            m_bFriendBeautyPending = true;
        break;
    }
    case 9:
        // A reply arriving after this no longer causes the jump.
        m_bFriendBeautyPending = false;
        break;
    case 10: {
        TScenePara para;
        para.arg2 = 2;
        SceneManager::getInstance()->showScene(SCENE_ELITE_PVE, &para, true);
        break;
    }
    default:
        break;
    }
}

void ChuangDangScene::sendRandomGeneralRequest(int32_t cmd, bool free) {
    ORVL::TTenLotterySoulParamIn in;
    in.free = free;
    queueSceneRequest(*this, cmd, in, true, true);
}

void ChuangDangScene::showSelEquipPanel() {
    if (m_pSelEquipPanel == nullptr)
        m_pSelEquipPanel = new SelEquipPanel(this);
    m_pSelEquipPanel->show();
}

// Delayed by 0.1 seconds, so the picker is still there when the caller returns.
void ChuangDangScene::hideSelEquipPanel() {
    schedule(schedule_selector(ChuangDangScene::hideSelEquipLater), kPickerHideDelay);
}

void ChuangDangScene::hideSelEquipLater(float) {
    // A scheduled selector repeats at its interval, so it is removed on its first run to make the
    // hide happen once.
    unschedule(schedule_selector(ChuangDangScene::hideSelEquipLater));
    if (m_pSelEquipPanel != nullptr)
        m_pSelEquipPanel->hide();
}

void ChuangDangScene::ShowEquipInfoAction(int32_t equipId) {
    // The panel pointer is handed to the helper; the destructor deletes whatever panel it holds.
    openEquipmentDetail(this, equipId, m_pEquipInfoPanel);
}

} // namespace tessel
