// BeautyListZone: the scrolling column that describes one beauty from her
// configuration, on studio scene 494: her basic information, fate generals,
// skills, the attribute bonus to the general who holds her and the permanent
// bonus to the leading general, one row each (BeautyZoneRows.h). The meet
// pop-up and the friend interaction scene embed it; every setData rebuilds the
// rows and scrolls to the top. It sends nothing. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class List;

class BeautyListZone : public StudioWindow {
public:
    static constexpr int kStudioScene = 494;
    explicit BeautyListZone(CProject* project);
    ~BeautyListZone() override;

    // level: of the general the bonus is computed for; flag: the base row's mark is
    // shown when it is false.
    void setData(int32_t beautyId, int32_t level, bool flag);
    // Deletes the rows and scrolls back to the top.
    void clearList();

    List* m_pList = nullptr;
};

} // namespace tessel
