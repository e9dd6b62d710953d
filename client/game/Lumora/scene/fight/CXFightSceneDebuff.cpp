// The battle scene's debuff rows: one icon per active debuff over each side's
// current fighter, with the rounds it still lasts and a short text of its
// effect; at most four show per side.
#include "CXFightScene.h"

#include "CAction.h"
#include "CActionFactory.h"
#include "CFightIcons.h"
#include "CSprite.h"
#include "CXFightManager.h"
#include "FightUtil.h"

namespace tessel {

namespace {

const int kLowSkillIcons = 528;
const int kHighSkillIcons = 529;
const int kOwnRowItem = 17;
const int kOppRowItem = 18;
const int kRowStep = 70;
const size_t kShownIcons = 4;

// The null for an unlisted type is also the test for whether a debuff gets an icon:
// debuffEffectText turns it into an empty text and createDebufferItem into no item. A type added
// here therefore gains both at once.
const char* labelOf(int type) {
    switch (type) {
    case 1:
        return "气血";
    case 3:
        return "攻击";
    case 4:
        return "外攻";
    case 5:
        return "内攻";
    case 6:
        return "外防";
    case 7:
        return "内防";
    case 9:
        return "防御";
    case 25:
        return "减伤";
    default:
        return nullptr;
    }
}

} // namespace

std::string CXFightScene::debuffEffectText(int type, int valueKind, int value) {
    const char* label = labelOf(type);
    if (label == nullptr) {
        return std::string();
    }
    // value counts ten-thousandths unless its kind is 1; 64 bits keep every report value exact.
    int64_t number = value;
    std::string suffix;
    // Division and remainder both truncate toward zero, so they share the sign of value. For -2075
    // the whole part is -20 and rest is -75; -75 / -10 gives the digit 7, and with type 3 the text
    // reads 攻击-20.7%. The second digit is cut off, not rounded.
    if (valueKind != 1) {
        number = static_cast<int64_t>(value) * 100 / 10000;
        suffix = "%";
        const int32_t rest = value % 100;
        if (rest <= -10) {
            suffix = "." + std::to_string(rest / -10) + "%";
        }
    }
    return std::string(label) + (number >= 0 ? "+" : "") + std::to_string(number) + suffix;
}

// The new item joins the scene but not the side's row. The caller has to push it into
// getDebuffItems(side), or sorting, counting down and clearing will not reach it. Null means the
// type has no label, and then nothing was created.
CDeBufferItem* CXFightScene::createDebufferItem(int id, int rounds, int type, int valueKind, int value, bool side) {
    if (labelOf(type) == nullptr) {
        return nullptr;
    }
    CSprite* icons = sceneSprite(id < 5001 ? kLowSkillIcons : kHighSkillIcons);
    // Ids below 5001 use their last two digits, so 4012 takes icon 12 of sprite 528; from 5001 on
    // the offset is subtracted, so 5003 takes icon 3 of sprite 529.
    const int index = id < 5001 ? id % 100 : id - 5000;
    auto* item = new CDeBufferItem(side);
    item->setIconSprite(icons != nullptr ? dynamic_cast<CAction*>(icons->GetAction(index)) : nullptr);
    item->setDebuffID(id);
    item->setLastNum(rounds);
    item->setDebuffEffectType(type);
    item->setDebuffEffect(debuffEffectText(type, valueKind, value));
    append(item);
    return item;
}

// Counts down (or, at 0 rounds, removes) every icon of the side with the id and,
// unless anyType, the effect type; true when one matched.
static bool updateMatching(std::vector<CDeBufferItem*>& items, Component* scene, int id, bool anyType, int type,
                           int rounds) {
    bool matched = false;
    // The index advances only past items that stay, because erasing moves the next item into place
    // i.
    for (size_t i = 0; i < items.size();) {
        CDeBufferItem* item = items[i];
        if (item->getDebuffID() != id || (!anyType && item->getDebuffEffectType() != type)) {
            ++i;
            continue;
        }
        matched = true;
        if (rounds > 0) {
            item->setLastNum(rounds);
            ++i;
        } else {
            scene->remove(item);
            delete item;
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return matched;
}

// Id and type must both match, so one debuff id can hold several icons with different effects.
void CXFightScene::updateDebufferItem(int id, bool side, int rounds, int type, int valueKind, int value) {
    std::vector<CDeBufferItem*>& items = getDebuffItems(side);
    if (!updateMatching(items, this, id, false, type, rounds)) {
        if (CDeBufferItem* item = createDebufferItem(id, rounds, type, valueKind, value, side)) {
            items.push_back(item);
        }
    }
    sortDebuffItemPos(side);
}

// No effect type is known here, so every icon with the id is updated. When none matches, the
// action factory gets the request with the id, side, rounds and value.
void CXFightScene::updateDebufferItem(int id, bool side, int rounds, int value) {
    if (updateMatching(getDebuffItems(side), this, id, true, 0, rounds)) {
        sortDebuffItemPos(side);
        return;
    }
    auto* record = new tag_SkillAttackParam();
    record->m_nSkillId = id;
    record->m_bIsSelf = side;
    record->m_nCount = rounds;
    record->m_nValue = value;
    record->m_pFightManager = m_pFightManager;
    CActionFactory::createDebufferItem(record);
}

void CXFightScene::sortDebuffItemPos(bool side) {
    const orect base = layoutRect(side ? kOwnRowItem : kOppRowItem);
    std::vector<CDeBufferItem*>& items = getDebuffItems(side);
    // Icons past the fourth are placed but hidden; they show up once a removal moves them forward
    // and this runs again. Index 2 sits 140 below the layout item.
    for (size_t i = 0; i < items.size(); ++i) {
        items[i]->setPosition(base.left, base.top + kRowStep * static_cast<int>(i));
        items[i]->setVisible(i < kShownIcons);
    }
}

void CXFightScene::clearDebufferItems(bool side) {
    std::vector<CDeBufferItem*>& items = getDebuffItems(side);
    for (CDeBufferItem* item : items) {
        remove(item);
        delete item;
    }
    items.clear();
}

} // namespace tessel
