// The SDK login on the real client with the fake SDK bridge and the stand-in
// server: the login opened by itself once per run, the buttons by platform, the
// SDK's answers and their toasts, the 20-second wait, command 301 at the
// platform gate with the platform's extra field, and the version dialogs.
#include "login_screens.h"

#include <set>

#include "CSdkLoginScene.h"
#include "LoginScene.h"
#include "NotificationCenter.h"
#include "SdkBridge.h"
#include "app_render.h"

using namespace tessel;
using namespace logintest;

namespace {

// The four values differ from one another, so a test can tell which field ended up under which
// request member.
CSDKUserInfo sdkUser() {
    CSDKUserInfo user;
    user.setsID("game-7");
    user.setsToken("open-7");
    user.setsSecretToken("session-7");
    user.setsUserName("name-7");
    return user;
}

// The tags a JCE record of plain fields (numbers and strings) carries, in order.
std::vector<int> tagsOf(const std::string& bytes) {
    std::vector<int> tags;
    size_t i = 0;
    while (i < bytes.size()) {
        // The head byte holds the tag in its high four bits and the type in its low four: 0x16 is
        // tag 1, type 6. This fits tags below 15, for which JCE uses a one-byte head.
        const unsigned char head = static_cast<unsigned char>(bytes[i++]);
        tags.push_back(head >> 4);
        switch (head & 0x0F) {
        case 0: // int8
            i += 1;
            break;
        case 1: // int16
            i += 2;
            break;
        case 2: // int32
            i += 4;
            break;
        case 12: // zero
            break;
        case 6: // short text: a length byte, then the bytes
            // A length byte of 6 moves on by 7. The bounds check keeps a record cut off right
            // after its head from being read past its end.
            i += 1 + (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
            break;
        default:
            // The length of another type is not known here, so the next head cannot be found: the
            // test fails and the walk ends with the tags read so far.
            ADD_FAILURE() << "unexpected JCE type " << (head & 0x0F);
            return tags;
        }
    }
    return tags;
}

class SdkLoginSceneTest : public LoginScreensTest {
protected:
    CSdkLoginScene* showSdkLogin() { return showLogin<CSdkLoginScene>(false); }
    // The tick after the logout lets a login scene be built anew. The cast gives null if the
    // current scene is of another class, and tests go on with the returned pointer instead of the
    // one they held before.
    CSdkLoginScene* rebuild() {
        SceneManager::getInstance()->logout();
        screen.tick();
        return dynamic_cast<CSdkLoginScene*>(screen.current());
    }
    // Tells whether the scene is still registered for a notification, which shows if a later SDK
    // answer could reach it.
    bool observes(CSdkLoginScene* scene, const char* name) {
        return NotificationCenter::sharedNotificationCenter()->observerExisted(scene, name);
    }
};

TEST_F(SdkLoginSceneTest, TheFirstSceneOfARunOpensTheSdkLoginALaterOneWaitsForATap) {
    start(7);
    EXPECT_EQ(root->m_nSdkPlatformId, 7);
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr) << "a non-zero SDK platform id makes 20001 the SDK login";
    EXPECT_EQ(sdk->count("showLogin"), 1);
    EXPECT_NE(scene->m_pWaitingDialog, nullptr);
    EXPECT_TRUE(observes(scene, kSdkLoginSuccess));
    EXPECT_EQ(scene->m_nBackMode, BACK_MODE_QUIT);
    EXPECT_STREQ(scene->m_pVersionText->getString(), "版本号:2.2.1");

    // The second scene of the same run leaves the count at 1 and shows no dialog; the tap on
    // sprite 0 then raises it to 2.
    scene = rebuild();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(sdk->count("showLogin"), 1);
    EXPECT_EQ(scene->m_pWaitingDialog, nullptr);
    tapTag(scene, 0);
    EXPECT_EQ(sdk->count("showLogin"), 2);
    EXPECT_NE(scene->m_pWaitingDialog, nullptr);
}

TEST_F(SdkLoginSceneTest, TheChangeAccountButtonShowsForPlatform1015Only) {
    start(15);
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    // The SDK's own id and the server's platform id are different numbers: 15 gives 1015 here, 7
    // gives 1003 and 102 gives 5011.
    EXPECT_EQ(data()->getPlatformID(), 1015);
    CABase* login = scene->getScene()->GetSprite(0);
    CABase* change = scene->getScene()->GetSprite(1);
    ASSERT_NE(login, nullptr);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(change->isVisible());

    // The change-account button asks the SDK and waits, at most 20 s.
    sdk->answerNothing();
    // The scene already waits for the login it opened by itself. That dialog goes first, so the
    // one found after the tap must come from the change-account button.
    scene->hideWaitingDialog();
    tapTag(scene, 1);
    EXPECT_EQ(sdk->count("changeAccount"), 1);
    EXPECT_NE(scene->m_pWaitingDialog, nullptr);

    root->m_nSdkPlatformId = 7; // platform 1003
    scene = rebuild();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->getScene()->GetSprite(0)->isVisible());
    EXPECT_FALSE(scene->getScene()->GetSprite(1)->isVisible());
}

TEST_F(SdkLoginSceneTest, Platform1021HidesTheLoginButtonWaitsForNothingAndOpensTheSdkAtEveryConstruction) {
    start(99);                         // outside the table of SDK platforms
    root->m_nDefaultPlatformId = 1021; // so the server's platform id is the default
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(data()->getPlatformID(), 1021);
    EXPECT_FALSE(scene->getScene()->GetSprite(0)->isVisible());
    EXPECT_EQ(sdk->count("showLogin"), 1);
    EXPECT_EQ(scene->m_pWaitingDialog, nullptr);
    // The flag stays unset on this platform, so the rebuilt scene opens the SDK again and the
    // count reaches 2 without a tap.
    EXPECT_FALSE(g_bHasShowLogin);
    scene = rebuild();
    EXPECT_EQ(sdk->count("showLogin"), 2);
}

TEST_F(SdkLoginSceneTest, TheSdkIdentityGoesByCommand301ToThePlatformGateWithThePlatformsExtraField) {
    start(102);
    // Answer and reply are prepared before the scene is shown, because the first scene opens the
    // SDK without a tap.
    sdk->answerSuccess(sdkUser());
    replyTo(CMD_SDK_LOGIN, loginReply());
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(root->m_pProtocolTransfer->queuedCount(), 0u) << "the SDK answers on a later tick";
    // This tick brings the SDK's answer, and with it the request that the next line waits for.
    screen.tick();
    ASSERT_TRUE(requestsAnswered(1));
    standin::RecordedRequest request = server->requests()[0];
    EXPECT_EQ(request.path, standin::StandinServer::kPlatformGatePath);
    ASSERT_EQ(request.cmd(), static_cast<uint32_t>(CMD_SDK_LOGIN));
    ASSERT_TRUE(request.recordOk) << request.recordError;
    auto in = recordOf<ORVL::TPlatformLoginParamIn>(request);
    EXPECT_EQ(in.sdkUserId, "game-7");
    EXPECT_EQ(in.platformId, 5011);
    EXPECT_EQ(in.sdkToken, "open-7");
    EXPECT_EQ(in.sdkExtra, "name-7") << "platform 5011 sends the SDK user name";
    // Checked on the raw bytes, since a decoded record cannot tell a field that was left out from
    // one sent with its default value.
    EXPECT_EQ(tagsOf(request.params), (std::vector<int>{0, 1, 2, 4})) << "tag 3 is never written";
    // The model keeps the whole identity, including the secret token that platform 5011 does not
    // send.
    EXPECT_EQ(data()->m_stSdkUser.getsID(), "game-7");
    EXPECT_EQ(data()->m_stSdkUser.getSecretToken(), "session-7");

    // Accepted at the newest version: 20002 on the next frame, pushed.
    screen.tick();
    EXPECT_TRUE(enterGameShown());
    EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT);

    // Any other platform sends the secret token.
    root->m_nSdkPlatformId = 7;
    scene = rebuild();
    ASSERT_NE(scene, nullptr);
    // The run's automatic opening is used up, so the second login needs a tap; the fake still
    // gives the same successful answer.
    tapTag(scene, 0);
    screen.tick();
    // The count covers the whole test, so the second login's request is the one at index 1.
    ASSERT_TRUE(requestsAnswered(2));
    request = server->requests()[1];
    EXPECT_EQ(request.path, standin::StandinServer::kPlatformGatePath);
    in = recordOf<ORVL::TPlatformLoginParamIn>(request);
    EXPECT_EQ(in.platformId, 1003);
    EXPECT_EQ(in.sdkExtra, "session-7");
}

TEST_F(SdkLoginSceneTest, EachSdkAnswerClosesTheWaitAndTheFailuresShowTheirToasts) {
    start(7);
    // With no answer to the automatic opening, the scene is left waiting; closing that dialog
    // below lets the cases start from the same state.
    sdk->answerNothing();
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    scene->hideWaitingDialog();
    struct Case {
        const char* name;
        int kind; // 0: no payload; -1: the open-login notice
        int code;
        const char* toast;
        bool observersLeft;
    };
    // The silent case carries code 7 and still expects no toast, so it is the kind, not the code,
    // that keeps it quiet. Only the open-login notice leaves the success and failure observers in
    // place.
    const Case cases[] = {
        {"silent kind", CSdkLoginScene::kFailureSilent, 7, "", false},
        {"the bridge's failure", 1, 1, "少侠，登陆失败，错误码:1", false},
        {"no payload", 0, 0, "登陆失败，请稍候再试!", false},
        {"open login", -1, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == -1) {
            sdk->answerOpenLogin();
        } else if (c.kind == 0) {
            sdk->answerFailureWithoutPayload();
        } else {
            TSdkNotify failure;
            failure.result = c.kind;
            failure.errorCode = c.code;
            sdk->answerFailure(failure);
        }
        // The answer is chosen before this tap. The failure cases drop the observers, so the tap
        // also has to register them again or the next answer would not be taken.
        tapTag(scene, 0);
        EXPECT_NE(scene->m_pWaitingDialog, nullptr) << "the release opened the SDK";
        screen.tick(); // its answer comes with the next tick
        EXPECT_EQ(scene->m_pWaitingDialog, nullptr);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(observes(scene, kSdkLoginSuccess), c.observersLeft);
        EXPECT_EQ(observes(scene, kSdkLoginFailed), c.observersLeft);
        EXPECT_FALSE(observes(scene, kSdkOpenLogin));
        // Without this a toast could outlast its case and spoil the comparison in the next one,
        // which may expect an empty text.
        Toast::hide();
    }
    // None of these answers carries an identity to log in with, so nothing may have gone to the
    // server.
    EXPECT_EQ(server->requestCount(), 0u);
}

TEST_F(SdkLoginSceneTest, WithoutAnAnswerTheWaitingDialogGoesAfterTwentySeconds) {
    start(7);
    sdk->answerNothing();
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->m_pWaitingDialog, nullptr);
    // Timers run on the ticks' fixed step; 20 s less a frame keeps the dialog.
    const int frameMs = appGetTimePerFrame();
    // With a frame of 50 ms this is 400 ticks: the dialog is checked after 399 (19950 ms) and
    // after 401 (20050 ms). The two ticks at the end pass the limit even when 20000 is no multiple
    // of the frame.
    const int ticks = 20000 / frameMs;
    screen.tick(ticks - 1);
    EXPECT_NE(scene->m_pWaitingDialog, nullptr) << "after " << (ticks - 1) * frameMs << " ms";
    screen.tick(2);
    EXPECT_EQ(scene->m_pWaitingDialog, nullptr) << "after " << (ticks + 1) * frameMs << " ms";
    EXPECT_TRUE(observes(scene, kSdkLoginSuccess)) << "a late answer is still taken";
}

TEST_F(SdkLoginSceneTest, BelowTheOldestVersionOnlyTheMandatoryDialogShowsAndTheSceneStays) {
    start(7);
    // The mandatory dialog takes its text from this configuration entry, so a known text is set
    // for the check below.
    data()->m_stConfData.commConf["comm_error"] = "有新版本";
    sdk->answerSuccess(sdkUser());
    // The oldest accepted version, 2202, is one above the client's 2201, which makes the update
    // mandatory. The next test answers with 2201 and gets the dialog that can be cancelled.
    replyTo(CMD_SDK_LOGIN, loginReply(2300, 2202));
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    screen.tick();
    ASSERT_TRUE(requestsAnswered(1));
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_EQ(scene->m_pOkCancelDialog, nullptr);
    EXPECT_EQ(scene->m_nOkDialogValue, DLG_UPDATE_OK);
    EXPECT_TRUE(showsText(scene->m_pOkDialog, "有新版本"));
    // An accepted login changes the scene on a later frame, so a few more frames must pass before
    // staying here means anything.
    screen.tick(5);
    EXPECT_EQ(screen.current(), scene);
    EXPECT_FALSE(scene->m_bEnterPending);
}

TEST_F(SdkLoginSceneTest, BetweenTheVersionsCancelGoesOnAndARefusalShowsTheServersText) {
    start(7);
    sdk->answerSuccess(sdkUser());
    // The last argument is the status of the reply; 12 makes it a refusal and returns in the
    // dialog's text.
    replyTo(CMD_SDK_LOGIN, loginReply(), 12);
    CSdkLoginScene* scene = showSdkLogin();
    ASSERT_NE(scene, nullptr);
    screen.tick();
    ASSERT_TRUE(requestsAnswered(1));
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_TRUE(showsText(scene->m_pOkDialog, "操作失败，错误码：12"));
    // A refusal leaves the scene usable: once the dialog is closed, sprite 0 opens the SDK again
    // and a second request goes out.
    tapDialogButton(scene->m_pOkDialog, 1);

    replyTo(CMD_SDK_LOGIN, loginReply(2300, 2201));
    tapTag(scene, 0);
    screen.tick();
    ASSERT_TRUE(requestsAnswered(2));
    ASSERT_NE(scene->m_pOkCancelDialog, nullptr);
    // Button 2 is cancel: it turns the update down and enters with the login that was already
    // accepted, without a third request.
    tapDialogButton(scene->m_pOkCancelDialog, 2);
    EXPECT_TRUE(enterGameShown());
    EXPECT_EQ(history().back(), SCENE_LOGIN_SELECT);
    EXPECT_FALSE(observes(scene, kSdkLoginSuccess)) << "cancel drops the observers";
}

} // namespace
