/*
 * Pins down the text and parsing rules of HTTP/1.1 heads without a socket: composed request heads
 * are compared byte for byte, and literal replies are fed to the unpacker in pieces of many sizes.
 * The unpacker gathers input() bytes until the blank line, then answers field queries and hands
 * body bytes to its observer, here a collector that joins them into one string. One unpacker
 * serves several replies, with clear() called in between. The chunk decoder and its hex and search
 * helpers are tested apart from the two classes, as plain functions over buffers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "CHttpHeadPacker.h"
#include "CHttpHeadUnPacker.h"
#include "HttpChunked.h"

using namespace tessel;

namespace {

// Joins the pieces, so a body split over several input() calls compares as one string. The call
// count tells an observer that was never notified from one that got an empty piece, which body
// alone would not show.
struct BodyCollector : CHttpHeadUnPackerObserver {
    std::string body;
    int calls = 0;
    void notifyContentData(const char* data, int len) override {
        body.append(data, len);
        ++calls;
    }
};

// Starts from an empty string, which compose() leaves alone when nothing changed since its last
// call: a second composed() on an unchanged packer gives "" and not the head.
std::string composed(CHttpHeadPacker& p) {
    std::string out;
    p.compose(out);
    return out;
}

} // namespace

// Host is set before the length yet comes out last, because the order follows the bytes of the
// names and not the calls. "Connection" precedes "Content-Length" since 'n' sorts before 't'.
TEST(HttpHeadPacker, InitialHeadListsFieldsInByteOrder) {
    CHttpHeadPacker p;
    p.setRequestURI("/g/GateServer");
    p.setField("Host", "game.example:8080");
    p.setContentLength(12);
    EXPECT_EQ("POST /g/GateServer HTTP/1.1\r\n"
              "Connection: Keep-Alive\r\n"
              "Content-Length: 12\r\n"
              "Content-Type: */*\r\n"
              "Host: game.example:8080\r\n"
              "\r\n",
              composed(p));
}

TEST(HttpHeadPacker, DownloadRequestHeadWithRange) {
    struct Case {
        unsigned from, to;
        const char* value;
    } cases[] = {{100, 0, "bytes=100-"},
                 {100, 199, "bytes=100-199"},
                 {0, 0, "bytes=0-"},
                 {3000000000u, 3000000009u, "bytes=3000000000-3000000009"}};
    // An upper bound of 0 stands for an open end: {100, 0} gives "bytes=100-", and {0, 0} asks for
    // the whole file, not for its first byte alone. The last case lies above 2147483647, which a
    // signed 32-bit offset could not hold.
    for (const Case& c : cases) {
        CHttpHeadPacker p;
        p.setRequestMethod("GET");
        p.setRequestURI("/f.bin");
        p.setField("Host", "h");
        p.setRange(c.from, c.to);
        EXPECT_EQ(std::string("GET /f.bin HTTP/1.1\r\nConnection: Keep-Alive\r\nContent-Length: 0\r\n"
                              "Content-Type: */*\r\nHost: h\r\nRange: ") +
                      c.value + "\r\n\r\n",
                  composed(p));
    }
}

TEST(HttpHeadPacker, RecomposesOnlyAfterAChange) {
    CHttpHeadPacker p;
    std::string first = composed(p);
    ASSERT_FALSE(first.empty());

    std::string out = "untouched";
    p.compose(out);
    EXPECT_EQ("untouched", out) << "an unchanged head leaves the caller's string alone";

    p.setRequestURI("/"); // same URI: not a change
    out = "untouched";
    p.compose(out);
    EXPECT_EQ("untouched", out);

    p.setField("Connection", "Keep-Alive"); // same value: still a change
    out = "untouched";
    p.compose(out);
    // Equality with first also shows that compose() replaces the old content of out instead of
    // appending to it.
    EXPECT_EQ(first, out);
}

TEST(HttpHeadPacker, ClearDropsEveryFieldIncludingTheInitialOnes) {
    CHttpHeadPacker p;
    p.setRequestURI("/x");
    // Only the fields go. The method and the URI set before stay, so the next head still starts
    // with "POST /x". CHttpTransfer sends this short form, without Connection and Content-Type,
    // from its second post on.
    p.clear();
    p.setField("Host", "h:81");
    p.setContentLength(5);
    EXPECT_EQ("POST /x HTTP/1.1\r\nContent-Length: 5\r\nHost: h:81\r\n\r\n", composed(p));
}

TEST(HttpHeadUnPacker, ReplySplitAtAnyByteGivesTheSameFieldsAndBodyOnce) {
    const std::string reply = "HTTP/1.1 200 OK\r\nServer: test\r\nContent-Length: 5\r\nX-Empty: \r\n\r\nhello";
    // Both ends are included: cut 0 and cut reply.size() make one of the two calls an empty input,
    // which must not change the result.
    for (size_t cut = 0; cut <= reply.size(); ++cut) {
        BodyCollector obs;
        CHttpHeadUnPacker u(obs);
        u.input(reply.data(), static_cast<int>(cut));
        u.input(reply.data() + cut, static_cast<int>(reply.size() - cut));
        ASSERT_TRUE(u.hasHeaderParsed()) << cut;
        EXPECT_EQ("200", u.getStatusCode()) << cut;
        EXPECT_EQ("OK", u.getReason()) << cut;
        EXPECT_EQ(5, u.getContentLength()) << cut;
        ASSERT_NE(nullptr, u.getField("Server"));
        EXPECT_STREQ("test", u.getField("Server"));
        // A field present without a value answers "" while an absent one answers null;
        // EXPECT_STREQ tells the two apart.
        EXPECT_STREQ("", u.getField("X-Empty"));
        EXPECT_EQ("hello", obs.body) << cut;
    }
}

TEST(HttpHeadUnPacker, ThreePiecesWithTheTerminatorSplit) {
    BodyCollector obs;
    CHttpHeadUnPacker u(obs);
    // 27 bytes: 17 for the status line and 10 up to "Content-Le". The next piece stops one byte
    // short of the blank line, so the head must still count as unfinished.
    u.input("HTTP/1.1 200 OK\r\nContent-Le", 27);
    u.input("ngth: 3\r\n\r", 10);
    EXPECT_FALSE(u.hasHeaderParsed());
    EXPECT_EQ(0, obs.calls);
    u.input("\nabc", 4);
    EXPECT_EQ(3, u.getContentLength());
    EXPECT_EQ("abc", obs.body);
    // Content-Length was 3, yet these two bytes are passed on as well: the unpacker reports the
    // length but does not cut the body to it.
    u.input("de", 2);
    EXPECT_EQ("abcde", obs.body) << "later pieces go straight to the observer";
}

TEST(HttpHeadUnPacker, FieldNamesMatchWithoutRegardToCaseAndFirstValueWins) {
    BodyCollector obs;
    CHttpHeadUnPacker u(obs);
    std::string reply = "HTTP/1.1 200 OK\r\ncontent-length: 7\r\nX-A: 1\r\nx-a: 2\r\n\r\n";
    u.input(reply.data(), static_cast<int>(reply.size()));
    EXPECT_EQ(7, u.getContentLength());
    EXPECT_STREQ("1", u.getField("X-A"));
    EXPECT_STREQ("1", u.getField("x-A"));
    EXPECT_EQ(nullptr, u.getField("X-B"));
}

TEST(HttpHeadUnPacker, MalformedHeadsKeepTheirBodyFlowing) {
    struct Case {
        const char* reply;
        const char* status;
        int length;
        const char* body;
    } cases[] = {
        // No second space on the status line: nothing parsed, the body still arrives.
        {"HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", "", 0, "ok"},
        // A field without ": " ends the field lines.
        {"HTTP/1.1 404 Not Found\r\nBroken\r\nContent-Length: 2\r\n\r\nno", "404", 0, "no"},
        {"HTTP/1.1 200 OK\r\nContent-Length: abc\r\n\r\n", "200", 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", "200", 0, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length:  42\r\n\r\n", "200", 42, ""},
    };
    // A length that is no number, or too large for an int, reads as 0 without failing the head, so
    // 0 does not prove that the field said 0. After the "Broken" line the length field is not
    // reached, which gives 0 there too.
    for (const Case& c : cases) {
        BodyCollector obs;
        CHttpHeadUnPacker u(obs);
        u.input(c.reply, static_cast<int>(strlen(c.reply)));
        EXPECT_TRUE(u.hasHeaderParsed()) << c.reply;
        EXPECT_EQ(c.status, u.getStatusCode()) << c.reply;
        EXPECT_EQ(c.length, u.getContentLength()) << c.reply;
        EXPECT_EQ(c.body, obs.body) << c.reply;
    }
}

TEST(HttpHeadUnPacker, UnfinishedHeadReachesNoObserverAndClearReadiesTheNextReply) {
    BodyCollector obs;
    CHttpHeadUnPacker u(obs);
    u.input("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n", 36);
    EXPECT_FALSE(u.hasHeaderParsed());
    EXPECT_EQ(0, obs.calls);
    // Were the 36 bytes held so far kept, the next input would be joined to them and the status
    // would read 200 instead of 204.
    u.clear();
    u.input("HTTP/1.1 204 No Content\r\n\r\n", 27);
    EXPECT_EQ("204", u.getStatusCode());
    EXPECT_EQ(0, u.getContentLength());
}

TEST(HttpChunked, DecodesChunkByChunk) {
    struct Case {
        std::string raw;
        int result;
        std::string decoded;
    } cases[] = {
        {"5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", 1, "hello world"},
        {"A\r\n0123456789\r\n0\r\n\r\n", 1, "0123456789"},
        {"a;name=v\r\n0123456789\r\n0\r\n\r\n", 1, "0123456789"},
        {"3\r\nabc\r\n0\r\nX-Trailer: 1\r\n\r\n", 1, "abc"},
        // "0\r\n\r\n" inside chunk data does not end the body.
        {"5\r\n0\r\n\r\n\r\n0\r\n\r\n", 1, "0\r\n\r\n"},
        {"5\r\n0\r\n\r\n\r\n", 0, ""},
        {"5\r\nhello\r\n6\r\n wor", 0, ""},
        {"5\r\nhello\r\n0\r\n", 0, ""},
        {"5\r\nhello", 0, ""},
        {"", 0, ""},
        // Damaged: not hex digits, a prefix, chunk data not followed by CR LF.
        {"g\r\nabc\r\n0\r\n\r\n", -1, ""},
        {"zz\r\nabc\r\n0\r\n\r\n", -1, ""},
        {"0x3\r\nabc\r\n0\r\n\r\n", -1, ""},
        {"3\r\nabcd\r\n0\r\n\r\n", -1, ""},
        {"\r\nabc\r\n", -1, ""},
        {"123456789\r\n", -1, ""},
    };
    // The result is 1 for a finished body, 0 when more bytes are needed and -1 for damage. In the
    // case with an inner "0\r\n\r\n" the size 5 covers exactly those five bytes, so decoding goes
    // on to the real last chunk. "5\r\nhello\r\n0\r\n" stays at 0 because the blank line after the
    // last chunk is still due. A 0x prefix is damage here, although htoi() accepts one.
    for (const Case& c : cases) {
        std::vector<unsigned char> src(c.raw.begin(), c.raw.end());
        // Decoded data is never longer than its coded form, so the input's size is room enough;
        // the extra byte keeps the buffer from being empty in the "" case.
        std::vector<unsigned char> out(src.size() + 1);
        int outLen = -7;
        int rc = de_chunked(src.data(), static_cast<int>(src.size()), out.data(), &outLen);
        EXPECT_EQ(c.result, rc) << testing::PrintToString(c.raw);
        // Only a finished body has its output checked; what a result of 0 or -1 leaves in out and
        // outLen is left open.
        if (rc == 1) {
            EXPECT_EQ(c.decoded, std::string(out.begin(), out.begin() + outLen)) << c.raw;
        }
    }
}

TEST(HttpChunked, HexAndKeySearchHelpers) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"1a\r\n", 26}, {"0x1A;x", 26}, {"FF", 255}, {"g1", 0}, {"", 0}, {"fffffffff", 2147483647}};
    // Reading stops at the first character that is no hex digit: "1a\r\n" gives 1 * 16 + 10 = 26,
    // and "g1" gives 0. Nine f's would overflow an int and are held at 2147483647.
    for (const Case& c : cases) {
        // The terminating NUL is copied too, because htoi() gets no length and needs something to
        // stop at.
        std::vector<unsigned char> t(c.text, c.text + strlen(c.text) + 1);
        EXPECT_EQ(c.value, htoi(t.data())) << c.text;
    }
    unsigned char data[] = "ab\r\ncd\r\n";
    // pos is both the start of the search and its result. From 0 the key is found at 2; from 3,
    // past that CR, it is found at 6; from 7 only one byte is left, too few for the key. A
    // negative start or a null key finds nothing.
    int pos = 0;
    ASSERT_TRUE(_find_key(data, 8, "\r\n", 2, &pos));
    EXPECT_EQ(2, pos);
    pos = 3;
    ASSERT_TRUE(_find_key(data, 8, "\r\n", 2, &pos));
    EXPECT_EQ(6, pos);
    pos = 7;
    EXPECT_FALSE(_find_key(data, 8, "\r\n", 2, &pos));
    pos = -1;
    EXPECT_FALSE(_find_key(data, 8, "\r\n", 2, &pos));
    pos = 0;
    EXPECT_FALSE(_find_key(data, 8, nullptr, 2, &pos));
}

// A head is searched for its end only across each new piece and the 3 bytes
// before it, and refused once it passes kMaxHead without ending: fed a byte at
// a time, a head ending exactly at the limit parses, one a byte longer does not,
// and a refused reply passes nothing on until clear().
TEST(HttpHeadUnPacker, HeadLongerThanTheLimitIsRefusedWhateverItsPieces) {
    const int limit = CHttpHeadUnPacker::kMaxHead;
    for (int extra : {0, 1}) {
        std::string reply = "HTTP/1.1 200 OK\r\nX: ";
        // The four bytes taken off are the closing "\r\n\r\n", so the head is limit + extra bytes
        // long with its blank line counted.
        reply += std::string(static_cast<size_t>(limit + extra) - reply.size() - 4, 'a') + "\r\n\r\nbody";
        // The last size exceeds the whole reply, so there the head and its end arrive in one call;
        // a head one byte too long must be refused even then.
        for (int piece : {1, 3, 1000, limit + 10}) {
            BodyCollector obs;
            CHttpHeadUnPacker u(obs);
            for (size_t at = 0; at < reply.size(); at += static_cast<size_t>(piece)) {
                size_t n = std::min(static_cast<size_t>(piece), reply.size() - at);
                u.input(reply.data() + at, static_cast<int>(n));
            }
            EXPECT_EQ(extra == 0, u.hasHeaderParsed()) << extra << " piece " << piece;
            EXPECT_EQ(extra != 0, u.isHeadOverLimit()) << extra << " piece " << piece;
            EXPECT_EQ(extra == 0 ? "body" : "", obs.body) << extra << " piece " << piece;
            if (extra) {
                u.clear();
                EXPECT_FALSE(u.isHeadOverLimit());
                u.input("HTTP/1.1 204 No Content\r\n\r\n", 27);
                EXPECT_EQ("204", u.getStatusCode());
            }
        }
    }
}
