/*
 * Checks project loading from the smallest unit upwards: varints and arrays read from a stream,
 * then whole files whose section order depends on the version, chunked projects, damaged files,
 * and objects made on first use. Most cases build their bytes with the Bytes helper, load them
 * through CProject and compare the resulting lists and objects. StudioRead keeps the failure flag
 * and the budget scale as shared state, so tests reset the flag before relying on it, and the test
 * that shrinks the budget has to put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CAction.h"
#include "CClip.h"
#include "CFrame.h"
#include "CImageItem.h"
#include "CProject.h"
#include "CResFile.h"
#include "CSprite.h"
#include "CTableData.h"
#include "StudioFormat.h"
#include "StudioRead.h"
#include "app_file.h"
#include "studio_bytes.h"

using namespace tessel;

namespace {

// Taking the vector by value gives the stream writable bytes that live until the decode is done,
// even when the caller's list is const.
int32_t decodeBytes(std::vector<uint8_t> bytes) {
    app_ifstream s(bytes.data(), static_cast<int>(bytes.size()));
    return CProject::decode(s);
}

// One image named "a.png", one table with no columns, one empty clip, at a version.
Bytes imageSection() {
    // The empty property header makes this section fit 3.1 and later; the 3.0 case writes its
    // image by hand.
    return Bytes().i16(1).props().str16("a.png");
}
Bytes tableSection(bool named) {
    Bytes t;
    t.i16(1).props();
    if (named) {
        t.text("T");
    }
    return t.i16(0).i16(0);
}

} // namespace

// The leading one bits of the first byte say how many bytes follow, the next bit is the sign, and
// the rest are the highest magnitude bits. 0x7F has no leading one, so it is sign plus 63, or -63.
// 0x9F 0xFF is 0x1F << 8 | 0xFF = 8191. 0xC1 0x00 0x01 has two bytes following: 1 << 16 | 1 =
// 65537.
TEST(StudioVarint, TableOfFirstBytes) {
    struct Case {
        std::vector<uint8_t> bytes;
        int32_t value;
    } cases[] = {
        {{0x7F}, -63},
        {{0x40}, 0},
        {{0x05}, 5},
        {{0x9F, 0xFF}, 8191},
        {{0xBF, 0xFF}, -8191},
        {{0xC1, 0x00, 0x01}, 65537},
        {{0xF0, 0x7F, 0xFF, 0xFF, 0xFF}, 0x7FFFFFFF},
        // Seven following bytes: everything above 32 bits is lost.
        {{0xFE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}, 0x03040506},
        {{0xFF, 0, 0, 0, 0, 0, 0, 9}, -9},
        // The stream ends: the missing bytes are not appended.
        {{0x9F}, 31},
        {{0xC0, 0x01}, 1},
    };
    for (const Case& c : cases) {
        // In the cut-off rows the value is not shifted for bytes that never came: 0x9F alone gives
        // 31, not 31 << 8 = 7936.
        EXPECT_EQ(decodeBytes(c.bytes), c.value) << "first byte " << int(c.bytes[0]);
    }
}

// The second argument of ReadArray is the element count, with 0 meaning that the count is read
// from the stream; the third is the kind. Kinds 1, 2, 3 and 5 are int32, int16, bytes and varints.
// Each block also checks what a caller relies on after the read: the length, the zero after the
// last element or the stream position.
TEST(StudioReadArray, KindsAndCounts) {
    StudioRead::reset();
    int length = -1;
    {
        Bytes b;
        b.i16(2).i32(7).i32(-1);
        app_ifstream s(b.b.data(), static_cast<int>(b.b.size()));
        int32_t* a = static_cast<int32_t*>(CProject::ReadArray(s, 0, 1, length));
        ASSERT_NE(a, nullptr);
        // For int32 and int16 arrays the length is in bytes: two int32 values give 8.
        EXPECT_EQ(length, 8);
        EXPECT_EQ(a[0], 7);
        EXPECT_EQ(a[1], -1);
        // One zero element follows the data, beyond the reported length.
        EXPECT_EQ(a[2], 0);
        // ReadArray answers an untyped pointer, so the kind is passed again and has to match the
        // one used for the read.
        CProject::FreeArray(a, 1);
    }
    {
        Bytes b;
        b.i16(-3).i16(4); // n given: no count in the stream
        app_ifstream s(b.b.data(), static_cast<int>(b.b.size()));
        int16_t* a = static_cast<int16_t*>(CProject::ReadArray(s, 2, 2, length));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(length, 4);
        EXPECT_EQ(a[0], -3);
        EXPECT_EQ(a[1], 4);
        EXPECT_EQ(a[2], 0);
        CProject::FreeArray(a, 2);
    }
    {
        Bytes b;
        b.i16(3).varint(-63).varint(8191).varint(1);
        app_ifstream s(b.b.data(), static_cast<int>(b.b.size()));
        int32_t* a = static_cast<int32_t*>(CProject::ReadArray(s, 0, 5, length));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(length, 3); // elements, not bytes
        EXPECT_EQ(a[0], -63);
        EXPECT_EQ(a[1], 8191);
        EXPECT_EQ(a[2], 1);
        CProject::FreeArray(a, 5);
    }
    {
        // Count 65535: the real byte count follows as an int32.
        Bytes b;
        b.i16(0xFFFF).i32(3).raw("abc").u8(0x77);
        app_ifstream s(b.b.data(), static_cast<int>(b.b.size()));
        char* a = static_cast<char*>(CProject::ReadArray(s, 0, 3, length));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(length, 3);
        // The zero after the data is what lets a byte array be used as a C string.
        EXPECT_STREQ(a, "abc");
        CProject::FreeArray(a, 3);
        unsigned char next = 0;
        s >> next;
        // The marker byte shows that the read consumed the count, the long count and three bytes,
        // and nothing more.
        EXPECT_EQ(next, 0x77);
    }
    {
        // Kind 0 skips its blobs; a count of 0 gives no array; unknown kinds give none.
        Bytes b;
        b.i16(2).str16("xy").str16("z").u8(0x55).i16(0);
        app_ifstream s(b.b.data(), static_cast<int>(b.b.size()));
        EXPECT_EQ(CProject::ReadArray(s, 0, 0, length), nullptr);
        unsigned char next = 0;
        s >> next;
        EXPECT_EQ(next, 0x55);
        EXPECT_EQ(CProject::ReadArray(s, 0, 1, length), nullptr);
        EXPECT_EQ(length, 0);
        // Kind 4 gets a count of 1 and still gives no array.
        EXPECT_EQ(CProject::ReadArray(s, 1, 4, length), nullptr);
    }
    // Empty arrays, skipped blobs and an unknown kind are ordinary results, not read failures.
    EXPECT_FALSE(StudioRead::failed());
}

// The array claims 2147483647 bytes while two are left. The count has to be compared with the
// remaining data before memory is taken for it.
TEST(StudioReadArray, CountBeyondTheDataStopsWithoutAllocating) {
    StudioRead::reset();
    Bytes b;
    b.i16(0xFFFF).i32(0x7FFFFFFF).raw("ab");
    app_ifstream s(b.b.data(), static_cast<int>(b.b.size()));
    int length = 0;
    EXPECT_EQ(CProject::ReadArray(s, 0, 3, length), nullptr);
    EXPECT_TRUE(StudioRead::failed());
    // The failure flag outlasts the read, so it is cleared for whatever runs next.
    StudioRead::reset();
}

// A hand-written ".dtx" of version 3.3 (sections by category): no tables,
// one image "a.png", one clip of image 0 with transparency 5. Pinned byte for
// byte so that the studio writer and this reader cannot agree on a mistake.
const uint8_t kGoldenDtx[] = {
    0x00, 0x00, 0x00, 0x00, 0x03, 0x03,             // ignored, version 3.3
    0x00, 0x00,                                     // project properties: none
    0x01, 0x00, 0x00, 0x00, 0x0A, 0x03,             // head bytes, no skipped block, 10 fps, 3 sections
    0x00, 0x00,                                     // section 0: tables, none
    0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 'a', '.', 'p', 'n', 'g', // section 1: one image
    0x00, 0x01, 0x00, 0x00,                         // section 2: one clip, no properties
    0x00, 0x00, 0x10, 0x20,                         // A: image 0, source (1, 32)
    0x0A, 0x40, 0x40, 0x14,                         // B: transparency 5, code 1, 8 x 20
};

// The second clip word, 0x0A404014, unpacks from the top: 7 bits of transparency (5), 3 of
// orientation (1), 11 of width (8) and 11 of height (20). The first, 0x00001020, holds the image
// in its top byte and then x and y in 12 bits each, 1 and 0x20 = 32.
TEST(StudioProject, GoldenDtxLoadsIntoItsLists) {
    const std::string path =
        writeFile("golden.dtx", std::vector<uint8_t>(kGoldenDtx, kGoldenDtx + sizeof(kGoldenDtx)));
    CProject p(path, 0);
    EXPECT_EQ(p.m_nVersionMajor, 3);
    EXPECT_EQ(p.m_nVersionMinor, 3);
    EXPECT_EQ(p.getFPS(), 10);
    EXPECT_EQ(p.GetObjectList(TYPE_TABLE)->size(), 0u);
    ASSERT_EQ(p.GetObjectList(TYPE_RES)->size(), 1u);
    CResFile* res = dynamic_cast<CResFile*>(p.GetObject(0, TYPE_RES));
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->m_sFileName, "a.png");
    CClip* clip = dynamic_cast<CClip*>(p.GetObject(0, TYPE_CLIP));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->m_nResIndex, 0);
    ASSERT_NE(clip->m_pImage, nullptr);
    // The clip refers to the very object that the image list holds, not to a copy.
    EXPECT_EQ(clip->m_pImage->m_pResFile, res);
    EXPECT_EQ(clip->m_pImage->getAlphaInt(), 243);
    EXPECT_EQ(clip->m_pImage->m_nTransform, 1);
    EXPECT_EQ(clip->m_pImage->m_nSrcX, 1);
    EXPECT_EQ(clip->m_pImage->m_nSrcY, 32);
    EXPECT_EQ(clip->getWidth(), 8);
    EXPECT_EQ(clip->getHeight(), 20);
    EXPECT_EQ(p.GetResDir(), testDir() + "/res");
}

TEST(StudioProject, SectionOrderFollowsTheVersion) {
    // 3.2: section 0 images ... section 6 tables.
    Bytes old;
    old.head(3, 2, 10, 7).raw(imageSection());
    // Sections 1 to 5 are present but empty, so that the table lands at index 6.
    for (int i = 1; i < 6; ++i) {
        old.i16(0);
    }
    old.raw(tableSection(false));
    CProject p32(writeFile("v32.dtx", old.b), 0);
    EXPECT_EQ(p32.GetObjectList(TYPE_RES)->size(), 1u);
    EXPECT_EQ(p32.GetObjectList(TYPE_TABLE)->size(), 1u);

    // 3.3: section 0 tables, section 1 images.
    Bytes now;
    now.head(3, 3, 10, 2).raw(tableSection(false)).raw(imageSection());
    CProject p33(writeFile("v33.dtx", now.b), 0);
    EXPECT_EQ(p33.GetObjectList(TYPE_TABLE)->size(), 1u);
    EXPECT_EQ(p33.GetObjectList(TYPE_RES)->size(), 1u);
    EXPECT_EQ(dynamic_cast<CResFile*>(p33.GetObject(0, TYPE_RES))->m_sFileName, "a.png");

    // 3.0 has no property header before its head bytes; the objects have none either.
    Bytes v30;
    // Written without head(), which always gives head bytes 1 and 0 and an empty block. Here the
    // bytes are 7 and 9 and a two-byte block "zz" has to be skipped; read in place, its first byte
    // would become the frame rate instead of 5.
    v30.i32(0).u8(3).u8(0).u8(7).u8(9).i16(2).raw("zz").u8(5).u8(1).i16(1).str16("b.png");
    CProject p30(writeFile("v30.dtx", v30.b), 0);
    EXPECT_EQ(p30.m_nHeadByte1, 7);
    EXPECT_EQ(p30.m_nHeadByte2, 9);
    EXPECT_EQ(p30.getFPS(), 5);
    ASSERT_EQ(p30.GetObjectList(TYPE_RES)->size(), 1u);
    EXPECT_EQ(dynamic_cast<CResFile*>(p30.GetObject(0, TYPE_RES))->m_sFileName, "b.png");

    // 3.1: the project's own property header comes first.
    Bytes v31;
    // Property 5 is above 0, which announces extra data after the properties: a count of 1 and the
    // varint -7. With a 0 there, those bytes would be taken for the head bytes.
    v31.i32(0).u8(3).u8(1).props({4, 0, 0, 0, 0, 2}).i16(1).varint(-7).u8(1).u8(0).i16(0).u8(0).u8(0);
    CProject p31(writeFile("v31.dtx", v31.b), 0);
    EXPECT_EQ(p31.getIntValue(0), 4);
    EXPECT_EQ(p31.getIntValue(5), 2);
    ASSERT_EQ(p31.m_nExtDataCount, 1);
    EXPECT_EQ(p31.m_pExtData[0], -7);
    // A frame rate byte of 0 is kept.
    EXPECT_EQ(p31.getFPS(), 0);
}

TEST(StudioProject, LookupsAndRegistration) {
    Bytes b;
    b.head(3, 3, 10, 2).i16(0).raw(imageSection());
    // Other projects may be registered already, so the list is compared with its earlier size and
    // not with 0.
    size_t before = CProject::m_gProjectList.size();
    {
        CProject p(writeFile("look.dtx", b.b), 0);
        EXPECT_EQ(CProject::m_gProjectList.size(), before + 1);
        EXPECT_EQ(p.GetObject(-1, TYPE_RES), nullptr);
        EXPECT_EQ(p.GetObject(1, TYPE_RES), nullptr);
        EXPECT_NE(p.GetObject(0, TYPE_RES), nullptr);
        EXPECT_EQ(p.GetObjectList(10), nullptr);
        EXPECT_EQ(p.GetObjectList(-1), nullptr);
        EXPECT_EQ(p.checkVersion(3, 3), 1);
        EXPECT_EQ(p.checkVersion(3, 4), 0);
        // The check asks for at least the given version: 3.3 passes 2.9 because the major number
        // decides before the minor one.
        EXPECT_EQ(p.checkVersion(2, 9), 1);
    }
    EXPECT_EQ(CProject::m_gProjectList.size(), before);

    // A file that cannot be opened leaves a usable project of version 1.0 whose lists exist and
    // are empty.
    CProject missing(testDir() + "/nothing.dtx", 0);
    EXPECT_EQ(missing.m_nVersionMajor, 1);
    EXPECT_EQ(missing.m_nVersionMinor, 0);
    for (int t = 0; t < kStudioCategoryCount; ++t) {
        EXPECT_TRUE(missing.GetObjectList(t)->empty());
    }
    // These bytes loaded under a ".dtx" name above; the file extension decides whether they are
    // read.
    CProject wrongName(writeFile("look.bin", b.b), 0);
    EXPECT_TRUE(wrongName.GetObjectList(TYPE_RES)->empty());

    // The resource folder is worked out from the path alone, so the file does not have to exist.
    CProject named("/a/b/Lumora.dtx", 0);
    EXPECT_EQ(named.GetResDir(), "/a/b/res");
}

TEST(StudioXdt, ChunkKeyTouchesOnlyTheSecondHalf) {
    std::vector<uint8_t> twenty(20, 0xAA);
    std::vector<uint8_t> copy = twenty;
    // 20 bytes are shorter than twice the 13-byte key, and nothing changes, not even in the second
    // half.
    CProject::Unscramble(copy.data(), 20, kStudioChunkKey);
    EXPECT_EQ(copy, twenty);

    std::vector<uint8_t> bytes(26);
    for (int i = 0; i < 26; ++i) {
        bytes[i] = static_cast<uint8_t>(i);
    }
    std::vector<uint8_t> out = bytes;
    // 26 bytes are exactly twice the key: bytes 0 to 12 stay as they are, and byte 13 + k is
    // combined with key byte k by XOR.
    CProject::Unscramble(out.data(), 26, kStudioChunkKey);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(out[i], bytes[i]) << i;
    }
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(out[13 + k], bytes[13 + k] ^ static_cast<uint8_t>(kStudioChunkKey[k])) << k;
    }
    EXPECT_STREQ(kStudioChunkKey, "Lumora-Tessel");
}

TEST(StudioXdt, SectionsComeFromScrambledChunks) {
    // Head: version 3.3, two sections; chunk 0 is missing, chunk 1 holds an embedded image.
    Bytes head;
    head.head(3, 3, 10, 2);
    // The ".xdt" file holds only the head; section i is looked up beside it as "ui", its number
    // and ".bin". Without "ui0.bin" the tables stay empty and the load goes on with section 1, the
    // images.
    writeFile("ui.xdt", head.b);
    Bytes section;
    section.i16(1).props().text("0123456789abcdefghij");
    std::vector<uint8_t> body = section.b;
    CProject::Unscramble(body.data(), static_cast<int>(body.size()), kStudioChunkKey); // XOR is its own inverse
    Bytes chunk;
    // A chunk starts with the length of its body as a plain int32, here 24: count, property
    // header, text count and 20 bytes.
    chunk.i32(static_cast<int64_t>(body.size())).raw(std::string(body.begin(), body.end()));
    writeFile("ui1.bin", chunk.b);

    CProject p(testDir() + "/ui.xdt", 0);
    ASSERT_EQ(p.GetObjectList(TYPE_RES)->size(), 1u);
    CResFile* res = dynamic_cast<CResFile*>(p.GetObject(0, TYPE_RES));
    ASSERT_EQ(res->m_nDataLen, 20);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(res->m_pData), 20), "0123456789abcdefghij");
    // The record has the same shape as a named image in a ".dtx" file, but here the bytes are the
    // image itself and the file name stays empty.
    EXPECT_TRUE(res->m_sFileName.empty());
}

TEST(StudioProject, LyingOrTruncatedFilesLoadWhatTheyCan) {
    struct Case {
        const char* name;
        Bytes bytes;
        size_t images;
    };
    // 30000 images are announced and one is there; the load keeps that one rather than filling the
    // list up to the count.
    Bytes lyingSection;
    lyingSection.head(3, 3, 10, 2).i16(0).i16(30000).props().str16("a.png");
    // The second name claims 30000 bytes and has two, yet its image still counts, so both are
    // listed.
    Bytes lyingName;
    lyingName.head(3, 3, 10, 2).i16(0).i16(2).props().str16("a.png").props().i16(30000).raw("xy");
    Bytes lyingArray;
    lyingArray.head(3, 3, 10, 2).i16(0).i16(1).i16(40000);
    Bytes cut;
    cut.head(3, 3, 10, 2).i16(0).i16(1).props().i16(9).raw("a.p");
    Bytes lyingTable;
    lyingTable.head(3, 3, 10, 1).i16(1).props().i16(30000).i16(30000);
    Case cases[] = {
        {"more objects than bytes", lyingSection, 1},
        {"a name longer than the file", lyingName, 2},
        {"a property count beyond the data", lyingArray, 1},
        {"a file cut inside a name", cut, 1},
        {"a table of a billion cells", lyingTable, 0},
    };
    for (Case& c : cases) {
        CProject p(writeFile("lying.dtx", c.bytes.b), 0);
        EXPECT_EQ(p.GetObjectList(TYPE_RES)->size(), c.images) << c.name;
    }
    CTableData* table = nullptr;
    {
        CProject p(writeFile("lying.dtx", lyingTable.b), 0);
        table = dynamic_cast<CTableData*>(p.GetObject(0, TYPE_TABLE));
        ASSERT_NE(table, nullptr);
        // 30000 x 30000 is 900 million cells with no data behind them. The table object is still
        // made, but with 0 rows, so code that loops over its rows finds none.
        EXPECT_EQ(table->m_nRows, 0);
        EXPECT_TRUE(StudioRead::failed());
    }
}

namespace {

// Version 4.2, sections up to the sprites, two records in each: a wide image
// index, a scaled clip, long and short frame entries, extra data, a long
// action entry with a tween flag; sprite 1 leads to action 0, frame 0, clip 1
// and image 0 only.
std::vector<uint8_t> twoOfEachProject() {
    Bytes b;
    b.head(4, 2, 10, 6).i16(0);
    b.i16(2).props().str16("a.png").props().str16("b.png");
    // Clip 0 uses the 255 marker, so its image index is the int16 after the words, 1. Clip 1 names
    // image 0 directly and halves its width of 10 through property 1.
    b.i16(2).props().raw(clipAB(255, 1, 2, 30, 40)).i16(1);
    b.props({0, 500}).raw(clipAB(0, 0, 0, 10, 10));
    // Frame 0 places clip 1 twice: in the long form at (-5, 7), then in the short form at (3, 4).
    b.i16(2).props().i16(2).i32(-1).i16(-5).i16(7).i16(1).i32(frameEntry(3, 4, 1));
    // Frame 1 has property 5 set, so extra data follows. It is coded like a property header, a
    // count and varints, which is why props({9}) can write it.
    b.props({0, 0, 0, 0, 0, 1}).props({9}).i16(0);
    // Action 0 shows frame 0 twice. Its first entry needs the long form after 0xFFFF, since a time
    // of 70 does not fit the 6 bits above the 10-bit frame index; the 1 at its end is the tween
    // flag.
    b.i16(2).props().i16(2).i16(0xFFFF).u8(70).i16(0).u8(1).i16((2 << 10) | 0).u8(0);
    b.props().i16(1).i16((1 << 10) | 1).u8(0);
    // Sprite 0 refers to action 1 and sprite 1 to action 0, so a lookup that mixed up the indices
    // would show.
    b.i16(2).props().i16(1).i16(1).props().i16(1).i16(0);
    return b.b;
}

// Loads bytes the caller then overwrites and frees.
void loadFromScratch(CProject& p, std::vector<uint8_t> bytes) {
    p.LoadResPackageFromMemory(bytes.data(), static_cast<int>(bytes.size()), true);
    // A project that kept pointing into this vector would read 0xEE, or freed memory, when it
    // makes an object later.
    std::fill(bytes.begin(), bytes.end(), 0xEE);
}

} // namespace

// The load makes none of the images, clips, frames, actions and sprites; the
// first GetObject of one makes it and what it refers to, from bytes the
// project keeps, and later ones answer the same object.
TEST(StudioProject, ObjectsAreMadeOnFirstUse) {
    StudioRead::reset();
    CProject p(std::string(), 0);
    loadFromScratch(p, twoOfEachProject());
    EXPECT_FALSE(StudioRead::failed());
    for (int t = TYPE_RES; t <= TYPE_SPRITE; ++t) {
        // The lists are read directly because GetObjectList would make the objects whose absence
        // is being checked.
        ASSERT_EQ(p.m_pObjectLists[t].size(), 2u) << "category " << t;
        EXPECT_EQ(p.m_pObjectLists[t][0], nullptr) << "category " << t;
        EXPECT_EQ(p.m_pObjectLists[t][1], nullptr) << "category " << t;
    }

    CSprite* sprite = dynamic_cast<CSprite*>(p.GetObject(1, TYPE_SPRITE));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(p.GetObject(1, TYPE_SPRITE), sprite);
    EXPECT_EQ(sprite->m_nId, 1);
    // Indexed by category, so the first entry only fills the place below TYPE_RES. The rest are
    // the ids reached from sprite 1: image 0, clip 1, frame 0, action 0 and the sprite itself.
    const std::vector<int> madeFirst[] = {{}, {0}, {1}, {0}, {0}, {1}};
    for (int t = TYPE_RES; t <= TYPE_SPRITE; ++t) {
        for (int i = 0; i < 2; ++i) {
            const bool made = std::count(madeFirst[t].begin(), madeFirst[t].end(), i) > 0;
            EXPECT_EQ(p.m_pObjectLists[t][static_cast<size_t>(i)] != nullptr, made) << "category " << t << " id " << i;
        }
    }
    CAction* action = dynamic_cast<CAction*>(sprite->GetAction(0));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action, p.GetObject(0, TYPE_ACTION));
    ASSERT_EQ(action->GetActionCount(), 2);
    // Both entries name frame 0 and must share one object.
    EXPECT_EQ(action->GetAction(0), action->GetAction(1));
    // The stored time counts in steps of 100, so 70 becomes 7000.
    EXPECT_EQ(action->m_pFrameTimes[0], 70 * 100);
    EXPECT_TRUE(action->m_pTweenFlags[0]);
    CFrame* frame = dynamic_cast<CFrame*>(action->GetAction(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetClipPositionX(0), -5);
    EXPECT_EQ(frame->GetClipPositionY(0), 7);
    EXPECT_EQ(frame->GetClipPositionX(1), 3);
    EXPECT_EQ(frame->GetClipPositionY(1), 4);
    CClip* scaled = dynamic_cast<CClip*>(frame->GetAction(0));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled, p.GetObject(1, TYPE_CLIP));
    EXPECT_EQ(scaled->getWidth(), 5);
    ASSERT_NE(scaled->m_pImage, nullptr);
    EXPECT_EQ(dynamic_cast<CResFile*>(scaled->m_pImage->m_pResFile)->m_sFileName, "a.png");

    // The rest, category by category.
    const std::vector<CABase*>* clips = p.GetObjectList(TYPE_CLIP);
    // Asking for a whole list makes what is still missing in it, here clip 0 and with it image 1.
    CClip* wide = dynamic_cast<CClip*>((*clips)[0]);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->m_nResIndex, 1);
    EXPECT_EQ(wide->getWidth(), 30);
    ASSERT_NE(wide->m_pImage, nullptr);
    EXPECT_EQ(wide->m_pImage->m_pResFile, p.GetObject(1, TYPE_RES));
    EXPECT_EQ(dynamic_cast<CResFile*>(p.GetObject(1, TYPE_RES))->m_sFileName, "b.png");
    CFrame* extra = dynamic_cast<CFrame*>((*p.GetObjectList(TYPE_FRAME))[1]);
    ASSERT_NE(extra, nullptr);
    ASSERT_EQ(extra->m_nExtDataCount, 1);
    EXPECT_EQ(extra->m_pExtData[0], 9);
    EXPECT_TRUE(extra->IsEmptyFrame());
    CSprite* other = dynamic_cast<CSprite*>(p.GetObject(0, TYPE_SPRITE));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetAction(0), p.GetObject(1, TYPE_ACTION));
    EXPECT_EQ(other->GetAction(0)->GetAction(0), p.GetObject(1, TYPE_FRAME));
    EXPECT_EQ(p.GetObject(2, TYPE_SPRITE), nullptr);
    EXPECT_EQ(p.GetObject(-1, TYPE_CLIP), nullptr);
    EXPECT_FALSE(StudioRead::failed());
}

// Objects made on use share one budget: past it one line is written, the
// object asked for stays missing and no other is made, while those made
// before stay.
TEST(StudioProject, ObjectsMadeOnUseShareOneBudget) {
    const int64_t image = static_cast<int64_t>(sizeof(CResFile) + sizeof(CABase*)) + 5; // with its five-byte name
    // The budget covers two images and half a clip, and the rate of 0 keeps the source size from
    // adding to it. Both images therefore fit and the first clip does not.
    StudioRead::setBudgetScale(2 * image + static_cast<int64_t>(sizeof(CClip)) / 2, 0);
    StudioRead::reset();
    CProject p(std::string(), 0);
    loadFromScratch(p, twoOfEachProject());
    testing::internal::CaptureStderr();
    CABase* first = p.GetObject(0, TYPE_RES);
    CABase* second = p.GetObject(1, TYPE_RES);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_FALSE(StudioRead::failed());
    // Clip 0 needs image 1, which already exists, so it is the clip's own cost that passes the
    // budget.
    EXPECT_EQ(p.GetObject(0, TYPE_CLIP), nullptr);
    EXPECT_EQ(p.GetObject(1, TYPE_SPRITE), nullptr);
    // The list keeps its length of 2 with null entries, so callers have to check each element and
    // not just the size.
    EXPECT_EQ(p.GetObjectList(TYPE_FRAME)->size(), 2u);
    EXPECT_EQ((*p.GetObjectList(TYPE_FRAME))[0], nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    // The scale is shared with other tests and goes back before any check; restoring it does not
    // clear the failure flag tested next.
    StudioRead::setBudgetScale(StudioRead::kBudgetFloor, StudioRead::kBudgetPerSourceByte);
    EXPECT_TRUE(StudioRead::failed());
    // Several requests were refused after the limit was reached, but only the first one writes a
    // line.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("memory budget"), std::string::npos) << log;
    EXPECT_EQ(p.GetObject(0, TYPE_RES), first);
    EXPECT_EQ(p.GetObject(1, TYPE_RES), second);
}
