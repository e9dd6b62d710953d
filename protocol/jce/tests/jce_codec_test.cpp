// The codec on basic values: golden bytes of every form, what reads accept,
// skipping, containers, and every exception with its text.
#include "jce_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <vector>

using namespace jcetest;
using taf::Int32;
using taf::Int64;

namespace {

// Goes through the Int64 overload whatever the size of the value, so a short result shows that the
// value, not the declared type, picks the form. At the default tag 0 the head's high four bits are
// zero, and the head byte equals the type number.
std::string writeInt64(Int64 v, uint8_t tag = 0) {
    Out os;
    os.write(v, tag);
    return data(os);
}

} // namespace

// The low half of the head is the type: 0, 1, 2 and 3 are followed by 1, 2, 4 and 8 value bytes,
// high byte first in two's complement, and type 12 means zero with no value bytes. The cases sit
// on both sides of each signed limit: 127 fits one byte (00 7F), while 128 needs two (01 00 80),
// because 80 alone would read back as -128.
TEST(JceWrite, IntegersTakeTheirNarrowestForm) {
    struct Case {
        Int64 value;
        std::string golden;
    } cases[] = {
        {0, bytes({0x0C})},
        {1, bytes({0x00, 0x01})},
        {-1, bytes({0x00, 0xFF})},
        {127, bytes({0x00, 0x7F})},
        {-128, bytes({0x00, 0x80})},
        {128, bytes({0x01, 0x00, 0x80})},
        {-129, bytes({0x01, 0xFF, 0x7F})},
        {32767, bytes({0x01, 0x7F, 0xFF})},
        {32768, bytes({0x02, 0x00, 0x00, 0x80, 0x00})},
        {-32769, bytes({0x02, 0xFF, 0xFF, 0x7F, 0xFF})},
        {INT32_MAX, bytes({0x02, 0x7F, 0xFF, 0xFF, 0xFF})},
        {INT32_MIN, bytes({0x02, 0x80, 0x00, 0x00, 0x00})},
        {Int64(INT32_MAX) + 1, bytes({0x03, 0, 0, 0, 0, 0x80, 0, 0, 0})},
        {INT64_MIN, bytes({0x03, 0x80, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(hex(c.golden), hex(writeInt64(c.value)));
        // A start value that no case uses, so a read that leaves its target untouched fails the
        // comparison, for the zero head too.
        Int64 back = 12345;
        In is;
        is.setBuffer(c.golden);
        is.read(back, 0, true);
        EXPECT_EQ(c.value, back);
        EXPECT_TRUE(is.hasEnd());
        // The same forms behind a two-byte head.
        std::string wide = c.golden;
        // Builds the expected bytes for tag 200 out of the tag 0 golden: the tag goes in as a
        // second byte and the head's high half becomes 15. For value 1, 00 01 turns into 00 C8 01
        // and then F0 C8 01. The OR is enough because a tag 0 head has an empty high half.
        wide.insert(1, 1, static_cast<char>(200));
        wide[0] = static_cast<char>(0xF0 | wide[0]);
        EXPECT_EQ(hex(wide), hex(writeInt64(c.value, 200)));
        // The Int32 overload has to give the same bytes as the Int64 one for a value both can
        // hold; otherwise changing a member's width would change its encoding.
        if (c.value >= INT32_MIN && c.value <= INT32_MAX) {
            Out os;
            os.write(static_cast<Int32>(c.value), 0);
            EXPECT_EQ(hex(c.golden), hex(data(os)));
        }
    }
}

// Tags up to 14 fit in the head's high four bits. The value 15 there says that the tag follows in
// a byte of its own, so tag 15 itself already needs the long form: F0 0F 05. In FC FF the zero
// type and tag 255 make up the whole field.
TEST(JceWrite, TagsFromFifteenTakeTwoHeadBytes) {
    EXPECT_EQ("E0 05", hex(writeInt64(5, 14)));
    EXPECT_EQ("F0 0F 05", hex(writeInt64(5, 15)));
    EXPECT_EQ("FC FF", hex(writeInt64(0, 255)));

    In is;
    std::string s = writeInt64(5, 14) + writeInt64(6, 15) + writeInt64(7, 255);
    is.setBuffer(s);
    Int32 a = 0, b = 0, c = 0;
    EXPECT_TRUE(is.read(c, 255, true)); // skips tags 14 and 15 on the way
    EXPECT_EQ(7, c);
    // The read of tag 255 has moved past the two earlier fields, and reads search forward, so the
    // reader must go back to the start before tags 14 and 15 can be found.
    is.reset();
    EXPECT_TRUE(is.read(a, 14, true));
    EXPECT_TRUE(is.read(b, 15, true));
    EXPECT_EQ(5, a);
    EXPECT_EQ(6, b);
}

// A string has type 6 with one length byte or type 7 with four, high byte first, so a field at tag
// 1 takes n + 2 or n + 5 bytes. 255 and 256 lie on either side of the switch; 70000 is 00 01 11
// 70, which puts something other than zero in three of the four length bytes.
TEST(JceWrite, StringsSwitchToFourByteLengthAfter255) {
    for (size_t n : {size_t(0), size_t(1), size_t(255), size_t(256), size_t(70000)}) {
        SCOPED_TRACE(n);
        std::string text(n, 'a');
        Out os;
        os.write(text, 1);
        std::string out = data(os);
        if (n <= 255) {
            ASSERT_EQ(n + 2, out.size());
            EXPECT_EQ(0x16, static_cast<unsigned char>(out[0]));
            EXPECT_EQ(n, static_cast<unsigned char>(out[1]));
        } else {
            ASSERT_EQ(n + 5, out.size());
            EXPECT_EQ(0x17, static_cast<unsigned char>(out[0]));
            EXPECT_EQ(hex(bytes({int(n >> 24), int((n >> 16) & 0xFF), int((n >> 8) & 0xFF), int(n & 0xFF)})),
                      hex(out.substr(1, 4)));
        }
        // Starts non-empty so that the case of length 0 proves that an empty string on the wire
        // replaces the held text.
        std::string back = "old";
        In is;
        is.setBuffer(out);
        is.read(back, 1, true);
        EXPECT_EQ(text, back);
    }
}

// Bools are written as integers: 00 01 for true, the zero head 1C for false at tag 1. Bytes use
// type 13, then an inner head 00 for the int8 element type, a count that is itself an integer
// field, and the raw bytes: 2D 00 00 03 01 02 03. An empty vector still writes its head and a zero
// count, 3D 00 0C. The double is type 5 with its eight IEEE bytes, high byte first.
TEST(JceWrite, BoolsBytesAndDoubles) {
    Out os;
    os.write(true, 0);
    os.write(false, 1);
    os.write(std::vector<char>{1, 2, 3}, 2);
    os.write(std::vector<char>(), 3);
    os.write(1.5, 4);
    EXPECT_EQ("00 01 1C 2D 00 00 03 01 02 03 3D 00 0C 45 3F F8 00 00 00 00 00 00", hex(data(os)));

    In is;
    std::string s = data(os);
    is.setBuffer(s);
    // The targets start out different from the values expected, so a read that does nothing shows
    // up as a failure.
    bool t = false, f = true;
    std::vector<char> b3, empty{9};
    double d = 0;
    is.read(t, 0, true);
    is.read(f, 1, true);
    is.read(b3, 2, true);
    is.read(empty, 3, true);
    is.read(d, 4, true);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ((std::vector<char>{1, 2, 3}), b3);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(1.5, d);
}

// The byte 2 reads as true and is written back as 1, so decoding and encoding again need not give
// back the input's bytes.
TEST(JceRead, BoolIsTrueForAnyNonZeroByte) {
    bool b = false;
    In is;
    std::string s = bytes({0x00, 0x02});
    is.setBuffer(s);
    is.read(b, 0, true);
    EXPECT_TRUE(b);
    Out os;
    os.write(b, 0);
    EXPECT_EQ("00 01", hex(data(os)));
}

// A read into a wider type extends the sign: FE becomes -2 as a short, and 80 00 becomes -32768 as
// an Int32. A four-byte float (3F C0 00 00 is 1.5) is accepted into a double, and the zero head
// fits integers and doubles alike.
TEST(JceRead, NumbersAcceptNarrowerFormsAndTheZeroHead) {
    std::string zero = bytes({0x0C}), i8 = bytes({0x00, 0xFE}), i16 = bytes({0x01, 0x80, 0x00}),
                i32 = bytes({0x02, 0x80, 0, 0, 0}), i64 = bytes({0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}),
                f32 = bytes({0x04, 0x3F, 0xC0, 0, 0});
    In is;

    short s = 9;
    is.setBuffer(i16);
    EXPECT_TRUE(is.read(s, 0, true));
    EXPECT_EQ(-32768, s);
    is.setBuffer(i8);
    EXPECT_TRUE(is.read(s, 0, true));
    EXPECT_EQ(-2, s);
    is.setBuffer(zero);
    EXPECT_TRUE(is.read(s, 0, true));
    EXPECT_EQ(0, s);

    Int32 n = 9;
    is.setBuffer(i32);
    EXPECT_TRUE(is.read(n, 0, true));
    EXPECT_EQ(INT32_MIN, n);
    is.setBuffer(i16);
    EXPECT_TRUE(is.read(n, 0, true));
    EXPECT_EQ(-32768, n);

    Int64 l = 9;
    is.setBuffer(i64);
    is.read(l, 0, true);
    EXPECT_EQ(-2, l);
    is.setBuffer(i32);
    is.read(l, 0, true);
    EXPECT_EQ(INT32_MIN, l);

    double d = 9;
    is.setBuffer(f32);
    is.read(d, 0, true);
    EXPECT_EQ(1.5, d);
    is.setBuffer(zero);
    is.read(d, 0, true);
    EXPECT_EQ(0.0, d);
}

// For these two widths the required flag does not turn a failure into an exception: the result is
// false and the old value stays, so a caller has to look at the return value. The char and Int64
// reads differ and throw on a string head, as JceErrors.Mismatch shows.
TEST(JceRead, Int16AndInt32NeverThrowAndLeaveTheTargetAlone) {
    // A wider head, a string head, and a missing required field.
    std::string wide32 = bytes({0x02, 0, 1, 0, 0}), wide64 = bytes({0x03, 0, 0, 0, 0, 0, 0, 0, 1}),
                text = bytes({0x06, 0x01, 'x'}), other = bytes({0x10, 0x05});
    for (const std::string* s : {&wide32, &text, &other}) {
        short v = 42;
        In is;
        is.setBuffer(*s);
        EXPECT_FALSE(is.read(v, 0, true));
        EXPECT_EQ(42, v);
        EXPECT_EQ(0u, is.tellp()); // the head stays for the next reader
    }
    // The wider head has to be the Int64 form here, since an Int32 target accepts the four-byte
    // form that a short refuses.
    for (const std::string* s : {&wide64, &text, &other}) {
        Int32 v = 42;
        In is;
        is.setBuffer(*s);
        EXPECT_FALSE(is.read(v, 0, true));
        EXPECT_EQ(42, v);
    }
}

// Unsigned values travel in the next wider signed type, so 65535 is written as an int32 and not as
// an int16 of -1. Reading back cuts to the member's width without an error: 65541 is 0x10005, and
// its low 16 bits give 5.
TEST(JceRead, UnsignedMembersKeepTheLowBitsOfTheWiderNumber) {
    Out os;
    os.write(static_cast<taf::UInt16>(65535), 0);
    os.write(static_cast<taf::UInt32>(4294967295u), 1);
    EXPECT_EQ("02 00 00 FF FF 13 00 00 00 00 FF FF FF FF", hex(data(os)));
    std::string s = data(os) + bytes({0x22, 0x00, 0x01, 0x00, 0x05}); // 65541 at tag 2
    In is;
    is.setBuffer(s);
    taf::UInt16 a = 0, c = 0;
    taf::UInt32 b = 0;
    EXPECT_TRUE(is.read(a, 0, true));
    is.read(b, 1, true);
    EXPECT_TRUE(is.read(c, 2, true));
    EXPECT_EQ(65535, a);
    EXPECT_EQ(4294967295u, b);
    EXPECT_EQ(5, c);
}

// Besides the packed type 13, a byte vector can be read from a plain list (type 9) in which the
// elements are integer fields with heads of their own. Here 0C is the element 0, and the five held
// bytes give way to the three read.
TEST(JceRead, BytesAcceptAListOfInt8) {
    std::string s = bytes({0x19, 0x00, 0x03, 0x00, 0x01, 0x0C, 0x00, 0x7F});
    std::vector<char> v{5, 5, 5, 5, 5};
    In is;
    is.setBuffer(s);
    is.read(v, 1, true);
    EXPECT_EQ((std::vector<char>{1, 0, 127}), v);
}

TEST(JceSkip, SkipToTagStopsWithoutConsumingLargerTagsStructEndsOrTheEnd) {
    Out os;
    os.write(std::string("skip me"), 0);
    os.write(std::vector<Int32>{1, 2, 3}, 1);
    std::map<Int32, std::string> m{{1, "a"}};
    os.write(m, 2);
    os.write(std::vector<char>{1, 2}, 3);
    // A struct written by hand, whose inner tags start again from 0. Skipping has to run to its
    // matching end; taking the inner heads for fields of the outer level would confuse the search
    // for tag 5.
    os.writeHead(taf::DataHead::eStructBegin, 4);
    os.write(Int64(1) << 40, 0);
    os.write(2.5, 1);
    os.writeHead(taf::DataHead::eStructEnd, 0);
    os.write(Int32(99), 6);
    std::string s = data(os);

    In is;
    is.setBuffer(s);
    // The fields are expected in rising tag order, so meeting tag 6 settles that 5 is absent. The
    // head is left unread, which is why asking again gives the same answer at the same position
    // and tag 6 can still be found.
    EXPECT_FALSE(is.skipToTag(5)); // stops on tag 6
    size_t at = is.tellp();
    EXPECT_FALSE(is.skipToTag(5));
    EXPECT_EQ(at, is.tellp());
    EXPECT_TRUE(is.skipToTag(6));
    Int32 v = 0;
    EXPECT_TRUE(is.read(v, 6, true));
    EXPECT_EQ(99, v);
    EXPECT_FALSE(is.skipToTag(7)); // buffer end

    // A struct end bounds the search: the tag 1 behind it belongs to the enclosing level and must
    // not be taken for a member of this one.
    std::string inStruct = bytes({0x0B, 0x10, 0x01});
    is.setBuffer(inStruct);
    EXPECT_FALSE(is.skipToTag(1));
    EXPECT_EQ(0u, is.tellp());

    // An unskippable field (type 14) answers false.
    std::string bad = bytes({0x0E, 0x10, 0x01});
    // JceErrors.Mismatch shows the other side of this: skipToStructEnd throws on the same type 14
    // head, where skipToTag reports false.
    is.setBuffer(bad);
    EXPECT_FALSE(is.skipToTag(1));
}

TEST(JceSkip, SkipToStructEndConsumesNestedFieldsAndTheEnd) {
    // In order: a struct opens (0A), holds 1 at tag 0 (00 01) and a list of one empty struct at
    // tag 1 (19 00 01 0A 0B), and closes (0B). The last 0B is the end being looked for, and 20 07
    // is the value 7 at tag 2 behind it. Stopping at an inner 0B would leave the cursor on another
    // end, and the read of tag 2 would fail.
    std::string s = bytes({0x0A, 0x00, 0x01, 0x19, 0x00, 0x01, 0x0A, 0x0B, 0x0B, 0x0B, 0x20, 0x07});
    In is;
    is.setBuffer(s);
    is.skipToStructEnd(); // the outer struct at tag 0 and everything to the end after it
    Int32 v = 0;
    EXPECT_TRUE(is.read(v, 2, true));
    EXPECT_EQ(7, v);
}

TEST(JceContainers, VectorResizesAndMapKeepsTheFirstOfRepeatedKeys) {
    In is;
    std::vector<Int32> v{7, 7, 7, 7, 7};
    std::string two = bytes({0x09, 0x00, 0x02, 0x00, 0x01, 0x00, 0x02});
    is.setBuffer(two);
    is.read(v, 0, true);
    EXPECT_EQ((std::vector<Int32>{1, 2}), v);

    // Key 1 twice: "a" stays. A map read also drops the entries held before.
    std::map<Int32, std::string> m{{9, "old"}};
    // Keys sit at tag 0 and values at tag 1 of an entry, hence the heads 00 and 16. The count of 2
    // covers entries on the wire, so the finished map may be smaller than its count.
    std::string dup = bytes({0x08, 0x00, 0x02, 0x00, 0x01, 0x16, 0x01, 'a', 0x00, 0x01, 0x16, 0x01, 'b'});
    is.setBuffer(dup);
    is.read(m, 0, true);
    EXPECT_EQ((std::map<Int32, std::string>{{1, "a"}}), m);

    // The count is an ordinary integer field, so an empty container carries the zero head 0C in
    // its place. Being present, it clears the map, unlike the absent field below.
    std::string empty = bytes({0x08, 0x0C});
    is.setBuffer(empty);
    is.read(m, 0, true);
    EXPECT_TRUE(m.empty());

    // Absent optional containers stay as they were.
    std::string none;
    is.setBuffer(none);
    m[3] = "kept";
    is.read(m, 0, false);
    is.read(v, 1, false);
    EXPECT_EQ(1u, m.size());
    EXPECT_EQ(2u, v.size());
}

// Empty inner containers and the empty string must survive as elements, and the 300-character text
// uses the four-byte length inside a nested list.
TEST(JceContainers, NestedContainersRoundTrip) {
    std::map<Int32, std::map<std::string, std::vector<std::string>>> in, out;
    in[-1]["k"] = {"a", std::string(300, 'b'), ""};
    in[70000]["z"] = {};
    Out os;
    os.write(in, 7);
    In is;
    std::string s = data(os);
    is.setBuffer(s);
    is.read(out, 7, true);
    EXPECT_EQ(in, out);
}

// ---- every exception class and text ----

namespace {

// One failing read: the input bytes, the call to make on them, and the complete text expected from
// the exception.
struct ErrorCase {
    const char* name;
    std::function<void(In&)> read;
    std::string input;
    std::string text;
};

// Makes a required read of a T at the given tag. The tag is captured by value because the returned
// function outlives this call.
template <typename T> std::function<void(In&)> reader(uint8_t tag) {
    return [tag](In& is) {
        T v{};
        is.read(v, tag, true);
    };
}

// Each case's read must throw an E carrying the case's text; any other exception fails the test.
template <typename E, size_t N> void expectErrors(const ErrorCase (&cases)[N]) {
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        In is;
        is.setBuffer(c.input);
        try {
            c.read(is);
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const E& e) {
            EXPECT_STREQ(c.text.c_str(), e.what());
        }
    }
}

} // namespace

// Texts are compared whole, down to the full stop that the char and bool readers put at the end
// and the others do not. In the last case the list head is present but a tag 1 string follows it
// where the count should be, so the missing field named is the count at tag 0.
TEST(JceErrors, RequireNotExist) {
    std::string later = bytes({0x50, 0x01}); // only tag 5
    ErrorCase cases[] = {
        {"char", reader<char>(3), later, "require field not exist, tag: 3."},
        {"bool", reader<bool>(3), later, "require field not exist, tag: 3."},
        {"int64", reader<Int64>(3), later, "require field not exist, tag: 3"},
        {"double", reader<double>(3), later, "require field not exist, tag: 3"},
        {"string", reader<std::string>(3), later, "require field not exist, tag: 3"},
        {"bytes", reader<std::vector<char>>(3), later, "require field not exist, tag: 3"},
        {"vector", reader<std::vector<Int32>>(3), later, "require field not exist, tag: 3"},
        {"map", reader<std::map<Int32, Int32>>(3), later, "require field not exist, tag: 3"},
        {"list count", reader<std::vector<Int32>>(0), bytes({0x09, 0x16, 0x00}), "require field not exist, tag: 0"},
    };
    expectErrors<taf::JceDecodeRequireNotExist>(cases);
}

// The type in the text is the one found in the data. In the inner case the outer head is a correct
// 0D, but the element head behind it says int16 (1), where int8 is needed. Doubles do not accept
// integer forms other than the zero head.
TEST(JceErrors, Mismatch) {
    std::string text = bytes({0x06, 0x01, 'x'}), int8 = bytes({0x00, 0x01}), list = bytes({0x09, 0x0C}),
                map = bytes({0x08, 0x0C});
    ErrorCase cases[] = {
        {"char", reader<char>(0), text, "read 'Char' type mismatch, tag: 0, get type: 6."},
        {"string", reader<std::string>(0), int8, "read 'string' type mismatch, tag: 0, get type: 0."},
        {"int64", reader<Int64>(0), text, "read 'Int64' type mismatch, tag: 0, get type: 6."},
        {"double", reader<double>(0), int8, "read 'Double' type mismatch, tag: 0, get type: 0."},
        {"map", reader<std::map<Int32, Int32>>(0), list, "read 'map' type mismatch, tag: 0, get type: 9."},
        {"vector", reader<std::vector<Int32>>(0), map, "read 'vector' type mismatch, tag: 0, get type: 8."},
        {"bytes", reader<std::vector<char>>(0), text, "type mismatch, tag: 0, type: 6"},
        {"bytes inner", reader<std::vector<char>>(0), bytes({0x0D, 0x01, 0x00, 0x00}),
         "type mismatch, tag: 0, type: 1"},
        {"skip", [](In& is) { is.skipToStructEnd(); }, bytes({0x0E}), "skipField with invalid type, type value:14."},
    };
    expectErrors<taf::JceDecodeMismatch>(cases);
}

// A count is checked against the data left before elements are read: the map claims 5 entries with
// two bytes remaining. The string length 06 40 00 01 is 104857601, one over the limit, and reports
// the limit although its data is missing too, so the limit is tested first.
TEST(JceErrors, InvalidValue) {
    ErrorCase cases[] = {
        {"negative list", reader<std::vector<Int32>>(3), bytes({0x39, 0x00, 0xFF}),
         "invalid size, tag: 3, type: 9, size: -1"},
        {"list larger than the data", reader<std::vector<std::string>>(3), bytes({0x39, 0x02, 0x7F, 0xFF, 0xFF, 0xFF}),
         "invalid size, tag: 3, type: 9, size: 2147483647"},
        {"negative map", reader<std::map<Int32, Int32>>(0), bytes({0x08, 0x00, 0xFF}), "invalid map, tag: 0, size: -1"},
        {"map larger than the data", reader<std::map<Int32, Int32>>(0), bytes({0x08, 0x00, 0x05, 0x0C, 0x1C}),
         "invalid map, tag: 0, size: 5"},
        {"negative bytes", reader<std::vector<char>>(0), bytes({0x0D, 0x00, 0x00, 0xFE}),
         "invalid size, tag: 0, type: 13, size: -2"},
        {"string over 100 MB", reader<std::string>(0), bytes({0x07, 0x06, 0x40, 0x00, 0x01}),
         "invalid string size, tag: 0, size: 104857601"},
    };
    expectErrors<taf::JceDecodeInvalidValue>(cases);
}

// The number in the overflow texts equals the size of the input in these cases. The long string
// claims 1048576 bytes, which is under the string limit, so it gets as far as the bounds check.
// The 150 struct begins pass the depth limit of 100 before the data runs out, which would give the
// overflow text instead.
TEST(JceErrors, ReadingPastTheEndAndNestingTooDeep) {
    ErrorCase cases[] = {
        {"string", reader<std::string>(0), bytes({0x06, 0x05, 'a'}), "buffer overflow when peekBuf, over 3."},
        {"long string", reader<std::string>(0), bytes({0x07, 0x00, 0x10, 0x00, 0x00}),
         "buffer overflow when peekBuf, over 5."},
        {"bytes", reader<std::vector<char>>(0), bytes({0x0D, 0x00, 0x00, 0x09, 0x01}),
         "buffer overflow when peekBuf, over 5."},
        {"int32 value", reader<Int32>(0), bytes({0x02, 0x00}), "buffer overflow when peekBuf, over 2."},
        {"skipping", [](In& is) { is.skipToStructEnd(); }, bytes({0x0A, 0x10}),
         "buffer overflow when peekBuf, over 2."},
        {"nesting", [](In& is) { is.skipToTag(1); }, std::string(150, '\x0A'),
         "nesting deeper than 100 levels, tag: 0"},
    };
    // With the base class as E, a derived exception would pass as well; here the text is what
    // tells the cases apart.
    expectErrors<taf::JceDecodeException>(cases);
}

// Callers may catch at any of these levels, so the hierarchy is part of the interface. The casts
// check the object really thrown, the static_asserts the declared types.
TEST(JceErrors, ClassesDeriveFromTheDecodeExceptionAndRuntimeError) {
    std::string negative = bytes({0x09, 0x00, 0xFF});
    In is;
    is.setBuffer(negative);
    try {
        std::vector<Int32> v;
        is.read(v, 0, true);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(nullptr, dynamic_cast<const taf::JceDecodeException*>(&e));
        EXPECT_NE(nullptr, dynamic_cast<const taf::JceException*>(&e));
    }
    static_assert(std::is_base_of<taf::JceDecodeException, taf::JceDecodeMismatch>::value, "");
    static_assert(std::is_base_of<taf::JceDecodeException, taf::JceDecodeRequireNotExist>::value, "");
    static_assert(std::is_base_of<taf::JceException, taf::JceEncodeException>::value, "");
}

TEST(JceErrors, WriterRefusesStringsOver100MB) {
    std::string huge(taf::JCE_MAX_STRING_LENGTH + 1, 'x');
    Out os;
    try {
        os.write(huge, 2);
        ADD_FAILURE() << "no exception";
    } catch (const taf::JceEncodeException& e) {
        EXPECT_STREQ("invalid string size, tag: 2, size: 104857601", e.what());
    }
    // The length is checked before the head is written: a refused string leaves no bytes behind in
    // the writer.
    EXPECT_EQ(0u, os.getLength());
}

// The first argument is the buffer size including the terminating zero, so 64 leaves room for 63
// characters.
TEST(JceErrors, TextsAreCutToTheirBuffer) {
    EXPECT_EQ(63u, taf::jceMessage(64, "%s", std::string(200, 'x').c_str()).size());
    EXPECT_EQ(127u, taf::jceMessage(128, "%s", std::string(200, 'x').c_str()).size());
}
