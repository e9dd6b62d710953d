/*
 * Draws one rectangle of an image as a textured quad. InitImage stores the source rectangle and
 * the scaled size, and Draw passes the stored fields on to Paint. Paint gets the texture from the
 * CResFile, wraps the quad in a rotation and a fade when needed, and turns or flips it by
 * reordering the source corners.
 */
#include "CImageItem.h"

#include "CResFile.h"
#include "app_gl.h"

namespace tessel {

CImageItem::CImageItem(CResFile*)
    : m_nX(0), m_nY(0), m_nWidth(0), m_nHeight(0), m_nAlpha(255), m_nSrcX(0), m_nSrcY(0), m_nSrcW(0), m_nSrcH(0),
      m_nTransform(0), m_fAngle(0.0), m_pResFile(nullptr) {}

CImageItem::~CImageItem() {}

void CImageItem::InitImage(CResFile* res, int x, int y, int w, int h, float sx, float sy) {
    m_pResFile = res;
    m_nSrcX = x;
    m_nSrcY = y;
    m_nSrcW = w;
    m_nSrcH = h;
    // Adding 0.5 before the cast rounds instead of truncating: 15 pixels at scale 0.5 give 8, not
    // 7.
    m_nWidth = static_cast<int32_t>(w * sx + 0.5f);
    m_nHeight = static_cast<int32_t>(h * sy + 0.5f);
}

int CImageItem::GetWidth() const {
    return (m_nTransform == 5 || m_nTransform == 6) ? m_nHeight : m_nWidth;
}

int CImageItem::GetHeight() const {
    return (m_nTransform == 5 || m_nTransform == 6) ? m_nWidth : m_nHeight;
}

orect CImageItem::GetSrcRect() const {
    return orect(m_nSrcX, m_nSrcY, m_nSrcW, m_nSrcH);
}

void CImageItem::Draw() {
    // Alpha goes from 0-255 to 0-1, and the angle loses its fraction: 45.9 becomes 45.
    Paint(m_nX, m_nY, m_nWidth, m_nHeight, m_nAlpha / 255.0f, static_cast<int>(m_fAngle));
}

void CImageItem::Paint(int x, int y, int w, int h, float alpha, int angle) {
    if (!m_pResFile || m_nTransform < 0 || m_nTransform > 7) {
        return;
    }
    const int texture = m_pResFile->getTextureId();
    // Leaving before any appBegin call keeps the begin and end calls paired.
    if (texture == 0) {
        return;
    }
    if (angle != 0) {
        appBeginRotate(static_cast<float>(-angle), x + w / 2, y + h / 2);
    }
    const bool faded = alpha < 0.999999f;
    if (faded) {
        appBeginAlpha(alpha);
    }
    // Source corners: TL, TR, BL, BR of the source rectangle in image pixels.
    const int l = m_nSrcX, t = m_nSrcY, r = m_nSrcX + m_nSrcW, b = m_nSrcY + m_nSrcH;
    const opoint TL(l, t), TR(r, t), BL(l, b), BR(r, b);
    // For each code: the source corners drawn at the quad's TL, TR, BL, BR.
    const opoint corners[8][4] = {
        {TL, TR, BL, BR}, {BL, BR, TL, TR}, {TR, TL, BR, BL}, {BR, BL, TR, TL},
        {BR, TR, BL, TL}, {BL, TL, BR, TR}, {TR, BR, TL, BL}, {TL, BL, TR, BR},
    };
    const opoint* c = corners[m_nTransform];
    // Codes 4 to 7 swap the quad's sides, so a request for 64 x 32 is drawn 32 wide and 64 high.
    const bool exchanged = m_nTransform >= 4;
    drawBitmap(texture, m_pResFile->getWidth(), m_pResFile->getHeight(), x, y, exchanged ? h : w, exchanged ? w : h,
               c[0].x, c[0].y, c[1].x, c[1].y, c[2].x, c[2].y, c[3].x, c[3].y);
    if (faded) {
        appEndAlpha();
    }
    if (angle != 0) {
        appEndRotate();
    }
}

} // namespace tessel
