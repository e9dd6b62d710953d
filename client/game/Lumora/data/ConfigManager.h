// ConfigManager: owner of the game's local files. It keeps the server
// configuration cache ("/gtion") with its client-version and patch-version files,
// the sound settings ("/gset") and the per-account local configuration
// ("/loc_config" + zone id + "_" + user id), reading them into and writing them from
// the player model it is pointed at. Created by the game's root object after
// CommData; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The records stay declared only: this header is included across the game.
namespace ORVL {
struct TAwardCF;
struct TCityCF;
struct TCityRelationshipRewardCF;
struct TConfData;
struct TEquipComposeCF;
struct TEquipComposeExpCF;
struct TEquipmentCF;
struct TFateCF;
struct TGeneralChannelInfoCF;
struct THonorCF;
struct TLevelCF;
struct TMainSpeciesInfoCF;
struct TMonsterInfoCF;
struct TPveMapCF;
struct TPveMapDb;
struct TSkillCF;
struct TSkillLvlCF;
struct TSpeciesClassCF;
struct TSpeciesClassLvlCF;
struct TSpeciesInfoCF;
struct TTaskBasicInfoCF;
struct TTitleTemplateCF;
} // namespace ORVL

namespace tessel {

class CommData;
class ProtocolTransfer;

class ConfigManager {
public:
    // Touches no file. The request queue is only kept (nothing here sends) and may be null.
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

    // ---- Lookups over the configuration of the model this manager points at. Without a
    // model each answers as for a configuration without rows and inserts nothing.

    // Key-value configuration and texts (ConfigManagerLookups.cpp). getCommConf and
    // getErrMsg add an empty entry for an absent key, visibly in the model's configuration.
    std::string getCommConf(const std::string& key);
    std::string getErrMsg(int32_t code);
    std::string getDownloadUrl() const;
    // "版本号:2.2.1", whatever patch raised the version.
    std::string getClientVersionStr() const;
    // True when the player's level reaches the number under the key (an absent key is
    // added empty and reads 0); otherwise false, with a toast when showNotice is set.
    bool checkOpen(const std::string& key, bool showNotice);
    // How checkOpen shows its notice; the screen layer installs the toast. Without one the
    // notice goes to the log.
    typedef void (*NoticeShower)(const std::string& text);
    static void setNoticeShower(NoticeShower show);

    // Names with their fixed fallbacks.
    std::string getPropName(int32_t itemId) const;
    std::string getPetName(int32_t generalId) const;
    // The player's name for the own hero, else the species name ("" without a row).
    std::string getSpecName(int32_t generalId) const;
    std::string getBeautyName(int32_t beautyId) const;
    std::string getEquipName(int32_t equipId) const;
    std::string getEsotericaName(int32_t bookId) const;
    std::string getSectsName(int32_t generalId) const;
    std::string getPveMapPosName(int32_t mapId, int32_t levelId) const;
    // The display name of an award after its composite id is resolved.
    std::string getCommItemName(int32_t type, int32_t id) const;

    // Colours, 32-bit ARGB as int32 (white is -1).
    static int32_t getColorByLevel(int32_t level);
    // A star count below 1 is taken from getStarCount.
    int32_t getPetNameColor(int32_t generalId, int32_t starCount) const;
    // Both leave an empty equipment row under an id without one.
    int32_t getEquipmentColor(int32_t equipId);
    int32_t getEquipmentChipColor(int32_t chipId);
    int32_t getItemColor(int32_t type, int32_t id);
    static int32_t getPetGiftColor(int32_t max, int32_t min, int32_t value);

    // Fixed texts of attribute and equipment kinds.
    static std::string getEffectAttr(int32_t attr);
    static std::string getEquipAttrType(int32_t attr);
    static std::string getEquipPoolType(int32_t pool);
    static std::string getEquipType(int32_t pos);
    static std::string getChnlLineName(int32_t line);
    // Kind 1 the value, kind 2 hundredths of a percent ("12.5%"), else "".
    static std::string getEffectValue(int32_t kind, int32_t value);

    // Open levels from the configuration keys (read keys are added when absent).
    int32_t getTeamPosOpenLvl(int32_t pos);
    int32_t getOffTeamPosOpenLv(int32_t pos);
    // Team positions the player may fill now, from the open levels and the campaign.
    int32_t getCurrTeamConfMax();

    // Record getters (ConfigManagerRecords.cpp): a found row is copied into out; results
    // as the free lookups of the configuration state them.
    int getSpeciesInfoCF(int32_t id, ORVL::TSpeciesInfoCF& out) const;   // 1 / 0
    int getPveMapCF(int32_t id, ORVL::TPveMapCF& out) const;             // the id / -1, out.id = -1
    int getFateCF(int32_t id, ORVL::TFateCF& out) const;                 // 0 / -1
    int getSkillCF(int32_t id, ORVL::TSkillCF& out) const;               // 1 / 0
    int getSkillLvlCF(int32_t id, ORVL::TSkillLvlCF& out) const;         // 1 / 0
    int getLevelCF(int32_t level, ORVL::TLevelCF& out) const;            // 0 / -1
    int getEquipCF(int32_t id, ORVL::TEquipmentCF& out) const;           // 0 / -1
    int getEquipComposeCF(int32_t id, ORVL::TEquipComposeCF& out) const; // 0 / -1
    int getEquipComposeCFByNeedCnt(int32_t id, int32_t count, ORVL::TEquipComposeCF& out) const;
    int getEquipComposeExpCF(int32_t id, ORVL::TEquipComposeExpCF& out) const;
    int getMonsterInfoCF(int32_t id, ORVL::TMonsterInfoCF& out) const; // 0 / 13001
    int getMainSpeciesInfoCF(int32_t speciesId, int32_t value, ORVL::TMainSpeciesInfoCF& out) const;
    int getSpeciesClassLvlCF(int32_t id, ORVL::TSpeciesClassLvlCF& out) const;
    // line is compared with the class row's star (tag 2).
    int getSpeciesClassCF(int32_t speciesId, int32_t line, int32_t classLevel, bool next,
                          ORVL::TSpeciesClassCF& out) const;
    // 0 and the message template copied, or -1 with out untouched (also without a model).
    int getMsgTitleTemplateCF(int32_t id, ORVL::TTitleTemplateCF& out) const;
    int getHonorCF(int32_t id, ORVL::THonorCF& out) const;                 // 1 / 0
    int getTaskBasicInfoCF(int32_t id, ORVL::TTaskBasicInfoCF& out) const; // 0 / -1
    int getCityCF(int32_t id, ORVL::TCityCF& out) const;                   // 0
    int getCityRelationshipRewardCF(int32_t cityId, std::vector<ORVL::TCityRelationshipRewardCF>& out) const;
    int getPetChnlPointInfoCF(int32_t id, ORVL::TGeneralChannelInfoCF& out) const; // 0 / -1

    // Single values of rows.
    int32_t getEquipPicId(int32_t equipId) const;
    int32_t getBossPiceId(int32_t monsterId) const;
    int32_t getSpeciesClassMaxClassLv(int32_t speciesId, int32_t line) const;
    std::string getPetChnlTypeName(int32_t typeId) const;
    int32_t getChnlLineOpenLv(int32_t id, int32_t line) const;
    static float getEquipPosConfig(int32_t slot);

    // Values derived from configuration and progress.
    // The own hero's star grade (1 when it has none), else the species quality.
    int32_t getStarCount(int32_t generalId) const;
    bool isMyBeauty(int32_t generalId, int32_t beautyId) const;
    bool isMyEquip(int32_t generalId, int32_t equipId) const;
    // Stars a campaign level or map offers (not the stars earned).
    int32_t getPveLvlStarCount(int32_t mapId, int32_t levelId) const;
    int32_t getPveMapStarCount(int32_t mapId) const;
    // The first started, unfinished map in section order, else the last finished one, else
    // 1; out receives that map's progress (untouched when no map has progress).
    int32_t getCurMapId(ORVL::TPveMapDb& out) const;
    int32_t getPetChnlPointLv(int32_t typeId, int32_t points) const;
    int getPetChnlPointZone(int32_t typeId, int32_t& low, int32_t& high) const;
    std::string getCanGenTypeName(int32_t infoId) const;
    // Honour types of the category with an unclaimed level.
    int32_t getNewHonrCnt(int32_t type) const;
    // Gold price of an item in the current zone's sale table, 9999 when it has none.
    int32_t getItemPrice(int32_t itemId) const;
    // base plus one step per level up to level, clamped to the int32 range; a NaN
    // factor or level answers base. Bounded work whatever the level.
    static int32_t calcEquipPrice(int32_t base, float level, float factor);
    // The silver that reaching level (from level - 1) adds to calcEquipPrice's sum at
    // that factor: 0 for a level of 0 or less or a NaN factor, clamped to the int64 range.
    static int64_t calcEquipLevelPrice(int64_t level, float factor);

    // Awards (the icons are the screen layer's, AwardIcons.h).
    static void getAwardItemRealTypeAndId(int32_t& type, int32_t& id);
    static ORVL::TAwardCF getRealAwardWithAwardItem(const ORVL::TAwardCF& award);
    // Sprite id of a female general's portrait for a status, limited by "pet_female_max_status".
    int32_t getPetFemaleSpriteId(int32_t status, bool flag);

    // The rules the player model's own lookups share with these: the species name shown
    // for a general, and the equipment colour that adds an empty row for an absent id.
    static std::string specNameIn(const CommData& data, int32_t generalId);
    static int32_t equipmentColorIn(CommData& data, int32_t equipId);

private:
    // The model's configuration, or an empty one without a model.
    const ORVL::TConfData& conf() const;
    // The number under a commConf key (added empty when absent); 0 without a model.
    int32_t commConfNumber(const std::string& key);

    CommData* m_pCommData;
    ProtocolTransfer* m_pProtocolTransfer; // not owned; kept, never sent through
    std::string m_sPatchVersion;           // "/patch.txt" as read; empty when none
    int32_t m_bPatchVersionChanged;        // never cleared: the cache is refused until restart
};

} // namespace tessel
