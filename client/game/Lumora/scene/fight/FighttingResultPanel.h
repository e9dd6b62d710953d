// FighttingResultPanel: the pop-up that ends a fight with its result.
// Not yet built: the award and failure pages, fight-again and the
// notifications to the calling scene. Until then this least form keeps the
// fight and result types it is given and stacks itself on the battle scene's
// pop-ups on show(). Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CXFightScene;

class FighttingResultPanel : public CommonPopPanel {
public:
    explicit FighttingResultPanel(CXFightScene* scene);
    ~FighttingResultPanel() override;

    void setFightType(int32_t type) { m_nFightType = type; }
    int32_t getFightType() const { return m_nFightType; }
    void setResultType(int32_t type) { m_nResultType = type; }
    int32_t getResultType() const { return m_nResultType; }

    void show();
    void hide() override;

private:
    CXFightScene* m_pScene = nullptr;
    int32_t m_nFightType = 0;
    int32_t m_nResultType = 0;
};

} // namespace tessel
