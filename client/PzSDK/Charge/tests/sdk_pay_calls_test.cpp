// The payment calls against the publisher stand-in over loopback HTTPS with the
// test authority, the SDK logged in through the HTTP API: the profile, the
// orders in both forms and where their replies go, the help request, the
// product id and price texts; and the help document's cache refreshed from the
// help answers.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HovTalkingInfo.h"
#include "NetManager.h"
#include "PayHelpCache.h"
#include "PublisherStandin.h"
#include "PzSDKValues.h"
#include "SdkFiles.h"
#include "SdkHelper.h"
#include "SdkHttpTransport.h"
#include "SdkUserDefaults.h"

namespace sdk_pay_calls_test {

using pzsdk_testing::pumpUntil;
using pzsdk_testing::StandinRequest;

// What the completions and the order hand-off saw, in the order they saw it.
struct Seen {
    std::vector<std::string> events;
    int calls = 0;
    nlohmann::json result;
    bool failed = false;
    SdkError error;
    int handOffs = 0;
    std::string orderId;
    nlohmann::json info;
};

SdkCompletion into(std::shared_ptr<Seen> seen, const std::string& name = "completion") {
    return [seen, name](const nlohmann::json& result, const SdkError* error) {
        seen->events.push_back(name);
        ++seen->calls;
        seen->result = result;
        seen->failed = error != nullptr;
        if (error != nullptr)
            seen->error = *error;
    };
}

class PayCase : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SdkUserDefaults::reload();
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        HovTalkingInfo::shareInstance() = HovTalkingInfo();
        NetManager::resetForTesting();
        m_seen = std::make_shared<Seen>();
        std::shared_ptr<Seen> seen = m_seen;
        NetManager::setOrderHandOff([seen](const std::string& orderId, const nlohmann::json& info) {
            seen->events.push_back("hand-off");
            ++seen->handOffs;
            seen->orderId = orderId;
            seen->info = info;
        });
    }
    void TearDown() override {
        SdkStandinTest::TearDown();
        NetManager::setOrderHandOff(nullptr);
        NetManager::resetForTesting();
    }
    NetManager& net() { return NetManager::shareManager(); }

    void logIn() {
        ASSERT_TRUE(standin().addUser({"hero01", "secret1", "13912345678", "", ""}));
        auto out = std::make_shared<Seen>();
        net().loginWithName("hero01", "secret1", "0", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        ASSERT_FALSE(out->failed);
        // The login's own reports go before the payment calls start.
        ASSERT_TRUE(pumpUntil([&] { return !standin().requestsTo("/ios/device_info").empty(); }));
    }
    std::vector<StandinRequest> orders() { return standin().requestsTo("/payments/create"); }

    std::shared_ptr<Seen> m_seen;
};

using SdkPayCalls = PayCase;

TEST_F(SdkPayCalls, TheProfileIsASignedGetOfSixParametersAndItsReplyReachesTheCompletion) {
    logIn();
    auto out = std::make_shared<Seen>();
    net().payProfileWithBlock(into(out));
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));

    const std::vector<StandinRequest> sent = standin().requestsTo("/paymentprofile");
    ASSERT_EQ(sent.size(), 1u);
    const StandinRequest& r = sent[0];
    EXPECT_EQ(r.service, "payment");
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.names(),
              (std::vector<std::string>{"game_id", "channel_id", "type", "pack_ver", "cli_ver", "auth_game_type"}));
    EXPECT_EQ(r.param("game_id"), "3001") << "the login record's";
    EXPECT_EQ(r.param("channel_id"), "appstore");
    EXPECT_EQ(r.param("type"), "0");
    EXPECT_EQ(r.param("pack_ver"), "1.1.0");
    EXPECT_EQ(r.param("cli_ver"), "1.1.0");
    EXPECT_EQ(r.param("auth_game_type"), "1");
    EXPECT_EQ(r.authorization.at("realm"), "") << "no realm";
    EXPECT_EQ(r.signature, "ok");
    EXPECT_EQ(r.signatureV2, "ok");
    EXPECT_EQ(r.status, 200);

    EXPECT_FALSE(out->failed);
    ASSERT_TRUE(out->result.contains("result"));
    ASSERT_TRUE(out->result["result"].is_array());
    EXPECT_EQ(out->result["result"].size(), 3u);
    EXPECT_EQ(out->result["result"][0]["identifier"], 6);
}

TEST_F(SdkPayCalls, AProfileThatIsNotJsonOrIsDroppedGivesTheCompletionAnError) {
    logIn();
    {
        SCOPED_TRACE("not JSON: the whole body is the domain");
        ASSERT_TRUE(standin().answerNotJson("/paymentprofile"));
        auto out = std::make_shared<Seen>();
        net().payProfileWithBlock(into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        ASSERT_TRUE(out->failed);
        EXPECT_EQ(out->error.code, -1);
        EXPECT_EQ(out->error.domain, "<html><body>not json</body></html>");
        EXPECT_TRUE(out->result.is_null());
    }
    {
        SCOPED_TRACE("a dropped connection: the transport's error");
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().closePath("/paymentprofile"));
        auto out = std::make_shared<Seen>();
        net().payProfileWithBlock(into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        ASSERT_TRUE(out->failed);
        EXPECT_LT(out->error.code, -1000) << "a transport code, not a server text";
        EXPECT_TRUE(out->result.is_null());
    }
}

TEST_F(SdkPayCalls, BothOrderFormsAreSignedPostsInTheirOrderAndTheReplyGoesToTheCompletionThenTheChannel) {
    logIn();
    net().createPaymentsWithServerid(u8"一区", 6.0f, u8"购买元宝60个", "zoneid=1&uin=9", "6", into(m_seen));
    ASSERT_TRUE(pumpUntil([&] { return m_seen->handOffs > 0; }));
    testing::internal::CaptureStderr();
    net().createPaymentsWithServerid("s1", 30.0f, "", "x", "3", "12345678901234567", "123456789012345678",
                                     into(m_seen));
    const bool answered = pumpUntil([&] { return m_seen->handOffs > 1; });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(answered);
    EXPECT_NE(log.find("id " + m_seen->orderId), std::string::npos) << "the order id is logged";
    for (const std::string& secret : {std::string("12345678901234567"), std::string("123456789012345678"),
                                      m_seen->info.value("payment_url", "?"), m_seen->info.value("extra", "?")})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << " in the log";

    const std::vector<StandinRequest> sent = orders();
    ASSERT_EQ(sent.size(), 2u);
    const std::vector<std::string> twelve = {"type",         "quantity",       "price",     "extral_info",
                                             "server_id",    "channel_id",     "paymethod", "product_id",
                                             "product_name", "auth_game_type", "cli_ver",   "p_version"};
    std::vector<std::string> fourteen = twelve;
    fourteen.push_back("card_no");
    fourteen.push_back("card_pwd");
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "short form" : "card form");
        const StandinRequest& r = sent[i];
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.names(), i == 0 ? twelve : fourteen);
        EXPECT_EQ(r.authorization.at("realm"), standin().paymentBaseUrl());
        EXPECT_EQ(r.signature, "ok") << "over the OAuth pairs only";
        EXPECT_EQ(r.signatureV2, "ok") << "over every parameter";
        EXPECT_EQ(r.param("type"), "8");
        EXPECT_EQ(r.param("quantity"), "1");
        EXPECT_EQ(r.param("channel_id"), "appstore");
        EXPECT_EQ(r.param("auth_game_type"), "1");
        EXPECT_EQ(r.param("cli_ver"), "1.0.0");
        EXPECT_EQ(r.param("p_version"), "1");
    }
    EXPECT_EQ(sent[0].param("price"), "6") << "not 6.0";
    EXPECT_EQ(sent[0].param("server_id"), u8"一区");
    EXPECT_EQ(sent[0].param("extral_info"), "zoneid=1&uin=9");
    EXPECT_EQ(sent[0].param("paymethod"), "6");
    EXPECT_EQ(sent[0].param("product_name"), u8"购买元宝60个");
    EXPECT_EQ(sent[1].param("price"), "30");
    EXPECT_EQ(sent[1].param("paymethod"), "3");
    EXPECT_EQ(sent[1].param("card_no"), "12345678901234567");
    EXPECT_EQ(sent[1].param("card_pwd"), "123456789012345678");
    EXPECT_TRUE(sent[1].has("product_name")) << "an empty name still goes, so both signatures see one set";

    EXPECT_EQ(m_seen->events, (std::vector<std::string>{"completion", "hand-off", "completion", "hand-off"}));
    EXPECT_FALSE(m_seen->failed);
    const std::string id = m_seen->result["result"]["id"];
    EXPECT_EQ(m_seen->orderId, id);
    EXPECT_EQ(m_seen->info, m_seen->result["result"]);
    EXPECT_EQ(m_seen->info["extra"], "TN" + id);
    EXPECT_NE(m_seen->info.value("payment_url", "").find("/pay/page?"), std::string::npos);
}

TEST_F(SdkPayCalls, OrdersAtOneClockTimeShareTheProductIdAndTheLaterCompletionTakesBothReplies) {
    logIn();
    auto first = std::make_shared<Seen>();
    auto later = std::make_shared<Seen>();
    clock.set(1700000123456ull); // ticks move the clock (a sleep advances it), so each send sets it
    net().createPaymentsWithServerid("s1", 6.0f, "a", "x", "6", into(first));
    net().createPaymentsWithServerid("s1", 12.0f, "b", "x", "6", into(later));
    ASSERT_TRUE(pumpUntil([&] { return m_seen->handOffs == 2; }));
    EXPECT_EQ(first->calls, 0) << "replaced by the later order";
    EXPECT_EQ(later->calls, 2);

    clock.set(1700000123457ull);
    net().createPaymentsWithServerid("s1", 6.0f, "c", "x", "6", into(later));
    ASSERT_TRUE(pumpUntil([&] { return m_seen->handOffs == 3; }));
    const std::vector<StandinRequest> sent = orders();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].param("product_id"), "17000001234560") << "tenths of a millisecond since 1970";
    EXPECT_EQ(sent[1].param("product_id"), sent[0].param("product_id"));
    EXPECT_EQ(sent[2].param("product_id"), "17000001234570");
}

TEST_F(SdkPayCalls, AReplyWithoutResultReachesTheChannelEmptyAndADroppedOrderReachesNobody) {
    logIn();
    ASSERT_TRUE(standin().setSwitch(R"({"order_reply": "no_result"})"));
    net().createPaymentsWithServerid("s1", 6.0f, "a", "x", "6", into(m_seen));
    ASSERT_TRUE(pumpUntil([&] { return m_seen->handOffs == 1; }));
    EXPECT_EQ(m_seen->events, (std::vector<std::string>{"completion", "hand-off"}));
    EXPECT_EQ(m_seen->result["err_detail"], u8"订单创建失败");
    EXPECT_EQ(m_seen->orderId, "");
    EXPECT_TRUE(m_seen->info.is_null());

    ASSERT_TRUE(standin().reset());
    ASSERT_TRUE(standin().closePath("/payments/create"));
    m_seen->events.clear();
    net().createPaymentsWithServerid("s1", 6.0f, "a", "x", "6", into(m_seen));
    ASSERT_TRUE(pumpUntil([&] { return orders().size() == 1; }));
    // The failure is posted to the main thread after the record: a bounded run
    // of ticks lets it arrive, then nothing may have been called.
    pumpUntil([] { return false; }, 300);
    EXPECT_TRUE(m_seen->events.empty());
}

TEST_F(SdkPayCalls, TheHelpRequestGoesOutUnsignedWithItsVersionEncoded) {
    auto out = std::make_shared<Seen>();
    net().payProfileHelpWithVersion("3 a&b", into(out));
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
    const std::vector<StandinRequest> sent = standin().requestsTo("/paymentprofile/help");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_FALSE(sent[0].hasAuthorization);
    EXPECT_EQ(sent[0].query, "version=3%20a%26b");
    EXPECT_EQ(sent[0].param("version"), "3 a&b");
    EXPECT_FALSE(out->failed);
    EXPECT_EQ(out->result["version"], "1");

    ASSERT_TRUE(standin().answerPath("/paymentprofile/help", 500, "{}"));
    net().payProfileHelpWithVersion("0", into(out));
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 1; }));
    EXPECT_TRUE(out->failed);
    EXPECT_EQ(out->error.code, kSdkHttpBadStatus);
}

TEST(SdkPayCallsText, PricesAreTheirShortestDecimalText) {
    const struct {
        float price;
        const char* text;
    } rows[] = {
        {6.0f, "6"},
        {12.0f, "12"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {0.0f, "0"},
        {static_cast<float>(INT32_MAX), "2147483648"},
        {static_cast<float>(INT32_MIN), "-2147483648"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(NetManager::priceText(row.price), row.text);
    }
}

// The help cache: a stored version and document, then one answer.

class HelpCacheCase : public PayCase {
protected:
    void store(const std::string& version, const std::string& document) {
        SdkUserDefaults::setString(pay_help_cache::kVersionKey, version);
        ASSERT_TRUE(SdkUserDefaults::synchronize());
        ASSERT_TRUE(sdkWriteFileAtomically(htmlPath(), document));
    }
    void answer(const std::string& helpObject) {
        ASSERT_TRUE(standin().setSwitch(R"({"payment_help": )" + helpObject + "}"));
    }
    // Runs one refresh to its end; the version the stand-in was asked for.
    std::string refresh() {
        bool done = false;
        pay_help_cache::refresh([&] { done = true; });
        EXPECT_TRUE(pumpUntil([&] { return done; }));
        const std::vector<StandinRequest> asked = standin().requestsTo("/paymentprofile/help");
        return asked.empty() ? std::string("(none)") : asked.back().param("version");
    }
    static std::string document() {
        std::string text;
        pay_help_cache::readDocument(text);
        return text;
    }
    static std::string version() {
        std::string v;
        SdkUserDefaults::stringForKey(pay_help_cache::kVersionKey, v);
        return v;
    }
};

using SdkPayHelp = HelpCacheCase;

TEST_F(SdkPayHelp, ANewerVersionReplacesTheDocumentAndAnOlderOrEqualOneChangesNothing) {
    const struct {
        const char* stored;
        const char* answerVersion;
        bool replaced;
    } rows[] = {
        {"3", "5", true},
        {"3", "3", false},
        {"3", "2", false},
        {"2147483647", "2147483648", true}, // compared in 64 bits
        {"2147483647", "-2147483648", false},
        {"-2147483648", "2147483647", true},
        {"3", "99999999999999999999999", true}, // saturates, still newer
        {"3", "v9", false},                     // no leading digits: 0
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.stored) + " then " + row.answerVersion);
        ASSERT_TRUE(standin().reset());
        store(row.stored, "<p>old</p>");
        answer(std::string(R"({"version": ")") + row.answerVersion + R"(", "content": "<p>new</p>"})");
        EXPECT_EQ(refresh(), row.stored);
        EXPECT_EQ(document(), row.replaced ? "<p>new</p>" : "<p>old</p>");
        SdkUserDefaults::reload(); // what was synchronised, as the next start reads it
        EXPECT_EQ(version(), row.replaced ? row.answerVersion : row.stored);
    }
    struct stat st {};
    ASSERT_EQ(::stat(htmlPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SdkPayHelp, WithoutADocumentZeroIsAskedAndAnyAnswerIsWritten) {
    store("3", "<p>old</p>");
    ASSERT_EQ(::unlink(htmlPath().c_str()), 0);
    answer(R"({"version": 2, "content": "<p>fresh</p>"})");
    EXPECT_EQ(refresh(), "0");
    EXPECT_EQ(document(), "<p>fresh</p>");
    EXPECT_EQ(version(), "2") << "a number is stored as its text";

    ASSERT_TRUE(standin().reset());
    store("7", "");
    answer(R"({"version": "1", "content": "<p>again</p>"})");
    EXPECT_EQ(refresh(), "7");
    EXPECT_EQ(document(), "<p>again</p>") << "an empty document is always replaced";
}

TEST_F(SdkPayHelp, AnErrorOrAnAnswerWithoutContentChangesNothing) {
    const struct {
        const char* name;
        const char* help; // the help answer, or null for a dropped connection
    } rows[] = {
        {"dropped", nullptr},
        {"no content", R"({"version": "9"})"},
        {"content not a text", R"({"version": "9", "content": 5})"},
        {"not an object", R"([])"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(standin().reset());
        store("3", "<p>old</p>");
        if (row.help == nullptr)
            ASSERT_TRUE(standin().closePath("/paymentprofile/help"));
        else if (row.help[0] == '[')
            ASSERT_TRUE(standin().answerPath("/paymentprofile/help", 200, row.help));
        else
            answer(row.help);
        EXPECT_EQ(refresh(), "3");
        EXPECT_EQ(document(), "<p>old</p>");
        EXPECT_EQ(version(), "3");
    }
}

} // namespace sdk_pay_calls_test
