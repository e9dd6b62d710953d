// InheritList: the one row of the inheritance preview, on studio scene 506: the
// giver's attribute, skill and meridian sections, the receiver's beside them
// once one is chosen, and the pay-back block at the foot when a receiver is
// chosen and the giver has class-up steps to give back (else the row is shorter
// by the block). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class InheritPayBack;

class InheritList : public StudioWindow {
public:
    static constexpr int kStudioScene = 506;
    static constexpr int kPayBackPlace = 6;

    explicit InheritList(CProject* project);
    ~InheritList() override;

    void setData(int mainId, int passiveId);
    void refresh();
    // Deletes every section made.
    void clear();

    int32_t m_nMainPetId = 0;
    int32_t m_nPassivePetId = 0;
    std::vector<Component*> m_vItems;
    InheritPayBack* m_pPayBack = nullptr; // among m_vItems; shown only when appended
};

} // namespace tessel
