// The credential store on a fresh data root per test: items by name, the
// folder's and files' modes, hexadecimal file names, and the links, pipes and
// folders an attacker could plant in place of the folder or an item.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app_file.h"
#include "app_os.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary base directory and points the application's data root into it.
// The root is process-wide state, so a test must not store anything before SetUp has set it.
class CredentialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/lumora-credential-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_base = pattern;
        // The root sits one level below the base, so tests can put files outside the root that
        // TearDown still removes.
        m_root = m_base + "/data";
        appSetAppDataRoot(m_root);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing. Symbolic links are removed
        // themselves, not what they point to.
        fs::remove_all(m_base, ec);
    }
    std::string folder() const { return m_root + "/credentials"; }
    static unsigned modeOf(const std::string& p) {
        struct stat st;
        // lstat reports on a link itself instead of its target. A path that cannot be examined
        // gives 0, which matches neither of the expected modes.
        return lstat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        // A file that cannot be opened also reads as empty, so an empty result alone does not
        // prove that the file exists.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void write(const std::string& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    std::string m_base, m_root;
};

TEST_F(CredentialTest, StoresLoadsReplacesAndRemovesAnItemByName) {
    // The explicit length is needed because the first byte is zero: four escaped bytes, a space,
    // six letters and a newline make 12. The space also ends the \x10 escape, which would
    // otherwise take in the b.
    const std::string digest("\x00\x9a\xff\x10 binary\n", 12);
    // Starting from a non-empty value shows that a failed load clears the output instead of
    // leaving old data in it.
    std::string got = "stale";
    EXPECT_FALSE(appLoadCredential("hero", got)) << "nothing stored yet";
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(appRemoveCredential("hero")) << "removing what is not there leaves nothing there";
    EXPECT_FALSE(fs::exists(folder())) << "only a store makes the folder";

    ASSERT_TRUE(appStoreCredential("hero", digest));
    ASSERT_TRUE(appLoadCredential("hero", got));
    EXPECT_EQ(got, digest);
    EXPECT_FALSE(appLoadCredential("hero2", got)) << "items are per name";

    ASSERT_TRUE(appStoreCredential("hero", "new"));
    ASSERT_TRUE(appLoadCredential("hero", got));
    EXPECT_EQ(got, "new");

    EXPECT_TRUE(appRemoveCredential("hero"));
    EXPECT_FALSE(appLoadCredential("hero", got));
    EXPECT_TRUE(fs::is_empty(folder())) << "no temporary file or item left behind";
}

TEST_F(CredentialTest, TheFolderIs0700AndEachItemA0600FileNamedByTheHexOfItsName) {
    // GBK bytes, a slash and dots: none of them reaches the file system as such.
    const std::string name = "a/../\xc3\xdc";
    ASSERT_TRUE(appStoreCredential(name, "x"));
    EXPECT_EQ(modeOf(folder()), 0700u);
    // Two hexadecimal digits per byte: a is 61, the slash 2f, each dot 2e, and the last two bytes
    // give c3 and dc.
    const std::string file = folder() + "/612f2e2e2fc3dc";
    ASSERT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(read(file), "x");
    // Counting from the base, not from the credentials folder, also catches anything created
    // beside the data root.
    int entries = 0;
    for (const auto& e : fs::recursive_directory_iterator(m_base)) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 3) << "the data root, the folder and the one item";
}

TEST_F(CredentialTest, NamesAndItemsOutsideTheLimitsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(appStoreCredential("hero", "old"));
    std::string got;
    EXPECT_FALSE(appStoreCredential("", "x"));
    // A name of 125 bytes becomes 250 digits, and with the .tmp suffix 254 characters, just inside
    // the usual limit of 255 for one file name. With 126 bytes it would be 256.
    EXPECT_FALSE(appStoreCredential(std::string(126, 'n'), "x"));
    EXPECT_TRUE(appStoreCredential(std::string(125, 'n'), "x")) << "the longest name";
    // The limit is inclusive: 65536 bytes are accepted further down, 65537 are refused here, and
    // the earlier item must survive the refusal.
    EXPECT_FALSE(appStoreCredential("hero", std::string(64 * 1024 + 1, 'i')));
    ASSERT_TRUE(appLoadCredential("hero", got));
    EXPECT_EQ(got, "old");
    EXPECT_TRUE(appStoreCredential("hero", std::string(64 * 1024, 'i')));
    EXPECT_FALSE(appLoadCredential("", got));
    EXPECT_FALSE(appRemoveCredential(""));

    // A file grown past the limit behind the store's back is not read into memory.
    write(folder() + "/6865726f", std::string(64 * 1024 + 1, 'z'));
    EXPECT_FALSE(appLoadCredential("hero", got));
    EXPECT_TRUE(got.empty());
}

TEST_F(CredentialTest, AnItemPlantedAsALinkIsNeverFollowed) {
    ASSERT_TRUE(appStoreCredential("other", "o")); // makes the folder
    const std::string outside = m_base + "/outside";
    write(outside, "secret elsewhere");
    // 6865726f is the hexadecimal form of "hero", so the link sits exactly where that item would
    // be stored.
    ASSERT_EQ(symlink(outside.c_str(), (folder() + "/6865726f").c_str()), 0);

    std::string got;
    EXPECT_FALSE(appLoadCredential("hero", got)) << "a link is not read";
    EXPECT_TRUE(got.empty());
    ASSERT_TRUE(appStoreCredential("hero", "mine")) << "the store replaces the link itself";
    EXPECT_EQ(read(outside), "secret elsewhere");
    // symlink_status looks at the entry itself; a plain status call would follow a remaining link
    // and report its regular target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() + "/6865726f")));
    ASSERT_TRUE(appLoadCredential("hero", got));
    EXPECT_EQ(got, "mine");

    // A link waiting as the temporary file is removed, not written through.
    ASSERT_EQ(symlink(outside.c_str(), (folder() + "/6865726f.tmp").c_str()), 0);
    ASSERT_TRUE(appStoreCredential("hero", "again"));
    EXPECT_EQ(read(outside), "secret elsewhere");
    EXPECT_TRUE(appRemoveCredential("hero"));
    EXPECT_TRUE(fs::exists(outside)) << "removing a name never reaches a link's target";
}

TEST_F(CredentialTest, OnlyARegularFileIsAnItem) {
    ASSERT_TRUE(appStoreCredential("other", "o"));
    ASSERT_EQ(mkfifo((folder() + "/70697065").c_str(), 0600), 0); // "pipe": must not block the load
    fs::create_directory(folder() + "/646972");                   // "dir"
    std::string got;
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a
    // regression would show as a hanging test, not a failed expectation.
    EXPECT_FALSE(appLoadCredential("pipe", got));
    EXPECT_FALSE(appLoadCredential("dir", got));
    EXPECT_FALSE(appRemoveCredential("dir")) << "a folder under the name is not removed as an item";
    EXPECT_TRUE(fs::is_directory(folder() + "/646972"));
}

TEST_F(CredentialTest, AFolderPlantedAsALinkIsRefusedForEveryOperation) {
    const std::string elsewhere = m_base + "/elsewhere";
    fs::create_directories(elsewhere);
    write(elsewhere + "/6865726f", "planted");
    // The link can only be made if the data root exists already, so this step relies on SetUp's
    // call having created it.
    ASSERT_EQ(symlink(elsewhere.c_str(), folder().c_str()), 0);

    std::string got;
    EXPECT_FALSE(appStoreCredential("hero", "mine"));
    EXPECT_FALSE(appLoadCredential("hero", got));
    EXPECT_FALSE(appRemoveCredential("hero"));
    EXPECT_EQ(read(elsewhere + "/6865726f"), "planted");
    // One entry means that neither an item nor a temporary file was created through the link, and
    // that the existing one was not removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
}

TEST_F(CredentialTest, AFileInPlaceOfTheFolderFailsTheStore) {
    // An ordinary file takes the folder's path. The operations have to fail without deleting or
    // overwriting it to make room.
    write(folder(), "not a folder");
    std::string got;
    EXPECT_FALSE(appStoreCredential("hero", "mine"));
    EXPECT_FALSE(appLoadCredential("hero", got));
    EXPECT_EQ(read(folder()), "not a folder");
}

} // namespace
