/*
 * Shows a visited player's beauties as houses on a sliding map and passes taps on to other scenes.
 * showMap has to run before showNotify, because it stores the visited record, the relation and the
 * choice whether to ask the server. showNotify then drops the old tiles, queues the request if one
 * is due and draws what CommData holds. The answer travels through execute and replyAction back
 * into refresh, which makes the tiles from the shared m_mapFriendBeauties. Taps on a tile or the
 * back button end in itemAction.
 */
#include "FriendBeautyScene.h"

#include <algorithm>
#include <string>

#include "BeautyMsg.h"
#include "CABase.h"
#include "CMap.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "FriendBeautyBar.h"
#include "FriendScenes.h"
#include "HotDataKeys.h"
#include "HouseItem.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SlippingMap.h"
#include "TextUtil.h"
#include "Toast.h"
#include "ProtocolTransfer.h"
#include "app_os.h"

namespace tessel {

namespace friend_beauty_scene {
// The two states of a stored beauty that earn a house; refresh passes over records in other
// states.
const int16_t kMet = 2;
const int16_t kConquered = 3;

// The friend requests' text after an acceptance. The scene manager may delete this
// scene once the requests show, so the text lives outside it.
std::string& acceptText() {
    // Built on the first call and kept until the program ends. A later acceptance overwrites it,
    // so a pointer handed out earlier then reads the newer text.
    static std::string text;
    return text;
}

// The hall's places of its stunt entrance and event label.
const int kStuntBase = 4;
const int kEventLabelBase = 6;

// Hidden on this scene's own copy of the hall's layout: the hall's buttons,
// which do nothing here, the back button's place (the button stands on it)
// and the places of what only the hall shows.
void hideHallParts(StudioWindow& scene) {
    CScene* studio = scene.getScene();
    // A missing studio scene becomes a null layer here, which skips the loop.
    if (CMap* buttons = studio != nullptr ? studio->GetLayoutMap(1) : nullptr) {
        for (CABase* sprite : buttons->m_vPlaced)
            if (sprite != nullptr)
                sprite->setVisible(false);
    }
    // These places are in layer 0, while the buttons above come from layer 1. Hiding a place
    // leaves its position readable.
    for (int place : {FriendBeautyScene::kBackBase, kStuntBase, kEventLabelBase})
        if (CABase* at = scene.getBaseInLayout(0, place))
            at->setVisible(false);
}
} // namespace friend_beauty_scene

// The studio must be loaded before the parts are made, since their places are looked up in its
// layout. An element or sprite that is missing is left out and its member stays null, which the
// later methods check.
FriendBeautyScene::FriendBeautyScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // A copy of its own: what this scene hides stays in the beauty hall's.
    loadMapScene(kStudioScene, true);
    m_pTopBar = new FriendBeautyBar(project);
    append(m_pTopBar);
    // What goes on the recycle list is not deleted in the destructor. The sliding map is kept off
    // that list and deleted there by hand.
    addToRecycleList(m_pTopBar);
    // Without the map's element there is no map: the refresh skips it.
    if (CABase* bounds = getBaseInLayout(0, kMapBase)) {
        m_pHouseMap = new SlippingMap(this, project, bounds);
        append(m_pHouseMap);
    }
    if (CSprite* frame = copyProjectSprite(project, kFrameObject)) {
        frame->setPosition(0, 0);
        frame->setFocusable(false);
        append(frame);
        addToRecycleList(frame);
    }
    if (CSprite* back = copyProjectSprite(project, kBackObject)) {
        // Kept so that itemAction can recognise the button by its pointer.
        m_pBackButton = back;
        back->setFocusable(true);
        back->m_bClickable = true;
        // The qualified name reaches the flag declared in Component even where a class in between
        // declares one of the same name.
        back->Component::m_bClickable = true;
        back->setActionListener(this);
        if (CABase* at = getBaseInLayout(0, kBackBase)) {
            back->setPosition(at->getX(), at->getY());
            back->setSize(at->getWidth(), at->getHeight());
        }
        append(back);
        addToRecycleList(back);
    }
    friend_beauty_scene::hideHallParts(*this);
}

// The order matters: clearResource empties the map before the tiles are deleted, and the map
// leaves the scene's children before it is deleted itself.
FriendBeautyScene::~FriendBeautyScene() {
    clearResource();
    if (m_pHouseMap != nullptr) {
        remove(m_pHouseMap);
        delete m_pHouseMap;
    }
    delete m_pVisited;
}

// Gives an empty string when no visited player was passed.
std::string FriendBeautyScene::visitedUin() const {
    return m_pVisited != nullptr ? m_pVisited->uid : std::string();
}

// Reads arg as the relation, extra as the visited player's record and returnScene as the scene the
// player comes from. Null parameters leave the former visit as it was.
void FriendBeautyScene::showMap(const TScenePara* para) {
    if (para == nullptr)
        return;
    SceneBase::showMap(para);
    m_nRelation = para->arg;
    delete m_pVisited;
    m_pVisited = nullptr;
    // extra must point to a THotDataInfo, as the cast checks nothing. The record is copied, so the
    // scene does not depend on how long the sender keeps it.
    if (para->extra != nullptr)
        m_pVisited = new ORVL::THotDataInfo(*static_cast<const ORVL::THotDataInfo*>(para->extra));
    else
        appLog("FriendBeautyScene: no visited player in the parameters\n");
    CommData& data = *m_pCommData;
    if (m_pVisited != nullptr) {
        data.m_nVisitedHeadPic =
            TextUtil::strToInt(CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_HEAD_PIC, "0"));
        data.m_sVisitedUin = m_pVisited->uid;
        data.m_sVisitedNick = CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_NICK, "");
    }
    // Coming back from SCENE_FRIEND_INTERACT gives false, so showNotify keeps the stored beauties;
    // other origins give true and start a new request.
    m_bQueryOnShow = para->returnScene != SCENE_FRIEND_INTERACT;
}

// refresh adds tiles without emptying m_vHouseItems, so the old ones must go first. When a request
// is queued the map has just been emptied: this refresh draws the bar and free places, and the one
// after the reply adds the houses.
void FriendBeautyScene::showNotify() {
    SceneBase::showNotify();
    clearResource();
    if (m_bQueryOnShow) {
        m_pCommData->m_mapFriendBeauties.clear();
        sendQueryFriendBeautyListReq();
    }
    refresh();
}

void FriendBeautyScene::hideNotify() {
    SceneBase::hideNotify();
}

void FriendBeautyScene::handle(float dt) {
    SceneBase::handle(dt);
}

void FriendBeautyScene::sendQueryFriendBeautyListReq() {
    ORVL::TQueryBeautyInfoWithDissoluteParamIn in;
    in.friendUid = visitedUin();
    queueSceneRequest(*this, CMD_QUERY_FRIEND_BEAUTY_LIST, in, true, false);
}

// The map lets go of the tiles before they are deleted, or it would hold dangling pointers.
// Calling it again with no tiles left does no harm.
void FriendBeautyScene::clearResource() {
    if (m_pHouseMap != nullptr)
        m_pHouseMap->removeAll();
    for (HouseItem* tile : m_vHouseItems)
        delete tile;
    m_vHouseItems.clear();
}

// Makes a tile per met or conquered beauty, then fills the top bar and the map. It expects
// m_vHouseItems to be empty on entry.
void FriendBeautyScene::refresh() {
    using namespace friend_beauty_scene;
    CommData& data = *m_pCommData;
    const std::string uin = visitedUin();
    const size_t n = data.m_mapFriendBeauties.size();
    int position = 0;
    for (const auto& [id, info] : data.m_mapFriendBeauties) {
        const int16_t state = info.beauty.state;
        if (state != kMet && state != kConquered)
            continue;
        auto* tile = new HouseItem(getProject(), m_pCommData, id, uin, state);
        tile->setFocusable(true);
        tile->m_bClickable = true;
        tile->setActionListener(this);
        tile->setIntValue(0, id);
        // Value 0 carries the beauty's id, which itemAction reads back. Value 1 counts the tiles
        // made: for states 2, 1, 3 the tiles get positions 0 and 1.
        tile->setIntValue(1, position++);
        m_vHouseItems.push_back(tile);
    }
    // The interaction scene's add-friend button sends its request to this uin.
    data.m_sViewedUin = uin;
    std::string viewed = uin;
    const std::string nick =
        m_pVisited != nullptr ? CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_NICK, "") : "";
    m_pTopBar->setData(nick, data.isFriend(viewed), m_nRelation);
    if (m_pHouseMap != nullptr) {
        // n counts the skipped records too. With 12 records the map gets 17 columns, with none 5,
        // and with 40 it stops at 35.
        const int64_t columns = std::min<int64_t>(static_cast<int64_t>(n) + kSpareColumns, kMaxColumns);
        m_pHouseMap->resetScene(0, static_cast<int>(columns));
        m_pHouseMap->setItemList(m_vHouseItems);
    }
}

// A friend's visit goes back to the friend scene, other visits to the player's team view. Without
// a stored team for the player the call changes nothing.
void FriendBeautyScene::backAction() {
    if (m_nRelation == RELATION_FRIEND) {
        SceneManager::getInstance()->showScene(SCENE_FRIEND_MAIN, nullptr, true);
        return;
    }
    auto team = m_pCommData->m_mapTeamInfoByUin.find(visitedUin());
    if (team == m_pCommData->m_mapTeamInfoByUin.end())
        return;
    TScenePara para;
    para.arg = 0;
    para.arg2 = m_nRelation;
    // Points into the shared team map, not at a copy.
    para.extra = &team->second;
    SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, true);
}

// True means the key is used up. Keys are swallowed while input is locked, and also while a pop-up
// and the waiting dialog are both present.
bool FriendBeautyScene::keyPressed(int key) {
    if (m_nInputLockCount > 0)
        return true;
    if (isBackKeyPressed(key)) {
        backAction();
        return true;
    }
    if (getPopComponentsCount() == 0 || m_pWaitingDialog == nullptr)
        return SceneBase::keyPressed(key);
    return true;
}

bool FriendBeautyScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // With the scene itself as item, a tap on a sprite is taken without any effect.
    if (item == this)
        return dynamic_cast<CSprite*>(source) != nullptr;
    if (auto* tile = dynamic_cast<HouseItem*>(source)) {
        const int id = tile->getIntValue(0);
        // An id of -1 marks a tile with no beauty to open.
        if (id == -1)
            return true;
        TScenePara para;
        para.arg = id;
        para.arg2 = m_nRelation;
        // May be null; the interaction scene makes its own copy in showMap.
        para.extra = m_pVisited;
        SceneManager::getInstance()->showScene(SCENE_FRIEND_INTERACT, &para, true);
        return true;
    }
    if (source != nullptr && source == m_pBackButton) {
        playClickSound();
        backAction();
        return true;
    }
    return false;
}

// A failed transfer is an error even with code 0. Once errors and the list reply are dealt with,
// what remains is the friend request: for RELATION_OTHER it was an application just sent,
// otherwise an acceptance that leads on to the requests.
void FriendBeautyScene::replyAction(int cmd, int code) {
    if (code != 0 || cmd == CMD_TRANSFER_FAILED) {
        showErrorDialog(code);
        return;
    }
    if (cmd == CMD_QUERY_FRIEND_BEAUTY_LIST) {
        refresh();
        return;
    }
    if (m_nRelation == RELATION_OTHER) {
        Toast::show("好友申请已经成功发送", false, 2.0f, 0.0f);
        return;
    }
    const std::string nick =
        m_pVisited != nullptr ? CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_NICK, "-") : "-";
    std::string& accepted = friend_beauty_scene::acceptText();
    accepted = "成功将" + plainText(nick) + "加为好友";
    TScenePara para;
    para.extra = &accepted;
    SceneManager::getInstance()->showScene(SCENE_FRIEND_REQUESTER, &para, true);
}

// Returns true for the three commands handled here and false for everything else. The list of
// cases matters, because replyAction reads a successful command other than the list query as a
// friend request.
bool FriendBeautyScene::execute(int event, void* payload) {
    // The base runs first; its answer is not used.
    SceneBase::execute(event, payload);
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_FRIEND_PROC_REQUEST:
    case CMD_TRANSFER_FAILED:
    case CMD_QUERY_FRIEND_BEAUTY_LIST:
        replyAction(notify.cmd, notify.code);
        return true;
    default:
        return false;
    }
}

} // namespace tessel
