#include "AwardIcons.h"

#include <cstdint>

#include "CAction.h"
#include "CProject.h"
#include "CommData.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "SceneManager.h"
#include "StudioFormat.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

// Sprites of the main project that hold the icons.
const int kCommonIcons = 532;   // action = item icon number or a fixed index
const int kItemIcons = 534;     // items 301 to 399
const int kGeneralIcons = 489;  // action = general id
const int kEquipPictures = 531; // action = equipment picture number
const int kHonourIcon = 543;
const int kBeautyIcons = 493; // action = beauty id - 1000
const int kSkillIcons = 528;  // action = skill id mod 100
const int kBookFrame = 530;

// Items 10000 to 10004 (silver, yuanbao, the cards) on the common sprite.
const int kCurrencyActions[5] = {15, 14, 21, 22, 20};

CProject* mainProject() {
    return SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
}

CABase* sprite(int spriteId) {
    CProject* project = mainProject();
    CABase* s = project != nullptr ? project->GetObject(spriteId, TYPE_SPRITE) : nullptr;
    if (s == nullptr)
        appLog("AwardIcons: the main project has no sprite %d", spriteId);
    return s;
}

// A new action copied from the sprite's action; empty when either is missing.
CAction* copyOf(int spriteId, int actionIndex) {
    CAction* action = new CAction(mainProject());
    CABase* s = sprite(spriteId);
    action->CopyFrom(s != nullptr ? s->GetAction(actionIndex) : nullptr);
    return action;
}

// A server id less a base, worked out in 64 bits; -1 (no action) when the result
// leaves the int32 range.
int32_t lessBase(int32_t id, int32_t base) {
    const int64_t index = static_cast<int64_t>(id) - base;
    return index < INT32_MIN || index > INT32_MAX ? -1 : static_cast<int32_t>(index);
}

// The picture of the equipment id - base; an empty action when that id is out of range.
CAction* equipPicture(ConfigManager& config, int32_t id, int32_t base) {
    const int64_t equip = static_cast<int64_t>(id) - base;
    if (equip < INT32_MIN || equip > INT32_MAX)
        return copyOf(kEquipPictures, -1);
    return copyOf(kEquipPictures, config.getEquipPicId(static_cast<int32_t>(equip)));
}

// The item's icon number on the common sprite; 0 for an item without a row.
int itemIcon(ConfigManager& config, int32_t itemId) {
    CommData* data = config.getCommData();
    ORVL::TItemInfoCF item;
    return data != nullptr && data->getItemInbfoCF(itemId, item) == 1 ? TextUtil::strToInt(item.iconId) : 0;
}

CAction* commonItemAction(ConfigManager& config, int32_t itemId) {
    if (itemId >= 10000 && itemId <= 10004)
        return copyOf(kCommonIcons, kCurrencyActions[itemId - 10000]);
    return copyOf(kCommonIcons, itemIcon(config, itemId));
}

// The frame of a secret book with its skill icon inside; the frame owns the icon.
CAction* bookAction(ConfigManager& config, int32_t bookId) {
    ORVL::TEscotericaCF book;
    ORVL::TEscotericaLvlCF level;
    if (CommData* data = config.getCommData()) {
        data->getEscoterica(bookId, book);
        data->getEscotericaLvlCF(book.id, 1, level);
    }
    CAction* icon = copyOf(kSkillIcons, level.skillId % 100);
    CAction* frame = copyOf(kBookFrame, 0);
    frame->append(icon);
    frame->addToRecycleList(icon);
    icon->setPosition(13, 13);
    return frame;
}

} // namespace

CAction* getAwardAction(ConfigManager& config, const ORVL::TAwardCF& award) {
    int32_t type = award.type;
    int32_t id = award.id;
    ConfigManager::getAwardItemRealTypeAndId(type, id);
    switch (type) {
    case ORVL::AWARD_ITEM:
        if (id >= 301 && id <= 399)
            return copyOf(kItemIcons, (id - 301) % 8);
        return commonItemAction(config, id);
    case ORVL::AWARD_MONEY:
        return copyOf(kCommonIcons, 15);
    case ORVL::AWARD_VIT:
        return copyOf(kCommonIcons, 1);
    case ORVL::AWARD_PRESTIGE:
    case ORVL::AWARD_PET_EXP_RATIO:
    case ORVL::AWARD_PET_EXP:
        return copyOf(kCommonIcons, 18);
    case ORVL::AWARD_PET:
        return copyOf(kGeneralIcons, id);
    case ORVL::AWARD_EQUIP:
    case ORVL::AWARD_EQUIP_CHIP:
        return copyOf(kEquipPictures, config.getEquipPicId(id));
    case ORVL::AWARD_HONOR:
        return copyOf(kHonourIcon, 0);
    case ORVL::AWARD_YUANBAO:
        return copyOf(kCommonIcons, 14);
    case ORVL::AWARD_BEAUTY:
        return copyOf(kBeautyIcons, lessBase(id, 1000));
    case ORVL::AWARD_ESCOTERICA:
        return bookAction(config, id);
    case ORVL::AWARD_WEEK_CARD:
        return copyOf(kCommonIcons, 21);
    case ORVL::AWARD_MONTH_CARD:
        return copyOf(kCommonIcons, 22);
    case ORVL::AWARD_ROLE_EXP_RATIO:
    case ORVL::AWARD_MONEY_COST:
    case ORVL::AWARD_SCORE:
    case ORVL::AWARD_MYSTERY_ITEM:
    case ORVL::AWARD_MYSTERY_ITEM_15:
    case ORVL::AWARD_VIT_16:
    case ORVL::AWARD_HIDDEN_ITEM:
    case ORVL::AWARD_LEAGUE_CONTRIB:
    case ORVL::AWARD_REPUTATION:
        return nullptr;
    default: // 13, 22, 25 and any type outside 1 to 27: no picture
        return new CAction(mainProject());
    }
}

CAction* getShopSaleAction(ConfigManager& config, int32_t kind, int32_t id) {
    switch (kind) {
    case 1:
        return commonItemAction(config, id);
    case 2:
        return copyOf(kGeneralIcons, lessBase(id, 20000));
    case 3:
        return equipPicture(config, id, 5000);
    case 4:
        return equipPicture(config, id, 30000);
    case 101:
        return copyOf(kCommonIcons, itemIcon(config, id));
    case 102:
        return copyOf(kCommonIcons, 15);
    case 104:
        return copyOf(kCommonIcons, 14);
    default:
        return nullptr;
    }
}

CAction* getPetAction(ConfigManager& config, int32_t generalId, int32_t kind, bool copy, int32_t portrait) {
    // Sprites by kind: other generals, the alternative picture, the own hero's
    // portraits 1 to 4, then the own hero's picture for any other portrait.
    static const int kSprites[5][7] = {
        {561, 563, 546, 547, 548, 549, 550}, {562, 565, 556, 557, 558, 559, 560}, {489, 491, 479, 480, 481, 482, 483},
        {490, 492, 484, 485, 486, 487, 488}, {561, 561, 551, 552, 553, 554, 555},
    };
    if (kind < 0 || kind > 4) {
        appLog("AwardIcons: no general picture of kind %d", kind);
        return nullptr;
    }
    const bool own = CommData::isNaturalPet(generalId);
    int column = 0;
    if (own) {
        column = portrait >= 1 && portrait <= 4 ? 1 + portrait : 6;
    } else if (portrait == 5) {
        ORVL::TSpeciesInfoCF species;
        column = config.getSpeciesInfoCF(generalId, species) == 1 && species.quality == 4 ? 1 : 0;
    }
    const int spriteId = kSprites[kind][column];
    const int index = own ? generalId - 10000 : generalId;
    if (copy)
        return copyOf(spriteId, index);
    CABase* s = sprite(spriteId);
    return s != nullptr ? dynamic_cast<CAction*>(s->GetAction(index)) : nullptr;
}

} // namespace tessel
