// LMGameSystem: the game's one application object, made by XAPP() and driven
// by the platform through its EventFace. It owns the game-wide services every
// scene takes (the player model CommData and the configuration store
// ConfigManager; the request queue joins them with the protocol client), runs
// the start sequence (scroll-bar renderer, remembered account, local
// configuration, logo scene), pumps its own work after the engine's each tick,
// routes events over the pop-ups to the current scene, resets the player state
// on logout and tears everything down in a fixed order. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "SceneManager.h"
#include "SystemManager.h"

class EventFace;

namespace ORVL {
struct TUserLocal;
}

namespace tessel {

class CommData;
class ConfigManager;
class ProtocolTransfer;
class ScrollBarRender;
class UinPwd;

class LMGameSystem : public SystemManager, public SceneHost {
public:
    LMGameSystem();
    ~LMGameSystem() override;

    // The registered application instance as the game root; null before registration.
    static LMGameSystem* GetSystemInstance();
    // Keeps the game's own options (the gates: --gate-url, --gate-port,
    // --platform-url, --platform-port), read when the root is constructed, and
    // answers the others for the platform shell: program name first,
    // null-terminated. argv must outlive the process's root.
    static std::vector<char*> setLaunchArguments(int argc, char** argv);

    void handle(float dt) override;
    void draw() override;
    // Both hide a showing toast before the engine handles the input.
    bool keyPressed(int key) override;
    bool touchEventDown(int x, int y) override;
    // Null data answers false; else the pop-ups of the current scene top down,
    // then the scene itself.
    bool execute(int code, void* data) override;
    void onPause() override;
    void onResume() override;
    void onContextDestroy() override;
    void onContextCreated() override;
    void ContextDestroyed() override;
    void start() override;
    void exit() override;
    void appHandleLaunchOptions(bool flag, const std::string& text, const std::vector<char>& data) override;
    void handleOpenUrl(const char* url) override;
    void registerForRemote(void* token) override;
    void doAppStatus(int status, void* first, void* second) override;
    void loginCallback(bool ok, const std::string& first, const std::string& second) override;
    void chargeCallback(bool ok) override;
    void didReceiveMemoryWarning() override;

    // Logout or account change: a fresh player model keeping only the sound
    // switches, the cached configuration reloaded, every scene dropped.
    void reset();
    // The game server's gate from its URL reply: the request queue's default URL and port.
    void setURL(const std::string& url, int port) override;
    void setPlatformURL(const std::string& url, int port) override;
    // Observer of "SDK_CHANGEACCOUNT_NOTIFY": the logout runs in a later tick.
    void sdkChangeAccount(void* object);
    void jniSchedulerExecute(float dt);

    // SceneHost
    void resetGame() override { reset(); }
    CommData* getCommData() override { return m_pCommData; }
    ConfigManager* getConfigManager() override { return m_pConfigManager; }
    ProtocolTransfer* getProtocolTransfer() override { return m_pProtocolTransfer; }
    ORVL::TUserLocal* getRememberedAccount() override { return user; }
    std::string getPlatformURL() override { return m_sPlatformURL; }
    int32_t getPlatformPort() override { return m_nPlatformPort; }

    // Sprite of "Lumora.dtx" that the scroll-bar renderer draws.
    static const int kScrollBarSpriteId = 371;
    static const int kSpriteCategory = 5;

    // Start values of the room protocol, set by XAPP(); CJceCommonData copies them.
    int32_t m_nRoomParamB = 0;
    int32_t m_nRoomParamC = 0; // nothing sets it
    int32_t m_nRoomParamD = 0;
    bool m_bLaunchFlag;
    std::string m_sLaunchString;
    std::vector<char> m_vLaunchData;
    ScrollBarRender* m_pScrollBarRender; // owned
    std::string m_sPlatformURL;
    int32_t m_nPlatformPort;
    ProtocolTransfer* m_pProtocolTransfer; // owned; pumped last in every tick
    CommData* m_pCommData;           // owned; replaced by reset
    ConfigManager* m_pConfigManager; // owned

    // The remembered account, read at start and rewritten by the login screens.
    static ORVL::TUserLocal* user;
    static UinPwd* currUinPwd;

private:
    static std::vector<const char*> s_vLaunchArgs; // program name and the game's own options

protected:
    // The root's own work after the engine's tick; the request queue step goes here.
    virtual void handleOwnWork(float dt);

private:
    // (Re)binds the scroll-bar renderer to sprite 371; without it the bar keeps
    // its default width and one line is logged.
    void bindScrollBarRender();
    // Queues object for this root's deferred deletion, at most once.
    void queueOwnDeletion(XAPPobject* object);
};

} // namespace tessel

// The game's factory: the one root object, configured on the first call.
EventFace* XAPP();
