/*
 * Turns one packet entry into window components in two steps: it builds an item award from the
 * entry, then has the configuration resolve that award to what the item stands for. Icon and name
 * come from the resolved award, while the count label shows the multiplied count of the built one.
 * Each part is placed on its own layout base, and the caller gets the parts back along with both
 * awards.
 */
#include "PacketEntryAward.h"

#include <algorithm>
#include <limits>
#include <string>

#include "AwardIcons.h"
#include "AwardText.h"
#include "CABase.h"
#include "CAction.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

namespace packet_entry_award {

const uint32_t kWhite = 0xFFFFFFFFu;

// Two int32 factors cannot overflow a 64-bit product, so the clamp sees the true value: 3000000
// times 1000 gives 3000000000, which becomes 2147483647 instead of wrapping to a negative count.
int32_t multiplied(int32_t count, int32_t times) {
    const int64_t product = static_cast<int64_t>(count) * times;
    return static_cast<int32_t>(
        std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A secret book is named in white here, not in the colour of its skill.
uint32_t nameColour(const ORVL::TAwardCF& real) {
    if (real.type == ORVL::AWARD_ESCOTERICA)
        return kWhite;
    return static_cast<uint32_t>(awardNameColour(real));
}

void placeOn(Component& part, CABase* base) {
    if (base != nullptr)
        part.initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
}

} // namespace packet_entry_award

PacketEntryParts addPacketEntryAward(StudioWindow& window, int sceneId, const ORVL::TPacketItemCF& entry, int32_t times,
                                     const PacketEntryBases& bases) {
    using namespace packet_entry_award;
    PacketEntryParts parts;
    parts.award.type = ORVL::AWARD_ITEM;
    parts.award.id = entry.item.itemId;
    parts.award.count = multiplied(entry.count, times);
    parts.award.param4 = 10000;
    parts.real = ConfigManager::getRealAwardWithAwardItem(parts.award);

    // Without a configuration the icon stays null and is skipped below; the labels are still made.
    if (ConfigManager* config = panelConfig())
        parts.icon = getAwardAction(*config, parts.real);
    if (parts.icon != nullptr) {
        placeOn(*parts.icon, panelLayoutBase(window, sceneId, 0, bases.icon));
        window.append(parts.icon);
    }
    parts.frame = copyProjectAction(window.getProject(), kPacketEntryFrameObject, 0);
    if (parts.frame != nullptr) {
        placeOn(*parts.frame, panelLayoutBase(window, sceneId, 0, bases.frame));
        parts.frame->setFocusable(false);
        window.append(parts.frame);
    }
    parts.name = newNormalKeyString(panelLayoutBase(window, sceneId, 0, bases.name), awardName(parts.real));
    parts.name->setFrontColor(nameColour(parts.real));
    window.append(parts.name);
    parts.count =
        newNormalValueString(panelLayoutBase(window, sceneId, 0, bases.count), "x" + std::to_string(parts.award.count));
    window.append(parts.count);
    return parts;
}

} // namespace tessel
