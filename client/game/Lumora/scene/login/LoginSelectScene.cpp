/*
 * Shows the current zone and carries the player back to the login, on to the server list or into
 * the game. The zone id in the player model is the shared state: showNotify reads it on each show
 * and corrects it if needed, and requestEnterGame checks that same id against the zone list before
 * sending. The reply returns to execute, which enters the game or shows the server's error.
 */
#include "LoginSelectScene.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "LoginMsg.h"
#include "LoginRequest.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {

// Compared with CSprite::m_nType in itemAction; tags 1 and 3 lead to the same server list.
enum : int {
    kTagBack = 0,
    kTagChangeZone = 1,
    kTagEnterGame = 2,
    kTagChangeZoneByName = 3,
};

const int kZoneBase = 0;
const int kZoneFontHeight = 24;
// The version line: 42 points in from the left and up from the bottom, 280 x 14.
const int kVersionInset = 42;
const int kVersionWidth = 280;
const int kVersionFontHeight = 14;
const uint32_t kVersionColour = 0xFFFFFFFF;
// Entering without a listed zone: nothing could take the request.
const char kTextNoZone[] = "暂无可进入的服务器";
const float kToastSeconds = 2.0f;

} // namespace

LoginSelectScene::LoginSelectScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initItem();
    m_pVersionLabel = new StringItem();
    m_pVersionLabel->setFontHeight(kVersionFontHeight);
    m_pVersionLabel->setFrontColor(kVersionColour);
    // The inset is measured to the label's y, not to its far edge: in a window at y 0 and 640 high
    // the line covers 598 to 612.
    m_pVersionLabel->initBound(getX() + kVersionInset, getY() + getHeight() - kVersionInset, kVersionWidth,
                               kVersionFontHeight);
    m_pVersionLabel->setString(m_pConfigManager->getClientVersionStr().c_str());
    append(m_pVersionLabel);
    addToRecycleList(m_pVersionLabel);
}

LoginSelectScene::~LoginSelectScene() = default;

void LoginSelectScene::initItem() {
    m_pZoneLabel = newNormalValueString(getBaseInLayout(0, kZoneBase), "");
    m_pZoneLabel->setFontHeight(kZoneFontHeight);
    m_pZoneLabel->setAlign(1);
    m_pZoneLabel->setFocusable(false);
    append(m_pZoneLabel);
    addToRecycleList(m_pZoneLabel);
}

void LoginSelectScene::showNotify() {
    StudioWindow::showNotify();
    m_nShownZoneId = m_pCommData->m_nZoneId;
    std::string text = m_pCommData->getFormatZoneName(m_nShownZoneId);
    const std::vector<ORVL::TServerCF>& servers = m_pCommData->m_stLoginParam.servers;
    // An empty name is the sign that the current zone is not listed. If the model holds zone 7 and
    // the list starts with zone 3, the label shows zone 3. With an empty list the label stays
    // blank and the model is untouched.
    if (text.empty() && !servers.empty()) {
        text = m_pCommData->getFormatZoneName(servers.front().zoneId);
        // Written back to the model, so that entering the game uses the zone the player sees.
        m_pCommData->m_nZoneId = servers.front().zoneId;
    }
    m_pZoneLabel->setString(text.c_str());
}

void LoginSelectScene::showMap(const TScenePara*) {}

bool LoginSelectScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item)) {
        return true;
    }
    // Only the sprites of this screen's own layout; a sprite's tag is its number in the scene.
    auto* sprite = dynamic_cast<CSprite*>(source);
    // False leaves the event to the caller; for a sprite of this screen the answer is true even
    // when its tag has no action.
    if (item != this || sprite == nullptr) {
        return false;
    }
    switch (sprite->m_nType) {
    case kTagBack:
        playClickSound();
        backToLogin();
        break;
    case kTagChangeZone:
    case kTagChangeZoneByName:
        playClickSound();
        SceneManager::getInstance()->showScene(SCENE_LOGIN_AREA_LIST, nullptr, true);
        break;
    case kTagEnterGame:
        playClickSound();
        requestEnterGame();
        break;
    default:
        break;
    }
    return true;
}

bool LoginSelectScene::keyPressed(int key) {
    // Tested before the waiting dialog, so the back key still leaves the screen while a request is
    // under way.
    if (isBackKeyPressed(key)) {
        backToLogin();
        return true;
    }
    // Other keys are swallowed while a pop-up is open and a waiting dialog exists, so they do not
    // reach the base class.
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr) {
        return true;
    }
    return SceneBase::keyPressed(key);
}

void LoginSelectScene::backToLogin() {
    // The reset drops this scene too (deleted later), so nothing of it is used after.
    if (SceneHost* host = SceneManager::getHost()) {
        host->resetGame();
    }
    // Must follow the reset, which drops the scenes: a login screen shown earlier would go with
    // them. Without a host only the scene change happens.
    SceneManager::getInstance()->showScene(SCENE_LOGIN, nullptr, true);
}

void LoginSelectScene::requestEnterGame() {
    // The shown zone is the first listed one unless the list is empty.
    ORVL::TServerCF zone;
    // A result of 0 means not found. The lookup serves only as a check; the zone record it fills
    // is not used further.
    if (m_pCommData->getServerInfoById(m_pCommData->m_nZoneId, zone) == 0) {
        appLog("LoginSelectScene: zone %d is not listed (%zu zones): entering is refused", m_pCommData->m_nZoneId,
               m_pCommData->m_stLoginParam.servers.size());
        Toast::show(kTextNoZone, false, kToastSeconds, 0.0f);
        return;
    }
    ORVL::TEnterGameParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.moduleVersions = m_pCommData->m_stConfData.moduleVersions;
    // Naming this scene as receiver brings the reply to its own execute instead of to whichever
    // screen is current by then.
    queueLoginRequest(*this, this, CMD_ENTER_GAME, in, true);
}

bool LoginSelectScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload)) {
        return true;
    }
    TTransNotify* notify = loginReplyOf(event, payload);
    // Replies to other commands are reported as not handled.
    if (notify == nullptr || notify->cmd != CMD_ENTER_GAME) {
        return false;
    }
    // Code 2 is a player without a role: the tutorial that creates it follows.
    if (notify->code == 0 || notify->code == 2) {
        SceneManager::getInstance()->enterGame();
    } else {
        showLoginError(*this, notify->code);
    }
    return true;
}

} // namespace tessel
