/*
 * Records each primitive as a DrawnItem in a sink the caller owns. Facts arrive first, when a text
 * is rendered or an image uploaded, and wait in two maps keyed by GL texture name. When a quad is
 * drawn, picture looks its name up, joins the facts with the cursor, scissor, tint and alpha of
 * that moment, and appends a text or a picture, the latter followed by its baked captions. Fills
 * need no stored facts. Without a sink no picture facts are kept, and setting a null sink empties
 * both maps.
 */
#include "gl_draw_tap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "app_gl.h"

namespace gltap {

std::vector<DrawnItem>* g_sink = nullptr;
// Above 0, base marks each new item as transformed; nothing here changes the value.
int g_transformDepth = 0;
// fillRect tests this around glDrawArrays only, so its state changes and its record stay the same
// when it is off.
bool g_drawCalls = true;

namespace {

// Borrowed, not owned, and left as it is when the sink changes.
const BakedCaptions* g_captions = nullptr;

struct TextFacts {
    std::string text;
    // Relative to the texture's corner; picture adds the quad's position. A width of 0 means no
    // ink was found.
    int ink[4];
    std::vector<unsigned char> inkColumns; // over the ink box's width
};

struct PictureFacts {
    bool opaque = false;
    bool plain = false;
    std::string source;   // the path it was decoded from
    // The key into the captions table, which knows pictures by file name only.
    std::string fileName; // its last part
    int width = 0, height = 0;
    // Not opaque: the counts of pixels short of full alpha, and of pixels more than
    // faintly there, above and left of each grid point, (width + 1) x (height + 1),
    // so a rectangle's count is four reads. Empty when the picture is too large to
    // keep them: no part of it then counts as opaque or as clear.
    std::vector<uint32_t> seeThrough, showing;
};

// Alpha from which a pixel shows, as the check reads a faint item (a tenth).
constexpr unsigned char kShowingAlpha = 26;

// Past this many pixels a picture keeps no table (4 bytes a pixel).
constexpr int64_t kMaxTablePixels = int64_t{2048} * 2048;

std::unordered_map<int, TextFacts>& texts() {
    static std::unordered_map<int, TextFacts> map;
    return map;
}

std::unordered_map<int, PictureFacts>& pictures() {
    static std::unordered_map<int, PictureFacts> map;
    return map;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Rectangles that do not meet give a width or a height of 0, but the other size and the corner may
// still look ordinary, so a caller has to test both sizes.
Rect intersect(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The scissor box in logical coordinates (it is kept in GL window pixels, origin bottom-left).
void logicalClip(int out[4]) {
    const float wz = zoom_Width > 0.0f ? zoom_Width : 1.0f;
    const float hz = zoom_Height > 0.0f ? zoom_Height : 1.0f;
    const int* box = globalScissorBox;
    out[0] = static_cast<int>(std::lround((box[0] - globalScreenX) / wz));
    out[1] = static_cast<int>(std::lround((globalScreenY + globalScreenHeight - (box[1] + box[3])) / hz));
    out[2] = static_cast<int>(std::lround(box[2] / wz));
    out[3] = static_cast<int>(std::lround(box[3] / hz));
}

// Reads the live drawing state, so it has to run while the cursor, scissor and tint of the
// primitive are still in force. A tint of 0x80FFFFFF under a global alpha of 0.5 gives 0.5 * 128 /
// 255, about 0.25.
DrawnItem base(DrawnItem::Kind kind, int x, int y, int w, int h) {
    DrawnItem item;
    item.kind = kind;
    item.x = globalCursorX + x;
    item.y = globalCursorY + y;
    item.w = w;
    item.h = h;
    logicalClip(item.clip);
    item.alpha = globalAlpha * static_cast<float>(globalTexColor >> 24 & 0xFF) / 255.0f;
    if ((globalTexColor >> 24) == 0)
        item.alpha = globalAlpha; // a tint without an alpha byte leaves the alpha alone
    item.transformed = g_transformDepth > 0;
    return item;
}

// Takes the count up to the far corner, removes the strips left of and above the rectangle, and
// adds back the corner removed twice. The unsigned steps may wrap midway, yet the sum comes out
// right. The rectangle must lie inside the picture, as nothing is checked here.
uint32_t countIn(const std::vector<uint32_t>& table, int width, const Rect& r) {
    const size_t stride = static_cast<size_t>(width) + 1;
    auto at = [&](int x, int y) { return table[static_cast<size_t>(y) * stride + static_cast<size_t>(x)]; };
    return at(r.x + r.w, r.y + r.h) - at(r.x, r.y + r.h) - at(r.x + r.w, r.y) + at(r.x, r.y);
}

// The counts above and left of each grid point of the pixels that pass.
template <class Pass>
std::vector<uint32_t> countTable(const unsigned char* alpha, int alphaStep, int width, int height, Pass pass) {
    const size_t stride = static_cast<size_t>(width) + 1;
    std::vector<uint32_t> table(stride * (static_cast<size_t>(height) + 1), 0);
    for (int y = 0; y < height; ++y) {
        uint32_t row = 0;
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            // row counts the passing pixels of this row so far; adding the entry above gives the
            // count for the whole rectangle up to here.
            row += pass(alpha[at * static_cast<size_t>(alphaStep)]) ? 1 : 0;
            table[(static_cast<size_t>(y) + 1) * stride + static_cast<size_t>(x) + 1] =
                table[static_cast<size_t>(y) * stride + static_cast<size_t>(x) + 1] + row;
        }
    }
    return table;
}

// Where a point of the texture lands on the screen: the quad is a parallelogram,
// so three corners fix the map. False when the texture's corners span no area.
struct TextureToScreen {
    float t0x, t0y, d1x, d1y, d2x, d2y, det;
    float s0x, s0y, e1x, e1y, e2x, e2y;
    // Must return true before map is used, since map divides by det. Corners 0, 1 and 2 are read
    // and the fourth is implied.
    bool set(const float screen[4][2], const float tex[4][2]) {
        t0x = tex[0][0], t0y = tex[0][1];
        d1x = tex[1][0] - t0x, d1y = tex[1][1] - t0y, d2x = tex[2][0] - t0x, d2y = tex[2][1] - t0y;
        det = d1x * d2y - d1y * d2x;
        s0x = screen[0][0], s0y = screen[0][1];
        e1x = screen[1][0] - s0x, e1y = screen[1][1] - s0y, e2x = screen[2][0] - s0x, e2y = screen[2][1] - s0y;
        return std::fabs(det) > 1e-6f;
    }
    // Solves for the point's shares a and b along the two texture edges, then walks the same
    // shares along the screen edges. With texture corners (0,0), (10,0), (0,10) landing on
    // (100,50), (120,50), (100,70), the point (5,5) has a = b = 0.5 and lands on (110,60).
    void map(float px, float py, float* sx, float* sy) const {
        const float qx = px - t0x, qy = py - t0y;
        const float a = (qx * d2y - qy * d2x) / det, b = (d1x * qy - d1y * qx) / det;
        *sx = s0x + a * e1x + b * e2x;
        *sy = s0y + a * e1y + b * e2y;
    }
};

// The captions of the picture that the drawn part shows some of, as texts after it.
void bakedCaptions(const DrawnItem& picture, const PictureFacts& facts, const TextureToScreen& toScreen) {
    if (g_captions == nullptr || facts.fileName.empty())
        return;
    const auto found = g_captions->find(facts.fileName);
    if (found == g_captions->end())
        return;
    // The part drawn, in image pixels like the caption boxes, so the two can be intersected
    // directly.
    const Rect drawn{picture.source[0], picture.source[1], picture.source[2], picture.source[3]};
    // Mapping the image's origin and the point one column to its right gives the screen step of
    // one column, whatever the scale or mirroring.
    float ox = 0, oy = 0, xx = 0, xy = 0;
    toScreen.map(0, 0, &ox, &oy);
    toScreen.map(1, 0, &xx, &xy);
    // The image's rows run across the screen's columns: the caption is turned a quarter.
    const bool turned = std::fabs(xy - oy) > 1e-3f;
    const float perColumn = xx - ox; // screen columns per image column
    const Rect quad{picture.x, picture.y, picture.w, picture.h};
    // The scissor box alone could reach past the quad, where none of the picture's pixels are
    // drawn.
    const Rect clip = intersect(Rect{picture.clip[0], picture.clip[1], picture.clip[2], picture.clip[3]}, quad);
    for (const BakedCaption& caption : found->second) {
        if (intersect(Rect{caption.x, caption.y, caption.w, caption.h}, drawn).w == 0 ||
            intersect(Rect{caption.x, caption.y, caption.w, caption.h}, drawn).h == 0)
            continue;
        float left = 0, top = 0, right = 0, bottom = 0;
        bool first = true;
        // Bit 0 of corner picks the right side and bit 1 the bottom. All four corners are needed
        // because a mirrored or turned quad can put any of them at the left or the top.
        for (int corner = 0; corner < 4; ++corner) {
            float sx = 0, sy = 0;
            toScreen.map(static_cast<float>(caption.x + (corner & 1 ? caption.w : 0)),
                         static_cast<float>(caption.y + (corner & 2 ? caption.h : 0)), &sx, &sy);
            left = first ? sx : std::min(left, sx), right = first ? sx : std::max(right, sx);
            top = first ? sy : std::min(top, sy), bottom = first ? sy : std::max(bottom, sy);
            first = false;
        }
        // Starting from the picture's item keeps its alpha, texture name and source rectangle; the
        // fields that differ for a text are set below.
        DrawnItem text = picture;
        text.kind = DrawnItem::Text;
        text.known = text.opaque = text.plain = false;
        text.text = caption.text;
        text.bakedIn = facts.fileName;
        text.within[0] = picture.x, text.within[1] = picture.y, text.within[2] = picture.w, text.within[3] = picture.h;
        text.clip[0] = clip.x, text.clip[1] = clip.y, text.clip[2] = clip.w, text.clip[3] = clip.h;
        text.transformed = picture.transformed || turned;
        text.ink[0] = static_cast<int>(std::lround(left));
        text.ink[1] = static_cast<int>(std::lround(top));
        // A caption scaled down to nothing still keeps one pixel. The size is taken from rounded
        // edges: 10.4 to 20.6 gives x 10 and width 11.
        text.ink[2] = std::max(1, static_cast<int>(std::lround(right)) - text.ink[0]);
        text.ink[3] = std::max(1, static_cast<int>(std::lround(bottom)) - text.ink[1]);
        text.x = text.ink[0], text.y = text.ink[1], text.w = text.ink[2], text.h = text.ink[3];
        // Screen columns match image columns only when the picture is not turned. Otherwise, or
        // when the caption's list does not fit its width, inkColumns stays empty.
        if (!turned && std::fabs(perColumn) > 1e-3f && caption.inkColumns.size() == static_cast<size_t>(caption.w)) {
            text.inkColumns.assign(static_cast<size_t>(text.ink[2]), 0);
            for (int col = 0; col < text.ink[2]; ++col) {
                // Samples at the middle of the screen column. With ox 100, two screen columns per
                // image column and a caption at image x 3, screen column 107 gives 7.5 / 2 = 3.75,
                // which is the caption's column 0. A negative perColumn reads a mirrored picture
                // correctly.
                const float imageX = (static_cast<float>(text.ink[0] + col) + 0.5f - ox) / perColumn;
                const int at = static_cast<int>(std::floor(imageX)) - caption.x;
                if (at >= 0 && at < caption.w)
                    text.inkColumns[static_cast<size_t>(col)] = caption.inkColumns[static_cast<size_t>(at)];
            }
        }
        g_sink->push_back(std::move(text));
    }
}

// The box of a quad's four corners: left, top, right, bottom.
struct Bounds {
    float left, top, right, bottom;
    explicit Bounds(const float corners[4][2])
        : left(corners[0][0]), top(corners[0][1]), right(corners[0][0]), bottom(corners[0][1]) {
        for (int i = 1; i < 4; ++i) {
            left = std::min(left, corners[i][0]);
            right = std::max(right, corners[i][0]);
            top = std::min(top, corners[i][1]);
            bottom = std::max(bottom, corners[i][1]);
        }
    }
};

} // namespace

// Needs a sink, which it uses without a test. Screen corners come relative to the cursor.
void picture(int textureId, const float screen[4][2], const float texture[4][2], bool normalized) {
    const Bounds quad(screen);
    const float left = quad.left, right = quad.right, top = quad.top, bottom = quad.bottom;
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    const int w = static_cast<int>(std::lround(right - left));
    const int h = static_cast<int>(std::lround(bottom - top));
    // Texts are looked up first, so a name that has entries in both maps counts as a text.
    auto text = texts().find(textureId);
    if (text != texts().end()) {
        DrawnItem item = base(DrawnItem::Text, x, y, w, h);
        item.text = text->second.text;
        item.textureId = textureId;
        if (text->second.ink[2] > 0) {
            item.ink[0] = item.x + text->second.ink[0];
            item.ink[1] = item.y + text->second.ink[1];
            item.ink[2] = text->second.ink[2];
            item.ink[3] = text->second.ink[3];
            item.inkColumns = text->second.inkColumns;
        }
        g_sink->push_back(std::move(item));
        return;
    }
    DrawnItem item = base(DrawnItem::Picture, x, y, w, h);
    item.textureId = textureId;
    auto found = pictures().find(textureId);
    // A texture uploaded while no sink was set is still recorded, with known left false.
    if (found == pictures().end()) {
        g_sink->push_back(std::move(item));
        return;
    }
    const PictureFacts& facts = found->second;
    // The texture's corners in image pixels.
    float pixels[4][2];
    for (int i = 0; i < 4; ++i) {
        pixels[i][0] = normalized ? texture[i][0] * static_cast<float>(facts.width) : texture[i][0];
        // Texture v runs up while image rows run down: at height 100, v 1 is row 0 and v 0.25 is
        // row 75.
        pixels[i][1] = normalized ? (1.0f - texture[i][1]) * static_cast<float>(facts.height) : texture[i][1];
    }
    const Bounds source(pixels);
    // The small tolerance keeps float error from adding a row or column: a left edge of 9.9995
    // starts at 10 and a right edge of 20.0004 ends at 20. Clamping to the image keeps countIn
    // inside its tables.
    const int sx0 = std::max(0, static_cast<int>(std::floor(source.left + 1e-3f)));
    const int sy0 = std::max(0, static_cast<int>(std::floor(source.top + 1e-3f)));
    const int sx1 = std::min(facts.width, static_cast<int>(std::ceil(source.right - 1e-3f)));
    const int sy1 = std::min(facts.height, static_cast<int>(std::ceil(source.bottom - 1e-3f)));
    item.text = facts.source;
    item.plain = facts.plain;
    if (sx1 > sx0 && sy1 > sy0) {
        const Rect drawn{sx0, sy0, sx1 - sx0, sy1 - sy0};
        item.known = true;
        item.source[0] = drawn.x, item.source[1] = drawn.y, item.source[2] = drawn.w, item.source[3] = drawn.h;
        item.opaque = facts.opaque || (!facts.seeThrough.empty() && countIn(facts.seeThrough, facts.width, drawn) == 0);
        item.clear = !facts.showing.empty() && countIn(facts.showing, facts.width, drawn) == 0;
    }
    // Copied rather than moved, because the captions are built from item afterwards; a reference
    // to the sink's own element could dangle once the sink grows.
    g_sink->push_back(item);
    float onScreen[4][2]; // the corners where they show: moved by the cursor
    for (int i = 0; i < 4; ++i) {
        onScreen[i][0] = screen[i][0] + static_cast<float>(globalCursorX);
        onScreen[i][1] = screen[i][1] + static_cast<float>(globalCursorY);
    }
    TextureToScreen toScreen;
    // known guarantees a source rectangle that is not empty, which the caption test relies on.
    if (item.known && toScreen.set(onScreen, pixels))
        bakedCaptions(item, facts, toScreen);
}

// fillRect calls this after ending its own tint, so the alpha base took from the current tint is
// replaced by the one in color. opaque judges the colour alone; fading by the alpha stack shows in
// alpha.
void fill(int x, int y, int w, int h, unsigned color) {
    DrawnItem item = base(DrawnItem::Fill, x, y, w, h);
    item.known = true;
    item.opaque = (color >> 24) == 0xFF;
    item.plain = true;
    item.alpha = globalAlpha * static_cast<float>(color >> 24 & 0xFF) / 255.0f;
    g_sink->push_back(std::move(item));
}

void textRendered(int textureId, const char* gbk, int w, int h, const unsigned char* rgba) {
    TextFacts facts{gbk != nullptr ? gbk : "", {0, 0, 0, 0}, {}};
    // These starting values fail the test after the loops when no pixel counts as ink, and the box
    // then stays all zero.
    int left = w, top = h, right = -1, bottom = -1;
    std::vector<unsigned char> columns(static_cast<size_t>(std::max(w, 0)), 0);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // Faint anti-aliased edges are no ink a person reads.
            if (rgba[(static_cast<size_t>(row) * w + col) * 4 + 3] < 64)
                continue;
            columns[static_cast<size_t>(col)] = 1;
            left = std::min(left, col);
            right = std::max(right, col);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right >= left && bottom >= top) {
        facts.ink[0] = left;
        facts.ink[1] = top;
        facts.ink[2] = right - left + 1;
        facts.ink[3] = bottom - top + 1;
        // Cut to the ink's own columns so that entry 0 belongs to the box's left edge: ink in
        // columns 2 to 5 leaves four entries.
        facts.inkColumns.assign(columns.begin() + left, columns.begin() + right + 1);
    }
    texts()[textureId] = facts;
}

// GL hands out freed names again, so facts left behind would describe the wrong texture. Erasing a
// name that has no entry does nothing.
void textureDeleted(int textureId) {
    texts().erase(textureId);
    pictures().erase(textureId);
}

} // namespace gltap

void appSetDrawTapForTesting(std::vector<DrawnItem>* sink) {
    gltap::g_sink = sink;
    // Textures that outlive this call lose their facts, and a later sink records them as unknown
    // pictures. Replacing one sink by another keeps the facts.
    if (sink == nullptr) {
        gltap::texts().clear();
        gltap::pictures().clear();
    }
}

void appSetBakedCaptionsForTesting(const BakedCaptions* captions) {
    gltap::g_captions = captions;
}

void appSetDrawCallsForTesting(bool on) {
    gltap::g_drawCalls = on;
}

bool appWantsTextureFacts() {
    return gltap::g_sink != nullptr;
}

void appNoteTextureFacts(unsigned int name, bool opaque, bool plain, const char* source, int width, int height,
                         const unsigned char* alpha, int alphaStep) {
    // Name 0 is GL's default texture, not an uploaded picture.
    if (gltap::g_sink == nullptr || name == 0)
        return;
    gltap::texts().erase(static_cast<int>(name)); // a name freed elsewhere comes back as a picture
    gltap::PictureFacts facts;
    facts.opaque = opaque;
    facts.plain = plain;
    facts.source = source != nullptr ? source : "";
    const size_t slash = facts.source.rfind('/');
    // "a/b.png" becomes "b.png"; a path without a slash is used whole.
    facts.fileName = slash == std::string::npos ? facts.source : facts.source.substr(slash + 1);
    facts.width = std::max(width, 0);
    facts.height = std::max(height, 0);
    // Multiplied in 64 bits, since two large int sizes could overflow before the limit is tested.
    const int64_t area = int64_t{facts.width} * facts.height;
    // An opaque picture needs no tables: picture takes its opaque flag directly, and without a
    // showing table it is never marked clear. alpha is read during this call only.
    if (!opaque && alpha != nullptr && alphaStep > 0 && area > 0 && area <= gltap::kMaxTablePixels) {
        facts.seeThrough =
            gltap::countTable(alpha, alphaStep, facts.width, facts.height, [](unsigned char a) { return a != 0xFF; });
        facts.showing = gltap::countTable(alpha, alphaStep, facts.width, facts.height,
                                          [](unsigned char a) { return a >= gltap::kShowingAlpha; });
    }
    gltap::pictures()[static_cast<int>(name)] = std::move(facts);
}
