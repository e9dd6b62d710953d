// A decoded image and the GL texture name made from it. Pixels are 8 bits per
// channel (RGB, RGBA, grey or grey-alpha), rows packed and stored bottom-up, up
// to eleven levels (level 0 is the picture; the rest only for mipmap strips).
// Every upload is at a power-of-two size of at most 1024 in each direction.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace GEngine {

// GL enumerant values; only these filters are accepted by the decoders.
enum G_TEX_GEN_TYPE : uint32_t {
    G_TEX_NEAREST = 0x2600,
    G_TEX_LINEAR = 0x2601,
    G_TEX_NEAREST_MIPMAP_NEAREST = 0x2700,
    G_TEX_LINEAR_MIPMAP_NEAREST = 0x2701,
    G_TEX_NEAREST_MIPMAP_LINEAR = 0x2702,
    G_TEX_LINEAR_MIPMAP_LINEAR = 0x2703,
    G_TEX_CLAMP_TO_EDGE = 0x812F,
};

// Fixed underlying types: callers may pass values the engine refuses, which an
// enum without one could not even hold.
enum ByteOrder : int {
    BYTE_ORDER_MEMORY = 0, // first byte in the low 8 bits (0xAABBGGRR for RGBA)
    BYTE_ORDER_HIGH = 1,   // first byte in the high 8 bits (0xRRGGBBAA for RGBA)
};

enum InterpolationType : int {
    INTERPOLATION_BILINEAR = 1,
};

enum G_ImageType {
    G_IMAGE_SNIFF = 0,
    G_IMAGE_PNG = 1,
    G_IMAGE_BMP = 3,
    G_IMAGE_JPEG = 4,
};

// GL values the decoders store (kept here so the media layer needs no GL header).
constexpr uint32_t G_GL_UNSIGNED_BYTE = 0x1401;
constexpr uint32_t G_GL_RGB = 0x1907;
constexpr uint32_t G_GL_RGBA = 0x1908;
constexpr uint32_t G_GL_LUMINANCE = 0x1909;
constexpr uint32_t G_GL_LUMINANCE_ALPHA = 0x190A;

constexpr int G_MAX_LEVELS = 11;
constexpr int G_MAX_TEXTURE_SIZE = 1024;

extern const uint32_t TWO_N_POWER[17];       // 1, 2, 4, ... 65536
extern const uint32_t TWO_N_POWER_ACCUM[16]; // 1, 3, 7, ... 65535

struct TTextureLevel {
    unsigned char* m_pData = nullptr; // owned
    uint32_t m_nSize = 0;             // bytes
    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
};

bool isAcceptedFilter(uint32_t filter);
bool isMipmapFilter(uint32_t filter);

class G_ABaseTexture {
public:
    explicit G_ABaseTexture(int param);
    virtual ~G_ABaseTexture();

    virtual void initImage(const unsigned char* bytes, uint32_t length, uint32_t width, uint32_t height,
                           int bytesPerPixel, int level);
    virtual void initBufferSize(uint32_t length, int bytesPerPixel, int level);
    virtual void setPixel_rgb(uint32_t x, uint32_t y, unsigned char r, unsigned char g, unsigned char b, int level);
    virtual void setPixel_rgba(uint32_t x, uint32_t y, unsigned char r, unsigned char g, unsigned char b,
                               unsigned char a, int level);
    virtual void setPixel(uint32_t x, uint32_t y, uint32_t value, ByteOrder order, int level);
    virtual void setPixel(uint32_t x, uint32_t y, const unsigned char* bytes, int level);
    virtual uint32_t getPixel(uint32_t x, uint32_t y, ByteOrder order, int level);
    virtual float getPixelFloat(uint32_t x, uint32_t y, int level);
    // Placement on a power-of-two canvas without stretching (flags: 0x01 left,
    // 0x02 right, 0x10 centre; 0x08 bottom, 0x04 top, 0x20 middle).
    virtual void normalize(int flags, uint32_t fill, int minWidth, int minHeight);
    // Stretching to power-of-two size; only INTERPOLATION_BILINEAR does anything.
    virtual void normalize(InterpolationType type, int minWidth, int minHeight);
    virtual void releaseImage();
    virtual void deleteTexture();
    virtual void resetImageData(int fill);
    virtual void resetImageData(int fill, int level);
    virtual unsigned char* getImageData(int level);

    virtual int generateTexture() = 0;
    virtual uint32_t getWidth(int level) = 0;
    virtual uint32_t getHeight(int level) = 0;

    // Replaces a level's bytes, taking ownership of a new[] buffer.
    void adoptLevel(int level, unsigned char* data, uint32_t size, uint32_t width, uint32_t height);
    // The power-of-two size normalize gives level 0, with the minimum size applied.
    static void targetSize(uint32_t w, uint32_t h, int minWidth, int minHeight, uint32_t& outW, uint32_t& outH);

    int m_nParam;
    TTextureLevel m_stLevels[G_MAX_LEVELS];
    int m_nLevelCount = -1;
    std::string m_sPackagePath;
    std::string m_sImageName;
    int m_nBytesPerPixel = 0;
    int m_nImageType = 0;
    uint32_t m_nTextureId = 0;
    // Read for its size only (no pixels): its texture name draws nothing.
    bool m_bHollow = false;
    uint32_t m_nPixelType = G_GL_RGB;
    uint32_t m_nPixelFormat = G_GL_RGB;
    uint32_t m_nFilter = G_TEX_LINEAR;
    uint32_t m_nWrap = G_TEX_CLAMP_TO_EDGE;

protected:
    // Offset of the pixel's first byte, or -1 when the pixel lies outside the level.
    int64_t pixelOffset(uint32_t x, uint32_t y, int level) const;
    // Level sizes normalize aims at; false when there is nothing to do.
    bool normalizeTargets(int minWidth, int minHeight, uint32_t targetW[G_MAX_LEVELS],
                          uint32_t targetH[G_MAX_LEVELS]) const;

private:
    G_ABaseTexture(const G_ABaseTexture&) = delete;
    G_ABaseTexture& operator=(const G_ABaseTexture&) = delete;
};

} // namespace GEngine
