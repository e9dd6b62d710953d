// The help pop-up and the help scene over the home on "play": the page each
// loads in its web view, where the view stands, and that each opening makes a
// fresh view and each closing deletes it; headless nothing is launched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CABase.h"
#include "FaqPanel.h"
#include "FaqScene.h"
#include "PanelLayout.h"
#include "WebViewItem.h"
#include "app_native.h"
#include "home_screen.h"

namespace helppagestest {

using namespace tessel;

// The helpers look views up in the native layer by key rather than through the WebViewItem, so a
// test can still ask about a view after its object is deleted.
class HelpPages : public hometest::HomeScreenTest {
protected:
    void TearDown() override {
        // The environment belongs to the whole process, so a host set by one test would carry over
        // into the pages the next one expects.
        unsetenv("LUMORA_HELP_HOST");
        HomeScreenTest::TearDown();
    }
    // For a null view the url stays "(none)", so a url check fails with a readable value instead
    // of a crash.
    static AppWebViewInfo viewOf(WebViewItem* view) {
        AppWebViewInfo info;
        info.url = "(none)";
        if (view != nullptr)
            appWebViewInfo(view->getKey(), &info);
        return info;
    }
    static bool registered(const std::string& key) {
        AppWebViewInfo info;
        return appWebViewInfo(key, &info);
    }
};

// Takes one panel through three openings and closes it a different way each time: by its sprite,
// by the back key and by a direct hide().
TEST_F(HelpPages, ThePanelLoadsItsTabsPageOverElementOneAndCloses) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    h->showFaqPanel(h, FAQ_TAB_SOUL);
    screen.tick();
    auto* panel = dynamic_cast<FaqPanel*>(h->m_pFaqPanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(h->hasPopComponent(panel));
    EXPECT_EQ(h->m_nPopMaskColor, 0xA0000000u);
    CABase* area = panelLayoutBase(*panel, FaqPanel::kStudioScene, 0, FaqPanel::kWebArea);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(panel->m_pWebView, nullptr);
    // Copied as a string because closing the panel deletes the view, and the key is still needed
    // to check that it is gone.
    std::string firstKey = panel->m_pWebView->getKey();
    {
        SCOPED_TRACE("tab 7: the page of the help host at the panel's place plus element 1's");
        const AppWebViewInfo v = viewOf(panel->m_pWebView);
        EXPECT_EQ(v.url, "http://gate.lumora.invalid:8080/gl?tab=7");
        // The view is placed in screen coordinates, so the panel's own position is added to that
        // of the element inside it.
        EXPECT_EQ(v.x, panel->getX() + area->getX());
        EXPECT_EQ(v.y, panel->getY() + area->getY());
        EXPECT_EQ(v.width, area->getWidth());
        EXPECT_EQ(v.height, area->getHeight());
        EXPECT_EQ(static_cast<uint32_t>(v.colour), 0xFF1B2F3Au);
        EXPECT_EQ(v.opened, 0) << "nothing is launched headless";
        // Guards the position checks above: with the panel at x 0, the x comparison would pass
        // even if the panel's offset were left out.
        EXPECT_NE(panel->getX(), 0) << "centred: the panel's own place counts";
    }
    {
        SCOPED_TRACE("the tag-2 sprite closes the panel and deletes the view");
        ASSERT_TRUE(screen.tapSprite(panel, FaqPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(panel));
        EXPECT_EQ(panel->m_pWebView, nullptr);
        EXPECT_FALSE(registered(firstKey));
    }
    {
        SCOPED_TRACE("tab 9 in the same scene reuses the panel with a fresh view on its page");
        h->showFaqPanel(h, FAQ_TAB_SECRET_BOOK);
        screen.tick();
        // The panel object is kept between openings while its view is not, hence the same pointer
        // here but a different key below.
        EXPECT_EQ(h->m_pFaqPanel, panel);
        ASSERT_NE(panel->m_pWebView, nullptr);
        EXPECT_NE(panel->m_pWebView->getKey(), firstKey);
        EXPECT_EQ(viewOf(panel->m_pWebView).url, "http://gate.lumora.invalid:8080/gl?tab=9");
        firstKey = panel->m_pWebView->getKey();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(panel));
        EXPECT_FALSE(registered(firstKey));
    }
    {
        SCOPED_TRACE("the help host is a setting, read when a tab is bound");
        // Set after the panel has already loaded two pages from the default host, so a host
        // remembered from an earlier opening would fail the url check that follows.
        setenv("LUMORA_HELP_HOST", "127.0.0.1", 1);
        h->showFaqPanel(h, FAQ_TAB_CITY_BATTLE);
        screen.tick();
        EXPECT_EQ(viewOf(panel->m_pWebView).url, "http://127.0.0.1:8080/gl?tab=19");
        EXPECT_EQ(static_cast<int>(h->m_pFaqPanel->getBoundTag()), 19);
        panel->hide();
    }
}

TEST_F(HelpPages, TheHelpSceneMakesAFreshStartPageOnEveryShowingAndGoesBack) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    std::string lastKey;
    // The second pass gives the key comparison its meaning, since it sets the new view against the
    // one the first visit made and deleted.
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        screen.showScene(SCENE_FAQ, nullptr, true);
        screen.tick();
        auto* help = screen.currentScene<FaqScene>(SCENE_FAQ);
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->m_pWebView, nullptr);
        CABase* area = panelLayoutBase(*help, FaqScene::kStudioScene, 0, FaqScene::kWebArea);
        ASSERT_NE(area, nullptr);
        const AppWebViewInfo v = viewOf(help->m_pWebView);
        EXPECT_EQ(v.url, "http://gate.lumora.invalid:8080/platform/index.html");
        // Unlike the pop-up, the scene adds no offset of its own: the element's layout position is
        // used as it stands.
        EXPECT_EQ(v.x, area->getX());
        EXPECT_EQ(v.y, area->getY());
        EXPECT_EQ(v.width, area->getWidth());
        EXPECT_EQ(v.height, area->getHeight());
        EXPECT_EQ(static_cast<uint32_t>(v.colour), 0xFFFFFFFFu);
        EXPECT_EQ(v.opened, 0);
        EXPECT_NE(help->m_pWebView->getKey(), lastKey) << "a fresh view on every showing";
        lastKey = help->m_pWebView->getKey();
        ASSERT_TRUE(screen.tapSprite(help, FaqScene::kBackSprite));
        screen.tick();
        // Compares pointers, so going back must show the same home object as before, not a newly
        // built one.
        EXPECT_EQ(home(), h) << "the tag-0 sprite goes back";
        // Reads the scene after it has been left, which relies on the scene object outliving its
        // hiding.
        EXPECT_EQ(help->m_pWebView, nullptr);
        EXPECT_FALSE(registered(lastKey)) << "hiding the scene deletes its view";
    }
}

} // namespace helppagestest
