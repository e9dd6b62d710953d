// Progress: a horizontal bar of a given filled width drawn from a three-part
// studio sprite: action 0 the left cap, action 1 the right cap, action 2 the
// middle piece stretched between them. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CSprite;

class Progress : public Component {
public:
    // The sprite is not owned and must outlive the bar.
    explicit Progress(CSprite* sprite);
    ~Progress() override;

    void paint() override;

    int32_t m_nProgressWidth; // filled width in pixels
    CSprite* m_pBarSprite;
};

} // namespace tessel
