// CImageItem: the drawing object inside a clip: a source rectangle of one
// project image drawn as a textured quad at a size, alpha, rotation and one of
// eight orientations (flips and quarter turns).
#pragma once

#include <cstdint>

#include "ogeometry.h"

namespace tessel {

class CResFile;

class CImageItem {
public:
    explicit CImageItem(CResFile* res);
    virtual ~CImageItem();

    // Sizes are the source size times the scales, rounded.
    void InitImage(CResFile* res, int x, int y, int w, int h, float sx, float sy);
    void setAlphaInt(int alpha) { m_nAlpha = alpha; }
    int getAlphaInt() const { return m_nAlpha; }
    // Exchanged for the quarter turns (codes 5 and 6) only.
    int GetWidth() const;
    int GetHeight() const;
    // {source x, source y, source width, source height}, not edges.
    orect GetSrcRect() const;
    void Draw();
    // Draws nothing without a texture or for a code outside 0 to 7.
    void Paint(int x, int y, int w, int h, float alpha, int angle);

    int32_t m_nX, m_nY;
    int32_t m_nWidth, m_nHeight;
    int32_t m_nAlpha;
    int32_t m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH;
    int32_t m_nTransform;
    double m_fAngle;
    CResFile* m_pResFile;
};

} // namespace tessel
