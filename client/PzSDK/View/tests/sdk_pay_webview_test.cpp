// The SDK web view's loader against the publisher stand-in (its scheme rule,
// its own redirect following with the fragment kept, the delegate's start,
// finish and failure, the one browser hand-off in a window), the help
// document as text, and the provider page's reading of a QQ address. No
// started client: one process, one stand-in.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OAHovURLRequest.h"
#include "PublisherStandin.h"
#include "PzWebViewController.h"
#include "SdkHttpTransport.h"
#include "SdkScreen.h"
#include "SdkWebView.h"
#include "app_native.h"
#include "app_os.h"

namespace sdk_pay_webview_test {

using pzsdk_testing::pumpUntil;

std::vector<std::string>& opened() {
    static std::vector<std::string> list;
    return list;
}

void recordOpen(const std::string& utf8Url) {
    opened().push_back(utf8Url);
}

// What the view told its delegate, in order: "start", "finish", "fail CODE".
class Events : public SdkWebViewDelegate {
public:
    void webViewDidStartLoad(SdkWebView*) override { seen.push_back("start"); }
    void webViewDidFinishLoad(SdkWebView* v) override {
        seen.push_back("finish");
        address = v->currentAddress();
    }
    void webViewDidFailLoadWithError(SdkWebView*, const SdkError& error) override {
        seen.push_back("fail " + std::to_string(error.code));
    }
    bool ended() const { return !seen.empty() && (seen.back() == "finish" || seen.back().compare(0, 4, "fail") == 0); }
    std::vector<std::string> seen;
    std::string address;
};

class SdkPayChannels : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        SdkScreen::resetForTesting();
        opened().clear();
        appSetUrlOpener(recordOpen);
        view = std::make_unique<SdkWebView>(SdkRect(0, 0, 480, 276));
        view->setDelegate(&events);
    }
    void TearDown() override {
        view.reset();
        appSetNativeViewsInWindow(false);
        appSetUrlOpener(nullptr);
        SdkScreen::resetForTesting();
        SdkStandinTest::TearDown();
    }
    std::string page(const std::string& path) { return standin().paymentBaseUrl() + path; }
    // Loads and waits for the end of the load.
    void load(const std::string& url) {
        events = Events();
        view->loadRequest(url);
        ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    }

    Events events;
    std::unique_ptr<SdkWebView> view;
};

TEST_F(SdkPayChannels, WebViewLoadsOnlyWebAddressesAndTellsStartThenFinishWhateverTheStatus) {
    ASSERT_TRUE(standin().answerPath("/page/ok", 200, "<html>ok</html>"));
    ASSERT_NO_FATAL_FAILURE(load(page("page/ok")));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(events.address, page("page/ok"));
    EXPECT_EQ(view->lastStatus(), 200);
    EXPECT_EQ(view->state(), kSdkWebViewLoaded);

    // An error status is a finished load too: the page decides by its address.
    ASSERT_NO_FATAL_FAILURE(load(page("no/such/page?x=1#f")));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(view->lastStatus(), 404);
    EXPECT_EQ(events.address, page("no/such/page?x=1#f")) << "the fragment stays in the address";
    EXPECT_EQ(standin().requestsTo("/no/such/page").size(), 1u);

    // Even in a window no other scheme reaches any handler.
    appSetNativeViewsInWindow(true);
    const char* others[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://127.0.0.1/x", "pzsdk://127.0.0.1/a",
                            "no scheme at all"};
    for (const char* other : others) {
        SCOPED_TRACE(other);
        ASSERT_NO_FATAL_FAILURE(load(other));
        EXPECT_EQ(events.seen, (std::vector<std::string>{"start", "fail " + std::to_string(kSdkHttpUnsupportedUrl)}));
        EXPECT_EQ(view->state(), kSdkWebViewFailed);
    }
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(standin().requests().size(), 2u) << "nothing else went out";
}

TEST_F(SdkPayChannels, WebViewFollowsEachRedirectItselfKeepingTheFragmentWithinItsBound) {
    const std::string port = std::to_string(standin().port("payment"));
    ASSERT_TRUE(standin().redirectPath("/r/first", "second#token=ab&n=1"));                          // relative
    ASSERT_TRUE(standin().redirectPath("/r/second", "https://127.0.0.1:" + port + "/r/third", 301)); // no fragment
    ASSERT_TRUE(standin().redirectPath("/r/third", "/done?status=ok", 303));
    ASSERT_TRUE(standin().answerPath("/done", 200, "<p>done</p>"));
    ASSERT_NO_FATAL_FAILURE(load(page("r/first")));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"start", "finish"})) << "one start and one finish for the road";
    EXPECT_EQ(events.address, page("done?status=ok#token=ab&n=1"));
    std::vector<std::string> paths;
    for (const auto& r : standin().requests())
        paths.push_back(r.path + (r.query.empty() ? "" : "?" + r.query));
    EXPECT_EQ(paths, (std::vector<std::string>{"/r/first", "/r/second", "/r/third", "/done?status=ok"}));

    struct Row {
        const char* name;
        const char* path;
        const char* location;
        int code;
        size_t requests;
    };
    const Row rows[] = {
        {"a redirect to another scheme", "/r/away", "pzsdk://127.0.0.1/tencent/ok", kSdkHttpUnsupportedUrl, 1},
        {"a redirect to itself", "/r/loop", "/r/loop", kSdkHttpTooManyRedirects, kSdkHttpMaxRedirects + 1},
    };
    appSetNativeViewsInWindow(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().redirectPath(row.path, row.location));
        ASSERT_NO_FATAL_FAILURE(load(page(row.path + 1)));
        EXPECT_EQ(events.seen.back(), "fail " + std::to_string(row.code));
        EXPECT_EQ(standin().requestsTo(row.path).size(), row.requests);
    }
    for (const std::string& url : opened())
        EXPECT_EQ(url.compare(0, 8, "https://"), 0) << url << ": only the page addresses went to the browser";
}

TEST_F(SdkPayChannels, WebViewTellsATransportFailureAndDropsTheAnswerOfALoadItReplaced) {
    ASSERT_TRUE(standin().closePath("/page/dropped"));
    ASSERT_NO_FATAL_FAILURE(load(page("page/dropped")));
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[1].compare(0, 5, "fail "), 0);
    EXPECT_NE(events.seen[1], "fail 0");

    ASSERT_TRUE(standin().delayPath("/page/slow", 300));
    ASSERT_TRUE(standin().answerPath("/page/fast", 200, "fast"));
    events = Events();
    view->loadRequest(page("page/slow"));
    view->loadRequest(page("page/fast"));
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    ASSERT_TRUE(pumpUntil([&] { return !standin().requestsTo("/page/slow").empty(); }));
    pumpUntil([] { return false; }, 600); // the slow answer arrives and is dropped
    EXPECT_EQ(events.seen, (std::vector<std::string>{"start", "start", "finish"}));
    EXPECT_EQ(view->currentAddress(), page("page/fast"));
}

TEST_F(SdkPayChannels, WebViewHandsAPageAddressToTheBrowserOnceAndOnlyInAWindow) {
    ASSERT_TRUE(standin().answerPath("/page/ok", 200, "ok"));
    ASSERT_NO_FATAL_FAILURE(load(page("page/ok")));
    EXPECT_TRUE(opened().empty()) << "headless: nothing launched";

    appSetNativeViewsInWindow(true);
    SdkWebView windowed(SdkRect(0, 0, 480, 276));
    windowed.setDelegate(&events);
    events = Events();
    windowed.loadRequest(page("page/ok?a=1"));
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    events = Events();
    windowed.loadRequest(page("page/ok?a=2"));
    ASSERT_TRUE(pumpUntil([&] { return events.ended(); }));
    EXPECT_EQ(opened(), (std::vector<std::string>{page("page/ok?a=1")}));
    EXPECT_EQ(windowed.browserHandOffs(), 1);

    SdkWebView help(SdkRect(0, 0, 480, 276));
    help.loadDocument("<a href=\"https://127.0.0.1/x\">x</a>");
    EXPECT_EQ(help.browserHandOffs(), 0);
    EXPECT_EQ(opened().size(), 1u) << "a document is never handed on";
    EXPECT_EQ(help.state(), kSdkWebViewDocument);
}

TEST(SdkPayHelp, HelpDocumentShowsAsTextWithBlocksAsLineBreaksAndTheBasicEntitiesDecoded) {
    struct Row {
        const char* html;
        const char* text;
    };
    const Row rows[] = {
        {"", ""},
        {"plain", "plain"},
        {u8"<html><head><title>t</title><style>p{color:red}</style></head><body><h1>帮助</h1><p>第一段</p>"
         u8"<p>第二 <b>段</b></p></body></html>",
         u8"t\n帮助\n第一段\n第二 段"},
        {"<div>a</div><div>b<br>c<br/>d</div>", "a\nb\nc\nd"},
        {"<ul><li>one</li><li>two</li></ul>", "one\ntwo"},
        {"&lt;b&gt; &amp; &quot;q&quot; &#39;s&#39; &apos;a&apos; &nbsp;", "<b> & \"q\" 's' 'a' &nbsp;"},
        {"a<!-- <p>hidden</p> -->b<script>var x = '<p>';</script>c", "abc"},
        {"  many \n\t blanks  ", "many blanks"},
        {"text <unclosed", "text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.html);
        EXPECT_EQ(sdkHtmlDocumentText(row.html), row.text);
    }
}

TEST_F(SdkPayChannels, WebViewRedirectTargetsResolveAgainstTheAnsweringAddressAndKeepTheFragment) {
    struct Row {
        const char* from;
        const char* location;
        const char* target;
    };
    const Row rows[] = {
        {"https://h:1/a/b?q#f", "https://o/x", "https://o/x#f"},
        {"https://h:1/a/b", "https://o/x#g", "https://o/x#g"},
        {"https://h:1/a/b", "//o/y", "https://o/y"},
        {"https://h:1/a/b?q", "/c", "https://h:1/c"},
        {"https://h:1/a/b/c", "../d?e", "https://h:1/a/d?e"},
        {"https://h:1/a/b", "./c/./d", "https://h:1/a/c/d"},
        {"https://h:1/a/b?q#f", "?r", "https://h:1/a/b?r#f"},
        {"https://h:1/a/b?q", "#g", "https://h:1/a/b?q#g"},
        {"https://h:1", "x", "https://h:1/x"},
        {"not an address", "/x", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " + " + row.location);
        EXPECT_EQ(sdkWebViewRedirectTarget(row.from, row.location), row.target);
    }
}

TEST(SdkPayProviderPage, AQQAddressGivesTheLoginValuesAndTheGameIdOfItsReturnAddress) {
    const std::string back = "https%3A%2F%2Fgraph.example%2Fproxy.htm%3Fgame_id%3D17";
    struct Row {
        std::string address;
        bool found;
        OAParameters info;
    };
    const Row rows[] = {
        {"https://open.example/authorize?state=x&imei=i9&redirect_uri=" + back +
             "&channel_id=c1&"
             "device_identifier=d1&other=o",
         true,
         {{"state", "x"}, {"device_identifier", "d1"}, {"channel_id", "c1"}, {"imei", "i9"}, {"game_id", "17"}}},
        // The last "?" starts the query; a plain value has no game id.
        {"https://open.example/a?b?state=%E4%B8%AD", true, {{"state", u8"中"}}},
        {"https://open.example/a?flag&&state=", true, {{"state", ""}}},
        {"https://open.example/authorize?", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        OAParameters info = {{"kept", "1"}};
        EXPECT_EQ(PzWebViewController::infoFromQQAddress(row.address, info), row.found);
        const OAParameters untouched = {{"kept", "1"}};
        EXPECT_EQ(info, row.found ? row.info : untouched);
    }
}

} // namespace sdk_pay_webview_test
