#include "SceneManager.h"

#include <algorithm>

#include "CProject.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PlaceholderScene.h"
#include "SceneBase.h"
#include "SceneRegistry.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

// The root's resource folder when no root is registered (tests, tools).
const char* const kDefaultResPath = "/Data/Lumora/Resources/";

// Tutorial scenes dropped when the player leaves the tutorial flow; 20060,
// 20061, 20062 and 20064 are left to their own screens.
const ESceneIndex kGuideScenes[] = {
    SCENE_GUIDE, SCENE_MAIN_GUIDE, SCENE_WORLD_MAP_GUIDE,
    static_cast<ESceneIndex>(20050), static_cast<ESceneIndex>(20051), SCENE_TEAM_MANAGE_GUIDE,
    SCENE_EQUIP_SELECT_GUIDE, SCENE_SOUL_MANAGE_GUIDE, SCENE_PET_MANAGE_GUIDE, SCENE_ARENA_GUIDE,
    SCENE_EQUIP_UPGRADE_GUIDE, SCENE_BEAUTY_GUIDE, SCENE_BEAUTY_CHANGE_GUIDE, SCENE_DRINK_GUIDE,
};

} // namespace

SceneManager* SceneManager::m_pSceneManager = nullptr;
SceneHost* SceneManager::s_pHost = nullptr;

void SceneHost::setURL(const std::string& url, int port) {
    appLog("SceneHost: no gate to set to %s:%d", url.c_str(), port);
}

void SceneHost::setPlatformURL(const std::string& url, int port) {
    appLog("SceneHost: no platform gate to set to %s:%d", url.c_str(), port);
}

SceneManager* SceneManager::getInstance() {
    if (m_pSceneManager == nullptr) {
        m_pSceneManager = new SceneManager();
    }
    return m_pSceneManager;
}

void SceneManager::deleteInstance() {
    delete m_pSceneManager;
    m_pSceneManager = nullptr;
}

SceneManager::~SceneManager() {
    // Scenes die with the root's deferred deletions; each takes its use of its project along.
    for (auto& entry : m_mapScene) {
        SystemManager::deleteGC(entry.second);
    }
    clearResPrj();
}

namespace {
// The player model's scene switches.
void showModelScene(int32_t index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(index), para, push);
}
} // namespace

void SceneManager::setHost(SceneHost* host) {
    s_pHost = host;
    // The running game's screens show the configuration's and the model's notices.
    ConfigManager::setNoticeShower(host != nullptr ? &Toast::showText : nullptr);
    CommData::TScreenServices services;
    if (host != nullptr) {
        services.showToast = &Toast::showText;
        services.showScene = &showModelScene;
    }
    CommData::setScreenServices(services);
}

SceneHost* SceneManager::getHost() {
    return s_pHost;
}

CProject* SceneManager::getResPrj(const std::string& name) {
    auto it = m_mapResPrj.find(name);
    if (it != m_mapResPrj.end()) {
        return it->second;
    }
    SystemManager* root = SystemManager::getSystemInstance();
    const std::string folder = root ? root->getResPath() : std::string(kDefaultResPath);
    // A file that cannot be read still gives an (empty) project, kept like any other.
    CProject* project = new CProject(appGetResRoot() + folder + name, 0);
    // The cache's own use: a screen that releases the last of its uses must not
    // free a project the cache still hands out.
    project->addUsedCount();
    m_mapResPrj[name] = project;
    return project;
}

void SceneManager::clearResPrj() {
    for (auto& entry : m_mapResPrj) {
        CProject* project = entry.second;
        project->decUsedCount();
        if (project->getUsedCount() <= 0) {
            delete project;
        }
    }
    m_mapResPrj.clear();
}

StudioWindow* SceneManager::getNewScene(ESceneIndex index) {
    if (getSceneIndexInfo(index) == nullptr) {
        return nullptr;
    }
    return SceneRegistry::createScene(index, getResPrj(kMainProject));
}

void SceneManager::freeTextures() {
    SystemManager* root = SystemManager::getSystemInstance();
    if (root != nullptr) {
        root->ContextDestroyed();
    }
}

void SceneManager::present(StudioWindow* scene, const TScenePara* para) {
    // Screens derive from the scene base; the placeholder of an index no feature
    // registered takes the parameters the same way.
    if (auto* base = dynamic_cast<SceneBase*>(scene)) {
        base->showMap(para);
    } else if (auto* placeholder = dynamic_cast<PlaceholderScene*>(scene)) {
        placeholder->showMap(para);
    }
    SystemManager::show(scene);
}

void SceneManager::showScene(ESceneIndex index, const TScenePara* para, bool push) {
    // The pictures decoded so far are freed before the target is made, so the
    // ones its making decodes are still there when it first draws; they decode
    // again on their next draw. The target is made before anything is dropped:
    // an index without a scene must leave the screen, its scene and the history
    // untouched.
    freeTextures();
    StudioWindow* scene = nullptr;
    auto it = m_mapScene.find(index);
    if (it != m_mapScene.end()) {
        scene = it->second;
    } else {
        scene = getNewScene(index);
        if (scene == nullptr) {
            appLog("SceneManager: scene index %d has no scene; the screen stays", static_cast<int>(index));
            return;
        }
    }
    dropOtherScenes(index);
    m_mapScene[index] = scene;
    present(scene, para);
    if (push && (m_vHistory.empty() || m_vHistory.back() != index)) {
        m_vHistory.push_back(index);
    }
}

void SceneManager::clearOtherScene(ESceneIndex index) {
    dropOtherScenes(index);
    freeTextures();
}

void SceneManager::dropOtherScenes(ESceneIndex index) {
    std::vector<ESceneIndex> kept{index};
    const size_t n = m_vHistory.size();
    if (n >= 1) kept.push_back(m_vHistory[n - 1]);
    if (n >= 2) kept.push_back(m_vHistory[n - 2]);
    for (auto it = m_mapScene.begin(); it != m_mapScene.end();) {
        if (std::find(kept.begin(), kept.end(), it->first) == kept.end()) {
            SystemManager::deleteGC(it->second);
            it = m_mapScene.erase(it);
        } else {
            ++it;
        }
    }
}

bool SceneManager::backScene(const TScenePara* para) {
    freeTextures();
    if (m_vHistory.size() < 2) {
        return false;
    }
    const ESceneIndex target = m_vHistory[m_vHistory.size() - 2];
    StudioWindow* scene = getScene(target);
    if (scene == nullptr) {
        return false;
    }
    present(scene, para);
    m_vHistory.pop_back();
    return true;
}

StudioWindow* SceneManager::getScene(ESceneIndex index) {
    auto it = m_mapScene.find(index);
    if (it != m_mapScene.end()) {
        return it->second;
    }
    StudioWindow* scene = getNewScene(index);
    if (scene != nullptr) {
        m_mapScene[index] = scene;
    }
    return scene;
}

void SceneManager::clearScene(ESceneIndex index) {
    auto it = m_mapScene.find(index);
    if (it != m_mapScene.end()) {
        SystemManager::deleteGC(it->second);
        m_mapScene.erase(it);
    }
    m_vHistory.erase(std::remove(m_vHistory.begin(), m_vHistory.end(), index), m_vHistory.end());
}

void SceneManager::clear(bool clearHistory) {
    for (auto& entry : m_mapScene) {
        SystemManager::deleteGC(entry.second);
    }
    m_mapScene.clear();
    if (clearHistory) {
        m_vHistory.clear();
    }
}

void SceneManager::enterGame() {
    CommData* data = s_pHost ? s_pHost->getCommData() : nullptr;
    if (data == nullptr) {
        appLog("SceneManager::enterGame: no player model; nothing shown");
        return;
    }
    data->setConfData4Zone(data->m_stConfData);
    const int32_t guide = data->m_stProfile.guideId;
    if (guide == 0 || guide == 3) {
        showScene(SCENE_GUIDE, nullptr, false);
        return;
    }
    if (ConfigManager* config = s_pHost->getConfigManager()) {
        config->loadLocConfig();
    }
    showScene(SCENE_HOME, nullptr, true);
}

void SceneManager::clearGuideScene() {
    for (ESceneIndex index : kGuideScenes) {
        clearScene(index);
    }
}

void SceneManager::logout() {
    if (s_pHost != nullptr) {
        s_pHost->resetGame();
    } else {
        appLog("SceneManager::logout: no game root; only the scenes are dropped");
        clear(true);
    }
    showScene(SCENE_LOGIN, nullptr, true);
    clearGuideScene();
}

} // namespace tessel
