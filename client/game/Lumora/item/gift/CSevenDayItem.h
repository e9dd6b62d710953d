// CSevenDayItem: one day of the seven-day overview on its own copy of studio
// scene 283: the day's picture (object 971) and its status mark (object 1026:
// nothing to claim, claimable, taken). A day that has not begun is tinted grey
// without its mark; an ended day keeps a mark of claimable or taken only. Drawn
// once when made; the overview makes the cells anew on each refresh. Main
// thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace ORVL {
struct TTaskInfo;
}

namespace tessel {

class CAction;
class SceneBase;

class CSevenDayItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 283;
    static constexpr int kMarkBase = 0;
    static constexpr int kDayObject = 971;
    static constexpr int kMarkObject = 1026;
    static constexpr uint32_t kGrey = 0xFF666666;

    CSevenDayItem(CProject* project, SceneBase* scene, int32_t dayIndex);
    ~CSevenDayItem() override;

    // The day's first row of the zone's table; false, out untouched, without one.
    bool getTaskInfo(ORVL::TTaskInfo& out) const;
    // Day 1: claimable if any of its tasks is, else not reached if any is, else
    // taken. Other days: the status of the day's row, -1 without a row or entry.
    int32_t getTaskStatus() const;
    void updateTaskTimer(float dt);

    int32_t m_nDayIndex = 0;
    SceneBase* m_pOwnerScene = nullptr;
    CAction* m_pDayPicture = nullptr; // owned
    CAction* m_pStatusMark = nullptr; // owned
};

} // namespace tessel
