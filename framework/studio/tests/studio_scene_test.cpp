/*
 * Builds small binary project files byte by byte with Bytes, writes them to disk, loads them
 * through CProject and compares the resulting tables, scenes, sprites, paths and combiners with
 * hand-worked values. The loader reads sections in a fixed order, so a test that wants a late
 * section first writes a zero count for the earlier ones. Objects fetched with GetObject belong to
 * the project and must not outlive it. The scene, sprite and path tests also copy such objects and
 * check the copies. Map projection is tested on bare CMap objects, with no project file.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CCombiner.h"
#include "CMap.h"
#include "CPath.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CTableData.h"
#include "SceneConfig.h"
#include "app_file.h"
#include "app_render.h"
#include "studio_bytes.h"

using namespace tessel;

namespace {

// Writes the bytes as a file and loads the project from the path writeFile returns. The caller
// must keep the returned pointer alive while it uses objects from GetObject.
std::unique_ptr<CProject> load(const Bytes& b, const char* name) {
    return std::unique_ptr<CProject>(new CProject(writeFile(name, b.b), 0));
}

} // namespace

// Indexes are (row, column) in GetData, while the file stores a whole column before the next one:
// its name, its type, then its cells from top to bottom.
TEST(StudioTable, CellsColumnByColumnAndEnums) {
    // Version 3.5: named tables. Table 0: an int column and a String column, 3 rows.
    Bytes b;
    // The last argument of head equals the number of sections that follow, here just the tables.
    // The i16 after it is the table count.
    b.head(3, 5, 10, 1).i16(3);
    b.props().text("first").i16(2).i16(3);
    b.text("id").text("int").i32(10).i32(20).i32(-30);
    b.text("name").text("String").text("a").text("bb").text("");
    // Table 1: an Enum column referring to table 0 rows 2 and (negative) -1, a Value and an unknown column.
    b.props().text("second").i16(3).i16(2);
    // An Enum cell is stored as a pair, table index then row, so this column holds (0, 2) and (0,
    // -1).
    b.text("ref").text("Enum").i16(0).i16(2).i16(0).i16(-1);
    b.text("v").text("Value").varint(-63).varint(8191);
    // An unknown type has no cell bytes, so the next table must start right after the type name.
    // Skipping anything here would misread table 2.
    b.text("odd").text("Whatever");
    // Table 2: a loop of Enum references (each row 0 refers to itself).
    b.props().text("loop").i16(1).i16(1).text("self").text("Enum").i16(2).i16(0);
    auto p = load(b, "table.dtx");

    CTableData* t0 = dynamic_cast<CTableData*>(p->GetObject(0, TYPE_TABLE));
    ASSERT_NE(t0, nullptr);
    EXPECT_EQ(t0->GetTableName(), "first");
    EXPECT_EQ(t0->GetData(2, 0)->m_nValue, -30);
    EXPECT_EQ(t0->GetData(1, 1)->m_sValue, "bb");
    // Column 2 and row 3 are one past the end. These and a negative row give null instead of
    // reading outside the table.
    EXPECT_EQ(t0->GetData(0, 2), nullptr);
    EXPECT_EQ(t0->GetData(3, 0), nullptr);
    EXPECT_EQ(t0->GetData(-1, 0), nullptr);
    // GetRealData returns a pointer into storage that the next call reuses: after the second call
    // both pointers read 20, the value of row 1, and the 10 of row 0 is gone. Copy the value
    // before asking for another cell.
    int* first = static_cast<int*>(t0->GetRealData(0, 0, p.get()));
    int* second = static_cast<int*>(t0->GetRealData(1, 0, p.get()));
    EXPECT_EQ(first, second); // the one scratch value
    EXPECT_EQ(*first, 20);
    // The pointer is untyped, so the cast must match the column's type: std::string for String,
    // int for int, uint8_t for byte.
    EXPECT_EQ(*static_cast<std::string*>(t0->GetRealData(0, 1, p.get())), "a");

    CTableData* t1 = dynamic_cast<CTableData*>(p->GetObject(1, TYPE_TABLE));
    EXPECT_EQ(t1->GetData(0, 0)->m_nValue, 2);
    // The reference is followed: (0, 2) leads to row 2 of table 0, whose first column holds -30.
    EXPECT_EQ(*static_cast<int*>(t1->GetRealData(0, 0, p.get())), -30);
    EXPECT_EQ(t1->GetData(1, 0)->m_nValue, -1); // all upper bits set
    EXPECT_EQ(t1->GetRealData(1, 0, p.get()), nullptr);
    EXPECT_EQ(*static_cast<int*>(t1->GetRealData(1, 1, p.get())), 8191);
    // The unknown column still has cell objects, marked with type -1, but no real value.
    EXPECT_EQ(t1->GetData(0, 2)->m_nCellType, -1);
    EXPECT_EQ(t1->GetRealData(0, 2, p.get()), nullptr);

    CTableData* t2 = dynamic_cast<CTableData*>(p->GetObject(2, TYPE_TABLE));
    // The cell refers to itself, so following it can reach no value. The lookup has to end with
    // null rather than go round forever.
    EXPECT_EQ(t2->GetRealData(0, 0, p.get()), nullptr);

    // Version 3.4: no names.
    Bytes old;
    // The column and row counts follow the properties directly here. 200 also checks that a byte
    // cell is read as unsigned; as a signed byte it would be -56.
    old.head(3, 4, 10, 1).i16(1).props().i16(1).i16(1).text("c").text("byte").u8(200);
    auto q = load(old, "table34.dtx");
    CTableData* t = dynamic_cast<CTableData*>(q->GetObject(0, TYPE_TABLE));
    EXPECT_TRUE(t->GetTableName().empty());
    EXPECT_EQ(*static_cast<uint8_t*>(t->GetRealData(0, 0, q.get())), 200);
}

// First the fallback without a SceneConfig table, then the rows of a real one, then how many bytes
// a map identifier takes.
TEST(StudioSceneConfig, DefaultsAndTheSceneConfigTable) {
    CProject none(testDir() + "/nothing.dtx", 0);
    SceneConfig defaults;
    defaults.LoadFromDataTable(&none);
    ASSERT_EQ(defaults.m_vLayoutConfigs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The default configs stand in the order of their kinds, so index and kind agree. That
        // does not hold for configs read from a table, as checked below.
        EXPECT_EQ(defaults.GetLayoutConfig(i)->m_nKind, i);
    }
    EXPECT_NE(dynamic_cast<LayoutMapConfig*>(defaults.GetLayoutConfig(0)), nullptr);
    EXPECT_NE(dynamic_cast<LayoutEventConfig*>(defaults.GetLayoutConfig(2)), nullptr);
    EXPECT_NE(dynamic_cast<LayoutSkyConfig*>(defaults.GetLayoutConfig(3)), nullptr);
    EXPECT_EQ(defaults.GetLayoutConfig(4), nullptr);

    Bytes b;
    b.head(3, 5, 10, 1).i16(1).props().text("SceneConfig").i16(3).i16(3);
    // The middle row names no known layout and is skipped, so three rows give two configs. The map
    // row moves up to index 1 but keeps its own name and title.
    b.text("LayoutConfig").text("String")
        .text("layoutConfig.LayoutSpriteConfig").text("other").text("layoutConfig.LayoutMapConfig");
    b.text("enName").text("String").text("spr").text("x").text("map");
    b.text("titleName").text("String").text("S").text("X").text("M");
    auto p = load(b, "config.dtx");
    SceneConfig config;
    config.LoadFromDataTable(p.get());
    ASSERT_EQ(config.m_vLayoutConfigs.size(), 2u);
    EXPECT_EQ(config.GetLayoutConfig(0)->m_nKind, 1);
    EXPECT_EQ(config.GetLayoutConfig(0)->m_sEnName, "spr");
    EXPECT_EQ(config.GetLayoutConfig(1)->m_nKind, 0);
    EXPECT_EQ(config.GetLayoutConfig(1)->m_sTitle, "M");

    // Map identifiers: 0x1FFF reads a second int16; 0x1005 is index 5.
    Bytes ids;
    ids.i16(0x1FFF).i16(7).i16(0x1005);
    app_ifstream s(ids.b.data(), static_cast<int>(ids.b.size()));
    LayoutMapConfig map;
    // 0x1FFF must take the following 7 with it, four bytes in all. The two bytes left are then
    // 0x10 0x05, high byte first; had just one int16 been read, rest[1] would be 7.
    map.InputIdentify(nullptr, s, 0, 0);
    unsigned char rest[2] = {0, 0};
    EXPECT_EQ(s.read(reinterpret_cast<char*>(rest), 2), 2);
    EXPECT_EQ(rest[1], 0x05);
}

TEST(StudioMap, ProjectionSizesAndPositions) {
    // One projection with its expected pixel size. For type 0 that is 3 x 32 = 96 by 2 x 16 = 32.
    // For type 1, 80 x 40 equals (3 + 2) half tiles each way: 5 x 16 and 5 x 8.
    struct Case {
        int type, cols, rows, w, h, width, height;
    } cases[] = {
        {0, 3, 2, 32, 16, 96, 32},
        {1, 3, 2, 32, 16, 80, 40},
        // Hexagonal, h > w: 3 x 32 + 16 = 112; 2 x 40 - 1 x floor(32 / 3.46) = 80 - 9 = 71.
        {2, 3, 2, 32, 40, 112, 71},
        // Hexagonal, h <= w: q = floor(16 / 3.46 + 0.5) = 5; 3 x 32 - 2 x 5 = 86; 2 x 16 + 8 = 40.
        {2, 3, 2, 32, 16, 86, 40},
    };
    for (const Case& c : cases) {
        CMap map(nullptr, 0);
        map.m_nCols = c.cols;
        map.m_nRows = c.rows;
        map.m_nTileWidth = c.w;
        map.m_nTileHeight = c.h;
        map.SetMapType(c.type);
        // The size is worked out from the fields and the map type set above, so this call comes
        // after them and before the getters.
        map.SetSize();
        EXPECT_EQ(map.getWidth(), c.width) << "projection " << c.type;
        EXPECT_EQ(map.getHeight(), c.height) << "projection " << c.type;
    }
    CMap ortho(nullptr, 0);
    ortho.m_nTileWidth = 32;
    ortho.m_nTileHeight = 16;
    // No map type is set, so this runs on the default projection. The negative x ends in column 0
    // instead of -1, and y = 5 lies within the first 16-pixel row.
    opoint cell = ortho.ToLogicPosition(-1, 5);
    EXPECT_EQ(cell.x, 0);
    EXPECT_EQ(cell.y, 0);
    // Column 2 starts at 2 x 32 = 64 and row 3 at 3 x 16 = 48.
    opoint g = ortho.ToGraphicsPosition(2, 3);
    EXPECT_EQ(g.x, 64);
    EXPECT_EQ(g.y, 48);
}

TEST(StudioScene, LayersSpritesAndPlacements) {
    // Version 3.3: one action (no frames), sprites 0 and 1, one scene of two layers.
    Bytes b;
    // Four empty sections come before the actions. The table section is among them, which is why
    // the scene configs checked below are the four defaults.
    b.head(3, 3, 10, 7).i16(0).i16(0).i16(0).i16(0);
    b.i16(1).props().i16(0);
    // Sprite 0 lists one action, sprite 1 lists two, both of them action 0. The focus checks below
    // rest on this difference.
    b.i16(2).props().i16(1).i16(0).props().i16(2).i16(0).i16(0);
    b.i16(1).props().i16(2);
    // Layer 0: tile map, 3 x 2 tiles of 32 x 16, no elements.
    b.u8(0).i16(0).i16(32).i16(16).i16(2).i16(3).raw(std::string(6, '\0'));
    // Layer 1: layout of sprites 0 and 1; a placement of element 255 is skipped.
    b.u8(0x80).i16(2).i16(0).i16(1).i16(0).i16(0).i16(0).i16(0);
    // A placement is an element byte, then x and y. The one with 255 must still consume its
    // coordinates, or the two real placements after it would be read from the wrong offset.
    b.i16(3).u8(255).i16(1).i16(1).u8(1).i16(30).i16(40).u8(1).i16(50).i16(60);
    auto p = load(b, "scene.dtx");
    CScene* scene = dynamic_cast<CScene*>(p->GetObject(0, TYPE_SCENE));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetLayerCount(), 2);
    EXPECT_EQ(scene->getWidth(), 96);
    EXPECT_EQ(scene->getHeight(), 32);
    CMap* layout = scene->GetLayoutMap(1);
    ASSERT_EQ(layout->m_vPlaced.size(), 2u);
    // Sprite 1 is placed twice, at (30, 40) and (50, 60), and the search returns the first
    // placement. Sprite 0 is listed in the layer but not placed, so looking it up gives null.
    CABase* found = scene->GetSprite(1);
    ASSERT_NE(found, layout->m_vPlaced[1]);
    EXPECT_EQ(found, layout->m_vPlaced[0]);
    EXPECT_EQ(found->getX(), 30);
    EXPECT_EQ(found->getY(), 40);
    EXPECT_EQ(scene->GetSprite(0), nullptr);
    EXPECT_EQ(scene->GetLayoutMap(2), nullptr);
    EXPECT_EQ(p->GetScenConfig()->m_vLayoutConfigs.size(), 4u);

    // Sprite focus: two actions select action 1 while focused; one action keeps 0.
    CSprite* two = dynamic_cast<CSprite*>(p->GetObject(1, TYPE_SPRITE));
    CSprite copy(p.get());
    copy.CopyFrom(two);
    // The copy has its own action objects, so changing its state does not reach the project's
    // sprite.
    EXPECT_NE(copy.GetAction(0), two->GetAction(0));
    copy.SetFocus(true);
    EXPECT_EQ(copy.GetSubIndex(), 1);
    copy.setHavaTouchFocus(false);
    EXPECT_EQ(copy.GetSubIndex(), 0);
    // With two actions index 5 is out of range, and the current action stays as it was.
    copy.SetSubIndex(5);
    EXPECT_EQ(copy.GetSubIndex(), 0);
    copy.m_bFocusAction = false;
    copy.SetFocus(true);
    EXPECT_EQ(copy.GetSubIndex(), 0);
    CSprite one(p.get());
    one.CopyFrom(p->GetObject(0, TYPE_SPRITE));
    one.SetFocus(true);
    one.setHavaTouchFocus(true);
    EXPECT_EQ(one.GetSubIndex(), 0);

    CScene own(nullptr);
    // The layers and placed sprites are duplicated too: same number of placements, but different
    // sprite objects.
    own.CopyFrom(scene);
    EXPECT_EQ(own.GetLayoutMap(1)->m_vPlaced.size(), 2u);
    EXPECT_NE(own.GetSprite(1), scene->GetSprite(1));
}

TEST(StudioPath, MovesTenPixelsPerHundredMilliseconds) {
    appResetPlatformForTesting();
    Bytes b;
    b.head(3, 3, 10, 8);
    for (int i = 0; i < 7; ++i) {
        b.i16(0);
    }
    // Two points: x = 0 at 0 ms and x = 100 at 1000 ms, with y = 0 throughout.
    b.i16(1).props().i16(2).i16(0).i16(0).i32(0).i32(0).i16(100).i16(0).i32(1000).i32(0);
    auto p = load(b, "path.dtx");
    CPath* proto = dynamic_cast<CPath*>(p->GetObject(0, TYPE_PATH));
    ASSERT_NE(proto, nullptr);
    CPath path;
    path.CopyFrom(proto);
    opoint at;
    // Positions are interpolated between the points: 550 ms gives 100 x 550 / 1000 = 55. The end
    // time is already outside, so 1000 returns 0 just as -1 does.
    ASSERT_EQ(path.ExePoint(100, at), 1);
    EXPECT_EQ(at.x, 10);
    ASSERT_EQ(path.ExePoint(550, at), 1);
    EXPECT_EQ(at.x, 55);
    EXPECT_EQ(path.ExePoint(1000, at), 0);
    EXPECT_EQ(path.ExePoint(-1, at), 0);

    Component target;
    target.setPosition(5, 7);
    // The movement is added to the target's position at the start, so (5, 7) ends at (105, 7).
    path.startOnPath(true, &target);
    const int64_t tick = appGetTimePerFrame(); // 16 ms
    int ticks = 0;
    // The limit of 1000 keeps a path that fails to stop from hanging the test.
    while (path.m_bMoving && ticks < 1000) {
        path.handle(0.016f);
        ++ticks;
        if (ticks == 10) {
            // Ten ticks of 16 ms are 160 ms, or 16 pixels, so x is 21.
            EXPECT_EQ(target.getX(), 5 + static_cast<int>(10 * tick * 100 / 1000));
        }
    }
    EXPECT_EQ(target.getX(), 105);
    EXPECT_EQ(target.getY(), 7);
    // 1000 / 16 is 62 whole ticks, just 992 ms, so a 63rd is needed. It reaches 1008 ms, yet the
    // target stops at the last point and not beyond it.
    EXPECT_EQ(ticks, static_cast<int>(1000 / tick) + 1);
}

TEST(StudioCombiner, LongEntryAndNoAction) {
    Bytes b;
    b.head(3, 3, 10, 10);
    for (int i = 0; i < 9; ++i) {
        b.i16(0);
    }
    b.i16(2);
    // An entry of -1 announces the long form, with x, y and the index as separate int16 values.
    // The next combiner uses the short form, which packs the same three into one int32. The 255 at
    // the end means no action.
    b.props().i32(-1).i16(-3).i16(4).i16(0).u8(TYPE_COMBINER).u8(255);
    b.props().i32(frameEntry(7, 8, 0)).u8(TYPE_COMBINER).u8(255);
    auto p = load(b, "combiner.dtx");
    CCombiner* c0 = dynamic_cast<CCombiner*>(p->GetObject(0, TYPE_COMBINER));
    CCombiner* c1 = dynamic_cast<CCombiner*>(p->GetObject(1, TYPE_COMBINER));
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c0->getX(), -3);
    EXPECT_EQ(c0->getY(), 4);
    EXPECT_EQ(c0->m_pAction, nullptr);
    EXPECT_EQ(c0->m_pTarget, nullptr); // not loaded yet when it was read
    EXPECT_EQ(c1->getX(), 7);
    EXPECT_EQ(c1->getY(), 8);
    // Both combiners name combiner 0 as target. A target is looked up while its owner is read, so
    // the second one finds it and the first, naming itself, does not.
    EXPECT_EQ(c1->m_pTarget, c0);
    EXPECT_EQ(c1->m_nTargetType, TYPE_COMBINER);
}
