/*
 * Supplies the pieces the turntable cells and panels are built from. Both label makers finish in
 * keepLabel, which puts the label on the window's recycle list; addAwardIcon only appends, so
 * freeing the icon is left to the caller. nextOpenLevel reads the profile and the configuration
 * without changing them.
 */
#include "TurntableParts.h"

#include <map>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

namespace turntableparts {

int32_t nextOpenLevel(const CommData& data) {
    const std::map<int32_t, int32_t>& draws = data.m_stProfile.upLvlLotteryGift.drawsByLevel;
    const int32_t escort = data.getAvatarLvl();
    for (const auto& pool : data.m_stConfData.upLvlLotteryPools) {
        const int32_t level = pool.first;
        // With pools 10, 20 and 30, avatar level 25 and only 10 drawn, 10 is passed over and 20 is
        // returned; once 20 is drawn too, 30 is returned for lying above the level. The first
        // match wins, so the result depends on the pools being iterated in ascending order.
        if (level > escort)
            return level;
        auto drawn = draws.find(level);
        if (drawn == draws.end() || drawn->second <= 0)
            return level;
    }
    // Also the result when no pools are configured.
    return 0;
}

std::string cellText(const std::string& name, int32_t count) {
    return count >= 2 ? name + getNumberText(count) : name;
}

std::string resultText(const std::string& name, int32_t count) {
    return name + " x" + getNumberText(count);
}

namespace {

// The label must not be null, as it is used unchecked.
StringItem* keepLabel(StudioWindow& window, StringItem* label, int align) {
    label->setAlign(align);
    label->setFocusable(false);
    window.append(label);
    window.addToRecycleList(label);
    return label;
}

} // namespace

StringItem* keyLabel(StudioWindow& window, int sceneId, int element, const std::string& text, int fontHeight,
                     int align) {
    StringItem* label = newNormalKeyString(panelLayoutBase(window, sceneId, 0, element), text);
    if (fontHeight != kFactory)
        label->setFontHeight(fontHeight);
    return keepLabel(window, label, align);
}

StringItem* valueLabel(StudioWindow& window, int sceneId, int element, const std::string& text, int align) {
    return keepLabel(window, newNormalValueString(panelLayoutBase(window, sceneId, 0, element), text), align);
}

CAction* addAwardIcon(StudioWindow& window, int sceneId, int element, const ORVL::TAwardCF& award) {
    ConfigManager* config = panelConfig();
    if (config == nullptr)
        return nullptr;
    CAction* icon = getAwardAction(*config, award);
    if (icon == nullptr)
        return nullptr;
    // A missing element leaves the icon with its own bounds, and it is still appended.
    if (CABase* area = panelLayoutBase(window, sceneId, 0, element))
        icon->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    icon->setFocusable(false);
    window.append(icon);
    return icon;
}

} // namespace turntableparts

} // namespace tessel
