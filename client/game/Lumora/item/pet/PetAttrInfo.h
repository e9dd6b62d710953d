// PetAttrInfo: the block of a general's four battle attributes (HP, external or
// internal attack, external and internal defence) that the formation puts in its
// information list. Built on studio scene 81 of the caller's project; the
// labels are its children. It has no clicks. Main thread only.
#pragma once

#include "PlayerState.h"
#include "StudioWindow.h"

namespace tessel {

class StringItem;

class PetAttrInfo : public StudioWindow {
public:
    static constexpr int kStudioScene = 81;
    explicit PetAttrInfo(CProject* project);
    ~PetAttrInfo() override;

    // The attack caption and value follow the species' attack type (1: internal);
    // a general without a species row shows the external attack.
    void setData(const ORVL::TGeneralInfo& info);

    StringItem* m_pAttackKeyText = nullptr;
    StringItem* m_pAttackText = nullptr;
    StringItem* m_pHpText = nullptr;
    StringItem* m_pExtDefText = nullptr;
    StringItem* m_pIntDefText = nullptr;
};

} // namespace tessel
