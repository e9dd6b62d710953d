// SceneManager: the one way to switch full screens. It builds a scene the first
// time its index is shown (from the scene registry), hands it the switch's
// parameters, makes it the application's root component and keeps the history
// for the back navigation. After every showScene only the target and the
// scenes of the last two history entries stay live; the others are queued for
// the root's deferred deletion, so a scene may switch screens from inside its
// own handlers. It also loads each studio resource project once, by name, and
// holds a use of it until the manager goes. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "SceneIndex.h"

namespace ORVL {
struct TUserLocal;
}

namespace tessel {

class CProject;
class CommData;
class ConfigManager;
class ProtocolTransfer;
class StudioWindow;
class TransferScreens;

// What the manager needs of the game's root object, which lives in a library
// above this one: the logout reset and the player model with its file store.
class SceneHost {
public:
    virtual ~SceneHost() {}
    // Fresh player model, cached configuration reloaded, every scene dropped.
    virtual void resetGame() = 0;
    virtual CommData* getCommData() = 0;
    virtual ConfigManager* getConfigManager() = 0;
    virtual ProtocolTransfer* getProtocolTransfer() = 0;
    // The remembered account of the own-account login; null when the root keeps none.
    virtual ORVL::TUserLocal* getRememberedAccount() { return nullptr; }
    // The platform gate the SDK login sends to; an empty URL when none is set.
    virtual std::string getPlatformURL() { return std::string(); }
    virtual int32_t getPlatformPort() { return 0; }
    // The game gate (the request queue's default address) and the platform gate,
    // as a version-URL reply names them. A host without gates logs and keeps none.
    virtual void setURL(const std::string& url, int port);
    virtual void setPlatformURL(const std::string& url, int port);
};

class SceneManager {
public:
    static SceneManager* getInstance();
    // Queues every live scene for deferred deletion, drops the cache's projects
    // (clearResPrj) and the manager.
    static void deleteInstance();
    // The root object registers itself; null detaches it.
    static void setHost(SceneHost* host);
    static SceneHost* getHost();
    // The screens as the request queue sees them (one object for the program).
    static TransferScreens* transferScreens();

    // The project of that file name under the resource folder, loaded on first use.
    // The cache holds one use of each project it loaded, so screens that take and
    // release uses never free a cached project.
    CProject* getResPrj(const std::string& name);
    // Releases the cache's use of each project and forgets them: a project no
    // screen uses is freed now, any other by the screen releasing its last use.
    void clearResPrj();

    // Para may be null; it is only read during the call. An index without a
    // scene leaves the screen and the history as they are.
    void showScene(ESceneIndex index, const TScenePara* para, bool push);
    // Shows the second-to-last history entry and drops the last; false when the
    // history has fewer than two entries or the target has no scene.
    bool backScene(const TScenePara* para);
    // The live scene, or a new one stored but not shown; null without a scene.
    StudioWindow* getScene(ESceneIndex index);
    // Drops the scene, if live, and every occurrence of the index in the history.
    void clearScene(ESceneIndex index);
    // Drops every live scene but the index and the last two history entries.
    void clearOtherScene(ESceneIndex index);
    void clear(bool clearHistory);
    // The tutorial for guide steps 0 and 3, else the account's local
    // configuration and the home scene.
    void enterGame();
    void clearGuideScene();
    // Back to the login scene with a fresh player model.
    void logout();
    // A new scene object for the index, or null (owned by the caller).
    StudioWindow* getNewScene(ESceneIndex index);

    bool isLive(ESceneIndex index) const { return m_mapScene.count(index) != 0; }
    const std::vector<ESceneIndex>& getHistory() const { return m_vHistory; }

    static constexpr const char* kMainProject = "Lumora.dtx";

    std::map<ESceneIndex, StudioWindow*> m_mapScene;
    std::vector<ESceneIndex> m_vHistory;
    std::map<std::string, CProject*> m_mapResPrj;

private:
    SceneManager() = default;
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // clearOtherScene without freeing the pictures.
    void dropOtherScenes(ESceneIndex index);
    // Hands the parameters to the scene and makes it the root.
    void present(StudioWindow* scene, const TScenePara* para);
    // Frees the decoded textures of every project and text; they decode again on draw.
    static void freeTextures();
    // Queues the scene for deletion unless it is the application's root right now.
    static void dropScene(StudioWindow* scene);

    static SceneManager* m_pSceneManager;
    static SceneHost* s_pHost;
};

} // namespace tessel
