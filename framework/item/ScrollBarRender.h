// ScrollBarRender: draws a vertical scroll bar from a three-part studio sprite
// (action 0 the top cap, action 1 the middle piece repeated, action 2 the
// bottom cap). One renderer serves every scroll panel. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class CABase;
class CSprite;

class ScrollBarRender {
public:
    // The sprite is not owned and must outlive the renderer.
    explicit ScrollBarRender(CSprite* sprite);

    // The bar for a view of viewHeight at viewPos over contentHeight, from (x, y); width is unused.
    void draw(bool bounce, int x, int y, int width, int viewHeight, int viewPos, int contentHeight);

    CABase* m_pSprite;
    int32_t m_nWidth, m_nHeight;

private:
    static void drawPart(CABase* part, int x, int y);
};

} // namespace tessel
