// The big-endian reader over memory and files, files opened with their folders,
// the folder functions and the guard of files read back. File tests work in a
// fresh temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CPCUtils.h"
#include "app_file.h"
#include "app_os.h"

namespace {

namespace fs = std::filesystem;

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumora-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        CPCUtils::mDirectoryRoot.clear();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string path(const std::string& rel) const { return m_root + "/" + rel; }
    static void writeFile(const std::string& p, const std::string& bytes) {
        FILE* f = fopen(p.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static std::string readFile(const std::string& p) {
        std::string out;
        if (FILE* f = fopen(p.c_str(), "rb")) {
            char buf[256];
            for (size_t n; (n = fread(buf, 1, sizeof(buf), f)) > 0;)
                out.append(buf, n);
            fclose(f);
        }
        return out;
    }
    static bool exists(const std::string& p) {
        struct stat st;
        return lstat(p.c_str(), &st) == 0;
    }
    static bool isFolder(const std::string& p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    }
    static unsigned modeOf(const std::string& p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    std::string m_root;
};

// ---- app_ifstream over memory ----

TEST(IfstreamTest, ReadsBigEndianIntegersAndBytes) {
    unsigned char data[] = {0x00, 0x00, 0x01, 0x2C, 0xFF, 0xFE, 0x7F, 0x80, 0x80, 0x00, 0x00, 0x00};
    app_ifstream in(data, sizeof(data));
    int i = 0, negative = 0;
    short s = 0;
    unsigned char u = 0;
    signed char c = 0;
    in >> i >> s >> u >> c >> negative;
    EXPECT_EQ(i, 300);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(u, 0x7F);
    EXPECT_EQ(c, -128);
    EXPECT_EQ(negative, INT_MIN);
}

TEST(IfstreamTest, ShortIntegerReadGivesAMixedValueThenNothing) {
    unsigned char data[] = {0x01, 0x02};
    app_ifstream in(data, sizeof(data));
    int v = 0;
    in >> v;
    // The two bytes fill the variable's first two places before the four are
    // reversed, so they end up as the high half.
    EXPECT_EQ(static_cast<unsigned>(v), 0x01020000u);
    char b = 'x';
    EXPECT_EQ(in.read(&b, 1), 0);
    EXPECT_EQ(b, 'x');
    v = 77;
    in >> v;
    EXPECT_EQ(v, 77) << "a read of nothing leaves the variable unchanged";
}

TEST(IfstreamTest, ReadAnswersTheBytesThatWereThere) {
    unsigned char data[] = {'a', 'b', 'c', 'd', 'e'};
    app_ifstream in(data, sizeof(data));
    char buf[8] = {};
    EXPECT_EQ(in.read(buf, 3), 3);
    EXPECT_EQ(in.read(buf, 8), 2);
    EXPECT_EQ(std::string(buf, 2), "de");
    EXPECT_EQ(in.read(buf, 8), 0);
}

TEST(IfstreamTest, StringsCarryABigEndianByteCount) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        std::string expected;
        int leftAfter; // bytes still readable after the string
    };
    const Case cases[] = {
        {"three letters", {0x00, 0x03, 'a', 'b', 'c', 'Z'}, "abc", 1},
        {"empty", {0x00, 0x00, 'Z'}, "", 1},
        {"count past the end gives what was there", {0x00, 0x05, 'a', 'b'}, "ab", 0},
        {"negative count gives the empty string", {0xFF, 0xFF, 'a', 'b'}, "", 2},
        {"nothing left", {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> copy = c.bytes;
        app_ifstream in(copy.data(), static_cast<int>(copy.size()));
        std::string s = "previous";
        in >> s;
        EXPECT_EQ(s, c.expected);
        char rest[8];
        EXPECT_EQ(in.read(rest, sizeof(rest)), c.leftAfter);
    }
}

TEST(IfstreamTest, MemoryStreamHasNoSeekOrTellAndCountsAsFailed) {
    unsigned char data[] = {0x00, 0x07, 0x00, 0x09};
    app_ifstream in(data, sizeof(data));
    short a = 0, b = 0;
    in >> a;
    EXPECT_EQ(in.seek(0, SEEK_SET), 0);
    EXPECT_EQ(in.tell(), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_FALSE(in.eof());
    in >> b;
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 9) << "seek must not move a memory stream";

    EXPECT_FALSE(in.close()) << "no file or asset was open";
    char c;
    EXPECT_EQ(in.read(&c, 1), 0);
}

// ---- app_ifstream over files ----

TEST_F(TempFolderTest, FileStreamSeeksAndTellsLikeStdio) {
    writeFile(path("data.bin"), std::string("\x00\x00\x01\x2C\xFF\xFE", 6));
    app_ifstream in(path("data.bin").c_str());
    ASSERT_FALSE(in.fail());
    EXPECT_EQ(in.seek(0, SEEK_END), 0);
    EXPECT_EQ(in.tell(), 6);
    EXPECT_EQ(in.seek(0, SEEK_SET), 0);
    int i = 0;
    short s = 0;
    in >> i >> s;
    EXPECT_EQ(i, 300);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(in.tell(), 6);
    EXPECT_TRUE(in.close());
    char c;
    EXPECT_EQ(in.read(&c, 1), 0);
}

TEST_F(TempFolderTest, MissingFileGivesAFailedStreamThatReadsNothing) {
    app_ifstream in(path("absent.bin").c_str());
    EXPECT_TRUE(in.fail());
    int v = 5;
    in >> v;
    EXPECT_EQ(v, 5);
    char c;
    EXPECT_EQ(in.read(&c, 1), 0);
    EXPECT_FALSE(in.close());
}

// ---- files opened with their folders ----

TEST_F(TempFolderTest, WritingModesCreateMissingFoldersReadingModesDoNot) {
    std::string target = path("x/y/file.bin");

    EXPECT_EQ(CPCUtils::getFileWithAbsolutePath(target.c_str(), "rb"), nullptr);
    EXPECT_FALSE(exists(path("x")));

    FILE* f = CPCUtils::getFileWithAbsolutePath(target.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("ok", f);
    fclose(f);
    EXPECT_TRUE(isFolder(path("x/y")));
    EXPECT_EQ(modeOf(path("x")), 0700u);

    f = CPCUtils::getFileWithAbsolutePath(path("z/append.log").c_str(), "a");
    ASSERT_NE(f, nullptr);
    fclose(f);

    f = CPCUtils::getFileWithAbsolutePath(target.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[4] = {};
    EXPECT_EQ(fread(buf, 1, sizeof(buf), f), 2u);
    fclose(f);

    EXPECT_EQ(CPCUtils::getFileWithAbsolutePath(nullptr, "wb"), nullptr);
    EXPECT_EQ(CPCUtils::getFileWithAbsolutePath("", "wb"), nullptr);
}

// A FIFO or a folder at the path opens in no mode, at once (a FIFO would
// otherwise block the writer until a reader came, or the reader for ever),
// and the mode of an existing regular file still holds: "a" appends, "w+" empties.
TEST_F(TempFolderTest, OnlyRegularFilesOpenInEveryMode) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(appCreateDirectory(path("folder").c_str()));
    for (const char* mode : {"rb", "r+", "wb", "w+", "a", "a+"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(CPCUtils::getFileWithAbsolutePath(path("fifo").c_str(), mode), nullptr);
        EXPECT_EQ(CPCUtils::getFileWithAbsolutePath(path("folder").c_str(), mode), nullptr);
    }
    EXPECT_EQ(CPCUtils::getFileWithAbsolutePath(path("plain").c_str(), "x"), nullptr);
    writeFile(path("plain"), "ab");
    FILE* f = CPCUtils::getFileWithAbsolutePath(path("plain").c_str(), "a");
    ASSERT_NE(f, nullptr);
    fputs("c", f);
    fclose(f);
    EXPECT_EQ(readFile(path("plain")), "abc");
    f = CPCUtils::getFileWithAbsolutePath(path("plain").c_str(), "w+");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(readFile(path("plain")), "");
}

TEST_F(TempFolderTest, DirectoryRootJoinsWithExactlyOneSeparator) {
    const struct {
        std::string rootSuffix;
        const char* file;
    } cases[] = {{"", "a.txt"}, {"/", "b.txt"}, {"", "/c.txt"}, {"/", "/d.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("root suffix '") + c.rootSuffix + "', path " + c.file);
        CPCUtils::mDirectoryRoot = m_root + c.rootSuffix;
        FILE* f = CPCUtils::getFile(c.file, "wb");
        ASSERT_NE(f, nullptr);
        fclose(f);
        std::string name = c.file[0] == '/' ? c.file + 1 : c.file;
        EXPECT_TRUE(exists(path(name)));
        EXPECT_TRUE(CPCUtils::removeFile(c.file));
        EXPECT_FALSE(exists(path(name)));
    }
    EXPECT_EQ(CPCUtils::getFile("", "wb"), nullptr);
    EXPECT_FALSE(CPCUtils::removeFile(nullptr));
    EXPECT_FALSE(CPCUtils::removeFile("never-made.txt"));
}

// ---- files read back ----

// What a reader gets back for what stands at the path: the bytes of a regular
// file within the limit; for anything else false with the old value kept, at
// once (a FIFO never blocks the open) and with one log line unless it is missing.
TEST_F(TempFolderTest, ReadBackTakesOnlyARegularFileWithinTheLimit) {
    const size_t kLimit = 64;
    writeFile(path("small"), "abc");
    writeFile(path("empty"), "");
    writeFile(path("at-limit"), std::string(kLimit, 'x'));
    writeFile(path("over-limit"), std::string(kLimit + 1, 'x'));
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(appCreateDirectory(path("folder").c_str()));
    ASSERT_EQ(symlink(path("small").c_str(), path("link").c_str()), 0);
    struct Case {
        const char* name;
        int extraFlags;
        bool read;
        std::string bytes;   // what out holds afterwards
        const char* logged;  // the one line names this, or "" for no line
    } cases[] = {
        {"small", 0, true, "abc", ""},
        {"empty", 0, true, "", ""},
        {"at-limit", 0, true, std::string(kLimit, 'x'), ""},
        {"over-limit", 0, false, "old", "over the limit"},
        {"fifo", 0, false, "old", "not a regular file"},
        {"folder", 0, false, "old", "not a regular file"},
        {"absent", 0, false, "old", ""},
        {"link", 0, true, "abc", ""},
        {"link", O_NOFOLLOW, false, "old", "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.extraFlags != 0 ? " (not followed)" : ""));
        std::string out = "old";
        testing::internal::CaptureStderr();
        EXPECT_EQ(appReadBackFile(path(c.name), kLimit, out, "test", c.extraFlags), c.read);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out, c.bytes);
        if (*c.logged == '\0') {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
            EXPECT_NE(log.find("test: " + path(c.name)), std::string::npos) << log;
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
    }
}

// A huge file is refused by its size before any of it is read: a sparse 4 GiB,
// past 32 bits, which read whole would take as much memory.
TEST_F(TempFolderTest, ReadBackRefusesAHugeFileByItsSize) {
    const std::string huge = path("huge");
    writeFile(huge, "");
    ASSERT_EQ(truncate(huge.c_str(), static_cast<off_t>(4) << 30), 0);
    std::string out;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(appReadBackFile(huge, kAppReadBackLimit, out, "test"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("holds 4294967296 bytes"), std::string::npos);
    EXPECT_TRUE(out.empty());
}

// The stream and the descriptor take the same guard: a FIFO in the place of a
// download's file is refused whether it is opened to read, to update or to be
// made anew, and a regular file opens blocking as usual.
TEST_F(TempFolderTest, ReadBackStreamsAndDescriptorsRefuseAFifo) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(appOpenReadBackStream(path("fifo"), "test"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not a regular file"), std::string::npos);
    for (int flags : {O_RDONLY, O_RDWR, O_RDWR | O_CREAT | O_TRUNC}) {
        SCOPED_TRACE(flags);
        AppOpen why = AppOpen::kOpened;
        EXPECT_EQ(appOpenRegularFile(path("fifo"), flags, &why), -1);
        EXPECT_EQ(why, AppOpen::kNotRegular);
    }
    AppOpen why = AppOpen::kOpened;
    EXPECT_EQ(appOpenRegularFile(path("absent"), O_RDONLY, &why), -1);
    EXPECT_EQ(why, AppOpen::kMissing);

    writeFile(path("data"), "xyz");
    FILE* f = appOpenReadBackStream(path("data"), "test");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fcntl(fileno(f), F_GETFL) & O_NONBLOCK, 0);
    char buf[4] = {};
    EXPECT_EQ(fread(buf, 1, sizeof buf, f), 3u);
    fclose(f);
}

// ---- folders ----

TEST_F(TempFolderTest, CreateDirectoryMakesEveryPrefixOwnerOnly) {
    EXPECT_TRUE(appCreateDirectory(path("a/b/c").c_str()));
    for (const char* p : {"a", "a/b", "a/b/c"}) {
        EXPECT_TRUE(isFolder(path(p))) << p;
        EXPECT_EQ(modeOf(path(p)), 0700u) << p;
    }
    EXPECT_TRUE(appCreateDirectory(path("d/e/").c_str()));
    EXPECT_TRUE(isFolder(path("d/e")));
    EXPECT_TRUE(appCreateDirectory(path("a/b").c_str())) << "existing folders are fine";
}

TEST_F(TempFolderTest, CreateDirectoryFailsOnAPlainFileInTheWay) {
    writeFile(path("plain"), "x");
    EXPECT_FALSE(appCreateDirectory(path("plain/sub/deeper").c_str()));
    EXPECT_FALSE(exists(path("plain/sub")));
    EXPECT_FALSE(appCreateDirectory(nullptr));
    EXPECT_FALSE(appCreateDirectory(""));
}

TEST_F(TempFolderTest, ListsEntriesWithoutDotNames) {
    writeFile(path("one"), "1");
    ASSERT_TRUE(appCreateDirectory(path("two").c_str()));
    std::vector<std::string> names = appGetFilesInPath(m_root.c_str());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"one", "two"}));
    EXPECT_TRUE(appGetFilesInPath(path("absent").c_str()).empty());
    EXPECT_TRUE(appGetFilesInPath(nullptr).empty());
}

TEST_F(TempFolderTest, DeleteFileRemovesAFileOrAWholeTree) {
    writeFile(path("single"), "s");
    EXPECT_TRUE(appDeleteFile(path("single").c_str()));
    EXPECT_FALSE(exists(path("single")));

    ASSERT_TRUE(appCreateDirectory(path("tree/a/b").c_str()));
    ASSERT_TRUE(appCreateDirectory(path("tree/empty").c_str()));
    writeFile(path("tree/top.txt"), "t");
    writeFile(path("tree/a/mid.txt"), "m");
    writeFile(path("tree/a/b/leaf.txt"), "l");
    EXPECT_TRUE(appDeleteFile(path("tree").c_str()));
    EXPECT_FALSE(exists(path("tree")));

    EXPECT_FALSE(appDeleteFile(path("absent").c_str()));
    EXPECT_FALSE(appDeleteDirectory(path("absent").c_str()));
}

TEST_F(TempFolderTest, DeleteTreeRemovesLinksWithoutEmptyingTheirTargets) {
    ASSERT_TRUE(appCreateDirectory(path("keep").c_str()));
    writeFile(path("keep/precious.txt"), "p");
    ASSERT_TRUE(appCreateDirectory(path("tree").c_str()));
    ASSERT_EQ(symlink(path("keep").c_str(), path("tree/link").c_str()), 0);

    EXPECT_TRUE(appDeleteDirectory(path("tree").c_str()));
    EXPECT_FALSE(exists(path("tree")));
    EXPECT_TRUE(exists(path("keep/precious.txt")));

    ASSERT_EQ(symlink(path("keep").c_str(), path("alias").c_str()), 0);
    EXPECT_FALSE(appDeleteDirectory(path("alias").c_str())) << "a link is not a folder";
    EXPECT_TRUE(exists(path("keep/precious.txt")));
}

TEST_F(TempFolderTest, FileCopyIsNotSupported) {
    writeFile(path("from"), "f");
    std::string from = path("from"), to = path("to");
    EXPECT_EQ(appXFileCopy(from, to), -1);
    EXPECT_FALSE(exists(to));
}

// The folder removal of the patch installer: a tree below the data folder goes,
// anything else stays, a link on the way included.
TEST_F(TempFolderTest, DirDeleteRemovesOnlyTreesInsideTheDataFolder) {
    const std::string data = path("data");
    ASSERT_TRUE(appCreateDirectory((data + "/patch/a").c_str()));
    writeFile(data + "/patch/a/f.bin", "p");
    ASSERT_TRUE(appCreateDirectory(path("outside/keep").c_str()));
    writeFile(path("outside/keep/precious.txt"), "k");
    ASSERT_EQ(symlink(path("outside").c_str(), (data + "/linked").c_str()), 0);
    ASSERT_TRUE(appCreateDirectory((data + "/download").c_str()));
    appSetAppDataRoot(data);

    struct Case {
        std::string path;
        int result;
        std::string survivor; // still there afterwards; empty when nothing is
    } cases[] = {
        {data, -1, data},                                        // the folder itself
        {data + "/../outside", -1, path("outside/keep/precious.txt")},
        {data + "/linked/keep", -1, path("outside/keep/precious.txt")},
        {data + "/linked", -1, path("outside/keep/precious.txt")},
        {path("outside"), -1, path("outside/keep/precious.txt")},
        {"outside", -1, path("outside/keep/precious.txt")},      // a relative path
        {data + "/absent", -1, ""},
        {data + "/patch/./a/..", 0, ""},
        {data + "/download/", 0, ""},
    };
    for (Case& c : cases) {
        EXPECT_EQ(appXDirDelete(c.path), c.result) << c.path;
        if (!c.survivor.empty()) {
            EXPECT_TRUE(exists(c.survivor)) << c.path;
        }
    }
    EXPECT_FALSE(exists(data + "/patch"));
    EXPECT_FALSE(exists(data + "/download"));
    EXPECT_TRUE(exists(data + "/linked")) << "the link is a file in the folder, not a way out";

    // A data folder that is itself a link is never emptied through it.
    ASSERT_EQ(symlink(data.c_str(), path("alias").c_str()), 0);
    ASSERT_TRUE(appCreateDirectory((data + "/download").c_str()));
    appSetAppDataRoot(path("alias"));
    std::string viaAlias = path("alias") + "/download";
    EXPECT_EQ(appXDirDelete(viaAlias), -1);
    EXPECT_TRUE(exists(data + "/download"));
}

} // namespace
