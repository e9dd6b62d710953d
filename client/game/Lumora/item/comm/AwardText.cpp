/*
 * Looks up the display name and name colour of an award in the shared model and configuration. The
 * colour is chosen by type: fixed for plain items and currencies, asked of the configuration for
 * generals, equipment and fragments, and derived from a quality for beauties and secret books.
 */
#include "AwardText.h"

#include "CommData.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"

namespace tessel {

namespace {

// The literal is above the int32_t maximum, so it is written unsigned and cast; setAward casts it
// back to uint32_t.
const int32_t kOrange = static_cast<int32_t>(0xFFFF9933u);

} // namespace

// Follows three rows: book, its level 1 entry, then that entry's skill. The && chain stops at the
// first failure, so out is passed on only once the first two rows are found.
bool bookFirstSkill(int32_t bookId, ORVL::TSkillCF& out) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TEscotericaCF book;
    ORVL::TEscotericaLvlCF level;
    return data != nullptr && config != nullptr && data->getEscoterica(bookId, book) == 1 &&
           data->getEscotericaLvlCF(book.id, 1, level) == 1 && config->getSkillCF(level.skillId, out) == 1;
}

int32_t awardNameColour(const ORVL::TAwardCF& real) {
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();
    switch (real.type) {
    case ORVL::AWARD_ITEM:
    case ORVL::AWARD_MONEY:
    case ORVL::AWARD_YUANBAO:
        return kOrange;
    case ORVL::AWARD_PET:
        return config != nullptr ? config->getPetNameColor(real.id, 0) : ConfigManager::getColorByLevel(1);
    case ORVL::AWARD_EQUIP:
        return config != nullptr ? config->getEquipmentColor(real.id) : ConfigManager::getColorByLevel(1);
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        if (data != nullptr)
            data->getBeautyCF(real.id, beauty);
        return ConfigManager::getColorByLevel(beauty.quality);
    }
    case ORVL::AWARD_ESCOTERICA: {
        ORVL::TSkillCF skill;
        // The result is not checked: on failure the colour comes from the quality of a default
        // skill record.
        bookFirstSkill(real.id, skill);
        return ConfigManager::getColorByLevel(skill.quality);
    }
    case ORVL::AWARD_EQUIP_CHIP:
        return config != nullptr ? config->getEquipmentChipColor(real.id) : ConfigManager::getColorByLevel(1);
    default:
        return ConfigManager::getColorByLevel(1);
    }
}

std::string awardName(const ORVL::TAwardCF& real) {
    ConfigManager* config = panelConfig();
    return config != nullptr ? config->getCommItemName(real.type, real.id) : std::string();
}

} // namespace tessel
