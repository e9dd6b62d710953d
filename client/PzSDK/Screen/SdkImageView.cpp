/*
 * Turns a bundle picture into a texture and keeps only the texture's id and two sizes: the
 * picture's own and the uploaded one. setImageNamed fills this state and dropTexture empties it,
 * on a change of name and on destruction, because the view owns the texture. paint then chooses
 * between nothing, a flat box, one stretched bitmap and nine pieces.
 */
#include "SdkImageView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "G_Texture.h"
#include "SdkAppPackage.h"
#include "app_gl.h"
#include "app_os.h"

SdkImageView::SdkImageView() : SdkImageView(SdkRect()) {}

SdkImageView::SdkImageView(const SdkRect& frame, const std::string& imageName) : SdkView(frame) {
    setUserInteractionEnabled(false);
    setImageNamed(imageName);
}

SdkImageView::~SdkImageView() {
    dropTexture();
}

void SdkImageView::dropTexture() {
    if (m_nTexture != 0) {
        deleteTextureId(m_nTexture);
    }
    m_nTexture = 0;
    m_nTexW = m_nTexH = 0;
    m_nImgW = m_nImgH = 0;
    m_bHasImage = false;
}

void SdkImageView::setImageNamed(const std::string& name) {
    // A name that loaded is not loaded twice, while one that failed before is tried again.
    if (name == m_sName && (m_bHasImage || name.empty())) {
        return;
    }
    dropTexture();
    // Kept even when loading fails below: a name without an image is how paint knows to draw the
    // flat box.
    m_sName = name;
    if (name.empty()) {
        return;
    }
    const std::string path = bundleImageNamed(name);
    if (path.empty()) {
        appLog("sdk: the bundle has no image %s; a flat box stands in", name.c_str());
        return;
    }
    GEngine::G_ABaseTexture* image = appDecodeTexture(path.c_str());
    if (image == nullptr) {
        appLog("sdk: the image %s does not decode; a flat box stands in", name.c_str());
        return;
    }
    // The upload stretches the picture to a power of two: its own size is read first.
    m_nImgW = static_cast<int>(image->getWidth(0));
    m_nImgH = static_cast<int>(image->getHeight(0));
    appGenerateTexture(image);
    m_bHasImage = true;
    // From here on the view owns this id and dropTexture deletes it.
    m_nTexture = image->m_nTextureId;
    m_nTexW = static_cast<int>(image->getWidth(0));
    m_nTexH = static_cast<int>(image->getHeight(0));
    // The texture stays; the decoded picture is not needed any more.
    image->m_nTextureId = 0;
    delete image;
}

SdkSize SdkImageView::imageSize() const {
    return m_bHasImage ? SdkSize(static_cast<float>(m_nImgW), static_cast<float>(m_nImgH)) : SdkSize();
}

void SdkImageView::paint() {
    SdkView::paint();
    const int w = getWidth(), h = getHeight();
    if (m_sName.empty() || w <= 0 || h <= 0) {
        return;
    }
    if (!m_bHasImage) {
        fillRect(0, 0, w, h, kMissingColor, 1);
        return;
    }
    const SdkEdgeInsets& c = m_capInsets;
    if (c.top > 0 || c.left > 0 || c.bottom > 0 || c.right > 0) {
        paintNinePieces(w, h);
        return;
    }
    // The last eight numbers are the source corners in the order top left, top right, bottom left,
    // bottom right.
    drawBitmap(static_cast<int>(m_nTexture), m_nTexW, m_nTexH, 0, 0, w, h, 0, 0, m_nTexW, 0, 0, m_nTexH, m_nTexW,
               m_nTexH);
}

void SdkImageView::paintNinePieces(int w, int h) {
    // Caps in the picture's pixels, kept within the picture.
    auto clampCaps = [](float a, float b, float size) {
        a = std::max(0.0f, a);
        b = std::max(0.0f, b);
        // Both caps shrink by one factor, keeping their ratio: 30 and 10 in a size of 20 become 15
        // and 5.
        if (a + b > size && a + b > 0) {
            const float k = size / (a + b);
            a *= k;
            b *= k;
        }
        return std::make_pair(a, b);
    };
    // The picture's own size is the base for the caps; the texture's size steps in when that is 0,
    // which also keeps the divisions below from dividing by zero.
    const float imgW = static_cast<float>(m_nImgW > 0 ? m_nImgW : m_nTexW);
    const float imgH = static_cast<float>(m_nImgH > 0 ? m_nImgH : m_nTexH);
    const auto sx = clampCaps(m_capInsets.left, m_capInsets.right, imgW);
    const auto sy = clampCaps(m_capInsets.top, m_capInsets.bottom, imgH);
    // The same edges in the stretched texture's pixels.
    const float kx = static_cast<float>(m_nTexW) / imgW, ky = static_cast<float>(m_nTexH) / imgH;
    // The caps on the screen: their points in units, shrunk alike when the frame is smaller.
    const auto dx = clampCaps(sdkPointsToUnits(sx.first), sdkPointsToUnits(sx.second), static_cast<float>(w));
    const auto dy = clampCaps(sdkPointsToUnits(sy.first), sdkPointsToUnits(sy.second), static_cast<float>(h));
    // A picture 50 wide in a texture 64 wide has kx = 1.28, so caps of 10 put the cuts at 0, 13,
    // 51 and 64.
    const int srcX[4] = {0, static_cast<int>(std::lround(sx.first * kx)),
                         m_nTexW - static_cast<int>(std::lround(sx.second * kx)), m_nTexW};
    const int srcY[4] = {0, static_cast<int>(std::lround(sy.first * ky)),
                         m_nTexH - static_cast<int>(std::lround(sy.second * ky)), m_nTexH};
    // Rounded so the pieces meet: the far cap never reaches over the near one.
    auto edges = [](std::pair<float, float> caps, int size, int out[4]) {
        out[0] = 0;
        out[1] = static_cast<int>(std::lround(caps.first));
        // Caps of 2.5 each in a size of 5 both round to 3. The far edge would be 2, before the
        // near one at 3, so it is moved to 3: the pieces are 3, 0 and 2 wide.
        out[2] = std::max(out[1], size - static_cast<int>(std::lround(caps.second)));
        out[3] = size;
    };
    int dstX[4], dstY[4];
    edges(dx, w, dstX);
    edges(dy, h, dstY);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int x = dstX[col], y = dstY[row], pw = dstX[col + 1] - x, ph = dstY[row + 1] - y;
            const int u1 = srcX[col], u2 = srcX[col + 1], v1 = srcY[row], v2 = srcY[row + 1];
            // A side without a cap gives an empty row or column, as does a middle squeezed to
            // nothing.
            if (pw <= 0 || ph <= 0 || u2 <= u1 || v2 <= v1) {
                continue;
            }
            drawBitmap(static_cast<int>(m_nTexture), m_nTexW, m_nTexH, x, y, pw, ph, u1, v1, u2, v1, u1, v2, u2, v2);
        }
    }
}
