// ConfigManager's lookups of texts, colours and open levels over the configuration
// of the model it is pointed at. The key-based reads (commConf, error texts, open
// levels) and the equipment colours add an empty entry for an absent key, which
// stays in the model's configuration until the next merge replaces the table;
// every other lookup only reads. Main thread.
#include "ConfigManager.h"

#include <algorithm>

#include "CommData.h"
#include "ConfDefs.h"
#include "config/ConfAwards.h"
#include "config/ConfEquips.h"
#include "config/ConfGenerals.h"
#include "config/ConfPve.h"
#include "ORVLDef.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

// One pointer for the whole program, not one per ConfigManager; it stays null until
// setNoticeShower is called, and checkOpen then logs instead of showing.
ConfigManager::NoticeShower s_showNotice = nullptr;

// Aptitude colours of getPetGiftColor, indexed 0 to 5.
const uint32_t kAptitudeColours[6] = {0xFFFFFFFFu, 0xFF00FF00u, 0xFF3366FFu, 0xFFC12FDBu, 0xFFFF9933u, 0xFFFF9933u};
const int32_t kOrange = static_cast<int32_t>(0xFFFF9933u);
// As 32 bits this is 0xFFFFFFFF, the same colour as entry 0 of kAptitudeColours.
const int32_t kWhite = -1;

} // namespace

// Without a model this answers a shared empty configuration, so the lookups built on it need no
// null check of their own. The reference is const, which keeps those lookups from inserting.
const ORVL::TConfData& ConfigManager::conf() const {
    static const ORVL::TConfData kEmpty;
    return m_pCommData != nullptr ? m_pCommData->m_stConfData : kEmpty;
}

// Reads the model directly rather than through conf(), because operator[] needs a table it may
// write to.
std::string ConfigManager::getCommConf(const std::string& key) {
    if (m_pCommData == nullptr)
        return std::string();
    return m_pCommData->m_stConfData.commConf[key];
}

// An absent key reaches strToInt as empty text, so a missing setting and an empty one give the
// same number.
int32_t ConfigManager::commConfNumber(const std::string& key) {
    return TextUtil::strToInt(getCommConf(key));
}

std::string ConfigManager::getErrMsg(int32_t code) {
    if (m_pCommData == nullptr)
        return std::string();
    return m_pCommData->m_stConfData.errorMessages[code];
}

std::string ConfigManager::getDownloadUrl() const {
    return m_pCommData != nullptr ? m_pCommData->m_stLoginParam.downloadUrl : std::string();
}

std::string ConfigManager::getClientVersionStr() const {
    // The client's own release, not the patch level.
    return "版本号:2.2.1";
}

void ConfigManager::setNoticeShower(NoticeShower show) {
    s_showNotice = show;
}

// The required level itself is enough: with 30 configured, level 30 passes and level 29 does not.
// Without a model the level counts as 0. The notice is only for a refusal, so a caller that merely
// wants to know passes false.
bool ConfigManager::checkOpen(const std::string& key, bool showNotice) {
    int32_t required = commConfNumber(key);
    int32_t level = m_pCommData != nullptr ? m_pCommData->getAvatarLvl() : 0;
    if (level >= required)
        return true;
    if (showNotice) {
        std::string text = "镖局等级达到" + std::to_string(required) + "级开启！";
        if (s_showNotice != nullptr)
            s_showNotice(text);
        else
            appLog("ConfigManager: no notice shower for \"%s\"", key.c_str());
    }
    return false;
}

std::string ConfigManager::getPropName(int32_t itemId) const {
    return conf::getPropName(conf(), itemId);
}

std::string ConfigManager::getPetName(int32_t generalId) const {
    return conf::getPetName(conf(), generalId);
}

// Takes the model as a parameter, so it also serves a model other than the one this manager points
// at. A natural pet bears the player's role name and needs no species row; for the others find()
// leaves the table unchanged when the id is absent.
std::string ConfigManager::specNameIn(const CommData& data, int32_t generalId) {
    if (CommData::isNaturalPet(generalId))
        return data.m_stProfile.roleName;
    auto it = data.m_stConfData.speciesInfos.find(generalId);
    return it == data.m_stConfData.speciesInfos.end() ? std::string() : it->second.name;
}

std::string ConfigManager::getSpecName(int32_t generalId) const {
    if (m_pCommData == nullptr)
        return std::string();
    return specNameIn(*m_pCommData, generalId);
}

std::string ConfigManager::getBeautyName(int32_t beautyId) const {
    return conf::getBeautyName(conf(), beautyId);
}

std::string ConfigManager::getEquipName(int32_t equipId) const {
    return conf::getEquipName(conf(), equipId);
}

std::string ConfigManager::getEsotericaName(int32_t bookId) const {
    return conf::getEsotericaName(conf(), bookId);
}

std::string ConfigManager::getSectsName(int32_t generalId) const {
    return conf::getSectsName(conf(), generalId);
}

std::string ConfigManager::getPveMapPosName(int32_t mapId, int32_t levelId) const {
    return conf::getPveMapPosName(conf(), mapId, levelId);
}

std::string ConfigManager::getCommItemName(int32_t type, int32_t id) const {
    return conf::getCommItemName(conf(), type, id);
}

int32_t ConfigManager::getColorByLevel(int32_t level) {
    return conf::getColorByLevel(level);
}

int32_t ConfigManager::getPetNameColor(int32_t generalId, int32_t starCount) const {
    // A count below 1 means the caller has none at hand, so it is looked up from the general's id.
    if (starCount < 1)
        starCount = getStarCount(generalId);
    return getColorByLevel(starCount);
}

// Ids above 5000 share the row of the id 5000 lower: 5012 and 12 both touch row 12, while 5000
// keeps its own. The lookup still receives the id as it came, since it applies its own rule to it.
int32_t ConfigManager::equipmentColorIn(CommData& data, int32_t equipId) {
    // The colour rule stays the free lookup's; only the empty row is added here.
    data.m_stConfData.equipments[equipId > 5000 ? equipId - 5000 : equipId];
    return conf::getEquipmentColor(data.m_stConfData, equipId);
}

int32_t ConfigManager::getEquipmentColor(int32_t equipId) {
    if (m_pCommData == nullptr)
        return kWhite;
    return equipmentColorIn(*m_pCommData, equipId);
}

// A chip takes the colour of its equipment: 30012 becomes 12. The two offsets can add up, as 35012
// becomes 5012 here and then touches row 12.
int32_t ConfigManager::getEquipmentChipColor(int32_t chipId) {
    return getEquipmentColor(chipId > 30000 ? chipId - 30000 : chipId);
}

int32_t ConfigManager::getItemColor(int32_t type, int32_t id) {
    switch (type) {
    case ORVL::AWARD_ITEM:
    case ORVL::AWARD_YUANBAO:
        return kOrange;
    case ORVL::AWARD_PET:
        return getColorByLevel(getStarCount(id));
    case ORVL::AWARD_EQUIP:
        return getEquipmentColor(id);
    default:
        return kWhite;
    }
}

// Places value within min to max in fifths. With min 100 and max 200, d is 1000 and step 200, so
// 150 gives 500 / 200 = 2, the third colour, and 200 gives index 5, which has the same colour as
// index 4.
int32_t ConfigManager::getPetGiftColor(int32_t max, int32_t min, int32_t value) {
    // In 64 bits: configuration ranges times 10 may pass the int32 range.
    int64_t d = (static_cast<int64_t>(max) - min) * 10;
    // d is a multiple of 10, so this catches just max == min, where step would be 0 and the
    // division below would fail.
    if (d >= -4 && d <= 4)
        return kWhite;
    int64_t step = d / 5;
    int64_t index = (static_cast<int64_t>(value) - min) * 10 / step;
    // Division truncates towards zero, so the edges are soft: for 100 to 200, a value of 90 still
    // gives index 0 and 219 still gives 5, while 80 and 220 fall outside and turn white.
    if (index < 0 || index > 5)
        return kWhite;
    return static_cast<int32_t>(kAptitudeColours[index]);
}

std::string ConfigManager::getEffectAttr(int32_t attr) {
    return conf::getEffectAttr(attr);
}

std::string ConfigManager::getEquipAttrType(int32_t attr) {
    return conf::getEquipAttrType(attr);
}

std::string ConfigManager::getEquipPoolType(int32_t pool) {
    return conf::getEquipPoolType(pool);
}

std::string ConfigManager::getEquipType(int32_t pos) {
    return conf::getEquipType(pos);
}

std::string ConfigManager::getChnlLineName(int32_t line) {
    return conf::getChnlLineName(line);
}

std::string ConfigManager::getEffectValue(int32_t kind, int32_t value) {
    return conf::getEffectValue(kind, value);
}

int32_t ConfigManager::getTeamPosOpenLvl(int32_t pos) {
    static const char* const kKeys[] = {ORVLDef::PETTEAMPOS_OPEN2, ORVLDef::PETTEAMPOS_OPEN3, ORVLDef::PETTEAMPOS_OPEN4,
                                        ORVLDef::PETTEAMPOS_OPEN5};
    // Positions outside 2 to 5, the first one included, have no key and answer level 1 without
    // reading the configuration.
    if (pos < 2 || pos > 5)
        return 1;
    return commConfNumber(kKeys[pos - 2]);
}

int32_t ConfigManager::getOffTeamPosOpenLv(int32_t pos) {
    static const char* const kKeys[] = {ORVLDef::PETTEAMOFF_OPEN1, ORVLDef::PETTEAMOFF_OPEN2,
                                        ORVLDef::PETTEAMOFF_OPEN3, ORVLDef::PETTEAMOFF_OPEN4,
                                        ORVLDef::PETTEAMOFF_OPEN5, ORVLDef::PETTEAMOFF_OPEN6};
    // Any other position reads the empty key, which holds no number.
    return commConfNumber(pos >= 1 && pos <= 6 ? kKeys[pos - 1] : "");
}

// Answers 1 to 5: a base that rises with the level, plus one for each of the two maps passed. At
// the third position's level but below the fourth's, with map (1, 5) passed and (3, 4) not, it
// gives 1 + 1 + 0 = 2. Below the second position's level the maps count for nothing.
int32_t ConfigManager::getCurrTeamConfMax() {
    int32_t level = m_pCommData != nullptr ? m_pCommData->getAvatarLvl() : 0;
    int32_t p15 = m_pCommData != nullptr && m_pCommData->isPassedMap(1, 5) ? 1 : 0;
    int32_t p34 = m_pCommData != nullptr && m_pCommData->isPassedMap(3, 4) ? 1 : 0;
    // Each open level is read only when the one before did not decide.
    if (level < commConfNumber(ORVLDef::PETTEAMPOS_OPEN2))
        return 1;
    if (level < commConfNumber(ORVLDef::PETTEAMPOS_OPEN3))
        return 1 + p15;
    if (level < commConfNumber(ORVLDef::PETTEAMPOS_OPEN4))
        return 1 + p15 + p34;
    if (level < commConfNumber(ORVLDef::PETTEAMPOS_OPEN5))
        return 2 + p15 + p34;
    return 3 + p15 + p34;
}

void ConfigManager::getAwardItemRealTypeAndId(int32_t& type, int32_t& id) {
    conf::getAwardItemRealTypeAndId(type, id);
}

ORVL::TAwardCF ConfigManager::getRealAwardWithAwardItem(const ORVL::TAwardCF& award) {
    return conf::getRealAwardWithAwardItem(award);
}

// The configured limit caps status, and an empty setting caps it at 1. With limit 2, status 4 and
// flag true, the case is 2 and the sprite 568. The flag matters for cases 1 and 2 alone; a capped
// status below 1 or above 4 gets 566.
int32_t ConfigManager::getPetFemaleSpriteId(int32_t status, bool flag) {
    std::string text = getCommConf(ORVLDef::PET_FEMALE_MAX_STATUS);
    int32_t limit = text.empty() ? 1 : TextUtil::strToInt(text);
    switch (std::min(limit, status)) {
    case 1:
        return flag ? 566 : 567;
    case 2:
        return flag ? 568 : 569;
    case 3:
        return 570;
    case 4:
        return 571;
    default:
        return 566;
    }
}

} // namespace tessel
