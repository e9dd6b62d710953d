/*
 * Moves records between the local files and the player model and decides how far a cached
 * configuration may still be used. Saving leaves the client version in a file beside the cache and
 * the highest known version inside it; loading compares both before the cache is handed to the
 * model through setConfData. The patch text has to be loaded before loadConfig, because
 * getClientMaxVer judges the cache by it. Model and manager point at each other, and setCommData,
 * forgetCommData and the destructor keep the two ends in step.
 */
#include "ConfigManager.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "CommData.h"
#include "LocalRecordFile.h"

namespace tessel {

namespace {

// Leading decimal number of a text; 0 when it does not start with one.
int leadingNumber(const std::string& text) {
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    // strtoll stops at the first character that is no digit, so "2201abc" gives 2201; larger
    // numbers are clamped rather than wrapped by the cast.
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

std::string dataPath(const char* name) {
    // No separator is added, so each name has to begin with "/".
    return appGetAppDataRoot() + name;
}

} // namespace

ConfigManager::ConfigManager(CommData* commData, ProtocolTransfer* transfer)
    : m_pCommData(nullptr), m_pProtocolTransfer(transfer), m_bPatchVersionChanged(0) {
    setCommData(commData);
}

ConfigManager::~ConfigManager() {
    // The model is released only while it still names this manager; one that has since moved to
    // another manager keeps its new saver.
    if (m_pCommData != nullptr && m_pCommData->getLocalConfigSaver() == this)
        m_pCommData->setLocalConfigSaver(nullptr);
}

void ConfigManager::setCommData(CommData* commData) {
    if (m_pCommData != nullptr && m_pCommData->getLocalConfigSaver() == this)
        m_pCommData->setLocalConfigSaver(nullptr);
    m_pCommData = commData;
    if (m_pCommData == nullptr)
        return;
    // One manager per model: a model moved here is dropped by its previous manager.
    ConfigManager* previous = m_pCommData->getLocalConfigSaver();
    // The previous manager drops only its own pointer; the model's saver is replaced by the call
    // that follows.
    if (previous != nullptr && previous != this)
        previous->forgetCommData(m_pCommData);
    m_pCommData->setLocalConfigSaver(this);
}

void ConfigManager::forgetCommData(CommData* commData) {
    if (m_pCommData == commData)
        m_pCommData = nullptr;
}

bool ConfigManager::saveConfig(ORVL::TConfData& record) {
    saveTxtToFile(dataPath("/version.txt"), std::to_string(kClientVersion));
    // The record is the live configuration, which carries the key from now on.
    record.commConf["GAMEVERSION"] = std::to_string(getClientMaxVer());
    return saveToFile(configCachePath(), record);
}

int ConfigManager::checkClientVersionUpdated() {
    if (m_bPatchVersionChanged)
        return 1;
    std::string text;
    // A version file that can't be read counts as an update, so loadConfig then refuses the cache.
    if (!loadTxtFromFile(dataPath("/version.txt"), text))
        return 1;
    return text == std::to_string(kClientVersion) ? 0 : 1;
}

bool ConfigManager::loadConfig() {
    if (m_pCommData == nullptr)
        return false;
    if (checkClientVersionUpdated() == 1) {
        m_pCommData->m_nModuleConfigStage = 1;
        return false;
    }
    ORVL::TConfData cached;
    if (!loadFromFile(configCachePath(), cached)) {
        m_pCommData->m_nModuleConfigStage = 1;
        return false;
    }
    // A cache saved before a patch must fetch every module again: the request sends
    // the stored module versions back to the server.
    auto it = cached.commConf.find("GAMEVERSION");
    int cachedVersion = it == cached.commConf.end() ? 0 : leadingNumber(it->second);
    // With a cache from 2201 and patch "2205", 2201 < 2205 clears the module versions, while the
    // cached rows still go to the model. A cache without the key reads 0 and is always older.
    if (cachedVersion < getClientMaxVer()) {
        cached.value0 = 0;
        cached.moduleVersions.clear();
    }
    m_pCommData->m_nModuleConfigStage = 1;
    m_pCommData->setConfData(cached, 0);
    return true;
}

std::string ConfigManager::getClientPatchVer() const {
    return m_sPatchVersion.empty() ? std::to_string(kClientVersion) : m_sPatchVersion;
}

int ConfigManager::getClientMaxVer() const {
    int v = leadingNumber(getClientPatchVer());
    // The patch counts only above the client version: "2202" gives 2202, while "2201", "2100" or a
    // text without a leading number gives 2201.
    return v < kClientVersion + 1 ? kClientVersion : v;
}

bool ConfigManager::savePatchVer() {
    if (m_pCommData == nullptr)
        return false;
    const std::string& received = m_pCommData->m_sPatchVersion;
    saveTxtToFile(dataPath("/patch.txt"), received); // an empty text leaves the file alone
    // The comparison is with the text in memory, so loadPatchVer must have run first; otherwise a
    // patch that is already known counts as a change and blocks the cache.
    if (received != m_sPatchVersion) {
        m_sPatchVersion = received;
        m_bPatchVersionChanged = 1;
    }
    return true;
}

void ConfigManager::loadPatchVer() {
    std::string text;
    if (loadTxtFromFile(dataPath("/patch.txt"), text))
        m_sPatchVersion = text;
}

void ConfigManager::loadSetting() {
    // Read into a scratch record so that just the two switches reach the model and its other
    // settings stay.
    ORVL::TSetting setting;
    if (m_pCommData != nullptr && loadFromFile(dataPath("/gset"), setting)) {
        m_pCommData->m_stSetting.soundOn = setting.soundOn;
        m_pCommData->m_stSetting.musicOn = setting.musicOn;
    }
    loadPatchVer();
}

bool ConfigManager::saveSetting() {
    if (m_pCommData == nullptr)
        return false;
    return saveToFile(dataPath("/gset"), m_pCommData->m_stSetting);
}

std::string ConfigManager::getLocConfigPath() const {
    // Built anew on each call, so zone and user id must be set in the model before loading or
    // saving; zone 3 and user 42 end in "/loc_config3_42".
    int32_t zone = m_pCommData != nullptr ? m_pCommData->m_nZoneId : 0;
    uint32_t uid = m_pCommData != nullptr ? m_pCommData->m_stLoginParam.uid : 0;
    return dataPath("/loc_config") + std::to_string(zone) + "_" + std::to_string(uid);
}

bool ConfigManager::saveLocConfig() {
    if (m_pCommData == nullptr)
        return false;
    // The sects must enter the map before it is copied into the record, or their latest state
    // would miss the file.
    m_pCommData->m_mapLocalConfig["sects"] = m_pCommData->m_mapNewSects;
    m_pCommData->saveMapChipCf();
    ORVL::TLocalConfig record;
    record.config = m_pCommData->m_mapLocalConfig;
    return saveToFile(getLocConfigPath(), record);
}

bool ConfigManager::loadLocConfig() {
    if (m_pCommData == nullptr)
        return false;
    // A failed read ends in the scratch record and leaves the model's map untouched.
    ORVL::TLocalConfig scratch;
    if (!loadFromFile(getLocConfigPath(), scratch))
        return false;
    m_pCommData->m_mapLocalConfig = std::move(scratch.config);
    auto it = m_pCommData->m_mapLocalConfig.find("sects");
    if (it != m_pCommData->m_mapLocalConfig.end())
        m_pCommData->m_mapNewSects = it->second;
    m_pCommData->saveMapChipCf();
    return true;
}

} // namespace tessel
