// The security-question binding over the real client, opened from the account
// centre for a player logged in against the publisher stand-in: the drop-down
// list of the eight questions with its backdrop, the input checks, the signed
// binding and each of its replies, and the close. One started client a case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AccountPagesTest.h"
#include "BindMBViewController.h"
#include "CustomTextField.h"
#include "EditBoxPrompt.h"
#include "PzSDK.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScrollView.h"
#include "SdkTableView.h"
#include "SettingViewController.h"

namespace sdk_pages_question_bind_test {

using pzsdk_testing::StandinRequest;
using pzsdk_testing::StandinUser;

// An empty phone stands for a user without one. The question and answer stay unset, so the account
// has no question bound before the test binds one.
StandinUser makeUser(const char* name, const char* phone) {
    StandinUser u;
    u.name = name;
    u.password = "secret1";
    u.phone = phone;
    return u;
}

class SdkPagesQuestionBind : public account_pages_testing::AccountPagesTest {
protected:
    // Logs the user in, opens the centre through the facade and its question row.
    BindMBViewController* openBinding(const StandinUser& user) {
        login(user.name, user.password);
        PzSDK::showSettingView([this] { ++dismissed; });
        // The cast gives null both when no pop-up is open and when it is of another kind, and the
        // caller then sees a null page.
        nav_ = std::dynamic_pointer_cast<SdkNavigationController>(SdkScreen::shared().popup());
        if (!nav_)
            return nullptr;
        harness.tick(15);
        auto* centre = topAs<SettingViewController>();
        // The order of the conditions matters: the pointer is tested before it is used, and the
        // tap comes only after the protection info has arrived. A failure at any step returns
        // null.
        if (centre == nullptr || !settleUntil([&] { return !centre->updateInfoFlag; }) ||
            !driver.tap(centre->tableView->cellForRow(2)))
            return nullptr;
        harness.tick(15);
        return topAs<BindMBViewController>();
    }

    int dismissed = 0;
};

TEST_F(SdkPagesQuestionBind, TheListOpensThreeRowsPicksAQuestionAndClosesByBackdropOrEditing) {
    ASSERT_NO_FATAL_FAILURE(freshRow({makeUser("phone01", "13900139000")}));
    BindMBViewController* page = openBinding(makeUser("phone01", "13900139000"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name->text(), "13900139000") << "the phone when the user has one";
    ASSERT_EQ(page->qustions.size(), 8u);
    EXPECT_EQ(page->qustions[7], u8"我最重要的人是谁?");
    EXPECT_EQ(page->qustion->text(), u8"我的爱好是什么?");
    EXPECT_EQ(page->answer->title(), u8"答案:");
    EXPECT_EQ(page->password->title(), u8"密码:");
    EXPECT_EQ(page->tableView(), nullptr) << "made on the first opening";

    ASSERT_TRUE(driver.tap(page->buttonQustion));
    // The flag turns at once, while the list itself is looked at after some ticks, when its
    // opening has had time to finish.
    EXPECT_TRUE(page->showList);
    harness.tick(15);
    SdkTableView* list = page->tableView();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->frame().h, 111.0f) << "three rows of 37";
    EXPECT_EQ(list->frame().y, page->qustion->frame().y + page->qustion->frame().h);
    // Eight rows of 37 make 296, and 296 - 111 leaves 185 to scroll, so the greatest offset has to
    // be above zero.
    EXPECT_EQ(list->numberOfRows(), 8);
    EXPECT_GT(list->maxContentOffsetY(), 0.0f) << "the rest scroll";
    EXPECT_EQ(list->cellForRow(1)->textLabel()->text(), u8"我就读的小学是什么?");
    // Rows count from zero, so this is the third question.
    ASSERT_TRUE(driver.tap(list->cellForRow(2)));
    EXPECT_EQ(page->qustion->text(), u8"我曾经的小学班主任是谁?");
    EXPECT_FALSE(page->showList);
    harness.tick(15);
    // Closing takes the list and the backdrop off the page but does not destroy them, so the
    // pointer taken earlier can still be asked for its superview.
    EXPECT_EQ(list->superview(), nullptr);
    EXPECT_EQ(page->bgBtn()->superview(), nullptr);

    // A touch outside the open list lands on the backdrop: closed, the question kept, nothing bound.
    ASSERT_TRUE(driver.tap(page->buttonQustion));
    harness.tick(15);
    ASSERT_EQ(page->tableView(), list) << "kept for the next opening";
    ASSERT_TRUE(driver.tap(page->bindButton));
    EXPECT_FALSE(page->showList);
    EXPECT_EQ(page->qustion->text(), u8"我曾经的小学班主任是谁?");
    // The button's first check would have raised a toast for the empty answer, so no toast means
    // the touch did not get through to it.
    EXPECT_TRUE(rowToasts().empty()) << "the bind control was not reached";

    // Beginning to edit the question field closes the open list; the arrow opens it again.
    harness.tick(15);
    ASSERT_TRUE(driver.tap(page->buttonQustion));
    harness.tick(15);
    ASSERT_TRUE(page->showList);
    ASSERT_TRUE(driver.type(page->qustion, u8"我的宠物叫什么?"));
    EXPECT_FALSE(page->showList);
    EXPECT_TRUE(page->answer->isEditing()) << "return moves on to the answer";
    // typeText names no field: it writes into the one being edited, so these calls rely on return
    // moving from the question to the answer and on to the password.
    harness.typeText("answer1", true);
    EXPECT_TRUE(page->password->isEditing());
    harness.tick(10);
    // The form is lifted by 100 while the password is edited and comes down again once return ends
    // the last field.
    EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 100.0f);
    harness.typeText("secret1", true);
    harness.tick(15);
    EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 0.0f);
    EXPECT_EQ(list->superview(), nullptr);
    // A prompt cancelled brings the lifted form down as a confirmed one does.
    for (CustomTextField* f : {page->answer, page->password}) {
        ASSERT_TRUE(driver.tap(f));
        harness.tick(15);
        EXPECT_GT(page->bgScrollView->contentOffsetY(), 0.0f);
        // A fatal check, because the next line calls through this pointer.
        ASSERT_NE(tessel::EditBoxPrompt::openPrompt(), nullptr);
        tessel::EditBoxPrompt::openPrompt()->cancel();
        harness.tick(15);
        EXPECT_FLOAT_EQ(page->bgScrollView->contentOffsetY(), 0.0f) << f->title();
    }
    ASSERT_TRUE(driver.tap(page->buttonQustion));
    EXPECT_TRUE(page->showList);
    harness.tick(15);
    // Opened for the fourth time, the list still has the height of three rows, so opening and
    // closing do not add up.
    EXPECT_EQ(list->frame().h, 111.0f);
}

TEST_F(SdkPagesQuestionBind, BindChecksTheAnswerInBytesAndTheReplyDecides) {
    // kNone marks input that the page itself turns down, where no request may go out. The others
    // say how the service answers a request that was sent.
    enum Reply { kNone, kTaken, kRefused, kWithoutResult };
    struct Row {
        const char* name;
        const char* answer;
        const char* password;
        Reply reply;
        const char* toast;
    };
    // The limit counts two bytes a character: two characters make 4, below 6, and three make 6,
    // just enough. In UTF-8 the same texts would have 6 and 9 bytes and both would pass, so the
    // first row fails if the length is taken from the UTF-8 string.
    const Row rows[] = {
        {"two Chinese characters (4 bytes)", u8"两字", "secret1", kNone, u8"请输入密保答案,长度为6-50位"},
        {"a bad password", u8"三个字", "123", kNone, u8"请输入密码,长度为6-20位"},
        {"refused by the service", u8"三个字", "secret1", kRefused, u8"密保绑定失败"},
        {"a reply without result", u8"三个字", "secret1", kWithoutResult, u8"密保绑定失败"},
        {"three Chinese characters (6 bytes)", u8"三个字", "secret1", kTaken, u8"密保绑定成功"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow({makeUser("plain01", "")}));
        if (row.reply == kRefused)
            ASSERT_TRUE(standin().refusePath("/accounts/accountBind", "busy", 400));
        if (row.reply == kWithoutResult)
            ASSERT_TRUE(standin().answerWithoutResult("/accounts/accountBind"));
        BindMBViewController* page = openBinding(makeUser("plain01", ""));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->name->text(), "plain01") << "the nickname without a phone";
        ASSERT_TRUE(driver.type(page->answer, row.answer));
        // Return in the answer field has moved editing on to the password, which is where this
        // text goes.
        harness.typeText(row.password, true);
        ASSERT_TRUE(driver.tap(page->bindButton));
        if (row.reply == kNone) {
            // The page's own refusals show their toast within the tap, so nothing is waited for.
            // The ticks after it give a request sent by mistake the time to arrive.
            EXPECT_EQ(lastToast(), row.toast);
            settleTicks(5);
            EXPECT_TRUE(standin().requestsTo("/accounts/accountBind").empty());
            continue;
        }
        ASSERT_TRUE(settleUntil([&] { return !lastToast().empty(); }));
        EXPECT_EQ(lastToast(), row.toast);
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        const std::vector<StandinRequest> sent = standin().requestsTo("/accounts/accountBind");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].method, "POST");
        EXPECT_EQ(sent[0].param("security_question"), u8"我的爱好是什么?");
        EXPECT_EQ(sent[0].param("security_answer"), row.answer);
        EXPECT_EQ(sent[0].param("password"), row.password);
        EXPECT_EQ(sent[0].param("type"), "mb");
        EXPECT_EQ(sent[0].signature, "ok");
        EXPECT_EQ(sent[0].authorization.at("oauth_token"), NetManager::shareManager().token.key);
        // Waited for only when the service refuses. The reply without a result is held to no more
        // than the absence of 4041 below.
        if (row.reply == kRefused)
            EXPECT_TRUE(settleUntil([&] { return reported("4042"); }));
        if (row.reply != kTaken) {
            settleTicks(40);
            EXPECT_EQ(topClass(), "BindMBViewController");
            EXPECT_EQ(page->answer->text(), row.answer) << "the fields keep their text";
            EXPECT_FALSE(reported("4041"));
            continue;
        }
        ASSERT_TRUE(settleUntil([&] { return reported("4041"); }));
        pzsdk_testing::StandinUser bound;
        ASSERT_TRUE(standin().user("plain01", bound));
        EXPECT_EQ(bound.question, u8"我的爱好是什么?");
        // Opening the centre has already fetched the info, so the check further down looks for
        // growth over this count and not for a first request.
        const size_t fetches = standin().requestsTo("/account/getProtectInfo").size();
        // Twenty ticks are still inside the second that the page stays after its toast. The next
        // wait allows thirty more for it to leave.
        harness.tick(20);
        EXPECT_EQ(topClass(), "BindMBViewController") << "a second after the toast";
        ASSERT_TRUE(harness.tickUntil([&] { return topClass() == "SettingViewController"; }, 30));
        EXPECT_TRUE(nav_->lastChangeAnimated());
        harness.tick(15);
        EXPECT_TRUE(settleUntil([&] { return standin().requestsTo("/account/getProtectInfo").size() > fetches; }))
            << "the centre asks for the info again";
    }

    // The close button closes the pop-up and runs the dismiss callback once.
    ASSERT_NO_FATAL_FAILURE(freshRow({makeUser("plain01", "")}));
    BindMBViewController* page = openBinding(makeUser("plain01", ""));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(driver.tap(driver.find<SdkButton>("closeButton", page->view())));
    settleTicks(15);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    // Nothing in this fixture sets the count back, so one also means that none of the rows above
    // ran their callback.
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(NetManager::shareManager().dismissBlock);
}

} // namespace sdk_pages_question_bind_test
