// The pay channels without a started client (the screen layer on the drawing
// recording): what each does with an order reply, the web channels' page and
// title choice, the plug-in hand-off, the notes with the settings' numbers, the
// card method codes and the profile entries read into offered channels; and
// one order through the publisher stand-in whose payment page lands on its
// success address and closes back to the payment centre.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AlipayWebViewController.h"
#include "ChargeAliPay.h"
#include "ChargeChannels.h"
#include "ChargeProfileItem.h"
#include "ChargeTenPay.h"
#include "ChargeUPPay.h"
#include "ChargeWebPay.h"
#include "ChargeYeePay.h"
#include "HovTalkingInfo.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzDataSimple.h"
#include "PzSDKValues.h"
#include "RecordingPayPlugin.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "SdkViewController.h"
#include "SdkWebView.h"
#include "app_render.h"
#include "draw_recorder.h"

namespace sdk_pay_channels_test {

using pzsdk_testing::pumpUntil;

// Starts each test with a navigation stack presented on the root screen, holding m_centre as its
// one page. Tests therefore read the stack size as the outcome: 1 means no payment page opened, 2
// means one was pushed. The screen, settings store, drawing record and NetManager are shared by
// the whole process, so SetUp and TearDown reset them between tests.
class ChannelCase : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // asked for here. TearDown still runs afterwards, which is fine because resetting empty
        // pointers does nothing.
        if (HasFatalFailure())
            return;
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
        SdkScreen::resetForTesting();
        SdkUserDefaults::reload();
        // The shared choice outlives a test. Zero is a value neither web channel sets, so a later
        // non-zero value proves that a channel wrote it.
        PzDataSimple::sharedData().num = 0;
        m_centre = std::make_shared<SdkViewController>();
        m_nav = SdkNavigationController::create(m_centre);
        SdkScreen::shared().rootViewController()->presentViewController(m_nav, false);
        settle();
    }
    void TearDown() override {
        // Cleared before the pages are released: a hand-off set by a test may hold a raw pointer
        // to m_centre.
        NetManager::setOrderHandOff(nullptr);
        m_nav.reset();
        m_centre.reset();
        SdkScreen::resetForTesting();
        DrawRecorder::reset();
        NetManager::resetForTesting();
        SdkStandinTest::TearDown();
    }
    // The game's scheduler a frame on, as the root steps it, then the window drawn.
    static void frame() {
        // A fixed step keeps the scheduler independent of the wall clock, however fast the test
        // machine runs.
        SdkScreen::shared().window()->getScheduler()->update(1.0f / 30.0f);
        SdkScreen::shared().onTick(false);
    }
    // Thirty steps of 1/30 s give about one second of scheduler time, so shorter delays started by
    // a call have run out before the checks.
    static void settle() {
        for (int i = 0; i < 30; ++i)
            frame();
    }
    // Null when the top page is of another kind, so callers assert on it before use.
    std::shared_ptr<AlipayWebViewController> topPage() const {
        return std::dynamic_pointer_cast<AlipayWebViewController>(m_nav->topViewController());
    }

    std::shared_ptr<SdkViewController> m_centre;
    std::shared_ptr<SdkNavigationController> m_nav;
};

using SdkPayChannels = ChannelCase;

TEST_F(SdkPayChannels, TheWebChannelsPushAPaymentPageTitledByTheirChoiceOnAnHttpPaymentAddress) {
    // Ends in an open note parameter, so each row can append text that needs escaping. The
    // characters already in it, such as ? & and =, must come through unchanged.
    const std::string page = "https://127.0.0.1:1/pay/page?order=1&channel=6&note=";
    const struct {
        const char* name;
        std::shared_ptr<ChargeMethod> channel;
        int num;
        const char* title;
    } rows[] = {
        {"Alipay", std::make_shared<ChargeAliPay>(), 1, u8"支付宝支付"},
        {"TenPay", std::make_shared<ChargeTenPay>(), 2, u8"财付通支付"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the page the previous row pushed; otherwise the second row would find three pages
        // instead of two.
        m_nav->popToRootViewControllerAnimated(false);
        PzDataSimple::sharedData().num = 0;
        // A braced list whose entries are all pairs starting with a string becomes a JSON object,
        // so this is a reply with two named fields.
        row.channel->showPayWithOrder("PZ1", m_centre.get(), {{"id", "PZ1"}, {"payment_url", page + u8"中 文"}});
        settle();
        ASSERT_EQ(m_nav->viewControllers().size(), 2u);
        const std::shared_ptr<AlipayWebViewController> pushed = topPage();
        ASSERT_NE(pushed, nullptr);
        EXPECT_EQ(PzDataSimple::sharedData().num, row.num);
        // Each Chinese character is three UTF-8 bytes and the space is one, giving seven escapes:
        // E4 B8 AD, 20, E6 96 87.
        EXPECT_EQ(pushed->url, page + "%E4%B8%AD%20%E6%96%87") << "escaped for UTF-8, the rest as it stands";
        pushed->view();
        EXPECT_EQ(pushed->title(), row.title);
    }

    // Another choice gives a page without a title.
    m_nav->popToRootViewControllerAnimated(false);
    // Neither channel's number (they use 1 and 2). The address is the usable one from above, so
    // only the choice can account for the empty title.
    PzDataSimple::sharedData().num = 7;
    auto plain = std::make_shared<AlipayWebViewController>();
    plain->url = page;
    m_nav->pushViewController(plain, false);
    plain->view();
    EXPECT_EQ(plain->title(), "");
}

TEST_F(SdkPayChannels, NoPageOpensWithoutAUsableAddressAndTheCardChannelOpensNothing) {
    // A default-constructed json is null, which stands for a reply that carried no result at all.
    const nlohmann::json kNone;
    const struct {
        const char* name;
        nlohmann::json info;
    } rows[] = {
        {"no result", kNone},
        {"no payment_url", {{"id", "PZ1"}, {"extra", "TN1"}}},
        {"payment_url not a text", {{"payment_url", 5}}},
        {"another scheme", {{"payment_url", "javascript:alert(1)"}}},
        {"a file address", {{"payment_url", "file:///etc/passwd"}}},
    };
    ChargeAliPay alipay;
    ChargeTenPay tenpay;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PzDataSimple::sharedData().num = 0;
        // Both channels run before the frames are stepped, so a page from either would raise the
        // stack above 1, and a choice written by either would show in num.
        alipay.showPayWithOrder("PZ1", m_centre.get(), row.info);
        tenpay.showPayWithOrder("PZ1", m_centre.get(), row.info);
        settle();
        EXPECT_EQ(m_nav->viewControllers().size(), 1u);
        EXPECT_EQ(PzDataSimple::sharedData().num, 0) << "the choice is set only for a page that opens";
    }
    ChargeYeePay card;
    // The address is a usable one here, so the absence of a page comes from the channel itself.
    // The base ChargeMethod gets the same reply and must do nothing as well.
    card.showPayWithOrder("PZ1", m_centre.get(), {{"id", "PZ1"}, {"payment_url", "https://127.0.0.1:1/pay"}});
    ChargeMethod base;
    base.showPayWithOrder("PZ1", m_centre.get(), {{"id", "PZ1"}, {"payment_url", "https://127.0.0.1:1/pay"}});
    settle();
    EXPECT_EQ(m_nav->viewControllers().size(), 1u);
}

TEST_F(SdkPayChannels, TheCardNetworkChannelHandsItsTransactionToThePlugInAndLogsTheResult) {
    // Held by a shared pointer because the channel can name itself as the plug-in's delegate only
    // when it has a shared owner; the unowned channel at the end shows the other case.
    auto channel = std::make_shared<ChargeUPPay>();
    testing::internal::CaptureStderr();
    channel->showPayWithOrder("PZ1", m_centre.get(), {{"extra", "TN1"}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no payment plug-in"), std::string::npos)
        << "one log line when none is installed";
    // From here on the recording plug-in receives the hand-offs. It must not be declared earlier,
    // because the first call checks the case with none installed. Its calls add up over the rest
    // of the test.
    pzsdk_testing::RecordingPayPlugin plugin;
    channel->showPayWithOrder("PZ1", m_centre.get(), {{"id", "PZ1"}});
    channel->showPayWithOrder("PZ1", m_centre.get(), nlohmann::json());
    EXPECT_TRUE(plugin.calls.empty()) << "no transaction number, nothing handed on";

    channel->showPayWithOrder("PZ1", m_centre.get(), {{"id", "PZ1"}, {"extra", "TN-PZ1"}});
    ASSERT_EQ(plugin.calls.size(), 1u);
    EXPECT_EQ(plugin.calls[0].transactionNumber, "TN-PZ1");
    EXPECT_EQ(plugin.calls[0].mode, "00");
    EXPECT_EQ(plugin.calls[0].viewController, m_centre.get());

    // Capturing starts before the report so the log line falls inside it. Only one stderr capture
    // may be open at a time, and the earlier one was already closed by reading it.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(plugin.report("success"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("success"), std::string::npos) << log;
    EXPECT_EQ(m_nav->viewControllers().size(), 1u);

    // Releases the test's reference. The report then failing shows that the plug-in does not keep
    // its delegate alive.
    channel.reset();
    EXPECT_FALSE(plugin.report("late")) << "a channel gone hears nothing";

    ChargeUPPay unowned; // no shared owner: handed on, but without a delegate
    // The transaction number may also arrive as a JSON number: 42 is handed on as the text "42".
    unowned.showPayWithOrder("PZ2", m_centre.get(), {{"extra", 42}});
    ASSERT_EQ(plugin.calls.size(), 2u);
    EXPECT_EQ(plugin.calls[1].transactionNumber, "42");
    EXPECT_FALSE(plugin.report("x"));
}

TEST_F(SdkPayChannels, TheNotesReadAsGivenWithTheSettingsNumbersInTheirPlaces) {
    // The last argument overwrites a value already in the environment. All four are set and
    // reloaded before the rows build their channels, so the numbers are in place whenever a
    // channel reads them. Each value differs, so one landing in the wrong note would show.
    setenv("PZSDK_TENPAY_SERVICE_PHONE", "0755-1", 1);
    setenv("PZSDK_UNIONPAY_SERVICE_PHONE", "95516", 1);
    setenv("PZSDK_UNIONPAY_WEB_ADDRESS", "https://union.example.invalid/", 1);
    setenv("PZSDK_SERVICE_PHONE", "400-1", 1);
    SdkSettings::reload();
    const struct {
        std::shared_ptr<ChargeMethod> channel;
        const char* id;
        std::string desc;
    } rows[] = {
        {std::make_shared<ChargeAliPay>(), "6",
         u8"1. 若在支付宝官方页面出现支付问题，可拨打支付宝客服热线：95188 或 0571-88156688。\n"
         u8"2. 支付完成后，建议您在3-5分钟后查看到账情况。"},
        {std::make_shared<ChargeTenPay>(), "23",
         u8"1. 若在财付通官方页面出现支付问题，可拨打财付通客服热线：0755-1。\n"
         u8"2. 支付完成后，建议您在3-5分钟后查看到账情况。"},
        {std::make_shared<ChargeYeePay>(), "41",
         u8"手机充值卡支付注意事项\n"
         u8"1. 支持全国通用的移动充值卡、全国通用的联通一卡充、全国通用的电信充值卡，充值时请务必输入正确的卡号和密码。"
         u8"目前不支持地方卡，省内卡，区域卡。注：充值卡说明如果标有可在全国范围（港澳台除外）使用，即可以进行充值。\n"
         u8"2. 请您选择充值卡面额相符合的充值金额，以免造成充值失败或卡内资金损失，由此造成的损失由用户承担，"
         u8"岚舟游戏不承担任何责任！\n"
         u8"3. 由于网络原因，充值到账可能存在延时，若10分钟内未到账或其他充值卡充值问题请联系岚舟客服：400-1"},
        {std::make_shared<ChargeUPPay>(), "27",
         u8"1. 银联在线安全支付基于无卡通道实现接入银行全覆盖，结合支付验证要素及银联安全认证，"
         u8"构筑用户随时随地、安全便捷的支付体验。\n"
         u8"2. 银联卡支付方式允许无需开通网银，直接在支付页面输入银联卡密码即可完成支付。\n"
         u8"3. 若在银联在线官方页面出现支付问题，可拨打银联客服热线：95516或直接访问银联在线官网"
         u8"https://union.example.invalid/"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.channel->methodId, row.id);
        EXPECT_EQ(row.channel->desc, row.desc);
    }
    // The loop above uses EXPECT, which does not return on a mismatch, so this cleanup is still
    // reached. The reload after it is needed too, or the settings would keep the test's values for
    // later tests.
    for (const char* name : {"PZSDK_TENPAY_SERVICE_PHONE", "PZSDK_UNIONPAY_SERVICE_PHONE", "PZSDK_UNIONPAY_WEB_ADDRESS",
                             "PZSDK_SERVICE_PHONE"})
        unsetenv(name);
    SdkSettings::reload();
}

// Both lengths must match as a pair. 17/18 gives "3" and 15/19 gives "4", but 17/19, which mixes
// the two, gives an empty code, as do the swapped 18/17 and two empty texts.
TEST(SdkPayChannelsCards, TheCardMethodFollowsTheTwoLengths) {
    const struct {
        size_t card, pwd;
        const char* method;
    } rows[] = {
        {17, 18, "3"}, {15, 19, "4"}, {19, 18, "5"}, {18, 18, ""}, {17, 19, ""}, {0, 0, ""}, {18, 17, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.card) + "/" + std::to_string(row.pwd));
        EXPECT_EQ(ChargeYeePay::paymenthodWithCard(std::string(row.card, '1'), std::string(row.pwd, '2')), row.method);
    }
}

TEST(SdkPayChannelsProfile, EntriesBecomeItemsAndOnlyTheSupportedChannelsAreOfferedInTheServicesOrder) {
    // Eight entries: four for supported channels (41, 6, 23 and 6 again), two readable ones
    // without a supported channel (99 and 27), one whose identifier is an object, and one that is
    // not an object at all.
    const nlohmann::json result = nlohmann::json::parse(u8R"([
        {"name": "充值卡", "identifier": 41, "list_values": [10, "30", 50], "default_value": 50, "max_value": "500",
         "support_values": [10], "codes": ["a"]},
        {"name": "支付宝", "identifier": 6, "list_values": "10,30", "default_value": "30"},
        {"name": "其他", "identifier": 99, "list_values": [1]},
        {"name": "银联", "identifier": 27, "list_values": [1]},
        {"name": "坏的", "identifier": {"n": 1}},
        "not an entry",
        {"name": "财付通", "identifier": "23", "list_values": [10, null, true, 2147483647, -2147483648]},
        {"name": "又一个支付宝", "identifier": 6}
    ])");
    const std::vector<std::shared_ptr<ChargeMethod>> methods = chargeSupportedMethods();
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[0]->methodId, "6");
    EXPECT_EQ(methods[1]->methodId, "23");
    EXPECT_EQ(methods[2]->methodId, "41");

    std::vector<std::shared_ptr<ChargeProfileItem>> items, offered;
    // Fills two lists: items takes every readable entry, 8 - 2 = 6, and offered takes those with a
    // supported channel, 6 - 2 = 4. Offered keeps the reply's order, not that of methods, and the
    // repeated 6 stays as a second entry.
    chargeOfferedItems(result, methods, items, offered);
    ASSERT_EQ(items.size(), 6u) << "the two unreadable entries dropped";
    ASSERT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered[0]->identifier, "41");
    EXPECT_EQ(offered[1]->identifier, "6");
    EXPECT_EQ(offered[2]->identifier, "23");
    EXPECT_EQ(offered[3]->identifier, "6");
    EXPECT_EQ(offered[0]->payMethod, methods[2]);
    EXPECT_EQ(offered[1]->payMethod, offered[3]->payMethod) << "one channel object per channel";
    EXPECT_EQ(items[2]->identifier, "99");
    // An entry without a supported channel is kept with a null payMethod, so code walking items
    // must check it.
    EXPECT_EQ(items[2]->payMethod, nullptr);

    const ChargeProfileItem& card = *offered[0];
    EXPECT_EQ(card.name, u8"充值卡");
    // Numbers and texts in list_values both end up as text. The extra parentheses stop the macro
    // from splitting the braced list at its commas.
    EXPECT_EQ(card.values, (std::vector<std::string>{"10", "30", "50"}));
    EXPECT_EQ(card.defaultValue, "50");
    EXPECT_EQ(card.maxValue, "500");
    // Unlike values, these two fields keep the JSON they came with, so the numbers inside stay
    // numbers.
    EXPECT_EQ(card.supportValues, nlohmann::json::parse("[10]"));
    EXPECT_EQ(card.codes, nlohmann::json::parse(R"(["a"])"));
    EXPECT_TRUE(offered[1]->values.empty()) << "list_values not an array counts as missing";
    // The null and the true are skipped, while the two limits of a 32-bit integer keep all their
    // digits and sign.
    EXPECT_EQ(offered[2]->values, (std::vector<std::string>{"10", "2147483647", "-2147483648"}));

    // The vectors still hold 6 and 4 entries from the first call. A result that is not an array
    // must leave both empty, so the function replaces their contents instead of appending.
    chargeOfferedItems(nlohmann::json::object(), methods, items, offered);
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(offered.empty());
}

TEST_F(SdkPayChannels, AnOrderThroughTheStandinOpensThePaymentPageThatClosesOnItsSuccessAddress) {
    PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    HovTalkingInfo::shareInstance() = HovTalkingInfo();
    NetManager::resetForTesting();
    ASSERT_TRUE(standin().addUser({"hero01", "secret1", "", "", ""}));
    bool loggedIn = false;
    // A null error means success. A refused login leaves the flag false, so the wait below fails
    // and the test stops there.
    NetManager::shareManager().loginWithName("hero01", "secret1", "0",
                                             [&](const nlohmann::json&, const SdkError* e) { loggedIn = !e; });
    ASSERT_TRUE(pumpUntil([&] { return loggedIn; }));

    auto channel = std::make_shared<ChargeAliPay>();
    SdkViewController* centre = m_centre.get();
    // The captured channel stays alive as long as the hand-off does, while the centre is only
    // pointed to and remains owned by the fixture.
    NetManager::setOrderHandOff([channel, centre](const std::string& orderId, const nlohmann::json& info) {
        channel->showPayWithOrder(orderId, centre, info);
    });
    int replies = 0;
    NetManager::shareManager().createPaymentsWithServerid("s1", 6.0f, "p", "x", "6",
                                                          [&](const nlohmann::json&, const SdkError*) { ++replies; });
    // The condition steps a frame on each try, because the page is pushed and later closed by work
    // that needs frames as well as network replies.
    ASSERT_TRUE(pumpUntil([&] {
        frame();
        return m_nav->viewControllers().size() == 2u;
    }));
    // The caller's own callback is answered once in addition to the hand-off, not in place of it.
    EXPECT_EQ(replies, 1);
    // This shared pointer keeps the page alive after the stack pops it, so its web view can still
    // be examined at the end.
    const std::shared_ptr<AlipayWebViewController> page = topPage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->url.find("/pay/page?order="), std::string::npos);
    ASSERT_TRUE(pumpUntil([&] {
        frame();
        return m_nav->viewControllers().size() == 1u;
    })) << "closed back to the centre";
    ASSERT_NE(page->webView(), nullptr);
    EXPECT_NE(page->webView()->currentAddress().find("alipayweb_url_success"), std::string::npos);
    EXPECT_EQ(standin().requestsTo("/pay/alipayweb_url_success").size(), 1u);
}

} // namespace sdk_pay_channels_test
