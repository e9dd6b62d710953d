// ProgressBar: a bar drawn from three pictures of one studio object (action 0
// the left cap, action 1 the right cap, action 2 the middle), filled to
// m_fValue / m_fMax of its width; the owner sets both directly. A fill too short
// for both caps squeezes them. Main thread only.
#pragma once

#include "Component.h"

namespace tessel {

class CSprite;

class ProgressBar : public Component {
public:
    // The bar draws sprite's actions; not owned.
    explicit ProgressBar(CSprite* sprite);

    void paint() override;

    float m_fMax = 1.0f;
    float m_fValue = 0.0f;
    CSprite* m_pSprite;
};

} // namespace tessel
