// CBloodResultTipItem: one decorative row of the blood battle's award block
// (studio scene 525): icons copied from project sprite 1764 and, for two of the
// kinds, an empty rich-text label, placed from the row's layout base 0. What the
// rows stand for is not settled: they carry no values. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;

enum BloodResultTipType : int32_t {
    BLOOD_RESULT_TIP_TEXT_ICON = 0,
    BLOOD_RESULT_TIP_THREE_ICONS = 1,
    BLOOD_RESULT_TIP_ICON_TEXT = 2,
};

class CBloodResultTipItem : public StudioWindow {
public:
    static const int kStudioScene = 525;
    static const int kIconSprite = 1764;

    CBloodResultTipItem(CProject* project, BloodResultTipType type);
    ~CBloodResultTipItem() override;

    void init();

    BloodResultTipType m_nTipType;
    StringItem* m_pTipText = nullptr; // types 0 and 2 only; on the recycle list
    CSprite* m_pIconSprite = nullptr; // the project's, not owned
    std::vector<CSprite*> m_vIcons;   // on the recycle list
};

} // namespace tessel
