// PetGeniusInfo: the aptitudes row of the formation's information list
// (studio scene 83): HP, attack (external or internal by the species), external
// and internal defence, coloured by the class-up tab's rule (the own hero all in
// its class's quality colour), a hint line, and the buttons that lead to
// renewing or advancing while the player's own generals are shown. Main thread only.
#pragma once

#include "PetInfoRow.h"
#include "PlayerState.h"

namespace tessel {

class StringItem;

class PetGeniusInfo : public PetInfoRow {
public:
    static constexpr int kStudioScene = 83;

    explicit PetGeniusInfo(CProject* project);
    void setData(const ORVL::TGeneralInfo& info);

    StringItem* m_pAttackKey = nullptr;
    // HP, attack, external defence, internal defence.
    StringItem* m_pValues[4] = {nullptr, nullptr, nullptr, nullptr};
    StringItem* m_pHint = nullptr;
};

} // namespace tessel
