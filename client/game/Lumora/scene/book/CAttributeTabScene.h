// CAttributeTabScene: the bonuses tab of the sect detail (studio scene 136): one
// CAttributeItem card per prestige row of the sect in a grid, and the hint that
// higher friendliness brings higher bonuses. The sect detail places it over its
// tab area and refreshes it each time the tab is shown. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class GroupDetailScene;
class Page;
class StringItem;

class CAttributeTabScene : public StudioWindow {
public:
    static constexpr int kStudioScene = 136;
    static constexpr int kGridBase = 5;
    static constexpr int kHintBase = 7;
    // The grid: two lines of at most four cards a page, cards of 158 x 151.
    static constexpr int kGridLines = 2;
    static constexpr int kGridPerPage = 4;
    static constexpr int kGridGapX = 15;
    static constexpr int kGridGapY = 15;
    static constexpr int kGridStartX = 10;
    static constexpr int kGridStartY = 0;
    static constexpr int kCardWidth = 158;
    static constexpr int kCardHeight = 151;

    CAttributeTabScene(CProject* project, GroupDetailScene* owner);
    ~CAttributeTabScene() override;

    void init();
    // A sect without a row list keeps the cards shown.
    void refresh(int32_t sectId);

    GroupDetailScene* m_pOwner;
    int32_t m_nSectId = 0;
    Page* m_pPage = nullptr;
    StringItem* m_pHintText = nullptr;
};

} // namespace tessel
