#include <gtest/gtest.h>

#include "ogeometry.h"
#include "tostr.h"

using tessel::opoint;
using tessel::orect;
using tessel::osize;

namespace {

void expectRect(const orect& r, int left, int top, int right, int bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

} // namespace

TEST(Geometry, ConstructorsKeepTheirValues) {
    expectRect(orect(), 0, 0, 0, 0);
    expectRect(orect(3, 4, 1, 2), 3, 4, 1, 2); // never normalised
    expectRect(orect(opoint(2, 3), osize(10, 20)), 2, 3, 12, 23);
    opoint p;
    p.setxy(-1, 7);
    EXPECT_EQ(p.x, -1);
    EXPECT_EQ(p.y, 7);
}

TEST(Geometry, ContainsCountsEveryEdgeAsInside) {
    const orect r(0, 0, 10, 10);
    EXPECT_EQ(r.getw(), 10);
    EXPECT_EQ(r.geth(), 10);
    struct Case {
        int x, y;
        bool inside;
    };
    const Case cases[] = {{0, 0, true},   {10, 10, true}, {10, 0, true}, {5, 5, true},
                          {11, 5, false}, {-1, 5, false}, {5, 11, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(r.Contains(opoint(c.x, c.y)), c.inside) << c.x << "," << c.y;
    }
    EXPECT_FALSE(orect(10, 0, 0, 10).Contains(5, 5)) << "an inverted rectangle contains nothing";
    EXPECT_EQ(orect(10, 0, 0, 10).getw(), -10);
}

TEST(Geometry, TouchingRectanglesIntersect) {
    const orect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(orect(10, 10, 20, 20)));
    EXPECT_TRUE(orect(10, 10, 20, 20).intersectsRect(a));
    EXPECT_FALSE(a.intersectsRect(orect(11, 0, 20, 10)));
    EXPECT_FALSE(a.intersectsRect(orect(0, 11, 10, 20)));
}

TEST(Geometry, MovesKeepTheSize) {
    orect r(0, 0, 10, 20);
    r.movetoxy(5, 5);
    expectRect(r, 5, 5, 15, 25);
    orect s(0, 0, 10, 10);
    s.movexy(-3, 2);
    expectRect(s, -3, 2, 7, 12);
    EXPECT_TRUE(s.equals(orect(-3, 2, 7, 12)));
    EXPECT_FALSE(s.equals(orect(-3, 2, 7, 13)));
}

TEST(Geometry, TostrWritesPlainDecimal) {
    EXPECT_EQ(tessel::tostr(-42), "-42");
    EXPECT_EQ(tessel::tostr(0), "0");
    EXPECT_EQ(tessel::tostr(2147483647), "2147483647");
}
