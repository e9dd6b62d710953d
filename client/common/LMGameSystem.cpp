#include "LMGameSystem.h"

#include "ProtocolData.h"
#include "ProtocolTransfer.h"

#include <algorithm>
#include <utility>

#include "CJceCommonData.h"
#include "CPCUtils.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "ActionManager.h"
#include "BeautyScenes.h"
#include "BookScenes.h"
#include "EquipScenes.h"
#include "EventScenes.h"
#include "FaqScenes.h"
#include "FightScenes.h"
#include "FileLoger.h"
#include "FriendScenes.h"
#include "GiftScenes.h"
#include "GuideScenes.h"
#include "LocalRecordFile.h"
#include "LocalRecords.h"
#include "HomeScenes.h"
#include "InheritScene.h"
#include "LeagueFightScenes.h"
#include "LeagueScenes.h"
#include "LoginScenes.h"
#include "NotificationCenter.h"
#include "PetScenes.h"
#include "PveScenes.h"
#include "PvpRankScenes.h"
#include "PvpScenes.h"
#include "RankScenes.h"
#include "SceneBase.h"
#include "ScrollBarRender.h"
#include "ScrollPanel.h"
#include "SdkBridge.h"
#include "ShopScenes.h"
#include "VipScenes.h"
#include "SoulScenes.h"
#include "SymposiumScenes.h"
#include "TaskScenes.h"
#include "StudioWindow.h"
#include "SysSetting.h"
#include "Tips.h"
#include "Toast.h"
#include "UinPwd.h"
#include "app_os.h"
#include "app_render.h"
#include "app_sound.h"

namespace tessel {

namespace {

const char* const kChangeAccountNotify = "SDK_CHANGEACCOUNT_NOTIFY";

} // namespace

ORVL::TUserLocal* LMGameSystem::user = new ORVL::TUserLocal();
UinPwd* LMGameSystem::currUinPwd = new UinPwd();

LMGameSystem::LMGameSystem()
    : m_bLaunchFlag(false), m_pScrollBarRender(nullptr), m_nPlatformPort(0), m_pProtocolTransfer(nullptr),
      m_pCommData(nullptr), m_pConfigManager(nullptr) {
    CPCUtils::initNetwork();
    const TGateSetting gate = TGateSetting::fromSettings(static_cast<int>(s_vLaunchArgs.size()), s_vLaunchArgs.data());
    appLog("LMGameSystem: game server gate %s, port %d", gate.url.c_str(), gate.port);
    m_pProtocolTransfer = new ProtocolTransfer(gate.url.c_str(), SceneManager::transferScreens());
    m_pProtocolTransfer->setURL(gate.url, gate.port);
    const TGateSetting platform =
        TGateSetting::platformFromSettings(static_cast<int>(s_vLaunchArgs.size()), s_vLaunchArgs.data());
    appLog("LMGameSystem: platform gate %s, port %d", platform.url.c_str(), platform.port);
    setPlatformURL(platform.url, platform.port);
    ProtocolData::setRequestQueue(m_pProtocolTransfer);
    ProtocolData::installIntoCommData();
    CommData::setPlatformIdSource(&m_nSdkPlatformId, &m_nDefaultPlatformId);
    m_pCommData = new CommData();
    m_pConfigManager = new ConfigManager(m_pCommData, m_pProtocolTransfer);
    NotificationCenter::sharedNotificationCenter();
    SceneManager::setHost(this);
    registerLoginScenes();
    registerFightScenes();
    registerHomeScenes();
    registerEventScenes();
    registerTaskScenes();
    registerGiftScenes();
    registerPvpRankScenes();
    registerRankScenes();
    registerLeagueScenes();
    registerLeagueFightScenes();
    registerPveScenes();
    registerGuideScenes();
    registerPetScenes();
    registerEquipScenes();
    registerBeautyScenes();
    registerInheritScenes();
    registerShopScenes();
    registerVipScenes();
    registerSoulScenes();
    registerBookScenes();
    registerPvpScenes();
    registerSymposiumScenes();
    registerSocialScenes();
    registerFaqScenes();
}

LMGameSystem::~LMGameSystem() {
    m_pScheduler->unscheduleAllForTarget(this);
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);

    delete currUinPwd;
    currUinPwd = nullptr;
    delete user;
    user = nullptr;

    // The queue goes before the model its replies are written into.
    if (ProtocolData::getRequestQueue() == m_pProtocolTransfer)
        ProtocolData::setRequestQueue(nullptr);
    delete m_pProtocolTransfer;
    m_pProtocolTransfer = nullptr;
    // The model saves the account's local configuration through the store as it goes.
    delete m_pCommData;
    m_pCommData = nullptr;
    delete m_pConfigManager;
    m_pConfigManager = nullptr;
    if (SceneManager::getHost() == this) {
        SceneManager::setHost(nullptr);
    }
    if (CommData::getSdkPlatformIndexSource() == &m_nSdkPlatformId)
        CommData::setPlatformIdSource(nullptr, nullptr);

    // The platform unregisters the root before deleting it, so the live scenes
    // join this root's own deletion queue here rather than through deleteGC.
    SceneManager* scenes = SceneManager::getInstance();
    for (auto& entry : scenes->m_mapScene) {
        // The screen on show lists the shared bar, which goes before the scenes.
        if (entry.second != nullptr)
            SceneBase::detachRollMsgBar(*entry.second);
        queueOwnDeletion(entry.second);
    }
    scenes->m_mapScene.clear();
    SceneManager::deleteInstance();
    CPCUtils::cleanupNetwork();
    SysSetting::deleteInstance();

    if (ScrollPanel::scrollBarRender == m_pScrollBarRender) {
        ScrollPanel::scrollBarRender = nullptr;
    }
    delete m_pScrollBarRender;
    m_pScrollBarRender = nullptr;
    SceneBase::destroyRollMsgBar();
    // The global toast and tips were made on first use; they go before the scenes.
    Toast::destroyInstance();
    Tips::destroyInstance();

    // The scenes queued above are deleted here, while the services they may touch still exist.
    gc();
    ActionManager::deleteInstance();
    NotificationCenter::destroyNotificationCenter();
    soundStopAllEffects();
    FileLoger::deleteInstance();
}

LMGameSystem* LMGameSystem::GetSystemInstance() {
    return dynamic_cast<LMGameSystem*>(getAppInstance());
}

void LMGameSystem::queueOwnDeletion(XAPPobject* object) {
    if (std::find(m_listDeleteGC.begin(), m_listDeleteGC.end(), object) == m_listDeleteGC.end()) {
        m_listDeleteGC.push_back(object);
    }
}

// ---- start ----

void LMGameSystem::bindScrollBarRender() {
    CProject* project = SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
    auto* sprite = dynamic_cast<CSprite*>(project->GetObject(kScrollBarSpriteId, kSpriteCategory));
    if (sprite == nullptr) {
        appLog("LMGameSystem: no scroll-bar sprite %d in %s; bar width stays %d", kScrollBarSpriteId,
               SceneManager::kMainProject, ScrollPanel::ScrollBar_Width);
        return;
    }
    if (m_pScrollBarRender == nullptr) {
        m_pScrollBarRender = new ScrollBarRender(sprite);
    } else {
        m_pScrollBarRender->m_pSprite = sprite;
        m_pScrollBarRender->m_nWidth = sprite->getWidth();
        m_pScrollBarRender->m_nHeight = sprite->getHeight();
    }
    ScrollPanel::scrollBarRender = m_pScrollBarRender;
    ScrollPanel::ScrollBar_Width = sprite->getWidth();
}

void LMGameSystem::start() {
    SystemManager::start();
    // The log begins anew with every run.
    FileLoger::getInstance();
    bindScrollBarRender();
    if (user == nullptr) {
        user = new ORVL::TUserLocal();
    }
    // A first start finds no account; a damaged file is logged by the reader and
    // rejected whole, so the account never takes part of one.
    ORVL::TUserLocal stored;
    if (loadFromFile(appGetAppDataRoot() + "/user", stored))
        *user = std::move(stored);
    if (m_pConfigManager != nullptr) {
        m_pConfigManager->loadLocConfig();
    }
    SceneManager::getInstance()->showScene(SCENE_LOGO, nullptr, false);
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(LMGameSystem::sdkChangeAccount), kChangeAccountNotify, nullptr);
}

// ---- tick, drawing, input ----

void LMGameSystem::handle(float dt) {
    // Scheduler, scenes and deferred deletions first, so whatever the root's own
    // work delivers finds the scenes of this tick in place.
    SystemManager::handle(dt);
    handleOwnWork(dt);
}

void LMGameSystem::handleOwnWork(float) {
    // The request queue last; the room socket and raw HTTP channel are never opened.
    if (m_pProtocolTransfer != nullptr)
        m_pProtocolTransfer->handle();
}

std::vector<const char*> LMGameSystem::s_vLaunchArgs;

std::vector<char*> LMGameSystem::setLaunchArguments(int argc, char** argv) {
    s_vLaunchArgs.clear();
    std::vector<char*> shell;
    for (int i = 0; i < argc; ++i) {
        const int own = i == 0 ? 0 : TGateSetting::optionLength(argc, argv, i);
        if (own == 0) {
            shell.push_back(argv[i]);
            if (i == 0)
                s_vLaunchArgs.push_back(argv[0]);
            continue;
        }
        for (int k = 0; k < own; ++k)
            s_vLaunchArgs.push_back(argv[i + k]);
        i += own - 1;
    }
    shell.push_back(nullptr);
    return shell;
}

void LMGameSystem::draw() {
    SystemManager::draw();
}

bool LMGameSystem::touchEventDown(int x, int y) {
    Toast::hide();
    return SystemManager::touchEventDown(x, y);
}

bool LMGameSystem::keyPressed(int key) {
    Toast::hide();
    return SystemManager::keyPressed(key);
}

bool LMGameSystem::execute(int code, void* data) {
    if (data == nullptr) {
        return false;
    }
    Component* scene = getRoot();
    if (scene == nullptr) {
        return false;
    }
    for (int i = scene->getPopComponentsCount() - 1; i >= 0; --i) {
        Component* pop = scene->getPopComponent(i);
        if (pop != nullptr && pop->execute(code, data)) {
            return true;
        }
    }
    return scene->execute(code, data);
}

// ---- life cycle ----

void LMGameSystem::onPause() {
    SystemManager::onPause();
    enterBackground();
}

void LMGameSystem::onResume() {
    SystemManager::onResume();
    becomeActive();
}

void LMGameSystem::onContextDestroy() {
    if (Component* scene = getRoot()) {
        scene->onContextDestroy();
    }
    ContextDestroyed();
}

void LMGameSystem::onContextCreated() {
    // Nothing is reloaded: textures decode again when next drawn.
    if (Component* scene = getRoot()) {
        scene->onContextCreated();
    }
}

void LMGameSystem::ContextDestroyed() {
    // The engine frees every project's images and every text texture.
    SystemManager::ContextDestroyed();
}

void LMGameSystem::exit() {
    SystemManager::exit();
    // The room socket and the raw HTTP channel are never opened, so there is nothing to close.
}

void LMGameSystem::appHandleLaunchOptions(bool flag, const std::string& text, const std::vector<char>& data) {
    m_bLaunchFlag = flag;
    m_sLaunchString = text;
    m_vLaunchData = data;
}

// The platform's hooks go to the publisher SDK bridge.
void LMGameSystem::handleOpenUrl(const char* url) {
    sdkHandleOpenURL(url);
}

void LMGameSystem::registerForRemote(void* token) {
    doRegisterForRemote(token);
}

void LMGameSystem::loginCallback(bool ok, const std::string& first, const std::string& second) {
    doLoginCallback(ok, first.c_str(), second.c_str());
}

void LMGameSystem::doAppStatus(int status, void* first, void* second) {
    // The bridge also pauses all sound for background (2) and resumes it for active (1).
    doSdkStatus(status, first, second);
}

void LMGameSystem::chargeCallback(bool) {}
void LMGameSystem::didReceiveMemoryWarning() {}

// ---- reset and account change ----

void LMGameSystem::reset() {
    ORVL::TSetting kept;
    if (m_pCommData != nullptr) {
        kept = m_pCommData->m_stSetting;
    }
    delete m_pCommData; // saves the local configuration of the account it held
    m_pCommData = new CommData();
    m_pCommData->m_stSetting = kept;
    if (m_pConfigManager != nullptr) {
        m_pConfigManager->setCommData(m_pCommData);
        m_pConfigManager->loadConfig();
    }
    SceneManager::getInstance()->clear(true);
    bindScrollBarRender();
    ActionManager::deleteInstance();
}

void LMGameSystem::setURL(const std::string& url, int port) {
    if (m_pProtocolTransfer != nullptr)
        m_pProtocolTransfer->setURL(url, port);
}

void LMGameSystem::setPlatformURL(const std::string& url, int port) {
    m_sPlatformURL = url;
    m_nPlatformPort = port;
}

void LMGameSystem::sdkChangeAccount(void*) {
    // Logging out inside the post would drop the poster's scene under it; the
    // timer runs once (repeat 0: the scheduler counts repeats after the first call).
    m_pScheduler->unscheduleAllForTarget(this);
    m_pScheduler->scheduleSelector(schedule_selector(LMGameSystem::jniSchedulerExecute), this, 0.0f, 0, 0.0f, false);
}

void LMGameSystem::jniSchedulerExecute(float) {
    SceneManager::getInstance()->logout();
}

} // namespace tessel

namespace {

tessel::LMGameSystem* g_pGameSystem = nullptr;
bool g_bXappCalled = false;

} // namespace

EventFace* XAPP() {
    if (!g_bXappCalled) {
        g_bXappCalled = true;
        setViewWidth(800);
        setViewHeight(480);
        g_pGameSystem = new tessel::LMGameSystem();
        tessel::LMGameSystem* app = g_pGameSystem;
        app->setWidth(800);
        app->setHeight(480);
        app->setResPath("/Data/Lumora/Resources/");
        app->setSoundResPath("/Data/Lumora/Music/");
        app->setVideoPath("/Data/Lumora/Video/");
        app->m_nRoomParamB = 0;
        app->m_nClientVersion = 2201;
        app->m_nRoomParamA = 10000;
        app->m_nRoomParamD = 0;
        app->setOrientation(1);
        // 0 (the default bridge) selects the own-account login.
        app->m_nSdkPlatformId = tessel::getSdkPlatformID();
        app->m_nDefaultPlatformId = 0;
        // The room protocol's start data copies these when it is first made.
        CJceCommonData::RootParams room;
        room.paramA = app->m_nRoomParamB;
        room.clientVersion = app->m_nClientVersion;
        room.paramB = app->m_nRoomParamA;
        room.paramC = app->m_nRoomParamC;
        room.paramD = app->m_nRoomParamD;
        CJceCommonData::setRootParams(room);
    }
    return g_pGameSystem;
}
