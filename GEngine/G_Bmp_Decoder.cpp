// The engine's own bitmap decoder. The info header is taken to be the 40-byte
// form, so the palette or the 16-bit masks start at byte 54. Sizes are computed
// in 64 bits; the picture size limit and the length of uncompressed pixel data
// are checked before anything is allocated. Pixels a run-length stream never
// writes stay black.
#include "G_Bmp_Decoder.h"

#include <cstring>
#include <new>

#include "G_Texture.h"
#include "app_os.h"

namespace GEngine {

namespace {

constexpr uint32_t kHeaderEnd = 54;

uint32_t le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int bitCount(uint32_t v) {
    int n = 0;
    for (; v; v &= v - 1) n++;
    return n;
}

// Right shift for positive amounts, left shift for negative ones.
uint32_t shiftBy(uint32_t v, int s) {
    if (s >= 32 || s <= -32) return 0;
    return s >= 0 ? v >> s : v << -s;
}

bool refuse(const char* why) {
    appLog("bmp: %s", why);
    return false;
}

struct Picture {
    uint32_t width;
    uint32_t rows;
    unsigned char* out;            // width x rows x 3, bottom row first
    unsigned char palette[256][4];  // blue, green, red, reserved; zero beyond the file's entries

    void putIndex(uint32_t row, uint32_t col, unsigned idx) {
        if (row >= rows || col >= width) return;
        unsigned char* p = out + (static_cast<size_t>(row) * width + col) * 3;
        p[0] = palette[idx & 0xFF][2];
        p[1] = palette[idx & 0xFF][1];
        p[2] = palette[idx & 0xFF][0];
    }
};

// Run-length streams: counts and escapes as in the RLE8 and RLE4 formats.
void decodeRle(Picture& pic, const unsigned char* data, size_t size, bool rle8) {
    size_t pos = 0;
    auto next = [&](unsigned& b) {
        if (pos >= size) return false;
        b = data[pos++];
        return true;
    };
    uint32_t row = 0, col = 0;
    for (;;) {
        unsigned count, value;
        if (!next(count)) return;
        if (count != 0) {
            if (!next(value)) return;
            for (unsigned i = 0; i < count && col < pic.width; i++, col++) {
                unsigned idx = rle8 ? value : ((i & 1) ? value & 0x0F : value >> 4);
                pic.putIndex(row, col, idx);
            }
            continue;
        }
        if (!next(value)) return;
        if (value == 0) {  // end of line
            row++;
            col = 0;
            if (row >= pic.rows) return;
        } else if (value == 1) {  // end of bitmap
            return;
        } else if (value == 2) {  // delta
            unsigned dx, dy;
            if (!next(dx) || !next(dy)) return;
            if (static_cast<uint64_t>(col) + dx >= pic.width) {
                row++;
                col = 0;
            } else {
                col += dx;
            }
            row += dy;
            if (row >= pic.rows) return;
        } else {  // absolute run of `value` pixels, padded to 16 bits
            unsigned b = 0;
            for (unsigned i = 0; i < value; i++, col++) {
                unsigned idx;
                if (rle8) {
                    if (!next(idx)) return;
                } else {
                    if ((i & 1) == 0 && !next(b)) return;
                    idx = (i & 1) ? b & 0x0F : b >> 4;
                }
                pic.putIndex(row, col, idx);
            }
            const size_t used = rle8 ? value : (value + 1) / 2;
            const size_t padded = rle8 ? (value + 1) / 2 * 2 : (value + 3) / 4 * 2;
            pos += padded - used;
        }
    }
}

}  // namespace

namespace bmp_decoder {

// The header fields the decoder reads; rows and stride once the header is checked.
struct Header {
    uint32_t dataOffset = 0;
    int32_t width = 0;
    int32_t height = 0;
    unsigned bits = 0;
    uint32_t compression = 0;
    uint32_t colorsUsed = 0;
    uint32_t rows = 0;
    uint64_t stride = 0; // bytes a row, padded to 32 bits
};

Header readHeader(const unsigned char* bytes) {
    Header h;
    h.dataOffset = le32(bytes + 10);
    h.width = static_cast<int32_t>(le32(bytes + 18));
    h.height = static_cast<int32_t>(le32(bytes + 22));
    h.bits = le16(bytes + 28);
    h.compression = le32(bytes + 30);
    h.colorsUsed = le32(bytes + 46);
    return h;
}

// Refuses, with its log line, a header whose picture cannot be taken; sets rows and stride.
bool checkHeader(Header& h, size_t fileSize) {
    if (h.width <= 0) return refuse("width not above 0");
    if (h.height < -16383 || h.height > 16383) return refuse("height out of range");
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32) {
        return refuse("unsupported bits per pixel");
    }
    h.rows = static_cast<uint32_t>(h.height < 0 ? -h.height : h.height);
    if (h.rows == 0) return refuse("no rows");
    if (!G_ABaseTextureDecoder::pictureSizeAccepted(static_cast<uint32_t>(h.width), h.rows)) {
        char why[128];
        G_ABaseTextureDecoder::describeRefusedSize(why, sizeof why, static_cast<uint32_t>(h.width), h.rows);
        return refuse(why);
    }
    // An uncompressed file holds every row; a run-length stream may skip rows.
    h.stride = (static_cast<uint64_t>(h.width) * h.bits + 31) / 32 * 4;
    const bool compressed = h.bits <= 8 && h.compression != 0;
    if (!compressed && static_cast<uint64_t>(h.dataOffset) + h.stride * h.rows > fileSize) {
        return refuse("pixel data ends early");
    }
    return true;
}

// The palette or the 16-bit masks (red, green, blue), which lie between the header and the
// pixel data, inside the file; false (logged) when they do not fit or the compression is unknown.
bool readColours(const Header& h, const unsigned char* bytes, size_t fileSize, Picture& pic, uint32_t masks[3],
                 bool& rle) {
    uint64_t room = h.dataOffset > kHeaderEnd ? h.dataOffset - kHeaderEnd : 0;
    if (room > fileSize - kHeaderEnd) room = fileSize - kHeaderEnd;
    rle = false;
    if (h.bits == 16) {
        if (h.compression == 0) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else if (h.compression == 3) {
            if (room < 12) return refuse("bit-field masks missing");
            for (int i = 0; i < 3; i++) masks[i] = le32(bytes + kHeaderEnd + 4 * i);
        }
    } else if (h.bits <= 8) {
        const uint32_t full = 1u << h.bits;
        const uint32_t entries = (h.colorsUsed == 0 || h.colorsUsed >= full) ? full : h.colorsUsed;
        if (entries > 256 || static_cast<uint64_t>(entries) * 4 > room) return refuse("palette does not fit");
        memcpy(pic.palette, bytes + kHeaderEnd, entries * 4);
        if (h.compression == 1 && h.bits == 8) {
            rle = true;
        } else if (h.compression == 2 && h.bits == 4) {
            rle = true;
        } else if (h.compression != 0) {
            return refuse("unsupported compression");
        }
    }
    return true;
}

// Uncompressed rows, every one inside the file (checked with the header).
void decodeRows(const Header& h, const unsigned char* bytes, const uint32_t masks[3], Picture& pic) {
    const int nR = bitCount(masks[0]), nG = bitCount(masks[1]), nB = bitCount(masks[2]);
    const unsigned bits = h.bits;
    for (uint32_t r = 0; r < h.rows; r++) {
        const unsigned char* src = bytes + h.dataOffset + h.stride * r;
        // A top-down file (negative height) is stored in reverse row order.
        const uint32_t outRow = h.height < 0 ? h.rows - 1 - r : r;
        unsigned char* dst = pic.out + static_cast<size_t>(outRow) * h.width * 3;
        for (int32_t x = 0; x < h.width; x++) {
            unsigned char* p = dst + static_cast<size_t>(x) * 3;
            if (bits == 24 || bits == 32) {
                const unsigned char* s = src + static_cast<size_t>(x) * (bits / 8);
                p[0] = s[2];
                p[1] = s[1];
                p[2] = s[0];
            } else if (bits == 16) {
                const uint32_t v = le16(src + static_cast<size_t>(x) * 2);
                p[2] = static_cast<unsigned char>(shiftBy(v & masks[2], -(8 - nB)));
                p[1] = static_cast<unsigned char>(shiftBy(v & masks[1], nB + nG - 8));
                p[0] = static_cast<unsigned char>(shiftBy(v & masks[0], nB + nG + nR - 8));
            } else {
                // Pixels come from the most significant bits of each byte down.
                const uint64_t bit = static_cast<uint64_t>(x) * bits;
                const unsigned byte = src[bit / 8];
                const unsigned idx = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                pic.putIndex(outRow, static_cast<uint32_t>(x), idx);
            }
        }
    }
}

}  // namespace bmp_decoder

G_Bmp_Decoder* G_Bmp_Decoder::getInstance() {
    static G_Bmp_Decoder instance;
    return &instance;
}

G_ABaseTexture* G_Bmp_Decoder::newImage(int param) { return new G_Bmp(param); }

bool G_Bmp_Decoder::decodeTextureWithExistingFile(FILE*, G_ABaseTexture*) { return false; }

bool G_Bmp_Decoder::decodeTextureFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length) {
    if (!image || !isAcceptedFilter(image->m_nFilter) || !bytes) return false;
    if (length < 57) return refuse("file too short");
    const size_t fileSize = static_cast<size_t>(length);
    bmp_decoder::Header h = bmp_decoder::readHeader(bytes);
    if (!bmp_decoder::checkHeader(h, fileSize)) return false;
    const uint32_t width = static_cast<uint32_t>(h.width);
    const uint64_t outSize = static_cast<uint64_t>(width) * h.rows * 3;

    Picture* pic = new (std::nothrow) Picture;
    if (!pic) return refuse("out of memory");
    memset(pic->palette, 0, sizeof pic->palette);
    pic->width = width;
    pic->rows = h.rows;
    pic->out = nullptr;

    uint32_t masks[3] = {0, 0, 0};  // red, green, blue
    bool rle = false;
    if (!bmp_decoder::readColours(h, bytes, fileSize, *pic, masks, rle)) {
        delete pic;
        return false;
    }

    pic->out = new (std::nothrow) unsigned char[outSize]();
    if (!pic->out) {
        delete pic;
        return refuse("out of memory");
    }

    if (rle) {
        if (h.dataOffset < fileSize) decodeRle(*pic, bytes + h.dataOffset, fileSize - h.dataOffset, h.bits == 8);
    } else {
        bmp_decoder::decodeRows(h, bytes, masks, *pic);
    }

    unsigned char* out = pic->out;
    delete pic;
    image->m_nPixelType = G_GL_UNSIGNED_BYTE;
    image->m_nPixelFormat = G_GL_RGB;
    return storePicture(image, out, width, h.rows, 3);
}

}  // namespace GEngine
