// Generated records on the codec: optional-writing rules, nested records,
// vectors and maps of records, reading over held data, newer records, and
// truncated input.
#include "CodecTestRecords.h"
#include "jce_test_util.h"

#include <gtest/gtest.h>

using namespace jcetest;
using namespace CodecTest;

namespace {

// Fills the record with values that exercise different forms: default elements among changed ones,
// negative keys, an empty key with an empty vector, and a 400-character name that needs the
// four-byte length. The fields flagOn and minusOne are set away from their defaults of true and
// -1, since they would otherwise be left out of the encoding.
TOuter fullOuter() {
    TOuter o;
    o.version = 3;
    o.inner.id = 7;
    o.inner.name = "inner";
    o.inner.level = 0;
    o.list.resize(3);
    o.list[1].id = -5;
    o.list[2].name = std::string(400, 'n');
    o.byId[10].id = 10;
    o.byId[-10].level = 99;
    o.groups["g"].resize(2);
    o.groups[""] = {};
    o.flag = true;
    o.flagOn = false;
    o.u16 = 65000;
    o.u32 = 4000000000u;
    o.blob = {0, 1, 2, '\xFF'};
    o.ratio = -0.25;
    o.big = -(1LL << 50);
    o.minusOne = 0;
    o.tag15 = "fifteen";
    o.far = -3;
    return o;
}

} // namespace

TEST(JceRecord, DefaultsAreLeftOutButNestedRecordsAreAlwaysWritten) {
    // version (required, zero head), then inner as struct begin, its required
    // id, struct end. flagOn (default true) and minusOne (-1) stay out.
    EXPECT_EQ("0C 1A 0C 0B", hex(encode(TOuter())));

    // Leaving out depends on the field's own default, not on zero: these three are false or 0, yet
    // get written. 2C is level inside the nested record, 6C is flagOn and CC is minusOne, all as
    // zero heads.
    TOuter o;
    o.flagOn = false;
    o.minusOne = 0;
    o.inner.level = 0; // differs from its default of 1
    EXPECT_EQ("0C 1A 0C 2C 0B 6C CC", hex(encode(o)));
}

// Empty containers appear as a head with a zero count (09 0C, 28 0C, 7D 00 0C) and the empty
// string as 36 00. The double 0 keeps its eight bytes behind 65, although the reader would accept
// a zero head for it.
TEST(JceRecord, RequiredFieldsAreAlwaysWritten) {
    EXPECT_EQ("09 0C 1A 0C 0B 28 0C 36 00 4C 5C 65 00 00 00 00 00 00 00 00 7D 00 0C 8C 9C", hex(encode(TRequired())));
}

TEST(JceRecord, FullRecordRoundTrips) {
    TOuter o = fullOuter();
    std::string once = encode(o);
    TOuter back;
    decode(once, back);
    // Equal bytes cover the fields the writer puts out, but a field dropped by the writer would be
    // missing from both encodings, so the values below are compared directly.
    EXPECT_EQ(hex(once), hex(encode(back)));
    EXPECT_EQ(o.list[2].name, back.list[2].name);
    EXPECT_EQ(o.byId[-10].level, back.byId[-10].level);
    EXPECT_EQ(o.u32, back.u32);
    EXPECT_EQ(o.big, back.big);
    EXPECT_EQ(o.blob, back.blob);
    EXPECT_EQ(-3, back.far);
    EXPECT_FALSE(back.flagOn);
    EXPECT_EQ(0, back.minusOne);
}

// Every width of number in map keys, list elements and row fields, next to
// texts and bytes: the writer's one-store forms must keep the wire bytes.
TEST(JceRecord, MixedReplyKeepsItsBytesAndRoundTrips) {
    TMixed m;
    m.textsById = {{-129, "a"}, {0, ""}, {300, "xyz"}, {70000, "long text"}};
    m.textsByName = {{"", "e"}, {"k", ""}};
    // One list mixes the integer forms: 0 takes the zero head, 1 and -128 one byte, 128 two,
    // -32769 and INT32_MIN four.
    m.listsById = {{-1, {0, 1, -128, 128, -32769, INT32_MIN}}, {5, {}}};
    m.rows.resize(2);
    m.rows[1].id = 70000;
    m.rows[1].name = "r";
    m.rows[1].stamp = 1LL << 40;
    m.rows[1].key = {1, 2};
    m.rows[1].kind = -300;
    // 2^31 and -2^31 - 1 are the nearest values outside the Int32 range, so they need the
    // eight-byte form just as the extremes do.
    m.widest = {{INT64_MIN, {INT64_MAX, 1LL << 31, -(1LL << 31) - 1}}};
    const std::string golden =
        "08 00 04 01 FF 7F 16 01 61 0C 16 00 01 01 2C 16 03 78 79 7A 02 00 01 11 70 16 09 6C 6F 6E 67 20 74 65 78 "
        "74 18 00 02 06 00 16 01 65 06 01 6B 16 00 28 00 02 00 FF 19 00 06 0C 00 01 00 80 01 00 80 02 FF FF 7F FF "
        "02 80 00 00 00 00 05 19 0C 39 00 02 0A 0C 0B 0A 02 00 01 11 70 16 01 72 23 00 00 01 00 00 00 00 00 3D 00 "
        "00 02 01 02 41 FE D4 0B 48 00 01 03 80 00 00 00 00 00 00 00 19 00 03 03 7F FF FF FF FF FF FF FF 03 00 00 "
        "00 00 80 00 00 00 03 FF FF FF FF 7F FF FF FF";
    std::string once = encode(m);
    EXPECT_EQ(golden, hex(once));

    // Lists past the writer's one-step size, with numbers of every width.
    for (int i = 0; i < 1000; ++i)
        m.listsById[7].push_back(i % 2 ? -i * 5000 : i);
    // Each element takes nine bytes, a head and eight value bytes, so this list alone adds 2700
    // bytes.
    m.widest[3].assign(300, -(1LL << 40));
    once = encode(m);
    TMixed back;
    decode(once, back);
    EXPECT_EQ(m.textsById, back.textsById);
    EXPECT_EQ(m.textsByName, back.textsByName);
    EXPECT_EQ(m.listsById, back.listsById);
    EXPECT_EQ(m.widest, back.widest);
    ASSERT_EQ(2u, back.rows.size());
    EXPECT_EQ(70000, back.rows[1].id);
    EXPECT_EQ("r", back.rows[1].name);
    EXPECT_EQ(1LL << 40, back.rows[1].stamp);
    EXPECT_EQ(m.rows[1].key, back.rows[1].key);
    EXPECT_EQ(-300, back.rows[1].kind);
    EXPECT_EQ(hex(once), hex(encode(back)));
}

// Decoding into a used record merges rather than replaces. The sparse record has level 1 and
// minusOne -1, both defaults and so not sent, and the held zeros remain. To get exactly the
// sender's values, decode into a fresh record.
TEST(JceRecord, ReadingOverHeldDataKeepsAbsentOptionalFields) {
    TOuter held = fullOuter();
    TOuter sparse;
    sparse.version = 9;
    sparse.inner.id = 1;
    decode(encode(sparse), held);
    EXPECT_EQ(9, held.version);
    EXPECT_EQ(1, held.inner.id);
    EXPECT_EQ("inner", held.inner.name); // absent inside the nested record too
    EXPECT_EQ(0, held.inner.level);
    EXPECT_EQ(3u, held.list.size());
    EXPECT_EQ("fifteen", held.tag15);
    EXPECT_EQ(0, held.minusOne);
}

TEST(JceRecord, VectorOfRecordsShortensOrGrowsOverHeldElements) {
    TOuter src;
    src.list.resize(2);
    src.list[0].id = 1;
    src.list[1].id = 2;
    std::string two = encode(src);

    TOuter held;
    held.list.resize(5);
    held.list[0].name = "kept";
    decode(two, held);
    ASSERT_EQ(2u, held.list.size());
    EXPECT_EQ(1, held.list[0].id);
    // The name was at its default in the source and so not sent, which leaves the text held at
    // this index in place.
    EXPECT_EQ("kept", held.list[0].name); // existing elements are read over, not reset

    src.list.resize(4);
    src.list[3].id = 4;
    decode(encode(src), held);
    ASSERT_EQ(4u, held.list.size());
    EXPECT_EQ(4, held.list[3].id);
    EXPECT_EQ(1, held.list[2].level); // new elements start from the defaults
}

// The older reader has to skip the extra fields and the child struct, including the child's own
// struct end, to reach the end of inner. Taking the child's end for that of inner would lose the
// position, and tag 12 would not be read correctly.
TEST(JceRecord, UnknownTagsInsideANestedRecordAreSkipped) {
    TOuterV2 newer;
    newer.version = 2;
    newer.inner.id = 5;
    newer.inner.name = "n";
    newer.inner.extra = {1, 2, 3};
    newer.inner.child.id = 6;
    Out os;
    newer.writeTo(os);
    os.write(taf::Int32(77), 12); // a known field after the nested record
    TOuter older;
    decode(data(os), older);
    EXPECT_EQ(5, older.inner.id);
    EXPECT_EQ("n", older.inner.name);
    EXPECT_EQ(77, older.minusOne);
}

TEST(JceRecord, RecordReaderErrors) {
    TRequired r;
    try {
        // 09 0C is a complete empty list at tag 0, so the failure comes from the next required
        // field and not from a cut value.
        decode(bytes({0x09, 0x0C}), r); // no tag 1
        ADD_FAILURE() << "no exception";
    } catch (const taf::JceDecodeRequireNotExist& e) {
        EXPECT_STREQ("require field not exist, tag: 1", e.what());
    }
    TOuter o;
    try {
        decode(bytes({0x0C, 0x10, 0x01}), o); // an int8 where inner belongs
        ADD_FAILURE() << "no exception";
    } catch (const taf::JceDecodeMismatch& e) {
        EXPECT_STREQ("read 'struct' type mismatch, tag: 1, get type: 0.", e.what());
    }
}

// A cut between optional fields gives a valid shorter record, so both outcomes are allowed; an
// exception of another kind escapes the catch and fails the test.
TEST(JceRecord, EveryPrefixDecodesOrThrowsADecodeException) {
    std::string full = encode(fullOuter());
    Out os;
    TRequired req;
    req.ids = {1, 2};
    req.names[1] = "x";
    req.text = "t";
    req.blob = {1};
    req.writeTo(os);
    std::string full2 = data(os);
    for (size_t n = 0; n < full.size(); ++n) {
        TOuter o;
        try {
            decode(full.substr(0, n), o);
        } catch (const taf::JceDecodeException&) {
        }
    }
    int threw = 0;
    for (size_t n = 0; n < full2.size(); ++n) {
        TRequired r;
        try {
            decode(full2.substr(0, n), r);
        } catch (const taf::JceDecodeException&) {
            ++threw;
        }
    }
    // Guards against a loop that proves nothing: the empty prefix, at least, lacks the required
    // tag 1 and has to throw.
    EXPECT_GT(threw, 0);
}
