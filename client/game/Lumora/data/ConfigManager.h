// ConfigManager: owner of the game's local files. It keeps the server
// configuration cache ("/gtion") with its client-version and patch-version files,
// the sound settings ("/gset") and the per-account local configuration
// ("/loc_config" + zone id + "_" + user id), reading them into and writing them from
// the player model it is pointed at. Created by the game's root object after
// CommData; main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TConfData;
struct TTitleTemplateCF;
}

namespace tessel {

class CommData;
class ProtocolTransfer;

class ConfigManager {
public:
    // Touches no file. The request queue is kept for later use and may be null.
    ConfigManager(CommData* commData, ProtocolTransfer* transfer);
    virtual ~ConfigManager();
    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

    // Points the manager at another player model (reset); the model saves its local
    // configuration through this manager when it is destroyed.
    void setCommData(CommData* commData);
    CommData* getCommData() const { return m_pCommData; }
    // Called by a model being destroyed, so the manager never keeps a dangling pointer.
    void forgetCommData(CommData* commData);

    // Configuration cache.
    bool saveConfig(ORVL::TConfData& record);
    bool loadConfig();
    int checkClientVersionUpdated();

    // Versions: the client's own, the patch text, and the larger as a number.
    int getClientVer() const { return kClientVersion; }
    std::string getClientPatchVer() const;
    int getClientMaxVer() const;
    bool savePatchVer();
    void loadPatchVer();

    // Sound settings; loadSetting also reads the patch version.
    void loadSetting();
    bool saveSetting();

    // Local configuration of the current account.
    std::string getLocConfigPath() const;
    bool saveLocConfig();
    bool loadLocConfig();

    static constexpr int kClientVersion = 2201;

    // Configuration records of the model this manager points at (ConfigManagerRecords.cpp).
    // 0 and the message template copied, or -1 with out untouched (also without a model).
    int getMsgTitleTemplateCF(int32_t id, ORVL::TTitleTemplateCF& out) const;

private:
    CommData* m_pCommData;
    ProtocolTransfer* m_pProtocolTransfer; // not owned; nothing here uses it yet
    std::string m_sPatchVersion;           // "/patch.txt" as read; empty when none
    int32_t m_bPatchVersionChanged;        // never cleared: the cache is refused until restart
};

} // namespace tessel
