// The announcement page and its tab: which rows give the tab, the dot and the
// text, the zone's seen marker written and saved on the first showing only, and
// the page's 64-bit clock at the int32 ends.
#include "events_hub_screen.h"

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "CWonderfulAnnounceScene.h"
#include "ConfigManager.h"
#include "TextItem.h"

namespace eventstest {
namespace {

// Fixture with the announcement rows, the page and its saved marker at hand. The tests change the
// shared data directly and then show the hub again to see the effect.
class Announcement : public EventsHubScreen {
protected:
    void SetUp() override {
        EventsHubScreen::SetUp();
        enterTestPages({3});
    }
    // Replaces the earlier rows. The windows run from 60 seconds before kNow to 60 after, so a
    // case that needs other bounds changes the row afterwards.
    void rows(std::initializer_list<std::pair<int32_t, const char*>> kinds) {
        data->m_stConfData.scrollMsgs.clear();
        for (const auto& k : kinds)
            data->m_stConfData.scrollMsgs.push_back(
                EventsFixtures::announcement(k.first, kNow - 60, kNow + 60, k.second));
    }
    // The turntable's tab beside, so the hub can open on another page first.
    void turntableOpen() {
        data->m_stConfData.consumeActives.push_back(EventsFixtures::turntableRow(1, kNow - 10, kNow + 10));
    }
    // Null until the hub has made the page, or when the entry is of another type.
    CWonderfulAnnounceScene* announcePage(CBuisinessScene* h) {
        auto it = h->m_mapSubScenes.find(SUB_ANNOUNCE);
        return it == h->m_mapSubScenes.end() ? nullptr : dynamic_cast<CWonderfulAnnounceScene*>(it->second);
    }
    // A missing page reads as an empty string, the same as a page without text, so the page is
    // asserted separately where that matters.
    static std::string text(CWonderfulAnnounceScene* p) {
        return p != nullptr ? ScreenHarness::labelText(p->m_pText->m_pLabel) : std::string();
    }
    // The marker of the zone as the saved local configuration holds it; -1 for none.
    int32_t savedMarker(int32_t zone) {
        // Loading writes into the same map the client uses, so the map in memory is put aside
        // first and restored at the end. This lets a test compare the saved value with a different
        // one in memory.
        const auto kept = data->m_mapLocalConfig;
        int32_t out = -1;
        if (screen.root()->m_pConfigManager->loadLocConfig()) {
            auto& marks = data->m_mapLocalConfig["activeAnnounce"];
            out = marks.count(zone) != 0 ? marks[zone] : -1;
        }
        data->m_mapLocalConfig = kept;
        return out;
    }
};

// The blocks build on each other: the marker written in the first is what the second and third
// rely on, and the page made there is reused to the end. Their order matters.
TEST_F(Announcement, RowsGiveTheTabTheDotAndTheTextAndTheZoneIsMarkedOnce) {
    {
        SCOPED_TRACE("kind 1 only: the tab and its dot, and the page shows no text");
        rows({{1, "甲公告"}});
        turntableOpen();
        // Opening on page 3 first leaves the announcement page unshown, so the dot and the missing
        // marker can be checked before the tap that writes it.
        CBuisinessScene* h = showHubAt(3);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(tabs(h), (std::vector<int32_t>{0, 3}));
        EXPECT_TRUE(h->tabAt(0)->m_pTipDot->isVisible());
        EXPECT_EQ(savedMarker(kZone), -1);
        ASSERT_NO_FATAL_FAILURE(tapTab(h, 0));
        ASSERT_NE(announcePage(h), nullptr);
        EXPECT_EQ(text(announcePage(h)), "");
        EXPECT_EQ(data->m_mapLocalConfig["activeAnnounce"][kZone], 1);
        EXPECT_EQ(savedMarker(kZone), 1) << "saved with the first showing";
    }
    {
        SCOPED_TRACE("the second showing writes nothing");
        // The 5 is a probe: a second write would put 1 back in memory, and a second save would put
        // 5 in the file. Memory staying at 5 and the file at 1 rules out both.
        data->m_mapLocalConfig["activeAnnounce"][kZone] = 5;
        CBuisinessScene* h = showHubAt(3);
        ASSERT_NO_FATAL_FAILURE(tapTab(h, 0));
        EXPECT_EQ(data->m_mapLocalConfig["activeAnnounce"][kZone], 5);
        EXPECT_EQ(savedMarker(kZone), 1) << "not saved again";
        data->m_mapLocalConfig["activeAnnounce"][kZone] = 1;
    }
    {
        SCOPED_TRACE("a marked zone shows no dot when a new row opens; another zone does");
        rows({{1, "甲公告"}, {3, "乙公告"}});
        CBuisinessScene* h = showHubAt(3);
        EXPECT_FALSE(h->tabAt(0)->m_pTipDot->isVisible());
        EXPECT_FALSE(CWonderfulAnnounceScene::checkActiveAnnounceNeedTip());
        // The marker is kept by zone, so the next zone has none and its dot shows although the
        // rows are the same.
        data->m_nZoneId = kZone + 1;
        h = showHubAt(3);
        EXPECT_TRUE(h->tabAt(0)->m_pTipDot->isVisible());
        EXPECT_TRUE(CWonderfulAnnounceScene::checkActiveAnnounceNeedTip());
        data->m_nZoneId = kZone;
    }
    // The cases tell the kinds apart: kind 1 gives the tab but no text, kind 2 the text but no
    // tab, and kind 3 both. The page can be opened by index 0 even where the tab is missing.
    struct Row {
        const char* name;
        std::function<void()> world;
        bool tab;
        std::string shown; // "before": the text the page had
    } table[] = {
        {"kind 2 only: no tab, the text through arg2 0",
         [&] {
             rows({{2, "丙公告"}});
         },
         false, "丙公告"},
        {"two rows in their windows: the earlier",
         [&] {
             rows({{3, "丁公告"}, {2, "戊公告"}});
         },
         true, "丁公告"},
        {"a row of kind 1 first: the first shown row",
         [&] {
             rows({{1, "己公告"}, {2, "庚公告"}});
         },
         true, "庚公告"},
        {"a row ending now is not shown",
         [&] {
             rows({{2, "辛公告"}});
             // The end is exclusive: a row whose end equals the present second is already over, so
             // the planted text stays.
             data->m_stConfData.scrollMsgs.front().endTime = static_cast<int32_t>(kNow);
         },
         false, "before"},
        {"a row over INT32_MIN to INT32_MAX",
         [&] {
             rows({{2, "壬公告"}});
             // The widest window an int32 can hold must still count as open, with no overflow at
             // either end.
             data->m_stConfData.scrollMsgs.front().startTime = INT32_MIN;
             data->m_stConfData.scrollMsgs.front().endTime = INT32_MAX;
         },
         false, "壬公告"},
    };
    const std::string before = "before";
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        atStartOfSecond();
        row.world();
        CBuisinessScene* h = showHubAt(3);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->tabAt(0) != nullptr, row.tab);
        CWonderfulAnnounceScene* p = announcePage(h);
        ASSERT_NE(p, nullptr);
        // A known text is planted while another page is showing, so what is read after the switch
        // tells whether the showing replaced it.
        p->m_pText->setString(before.c_str(), true);
        h = showHubAt(0);
        // The page is the same object as before and was not made anew, which is why it can keep
        // its old text.
        EXPECT_EQ(h->m_pCurSubScene, p);
        // Without a row to show the page keeps what it showed before.
        EXPECT_EQ(text(p), row.shown);
    }
    {
        SCOPED_TRACE("the text in the page's white on its dark panel; a two-tag text's runs too, unless they name theirs");
        const uint32_t white = CWonderfulAnnounceScene::kTextColour, red = 0xFFFF0000u;
        // The number 4294901760 is 0xFFFF0000, the red above. The second tag names just a size, so
        // its run is expected to return to white and not to carry the red on.
        const std::string twoTags = "本周[meta fontColor=\"4294901760\" /]活动[meta fontSize=\"18\" /]火热";
        struct Case {
            const char* what;
            std::string content;
            std::vector<ScreenHarness::TextRun> runs;
        };
        CBuisinessScene* h = showHubAt(3);
        // The size is read from the page, so the expected runs follow the page's own font height;
        // the one fixed size is the 18 named in the tag.
        const int size = announcePage(h)->m_pText->m_nFontHeight;
        const Case cases[] = {
            {"plain", "丙公告", {{"丙公告", size, white, 1}}},
            {"two tags", twoTags, {{"本周", size, white, 1}, {"活动", size, red, 1}, {"火热", 18, white, 1}}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            rows({{2, c.content.c_str()}});
            // Leaving for page 3 and coming back makes the page take up the new row.
            h = showHubAt(3);
            h = showHubAt(0);
            CWonderfulAnnounceScene* p = announcePage(h);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(ScreenHarness::textRuns(p->m_pText->m_pLabel), c.runs);
        }
    }
    {
        SCOPED_TRACE("past INT32_MAX the page's 64-bit clock leaves the row behind");
        rows({{2, "癸公告"}});
        data->m_stConfData.scrollMsgs.front().startTime = INT32_MIN;
        data->m_stConfData.scrollMsgs.front().endTime = INT32_MAX;
        // The clock is 2147483747, past the row's end. Cut to 32 bits it would be -2147483549,
        // which lies inside the window, and the row would wrongly count as open.
        setServerNow(static_cast<int64_t>(INT32_MAX) + 100);
        CBuisinessScene* h = showHubAt(3);
        CWonderfulAnnounceScene* p = announcePage(h);
        p->m_pText->setString(before.c_str(), true);
        h = showHubAt(0);
        EXPECT_EQ(text(p), before);
        atStartOfSecond();
    }
}

} // namespace
} // namespace eventstest
