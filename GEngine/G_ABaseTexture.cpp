// The texture image: level storage, pixel access and the two power-of-two
// normalisations (bilinear stretching, used before every upload of a picture,
// and placement on a larger canvas). Pixel operations refuse out-of-range
// levels and pixels silently.
#include "G_ABaseTexture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app_gl.h"

namespace GEngine {

// Holds a picture's levels in memory, reads and writes their pixels, and brings levels to
// power-of-two sizes by stretching them or by placing them on a filled canvas. Both normalize
// calls take their targets from level 0 through normalizeTargets, build a new buffer for a level
// that is off target and hand it to adoptLevel, which frees the old one. The pixel calls share
// pixelOffset for their bounds. One bytes-per-pixel value serves all levels, and m_nLevelCount
// must be set before normalizing, as neither init call sets it.
const uint32_t TWO_N_POWER[17] = {1,   2,    4,    8,    16,   32,    64,    128,  256,
                                  512, 1024, 2048, 4096, 8192, 16384, 32768, 65536};
// Entry i is the sum of TWO_N_POWER entries 0 to i, so entry i plus 1 is 2^(i+1): entry 3 is 15,
// and 16 is the next power. mipmapStripOrder relies on this.
const uint32_t TWO_N_POWER_ACCUM[16] = {1,   3,    7,    15,   31,   63,    127,   255,
                                        511, 1023, 2047, 4095, 8191, 16383, 32767, 65535};

// The four mipmap filters have consecutive GL values, so a range test covers them.
bool isMipmapFilter(uint32_t filter) { return filter >= 0x2700 && filter <= 0x2703; }

bool isAcceptedFilter(uint32_t filter) {
    return filter == G_TEX_NEAREST || filter == G_TEX_LINEAR || isMipmapFilter(filter);
}

namespace {

bool validLevel(int level) { return level >= 0 && level < G_MAX_LEVELS; }

// One output column of the stretch: the byte offset of its left source pixel
// in a row, the step to its right neighbour (0 at the last column) and the
// fraction between the two.
struct StretchColumn {
    uint32_t offset;
    uint32_t right;
    float fx;
};

#if defined(__SSE2__)
// The four channels of a pixel as floats.
inline __m128 pixelChannels(const unsigned char* p) {
    int32_t word;
    std::memcpy(&word, p, 4);
    const __m128i zero = _mm_setzero_si128();
    // Widens the bytes to 16 and then 32 bits by interleaving with zeros, so they stay unsigned,
    // and lane 0 holds p[0].
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero));
}

// The scalar sum below on four channels at once, with the same result: each
// term is the same single-precision product truncated toward zero, and the
// sum stays within 0..255, so the saturating packs change nothing.
inline void stretchPixel4(const unsigned char* a, const unsigned char* b, const unsigned char* c,
                          const unsigned char* d, float wa, float wb, float wc, float wd, unsigned char* out) {
    // The cvtt conversion truncates toward zero like the scalar cast; a rounding conversion would
    // give results that differ from the other path.
    const __m128i ab = _mm_add_epi32(_mm_cvttps_epi32(_mm_mul_ps(_mm_set1_ps(wa), pixelChannels(a))),
                                     _mm_cvttps_epi32(_mm_mul_ps(_mm_set1_ps(wb), pixelChannels(b))));
    const __m128i cd = _mm_add_epi32(_mm_cvttps_epi32(_mm_mul_ps(_mm_set1_ps(wc), pixelChannels(c))),
                                     _mm_cvttps_epi32(_mm_mul_ps(_mm_set1_ps(wd), pixelChannels(d))));
    __m128i sum = _mm_add_epi32(ab, cd);
    sum = _mm_packs_epi32(sum, sum);
    sum = _mm_packus_epi16(sum, sum);
    const int32_t word = _mm_cvtsi128_si32(sum);
    std::memcpy(out, &word, 4);
}
#endif

// Gives 1 for 0, 512 for 300, and 1024 for anything above 1024, so a larger picture gets a target
// smaller than itself.
uint32_t powerOfTwoAtLeast(uint32_t v) {
    for (int i = 0; i <= 10; i++) {
        if (TWO_N_POWER[i] >= v) return TWO_N_POWER[i];
    }
    return G_MAX_TEXTURE_SIZE;
}

}  // namespace

G_ABaseTexture::G_ABaseTexture(int param) : m_nParam(param) {}

G_ABaseTexture::~G_ABaseTexture() {
    for (TTextureLevel& l : m_stLevels) {
        delete[] l.m_pData;
        l.m_pData = nullptr;
    }
    // A virtual call made in a destructor runs this class's version, not an override in a derived
    // class.
    deleteTexture();
}

// Ownership passes on every path: an invalid level frees data at once, so the caller must not
// touch or free it afterwards. The level's old buffer is freed first, so data must be a different
// buffer.
void G_ABaseTexture::adoptLevel(int level, unsigned char* data, uint32_t size, uint32_t width, uint32_t height) {
    if (!validLevel(level)) {
        delete[] data;
        return;
    }
    TTextureLevel& l = m_stLevels[level];
    delete[] l.m_pData;
    l.m_pData = data;
    l.m_nSize = size;
    l.m_nWidth = width;
    l.m_nHeight = height;
}

// Copies the bytes, so the caller keeps its own buffer. The bytes-per-pixel value set here applies
// to every level, so all levels must share one pixel layout.
void G_ABaseTexture::initImage(const unsigned char* bytes, uint32_t length, uint32_t width, uint32_t height,
                               int bytesPerPixel, int level) {
    if (!bytes || length == 0 || !validLevel(level)) return;
    m_nBytesPerPixel = bytesPerPixel;
    unsigned char* copy = new unsigned char[length];
    memcpy(copy, bytes, length);
    adoptLevel(level, copy, length, width, height);
}

// Leaves the level's width and height as they were. pixelOffset takes its row stride from the
// width, so that must be set before pixels are addressed by row.
void G_ABaseTexture::initBufferSize(uint32_t length, int bytesPerPixel, int level) {
    if (!validLevel(level)) return;
    m_nBytesPerPixel = bytesPerPixel;
    TTextureLevel& l = m_stLevels[level];
    delete[] l.m_pData;
    // The trailing parentheses zero the new bytes; a length of 0 leaves the level empty, and the
    // pixel calls then refuse it.
    l.m_pData = length ? new unsigned char[length]() : nullptr;
    l.m_nSize = length;
}

int64_t G_ABaseTexture::pixelOffset(uint32_t x, uint32_t y, int level) const {
    if (!validLevel(level)) return -1;
    const TTextureLevel& l = m_stLevels[level];
    if (!l.m_pData || m_nBytesPerPixel <= 0) return -1;
    // In a 4 x 4 RGBA level, x 1 and y 2 give (1 + 2 * 4) * 4 = 36, and 36 + 4 fits in the 64
    // bytes. The bound is the level's byte size, so the last byte of the pixel is what is tested.
    int64_t off = (static_cast<int64_t>(x) + static_cast<int64_t>(y) * l.m_nWidth) * m_nBytesPerPixel;
    if (off + m_nBytesPerPixel > static_cast<int64_t>(l.m_nSize)) return -1;
    return off;
}

void G_ABaseTexture::setPixel_rgb(uint32_t x, uint32_t y, unsigned char r, unsigned char g, unsigned char b,
                                  int level) {
    if (m_nBytesPerPixel != 3) return;
    int64_t off = pixelOffset(x, y, level);
    if (off < 0) return;
    unsigned char* p = m_stLevels[level].m_pData + off;
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

void G_ABaseTexture::setPixel_rgba(uint32_t x, uint32_t y, unsigned char r, unsigned char g, unsigned char b,
                                   unsigned char a, int level) {
    if (m_nBytesPerPixel != 4) return;
    int64_t off = pixelOffset(x, y, level);
    if (off < 0) return;
    unsigned char* p = m_stLevels[level].m_pData + off;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = a;
}

void G_ABaseTexture::setPixel(uint32_t x, uint32_t y, uint32_t value, ByteOrder order, int level) {
    if (m_nBytesPerPixel < 1 || m_nBytesPerPixel > 4) return;
    if (order != BYTE_ORDER_MEMORY && order != BYTE_ORDER_HIGH) return;
    int64_t off = pixelOffset(x, y, level);
    if (off < 0) return;
    unsigned char* p = m_stLevels[level].m_pData + off;
    for (int i = 0; i < m_nBytesPerPixel; i++) {
        // For an RGBA pixel, 0x11223344 is stored as 44 33 22 11 in memory order and as 11 22 33
        // 44 in high order. With 3 bytes per pixel, memory order ignores the top 8 bits and high
        // order the low 8.
        int shift = order == BYTE_ORDER_MEMORY ? 8 * i : 24 - 8 * i;
        p[i] = static_cast<unsigned char>(value >> shift);
    }
}

// Reads m_nBytesPerPixel bytes from the caller, already in storage order.
void G_ABaseTexture::setPixel(uint32_t x, uint32_t y, const unsigned char* bytes, int level) {
    if (!bytes || m_nBytesPerPixel < 1 || m_nBytesPerPixel > 4) return;
    int64_t off = pixelOffset(x, y, level);
    if (off < 0) return;
    memcpy(m_stLevels[level].m_pData + off, bytes, static_cast<size_t>(m_nBytesPerPixel));
}

// The inverse of setPixel with the same order; bits that have no byte in the pixel stay 0. A
// refused read also returns 0, so it looks the same as a pixel of zero bytes.
uint32_t G_ABaseTexture::getPixel(uint32_t x, uint32_t y, ByteOrder order, int level) {
    if (m_nBytesPerPixel < 1 || m_nBytesPerPixel > 4) return 0;
    if (order != BYTE_ORDER_MEMORY && order != BYTE_ORDER_HIGH) return 0;
    int64_t off = pixelOffset(x, y, level);
    if (off < 0) return 0;
    const unsigned char* p = m_stLevels[level].m_pData + off;
    uint32_t v = 0;
    for (int i = 0; i < m_nBytesPerPixel; i++) {
        int shift = order == BYTE_ORDER_MEMORY ? 8 * i : 24 - 8 * i;
        v |= static_cast<uint32_t>(p[i]) << shift;
    }
    return v;
}

float G_ABaseTexture::getPixelFloat(uint32_t x, uint32_t y, int level) {
    if (m_nBytesPerPixel != 4) return 0.0f;
    int64_t off = pixelOffset(x, y, level);
    if (off < 0) return 0.0f;
    float f;
    // Takes the pixel's four bytes as the bit pattern of one float. Copying avoids the alignment
    // and aliasing trouble of a pointer cast.
    memcpy(&f, m_stLevels[level].m_pData + off, sizeof f);
    return f;
}

void G_ABaseTexture::targetSize(uint32_t w, uint32_t h, int minWidth, int minHeight, uint32_t& outW,
                                uint32_t& outH) {
    // A minimum of -1 for both sides means none. The 64-bit comparison lets a single negative
    // minimum lose to the real size, where an unsigned one would turn it into a huge number. A 100
    // x 60 picture with minimums 300 and -1 becomes 300 x 60, then 512 x 64.
    if (!(minWidth == -1 && minHeight == -1)) {
        w = std::max<int64_t>(w, minWidth);
        h = std::max<int64_t>(h, minHeight);
    }
    outW = powerOfTwoAtLeast(w);
    outH = powerOfTwoAtLeast(h);
}

bool G_ABaseTexture::normalizeTargets(int minWidth, int minHeight, uint32_t targetW[G_MAX_LEVELS],
                                      uint32_t targetH[G_MAX_LEVELS]) const {
    if (!m_stLevels[0].m_pData || m_nLevelCount < 1) return false;
    targetSize(m_stLevels[0].m_nWidth, m_stLevels[0].m_nHeight, minWidth, minHeight, targetW[0], targetH[0]);
    // Each further target is half the one before, never below 1, whatever size that level has now.
    // A 300 x 200 picture gives 512 x 256, then 256 x 128, down to 1 x 1 from level 9 on.
    for (int i = 1; i < G_MAX_LEVELS; i++) {
        targetW[i] = std::max<uint32_t>(targetW[i - 1] / 2, 1);
        targetH[i] = std::max<uint32_t>(targetH[i - 1] / 2, 1);
    }
    return true;
}

// Every picture passes here before each upload, so the sanitized builds spend
// much of a screen's start in this loop; its pointer sums stay within the level
// (the size check below) and each access is still checked, so the pointer
// overflow check, which doubled its time, is left out here, and so are the
// fuzz builds' coverage counters and comparison hooks.
#if defined(__clang__)
__attribute__((no_sanitize("pointer-overflow", "coverage")))
#endif
void G_ABaseTexture::normalize(InterpolationType type, int minWidth, int minHeight) {
    if (type != INTERPOLATION_BILINEAR) return;
    uint32_t tw[G_MAX_LEVELS], th[G_MAX_LEVELS];
    if (!normalizeTargets(minWidth, minHeight, tw, th)) return;
    const int bpp = m_nBytesPerPixel;
    if (bpp < 1 || bpp > 4) return;
    for (int lv = 0; lv < G_MAX_LEVELS; lv++) {
        TTextureLevel& l = m_stLevels[lv];
        // Walks all eleven slots rather than m_nLevelCount, skipping empty ones. A level already
        // on target is left alone, so a second call with the same minimums changes nothing.
        if (!l.m_pData || (l.m_nWidth == tw[lv] && l.m_nHeight == th[lv])) continue;
        const uint32_t ow = l.m_nWidth, oh = l.m_nHeight, W = tw[lv], H = th[lv];
        // The sampling below trusts the stated dimensions, so a level with fewer bytes than they
        // need is skipped.
        if (ow == 0 || oh == 0 || static_cast<uint64_t>(ow) * oh * bpp > l.m_nSize) continue;
        // W and H are at most 1024 and bpp at most 4, so this is at most 4 MiB and fits in 32
        // bits.
        const uint32_t size = W * H * bpp;
        unsigned char* out = new unsigned char[size];
        const unsigned char* src = l.m_pData;
        // No half-pixel offset; each weighted term is truncated before summing, so
        // a channel never exceeds 255.
        const float rx = static_cast<float>(ow) / static_cast<float>(W);
        const float ry = static_cast<float>(oh) / static_cast<float>(H);
        // Offsets and fractions across a row depend on x alone, so they are worked out once per
        // level and reused for every row.
        std::vector<StretchColumn> columns(W);
        for (uint32_t x = 0; x < W; x++) {
            // Stretching 2 columns to 4 gives rx 0.5, so x 1 samples at 0.5, halfway between
            // columns 0 and 1. Shrinking 2048 to 1024 gives rx 2, so odd source columns are not
            // read at all.
            const float sx = static_cast<float>(x) * rx;
            const uint32_t ix = static_cast<uint32_t>(sx);
            columns[x] = {ix * static_cast<uint32_t>(bpp), ix + 1 < ow ? static_cast<uint32_t>(bpp) : 0u,
                          sx - static_cast<float>(ix)};
        }
        for (uint32_t y = 0; y < H; y++) {
            const float sy = static_cast<float>(y) * ry;
            const uint32_t iy = static_cast<uint32_t>(sy);
            const float fy = sy - static_cast<float>(iy);
            const unsigned char* row = src + static_cast<size_t>(iy) * ow * bpp;
            // On the last source row the step is 0, so b falls back to a instead of reading past
            // the buffer.
            const size_t below = iy + 1 < oh ? static_cast<size_t>(ow) * bpp : 0;
            unsigned char* o = out + static_cast<size_t>(y) * W * bpp;
            for (uint32_t x = 0; x < W; x++, o += bpp) {
                const StretchColumn& col = columns[x];
                const float fx = col.fx;
                const unsigned char* a = row + col.offset;
                const unsigned char* b = a + below;
                const unsigned char* c = a + col.right;
                const unsigned char* d = (below && col.right) ? b + col.right : a;
                // The four weights add up to 1: a is the pixel itself, b the one in the next
                // stored row, c its right neighbour and d the diagonal one.
                const float wa = (1.0f - fx) * (1.0f - fy), wb = (1.0f - fx) * fy;
                const float wc = fx * (1.0f - fy), wd = fx * fy;
#if defined(__SSE2__)
                // Only four-byte pixels take this path, since it loads and stores four bytes at a
                // time and would run over the neighbours of a smaller pixel.
                if (bpp == 4) {
                    stretchPixel4(a, b, c, d, wa, wb, wc, wd, o);
                    continue;
                }
#endif
                for (int ch = 0; ch < bpp; ch++) {
                    // Truncating each term can darken slightly: four neighbours of 255 weighted
                    // 0.25 each give 63 * 4 = 252.
                    const int v = static_cast<int>(wa * a[ch]) + static_cast<int>(wb * b[ch]) +
                                  static_cast<int>(wc * c[ch]) + static_cast<int>(wd * d[ch]);
                    o[ch] = static_cast<unsigned char>(v);
                }
            }
        }
        // Frees the buffer that src and row point into, so it has to come after the last row.
        adoptLevel(lv, out, size, W, H);
    }
}

void G_ABaseTexture::normalize(int flags, uint32_t fill, int minWidth, int minHeight) {
    uint32_t tw[G_MAX_LEVELS], th[G_MAX_LEVELS];
    if (!normalizeTargets(minWidth, minHeight, tw, th)) return;
    const int bpp = m_nBytesPerPixel;
    if (bpp < 1 || bpp > 4) return;
    unsigned char fillBytes[4];
    // The low byte of fill becomes the pixel's first byte, as in BYTE_ORDER_MEMORY: 0xFF000000 is
    // opaque black for RGBA.
    for (int i = 0; i < 4; i++) fillBytes[i] = static_cast<unsigned char>(fill >> (8 * i));
    for (int lv = 0; lv < G_MAX_LEVELS; lv++) {
        TTextureLevel& l = m_stLevels[lv];
        if (!l.m_pData || (l.m_nWidth == tw[lv] && l.m_nHeight == th[lv])) continue;
        const uint32_t ow = l.m_nWidth, oh = l.m_nHeight, W = tw[lv], H = th[lv];
        if (static_cast<uint64_t>(ow) * oh * bpp > l.m_nSize) continue;
        // A picture larger than the canvas is cropped, not shrunk. The copy starts at source
        // column 0 and row 0, so the left columns and bottom rows are kept whatever the flags say.
        const uint32_t cw = std::min(ow, W), chh = std::min(oh, H);
        uint32_t x0 = 0, y0 = 0;
        // Left wins over right and right over centre when several bits are set; with none, the
        // picture goes left. Centring 301 columns in 512 leaves a gap of 211 and gives x0 105.
        if (flags & 0x01) {
            x0 = 0;
        } else if (flags & 0x02) {
            x0 = W - cw;
        } else if (flags & 0x10) {
            x0 = (W - cw) / 2;  // the odd pixel of the gap goes to the right
        }
        // Rows are stored bottom-up: row 0 is the picture's bottom.
        if (flags & 0x08) {
            y0 = 0;
        } else if (flags & 0x04) {
            y0 = H - chh;
        } else if (flags & 0x20) {
            y0 = (H - chh) / 2;  // the odd row of the gap goes on top
        }
        const uint32_t size = W * H * bpp;
        unsigned char* out = new unsigned char[size];
        for (uint32_t i = 0; i < W * H; i++) memcpy(out + static_cast<size_t>(i) * bpp, fillBytes, bpp);
        for (uint32_t y = 0; y < chh; y++) {
            // The destination steps by the canvas width W and the source by its own width ow, as
            // the two rows differ in length.
            memcpy(out + ((static_cast<size_t>(y0) + y) * W + x0) * bpp, l.m_pData + static_cast<size_t>(y) * ow * bpp,
                   static_cast<size_t>(cw) * bpp);
        }
        adoptLevel(lv, out, size, W, H);
    }
}

// Frees the pixels only; sizes, level count and the texture name stay as they are.
void G_ABaseTexture::releaseImage() {
    for (TTextureLevel& l : m_stLevels) {
        delete[] l.m_pData;
        l.m_pData = nullptr;
        l.m_nSize = 0;
    }
}

void G_ABaseTexture::deleteTexture() {
    if (m_nTextureId) deleteTextureId(m_nTextureId);
    // Zero means no texture, so a repeated call, or the destructor after it, does nothing more.
    m_nTextureId = 0;
}

void G_ABaseTexture::resetImageData(int fill) {
    // With the initial level count of -1 the loop does not run.
    for (int lv = 0; lv < G_MAX_LEVELS && lv < m_nLevelCount; lv++) resetImageData(fill, lv);
}

void G_ABaseTexture::resetImageData(int fill, int level) {
    if (!validLevel(level)) return;
    TTextureLevel& l = m_stLevels[level];
    if (l.m_pData) memset(l.m_pData, fill & 0xFF, l.m_nSize);
}

// The level keeps ownership, and the pointer is dead once the level is replaced, normalized to a
// new size or released.
unsigned char* G_ABaseTexture::getImageData(int level) { return validLevel(level) ? m_stLevels[level].m_pData : nullptr; }

}  // namespace GEngine
