// Web view registry, the browser hand-off in a window, and the keyboard shift
// arithmetic of the GL view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_native.h"
#include "app_os.h"
#include "app_render.h"

namespace {

// Addresses passed to the opener hook, in call order. SetUp empties the list, so a test counts
// only its own launches.
std::vector<std::string> g_opened;
void recordOpen(const std::string& url) {
    g_opened.push_back(url);
}

// Fixture for tests that share process-wide state: the view registry, the in-window flag, the
// opener hook and the GL view metrics and offset. Both SetUp and TearDown clean it, so a test that
// stops at a failed ASSERT leaves nothing for the next one.
class NativeViews : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        setViewWidth(800);
        setViewHeight(480);
        appOnSizeChanged(800, 480);
        g_opened.clear();
        appSetUrlOpener(recordOpen);
        for (const std::string& key : appWebViewKeys())
            removeView(key);
    }
    void TearDown() override {
        for (const std::string& key : appWebViewKeys())
            removeView(key);
        appSetNativeViewsInWindow(false);
        appSetUrlOpener(nullptr);
        appSetGLViewMetrics(AppGLViewMetrics());
        restoreEGLViewOnKeyboardHide();
    }
    // Uses EXPECT because ASSERT cannot return from a function with a result. An unknown key
    // therefore records a failure and yields a default record, and the test goes on.
    static AppWebViewInfo info(const std::string& key) {
        AppWebViewInfo out;
        EXPECT_TRUE(appWebViewInfo(key, &out)) << key;
        return out;
    }
};

TEST_F(NativeViews, AddressFormsAndBrowserHandOffInAWindow) {
    struct Case {
        const char* requested;
        const char* loaded;
        const char* opened; // null: the browser is not asked
    };
    const Case cases[] = {
        {"www.example.com/help", "http://www.example.com/help", "http://www.example.com/help"},
        {"http://a.example/x", "http://a.example/x", "http://a.example/x"},
        {"https://a.example/x", "https://a.example/x", "https://a.example/x"},
        {"file:///etc/passwd", "file:///etc/passwd", nullptr},
        {"x?next=file://y", "x?next=file://y", nullptr},
        {"", "", nullptr},
        {"ftp://host/f", "http://ftp://host/f", nullptr},
        {"javascript:alert(1)", "http://javascript:alert(1)", nullptr},
        {"localhost:8080/help", "http://localhost:8080/help", "http://localhost:8080/help"},
    };
    appSetNativeViewsInWindow(true);
    for (const Case& c : cases) {
        // Rows share one list, so without this the count of 1 below would include earlier rows.
        g_opened.clear();
        std::string key = webViewCreate(10, 20, 300, 200, c.requested, -1, false);
        AppWebViewInfo v = info(key);
        EXPECT_EQ(c.loaded, v.url) << c.requested;
        if (c.opened != nullptr) {
            // ASSERT, since the next line indexes element 0.
            ASSERT_EQ(1u, g_opened.size()) << c.requested;
            EXPECT_EQ(c.opened, g_opened[0]);
        } else {
            EXPECT_TRUE(g_opened.empty()) << c.requested;
            EXPECT_EQ(0, v.opened);
        }
    }
}

// The in-window flag stays off here: the record still gets its address, but the opener is not
// called.
TEST_F(NativeViews, HeadlessNothingIsLaunched) {
    std::string key = webViewCreate(0, 0, 100, 100, "http://a.example/", 0, false);
    EXPECT_EQ("http://a.example/", info(key).url);
    EXPECT_TRUE(g_opened.empty());
}

TEST_F(NativeViews, ShowHideMoveSizeActOnTheRecordOnly) {
    appSetNativeViewsInWindow(true);
    std::string key = webViewCreate(10, 20, 300, 200, "a.example", (int)0xff1b2f3a, true);
    ASSERT_EQ(1u, g_opened.size());
    EXPECT_FALSE(key.empty());
    // An empty key would pass this check too, hence the separate one above.
    EXPECT_EQ(std::string::npos, key.find_first_not_of("0123456789abcdef"));

    EXPECT_EQ(1, hideView(key));
    EXPECT_TRUE(info(key).hidden);
    EXPECT_EQ(1, showView(key));
    EXPECT_FALSE(info(key).hidden);
    webViewSetVisible(key, false);
    EXPECT_TRUE(info(key).hidden);
    webViewSetVisible(key, true);
    EXPECT_EQ(1, setViewPosition(key, 40, 50));
    EXPECT_EQ(1, setViewWidth(key, 120));
    EXPECT_EQ(1, setViewHeight(key, 90));
    AppWebViewInfo v = info(key);
    EXPECT_EQ(40, v.x);
    EXPECT_EQ(50, v.y);
    EXPECT_EQ(120, v.width);
    EXPECT_EQ(90, v.height);
    // The colour is above the int range, so both sides use the same cast to compare equal as
    // negative ints.
    EXPECT_EQ((int)0xff1b2f3a, v.colour);
    EXPECT_EQ(1, v.opened);
    EXPECT_EQ(1u, g_opened.size()) << "nothing opens again";

    // Once closed, the key is unknown: calls that returned 1 now return 0, and a second close or
    // visibility change has no effect.
    webViewClose(key);
    EXPECT_FALSE(appWebViewInfo(key, &v));
    EXPECT_EQ(0, showView(key));
    EXPECT_EQ(0, hideView(key));
    EXPECT_EQ(0, removeView(key));
    EXPECT_EQ(0, setViewPosition(key, 1, 1));
    EXPECT_EQ(0, setViewWidth(key, 1));
    EXPECT_EQ(0, setViewHeight(key, 1));
    webViewSetVisible(key, false);
    webViewClose(key);
    EXPECT_TRUE(appWebViewKeys().empty());
}

TEST_F(NativeViews, KeysAreDistinctAndNotReusedAfterClose) {
    std::string a = webViewCreate(0, 0, 1, 1, "", 0, false);
    webViewClose(a);
    std::string b = webViewCreate(0, 0, 1, 1, "", 0, false);
    EXPECT_NE(a, b);
    // The old key must stay dead even though a new view now exists.
    EXPECT_EQ(0, showView(a));
    EXPECT_FALSE(appHideKeyboard());
}

TEST(KeyboardShift, Arithmetic) {
    // bottom + keyboard + 7 - view height; below 1 nothing moves.
    EXPECT_EQ(0, appKeyboardShift(0, 160, 320));
    // 153 + 160 + 7 - 320 is 0, the last bottom edge that needs no shift; 154 gives 1.
    EXPECT_EQ(0, appKeyboardShift(153, 160, 320));
    EXPECT_EQ(1, appKeyboardShift(154, 160, 320));
    EXPECT_EQ(47, appKeyboardShift(200, 160, 320));
    // The slide: negative counts as 0, content scale 2 halves the pixels.
    EXPECT_FLOAT_EQ(0.0f, appKeyboardSlide(-30.0f, 1.0f));
    EXPECT_FLOAT_EQ(0.0f, appKeyboardSlide(-30.0f, 2.0f));
    EXPECT_FLOAT_EQ(30.0f, appKeyboardSlide(30.0f, 1.0f));
    EXPECT_FLOAT_EQ(15.0f, appKeyboardSlide(30.0f, 2.0f));
}

TEST_F(NativeViews, KeyboardShowShiftsByTheLowestVisibleViewByOrientation) {
    AppGLViewMetrics m;
    m.viewHeight = 480;
    m.keyboardHeight = 240;
    m.orientation = 1;
    appSetGLViewMetrics(m);
    // Starting at 9 proves that the zeros below were written by the call.
    float dx = 9, dy = 9;

    moveEGLViewOnKeyboardShow(); // no view: 240 + 7 - 480 < 1
    appGetGLViewOffset(&dx, &dy);
    EXPECT_EQ(0.0f, dx);
    EXPECT_EQ(0.0f, dy);

    // Its bottom edge is 480, so counting it would give a shift of 247 instead of 17.
    std::string hidden = webViewCreate(0, 400, 100, 80, "", 0, false);
    hideView(hidden);
    std::string shown = webViewCreate(0, 200, 100, 50, "", 0, false); // bottom 250
    moveEGLViewOnKeyboardShow();
    appGetGLViewOffset(&dx, &dy);
    EXPECT_EQ(0.0f, dx);
    EXPECT_EQ(-17.0f, dy); // 250 + 240 + 7 - 480

    restoreEGLViewOnKeyboardHide();
    appGetGLViewOffset(&dx, &dy);
    EXPECT_EQ(0.0f, dy);

    // Orientation 4 puts the slide on x instead of y, and scale 2 turns 40 pixels into 20.
    m.orientation = 4;
    m.scale = 2.0f;
    appSetGLViewMetrics(m);
    appSlideGLView(0.25f, 40.0f);
    appGetGLViewOffset(&dx, &dy);
    EXPECT_EQ(-20.0f, dx);
    EXPECT_EQ(0.0f, dy);
    appSlideGLView(0.25f, -40.0f); // negative: back to rest
    appGetGLViewOffset(&dx, &dy);
    EXPECT_EQ(0.0f, dx);
}

TEST(TextInput, QueueOnlyWhileAPromptIsOpen) {
    AppTextEvent e;
    // Pushed before a prompt opens, so it is dropped and must not surface later.
    appPushTextInput(AppTextEvent{"a", APP_TEXT_KEY_NONE});
    EXPECT_FALSE(appPopTextInput(&e));
    appBeginTextInput();
    // One event carries the whole three-byte UTF-8 character, and events come out in the order
    // pushed.
    appPushTextInput(AppTextEvent{"\xe4\xbd\xa0", APP_TEXT_KEY_NONE});
    appPushTextInput(AppTextEvent{"", APP_TEXT_KEY_BACKSPACE});
    ASSERT_TRUE(appPopTextInput(&e));
    EXPECT_EQ("\xe4\xbd\xa0", e.utf8);
    ASSERT_TRUE(appPopTextInput(&e));
    EXPECT_EQ(APP_TEXT_KEY_BACKSPACE, e.key);
    // Still queued when the prompt ends, so the last pop shows that unread input is not delivered
    // afterwards.
    appPushTextInput(AppTextEvent{"b", APP_TEXT_KEY_NONE});
    appEndTextInput();
    EXPECT_FALSE(appIsTextInputActive());
    EXPECT_FALSE(appPopTextInput(&e));
}

} // namespace
