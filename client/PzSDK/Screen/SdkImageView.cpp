#include "SdkImageView.h"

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
    m_bHasImage = false;
}

void SdkImageView::setImageNamed(const std::string& name) {
    if (name == m_sName && (m_bHasImage || name.empty())) {
        return;
    }
    dropTexture();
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
    appGenerateTexture(image);
    m_bHasImage = true;
    m_nTexture = image->m_nTextureId;
    m_nTexW = static_cast<int>(image->getWidth(0));
    m_nTexH = static_cast<int>(image->getHeight(0));
    // The texture stays; the decoded picture is not needed any more.
    image->m_nTextureId = 0;
    delete image;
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
    drawBitmap(static_cast<int>(m_nTexture), m_nTexW, m_nTexH, 0, 0, w, h, 0, 0, m_nTexW, 0, 0, m_nTexH, m_nTexW,
               m_nTexH);
}
