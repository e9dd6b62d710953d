// Writer to reader: a project that uses every record type and every field is
// written at versions on both sides of each threshold (3.1, 3.3, 3.5, 4.0, 4.2,
// 7.0), in both container forms, loaded with CProject, and compared field by
// field with what was written.
#include "CAction.h"
#include "CClip.h"
#include "CCombiner.h"
#include "CFrame.h"
#include "CImageItem.h"
#include "CMap.h"
#include "CParticleFile.h"
#include "CPath.h"
#include "CProject.h"
#include "CResFile.h"
#include "CScene.h"
#include "CSprite.h"
#include "CTableData.h"
#include "SceneConfig.h"
#include "StudioManifest.h"
#include "StudioWriter.h"
#include "golden_small_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using namespace tessel;

namespace {

// One run of the round trip. The version decides which fields the project may carry; dtx picks the
// file extension, and with it whether pictures lie beside the project or inside it.
struct Version {
    int major;
    int minor;
    bool dtx;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Version. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Version& v, std::ostream* os) {
    *os << v.major << "." << v.minor << (v.dtx ? " .dtx" : " .xdt");
}

// Test names may hold letters, digits and underscores, hence "_" where PrintTo has a dot: {3, 5,
// true} becomes v3_5_dtx. The fixture uses the same text for its folder, so the names must also
// stay distinct.
std::string versionName(const testing::TestParamInfo<Version>& info) {
    return "v" + std::to_string(info.param.major) + "_" + std::to_string(info.param.minor) +
           (info.param.dtx ? "_dtx" : "_xdt");
}

// The order is part of the test: a cell's m_nCellType is compared with the position of its type
// name here, from String at 0 to Combiner at 17. A new type has to go where the reader numbers it.
const char* const kCellTypes[] = {"String", "byte",     "short", "int",   "boolean", "Value",
                                  "Enum",   "Sprite",   "Path",  "File",  "Particle", "Clip",
                                  "Frame",  "Action",   "Scene", "IDAlias", "Table", "Combiner"};

// Builds the fullest project the given version can carry. Fields that a version has no room for
// keep their defaults, so the checks can expect either the written value or the reader's default.
// List positions matter, since later records refer to earlier ones by index.
StudioProject richProject(int major, int minor) {
    StudioProject p;
    p.versionMajor = major;
    p.versionMinor = minor;
    p.fps = 10;
    p.headByte1 = 7;
    p.headByte2 = 9;
    p.skipped = {1, 2, 3};
    bool props = p.atLeast(3, 1);
    if (props)
        p.props.values = {42};

    // A table with one column of every cell type and one the reader does not know.
    StudioTable t;
    if (p.atLeast(3, 5))
        t.name = "Cells";
    // The 1 at index 5 matches the single number placed in extra below; the test then expects an
    // m_nExtDataCount of 1. Change both together.
    if (props)
        t.props.values = {0, 0, 0, 0, 0, 1};
    if (props)
        t.props.extra = {-9};
    t.rows = 2;
    for (const char* type : kCellTypes) {
        StudioColumn c{std::string("c_") + type, type, {}};
        for (int r = 0; r < 2; ++r) {
            StudioCell cell;
            std::string ty = type;
            // The values sit where a wrong width or sign would show: byte 200 and 201 do not fit a
            // signed byte, short is negative, and 70000 does not fit 16 bits. Text types leave
            // value alone and fill text.
            if (ty == "String" || ty == "IDAlias")
                cell.text = ty + std::to_string(r);
            else if (ty == "Enum") {
                // An Enum cell names a table and a row in it: table 0 with row 1 first, then table
                // 0 with row -1, to show how a negative row travels.
                cell.value = 0;
                cell.row = r == 0 ? 1 : -1;
            } else if (ty == "byte")
                cell.value = 200 + r;
            else if (ty == "boolean")
                cell.value = r;
            else if (ty == "short")
                cell.value = -300 - r;
            else if (ty == "Value")
                cell.value = r == 0 ? 8191 : -100000;
            else
                cell.value = r == 0 ? 0 : 70000;
            c.cells.push_back(cell);
        }
        t.columns.push_back(c);
    }
    // The column has no cells although the table has 2 rows. If the reader took any bytes for it,
    // the images and all later sections would be read from the wrong position.
    t.columns.push_back({"odd", "Mystery", {}});
    p.tables.push_back(t);

    StudioImage img;
    img.picture.width = 8;
    img.picture.height = 4;
    img.picture.label = 0;
    img.picture.fileName = "first.png";
    p.images.push_back(img);
    // No file name is set, so in the ".dtx" form the writer has to make one up from the index.
    StudioImage second;
    second.picture.bytes = {'B', 'M', 0, 1, 2, 3, 4, 5, 6, 7}; // not decodable; the bytes still travel
    p.images.push_back(second);

    StudioClip empty;
    empty.empty = true;
    StudioClip c1;
    c1.image = 0;
    c1.srcX = 1;
    c1.srcY = 2;
    c1.srcW = 30;
    c1.srcH = 40;
    c1.transparency = 5;
    c1.orientation = 5;
    if (props)
        c1.props.values = {0, 500, 0};
    StudioClip noImage;
    noImage.image = -1;
    noImage.srcW = 3;
    noImage.srcH = 4;
    StudioClip wide;
    // 300 does not fit one byte, and below 4.2 the writer refuses an index above 250, so each side
    // gets a value it can store. Neither image exists: the project has two.
    wide.image = p.atLeast(4, 2) ? 300 : 250;
    wide.srcW = 1;
    wide.srcH = 1;
    // Frames use these positions: 1 is the clip with a picture, 2 the one with image -1.
    p.clips = {empty, c1, noImage, wide};

    // One small offset and one of 2000, so that a single frame mixes the short and the long entry
    // form and the reader must choose per entry.
    p.frames.push_back(StudioFrame{{}, {{1, 10, 20}, {2, 2000, -6}}});
    p.frames.push_back(StudioFrame{{}, {{1, -5, -6}}});

    StudioAction a;
    if (props)
        a.props.values = {3};
    // A frame entry is units, frame, tween. The golden bytes hold 3 units as 0x0C, which is 3
    // shifted up by two bits; 64 shifted the same way is 256 and no longer fits that byte, so this
    // entry exercises the larger form.
    StudioLayer l0{p.atLeast(7, 0), {{3, 0, p.atLeast(4, 0)}, {64, 1, false}}};
    a.layers.push_back(l0);
    if (p.atLeast(7, 0))
        a.layers.push_back(StudioLayer{true, {{1, 1, false}}});
    p.actions.push_back(a);
    // An action without layers must survive as an object with no frames, because sprite 0 refers
    // to it at index 1.
    p.actions.push_back(StudioAction{});

    StudioSprite s;
    if (props)
        s.props.values = {11};
    s.actions = {0, 1};
    p.sprites.push_back(s);

    StudioScene sc;
    if (props)
        sc.props.values = {1}; // diamond projection
    StudioMapLayer map;
    // Clip 5000 does not exist. Its slot must stay, as a null, or the tile numbers that index this
    // list would shift.
    map.elements = {1, 5000};
    map.tileWidth = 32;
    map.tileHeight = 16;
    map.rows = 2;
    map.cols = 3;
    // Holds rows x cols = 2 x 3 = 6 numbers. The 7 lies past the two elements and must still come
    // back unchanged, since tiles are compared as raw numbers.
    map.tiles = {0, 1, 0, 1, 0, 7};
    StudioMapLayer sprites;
    sprites.layout = true;
    sprites.elements = {0};
    // Element 255 is not in the list of one, so the reader drops that placement and the third
    // entry ends up at position 1 of the placed objects.
    sprites.placements = {{0, 5, 6}, {255, 1, 1}, {0, -7, 8}};
    StudioMapLayer events;
    events.elements = {9, 9};
    events.rows = 1;
    events.cols = 2;
    events.tiles = {0, 1};
    StudioMapLayer sky;
    sky.layout = true;
    sky.elements = {0};
    sky.placements = {{0, 100, 200}};
    // The position in this list sets the layer kind, 0 to 3, as long as no SceneConfig table says
    // otherwise; the only table here is "Cells" or unnamed.
    sc.layers = {map, sprites, events, sky};
    p.scenes.push_back(sc);

    StudioPath path;
    path.props.values = {1}; // paths carry the header at every version
    // A point is x, y, time, value. The value sits on the first point and the time on the second,
    // so swapped fields would show.
    path.points = {{0, 0, 0, 7}, {100, -5, 1000, 0}};
    p.paths.push_back(path);

    StudioParticle part;
    part.picture.width = 4;
    part.picture.height = 4;
    part.picture.label = -1;
    p.particles.push_back(part);

    StudioCombiner near;
    near.index = 0;
    near.targetType = TYPE_SPRITE;
    near.x = -3;
    near.y = 4;
    StudioCombiner far;
    far.x = 3000;
    far.y = -2;
    // Both combiners use index 0 and differ in target type, so a lookup in the wrong list would
    // return the wrong object.
    far.index = 0;
    far.targetType = TYPE_SCENE;
    far.hasAction = true;
    far.action.code = 1;
    far.action.hasChildren = true;
    far.action.children = {StudioRuntimeAction{7, false, {}, {500, 300000, 0}},
                           StudioRuntimeAction{21, false, {}, {1000}}};
    p.combiners = {near, far};
    return p;
}

// Gives each version its own temporary folder, writes a project into it and reads it back.
class StudioRoundTrip : public testing::TestWithParam<Version> {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart. versionName does not use the index, so 0
        // serves for it.
        m_dir = std::filesystem::temp_directory_path() /
                ("studio_roundtrip_" + std::to_string(::getpid()) + "_" + versionName({GetParam(), 0}));
        // A process id can come round again, so files left by an aborted run are cleared first; a
        // stale picture could otherwise satisfy the exists() checks.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // The caller owns the project, and the raw pointers that GetObject returns are usable just as
    // long as it lives.
    std::unique_ptr<CProject> load(const StudioProject& p) {
        std::string file = (m_dir / (GetParam().dtx ? "p.dtx" : "p.xdt")).string();
        StudioWriter(p).writeFile(file);
        return std::make_unique<CProject>(file, 0);
    }

    std::filesystem::path m_dir;
};

// Runs once per version. Where a version cannot store a field, the expectation switches to the
// reader's default instead of skipping the check, so a field read too early or too late fails too.
TEST_P(StudioRoundTrip, EveryRecordTypeReadsBackAsWritten) {
    const Version v = GetParam();
    StudioProject p = richProject(v.major, v.minor);
    std::unique_ptr<CProject> proj = load(p);
    bool props = p.atLeast(3, 1);

    EXPECT_EQ(proj->m_nVersionMajor, v.major);
    EXPECT_EQ(proj->m_nVersionMinor, v.minor);
    EXPECT_EQ(proj->m_nHeadByte1, 7);
    EXPECT_EQ(proj->m_nHeadByte2, 9);
    EXPECT_EQ(proj->getFPS(), 10);
    // A property that is absent reads as 0, so one line covers versions with and without the
    // header.
    EXPECT_EQ(proj->getIntValue(0), props ? 42 : 0);
    // Sizes in file order: tables, images, clips, frames, actions, sprites, scenes, paths,
    // particles, combiners. A new record in richProject changes its number here.
    for (int c = 0; c < kStudioCategoryCount; ++c)
        EXPECT_EQ(proj->GetObjectList(c)->size(),
                  std::vector<size_t>({1, 2, 4, 2, 2, 1, 1, 1, 1, 2})[c])
            << "category " << c;

    // Table: every cell type, column by column; the unknown column reads nothing.
    auto* t = static_cast<CTableData*>(proj->GetObject(0, TYPE_TABLE));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetTableName(), p.atLeast(3, 5) ? "Cells" : "");
    // The 18 known types plus the "odd" column, which counts as a column though it has no cells.
    EXPECT_EQ(t->m_nColumns, 19);
    EXPECT_EQ(t->m_nRows, 2);
    EXPECT_EQ(t->m_nExtDataCount, props ? 1 : 0);
    if (props) {
        ASSERT_NE(t->m_pExtData, nullptr);
        EXPECT_EQ(t->m_pExtData[0], -9);
    }
    // Stops before column 18, the unknown one, whose type has no entry in kCellTypes.
    for (int col = 0; col < 18; ++col) {
        std::string ty = kCellTypes[col];
        for (int r = 0; r < 2; ++r) {
            CTableType* cell = t->GetData(r, col);
            ASSERT_NE(cell, nullptr) << ty;
            EXPECT_EQ(cell->m_nCellType, col) << ty;
            const StudioCell& w = p.tables[0].columns[col].cells[r];
            // Each type is read from its own member. Enum is the one compared with fixed numbers:
            // its table 0 and row combine into a single value, 1 for row 1 and -1 for row -1.
            if (ty == "String" || ty == "IDAlias")
                EXPECT_EQ(cell->m_sValue, w.text);
            else if (ty == "byte")
                EXPECT_EQ(cell->m_nByteValue, w.value);
            else if (ty == "short")
                EXPECT_EQ(cell->m_nShortValue, w.value);
            else if (ty == "boolean")
                EXPECT_EQ(cell->m_bValue, w.value != 0);
            else if (ty == "Enum")
                EXPECT_EQ(cell->m_nValue, r == 0 ? 1 : -1); // table 0 row 1; a negative row fills the top
            else
                EXPECT_EQ(cell->m_nValue, w.value) << ty;
        }
    }

    // Images: a file name beside a ".dtx", the bytes inside an ".xdt".
    for (int i = 0; i < 2; ++i) {
        auto* res = static_cast<CResFile*>(proj->GetObject(i, TYPE_RES));
        ASSERT_NE(res, nullptr);
        if (v.dtx) {
            EXPECT_EQ(res->m_sFileName, StudioWriter::imageFileName(p.images[i].picture, i, false));
            EXPECT_TRUE(std::filesystem::exists(m_dir / "res" / res->m_sFileName));
        } else {
            // The bytes are produced a second time from the same picture, so this relies on
            // pictureBytes giving equal output for equal input.
            std::vector<uint8_t> bytes = StudioWriter::pictureBytes(p.images[i].picture);
            // Has to stop the test on a mismatch, because the next line reads m_nDataLen bytes
            // from m_pData.
            ASSERT_EQ(res->m_nDataLen, static_cast<int>(bytes.size()));
            EXPECT_EQ(std::vector<uint8_t>(res->m_pData, res->m_pData + res->m_nDataLen), bytes);
        }
    }

    // Clips.
    auto* empty = static_cast<CClip*>(proj->GetObject(0, TYPE_CLIP));
    EXPECT_EQ(empty->m_pImage, nullptr);
    auto* c1 = static_cast<CClip*>(proj->GetObject(1, TYPE_CLIP));
    ASSERT_NE(c1->m_pImage, nullptr);
    EXPECT_EQ(c1->m_nResIndex, 0);
    // The clip must point at the object in the image list itself, not at an equal one.
    EXPECT_EQ(c1->m_pImage->m_pResFile, proj->GetObject(0, TYPE_RES));
    EXPECT_EQ(c1->m_pImage->m_nSrcX, 1);
    EXPECT_EQ(c1->m_pImage->m_nSrcY, 2);
    EXPECT_EQ(c1->m_pImage->m_nSrcW, 30);
    EXPECT_EQ(c1->m_pImage->m_nSrcH, 40);
    // Transparency is a percentage: 5 % of 255 is 12.75, cut to 12, and 255 - 12 = 243.
    EXPECT_EQ(c1->m_pImage->getAlphaInt(), 243);
    EXPECT_EQ(c1->m_pImage->m_nTransform, 5);
    EXPECT_EQ(c1->m_pImage->m_nWidth, props ? 15 : 30); // property 1 = 500 halves the width
    auto* noImage = static_cast<CClip*>(proj->GetObject(2, TYPE_CLIP));
    EXPECT_EQ(noImage->m_pImage, nullptr);
    // Image -1 reads back as 65535, the unsigned 16-bit form of -1, at every version, including
    // those below 4.2 with narrow image indexes.
    EXPECT_EQ(noImage->m_nResIndex, 65535);
    auto* wide = static_cast<CClip*>(proj->GetObject(3, TYPE_CLIP));
    EXPECT_EQ(wide->m_nResIndex, p.atLeast(4, 2) ? 300 : 250);
    EXPECT_EQ(wide->m_pImage, nullptr); // no such image

    // Frames: short and long entries.
    auto* f0 = static_cast<CFrame*>(proj->GetObject(0, TYPE_FRAME));
    ASSERT_EQ(f0->GetActionCount(), 2);
    // Entries are resolved to the project's own clips, so pointers are compared.
    EXPECT_EQ(f0->GetAction(0), c1);
    EXPECT_EQ(f0->GetAction(1), noImage);
    EXPECT_EQ(f0->GetClipPositionX(0), 10);
    EXPECT_EQ(f0->GetClipPositionY(0), 20);
    EXPECT_EQ(f0->GetClipPositionX(1), 2000);
    EXPECT_EQ(f0->GetClipPositionY(1), -6);
    auto* f1 = static_cast<CFrame*>(proj->GetObject(1, TYPE_FRAME));
    EXPECT_EQ(f1->m_ptOrigin.x, -5);
    EXPECT_EQ(f1->m_ptOrigin.y, -6);

    // Actions: frame times at 10 fps, tween flags from 4.0, layers from 7.0.
    auto* a = static_cast<CAction*>(proj->GetObject(0, TYPE_ACTION));
    ASSERT_EQ(a->GetActionCount(), 2);
    EXPECT_EQ(a->GetAction(0), f0);
    EXPECT_EQ(a->GetAction(1), f1);
    // At 10 fps a unit lasts 1000 / 10 = 100 ms, so 3 units give 300 and 64 give 6400.
    EXPECT_EQ(a->m_pFrameTimes[0], 300);
    EXPECT_EQ(a->m_pFrameTimes[1], 6400);
    EXPECT_EQ(a->m_pTweenFlags[0], p.atLeast(4, 0));
    EXPECT_FALSE(a->m_pTweenFlags[1]);
    EXPECT_EQ(a->m_bLayerLoop, p.atLeast(7, 0));
    EXPECT_EQ(a->getIntValue(0), props ? 3 : 0);
    if (p.atLeast(7, 0)) {
        ASSERT_EQ(a->m_pLayers.size(), 2u);
        // The action serves as its own first layer; only the further layers are separate objects.
        // Code that walks or frees m_pLayers has to reckon with that.
        EXPECT_EQ(a->m_pLayers[0], a);
        EXPECT_TRUE(a->m_pLayers[1]->m_bLayerLoop);
        EXPECT_EQ(a->m_pLayers[1]->GetAction(0), f1);
    } else {
        // Before 7.0 the list may be empty or hold one entry; the test accepts both.
        EXPECT_LE(a->m_pLayers.size(), 1u);
    }
    EXPECT_EQ(static_cast<CAction*>(proj->GetObject(1, TYPE_ACTION))->GetActionCount(), 0);

    // Sprite.
    auto* s = static_cast<CSprite*>(proj->GetObject(0, TYPE_SPRITE));
    ASSERT_EQ(s->GetActionCount(), 2);
    EXPECT_EQ(s->GetAction(0), a);
    EXPECT_EQ(s->GetAction(1), proj->GetObject(1, TYPE_ACTION));
    EXPECT_EQ(s->getIntValue(0), props ? 11 : 0);

    // Scene: the four default layers.
    auto* sc = static_cast<CScene*>(proj->GetObject(0, TYPE_SCENE));
    ASSERT_EQ(sc->GetLayerCount(), 4);
    CMap* map = sc->GetLayoutMap(0);
    EXPECT_TRUE(map->m_bTileMode);
    EXPECT_EQ(map->m_nLayerKind, 0);
    ASSERT_EQ(map->m_vElements.size(), 2u);
    EXPECT_EQ(map->m_vElements[0], c1);
    EXPECT_EQ(map->m_vElements[1], nullptr); // clip 5000 does not exist
    EXPECT_EQ(map->m_nTileWidth, 32);
    EXPECT_EQ(map->m_nTileHeight, 16);
    EXPECT_EQ(map->m_nRows, 2);
    EXPECT_EQ(map->m_nCols, 3);
    EXPECT_EQ(map->m_nCellCount, 6);
    ASSERT_NE(map->m_pTiles, nullptr);
    EXPECT_EQ(std::vector<int>(map->m_pTiles, map->m_pTiles + 6), p.scenes[0].layers[0].tiles);
    EXPECT_EQ(map->m_nMapType, props ? 1 : 0);
    // Diamond width is (2 + 3) x 32 / 2 = 80 and orthogonal width is 3 x 32 = 96. Before 3.1 the
    // scene cannot carry the property, so it falls back to orthogonal.
    EXPECT_EQ(map->getWidth(), props ? 80 : 96); // diamond (80, 40), orthogonal (96, 32)
    CMap* spritesLayer = sc->GetLayoutMap(1);
    EXPECT_FALSE(spritesLayer->m_bTileMode);
    ASSERT_EQ(spritesLayer->m_vPlaced.size(), 2u); // element 255 skipped
    EXPECT_EQ(spritesLayer->m_vPlaced[1]->getX(), -7);
    EXPECT_EQ(spritesLayer->m_vPlaced[1]->getY(), 8);
    // GetSprite(0) finds the first placed object of the sprite layer, although that is layer 1 of
    // the scene.
    EXPECT_EQ(sc->GetSprite(0), spritesLayer->m_vPlaced[0]);
    CMap* events = sc->GetLayoutMap(2);
    EXPECT_EQ(events->m_nLayerKind, 2);
    // No list in the project reaches index 9, yet both slots are counted.
    EXPECT_EQ(events->m_vElements.size(), 2u);
    EXPECT_EQ(events->m_nCols, 2);
    CMap* sky = sc->GetLayoutMap(3);
    EXPECT_EQ(sky->m_nLayerKind, 3);
    ASSERT_EQ(sky->m_vPlaced.size(), 1u);
    EXPECT_EQ(sky->m_vPlaced[0]->getY(), 200);

    // Path, particle, combiners.
    auto* path = static_cast<CPath*>(proj->GetObject(0, TYPE_PATH));
    ASSERT_EQ(path->m_vPoints.size(), 2u);
    EXPECT_EQ(path->m_vPoints[0].value, 7);
    EXPECT_EQ(path->m_vPoints[1].x, 100);
    EXPECT_EQ(path->m_vPoints[1].y, -5);
    EXPECT_EQ(path->m_vPoints[1].time, 1000);
    // Checked without a version switch, unlike the other records, because a path has its property
    // header even at 3.0.
    EXPECT_EQ(path->getIntValue(0), 1);
    auto* part = static_cast<CParticleFile*>(proj->GetObject(0, TYPE_PARTICLE));
    if (v.dtx) {
        EXPECT_EQ(part->m_sFileName, "particle0.png");
        EXPECT_TRUE(std::filesystem::exists(m_dir / "res" / "particle0.png"));
    } else {
        EXPECT_TRUE(part->m_sFileName.empty());
        EXPECT_EQ(part->m_nDataLen, static_cast<int>(StudioWriter::pictureBytes(p.particles[0].picture).size()));
    }
    auto* near = static_cast<CCombiner*>(proj->GetObject(0, TYPE_COMBINER));
    EXPECT_EQ(near->getX(), -3);
    EXPECT_EQ(near->getY(), 4);
    // Index 0 with TYPE_SPRITE gives the sprite; the far combiner below has the same index with
    // TYPE_SCENE and gives the scene.
    EXPECT_EQ(near->m_pTarget, s);
    EXPECT_EQ(near->m_nTargetType, TYPE_SPRITE);
    EXPECT_EQ(near->m_pAction, nullptr);
    auto* far = static_cast<CCombiner*>(proj->GetObject(1, TYPE_COMBINER));
    EXPECT_EQ(far->getX(), 3000);
    EXPECT_EQ(far->getY(), -2);
    EXPECT_EQ(far->m_pTarget, sc);
    EXPECT_NE(far->m_pAction, nullptr);
}

// For ".dtx" each threshold has a version just below it and one at it: 3.0/3.1, 3.2/3.3, 3.4/3.5,
// 3.9/4.0, 4.1/4.2 and 6.9/7.0. The ".xdt" form runs a smaller set. A new threshold needs its own
// pair.
INSTANTIATE_TEST_SUITE_P(Versions, StudioRoundTrip,
                         testing::Values(Version{3, 0, true}, Version{3, 1, true}, Version{3, 2, true},
                                         Version{3, 3, true}, Version{3, 4, true}, Version{3, 5, true},
                                         Version{3, 9, true}, Version{4, 0, true}, Version{4, 1, true},
                                         Version{4, 2, true}, Version{6, 9, true}, Version{7, 0, true},
                                         Version{3, 0, false}, Version{3, 2, false}, Version{3, 4, false},
                                         Version{4, 1, false}, Version{4, 2, false}, Version{7, 0, false}),
                         versionName);

// A "SceneConfig" table swaps the first two layer kinds from 3.5 on; at 3.4 the
// table has no name and the defaults apply. Either way the writer chose the
// identifier forms the reader expects, so the scene reads whole.
TEST(StudioRoundTripConfig, SceneConfigTableSetsLayerKinds) {
    for (int minor : {4, 5}) {
        StudioProject p;
        p.versionMajor = 3;
        p.versionMinor = minor;
        StudioTable cfg;
        if (minor >= 5)
            cfg.name = "SceneConfig";
        cfg.rows = 2;
        // Row 0 names the sprite layout and row 1 the map layout, the reverse of the default
        // order, so a reader that ignores the table is noticed.
        cfg.columns.push_back({"LayoutConfig", "String",
                               {StudioCell{0, 0, "layoutConfig.LayoutSpriteConfig"},
                                StudioCell{0, 0, "layoutConfig.LayoutMapConfig"}}});
        p.tables.push_back(cfg);
        p.images.push_back(StudioImage{});
        StudioClip clip;
        clip.image = 0;
        clip.srcW = clip.srcH = 4;
        p.clips.push_back(clip);
        p.frames.push_back(StudioFrame{{}, {{0, 0, 0}}});
        p.actions.push_back(StudioAction{{}, {StudioLayer{false, {{1, 0, false}}}}});
        p.sprites.push_back(StudioSprite{{}, {0}});
        StudioMapLayer l0;
        l0.layout = true;
        // Index 0 exists both as a clip and as a sprite, so the lookup succeeds in either list and
        // the pointer checks below tell which one was used.
        l0.elements = {0};
        l0.placements = {{0, 1, 2}};
        StudioMapLayer l1 = l0;
        StudioScene sc;
        sc.layers = {l0, l1};
        p.scenes.push_back(sc);
        StudioPath path;
        path.points = {{1, 2, 3, 4}};
        p.paths.push_back(path); // a section after the scenes proves they were read exactly

        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("studio_config_" + std::to_string(::getpid()) + "_" + std::to_string(minor));
        std::filesystem::create_directories(dir);
        std::string file = (dir / "c.dtx").string();
        StudioWriter(p).writeFile(file);
        {
            // The inner block ends the project's life before its folder is removed.
            CProject proj(file, 0);
            auto* sc = static_cast<CScene*>(proj.GetObject(0, TYPE_SCENE));
            ASSERT_NE(sc, nullptr);
            ASSERT_EQ(sc->GetLayerCount(), 2);
            // From 3.5 layer 0 has kind 1 and layer 1 has kind 0; at 3.4 it is the other way
            // round.
            int kind0 = minor >= 5 ? 1 : 0;
            EXPECT_EQ(sc->GetLayoutMap(0)->m_nLayerKind, kind0) << minor;
            EXPECT_EQ(sc->GetLayoutMap(1)->m_nLayerKind, 1 - kind0) << minor;
            // Identifiers follow the configuration at position kind: layer 0 holds
            // the clip and layer 1 the sprite either way; what is placed follows
            // the layer's own kind (a sprite copy for kind 1, a clip copy for 0).
            EXPECT_EQ(sc->GetLayoutMap(0)->m_vElements.at(0), proj.GetObject(0, TYPE_CLIP));
            EXPECT_EQ(sc->GetLayoutMap(1)->m_vElements.at(0), proj.GetObject(0, TYPE_SPRITE));
            ASSERT_EQ(sc->GetLayoutMap(0)->m_vPlaced.size(), 1u);
            EXPECT_EQ(dynamic_cast<CSprite*>(sc->GetLayoutMap(0)->m_vPlaced[0]) != nullptr, minor >= 5);
            auto* path = static_cast<CPath*>(proj.GetObject(0, TYPE_PATH));
            ASSERT_NE(path, nullptr);
            ASSERT_EQ(path->m_vPoints.size(), 1u);
            EXPECT_EQ(path->m_vPoints[0].value, 4);
        }
        std::filesystem::remove_all(dir);
    }
}

// The hand-written bytes of the golden test load into the right lists: the
// reader agrees with the format as written out, not only with the writer.
TEST(StudioRoundTripGolden, HandWrittenSmallProjectLoads) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("studio_golden_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "small.dtx").string();
    {
        // Binary mode matters: the data contains bytes of value 10, which a text stream may expand
        // to two on some platforms. The block closes and flushes the stream before the reader
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(golden::kSmallProject.data()),
                  static_cast<std::streamsize>(golden::kSmallProject.size()));
    }
    {
        CProject proj(file, 0);
        EXPECT_EQ(proj.m_nVersionMinor, 3);
        EXPECT_EQ(proj.getFPS(), 10);
        // Categories 0 to 7 hold one object each; particles and combiners, 8 and 9, are empty.
        for (int c = 0; c < kStudioCategoryCount; ++c)
            EXPECT_EQ(proj.GetObjectList(c)->size(), c < 8 ? 1u : 0u) << "category " << c;
        auto* t = static_cast<CTableData*>(proj.GetObject(0, TYPE_TABLE));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetData(1, 0)->m_nValue, -2);
        // Only the name is compared; no a.png is put in the folder, so loading must work without
        // the picture.
        EXPECT_EQ(static_cast<CResFile*>(proj.GetObject(0, TYPE_RES))->m_sFileName, "a.png");
        auto* clip = static_cast<CClip*>(proj.GetObject(0, TYPE_CLIP));
        ASSERT_NE(clip->m_pImage, nullptr);
        EXPECT_EQ(clip->m_pImage->getAlphaInt(), 243);
        // Written as 0x81 0xF4: without the top bit, 0x01F4 is 500.
        EXPECT_EQ(clip->getIntValue(0), 500);
        auto* a = static_cast<CAction*>(proj.GetObject(0, TYPE_ACTION));
        EXPECT_EQ(a->m_pFrameTimes[0], 300); // 3 x (1000 / 10)
        auto* sc = static_cast<CScene*>(proj.GetObject(0, TYPE_SCENE));
        ASSERT_EQ(sc->GetLayerCount(), 2);
        ASSERT_NE(sc->GetSprite(0), nullptr);
        EXPECT_EQ(sc->GetSprite(0)->getX(), 5);
        EXPECT_EQ(static_cast<CPath*>(proj.GetObject(0, TYPE_PATH))->m_vPoints.at(0).time, 100);
    }
    std::filesystem::remove_all(dir);
}

} // namespace

namespace {

// The checked-in demo manifest gives the game shell what it asks for: sprite 371
// with the three scroll bar parts, scene 22 (the waiting dialog) and a screen
// with a two-look button; its placeholder images decode in the engine.
TEST(StudioDemoProject, HoldsTheObjectsTheShellNeeds) {
    std::string name;
    // The manifest's path is a macro that the build has to define. The project name comes back
    // through the second argument and serves as the file name below.
    StudioProject p = StudioManifest::load(STUDIO_WRITER_DEMO_MANIFEST, &name);
    EXPECT_EQ(name, "Lumora.dtx");
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("studio_demo_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    StudioWriter(p).writeFile((dir / name).string());
    {
        CProject proj((dir / name).string(), 0);
        // dynamic_cast gives null both for a missing object and for one of another class, so the
        // next check covers the two.
        auto* bar = dynamic_cast<CSprite*>(proj.GetObject(371, TYPE_SPRITE));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetActionCount(), 3);
        EXPECT_EQ(bar->getWidth(), 10);
        auto* wait = dynamic_cast<CScene*>(proj.GetObject(22, TYPE_SCENE));
        ASSERT_NE(wait, nullptr);
        EXPECT_EQ(wait->getWidth(), 320);
        auto* screen = dynamic_cast<CScene*>(proj.GetObject(0, TYPE_SCENE));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getWidth(), 800);
        EXPECT_EQ(screen->getHeight(), 480);
        auto* button = dynamic_cast<CSprite*>(screen->GetSprite(0));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetActionCount(), 2); // normal and pressed looks
        EXPECT_EQ(button->getX(), 320);
        EXPECT_NE(screen->GetSprite(1), nullptr);
        auto* res = static_cast<CResFile*>(proj.GetObject(1, TYPE_RES));
        // Taking a use is what makes the texture appear, and the size is read after it. The
        // matching DecUsedTime gives the use back before the project is destroyed.
        res->AddUsedTime();
        ASSERT_NE(res->m_pTexture, nullptr);
        EXPECT_EQ(res->getWidth(), 160);
        EXPECT_EQ(res->getHeight(), 60);
        res->DecUsedTime();
    }
    std::filesystem::remove_all(dir);
}

} // namespace
