// Integer point, size and rectangle: the plain values the whole program passes
// around. Rectangles are stored by their edges and never normalised, and every
// edge counts as inside.
#pragma once

#include <cstdint>

namespace tessel {

struct opoint {
    int32_t x;
    int32_t y;

    opoint() : x(0), y(0) {}
    opoint(int32_t px, int32_t py) : x(px), y(py) {}
    void setxy(int32_t px, int32_t py) {
        x = px;
        y = py;
    }
};

struct osize {
    int32_t w;
    int32_t h;

    osize() : w(0), h(0) {}
    osize(int32_t sw, int32_t sh) : w(sw), h(sh) {}
};

struct orect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    orect() : left(0), top(0), right(0), bottom(0) {}
    orect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
    orect(const opoint& p, const osize& s) : left(p.x), top(p.y), right(p.x + s.w), bottom(p.y + s.h) {}

    void set(int32_t l, int32_t t, int32_t r, int32_t b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    int32_t getw() const { return right - left; }
    int32_t geth() const { return bottom - top; }
    int32_t getMinX() const { return left; }
    int32_t getMinY() const { return top; }
    int32_t getMaxY() const { return bottom; }

    void movexy(int32_t dx, int32_t dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Keeps width and height.
    void movetoxy(int32_t x, int32_t y) { movexy(x - left, y - top); }

    bool Contains(const opoint& p) const { return Contains(p.x, p.y); }
    bool Contains(int32_t x, int32_t y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool equals(orect r) const { return left == r.left && top == r.top && right == r.right && bottom == r.bottom; }
    // Rectangles that only touch intersect.
    bool intersectsRect(const orect& r) const {
        return right >= r.left && r.right >= left && bottom >= r.top && r.bottom >= top;
    }
};

} // namespace tessel
