// The signed request: fixed vectors for the base string, the signature and the
// header; what a preparation signs and when; the second signature; parameters
// through the query and the body; the token replies; the User-Agent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "OAHovURLRequest.h"
#include "PzSDKValues.h"
#include "PzUUID.h"
#include "SdkHelper.h"
#include "SdkSettings.h"
#include "app_os.h"
#include "fake_clock.h"

namespace {

// Each fixed base string and signature below was computed with these values, so changing one
// character here changes every expected signature.
const char kStamp[] = "1700000000";
const char kNonce[] = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
const OAConsumer kConsumer = {"0123456789abcdef0123", "fedcba9876543210fedc"};

// Gives each test a still clock, an empty temporary directory as both data and resource root, and
// a known channel, so that what a request signs depends only on the test's own input.
class SdkSigning : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // array.
        char pattern[] = "/tmp/lumora-sdk-signing-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_base = pattern;
        appSetAppDataRoot(m_base);
        appSetResRoot(m_base);
        // The channel is state of the whole process, and one test below sets it to "other";
        // setting it here keeps the tests independent of their order.
        PzSDKValues::current().channel = "appstore";
    }
    void TearDown() override {
        // With an error code passed in, a failed removal does not throw out of the teardown. The
        // reload then drops settings read from environment variables that a test has since unset.
        std::error_code ec;
        std::filesystem::remove_all(m_base, ec);
        SdkSettings::reload();
    }
    // Overrides the stamp and nonce taken at creation, which makes the signature repeatable. The
    // request stays a GET until the caller sets another method.
    static OAHovURLRequest fixed(const std::string& url, const OAToken* token, const std::string& realm) {
        OAHovURLRequest request(url, kConsumer, token, realm);
        request.setTimestampAndNonce(kStamp, kNonce);
        return request;
    }

    std::string m_base;
    // The 999 milliseconds past the second matter: cutting them off gives 1700000000, while
    // rounding would give 1700000001 and fail the creation test.
    lumora_test::FakeClock m_clock{1700000000999ull};
};

TEST_F(SdkSigning, FixedVectorsGiveTheBaseStringSignatureAndHeader) {
    {
        OAHovURLRequest request =
            fixed("https://127.0.0.1:8443/oauth/request_token", nullptr, "https://127.0.0.1:8443/");
        // The method is the first part of the base string, so it has to be set before prepare()
        // signs.
        request.setHTTPMethod("POST");
        // Method, address and joined parameters are each encoded and then joined by a bare "&".
        // Inside the parameter part "=" therefore shows as %3D and "&" as %26.
        EXPECT_EQ(
            request._signatureBaseString(),
            "POST&https%3A%2F%2F127.0.0.1%3A8443%2Foauth%2Frequest_token&oauth_consumer_key%3D0123456789abcdef0123"
            "%26oauth_nonce%3D6F9619FF-8B86-D011-B42D-00C04FC964FF%26oauth_signature_method%3DHMAC-SHA1"
            "%26oauth_timestamp%3D1700000000%26oauth_version%3D1.0");
        request.prepare();
        EXPECT_EQ(request.signature(), "SxFfIiaUKrxKBGh2+NuvBLa2r3g=");
        // An HMAC-SHA1 digest has 20 bytes, which base64 writes as 28 characters including one "="
        // of padding.
        EXPECT_EQ(request.signature().size(), 28u);
        EXPECT_EQ(OAHovURLRequest::sign(request._signatureBaseString(), kConsumer.secret, ""), request.signature())
            << "the empty token's key is the encoded consumer secret and \"&\"";
        // The raw signature is encoded once more for the header: its "+" becomes %2B and its "="
        // becomes %3D. With no token there is no oauth_token field at all.
        EXPECT_EQ(request.valueForHTTPHeaderField("Authorization"),
                  "OAuth realm=\"https%3A%2F%2F127.0.0.1%3A8443%2F\", oauth_consumer_key=\"0123456789abcdef0123\", "
                  "oauth_signature_method=\"HMAC-SHA1\", oauth_signature=\"SxFfIiaUKrxKBGh2%2BNuvBLa2r3g%3D\", "
                  "oauth_timestamp=\"1700000000\", oauth_nonce=\"6F9619FF-8B86-D011-B42D-00C04FC964FF\", "
                  "oauth_version=\"1.0\"");
    }
    {
        const OAToken token = {"tk", "ts", ""};
        OAHovURLRequest request = fixed("https://127.0.0.1:8443/x", &token, "");
        request.setHTTPMethod("POST");
        request.setParameters({{"a", "1"}, {"a-b", "2"}});
        // "-" is 0x2D and "=" is 0x3D, so comparing "a-b=2" with "a=1" is settled at the second
        // character. Sorting by name alone would put "a" first and change the signature.
        EXPECT_EQ(request._signatureBaseString(),
                  "POST&https%3A%2F%2F127.0.0.1%3A8443%2Fx&a-b%3D2%26a%3D1%26oauth_consumer_key%3D0123456789abcdef0123"
                  "%26oauth_nonce%3D6F9619FF-8B86-D011-B42D-00C04FC964FF%26oauth_signature_method%3DHMAC-SHA1"
                  "%26oauth_timestamp%3D1700000000%26oauth_token%3Dtk%26oauth_version%3D1.0")
            << "whole pairs sort, so \"a-b=\" comes before \"a=\"";
        request.prepare();
        EXPECT_EQ(request.signature(), "822rlessvzRkQvg64YtZAyU3tcQ=");
        const std::string header = request.valueForHTTPHeaderField("Authorization");
        // rfind with position 0 can match only at the start, so this is a prefix check. An empty
        // realm is still written, and the token follows the consumer key.
        EXPECT_EQ(header.rfind("OAuth realm=\"\", oauth_consumer_key=\"0123456789abcdef0123\", oauth_token=\"tk\", "
                               "oauth_signature_method=",
                               0),
                  0u)
            << header;
    }
}

TEST_F(SdkSigning, CreationTakesTheClockAndANewNonceAndTheSendingSettings) {
    OAHovURLRequest first("https://h/x", kConsumer, nullptr, "");
    OAHovURLRequest second("https://h/x", kConsumer, nullptr, "");
    EXPECT_EQ(first.timestamp(), "1700000000") << "whole seconds of the clock";
    // A UUID in text form: 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(first.nonce().size(), 36u);
    EXPECT_EQ(first.nonce().find_first_of("abcdef"), std::string::npos) << "upper case";
    // Both requests carry the same second, so the nonce is all that tells them apart.
    EXPECT_NE(first.nonce(), second.nonce());
    EXPECT_EQ(first.HTTPMethod(), "GET");
    EXPECT_EQ(first.timeoutInterval(), 10);
    EXPECT_TRUE(first.valueForHTTPHeaderField("Authorization").empty()) << "unsigned until prepared";
}

TEST_F(SdkSigning, PreparingSignsOnceAndSetsTheAgentEveryTime) {
    const OAToken token = {"tk", "ts", ""};
    OAHovURLRequest request = fixed("https://127.0.0.1:8443/pay", &token, "https://127.0.0.1:8443/");
    request.setHTTPMethod("POST");
    request.prepare();
    const std::string once = request.valueForHTTPHeaderField("Authorization");
    request.setParameters({{"amount", "6"}});
    // The second signature is appended to the header that prepare() wrote, so the old header must
    // survive as an exact prefix.
    request.signatureV2();
    const std::string withSecond = request.valueForHTTPHeaderField("Authorization");
    EXPECT_EQ(withSecond.rfind(once + ", oauth_signature_v2=\"", 0), 0u) << withSecond;

    PzSDKValues::current().channel = "other";
    // A repeated preparation must leave both signatures alone, even though the parameters have
    // changed since the first one; only the agent follows the new channel.
    request.prepare();
    EXPECT_EQ(request.valueForHTTPHeaderField("Authorization"), withSecond);
    EXPECT_NE(request.valueForHTTPHeaderField("User-Agent").find(";channel:other;"), std::string::npos)
        << "the agent is made afresh at every preparation";
}

// Two requests differ only in the amount, "6" or "30", set after prepare(). Stamp, nonce and keys
// are fixed, so any difference between their signatures comes from the amount.
TEST_F(SdkSigning, OnlyTheSecondSignatureCoversParametersSetAfterPreparing) {
    const OAToken token = {"tk", "ts", ""};
    std::string mainSignatures[2], secondSignatures[2];
    const char* amounts[] = {"6", "30"};
    for (int i = 0; i < 2; ++i) {
        OAHovURLRequest request = fixed("https://127.0.0.1:8443/pay", &token, "");
        request.setHTTPMethod("POST");
        request.prepare();
        request.setParameters({{"amount", amounts[i]}});
        // The base string is built from the request as it stands at the call, so it already holds
        // the amount that the main signature missed.
        const std::string base = request._signatureBaseString();
        EXPECT_NE(base.find("amount%3D"), std::string::npos);
        request.signatureV2();
        mainSignatures[i] = request.signature();
        secondSignatures[i] = OAHovURLRequest::sign(base, kConsumer.secret, token.secret);
        EXPECT_NE(request.valueForHTTPHeaderField("Authorization")
                      .find("oauth_signature_v2=\"" + URLEncodedString(secondSignatures[i]) + "\""),
                  std::string::npos);
    }
    EXPECT_EQ(mainSignatures[0], mainSignatures[1]);
    EXPECT_NE(secondSignatures[0], secondSignatures[1]);
}

TEST_F(SdkSigning, AGetQuerySetBeforeSendingIsCovered) {
    OAHovURLRequest request = fixed("https://127.0.0.1:8443/version/checkupdate?game_uri=g&channel_id=c", nullptr, "");
    // The query leaves the address part and its pairs are sorted among the oauth ones: channel_id
    // comes before game_uri, although the URL has them the other way round.
    EXPECT_EQ(request._signatureBaseString(),
              "GET&https%3A%2F%2F127.0.0.1%3A8443%2Fversion%2Fcheckupdate&channel_id%3Dc%26game_uri%3Dg"
              "%26oauth_consumer_key%3D0123456789abcdef0123%26oauth_nonce%3D6F9619FF-8B86-D011-B42D-00C04FC964FF"
              "%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1700000000%26oauth_version%3D1.0");
    request.setParameters({{"q", "1"}});
    EXPECT_EQ(request.URL(), "https://127.0.0.1:8443/version/checkupdate?q=1") << "the query is replaced";
    EXPECT_TRUE(request.HTTPBody().empty());

    OAHovURLRequest multipart = fixed("https://h/up", nullptr, "");
    multipart.setHTTPMethod("POST");
    multipart.setParameters({{"a", "1"}});
    // Set after the parameters, because a POST given parameters ends up with the form content
    // type, as the round-trip test shows.
    multipart.setValueForHTTPHeaderField("multipart/form-data; boundary=x", "Content-Type");
    EXPECT_EQ(multipart._signatureBaseString().find("a%3D1"), std::string::npos) << "a multipart body is not covered";
}

TEST_F(SdkSigning, ParametersRoundTripThroughQueryAndBody) {
    // Each value holds something that would split or alter a pair if it were sent unencoded: the
    // separators, "+", "%", a blank, text outside ASCII, and nothing at all.
    const OAParameters sent = {
        {"amp", "a&b"},   {"eq", "a=b"},      {"plus", "a+b"}, {"pct", "100%"},
        {"blank", "a b"}, {u8"名", u8"岚舟"}, {"empty", ""},
    };
    for (const char* method : {"GET", "POST"}) {
        SCOPED_TRACE(method);
        OAHovURLRequest request("https://h/x", kConsumer, nullptr, "");
        request.setHTTPMethod(method);
        request.setParameters(sent);
        EXPECT_EQ(request.parameters(), sent);
    }
    OAHovURLRequest post("https://h/x", kConsumer, nullptr, "");
    post.setHTTPMethod("POST");
    post.setParameters({{"a b", u8"岚"}});
    // A blank is sent as %20, not "+", and the character as its three UTF-8 bytes. The length
    // counts encoded characters: 5 for the name, 1 for "=", 9 for the value, 15 in all.
    EXPECT_EQ(post.HTTPBody(), "a%20b=%E5%B2%9A");
    EXPECT_EQ(post.valueForHTTPHeaderField("Content-Length"), "15");
    EXPECT_EQ(post.valueForHTTPHeaderField("Content-Type"), "application/x-www-form-urlencoded");
    // A bare "?" yields no parameters, not one pair with an empty name.
    EXPECT_TRUE(OAHovURLRequest("https://h/x?", kConsumer, nullptr, "").parameters().empty());
}

TEST_F(SdkSigning, TokenRepliesAreFormPairs) {
    struct Row {
        const char* body;
        OAToken token;
    };
    // Values are decoded, so "k%2B1" gives "k+1"; unknown names are passed over. Plain text, an
    // empty reply, empty pieces and a pair without a name all leave the token's fields empty.
    const Row rows[] = {
        {"oauth_token=k%2B1&oauth_token_secret=s%3D2&oauth_session_handle=h", {"k+1", "s=2", "h"}},
        {"oauth_callback_confirmed=true&oauth_token=k", {"k", "", ""}},
        {"Invalid signature", {"", "", ""}},
        {"", {"", "", ""}},
        {"&&oauth_token_secret=&=x", {"", "", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        const OAToken token = OAToken::fromReply(row.body);
        EXPECT_EQ(token.key, row.token.key);
        EXPECT_EQ(token.secret, row.token.secret);
        EXPECT_EQ(token.sessionHandle, row.token.sessionHandle);
    }
}

TEST_F(SdkSigning, TheAgentNamesTheGameDeviceAndChannel) {
    setenv("PZSDK_BUNDLE_IDENTIFIER", "com.example.game", 1);
    setenv("PZSDK_BUNDLE_VERSION", "2.3", 1);
    setenv("PZSDK_DISPLAY_NAME", "Game", 1);
    setenv("LANG", "zh_CN.UTF-8", 1);
    // The variables are read again only on a reload, so this has to follow the setenv calls and
    // precede prepare().
    SdkSettings::reload();
    OAHovURLRequest request("https://h/x", kConsumer, nullptr, "");
    request.prepare();
    // The language drops the encoding suffix, "zh_CN.UTF-8" giving "zh_CN". Values that depend on
    // the machine are asked from PzUUID, so the test holds on any host.
    EXPECT_EQ(request.valueForHTTPHeaderField("User-Agent"),
              "Talvik/1.0.0 (iOS:" + PzUUID::systemVersion() +
                  ";package:com.example.game;lang:zh_CN;app_version:2.3;sdk_version:1.1.0;channel:appstore;"
                  "device_brand:apple;device_model:" +
                  PzUUID::deviceModel() + ";resolution:" + PzUUID::pointSizeStr() + ";udid:" + PzUUID::uuid() +
                  ";is_social_game:false;game_name:Game)");
    unsetenv("PZSDK_BUNDLE_IDENTIFIER");
    unsetenv("PZSDK_BUNDLE_VERSION");
    unsetenv("PZSDK_DISPLAY_NAME");
    unsetenv("LANG");
}

} // namespace
