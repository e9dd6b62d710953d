// The texture image kinds, one per file format, and the two platform functions
// the rest of the engine uses: decode a file or a block of bytes into a texture
// image, and upload it at power-of-two size. Main thread only.
#pragma once

#include "G_ABaseTexture.h"

namespace GEngine {

// What generateTexture answers when the pixels were released and decoding the
// picture again from its source failed; otherwise it answers the GL error code
// of the upload (0 when it worked).
constexpr int G_TEXTURE_DECODE_FAILED = -1;

class G_Png : public G_ABaseTexture {
public:
    explicit G_Png(int param);
    int generateTexture() override;
    uint32_t getWidth(int level) override;
    uint32_t getHeight(int level) override;
};

class G_Jpeg : public G_ABaseTexture {
public:
    explicit G_Jpeg(int param);
    int generateTexture() override;
    uint32_t getWidth(int level) override;
    uint32_t getHeight(int level) override;
};

// BMP pictures are uploaded as decoded (no stretching here; the engine's entry
// point appGenerateTexture stretches every kind).
class G_Bmp : public G_ABaseTexture {
public:
    explicit G_Bmp(int param);
    int generateTexture() override;
    uint32_t getWidth(int level) override;
    uint32_t getHeight(int level) override;
};

} // namespace GEngine

// Reads the whole file and decodes it, sniffing the format; the path becomes the
// image's name. None when the file cannot be read or does not decode.
GEngine::G_ABaseTexture* appDecodeTexture(const char* path);
// eImageType: 0 sniff, 1 PNG, 3 BMP, 4 JPEG; anything else and fewer than 9
// bytes give none.
GEngine::G_ABaseTexture* appDecodeTexture(const unsigned char* bytes, int length, int eImageType);
// Bilinear stretch to power-of-two size, then the GL upload.
void appGenerateTexture(GEngine::G_ABaseTexture* image);
// Off, appDecodeTexture reads only a PNG's header (its size) and appGenerateTexture
// gives each image a texture name without stretching or uploading anything, so
// pictures draw nothing: for long test runs that never read a frame, where
// decoding, stretching and uploading cost most of every screen change. Pictures
// uploaded before keep their pixels. On by default.
void appSetPicturePixels(bool on);
// On, the pictures decoded through appDecodeDeferrableTexture are read and named
// as with picture pixels off (hollow), until one is drawn while deferral is off
// (appPictureWantsPixels): its owner then decodes and uploads it whole. For tests
// whose frames mostly draw no pixels. Off by default.
void appSetPictureDeferral(bool on);
// Whether a hollow picture drawn now should get its pixels.
bool appPictureWantsPixels();
// appDecodeTexture for owners that decode a hollow picture again when it is
// drawn while appPictureWantsPixels() (the studio's pictures).
GEngine::G_ABaseTexture* appDecodeDeferrableTexture(const char* path);
GEngine::G_ABaseTexture* appDecodeDeferrableTexture(const unsigned char* bytes, int length, int eImageType);
