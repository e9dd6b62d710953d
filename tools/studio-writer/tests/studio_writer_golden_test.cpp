// Golden bytes for the writer: hand-written files the format defines, compared
// byte for byte with what the writer produces from the same content.
#include "CaptionText.h"
#include "PlaceholderPng.h"
#include "StudioFormat.h"
#include "StudioWriter.h"
#include "golden_small_project.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

using namespace tessel;

namespace {

using namespace tessel::golden;

// Both sides are whole files, so a change in a count, a section or the order of sections shows up
// here. The other tests then narrow down which part moved.
TEST(StudioWriterGolden, SmallDtxProjectMatchesHandWrittenBytes) {
    EXPECT_EQ(StudioWriter(smallProject()).dtxBytes(), kSmallProject);
}

TEST(StudioWriterGolden, OldFilesUseTheOldSectionOrderAndNoPropertyHeader) {
    StudioProject p;
    p.versionMajor = 3;
    p.versionMinor = 0;
    p.fps = 0; // kept: every frame time is then 0
    p.tables.emplace_back();
    StudioWriter w(p);
    // The 3, 0 pair repeats the version set above, and the closing 10 matches the ten sections the
    // loop below appends. This head is 12 bytes, two shorter than the 14 the small project's head
    // takes in the XDT test.
    const Bytes head = {0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 10};
    // Section 6 holds the tables before 3.3: 0 columns, 0 rows, no properties.
    Bytes expected = head;
    for (int s = 0; s < 10; ++s) {
        // A section opens with a two-byte count, high byte first, and an empty one is still
        // written as 0, 0. Leaving it out would shift the sections after it, because position
        // alone tells them apart.
        expected.insert(expected.end(), {0, uint8_t(s == 6 ? 1 : 0)});
        if (s == 6)
            expected.insert(expected.end(), {0, 0, 0, 0});
    }
    EXPECT_EQ(w.dtxBytes(), expected);
    EXPECT_EQ(w.sectionCategory(0), TYPE_RES);
    EXPECT_EQ(w.sectionCategory(6), TYPE_TABLE);

    // A new writer is built after each version change, so nothing that w holds from 3.0 takes
    // part. 3.2 still has the old order. 3.3 is the first version with tables at section 0 and
    // scenes at section 6.
    p.versionMinor = 2;
    EXPECT_EQ(StudioWriter(p).sectionCategory(6), TYPE_TABLE);
    p.versionMinor = 3;
    EXPECT_EQ(StudioWriter(p).sectionCategory(0), TYPE_TABLE);
    EXPECT_EQ(StudioWriter(p).sectionCategory(6), TYPE_SCENE);
}

TEST(StudioWriterGolden, VarintsAndArraysOfTheFormat) {
    // The values sit at the edges of the varint lengths. One byte holds a magnitude up to 63 with
    // sign bit 0x40, two bytes up to 8191 with sign bit 0x20 under the 0x80 prefix, and three up
    // to 1048575 with sign bit 0x10 under 0xC0. The largest int32 takes a lead byte and four more.
    // The sign is stored beside the magnitude, not as two's complement: 63 is 0x3F and -63 is 0x40
    // + 0x3F = 0x7F.
    struct Case {
        int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},          {63, {0x3F}},          {-63, {0x7F}},       {64, {0x80, 0x40}},
        {8191, {0x9F, 0xFF}}, {-8191, {0xBF, 0xFF}}, {8192, {0xC0, 0x20, 0x00}},
        {-1048575, {0xDF, 0xFF, 0xFF}},              {0x7FFFFFFF, {0xF0, 0x7F, 0xFF, 0xFF, 0xFF}},
        {-0x7FFFFFFF, {0xF4, 0x7F, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        StudioBytes b;
        b.varint(c.value);
        EXPECT_EQ(b.data(), c.bytes) << c.value;
    }
    StudioBytes small;
    small.byteArray(std::string("ab"));
    EXPECT_EQ(small.data(), (Bytes{0, 2, 'a', 'b'}));
    // 65535 is the escape: an int32 with the real count follows.
    StudioBytes big;
    // 65535 is the shortest length that needs the long form, because as a two-byte count it would
    // read as the escape itself. The total is 2 bytes of escape, 4 of count and 65535 of data.
    big.byteArray(Bytes(65535, 0x5A));
    ASSERT_EQ(big.size(), 6u + 65535u);
    EXPECT_EQ(Bytes(big.data().begin(), big.data().begin() + 6), (Bytes{0xFF, 0xFF, 0, 0, 0xFF, 0xFF}));
    StudioBytes name;
    name.shortString("x.png");
    EXPECT_EQ(name.data(), (Bytes{0, 5, 'x', '.', 'p', 'n', 'g'}));
    // Values out of range must throw instead of being cut to fit: 40000 squeezed into an int16
    // would read back as -25536, and the file would be wrong without a sign of it.
    EXPECT_THROW(name.i16(40000), StudioWriteError);
    EXPECT_THROW(name.u8(-1), StudioWriteError);
}

TEST(StudioWriterGolden, ChunkKeyTouchesOnlyTheMiddleThirteenBytes) {
    // The middle of 20 bytes is at 10, which leaves 10 bytes for a 13-byte key. The chunk then
    // stays as it was instead of being keyed in part.
    Bytes shortChunk(20, 0x11);
    StudioWriter::scramble(shortChunk);
    EXPECT_EQ(shortChunk, Bytes(20, 0x11)); // only 10 bytes from the middle on

    // With 26 bytes the middle is at 13 and exactly 13 bytes follow, so the key just fits. Zero
    // bytes let the key show through unchanged, which makes its position and order visible.
    Bytes chunk(26, 0x00);
    StudioWriter::scramble(chunk);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(chunk[i], 0) << i;
    for (int i = 13; i < 26; ++i)
        EXPECT_EQ(chunk[i], uint8_t(kStudioChunkKey[i - 13])) << i;
    // Applying the key twice restores the data, so one function serves for both directions. The
    // XDT test below relies on this to read a chunk back.
    StudioWriter::scramble(chunk);
    EXPECT_EQ(chunk, Bytes(26, 0x00));
}

TEST(StudioWriterGolden, XdtHeadAndChunksCarryTheSameSections) {
    StudioProject p = smallProject();
    StudioWriter w(p);
    Bytes head = w.xdtHeadBytes();
    // The XDT head is the same 14 bytes that open the DTX file, which lets both forms share one
    // set of hand-written bytes.
    EXPECT_EQ(head, Bytes(kSmallProject.begin(), kSmallProject.begin() + 14));
    // The path's chunk: an int32 length, then the section scrambled at its middle.
    Bytes section = w.sectionBytes(7, StudioWriter::kModeXdt);
    Bytes chunk = w.chunkBytes(7);
    ASSERT_EQ(chunk.size(), section.size() + 4);
    // The length counts the section alone, without its own four bytes. The expected value fills
    // just the lowest byte, so this comparison needs a path section shorter than 256 bytes.
    EXPECT_EQ(Bytes(chunk.begin(), chunk.begin() + 4), (Bytes{0, 0, 0, uint8_t(section.size())}));
    Bytes body(chunk.begin() + 4, chunk.end());
    StudioWriter::scramble(body);
    EXPECT_EQ(body, section);
    // Embedded images: a byte array of the PNG instead of a file name.
    Bytes images = w.sectionBytes(1, StudioWriter::kModeXdt);
    // Drawing the picture a second time gives the bytes to compare with, which works because
    // drawing is deterministic.
    Bytes png = StudioWriter::pictureBytes(p.images[0].picture);
    ASSERT_GT(png.size(), 8u);
    // One image, no properties, then the PNG's length as a two-byte count. The short count applies
    // while the PNG is under 65535 bytes; from there the array would start with the escape. The
    // PNG must then run to the end of the section.
    EXPECT_EQ(Bytes(images.begin(), images.begin() + 6),
              (Bytes{0, 1, 0, 0, uint8_t(png.size() >> 8), uint8_t(png.size())}));
    EXPECT_EQ(Bytes(images.begin() + 6, images.end()), png);
}

// Fields that appear at a version threshold: one version on each side.
TEST(StudioWriterGolden, VersionThresholdsAddTheirFields) {
    StudioProject p;
    StudioClip wide;
    // 300 does not fit in the one-byte image field. The byte becomes 0xFF and the real index
    // follows the clip's other fields as 0x012C.
    wide.image = 300;
    wide.srcW = 1;
    wide.srcH = 1;
    p.clips.push_back(wide);
    StudioAction a;
    // The first frame entry fits the short form, 6 bits of duration and 10 of frame index: 2 x
    // 1024 + 1 = 0x0801. In the second, 64 is over 63 and 2000 is over 1023, so the entry escapes
    // with 0xFFFF and writes one byte and two bytes instead.
    a.layers = {StudioLayer{true, {{2, 1, true}}}, StudioLayer{false, {{64, 2000, false}}}};
    p.actions.push_back(a);
    StudioTable named;
    named.name = "T";
    p.tables.push_back(named);

    p.versionMajor = 7;
    p.versionMinor = 0;
    StudioWriter w(p);
    EXPECT_EQ(w.sectionBytes(TYPE_CLIP, 0), (Bytes{0, 1, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0x08, 0x01, 0x01, 0x2C}));
    EXPECT_EQ(w.sectionBytes(TYPE_ACTION, 0), (Bytes{0, 1, 0, 0, 0, 2,             // two layers
                                                     1, 0, 1, 0x08, 0x01, 1,         // looping, frame 1 for 2, tween
                                                     0, 0, 1, 0xFF, 0xFF, 64, 0x07, 0xD0, 0})); // long entry
    EXPECT_EQ(w.sectionBytes(TYPE_TABLE, 0), (Bytes{0, 1, 0, 0, 0, 1, 'T', 0, 0, 0, 0}));

    // One step below each threshold the field cannot be stored.
    p.versionMajor = 4;
    p.versionMinor = 2;
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError); // two layers
    // From here the steps go down through the versions, and each takes out the field that was just
    // refused before testing the next. Otherwise a later throw could come from an earlier field
    // and prove nothing about its own threshold. Here the looping flag of the first layer is what
    // remains in the way.
    p.actions[0].layers.pop_back();
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError); // layer loop flag
    p.actions[0].layers[0].loop = false;
    Bytes at42 = StudioWriter(p).sectionBytes(TYPE_ACTION, 0);
    // At 4.2 the layer count and the loop flag are both gone: after the property count comes the
    // number of frames at once, then the entry and its tween flag.
    EXPECT_EQ(at42, (Bytes{0, 1, 0, 0, 0, 1, 0x08, 0x01, 1}));
    p.versionMinor = 1;
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError); // image 300 needs 4.2
    // 250 is 0xFA, which fits the byte and differs from the 0xFF escape, so 4.1 can store it and
    // no wide index follows.
    p.clips[0].image = 250;
    EXPECT_EQ(StudioWriter(p).sectionBytes(TYPE_CLIP, 0), (Bytes{0, 1, 0, 0, 0xFA, 0, 0, 0, 0, 0, 0x08, 0x01}));
    p.versionMajor = 3;
    p.versionMinor = 9;
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError); // tween flag needs 4.0
    p.actions[0].layers[0].frames[0].tween = false;
    EXPECT_EQ(StudioWriter(p).sectionBytes(TYPE_ACTION, 0), (Bytes{0, 1, 0, 0, 0, 1, 0x08, 0x01}));
    p.versionMinor = 4;
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError); // table name needs 3.5
    p.tables[0].name.clear();
    // Without the name, the zeros after the table count are the property count, the columns and
    // the rows, two bytes each.
    EXPECT_EQ(StudioWriter(p).sectionBytes(TYPE_TABLE, 0), (Bytes{0, 1, 0, 0, 0, 0, 0, 0}));
    p.versionMinor = 0;
    p.clips[0].props.values = {1};
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError); // properties need 3.1
}

TEST(StudioWriterGolden, PropertyFiveAddsTheExtraArray) {
    StudioProject p;
    StudioSprite s;
    // Property 5 holds 2, the number of entries in extra. The extra array follows the six values
    // with its own two-byte count, and its entries are varints: -1 is 0x41 and 100 is 0x80, 0x64.
    s.props.values = {0, 0, 0, 0, 0, 2};
    s.props.extra = {-1, 100};
    p.sprites.push_back(s);
    EXPECT_EQ(StudioWriter(p).sectionBytes(TYPE_SPRITE, 0),
              (Bytes{0, 1, 0, 6, 0, 0, 0, 0, 0, 2, 0, 2, 0x41, 0x80, 0x64, 0, 0}));
    // Two extra entries remain while property 5 now says 0. Such a project is refused, since a
    // reader that goes by the property would take the array's bytes for the fields after it.
    p.sprites[0].props.values[5] = 0;
    EXPECT_THROW(StudioWriter(p).dtxBytes(), StudioWriteError);
}

TEST(StudioWriterGolden, LayoutConfigurationTableDecidesElementForms) {
    StudioProject p;
    p.versionMajor = 3;
    p.versionMinor = 5;
    StudioTable cfg;
    cfg.name = "SceneConfig";
    cfg.rows = 2;
    cfg.columns.push_back({"LayoutConfig", "String",
                           {StudioCell{0, 0, "layoutConfig.LayoutSpriteConfig"},
                            StudioCell{0, 0, "layoutConfig.LayoutMapConfig"}}});
    p.tables.push_back(cfg);
    StudioWriter w(p);
    // The kinds follow the rows of the LayoutConfig column: the sprite configuration in row 0
    // gives 1 and the map configuration in row 1 gives 0.
    EXPECT_EQ(w.layoutKinds(), (std::vector<int>{1, 0}));
    // Layer 0 has kind 1 and reads its identifiers with configuration 1, a clip
    // map: a wide clip index escapes through 0x0FFF.
    StudioMapLayer layer;
    layer.layout = true;
    // 5000 is 0x1388 and more than 12 bits can hold, so 0x0FFF is written first and the index
    // follows in two bytes, 0x13 and 0x88.
    layer.elements = {5000};
    StudioScene s;
    s.layers = {layer};
    p.scenes.push_back(s);
    Bytes scenes = StudioWriter(p).sectionBytes(TYPE_SCENE, 0);
    EXPECT_EQ(Bytes(scenes.begin(), scenes.begin() + 11), (Bytes{0, 1, 0, 0, 0, 1, 0x80, 0, 1, 0x0F, 0xFF}));
    EXPECT_EQ(scenes[11], 0x13);
    EXPECT_EQ(scenes[12], 0x88);
    // Before 3.5 tables have no names, so the defaults apply.
    p.versionMinor = 4;
    // 3.4 cannot store a table name, and the writer throws on one in the threshold test. Without
    // it nothing marks this table as the configuration.
    p.tables[0].name.clear();
    EXPECT_EQ(StudioWriter(p).layoutKinds(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(StudioWriterGolden, CombinerFormsAndRuntimeAction) {
    StudioProject p;
    StudioCombiner near;
    // The short form packs 32 bits: x + 1024 in 11, y + 1024 in 11 and the index in 10. For (0, 0)
    // and index 5 that gives 0x80000000 + 0x00100000 + 5 = 0x80100005. The target type follows in
    // one byte, then 0xFF where an action's code would stand.
    near.x = 0;
    near.y = 0;
    near.index = 5;
    near.targetType = TYPE_SPRITE;
    StudioCombiner far;
    // 3000 is beyond the 1023 that the 11 bits can reach, so the long form is used: four 0xFF
    // bytes, then x, y and index as int16, with -2 as 0xFFFE.
    far.x = 3000;
    far.y = -2;
    far.index = 7;
    far.targetType = TYPE_ACTION;
    far.hasAction = true;
    // A sequence of a move to (300, 0) in 0.5 s and a 1 s delay.
    far.action.code = 1;
    far.action.hasChildren = true;
    // Distances are in thousandths and times in milliseconds, so 300 becomes 300000 and 0.5 s
    // becomes 500. A parent writes its code and a one-byte child count. A child writes its code
    // and its int32 arguments with no count, so the code alone tells a reader how many to expect.
    far.action.children = {StudioRuntimeAction{7, false, {}, {500, 300000, 0}},
                           StudioRuntimeAction{21, false, {}, {1000}}};
    p.combiners = {near, far};
    EXPECT_EQ(StudioWriter(p).sectionBytes(TYPE_COMBINER, 0),
              cat({{0, 2},
                   {0, 0, 0x80, 0x10, 0x00, 0x05, 5, 0xFF},
                   {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0B, 0xB8, 0xFF, 0xFE, 0, 7, 4},
                   {0x01, 0x02, 0x07, 0x00, 0x00, 0x01, 0xF4, 0x00, 0x04, 0x93, 0xE0, 0x00, 0x00, 0x00, 0x00, 0x15,
                    0x00, 0x00, 0x03, 0xE8}}));
}

TEST(StudioWriterGolden, ClipAndFrameFormsAtTheirEdges) {
    StudioProject p;
    StudioClip empty;
    // An empty clip fills its eight bytes with 0xFF. Its first byte is thus the same as the wide
    // index escape, and the two index bytes still follow, as 0, 0.
    empty.empty = true;
    StudioClip full;
    // The coordinates take 12 bits each: 4095 and 1 give 0xFF, 0xF0, 0x01. The last four bytes
    // pack transparency in 7 bits, orientation in 3, and width and height in 11 each, so 100, 5,
    // 2047 and 2 give 0xC97FF802. The image index 3 fits its byte and needs no tail.
    full.image = 3;
    full.srcX = 4095;
    full.srcY = 1;
    full.srcW = 2047;
    full.srcH = 2;
    full.transparency = 100;
    full.orientation = 5;
    p.clips = {empty, full};
    // Frame modules use the packing of the combiners. The second one fits each field, but 2047,
    // 2047 and 1023 together set all 32 bits, which is the escape, so it has to take the long
    // form. The third is the lowest x with the highest y: 0 and 2047 x 1024, plus index 2, make
    // 0x001FFC02.
    p.frames.push_back(StudioFrame{{}, {{5, 1024, 0}, {1023, 1023, 1023}, {2, -1024, 1023}}});
    StudioWriter w(p);
    EXPECT_EQ(w.sectionBytes(TYPE_CLIP, 0), (Bytes{0, 2, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,
                                                   0x03, 0xFF, 0xF0, 0x01, 0xC9, 0x7F, 0xF8, 0x02}));
    EXPECT_EQ(w.sectionBytes(TYPE_FRAME, 0),
              (Bytes{0, 1, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x00, 0x00, 0x00, 0x05, // x 1024: long
                     0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0xFF, 0x03, 0xFF, 0x03, 0xFF,                    // would read as -1
                     0x00, 0x1F, 0xFC, 0x02}));
}

TEST(PlaceholderPng, DecodesToFlatColourWithBorderAndDigits) {
    Bytes png = PlaceholderPng::make(40, 20, 0xFF3FA34D, 7);
    png_image image;
    // libpng's simplified API needs the struct zeroed and its version set before the read begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // The output format has to be chosen between the two read calls, because PNG_IMAGE_SIZE works
    // out the buffer's size from it. RGBA gives four bytes a pixel, the layout that
    // PlaceholderPng::pixels returns.
    image.format = PNG_FORMAT_RGBA;
    Bytes px(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, px.data(), 0, nullptr));
    EXPECT_EQ(image.width, 40u);
    EXPECT_EQ(image.height, 20u);
    EXPECT_EQ(px, PlaceholderPng::pixels(40, 20, 0xFF3FA34D, 7));
    auto at = [&](int x, int y) { return Bytes(px.begin() + (y * 40 + x) * 4, px.begin() + (y * 40 + x) * 4 + 4); };
    EXPECT_EQ(at(0, 0), (Bytes{0x1F, 0x51, 0x26, 0xFF}));  // border: half the colour
    EXPECT_EQ(at(2, 10), (Bytes{0x3F, 0xA3, 0x4D, 0xFF})); // fill
    int ink = 0;
    for (size_t i = 0; i < px.size(); i += 4)
        ink += px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
    // White on a dark fill; a "7" at scale 1 (half of the fitting 3) is 3 + 4 x 1 cells.
    EXPECT_EQ(ink, 7);
    EXPECT_EQ(PlaceholderPng::make(40, 20, 0xFF3FA34D, 7), png); // deterministic
    EXPECT_THROW(PlaceholderPng::make(0, 10, 0, 1), StudioWriteError);
}

// The light ink of a caption: where it lies in a picture.
struct Ink {
    int count = 0;
    // The limits start outside a picture, so the first light pixel sets all four. If no pixel is
    // light, left stays greater than right and count stays 0.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    std::vector<int> rows; // light pixels per row
};

Ink inkOf(const Bytes& px, int width, int height) {
    Ink ink;
    ink.rows.assign(static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            // All three channels must reach 200. The light yellow fill 0xFFF5D547 used below is
            // therefore not taken for ink, since its blue is 0x47.
            if (p[0] < 200 || p[1] < 200 || p[2] < 200)
                continue;
            ++ink.count;
            ++ink.rows[static_cast<size_t>(y)];
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST(PlaceholderPng, CaptionsDrawLightTextCentredInsideTheBorderInPlaceOfTheNumber) {
    struct Case {
        const char* name;
        int width, height;
        uint32_t colour;
        const char* caption;
        int lines;
        bool largest; // at the largest size (a short word in a roomy picture)
    } cases[] = {
        {"a button", 160, 60, 0xFF3FA34D, u8"登录", 1, true},
        {"a light fill", 120, 120, 0xFFF5D547, u8"自动登录", 1, true},
        {"a long caption shrinks", 70, 30, 0xFF2B3B55, u8"进入游戏", 1, false},
        {"two lines", 60, 60, 0xFF406080, u8"登录\n礼包", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes px = PlaceholderPng::pixels(c.width, c.height, c.colour, 7, c.caption);
        EXPECT_EQ(PlaceholderPng::make(c.width, c.height, c.colour, 7, c.caption),
                  PlaceholderPng::make(c.width, c.height, c.colour, -1, c.caption))
            << "the caption replaces the number";
        EXPECT_NE(px, PlaceholderPng::pixels(c.width, c.height, c.colour, -1)) << "something is drawn";
        EXPECT_EQ(px, PlaceholderPng::pixels(c.width, c.height, c.colour, 7, c.caption)) << "deterministic";
        const Ink ink = inkOf(px, c.width, c.height);
        ASSERT_GT(ink.count, 20);
        // Inside the border, centred to within a pixel or two.
        EXPECT_GE(ink.left, 2);
        EXPECT_LE(ink.right, c.width - 3);
        EXPECT_GE(ink.top, 1);
        EXPECT_LE(ink.bottom, c.height - 2);
        // Compares the free columns on both sides: in a picture 160 wide, ink from 50 to 109
        // leaves 50 and 50. Glyphs rarely fill their cells evenly, hence the tolerance.
        EXPECT_LE(std::abs(ink.left - (c.width - 1 - ink.right)), 3) << ink.left << " " << ink.right;
        EXPECT_LE(std::abs(ink.top - (c.height - 1 - ink.bottom)), 4) << ink.top << " " << ink.bottom;
        // A dark outline around the ink, so that it reads on a light fill too.
        int outline = 0;
        for (size_t i = 0; i < px.size(); i += 4)
            outline += px[i] < 0x40 && px[i + 1] < 0x40 && px[i + 2] < 0x40;
        EXPECT_GT(outline, ink.count / 4);
        // Lines: bands of rows with ink, separated by rows without.
        int bands = 0;
        // A band starts at a row with ink whose upper neighbour has none: row counts 0, 3, 5, 0, 2
        // make two bands. The test for y == 0 comes first and keeps the index from going below
        // zero.
        for (int y = 0; y < c.height; ++y)
            bands += ink.rows[static_cast<size_t>(y)] > 0 && (y == 0 || ink.rows[static_cast<size_t>(y) - 1] == 0);
        EXPECT_EQ(bands, c.lines == 2 ? 2 : 1);
        const int size = CaptionText::fitSize(c.width, c.height, c.caption);
        // Checked in both directions: the roomy pictures must reach the largest size, and the
        // tight ones must have been shrunk.
        EXPECT_EQ(size == CaptionText::kMaxSize, c.largest) << size;
        EXPECT_GE(size, CaptionText::kMinSize);
    }
    // Too long even at the smallest size: cut at the edges, never written outside the picture.
    const Bytes cut = PlaceholderPng::pixels(30, 12, 0xFF202020, -1, u8"一二三四五六七八九十");
    EXPECT_EQ(cut.size(), 30u * 12u * 4u);
    EXPECT_EQ(CaptionText::fitSize(30, 12, u8"一二三四五六七八九十"), CaptionText::kMinSize);
    // 0xFF cannot occur in UTF-8, and the next caption ends after two bytes of a three-byte
    // character. Both must be refused, not drawn in part.
    EXPECT_THROW(PlaceholderPng::make(40, 20, 0xFF3FA34D, -1, "\xFF"), StudioWriteError);
    EXPECT_THROW(PlaceholderPng::make(40, 20, 0xFF3FA34D, -1, "\xE7\x99"), StudioWriteError) << "cut short";
    EXPECT_THROW(PlaceholderPng::make(40, 20, 0xFF3FA34D, -1, u8"登\uE000"), StudioWriteError)
        << "a character the font lacks would show as an empty box";
}

// Each row read right to left.
Bytes mirrored(const Bytes& px, int width, int height) {
    // Pixels move as groups of four bytes, so the order of the channels within a pixel survives
    // the mirroring.
    Bytes out(px.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            std::copy_n(&px[(static_cast<size_t>(y) * width + width - 1 - x) * 4], 4,
                        &out[(static_cast<size_t>(y) * width + x) * 4]);
    return out;
}

TEST(PlaceholderPng, SymmetricArtDrawsTheSameMirroredAndKeepsItsLeftHalf) {
    struct Case {
        const char* name;
        int width, height, label;
        const char* caption;
    } cases[] = {
        {"a caption, even width", 120, 200, -1, u8"镖师"},
        {"a caption, odd width", 61, 40, -1, u8"登录"},
        {"a number", 40, 20, 27, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes plain = PlaceholderPng::pixels(c.width, c.height, 0xFF5B6FA8, c.label, c.caption);
        const Bytes px = PlaceholderPng::pixels(c.width, c.height, 0xFF5B6FA8, c.label, c.caption, true);
        // Guards the check that follows: if the plain art were already its own mirror image, that
        // check would pass even with the symmetric flag ignored.
        ASSERT_NE(mirrored(plain, c.width, c.height), plain) << "the plain art reads one way only";
        EXPECT_EQ(mirrored(px, c.width, c.height), px);
        // The left half and any middle column are the plain art's.
        for (int y = 0; y < c.height; ++y) {
            const size_t row = static_cast<size_t>(y) * c.width * 4;
            // Rounding up takes in the middle column of an odd width: 61 keeps 31 columns, 0 to
            // 30, and 120 keeps 60.
            const size_t kept = static_cast<size_t>((c.width + 1) / 2) * 4;
            ASSERT_TRUE(std::equal(px.begin() + row, px.begin() + row + kept, plain.begin() + row)) << "row " << y;
        }
    }
    // The writer draws a picture so when the manifest asks.
    StudioPicture picture;
    picture.width = 120;
    picture.height = 200;
    picture.caption = u8"镖师";
    picture.symmetric = true;
    EXPECT_EQ(StudioWriter::pictureBytes(picture),
              PlaceholderPng::make(120, 200, picture.colour, picture.label, picture.caption, true));
    EXPECT_NE(StudioWriter::pictureBytes(picture), PlaceholderPng::make(120, 200, picture.colour, -1, picture.caption));
}

// Whether the pixel is the caption's light ink.
bool inkAt(const Bytes& px, int width, int x, int y) {
    const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
    return p[0] >= 200 && p[1] >= 200 && p[2] >= 200;
}

TEST(PlaceholderPng, ASignAloneIsLargeCentredAndItsOwnMirrorImage) {
    // Alone, a sign takes three fifths of the inside (the border and margins off),
    // so a player tells the three apart: where the middle, a corner and the middle
    // of the left edge of its box have ink.
    struct Case {
        const char* name;
        StudioSign sign;
        bool middle, corner, edge;
    } signs[] = {
        {"a filled round", StudioSign::Round, true, false, true},
        {"an X", StudioSign::Cross, true, true, false},
        {"an open square", StudioSign::Square, false, true, true},
    };
    const struct { int width, height; } sizes[] = {{100, 80}, {61, 40}, {104, 80}};
    for (const auto& size : sizes)
        for (const Case& c : signs) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << size.width << " x " << size.height);
            const int w = size.width, h = size.height;
            const Bytes px = PlaceholderPng::pixels(w, h, 0xFF5B6FA8, 7, "", false, c.sign);
            EXPECT_EQ(mirrored(px, w, h), px) << "without being made symmetric";
            EXPECT_EQ(px, PlaceholderPng::pixels(w, h, 0xFF5B6FA8, -1, "", false, c.sign)) << "in place of the number";
            // Mirrors the drawing rule in whole numbers. For 100 x 80 the inside is 92 x 76, and
            // 76 x 3 / 5 gives a side of 45.
            const int side = std::min(w - 8, h - 4) * 3 / 5;
            const Ink ink = inkOf(px, w, h);
            // The range leaves room for rounding. In a picture of even width, ink that is its own
            // mirror image has an even width too, so a side of 45 cannot be met exactly.
            EXPECT_GE(ink.right - ink.left + 1, side - 2);
            EXPECT_LE(ink.right - ink.left + 1, side + 1);
            EXPECT_GE(ink.bottom - ink.top + 1, side - 2);
            EXPECT_LE(ink.bottom - ink.top + 1, side + 1);
            EXPECT_LE(std::abs(ink.top - (h - 1 - ink.bottom)), 1);
            // The samples lie two pixels inside the sign's box, clear of its rounded edges. For
            // 100 x 80 the box starts at (27, 17), so the corner is read at (29, 19).
            const int left = (w - side) / 2, top = (h - side) / 2;
            EXPECT_EQ(inkAt(px, w, w / 2, h / 2), c.middle) << "middle";
            EXPECT_EQ(inkAt(px, w, left + 2, top + 2), c.corner) << "corner";
            EXPECT_EQ(inkAt(px, w, left + 2, h / 2), c.edge) << "edge";
        }
}

TEST(PlaceholderPng, ASignStandsBeforeTheCaptionApartFromIt) {
    const struct {
        const char* caption;
        StudioSign sign;
        int width, height;
    } cases[] = {
        {u8"石头", StudioSign::Round, 92, 44},
        {u8"剪刀", StudioSign::Cross, 90, 44},
        {u8"布", StudioSign::Square, 94, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const int w = c.width, h = c.height;
        const Bytes plain = PlaceholderPng::pixels(w, h, 0xFF5B6FA8, -1, c.caption);
        const Bytes px = PlaceholderPng::pixels(w, h, 0xFF5B6FA8, -1, c.caption, false, c.sign);
        const int size = CaptionText::fitSize(w, h, c.caption, c.sign);
        EXPECT_LE(size, CaptionText::fitSize(w, h, c.caption)) << "the sign takes room from the text";
        EXPECT_GE(size, 16) << "and the text still reads";
        // The ink, centred inside the border, in column bands: the sign, then the text.
        const Ink ink = inkOf(px, w, h);
        EXPECT_GE(ink.left, 2);
        EXPECT_LE(ink.right, w - 3);
        EXPECT_LE(std::abs(ink.left - (w - 1 - ink.right)), 3) << ink.left << " " << ink.right;
        std::vector<std::pair<int, int>> bands; // first and last column
        for (int x = 0; x < w; ++x) {
            bool any = false;
            for (int y = 0; y < h; ++y)
                any = any || inkAt(px, w, x, y);
            // A column with ink opens a new band unless the last band ended just before it, in
            // which case that band grows. Ink in columns 5, 6, 7, 10 and 11 gives (5, 7) and (10,
            // 11).
            if (any && (bands.empty() || bands.back().second != x - 1))
                bands.emplace_back(x, x);
            else if (any)
                bands.back().second = x;
        }
        // The text may break into several bands, so two is a minimum. The assertion also ends the
        // test before bands[1] is read when there is no second one.
        ASSERT_GE(bands.size(), 2u);
        const int signWidth = bands[0].second - bands[0].first + 1;
        // The sign is four fifths of the text size, give or take rounding: at size 20 it is 16
        // wide, and 14 to 17 is accepted.
        EXPECT_GE(signWidth, size * 4 / 5 - 2);
        EXPECT_LE(signWidth, size * 4 / 5 + 1);
        // The difference is one more than the number of empty columns: at size 20 it must be at
        // least 5, which is four columns without ink.
        EXPECT_GE(bands[1].first - bands[0].second, size / 4) << "a clear gap before the text";
        EXPECT_LT(inkOf(plain, w, h).left, bands[1].first) << "the text moves right to make room";
    }
    // The writer draws the sign the manifest names.
    StudioPicture picture;
    picture.width = 92;
    picture.height = 44;
    picture.caption = u8"石头";
    picture.sign = StudioSign::Round;
    EXPECT_EQ(StudioWriter::pictureBytes(picture),
              PlaceholderPng::make(92, 44, picture.colour, picture.label, picture.caption, false, StudioSign::Round));
    EXPECT_NE(StudioWriter::pictureBytes(picture), PlaceholderPng::make(92, 44, picture.colour, -1, picture.caption));
}

} // namespace
