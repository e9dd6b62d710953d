// The own-account login and the registration on the real client against the
// stand-in server: the input checks of both screens, the requests with their
// digests, the remembered account in "user" and in the credential store, the
// tick boxes and auto-login, the version dialogs and the move to 20002.
#include "login_screens.h"

#include <sys/stat.h>

#include "LocalRecordFile.h"
#include "LoginScene.h"
#include "RegisterScene.h"
#include "TC_Base64.h"
#include "app_file.h"
#include "app_os.h"
#include "app_render.h"

using namespace tessel;
using namespace logintest;

namespace {

// The raw 16 bytes of a digest given as hex.
std::string bytesOfHex(const std::string& hex) {
    // Takes two hex digits at a time, so 32 digits give 16 bytes. The bound i + 1 < size keeps
    // substr on full pairs: an odd last digit is dropped and an empty string gives an empty
    // result. The cast is needed because stoi returns 0 to 255 for a pair, while the string holds
    // char.
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

// Permission bits of a path, or 0 when it cannot be read, so a missing file fails a comparison
// with 0600 instead of passing unnoticed. lstat does not follow a symbolic link, so a link put in
// place of the file would be judged by its own mode. The mask drops the file type bits.
unsigned modeOf(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
}

// Fixture for the login and registration screens. Its helpers drive the boxes and buttons and
// leave the judging to the tests. A fatal assertion inside a helper returns from that helper
// alone, so the calling test runs on; when typing fails in typeAndLogin, acceptedLogin still goes
// on to wait for its answer and reports that too.
class LoginSceneTest : public LoginScreensTest {
protected:
    // Runs before each test body; a fatal failure raised directly in here makes the framework skip
    // the body.
    void SetUp() override { start(); }

    // Types both boxes and taps the login button.
    void typeAndLogin(LoginScene* login, const std::string& account, const std::string& password) {
        // The account goes in before the password: confirming a different account empties a
        // remembered password box, so in the opposite order a password just typed could be lost.
        ASSERT_TRUE(screen.typeInto(login->m_pAccountBox, account)) << screen.error();
        ASSERT_TRUE(screen.typeInto(login->m_pPasswordBox, password)) << screen.error();
        tapTag(login, LoginScene::TAG_LOGIN);
    }
    // Types the three boxes and taps the register button.
    void typeAndRegister(RegisterScene* reg, const std::string& account, const std::string& password,
                         const std::string& confirmation) {
        ASSERT_TRUE(screen.typeInto(reg->m_pAccountBox, account)) << screen.error();
        ASSERT_TRUE(screen.typeInto(reg->m_pPasswordBox, password)) << screen.error();
        ASSERT_TRUE(screen.typeInto(reg->m_pConfirmBox, confirmation)) << screen.error();
        tapTag(reg, RegisterScene::TAG_REGISTER);
    }
    // A login the stand-in accepts with the given versions; waits for the reply.
    void acceptedLogin(LoginScene* login, const std::string& account, const std::string& password, int latest = 2201,
                       int oldest = 2201) {
        // The reply is set before the tap, so it is in place when the request arrives. The default
        // versions equal the client's 2201, which brings up no version dialog.
        replyTo(CMD_LOGIN, loginReply(latest, oldest));
        // Counting from the present total lets one test log in several times: with two requests
        // already heard, the wait is for the third.
        const size_t before = server->requestCount();
        typeAndLogin(login, account, password);
        ASSERT_TRUE(requestsAnswered(before + 1));
    }
    // The "user" file's JCE bytes.
    std::string userFileBytes() const {
        // The file is Base64 text on disk. Decoding it first lets a test search for the encoded
        // field bytes themselves, which would not show up in the text form.
        std::string raw;
        taf::TC_Base64::decode(readFile(screen.dataDir() + "/user"), raw);
        return raw;
    }
};

// ---- input checks -------------------------------------------------------------

TEST_F(LoginSceneTest, BothScreensCheckTheirInputInOrderAndSendNothingOnAFailure) {
    // One row of input and the toast it must raise. Login rows leave the confirmation null, which
    // is fine as long as it is not turned into a std::string; just the registration branch passes
    // it on.
    struct Case {
        ESceneIndex screen;
        const char* account;
        const char* password;
        const char* confirmation; // the registration's
        const char* toast;
    };
    // Rows sit at the edges of the rules: "ab" is one character short of 3 and "abc12" one short
    // of 6. The names "ab_c" and the three Chinese characters are long enough, so they reach the
    // character check. Rows breaking several rules pin the order: with "abc12" in both
    // registration boxes the password is named before the confirmation, and an empty or short
    // confirmation, which also differs from the password, gets its own message because equality is
    // tested last.
    const Case cases[] = {
        {SCENE_LOGIN, "", "abc123", nullptr, "账号未输入!"},
        {SCENE_LOGIN, "ab", "abc123", nullptr, "账号长度为3-18个字符!"},
        {SCENE_LOGIN, "ab_c", "abc123", nullptr, "只能输入英文或者数字作为账户名"},
        {SCENE_LOGIN, u8"武侠客", "abc123", nullptr, "只能输入英文或者数字作为账户名"},
        {SCENE_LOGIN, "hero01", "", nullptr, "密码未输入"},
        {SCENE_LOGIN, "hero01", "abc12", nullptr, "密码长度为6-16个字符!"},
        {SCENE_REGISTER, "ab", "abc123", "abc123", "账号长度为3-18个字符!"},
        {SCENE_REGISTER, "ab_c", "abc123", "abc123", "只能输入英文或者数字作为账户名"},
        {SCENE_REGISTER, u8"武侠客", "abc123", "abc123", "只能输入英文或者数字作为账户名"},
        {SCENE_REGISTER, "hero01", "abc12", "abc12", "密码长度为6-16个字符!"},
        {SCENE_REGISTER, "hero01", "abc123", "", "确认密码未输入"},
        {SCENE_REGISTER, "hero01", "abc123", "abc12", "确认密码长度为6-16个字符!"},
        {SCENE_REGISTER, "hero01", "abc123", "abc124", "密码不一致!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.screen == SCENE_LOGIN ? "login " : "register ") + c.account + "/" + c.password);
        // The screen is shown again for each row and looked up afterwards, so no row works with a
        // pointer taken in an earlier one.
        screen.showScene(c.screen, nullptr, true);
        screen.tick();
        if (c.screen == SCENE_LOGIN) {
            auto* login = dynamic_cast<LoginScene*>(screen.current());
            ASSERT_NE(login, nullptr);
            typeAndLogin(login, c.account, c.password);
        } else {
            auto* reg = dynamic_cast<RegisterScene*>(screen.current());
            ASSERT_NE(reg, nullptr);
            // Just the row that passes all the single-box checks and then differs, abc123 against
            // abc124, may reveal the hint; for the other registration rows it has to stay hidden.
            // Wrapping the toast in std::string makes this a comparison of text and not of
            // pointers.
            const bool mismatch = std::string(c.toast) == "密码不一致!";
            EXPECT_FALSE(reg->m_pMismatchHint->isVisible());
            typeAndRegister(reg, c.account, c.password, c.confirmation);
            EXPECT_EQ(reg->m_pMismatchHint->isVisible(), mismatch);
            if (mismatch) {
                EXPECT_STREQ(reg->m_pMismatchHint->getString(), "密码不一致");
            }
        }
        EXPECT_EQ(toastText(), c.toast);
        // Neighbouring rows can expect the same text, as "ab_c" and the Chinese name do. Without
        // hiding the toast, a row that raised none could pass on the one left by the row before.
        Toast::hide();
    }
    // The server's count alone would not prove silence, since a request could still be waiting in
    // the queue or be under way. The three checks together cover each of these stages.
    EXPECT_EQ(root->m_pProtocolTransfer->queuedCount(), 0u);
    EXPECT_FALSE(root->m_pProtocolTransfer->isBusy());
    EXPECT_EQ(server->requestCount(), 0u);
}

// ---- requests -------------------------------------------------------------------

TEST_F(LoginSceneTest, ATypedLoginSendsTheGbkAccountAndTheDigestOfTheGbkPassword) {
    // Gives result code 7 a text of its own, which the dialog must show. The refused registration
    // below uses code 9 without an entry and gets the general text with the number in it.
    data()->m_stConfData.errorMessages[7] = "密码错误";
    replyTo(CMD_LOGIN, loginReply(), 7);
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    const struct {
        const char* password;
        const char* hex;
    } cases[] = {{"abc123", kAbc123Hex}, {kChinesePassword, kChinesePasswordHex}};
    // Running total for the one server used by both rounds: the first waits for request 1, the
    // second for request 2, and back() is then the newest.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        typeAndLogin(login, "hero01", c.password);
        // Checked before the answer is waited for, because the reply closes this dialog again.
        EXPECT_NE(login->m_pWaitingDialog, nullptr) << "the waiting dialog covers the screen";
        ASSERT_TRUE(requestsAnswered(++sent));
        const standin::RecordedRequest request = server->requests().back();
        ASSERT_EQ(request.cmd(), static_cast<uint32_t>(CMD_LOGIN));
        EXPECT_EQ(request.path, standin::StandinServer::kGatePath);
        ASSERT_TRUE(request.recordOk) << request.recordError;
        const auto in = recordOf<ORVL::TLoginParamIn>(request);
        EXPECT_EQ(in.account, "hero01");
        EXPECT_EQ(in.passwordMd5, c.hex);
        EXPECT_EQ(in.clientMaxVer, 2201);
        // Refused: the server's error text in an OK dialog; the screen stays.
        EXPECT_EQ(login->m_pWaitingDialog, nullptr);
        ASSERT_NE(login->m_pOkDialog, nullptr);
        EXPECT_TRUE(showsText(login->m_pOkDialog, "密码错误"));
        EXPECT_EQ(login->m_nOkDialogValue, DLG_NOTICE);
        // Dismissed so that the next round's check finds a dialog raised by its own refusal and
        // not this one left standing.
        tapDialogButton(login->m_pOkDialog, 1);
        EXPECT_EQ(screen.current(), login);
    }
}

TEST_F(LoginSceneTest, ARegistrationSendsTheDigestTextInBothTagsAndGoesOnWhenAccepted) {
    // Starts on, so that finding it off after the registration shows that the registration cleared
    // it and not that it was off from the beginning.
    user().autoLogin = true;
    replyTo(CMD_REGISTER, loginReply());
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    tapTag(login, LoginScene::TAG_REGISTER);
    auto* reg = dynamic_cast<RegisterScene*>(screen.current());
    ASSERT_NE(reg, nullptr);
    typeAndRegister(reg, "hero02", "abc123", "abc123");
    EXPECT_NE(reg->m_pWaitingDialog, nullptr);
    ASSERT_TRUE(requestsAnswered(1));
    const standin::RecordedRequest request = server->requests()[0];
    ASSERT_EQ(request.cmd(), static_cast<uint32_t>(CMD_REGISTER));
    const auto in = recordOf<ORVL::TRegistryParamIn>(request);
    EXPECT_EQ(in.account, "hero02");
    EXPECT_EQ(in.passwordMd5, kAbc123Hex);
    EXPECT_EQ(in.passwordMd5Again, kAbc123Hex);
    EXPECT_EQ(in.clientMaxVer, 2201);

    // Accepted: remembered with remember-password on and auto-login off, then 20002, pushed.
    EXPECT_TRUE(enterGameShown());
    EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT);
    EXPECT_EQ(user().account, "hero02");
    EXPECT_TRUE(user().rememberPassword);
    EXPECT_FALSE(user().autoLogin);
    ORVL::TUserLocal saved;
    // The record is read back from disk as well, because the checks on user() see just the copy in
    // memory.
    ASSERT_TRUE(loadFromFile(screen.dataDir() + "/user", saved));
    EXPECT_TRUE(saved.rememberPassword);
    EXPECT_FALSE(saved.autoLogin);
    // The request carried the digest as hex text; the credential file holds the same digest as raw
    // bytes, so the expected value is converted first.
    EXPECT_EQ(readFile(credentialPath("hero02")), bytesOfHex(kAbc123Hex));
}

TEST_F(LoginSceneTest, ARefusedRegistrationShowsTheServersTextAndStays) {
    // No error text is set for code 9, so the dialog falls back to the general message that
    // carries the number.
    replyTo(CMD_REGISTER, loginReply(), 9);
    screen.showScene(SCENE_REGISTER, nullptr, true);
    screen.tick();
    auto* reg = dynamic_cast<RegisterScene*>(screen.current());
    ASSERT_NE(reg, nullptr);
    typeAndRegister(reg, "hero02", "abc123", "abc123");
    ASSERT_TRUE(requestsAnswered(1));
    ASSERT_NE(reg->m_pOkDialog, nullptr);
    EXPECT_TRUE(showsText(reg->m_pOkDialog, "操作失败，错误码：9"));
    EXPECT_EQ(screen.current(), reg);
    EXPECT_FALSE(std::filesystem::exists(screen.dataDir() + "/user")) << "nothing remembered";
    EXPECT_FALSE(std::filesystem::exists(credentialPath("hero02")));
}

// ---- the remembered account ----------------------------------------------------

TEST_F(LoginSceneTest, TheDigestGoesToThe0600CredentialFileNeverToUserAndLeavesWithRememberOff) {
    ::testing::internal::CaptureStderr();
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->m_bRemember) << "a fresh record remembers the password";
    acceptedLogin(login, "hero01", "abc123");
    ORVL::TUserLocal saved;
    ASSERT_TRUE(loadFromFile(screen.dataDir() + "/user", saved));
    EXPECT_EQ(saved.account, "hero01");
    EXPECT_TRUE(saved.passwordDigest.empty());
    // Tag 5 written, empty: a simple list head, its byte type and a length of zero.
    const std::string raw = userFileBytes();
    // The explicit length of 3 keeps the zero byte in the middle. Built from the plain literal,
    // the string would end after its first byte, and the search would then match a tag 5 that
    // still held a digest.
    EXPECT_NE(raw.find(std::string("\x5D\x00\x0C", 3)), std::string::npos);
    const std::string stored = credentialPath("hero01");
    EXPECT_EQ(readFile(stored), bytesOfHex(kAbc123Hex));
    EXPECT_EQ(modeOf(stored), 0600u);
    EXPECT_EQ(modeOf(screen.dataDir() + "/credentials"), 0700u);
    // The accepted reply does not switch screens at once; the move happens on the following frame.
    screen.tick();
    EXPECT_TRUE(enterGameShown());

    // Remember-password off: the next accepted login removes the stored digest.
    login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    // The box starts ticked here, so a single tap turns it off.
    tapTag(login, LoginScene::TAG_REMEMBER);
    EXPECT_FALSE(login->m_bRemember);
    // A second password with a different digest makes the closing check look for two values, one
    // that was stored and later removed and one that should not have been stored at all.
    acceptedLogin(login, "hero01", kChinesePassword);
    EXPECT_FALSE(std::filesystem::exists(stored));
    ASSERT_TRUE(loadFromFile(screen.dataDir() + "/user", saved));
    EXPECT_FALSE(saved.rememberPassword);
    EXPECT_TRUE(saved.passwordDigest.empty());

    // Ends the capture begun at the top. Both logins ran inside it, so the text covers whatever
    // either of them logged.
    const std::string text = ::testing::internal::GetCapturedStderr();
    expectNoDigestOutside({bytesOfHex(kAbc123Hex), bytesOfHex(kChinesePasswordHex)}, text);
}

TEST_F(LoginSceneTest, AnOlderUserFileWithItsDigestLogsInAndTheNextSaveMovesTheDigestToTheStore) {
    ::testing::internal::CaptureStderr();
    // What an older client wrote: the digest in tag 5. The root reads "user" at
    // start; here it is read the same way after the harness made the data folder.
    ORVL::TUserLocal old;
    old.account = "oldhero";
    old.rememberPassword = true;
    const std::string digest = bytesOfHex(kAbc123Hex);
    old.passwordDigest.assign(digest.begin(), digest.end());
    ASSERT_TRUE(saveToFile(screen.dataDir() + "/user", old));
    // Loads straight into the live record, and has to come before the screen is shown, which fills
    // its boxes from that record.
    ASSERT_TRUE(loadFromFile(screen.dataDir() + "/user", user()));

    replyTo(CMD_LOGIN, loginReply());
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    int length = 0;
    EXPECT_STREQ(login->m_pAccountBox->getText(length), "oldhero");
    // Eight asterisks stand for a password of six characters, so the box holds a fixed filler and
    // its length tells nothing about the password.
    EXPECT_STREQ(login->m_pPasswordBox->getText(length), "********");
    tapTag(login, LoginScene::TAG_LOGIN);
    ASSERT_TRUE(requestsAnswered(1));
    // This test put no credential in the store, so the digest sent here was taken from the old
    // record.
    EXPECT_EQ(recordOf<ORVL::TLoginParamIn>(server->requests()[0]).passwordMd5, kAbc123Hex);

    ORVL::TUserLocal saved;
    ASSERT_TRUE(loadFromFile(screen.dataDir() + "/user", saved));
    EXPECT_TRUE(saved.passwordDigest.empty());
    // The same bytes have moved: tag 5 of the saved record is now empty and the store holds them
    // under the account's name.
    EXPECT_EQ(readFile(credentialPath("oldhero")), digest);
    const std::string text = ::testing::internal::GetCapturedStderr();
    expectNoDigestOutside({digest}, text);
}

TEST_F(LoginSceneTest, ARememberedAccountFillsTheBoxesAndLogsInWithoutChecksUntilTheAccountChanges) {
    user().account = "hero01";
    user().rememberPassword = true;
    ASSERT_TRUE(appStoreCredential("hero01", bytesOfHex(kAbc123Hex)));
    replyTo(CMD_LOGIN, loginReply(), 7); // refused: the screen stays for the second try
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    int length = 0;
    EXPECT_STREQ(login->m_pAccountBox->getText(length), "hero01");
    EXPECT_STREQ(login->m_pPasswordBox->getText(length), "********");
    EXPECT_TRUE(login->m_bPasswordFromMemory);
    tapTag(login, LoginScene::TAG_LOGIN);
    ASSERT_TRUE(requestsAnswered(1));
    // The digest of abc123 and not one of the asterisks in the box: a remembered password is sent
    // from the store without being hashed again, and the filler skips the input checks.
    EXPECT_EQ(recordOf<ORVL::TLoginParamIn>(server->requests()[0]).passwordMd5, kAbc123Hex);
    tapDialogButton(login->m_pOkDialog, 1);

    // Confirming the same account keeps the remembered password; another forgets it.
    ASSERT_TRUE(screen.typeInto(login->m_pAccountBox, "hero01"));
    EXPECT_STREQ(login->m_pPasswordBox->getText(length), "********");
    ASSERT_TRUE(screen.typeInto(login->m_pAccountBox, "hero02"));
    EXPECT_STREQ(login->m_pPasswordBox->getText(length), "");
    EXPECT_FALSE(login->m_bPasswordFromMemory);
    // With the memory dropped, the ordinary checks apply again and stop at the empty box. The
    // request count stays at 1, the login made earlier in this test.
    tapTag(login, LoginScene::TAG_LOGIN);
    EXPECT_EQ(toastText(), "密码未输入");
    EXPECT_EQ(root->m_pProtocolTransfer->queuedCount(), 0u);
    EXPECT_EQ(server->requestCount(), 1u);
}

TEST_F(LoginSceneTest, WithoutAStoredDigestTheBoxShowsNoAsterisksAndAutoLoginWaits) {
    user().account = "hero01";
    user().rememberPassword = true;
    user().autoLogin = true;
    // Shown as after the logo with auto-login on, so everything an automatic login needs is
    // present except the stored digest.
    LoginScene* login = showLogin<LoginScene>(true);
    ASSERT_NE(login, nullptr);
    int length = 0;
    EXPECT_STREQ(login->m_pAccountBox->getText(length), "hero01");
    EXPECT_STREQ(login->m_pPasswordBox->getText(length), "");
    EXPECT_FALSE(login->m_bPasswordFromMemory);
    EXPECT_EQ(root->m_pProtocolTransfer->queuedCount(), 0u) << "no login without a password";
    tapTag(login, LoginScene::TAG_LOGIN);
    EXPECT_EQ(toastText(), "密码未输入");
}

TEST_F(LoginSceneTest, TickingAutoLoginTicksRememberAndUntickingRememberUnticksAutoLogin) {
    // A fresh record has remember-password on, so it is turned off here to let both boxes start
    // unticked.
    user().rememberPassword = false;
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    EXPECT_STREQ(login->m_pVersionText->getString(), "版本号:2.2.1");
    EXPECT_EQ(login->m_pVersionText->getY(), login->getHeight() - 42);
    CSprite* autoBox = spriteByTag(login, LoginScene::TAG_AUTO_LOGIN);
    CSprite* rememberBox = spriteByTag(login, LoginScene::TAG_REMEMBER);
    ASSERT_NE(autoBox, nullptr);
    ASSERT_NE(rememberBox, nullptr);
    // Sub-image 0 is the unticked picture and 1 the ticked one. The pictures are checked beside
    // the flags because either could change without the other.
    EXPECT_EQ(autoBox->GetSubIndex(), 0);
    EXPECT_EQ(rememberBox->GetSubIndex(), 0);

    tapTag(login, LoginScene::TAG_AUTO_LOGIN);
    EXPECT_TRUE(login->m_bAutoLogin);
    EXPECT_TRUE(login->m_bRemember);
    EXPECT_EQ(autoBox->GetSubIndex(), 1);
    EXPECT_EQ(rememberBox->GetSubIndex(), 1);

    tapTag(login, LoginScene::TAG_AUTO_LOGIN);
    EXPECT_FALSE(login->m_bAutoLogin);
    EXPECT_TRUE(login->m_bRemember) << "unticking auto-login leaves remember alone";
    EXPECT_EQ(autoBox->GetSubIndex(), 0);

    // Auto-login was just turned off, so it is ticked again first. Unticking remember then starts
    // with both on and can show that it takes auto-login with it.
    tapTag(login, LoginScene::TAG_AUTO_LOGIN);
    tapTag(login, LoginScene::TAG_REMEMBER);
    EXPECT_FALSE(login->m_bRemember);
    EXPECT_FALSE(login->m_bAutoLogin);
    EXPECT_EQ(autoBox->GetSubIndex(), 0);
    EXPECT_EQ(rememberBox->GetSubIndex(), 0);
}

TEST_F(LoginSceneTest, AutoLoginFiresOnlyAfterTheLogo) {
    user().account = "hero01";
    user().rememberPassword = true;
    user().autoLogin = true;
    ASSERT_TRUE(appStoreCredential("hero01", bytesOfHex(kAbc123Hex)));
    // The queue is looked at right after each way onto the screen, so a login started there would
    // be seen before it reaches the server.
    ProtocolTransfer* queue = root->m_pProtocolTransfer;

    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->m_bAutoLogin);
    EXPECT_EQ(queue->queuedCount(), 0u) << "shown without the logo";

    tapTag(login, LoginScene::TAG_REGISTER);
    ASSERT_NE(dynamic_cast<RegisterScene*>(screen.current()), nullptr);
    tapTag(static_cast<StudioWindow*>(screen.current()), RegisterScene::TAG_BACK);
    ASSERT_NE(dynamic_cast<LoginScene*>(screen.current()), nullptr);
    EXPECT_EQ(queue->queuedCount(), 0u) << "back from registration";

    // Third way in without the logo, after a direct show and a return from registration. The
    // account, the digest and the tick are all still in place, so nothing but the way in holds the
    // login back.
    SceneManager::getInstance()->logout();
    screen.tick();
    ASSERT_NE(dynamic_cast<LoginScene*>(screen.current()), nullptr);
    EXPECT_EQ(queue->queuedCount(), 0u) << "after a logout";

    replyTo(CMD_LOGIN, loginReply());
    screen.showScene(SCENE_LOGO, nullptr, false); // the logo's own switch to the login follows
    screen.tick();
    login = showLogin<LoginScene>(true);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(requestsAnswered(1)) << "after the logo";
    // Index 0 also shows that none of the earlier visits sent anything.
    const auto in = recordOf<ORVL::TLoginParamIn>(server->requests()[0]);
    EXPECT_EQ(in.account, "hero01");
    EXPECT_EQ(in.passwordMd5, kAbc123Hex);
}

// ---- after an accepted login ---------------------------------------------------

TEST_F(LoginSceneTest, FromTheLogoTheEnterGameScreenWaitsTwoSecondsAfterTheShow) {
    LoginScene* login = showLogin<LoginScene>(true);
    ASSERT_NE(login, nullptr);
    // The show time is stored signed while the screen clock is unsigned; converting once keeps the
    // sums below in one type.
    const uint64_t shown = static_cast<uint64_t>(login->m_lShowTime);
    acceptedLogin(login, "hero01", "abc123");
    EXPECT_NE(login->m_pWaitingDialog, nullptr) << "a waiting dialog over the accepted screen";
    // Each tick reads the clock as it begins: the one that begins at exactly
    // 2000 ms still stays, the next one moves on.
    const uint64_t limit = shown + LoginScene::kMinShowMs;
    // Ticks while a whole frame still fits before the limit, then the clock is moved by the rest.
    // With a 40 ms frame, for example, and the clock 1950 ms after the show, 1990 is still below
    // 2000 and one more tick runs; at 1990 the loop stops and 10 ms are added, so the next tick
    // begins at exactly 2000. The clock thus does not pass the limit, which the unsigned
    // subtraction after the loop relies on.
    while (screen.now() + appGetTimePerFrame() < limit) {
        screen.tick();
        ASSERT_EQ(screen.current(), login) << "at " << screen.now() - shown << " ms";
    }
    screen.advance(limit - screen.now());
    screen.tick();
    ASSERT_EQ(screen.current(), login) << "the tick that began at 2000 ms";
    screen.tick();
    EXPECT_TRUE(enterGameShown()) << "at " << screen.now() - shown << " ms";
    EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT);
    EXPECT_EQ(login->m_pWaitingDialog, nullptr);
}

// Filled by the two hooks that the version test installs. At namespace scope they outlive the test
// body, so the hooks can write to them whenever they are called, and the lambdas need no captures.
std::vector<std::string> g_opened;
int g_exits = 0;

TEST_F(LoginSceneTest, TheVersionCheckShowsNoneTheOptionalOrTheMandatoryDialog) {
    // Both hooks are set before any dialog can be confirmed: the mandatory update would otherwise
    // open a real address and end the test process. They record the address and count the exits
    // instead.
    appSetUrlOpener([](const std::string& url) { g_opened.push_back(url); });
    appSetExitFunction([](int) { ++g_exits; });
    data()->m_stConfData.commConf["comm_error"] = "有新版本";

    // At the newest version: no dialog; 20002 on the next frame after the reply.
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    // The client reports 2201, which equals the newest version, so the far lower oldest version of
    // 2000 plays no part.
    acceptedLogin(login, "hero01", "abc123", 2201, 2000);
    EXPECT_EQ(login->getPopComponentsCount(), 0);
    screen.tick();
    EXPECT_TRUE(enterGameShown());

    // Between the oldest and the newest: OK/cancel; cancel goes on to 20002, pushed.
    login = showLogin<LoginScene>(false);
    // The oldest accepted version is exactly the client's 2201, the edge at which the update is
    // still optional; 2300 as the newest is what raises the dialog.
    acceptedLogin(login, "hero01", "abc123", 2300, 2201);
    ASSERT_NE(login->m_pOkCancelDialog, nullptr);
    EXPECT_EQ(login->m_pOkDialog, nullptr);
    EXPECT_TRUE(showsText(login->m_pOkCancelDialog, "有新版本"));
    // One tick was enough to move on when there was no dialog, so staying for three shows that the
    // dialog is what holds the screen.
    screen.tick(3);
    EXPECT_EQ(screen.current(), login) << "the dialog holds the screen";
    tapDialogButton(login->m_pOkCancelDialog, 2);
    EXPECT_TRUE(enterGameShown());
    EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT);

    // Below the oldest: the OK dialog only; OK opens the download address and exits.
    login = showLogin<LoginScene>(false);
    // An oldest version of 2202 is one above the client's 2201, the smallest step that makes the
    // update mandatory.
    acceptedLogin(login, "hero01", "abc123", 2300, 2202);
    ASSERT_NE(login->m_pOkDialog, nullptr);
    EXPECT_EQ(login->m_pOkCancelDialog, nullptr);
    EXPECT_EQ(login->m_nOkDialogValue, DLG_UPDATE_OK);
    EXPECT_TRUE(showsText(login->m_pOkDialog, "有新版本"));
    screen.tick(3);
    EXPECT_EQ(screen.current(), login) << "no way on";
    // Checked before the tap, so the address recorded afterwards is known to come from OK and not
    // from the dialog appearing.
    EXPECT_TRUE(g_opened.empty());
    tapDialogButton(login->m_pOkDialog, 1); // its tick ends the process: the root is gone
    // With the root gone, the checks from here on read the two globals and the application pointer
    // and leave the login pointer and the fixture's root alone. That is also why this case has to
    // be the last in the test.
    EXPECT_EQ(g_opened, std::vector<std::string>{"http://download.lumora.invalid/client"});
    EXPECT_EQ(g_exits, 1);
    EXPECT_EQ(getAppInstance(), nullptr);
}

} // namespace
