#include "gl_draw_tap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "app_gl.h"

namespace gltap {

std::vector<DrawnItem>* g_sink = nullptr;
int g_transformDepth = 0;
bool g_drawCalls = true;

namespace {

struct TextFacts {
    std::string text;
    int ink[4];
    std::vector<unsigned char> inkColumns; // over the ink box's width
};

struct PictureFacts {
    bool opaque;
    bool plain;
    std::string source;
};

std::unordered_map<int, TextFacts>& texts() {
    static std::unordered_map<int, TextFacts> map;
    return map;
}

std::unordered_map<int, PictureFacts>& pictures() {
    static std::unordered_map<int, PictureFacts> map;
    return map;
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

} // namespace

void picture(int textureId, float left, float top, float right, float bottom) {
    const int x = static_cast<int>(std::floor(std::min(left, right)));
    const int y = static_cast<int>(std::floor(std::min(top, bottom)));
    const int w = static_cast<int>(std::lround(std::fabs(right - left)));
    const int h = static_cast<int>(std::lround(std::fabs(bottom - top)));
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
    auto facts = pictures().find(textureId);
    if (facts != pictures().end()) {
        item.known = true;
        item.opaque = facts->second.opaque;
        item.plain = facts->second.plain;
        item.text = facts->second.source;
    }
    g_sink->push_back(std::move(item));
}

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
        facts.inkColumns.assign(columns.begin() + left, columns.begin() + right + 1);
    }
    texts()[textureId] = facts;
}

void textureDeleted(int textureId) {
    texts().erase(textureId);
    pictures().erase(textureId);
}

} // namespace gltap

void appSetDrawTapForTesting(std::vector<DrawnItem>* sink) {
    gltap::g_sink = sink;
    if (sink == nullptr) {
        gltap::texts().clear();
        gltap::pictures().clear();
    }
}

void appSetDrawCallsForTesting(bool on) {
    gltap::g_drawCalls = on;
}

bool appWantsTextureFacts() {
    return gltap::g_sink != nullptr;
}

void appNoteTextureFacts(unsigned int name, bool opaque, bool plain, const char* source) {
    if (gltap::g_sink == nullptr || name == 0)
        return;
    gltap::texts().erase(static_cast<int>(name)); // a name freed elsewhere comes back as a picture
    gltap::pictures()[static_cast<int>(name)] = gltap::PictureFacts{opaque, plain, source != nullptr ? source : ""};
}
