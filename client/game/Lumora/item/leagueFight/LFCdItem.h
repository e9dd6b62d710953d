// LFCdItem: the last row of the battle report list while the report of the
// field being fought is computed: it counts down each server second, then asks
// for the matches once and says it waits. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class StringItem;

class LFCdItem : public Component {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 40;

    LFCdItem(int cityId, int type);
    ~LFCdItem() override;

    void handle(float dt) override;

    int32_t m_nCityId;
    int32_t m_nType;
    StringItem* m_pText = nullptr;
    int32_t m_nLastSecond = -1;
    bool m_bQueried = false;
};

} // namespace tessel
