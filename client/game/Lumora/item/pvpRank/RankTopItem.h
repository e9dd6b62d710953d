// RankTopItem (studio scene 329, a private copy): one member of a sect's top
// list: medal or "第N名", portrait, name, the tag-9 number in image digits,
// the charm a win against the member brings, the honour its rank pays each
// half hour and its fight power. Main thread only.
#pragma once

#include <cstdint>

#include "SectRankMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class ImageText;
class SceneBase;
class StringItem;

class RankTopItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 329;
    static constexpr int kRankBase = 0;
    static constexpr int kPortraitBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kDigitsBase = 3;
    static constexpr int kCharmBase = 4;
    static constexpr int kPayBase = 5;
    static constexpr int kPowerBase = 7;
    static constexpr int kMedalSprite = 0;
    static constexpr int kDigitsObject = 727;

    explicit RankTopItem(SceneBase* owner);
    ~RankTopItem() override;

    void bindData(const ORVL::TArenaUserData& user);
    // Charm for beating the member: in full above the player, else 80 %.
    int32_t getML() const;

    SceneBase* m_pOwner; // not owned
    CAction* m_pPortrait = nullptr;
    ImageText* m_pNumberDigits = nullptr;
    StringItem* m_pPayLabel = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pRankText = nullptr;
    StringItem* m_pCharmLabel = nullptr;
    ORVL::TArenaUserData m_stUser;
};

} // namespace tessel
