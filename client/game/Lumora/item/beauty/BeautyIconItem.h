// BeautyIconItem: one head icon in a strip of beauties: the beauty's head in a
// frame, a focus frame while she is the one shown, a mark while she is ready for
// intimacy (pursued, favour full) and a badge the friend screens set. The owner
// keeps the beauty id as int value 0, makes the icon clickable and hears its taps
// as itemAction(icon, null); it deletes the icon when it rebuilds its strip. The
// icon owns its pictures. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CAction;
class CProject;

class BeautyIconItem : public Component {
public:
    static constexpr int kWidth = 86;
    static constexpr int kHeight = 84;
    // Objects of the studio project (category 5).
    static constexpr int kFocusFrameObject = 495;
    static constexpr int kFrameObject = 827;
    static constexpr int kHeadObject = 493;
    static constexpr int kBadgeObject = 1058;
    static constexpr int kReadyMarkObject = 1757;

    BeautyIconItem(CProject* project, int beautyId);
    ~BeautyIconItem() override;

    // Builds the pictures; the constructor calls it.
    void initItem();
    void setItemFocus(bool on);
    // Replaces the badge by action `flag` of the badge object, on top.
    void setFlag(int flag);

    CProject* m_pProject;
    int32_t m_nBeautyId;
    CAction* m_pHead = nullptr;
    CAction* m_pFocusFrame = nullptr;
    CAction* m_pFrame = nullptr;
    CAction* m_pBadge = nullptr;     // null until setFlag
    CAction* m_pReadyMark = nullptr; // null when not ready
    int32_t m_nFlag = 0;

private:
    void drop(CAction*& picture);
};

} // namespace tessel
