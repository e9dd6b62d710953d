#include "BeautyPanelParts.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

int32_t pursuedBeautyCount(const CommData& data) {
    return static_cast<int32_t>(
        std::count_if(data.m_stLoginData.beauties.begin(), data.m_stLoginData.beauties.end(), [](const auto& entry) {
            const int16_t state = entry.second.beauty.state;
            return state == 2 || state == 3;
        }));
}

CSprite* raiseSceneSprite(StudioWindow& window, int sceneId, int spriteId) {
    CABase* own = panelLayoutBase(window, sceneId, 1, spriteId);
    if (own == nullptr)
        return nullptr;
    auto* copy = new CSprite(nullptr);
    copy->CopyFrom(own);
    copy->setPosition(own->getX(), own->getY());
    copy->setFocusable(false);
    own->setVisible(false);
    window.append(copy);
    return copy;
}

AwardCellParts addAwardCell(StudioWindow& cell, int sceneId, const ORVL::TAwardCF& award, int iconElement,
                            int frameSprite, int countElement, int countFontHeight, SEL_ItemActionCallback onTap,
                            std::vector<Component*>& owned) {
    constexpr int kBadgeObject = 1449;
    AwardCellParts parts;
    CABase* iconPlace = panelLayoutBase(cell, sceneId, 0, iconElement);
    const int x = iconPlace != nullptr ? iconPlace->getX() : 0;
    const int y = iconPlace != nullptr ? iconPlace->getY() : 0;
    ConfigManager* config = panelConfig();
    parts.icon = config != nullptr ? getAwardAction(*config, award) : nullptr;
    if (parts.icon != nullptr) {
        parts.icon->setPosition(x, y);
        parts.icon->setFocusable(true);
        parts.icon->registerItemActionCallback(&cell, onTap);
        cell.append(parts.icon);
        owned.push_back(parts.icon);
    }
    if (CSprite* frame = raiseSceneSprite(cell, sceneId, frameSprite))
        owned.push_back(frame);
    const std::string count = "x" + getNumberText(award.count);
    parts.count = newNormalValueString(panelLayoutBase(cell, sceneId, 0, countElement), count);
    parts.count->setAlign(1);
    parts.count->setFontHeight(countFontHeight);
    parts.count->setString(count.c_str());
    cell.append(parts.count);
    owned.push_back(parts.count);

    if (award.type == ORVL::AWARD_EQUIP_CHIP || award.type == ORVL::AWARD_PET) {
        parts.badge = copyProjectAction(cell.getProject(), kBadgeObject, award.type == ORVL::AWARD_PET ? 1 : 0);
        if (parts.badge != nullptr) {
            parts.badge->setPosition(x, y);
            parts.badge->setFocusable(false);
            cell.append(parts.badge);
            owned.push_back(parts.badge);
        }
    }
    return parts;
}

} // namespace tessel
