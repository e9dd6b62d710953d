// The three texture image kinds and the platform's decode and upload entry
// points. A kind re-decodes its picture from its own source when its pixels
// were released, and asks its decoder for the header when a size is wanted
// before decoding.
#include "G_Texture.h"

#include <GLES/gl.h>

#include <cstring>
#include <vector>

#include "G_Bmp_Decoder.h"
#include "G_Jpeg_Decoder.h"
#include "G_OGLDriver.h"
#include "G_Png_Decoder.h"
#include "app_file.h"
#include "app_gl.h"

namespace GEngine {

namespace {

// Asks for the header only while m_nLevelCount is still -1, so later calls read the stored level
// without going back to the decoder. The decoder's answer is ignored: after a failure the caller
// gets whatever width the level holds. A level outside 0 to G_MAX_LEVELS - 1 gives 0, but may
// still cause the header read.
uint32_t levelWidth(G_ABaseTexture* t, G_ABaseTextureDecoder* d, int level) {
    if (t->m_nLevelCount == -1)
        d->decodeTextureInfo(t);
    return level >= 0 && level < G_MAX_LEVELS ? t->m_stLevels[level].m_nWidth : 0;
}

uint32_t levelHeight(G_ABaseTexture* t, G_ABaseTextureDecoder* d, int level) {
    if (t->m_nLevelCount == -1)
        d->decodeTextureInfo(t);
    return level >= 0 && level < G_MAX_LEVELS ? t->m_stLevels[level].m_nHeight : 0;
}

// Shared by the three generateTexture methods. An image that already has a texture name returns 0
// at once, so calling again neither decodes nor uploads twice. Decoding must come before the
// stretch, which works on level 0's pixels.
int upload(G_ABaseTexture* t, G_ABaseTextureDecoder* d, bool stretch) {
    if (t->m_nTextureId)
        return 0;
    if (!t->m_stLevels[0].m_pData && !d->decodeTexture(t))
        return G_TEXTURE_DECODE_FAILED;
    if (stretch)
        t->normalize(INTERPOLATION_BILINEAR, -1, -1);
    return static_cast<int>(G_OGLDriver::generateTexture(t));
}

} // namespace

G_Png::G_Png(int param) : G_ABaseTexture(param) {
    // Not the number appDecodeTexture takes for a PNG, which is 1, so m_nImageType cannot be
    // passed back as eImageType.
    m_nImageType = 2;
}
int G_Png::generateTexture() {
    return upload(this, G_Png_Decoder::getInstance(), true);
}
uint32_t G_Png::getWidth(int level) {
    return levelWidth(this, G_Png_Decoder::getInstance(), level);
}
uint32_t G_Png::getHeight(int level) {
    return levelHeight(this, G_Png_Decoder::getInstance(), level);
}

G_Jpeg::G_Jpeg(int param) : G_ABaseTexture(param) {
    m_nImageType = 4;
}
int G_Jpeg::generateTexture() {
    return upload(this, G_Jpeg_Decoder::getInstance(), true);
}
uint32_t G_Jpeg::getWidth(int level) {
    return levelWidth(this, G_Jpeg_Decoder::getInstance(), level);
}
uint32_t G_Jpeg::getHeight(int level) {
    return levelHeight(this, G_Jpeg_Decoder::getInstance(), level);
}

G_Bmp::G_Bmp(int param) : G_ABaseTexture(param) {
    m_nImageType = 3;
}
int G_Bmp::generateTexture() {
    return upload(this, G_Bmp_Decoder::getInstance(), false);
}
uint32_t G_Bmp::getWidth(int level) {
    return levelWidth(this, G_Bmp_Decoder::getInstance(), level);
}
uint32_t G_Bmp::getHeight(int level) {
    return levelHeight(this, G_Bmp_Decoder::getInstance(), level);
}

} // namespace GEngine

using namespace GEngine;

namespace {
bool g_picturePixels = true;
bool g_pictureDeferral = false;
// Per thread, so a deferrable decode on one thread cannot make a plain appDecodeTexture on another
// return a hollow picture.
thread_local bool g_deferrableDecode = false; // within appDecodeDeferrableTexture, on this thread

// Clears the flag on every way out of the decode, exceptions included. It sets false instead of
// restoring the earlier value, so scopes must not be nested: the inner one would end the outer
// one's effect.
struct DeferrableDecode {
    DeferrableDecode() { g_deferrableDecode = true; }
    ~DeferrableDecode() { g_deferrableDecode = false; }
};

// Level 0 as decoded (before the stretch blends its edges): every pixel opaque,
// at most two colours, and where its alpha bytes lie (null without an alpha
// channel). False when its pixels are not bytes of a known layout.
// A per-pixel loop that every picture passes: the fuzz builds' coverage
// counters and comparison hooks on it told the fuzzers nothing and made it
// several times slower, so it goes without them.
#if defined(__clang__)
__attribute__((no_sanitize("coverage")))
#endif
bool pictureFacts(G_ABaseTexture* image, bool* opaque, bool* plain, const unsigned char** alphaBytes, int* alphaStep) {
    const TTextureLevel& level = image->m_stLevels[0];
    int channels = 0;
    switch (image->m_nPixelFormat) {
    case G_GL_RGBA:
        channels = 4;
        break;
    case G_GL_RGB:
        channels = 3;
        break;
    case G_GL_LUMINANCE_ALPHA:
        channels = 2;
        break;
    case G_GL_LUMINANCE:
        channels = 1;
        break;
    default:
        return false;
    }
    const size_t pixels = static_cast<size_t>(level.m_nWidth) * level.m_nHeight;
    // The outputs are written only after this check, so a caller must not use them when the answer
    // is false. The size test keeps the loop below inside the buffer: a 4 by 2 RGB level needs at
    // least 24 bytes.
    if (image->m_nPixelType != G_GL_UNSIGNED_BYTE || level.m_pData == nullptr || pixels == 0 ||
        level.m_nSize < pixels * static_cast<size_t>(channels))
        return false;
    // The alpha byte is the last of each pixel: offset 3 with step 4 for RGBA, offset 1 with step
    // 2 for luminance and alpha. The pointer leads into level 0 itself, so it is good only while
    // that buffer lives.
    const bool alpha = channels == 4 || channels == 2;
    *alphaBytes = alpha ? level.m_pData + channels - 1 : nullptr;
    *alphaStep = channels;
    *opaque = true;
    uint32_t colours[2] = {0, 0};
    int seen = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const unsigned char* p = level.m_pData + i * static_cast<size_t>(channels);
        uint32_t value = 0;
        // Packs the pixel into one number for comparing, so RGB 10 20 30 (hex) becomes 0x102030.
        // Alpha is part of it: one colour at two opacities counts as two.
        for (int c = 0; c < channels; ++c)
            value = value << 8 | p[c];
        if (alpha && p[channels - 1] != 0xFF)
            *opaque = false;
        // The seen checks keep the zeros that colours starts with from matching, so a first black
        // pixel still counts. Counting stops at 3, which is enough to know the picture is not
        // plain: black, white, black, red gives 1, 2, 2, 3.
        if (seen < 3 && !(seen >= 1 && colours[0] == value) && !(seen >= 2 && colours[1] == value)) {
            if (seen < 2)
                colours[seen] = value;
            ++seen;
        }
    }
    *plain = seen <= 2;
    return true;
}
} // namespace

void appSetPicturePixels(bool on) {
    g_picturePixels = on;
}

void appSetPictureDeferral(bool on) {
    g_pictureDeferral = on;
}

bool appPictureWantsPixels() {
    return g_picturePixels && !g_pictureDeferral;
}

GEngine::G_ABaseTexture* appDecodeDeferrableTexture(const char* path) {
    DeferrableDecode scope;
    return appDecodeTexture(path);
}

GEngine::G_ABaseTexture* appDecodeDeferrableTexture(const unsigned char* bytes, int length, int eImageType) {
    DeferrableDecode scope;
    return appDecodeTexture(bytes, length, eImageType);
}

GEngine::G_ABaseTexture* appDecodeTexture(const unsigned char* bytes, int length, int eImageType) {
    // Nine bytes also cover the longest signature compared below, the eight bytes of PNG, so
    // sniffing cannot read past the end.
    if (!bytes || length < 9)
        return nullptr;
    if (eImageType == G_IMAGE_SNIFF) {
        static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        if (memcmp(bytes, png, 8) == 0) {
            eImageType = G_IMAGE_PNG;
        } else if (bytes[0] == 'B' && bytes[1] == 'M') {
            eImageType = G_IMAGE_BMP;
        } else if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
            eImageType = G_IMAGE_JPEG;
        } else {
            return nullptr;
        }
    }
    G_ABaseTexture* image = nullptr;
    bool ok = false;
    switch (eImageType) {
    case G_IMAGE_PNG:
        image = new G_Png(0);
        // Deferral alone is not enough for a hollow picture: the call must also come through
        // appDecodeDeferrableTexture. With deferral on, a plain appDecodeTexture still decodes the
        // PNG whole, since its owner may not know how to fill it later.
        if (g_picturePixels && !(g_pictureDeferral && g_deferrableDecode)) {
            ok = G_Png_Decoder::getInstance()->decodeTextureFromBuffer(image, bytes, length);
        } else {
            ok = G_Png_Decoder::getInstance()->decodeTextureInfoFromBuffer(image, bytes, length);
            image->m_bHollow = true;
        }
        break;
    // BMP and JPEG are decoded whole whatever the two switches say, and never become hollow here.
    case G_IMAGE_BMP:
        image = new G_Bmp(0);
        ok = G_Bmp_Decoder::getInstance()->decodeTextureFromBuffer(image, bytes, length);
        break;
    case G_IMAGE_JPEG:
        image = new G_Jpeg(0);
        ok = G_Jpeg_Decoder::getInstance()->decodeTextureFromBuffer(image, bytes, length);
        break;
    default:
        return nullptr;
    }
    // A failed decode frees the image here; a successful one passes to the caller, who must delete
    // it.
    if (!ok) {
        delete image;
        return nullptr;
    }
    return image;
}

GEngine::G_ABaseTexture* appDecodeTexture(const char* path) {
    if (!path)
        return nullptr;
    app_ifstream in(path);
    if (in.fail())
        return nullptr;
    in.seek(0, SEEK_END);
    int size = in.tell();
    in.seek(0, SEEK_SET);
    // Stops an empty file or a negative position before the size is turned into an unsigned buffer
    // length.
    if (size <= 0)
        return nullptr;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (in.read(reinterpret_cast<char*>(bytes.data()), size) != size)
        return nullptr;
    in.close();
    G_ABaseTexture* image = appDecodeTexture(bytes.data(), size, G_IMAGE_SNIFF);
    if (image)
        image->m_sImageName = path;
    return image;
}

void appGenerateTexture(GEngine::G_ABaseTexture* image) {
    if (!image)
        return;
    // Both tests are needed: a BMP or JPEG has pixels even with g_picturePixels off, and a
    // deferred PNG is hollow even with it on.
    if (!g_picturePixels || image->m_bHollow) {
        // A name of its own without pixels: deleted as any other, drawing nothing.
        GLuint name = 0;
        glGenTextures(1, &name);
        image->m_nTextureId = name;
        return;
    }
    bool opaque = false, plain = false;
    const unsigned char* alpha = nullptr;
    int alphaStep = 0;
    // The scan visits every pixel, so it runs only when somebody wants the facts.
    const bool facts = appWantsTextureFacts() && pictureFacts(image, &opaque, &plain, &alpha, &alphaStep);
    // Taken before the stretch, which replaces level 0.
    const int width = static_cast<int>(image->m_stLevels[0].m_nWidth);
    const int height = static_cast<int>(image->m_stLevels[0].m_nHeight);
    std::vector<unsigned char> alphaCopy;
    // Normalizing replaces the buffer alpha points into, so the bytes are copied out first, packed
    // one per pixel. For a 2 by 1 RGBA picture, bytes 3 and 7 of the level become entries 0 and 1,
    // which is why the step reported below is 1. Opaque pictures report null instead.
    if (facts && !opaque && alpha != nullptr) {
        alphaCopy.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        for (size_t i = 0; i < alphaCopy.size(); ++i)
            alphaCopy[i] = alpha[i * static_cast<size_t>(alphaStep)];
    }
    image->normalize(INTERPOLATION_BILINEAR, -1, -1);
    G_OGLDriver::generateTexture(image);
    // Reported after the upload because the facts are filed under the texture name. Width and
    // height are the decoded ones, matching the alpha copy and not the stretched texture.
    if (facts)
        appNoteTextureFacts(image->m_nTextureId, opaque, plain, image->m_sImageName.c_str(), width, height,
                            alphaCopy.empty() ? nullptr : alphaCopy.data(), 1);
}
