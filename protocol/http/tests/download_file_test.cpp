/*
 * Drives HttpDownloadFile through its public calls and checks the files it leaves: the data in
 * .td, the progress in .fg and, after completion, the target itself. A typical test creates the
 * fragments, appends some bytes, then lets a second object load the progress or asks for
 * completion. Damaged progress files are built by splicing bytes at fixed distances from the end
 * of the header, so a change of the layout must be carried into those offsets too.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "CRC32.h"
#include "HttpDownloadFile.h"
#include "temp_dir.h"

using namespace tessel;
using namespace lumora_test;

namespace {

// Builds the bytes by shifting, so the result does not depend on the byte order of the host: 111
// gives 6f 00 00 00.
std::string le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>(v >> (8 * i));
    return s;
}

// The pointer lives as long as the string. With a literal the temporary string lasts until the end
// of the full expression, which is enough for a call that uses the bytes before it returns.
const unsigned char* bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

} // namespace

// Google Test builds a new fixture for every test, so no test sees the files of another.
class DownloadFileTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string target() const { return dir.path() + "/d/p.bin"; }
};

TEST_F(DownloadFileTest, ProgressFileBytesArePinned) {
    HttpDownloadFile f(target().c_str(), "http://h/f", CHECKSUM_CRC32, "CBF43926");
    ASSERT_TRUE(f.createWithFlagmentCount(10, 3));
    ASSERT_TRUE(f.appendBufferToTempFile(1, bytes("xy"), 2));

    std::string path = target();
    // After the two strings come bytes done (2), total size (10), fragment size (3), fragment
    // count (3) and checksum type (3), then the checksum, padded with zeros to 40 bytes.
    std::string expected = le32(111) + le32(10) + "http://h/f" + le32(static_cast<uint32_t>(path.size())) + path +
                           le32(2) + le32(10) + le32(3) + le32(3) + le32(3) + "CBF43926" + std::string(32, '\0');
    ASSERT_EQ(72u + 10 + path.size(), expected.size());
    // A record is index, length, offset and bytes done. Ten bytes in three fragments give lengths
    // 3, 3 and 4, and the two bytes appended to fragment 1 show in its last field.
    expected += le32(0) + le32(3) + le32(0) + le32(0);
    expected += le32(1) + le32(3) + le32(3) + le32(2);
    expected += le32(2) + le32(4) + le32(6) + le32(0);
    EXPECT_TRUE(readFile(target() + ".fg") == expected);
    // Fragment 1 starts at offset 3, so xy lands there; the rest of the file, made at full size,
    // still reads as zeros.
    EXPECT_EQ(std::string("\0\0\0xy\0\0\0\0\0", 10), readFile(target() + ".td"));
}

// The validator of the first reply follows the records: "vld1", its length and
// its bytes. A progress file without it (as earlier versions wrote) resumes
// with no validator; a damaged one is not resumed; reset() forgets it.
TEST_F(DownloadFileTest, ValidatorFollowsTheRecordsAndOlderFilesStillResume) {
    const std::string path = target();
    // One record: index 0, length 10, offset 0, 4 bytes done.
    const std::string records = le32(0) + le32(10) + le32(0) + le32(4);
    {
        HttpDownloadFile f(path.c_str(), "u", CHECKSUM_NONE, "");
        f.setValidator("\"5f-a\"");
        ASSERT_TRUE(f.createWithFlagmentCount(10, 1));
        ASSERT_TRUE(f.appendBufferToTempFile(0, bytes("abcd"), 4));
    }
    const std::string header = le32(111) + le32(1) + "u" + le32(static_cast<uint32_t>(path.size())) + path + le32(4) +
                               le32(10) + le32(10) + le32(1) + le32(0) + std::string(40, '\0');
    const std::string fg = readFile(path + ".fg");
    EXPECT_TRUE(fg == header + records + "vld1" + le32(6) + "\"5f-a\"");

    // The validator is 6 bytes with its quotes, so a stated length of 7 reaches one byte past the
    // end of the file.
    struct Case {
        const char* what;
        std::string bytes;
        bool resumes;
        const char* validator;
    } cases[] = {
        {"with its validator", fg, true, "\"5f-a\""},
        {"written before validators were kept", header + records, true, ""},
        {"validator longer than the file", header + records + "vld1" + le32(7) + "\"5f-a\"", false, ""},
        {"validator of 0 bytes", header + records + "vld1" + le32(0), false, ""},
        {"line break in the validator", header + records + "vld1" + le32(3) + "a\nb", false, ""},
    };
    for (const Case& c : cases) {
        writeFile(path + ".fg", c.bytes);
        HttpDownloadFile f(path.c_str(), "u", CHECKSUM_NONE, "");
        // Set before loading to show that the load replaces it, even with an empty one when the
        // file holds none.
        f.setValidator("stale");
        EXPECT_EQ(c.resumes, f.loadFlagmentFile()) << c.what;
        if (c.resumes) {
            EXPECT_EQ(c.validator, f.getValidator()) << c.what;
            EXPECT_EQ(4u, f.getFileSizeDownloaded()) << c.what;
        }
    }
    HttpDownloadFile f(path.c_str(), "u", CHECKSUM_NONE, "");
    writeFile(path + ".fg", fg);
    ASSERT_TRUE(f.loadFlagmentFile());
    f.reset();
    EXPECT_EQ("", f.getValidator());
    f.setValidator("a\r\nX-Injected: 1");
    EXPECT_EQ("", f.getValidator()) << "a value that would break the request head is not kept";
}

TEST_F(DownloadFileTest, FragmentLayouts) {
    // By count, the length is the total divided by the count and the last fragment takes the
    // remainder: 10 in 3 gives 3, 3, 4. By size, the remainder becomes a fragment of its own: 3,
    // 3, 3, 1. A count above the total is lowered, so 2 bytes in 5 parts give two fragments of 1
    // and none is empty.
    struct Case {
        bool byCount;
        unsigned total, n;
        std::vector<std::pair<unsigned, unsigned>> frags; // offset, length
    } cases[] = {
        {true, 10, 3, {{0, 3}, {3, 3}, {6, 4}}},
        {false, 10, 3, {{0, 3}, {3, 3}, {6, 3}, {9, 1}}},
        {true, 2, 5, {{0, 1}, {1, 1}}},
        {false, 5, 8, {{0, 5}}},
        {true, 7, 1, {{0, 7}}},
    };
    for (const Case& c : cases) {
        HttpDownloadFile f(target().c_str(), "u", CHECKSUM_NONE, "");
        // The target is the same for every case, so creating also has to cope with the files of
        // the case before.
        ASSERT_TRUE(c.byCount ? f.createWithFlagmentCount(c.total, c.n) : f.createWithFlagmentSize(c.total, c.n));
        EXPECT_EQ(c.total, f.getFileSizeTotal());
        for (size_t i = 0; i < c.frags.size(); ++i) {
            TDownloadFragment* fr = f.getFlagmentByIndex(static_cast<unsigned>(i));
            ASSERT_NE(nullptr, fr);
            EXPECT_EQ(c.frags[i].first, fr->offset) << c.total << "/" << c.n << " #" << i;
            EXPECT_EQ(c.frags[i].second, fr->length) << c.total << "/" << c.n << " #" << i;
        }
        EXPECT_EQ(nullptr, f.getFlagmentByIndex(static_cast<unsigned>(c.frags.size())));
        EXPECT_EQ(c.total, readFile(target() + ".td").size()) << "the data file is made at full size";
    }
    HttpDownloadFile f(target().c_str(), "u", CHECKSUM_NONE, "");
    // An empty file and a fragment size of zero are both refused.
    EXPECT_FALSE(f.createWithFlagmentCount(0, 3));
    EXPECT_FALSE(f.createWithFlagmentSize(10, 0));
}

TEST_F(DownloadFileTest, WritesStayInsideTheirFragmentAndCountersFollow) {
    HttpDownloadFile f(target().c_str(), "u", CHECKSUM_NONE, "");
    ASSERT_TRUE(f.createWithFlagmentCount(10, 2));
    // Ten bytes in two fragments leave room for 5 in each, so 6 are refused as a whole and the
    // count stays 0.
    EXPECT_FALSE(f.appendBufferToTempFile(0, bytes("123456"), 6)) << "longer than the fragment";
    EXPECT_FALSE(f.appendBufferToTempFile(2, bytes("1"), 1)) << "no such fragment";
    EXPECT_FALSE(f.appendBufferToTempFile(0, nullptr, 1));
    EXPECT_EQ(0u, f.getFileSizeDownloaded());

    ASSERT_TRUE(f.appendBufferToTempFile(1, bytes("abc"), 3));
    // A second append goes on where the first stopped: offset 5 plus 3 done puts de at byte 8.
    ASSERT_TRUE(f.appendBufferToTempFile(1, bytes("de"), 2));
    EXPECT_TRUE(f.hasFlagmentDownloadFinished(1));
    EXPECT_FALSE(f.hasFlagmentDownloadFinished(0));
    // The argument is not a fragment index: here 0 gives fragment 0, but after the reset below,
    // with fragment 0 complete, it gives fragment 1.
    EXPECT_EQ(0u, f.getFlagmentForDownload(0)->index);
    EXPECT_EQ(nullptr, f.getFlagmentForDownload(1));
    ASSERT_TRUE(f.appendBufferToTempFile(0, bytes("ABCDE"), 5));
    EXPECT_TRUE(f.hasDownloadFinished());
    EXPECT_EQ("ABCDEabcde", readFile(target() + ".td"));
    EXPECT_FALSE(f.appendBufferToTempFile(0, bytes("x"), 1)) << "nothing more once complete";

    // Resetting takes the 5 bytes of this fragment off the total of 10 and makes it available for
    // download again.
    f.resetFlagmentByIndex(1);
    EXPECT_EQ(5u, f.getFileSizeDownloaded());
    EXPECT_EQ(1u, f.getFlagmentForDownload(0)->index);
}

TEST_F(DownloadFileTest, ResumesOnlyTheSameDownload) {
    const std::string data = patternBytes(300);
    {
        // This object is gone before the next one loads, so the files alone carry the progress
        // over.
        HttpDownloadFile first(target().c_str(), "http://h/f", CHECKSUM_CRC32, "AAAA0000");
        ASSERT_TRUE(first.createWithFlagmentCount(300, 1));
        ASSERT_TRUE(first.appendBufferToTempFile(0, bytes(data), 100));
    }
    HttpDownloadFile again(target().c_str(), "http://h/f", CHECKSUM_CRC32, "AAAA0000");
    ASSERT_TRUE(again.loadFlagmentFile());
    EXPECT_EQ(300u, again.getFileSizeTotal());
    EXPECT_EQ(100u, again.getFileSizeDownloaded());
    TDownloadFragment* fr = again.getFlagmentForDownload(0);
    ASSERT_NE(nullptr, fr);
    EXPECT_EQ(100u, fr->offset + fr->done) << "the next request starts at byte 100";

    // The URL must match exactly. Checksums are compared when both sides have one, so a caller
    // without a checksum can still resume.
    struct Case {
        const char* url;
        eChecksumType type;
        const char* checksum;
        bool resumes;
    } cases[] = {
        {"http://h/f", CHECKSUM_CRC32, "AAAA0000", true},
        {"http://h/f", CHECKSUM_NONE, "", true}, // no checksum on one side: not compared
        {"http://h/f", CHECKSUM_CRC32, "BBBB0000", false},
        {"http://h/other", CHECKSUM_CRC32, "AAAA0000", false},
    };
    for (const Case& c : cases) {
        HttpDownloadFile f(target().c_str(), c.url, c.type, c.checksum);
        EXPECT_EQ(c.resumes, f.loadFlagmentFile()) << c.url << " " << c.checksum;
    }
    HttpDownloadFile other(target().c_str(), "http://h/f", CHECKSUM_CRC32, "AAAA0000");
    // One byte short of the 300 in the progress file is enough to refuse the resume.
    truncate((target() + ".td").c_str(), 299);
    EXPECT_FALSE(other.loadFlagmentFile()) << "a data file of the wrong size";
}

TEST_F(DownloadFileTest, DamagedProgressFilesAreNotResumed) {
    HttpDownloadFile good(target().c_str(), "u", CHECKSUM_NONE, "");
    ASSERT_TRUE(good.createWithFlagmentCount(100, 2));
    ASSERT_TRUE(good.appendBufferToTempFile(0, bytes(patternBytes(10)), 10));
    const std::string fg = readFile(target() + ".fg");
    // The fixed part is 72 bytes, the URL is one letter, and two records of 16 bytes follow.
    const size_t headerSize = 72 + 1 + target().size();
    ASSERT_EQ(headerSize + 32, fg.size());

    // Counted back from the end of the header, the fragment count is at 48 and the bytes done at
    // 60. Within the first record the bytes done are at 12: there 60 exceeds the length of 50,
    // while 11 in the header disagrees with the 10 that the records add up to.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"URL length past the end", le32(111) + le32(0x7FFFFFF0) + "u"},
        {"truncated header", fg.substr(0, 40)},
        {"missing record", fg.substr(0, headerSize + 16)},
        {"fragment count beyond the file",
         fg.substr(0, headerSize - 48) + le32(0xFFFFFFFF) + fg.substr(headerSize - 44)},
        {"done beyond length", fg.substr(0, headerSize + 12) + le32(60) + fg.substr(headerSize + 16)},
        {"header done not the sum", fg.substr(0, headerSize - 60) + le32(11) + fg.substr(headerSize - 56)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        writeFile(target() + ".fg", c.bytes);
        HttpDownloadFile f(target().c_str(), "u", CHECKSUM_NONE, "");
        EXPECT_FALSE(f.loadFlagmentFile()) << c.what;
    }
    // The control case: with the original bytes back the load succeeds, so the refusals above came
    // from the damage and did not spoil the data file.
    writeFile(target() + ".fg", fg);
    HttpDownloadFile f(target().c_str(), "u", CHECKSUM_NONE, "");
    EXPECT_TRUE(f.loadFlagmentFile()) << "the untouched file still resumes";
}

TEST_F(DownloadFileTest, Crc32OfFiles) {
    writeFile(dir.path() + "/check", "123456789");
    // The well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(0xCBF43926u, CRC32::getCrc32((dir.path() + "/check").c_str()));
    writeFile(dir.path() + "/empty", "");
    EXPECT_EQ(0u, CRC32::getCrc32((dir.path() + "/empty").c_str()));
    // A missing file gives 0 just like an empty one, so a caller cannot tell them apart by this
    // value.
    EXPECT_EQ(0u, CRC32::getCrc32((dir.path() + "/missing").c_str()));
    // Past one 1 MiB block, the blocks fold into the CRC of the whole file.
    std::string big = patternBytes(1048576 * 2 + 17);
    writeFile(dir.path() + "/big", big);
    // zlib computes the reference in one call over the same bytes, two full blocks and 17 more.
    uLong expected = crc32(0L, reinterpret_cast<const Bytef*>(big.data()), static_cast<uInt>(big.size()));
    EXPECT_EQ(static_cast<uint32_t>(expected), CRC32::getCrc32((dir.path() + "/big").c_str()));
}

// The checksum is compared as text, so the right value in lower case fails. A failed check must
// leave the old target and both working files in place.
TEST_F(DownloadFileTest, CompletionChecksUpperCaseCrcThenReplacesTheTarget) {
    struct Case {
        eChecksumType type;
        const char* checksum;
        bool finishes;
    } cases[] = {
        {CHECKSUM_CRC32, "CBF43926", true},         {CHECKSUM_CRC32, "cbf43926", false}, // the same value in lower case
        {CHECKSUM_CRC32, "CBF43927", false},        {CHECKSUM_NONE, "whatever", true},
        {static_cast<eChecksumType>(1), "x", true}, // any type but 3 means no check
    };
    for (const Case& c : cases) {
        writeFile(target(), "old contents");
        HttpDownloadFile f(target().c_str(), "u", c.type, c.checksum);
        ASSERT_TRUE(f.createWithFlagmentCount(9, 1));
        // Asking too early must do no harm: the append that follows still has to succeed.
        EXPECT_FALSE(f.notifyFinishDownload()) << "not complete yet";
        ASSERT_TRUE(f.appendBufferToTempFile(0, bytes("123456789"), 9));
        EXPECT_EQ(c.finishes, f.notifyFinishDownload()) << c.checksum;
        if (c.finishes) {
            EXPECT_EQ("123456789", readFile(target()));
            EXPECT_FALSE(fileExists(target() + ".td"));
            EXPECT_FALSE(fileExists(target() + ".fg"));
        } else {
            EXPECT_EQ("old contents", readFile(target()));
            EXPECT_TRUE(fileExists(target() + ".td")) << "kept for a later attempt";
            EXPECT_TRUE(fileExists(target() + ".fg"));
        }
    }
}

// With the progress file gone, a fragment that has nothing written yet may start new files. That
// discards what fragment 0 had, so its 4 bytes leave the count and read as zeros in the new data
// file.
TEST_F(DownloadFileTest, VanishedFilesAreMadeAnewForAFreshFragment) {
    HttpDownloadFile f(target().c_str(), "u", CHECKSUM_NONE, "");
    ASSERT_TRUE(f.createWithFlagmentCount(8, 2));
    ASSERT_TRUE(f.appendBufferToTempFile(0, bytes("abcd"), 4));
    remove((target() + ".fg").c_str());
    EXPECT_TRUE(f.appendBufferToTempFile(1, bytes("efgh"), 4)) << "nothing of fragment 1 was written yet";
    EXPECT_EQ(4u, f.getFileSizeDownloaded()) << "fragment 0 starts over with the new files";
    EXPECT_EQ(std::string("\0\0\0\0efgh", 8), readFile(target() + ".td"));
    remove((target() + ".td").c_str());
    EXPECT_FALSE(f.appendBufferToTempFile(1, bytes("x"), 1)) << "fragment 1 has bytes that would be lost";

    // Resetting deletes whichever files remain and clears the count, although the data file is
    // already gone here.
    f.reset();
    EXPECT_FALSE(fileExists(target() + ".td"));
    EXPECT_FALSE(fileExists(target() + ".fg"));
    EXPECT_EQ(0u, f.getFileSizeDownloaded());
}

// The target was checked when the download started; a link planted beside it
// later must not redirect a write, a read or the final move.
TEST_F(DownloadFileTest, DataAndProgressFilesAreNeverOpenedThroughALink) {
    const std::string outside = dir.path() + "/outside";
    struct Case {
        const char* which;
        const char* suffix;
    } cases[] = {{"data file", ".td"}, {"progress file", ".fg"}};
    for (const Case& c : cases) {
        HttpDownloadFile f(target().c_str(), "http://h/f", CHECKSUM_NONE, "");
        ASSERT_TRUE(f.createWithFlagmentCount(4, 2));
        ASSERT_TRUE(f.appendBufferToTempFile(0, bytes("ab"), 2));
        writeFile(outside, "precious");
        const std::string planted = target() + c.suffix;
        // symlink fails when the name exists, so the real file has to go first.
        ASSERT_EQ(0, remove(planted.c_str()));
        ASSERT_EQ(0, symlink(outside.c_str(), planted.c_str()));

        // A new object tries to resume through the link, while the older one, which still knows
        // its fragments, tries to write and to finish.
        HttpDownloadFile again(target().c_str(), "http://h/f", CHECKSUM_NONE, "");
        EXPECT_FALSE(again.loadFlagmentFile()) << c.which;
        EXPECT_FALSE(f.appendBufferToTempFile(1, bytes("cd"), 2)) << c.which;
        EXPECT_FALSE(f.notifyFinishDownload()) << c.which;
        EXPECT_FALSE(fileExists(target())) << c.which;
        // Making the files anew replaces a link at most, never writes through it.
        remove(planted.c_str());
        // Planted a second time because the calls above may have removed the link, which is also
        // why the remove before it is not checked.
        ASSERT_EQ(0, symlink(outside.c_str(), planted.c_str()));
        // The result is ignored on purpose: refusing and replacing the link are both fine as long
        // as the outside file keeps its contents.
        f.createWithFlagmentCount(4, 2);
        EXPECT_EQ("precious", readFile(outside)) << c.which;
        // Clears the names for the next case; a file that is already gone does not matter.
        remove(planted.c_str());
        remove((target() + ".td").c_str());
        remove((target() + ".fg").c_str());
    }
}
