/*
 * Builds one award row from a configured band. The constructor copies the band's limits and
 * awards, loads the row's scene and calls initItem, which writes the record range and then
 * resolves each displayed award into an icon and a coloured name. The static awardColour and
 * awardText work from a resolved award only and read the shared configuration. The labels and
 * icons kept in m_vParts belong to the row and are deleted with it.
 */
#include "PvpAwardItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kAwardRecordKey = "镖局战绩";
// The FF alpha byte sets the sign bit, so as int32_t these colours are negative: 0xFFFF9933 is
// -26317.
const int32_t kAwardPlainColour = static_cast<int32_t>(0xFFFF9933u);
const int32_t kAwardOtherColour = static_cast<int32_t>(0xFFFFFFFFu);
// The count's part is written in white as an unsigned number.
const int64_t kAwardCountColour = 4294967295LL;
} // namespace

PvpAwardItem::PvpAwardItem(StudioWindow* window, const ORVL::TRankBattleAwardCF& band)
    : m_pWindow(window), m_nMaxRecord(band.scoreMax), m_nMinRecord(band.scoreMin), m_vAwards(band.awards) {
    if (window != nullptr)
        setProject(window->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
}

PvpAwardItem::~PvpAwardItem() {
    for (Component* part : m_vParts) {
        // Each part is taken off the row before its deletion, so the row isn't left holding a
        // pointer to a deleted child.
        remove(part);
        delete part;
    }
    m_vParts.clear();
}

// Expects an award already resolved by getRealAwardWithAwardItem, since the choice rests on its
// real type. Pets, equipment and equipment chips take their colour from the configuration, or
// white when there is none.
int32_t PvpAwardItem::awardColour(const ORVL::TAwardCF& real) {
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();
    switch (real.type) {
    case ORVL::AWARD_ITEM:
    case ORVL::AWARD_MONEY:
    case ORVL::AWARD_YUANBAO:
        return kAwardPlainColour;
    case ORVL::AWARD_PET:
        return config != nullptr ? config->getPetNameColor(real.id, 0) : kAwardOtherColour;
    case ORVL::AWARD_EQUIP:
        return config != nullptr ? config->getEquipmentColor(real.id) : kAwardOtherColour;
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        // A lookup that fails, or no data at all, counts as quality 0, so a colour is still
        // returned.
        const int32_t level = data != nullptr && data->getBeautyCF(real.id, beauty) == 1 ? beauty.quality : 0;
        return ConfigManager::getColorByLevel(level);
    }
    case ORVL::AWARD_EQUIP_CHIP:
        return config != nullptr ? config->getEquipmentChipColor(real.id) : kAwardOtherColour;
    default:
        return kAwardOtherColour;
    }
}

std::string PvpAwardItem::awardText(const ORVL::TAwardCF& real) {
    ConfigManager* config = panelConfig();
    const std::string name = config != nullptr ? config->getCommItemName(real.type, real.id) : std::string();
    // A piece of equipment is one whatever the band's count says.
    const int32_t count = real.type == ORVL::AWARD_EQUIP ? 1 : real.count;
    // Two colour tags make one string: the first covers the name, the second the count. Without a
    // configuration the name is empty and only the count can be read, such as " x5".
    return metaTag(kNameFontSize, awardColour(real)) + name + metaTag(kNameFontSize, kAwardCountColour) + " x" +
           std::to_string(count);
}

void PvpAwardItem::initItem() {
    // Registers a label for deletion by the destructor and hands it back, so a call can be chained
    // onto it.
    auto keep = [this](StringItem* label) {
        label->setFocusable(false);
        m_vParts.push_back(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kRecordKeyBase, kAwardRecordKey, 0, kFactory))->setAlign(1);
    const std::string range = std::to_string(m_nMinRecord) + " ~ " + std::to_string(m_nMaxRecord);
    m_pRangeLabel = keep(panelValueLabel(*this, kStudioScene, kRangeBase, range, 0, kFactory));
    m_pRangeLabel->setAlign(1);

    if (m_vAwards.size() > kAwardPlaces)
        appLog("PvpAwardItem: the band %d ~ %d has %zu awards; the row shows the first %zu\n", m_nMinRecord,
               m_nMaxRecord, m_vAwards.size(), kAwardPlaces);
    ConfigManager* config = panelConfig();
    for (size_t i = 0; i < m_vAwards.size() && i < kAwardPlaces; ++i) {
        // The type is overwritten on a copy, so m_vAwards keeps the band's own values. Resolving
        // then yields the type and id that the icon, name and colour are chosen by.
        ORVL::TAwardCF award = m_vAwards[i];
        award.type = ORVL::AWARD_ITEM;
        const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award);
        const int slot = static_cast<int>(i);
        CAction* icon = config != nullptr ? getAwardAction(*config, real) : nullptr;
        if (icon != nullptr) {
            // Icons and names have separate runs of layout bases, both indexed by slot: the second
            // award, i = 1, uses base 7 for its icon and base 10 for its name.
            if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kFirstIconBase + slot))
                icon->setBound(*base);
            icon->setFocusable(false);
            append(icon);
            m_vParts.push_back(icon);
            m_pAwardIcon[i] = icon;
        }
        // Made even when no icon was found, so a missing picture doesn't hide the award.
        StringItem* name =
            keep(newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kFirstNameBase + slot), ""));
        name->setString(awardText(real).c_str(), 0, 0, true);
        append(name);
        m_pAwardLabel[i] = name;
    }
}

} // namespace tessel
