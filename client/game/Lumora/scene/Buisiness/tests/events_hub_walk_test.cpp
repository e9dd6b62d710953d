// The events hub's walk on "play", in one client, as a player goes: past the
// first visit's pop-ups, the collection window holds the events icon (play's
// announcement is open), which opens the hub on the announcement page with its
// text; the page marks the zone seen; the back key returns home. Every command
// the walk sent is answered by play.
#include "../../comm/tests/home_screen.h"

#include "CBuisinessScene.h"
#include "CBuisinessTabItem.h"
#include "CCollectionWin.h"
#include "CWonderfulAnnounceScene.h"
#include "Page.h"
#include "StandinEventsScenario.h"
#include "TextItem.h"

namespace eventstest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class EventsHubWalkTest : public HomeScreenTest {};

TEST_F(EventsHubWalkTest, OnPlayTheEventsIconOpensTheHubOnItsAnnouncementAndBackReturnsHome) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    CCollectionWin* win = h->m_pCollectionWin;
    EXPECT_EQ(win->getCollectionNums(), 4) << "the seven-day, login-gift, card and events icons";
    EXPECT_TRUE(CWonderfulAnnounceScene::checkActiveAnnounceNeedTip()) << "not yet seen in this zone";
    if (!win->isVisible())
        tapSprite(h, 12);
    ASSERT_TRUE(win->isVisible());
    ASSERT_TRUE(h->m_pWonderActiveIcon->isVisible());
    tapComponent(h->m_pWonderActiveIcon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY());
    screen.tick(2);

    auto* hub = screen.currentScene<CBuisinessScene>(SCENE_BUISINESS);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(history().back(), SCENE_BUISINESS);
    ASSERT_NE(hub->tabAt(SUB_ANNOUNCE), nullptr);
    EXPECT_TRUE(hub->tabAt(SUB_ANNOUNCE)->m_pHighlight->isVisible());
    auto* page = dynamic_cast<CWonderfulAnnounceScene*>(hub->m_pCurSubScene);
    ASSERT_NE(page, nullptr) << "the hub opens on its announcement";
    EXPECT_EQ(ScreenHarness::labelText(page->m_pText->m_pLabel), standin::kPlayAnnouncement);
    EXPECT_EQ(data()->m_mapLocalConfig["activeAnnounce"][data()->m_nZoneId], 1);
    EXPECT_FALSE(hub->tabAt(SUB_ANNOUNCE)->m_pTipDot->isVisible()) << "seen now";

    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    ASSERT_NE(home(), nullptr);
    EXPECT_FALSE(CWonderfulAnnounceScene::checkActiveAnnounceNeedTip());
    EXPECT_EQ(screen.unansweredRequests(), "");
}

} // namespace
} // namespace eventstest
