// PetLvExpInfo: the level and experience row of the formation's information
// list (studio scene 82): "Lv." and the level, experience against the next
// level's as text and as a bar, a hint, and the quick-level button (sprite
// (1, 1)) while the player's own generals are shown. Main thread only.
#pragma once

#include "PetInfoRow.h"
#include "PlayerState.h"

namespace tessel {

class EnergyBar;
class StringItem;

class PetLvExpInfo : public PetInfoRow {
public:
    static constexpr int kStudioScene = 82;
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarObject = 402;

    explicit PetLvExpInfo(CProject* project);
    void setData(const ORVL::TGeneralInfo& info);

    StringItem* m_pLevelText = nullptr;
    StringItem* m_pExpText = nullptr;
    EnergyBar* m_pExpBar = nullptr;
};

} // namespace tessel
