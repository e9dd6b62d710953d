// The web view item keeps its platform web view in step with its own life.
#include <memory>

#include "WebViewItem.h"
#include "editbox_fixture.h"

using tessel::WebViewItem;

namespace {

std::vector<std::string> g_opened;
// A plain function, as the opener is set here by function name; the addresses therefore go to a
// global list that SetUp clears.
void recordOpen(const std::string& url) {
    g_opened.push_back(url);
}

class WebViewItemTest : public editboxtest::RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        g_opened.clear();
        appSetUrlOpener(recordOpen);
    }
    // The window flag and the opener are platform-wide settings, so they are put back here and do
    // not leak into other tests.
    void TearDown() override {
        appSetNativeViewsInWindow(false);
        appSetUrlOpener(nullptr);
        RootTest::TearDown();
    }
    // An unknown key fails the test with the key in the message, and the caller then gets a
    // default-made record.
    static AppWebViewInfo info(const std::string& key) {
        AppWebViewInfo out;
        EXPECT_TRUE(appWebViewInfo(key, &out)) << key;
        return out;
    }
};

TEST_F(WebViewItemTest, SpacesReachTheRegistryAsPercent20) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.example/help page", "http://a.example/help%20page"},
        {"a.example/x  y", "http://a.example/x%20%20y"},
        {" a.example/ ", "http://%20a.example/%20"},
        {"http://a.example/none", "http://a.example/none"},
    };
    for (const auto& c : cases) {
        WebViewItem item(0, 0, 10, 10, c.first, 0, false);
        EXPECT_EQ(c.second, info(item.getKey()).url) << c.first;
    }
}

TEST_F(WebViewItemTest, FollowsTheScreenWithoutReopening) {
    // Must come before the item is made: without it the constructor opens no page, as the headless
    // test below shows.
    appSetNativeViewsInWindow(true);
    auto item = std::make_unique<WebViewItem>(20, 30, 400, 300, "https://help.example/a b", 0xff000000u, false);
    const std::string key = item->getKey();
    ASSERT_EQ(1u, g_opened.size());
    EXPECT_EQ("https://help.example/a%20b", g_opened[0]);
    AppWebViewInfo v = info(key);
    EXPECT_EQ(20, v.x);
    EXPECT_EQ(300, v.height);
    EXPECT_EQ(0, item->getWidth()) << "the component's own rectangle stays empty";

    item->hideNotify();
    EXPECT_TRUE(info(key).hidden);
    item->showNotify();
    EXPECT_FALSE(info(key).hidden);
    item->setPosition(50, 60);
    item->setSize(200, 100);
    v = info(key);
    EXPECT_EQ(50, v.x);
    EXPECT_EQ(60, v.y);
    EXPECT_EQ(200, v.width);
    EXPECT_EQ(100, v.height);
    EXPECT_EQ(1u, g_opened.size()) << "the page is kept, not opened again";

    item.reset();
    EXPECT_FALSE(appWebViewInfo(key, &v)) << "deleting the item removes the web view";
}

// A delay of 2 drops to 1 on the first tick and to 0 on the second, which is when the root shows
// itself again. It counts down although the root is hidden.
TEST_F(WebViewItemTest, SetVisibleBlanksTheSceneForTwoTicks) {
    WebViewItem item(0, 0, 100, 100, "a.example", 0, false);
    root->setSize(800, 480);
    item.setVisible(false);
    EXPECT_FALSE(item.isVisible());
    EXPECT_TRUE(info(item.getKey()).hidden);
    EXPECT_FALSE(root->isVisible());
    root->handle(0.016f);
    EXPECT_FALSE(root->isVisible());
    root->handle(0.016f);
    EXPECT_TRUE(root->isVisible());
    item.setVisible(true);
    EXPECT_FALSE(info(item.getKey()).hidden);
}

TEST_F(WebViewItemTest, HeadlessNothingIsLaunched) {
    // The native-view switch is left off, so the view is registered but no address reaches the
    // opener.
    WebViewItem item(0, 0, 100, 100, "https://a.example/", 0, false);
    EXPECT_TRUE(g_opened.empty());
    item.close();
    AppWebViewInfo v;
    EXPECT_FALSE(appWebViewInfo(item.getKey(), &v));
    // The item keeps its key after close(), so this call, and the second close() in the
    // destructor, arrive with a key that is no longer registered.
    item.hideNotify(); // a closed key does nothing
}

} // namespace
