// Where the captions of generated pictures show, as the writer tells the tests
// that check what a person reads: each line's ink box and columns, the index
// file written beside a project, and that file read back as outside input.
#include "CaptionIndex.h"
#include "CaptionText.h"
#include "PlaceholderPng.h"
#include "StudioWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace tessel;

namespace {

// Whether the pixel is light caption ink (white over the fill).
bool lightAt(const std::vector<uint8_t>& px, int width, int x, int y) {
    // The buffer holds four bytes a pixel, row after row, so in a picture 160 wide the pixel (3,
    // 2) starts at byte (2 * 160 + 3) * 4 = 1292. The cast comes before the multiplication, so the
    // offset is worked out in size_t rather than int.
    const uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
    // The fill used below, 0xFF3A4A6A, has colour channels 58, 74 and 106, all well under 200, so
    // plain fill never counts as ink. Blended pixels at a glyph's edge count once all three
    // channels reach 200.
    return p[0] >= 200 && p[1] >= 200 && p[2] >= 200;
}

// Each case is drawn twice, with and without the ink request, and the reported boxes are then
// checked against the pixels themselves. A new case needs a fill as dark as this one, or lightAt
// would take the background for ink.
TEST(CaptionInk, EachLineIsBoxedWhereItsInkShowsWithTheColumnsThatHoldIt) {
    struct Case {
        const char* name;
        int width, height;
        const char* caption;
        StudioSign sign;
        bool symmetric;
        std::vector<std::string> lines;
    } cases[] = {
        {"a button", 160, 60, u8"确定", StudioSign::None, false, {u8"确定"}},
        {"two lines", 60, 60, u8"登录\n礼包", StudioSign::None, false, {u8"登录", u8"礼包"}},
        {"words with a gap", 200, 40, u8"原价 20", StudioSign::None, false, {u8"原价 20"}},
        {"a sign before the words", 120, 40, u8"石头", StudioSign::Round, false, {u8"石头"}},
        {"symmetric", 61, 40, u8"主", StudioSign::None, true, {u8"主"}},
        {"cut at the edges", 30, 12, u8"一二三四五六七八九十", StudioSign::None, false, {u8"一二三四五六七八九十"}},
        {"a sign alone is no words", 40, 40, "", StudioSign::Cross, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CaptionInk> ink;
        const std::vector<uint8_t> px =
            PlaceholderPng::pixels(c.width, c.height, 0xFF3A4A6A, -1, c.caption, c.symmetric, c.sign, &ink);
        EXPECT_EQ(px, PlaceholderPng::pixels(c.width, c.height, 0xFF3A4A6A, -1, c.caption, c.symmetric, c.sign))
            << "asking for the ink changes no pixel";
        // Fatal on a mismatch, because the loop below indexes c.lines by the ink's position. A
        // sign without words must report no line.
        ASSERT_EQ(ink.size(), c.lines.size());
        for (size_t n = 0; n < ink.size(); ++n) {
            const CaptionInk& line = ink[n];
            EXPECT_EQ(line.utf8, c.lines[n]);
            // One column entry for each pixel of the box's width; the pixel scan below relies on
            // this when it looks up x - line.x.
            ASSERT_EQ(line.columns.size(), static_cast<size_t>(line.w));
            EXPECT_GE(line.x, 0);
            EXPECT_GE(line.y, 0);
            EXPECT_LE(line.x + line.w, c.width);
            EXPECT_LE(line.y + line.h, c.height);
            EXPECT_TRUE(line.columns.front() != 0 && line.columns.back() != 0) << "the box ends at ink";
            if (n > 0)
                EXPECT_GE(line.y, ink[n - 1].y + ink[n - 1].h) << "lines lie one under the other";
        }
        // Every light pixel lies in a line's box, on a column the line marks.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                if (!lightAt(px, c.width, x, y))
                    continue;
                bool held = false;
                // The box is half open: x = 10 with w = 3 covers 10, 11 and 12. The range tests
                // stand before the column lookup, so short-circuiting keeps x - line.x within
                // columns.
                for (const CaptionInk& line : ink)
                    held = held || (x >= line.x && x < line.x + line.w && y >= line.y && y < line.y + line.h &&
                                    line.columns[static_cast<size_t>(x - line.x)] != 0);
                // The case with a sign alone has light pixels but no line to hold them, so it is
                // exempt. Where a sign stands before words, its light pixels must fall in the
                // line's box too, although utf8 holds just the words.
                if (!c.lines.empty())
                    ASSERT_TRUE(held) << "light ink at " << x << ", " << y;
            }
    }
    // Between words the columns hold no ink: a picture set in the gap hides nothing.
    std::vector<CaptionInk> gap;
    PlaceholderPng::pixels(200, 40, 0xFF3A4A6A, -1, u8"原价 20", false, StudioSign::None, &gap);
    ASSERT_EQ(gap.size(), 1u);
    // This counts all empty columns, those between strokes and glyphs as well as the space, hence
    // a lower bound and not an exact number.
    int empty = 0;
    for (uint8_t column : gap[0].columns)
        empty += column == 0 ? 1 : 0;
    EXPECT_GE(empty, 4) << "the space between the words";
}

// The picture without a caption sits between the two captioned ones, so the test also shows that
// leaving it out of the index does not shift the later id: the third picture is still image2.png.
TEST(CaptionIndex, IsWrittenBesideTheProjectAndReadsBackAsWritten) {
    StudioProject p;
    p.images.resize(3);
    p.images[0].picture.width = 160;
    p.images[0].picture.height = 60;
    p.images[0].picture.caption = u8"确定";
    p.images[0].picture.fileName = "ok_button.png";
    p.images[1].picture.label = 4; // a number: no words
    p.images[2].picture.width = 60;
    p.images[2].picture.height = 60;
    p.images[2].picture.caption = u8"登录\n礼包";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("caption_index_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    StudioWriter(p).writeFile((dir / "Small.dtx").string());
    EXPECT_EQ(CaptionIndex::pathFor((dir / "Small.dtx").string()), (dir / "Small.captions").string());
    CaptionIndex::Table read;
    std::string why;
    ASSERT_TRUE(CaptionIndex::read((dir / "Small.captions").string(), &read, &why)) << why;
    std::vector<CaptionInk> ok, gift;
    StudioWriter::pictureBytes(p.images[0].picture, &ok);
    StudioWriter::pictureBytes(p.images[2].picture, &gift);
    // The table's size is checked before the lookups, since operator[] adds an empty entry for a
    // missing name and would change the count.
    ASSERT_EQ(read.size(), 2u) << "the captioned pictures only";
    ASSERT_EQ(read["ok_button.png"].size(), 1u);
    ASSERT_EQ(read["image2.png"].size(), 2u);
    for (const auto& [name, want] :
         {std::make_pair(std::string("ok_button.png"), ok), std::make_pair(std::string("image2.png"), gift)})
        for (size_t i = 0; i < want.size(); ++i) {
            const CaptionInk& got = read[name][i];
            EXPECT_EQ(got.utf8, want[i].utf8);
            EXPECT_EQ(std::vector<int>({got.x, got.y, got.w, got.h}),
                      std::vector<int>({want[i].x, want[i].y, want[i].w, want[i].h}));
            EXPECT_EQ(got.columns, want[i].columns);
        }
    // Runs while the folder still exists, so the refusal is about its being a folder and not about
    // a missing path.
    EXPECT_FALSE(CaptionIndex::read(dir.string(), &read, &why)) << "a folder is no index";
    EXPECT_NE(why.find("is not a file"), std::string::npos) << why;
    std::filesystem::remove_all(dir);
}

// An entry is name, x, y, w, h, columns, words. In "a.png 1 2 3 4 101" the box is at (1, 2), 3
// wide and 4 high, and 101 gives one digit for each of the 3 columns. The 97 ones in the
// largest-side case match its width, leaving 4000 + 97 = 4097 as the reason for refusal.
TEST(CaptionIndex, ALineOutsideAPicturesBoundsIsRefusedByNumber) {
    const std::string head = "studio-captions 1\n";
    struct Case {
        const char* what;
        std::string text;
        const char* why; // null: read
    } cases[] = {
        {"a good line", head + "a.png 1 2 3 4 101 " + u8"确定 取消" + "\n", nullptr},
        {"no head", "a.png 1 2 3 4 101 x\n", "the first line"},
        {"another version", "studio-captions 2\n", "the first line"},
        {"columns shorter than the box", head + "a.png 1 2 3 4 10 x\n", "line 2"},
        {"columns not of 0 and 1", head + "a.png 1 2 3 4 1x1 x\n", "line 2"},
        {"no words", head + "a.png 1 2 3 4 101\n", "line 2"},
        {"a negative place", head + "a.png -1 2 3 4 101 x\n", "line 2"},
        {"past a picture's largest side", head + "a.png 4000 0 97 1 " + std::string(97, '1') + " x\n", "line 2"},
        {"an empty box", head + "a.png 0 0 0 4  x\n", "line 2"},
        {"a number past int64", head + "a.png 99999999999999999999 0 1 1 1 x\n", "line 2"},
        {"a name with a folder", head + "../a.png 0 0 1 1 1 x\n", "line 2"},
        {"the second line bad", head + "a.png 0 0 1 1 1 x\nb.png 0 0 2 1 1 y\n", "line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionIndex::Table table;
        std::string why;
        const bool read = CaptionIndex::parse(c.text, &table, &why);
        EXPECT_EQ(read, c.why == nullptr) << why;
        if (c.why != nullptr)
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    CaptionIndex::Table table;
    std::string why;
    ASSERT_TRUE(CaptionIndex::parse(head + "a.png 1 2 3 4 101 " + u8"确定 取消" + "\n", &table, &why));
    ASSERT_EQ(table["a.png"].size(), 1u);
    EXPECT_EQ(table["a.png"][0].utf8, u8"确定 取消") << "the words run to the end of the line";
    // The digits become the numbers 1 and 0, not their character codes; a '0' kept as a character
    // would be nonzero and pass for ink.
    EXPECT_EQ(table["a.png"][0].columns, (std::vector<uint8_t>{1, 0, 1}));
}

} // namespace
