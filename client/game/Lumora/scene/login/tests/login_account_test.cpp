// The login screens' shared helpers on their own: the MD5 digest against RFC
// 1321's examples and the screens' two passwords, character counts of GBK and
// GB 18030 text, and the "user" file with the credential store beside it,
// including a store that cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "LocalRecordFile.h"
#include "LocalRecords.h"
#include "LoginAccount.h"
#include "app_file.h"
#include "app_os.h"

using namespace tessel;

namespace {

// The digest is 16 raw bytes and digestHex writes two lowercase digits for each, 32 in all. Both
// forms matter to registration, which keeps the raw one in the record and sends the hex one.
TEST(LoginDigest, Md5OfTheRfcExamplesAndOfTheGbkPassword) {
    const struct {
        std::string text;
        const char* hex;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"abc123", "e99a18c428cb38d5f260853678922e03"},
        {"密码密码密码", "65ae502486024bfd96ab50ef555adfa7"}, // GBK bytes: this file is compiled to GBK
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const std::string digest = passwordDigest(c.text);
        EXPECT_EQ(digest.size(), 16u);
        EXPECT_EQ(digestHex(digest), c.hex);
    }
}

TEST(LoginInput, LengthsCountGbkCharactersNotBytes) {
    // The literal ending in b is split because a hex escape takes in every hex digit that follows,
    // b included. It counts as a, one four-byte character and b, so 3 for six bytes.
    const struct {
        std::string text;
        int length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"武侠客", 3},
        {"a武b", 3},
        {std::string("\x81\x30\x81\x30", 4), 1}, // GB 18030's four-byte form
        {std::string("a\x81\x30\x81\x30"
                     "b",
                     6),
         3},
        {std::string("a\xC4", 2), 2}, // a lead byte cut short still counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(textLength(c.text), c.length);
    }
    EXPECT_TRUE(isAllEnglishNum("Hero01"));
    EXPECT_FALSE(isAllEnglishNum("hero 01"));
    EXPECT_FALSE(isAllEnglishNum("武侠"));
    // A null result means the input is accepted; EXPECT_STREQ with nullptr doesn't match an empty
    // text.
    EXPECT_STREQ(accountInputError("hero01", "abc123"), nullptr);
    // The longest account and password allowed pass together; the next two lines exceed one limit
    // at a time, by a single character.
    EXPECT_STREQ(accountInputError(std::string(18, 'a'), std::string(16, 'b')), nullptr);
    EXPECT_STREQ(accountInputError(std::string(19, 'a'), "abc123"), "账号长度为3-18个字符!");
    EXPECT_STREQ(accountInputError("hero01", std::string(17, 'b')), "密码长度为6-16个字符!");
    EXPECT_STREQ(confirmationInputError("abc123", "abc123"), nullptr);
}

// Gives each test its own data root and a record with an account and a digest. SetUp doesn't set
// rememberPassword, yet the first test expects the first save to store the digest, so it counts on
// the flag being on already.
class UserRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/login-account-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        // The root is set before any save, so the user file and the credentials land in the folder
        // that TearDown removes.
        appSetAppDataRoot(dir);
        user.account = "hero01";
        keepDigest(user, passwordDigest("abc123"));
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
    ORVL::TUserLocal user;
};

TEST_F(UserRecordTest, TheFileNeverHoldsTheDigestAndTheStoreFollowsRememberPassword) {
    ASSERT_TRUE(saveUserRecord(userFilePath(), user));
    std::string stored;
    ASSERT_TRUE(appLoadCredential("hero01", stored));
    EXPECT_EQ(stored, passwordDigest("abc123"));
    // Loaded into a fresh record, so the checks see what the file holds and not what is still in
    // user.
    ORVL::TUserLocal saved;
    ASSERT_TRUE(loadFromFile(userFilePath(), saved));
    EXPECT_TRUE(saved.passwordDigest.empty());
    EXPECT_EQ(user.passwordDigest.size(), 16u) << "the record in memory keeps it";
    EXPECT_EQ(rememberedDigest(saved), stored) << "the store answers for a record without one";

    // The digest is already stored at this point, so the save has to remove it; merely not writing
    // it again would leave the old one loadable.
    user.rememberPassword = false;
    ASSERT_TRUE(saveUserRecord(userFilePath(), user));
    EXPECT_FALSE(appLoadCredential("hero01", stored));
}

TEST_F(UserRecordTest, AStoreThatCannotBeWrittenLeavesTheDigestOutOfTheFileAndInMemoryOnly) {
    // A plain file takes the path the store needs as a folder. The temporary stream closes at the
    // end of the statement, so the file is in place before the save.
    std::ofstream(dir + "/credentials") << "not a folder";
    // Still true: the result speaks for the user file, not for the credential store.
    ASSERT_TRUE(saveUserRecord(userFilePath(), user));
    ORVL::TUserLocal saved;
    ASSERT_TRUE(loadFromFile(userFilePath(), saved));
    EXPECT_TRUE(saved.passwordDigest.empty());
    EXPECT_TRUE(rememberedDigest(saved).empty()) << "the next run has no password to offer";
    EXPECT_EQ(rememberedDigest(user), passwordDigest("abc123")) << "this run still logs in";
}

TEST_F(UserRecordTest, AFileThatCannotBeWrittenIsReported) {
    // A directory can't be opened for writing as a file, so here the record itself fails and the
    // save returns false.
    std::filesystem::create_directory(dir + "/user"); // a folder where the file goes
    EXPECT_FALSE(saveUserRecord(userFilePath(), user));
}

} // namespace
