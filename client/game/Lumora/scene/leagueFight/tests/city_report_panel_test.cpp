// The city battle's report panel on the real client, headless through the
// screen harness, against the stand-in server, with the test clock on the
// battle day (Friday 13 March 2026) and the device at UTC+8. The panel's owner
// is a small test screen that does what its owners do: on a good reply to a
// report query it shows the panel again on the same city.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CityBattlePanelWorld.h"
#include "CityBattleReportWorld.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "FightDefs.h"
#include "ImageText.h"
#include "LFReportItem.h"
#include "LFReportPanel.h"
#include "LMGameSystem.h"
#include "List.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "fake_clock.h"
#include "sound_recorder.h"

namespace cityreportpaneltest {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattlePanelWorld;
using R = CityBattleReportWorld;

// Friday 13 March 2026, 00:00 at UTC+8; sign-in opens at 17:00, layout at 20:00,
// the bouts of the inner battle at 21:00, five minutes each.
constexpr int64_t kFriday = 1773331200;
// These times are seconds after kFriday's midnight, which setClock adds back. This one is 18:00,
// inside sign-in and before any bout.
constexpr int64_t kSignIn = 18 * 3600;
// This is 20:01. The outer bout runs from 20:00 to 20:05, so kOuterBout - 60 is its start and
// kOuterBout - 60 + 290 leaves ten seconds.
constexpr int64_t kOuterBout = 20 * 3600 + 60;
// This is 21:12, in the third inner bout, 21:10 to 21:15. Fields 2 and 3 are over and field 4 is
// being fought, with 180 seconds left.
constexpr int64_t kStreetBout = 21 * 3600 + 12 * 60;
constexpr int64_t kAfterBouts = 22 * 3600;
constexpr int kLeagueOuter = 263;
constexpr int kLeagueInner = 278;
constexpr int kUserOuter = 264;
constexpr int kReportOuter = 265;

// The owner contract: a good reply to 263 to 278 shows the panel again.
class ReportOwner : public SceneBase {
public:
    // The panel is registered with addToRecycleList and is not deleted anywhere in this class. The
    // fixture reads the pointer straight after construction, so it has to be set here and not on
    // the first show.
    explicit ReportOwner(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        panel = new LFReportPanel(this);
        addToRecycleList(panel);
    }
    // Only a reply with code 0 is taken here. A failed one goes to SceneBase, so it neither
    // reloads the panel nor enters replies; several tests depend on that to keep the list as it
    // was.
    bool execute(int event, void* payload) override {
        if (event == EVENT_NET_REPLY && payload != nullptr) {
            const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
            if (notify.cmd >= kLeagueOuter && notify.cmd <= kLeagueInner && notify.code == 0) {
                // The command is recorded before the show, so a test can tell that the rows came
                // from a reply and not from its own call to open.
                replies.push_back(notify.cmd);
                // Each field owns three commands: matches, duels and report. So 263 to 265 give 1,
                // and 267 gives (267 - 263) / 3 + 1 = 2. The formula would turn 278 into 6, which
                // is no field, so 278 is mapped to 5, the last inner field.
                panel->show(panel->m_nCityId, notify.cmd == kLeagueInner ? 5 : (notify.cmd - kLeagueOuter) / 3 + 1);
                return true;
            }
        }
        return SceneBase::execute(event, payload);
    }

    LFReportPanel* panel = nullptr;
    // Commands of the good replies in order of arrival; a test looks at the last one.
    std::vector<int> replies;
};

// Fixture for one client with one owner and one panel. Each test calls start first, fills the
// caches in data, then calls open. Taps and ticks drive the panel, and settle lets the queries and
// their replies run before requests are counted.
class CityMapReport : public screentest::ScreenFixture {
protected:
    // A fatal assertion in a helper only returns from that helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE; otherwise the test would go on with null owner and panel.
    void start(int64_t secondOfDay) {
        ScreenHarness::Options options;
        ASSERT_NO_FATAL_FAILURE(startClient(R::kOwnUid, options));
        W::addConf(data->m_stConfData);
        W::addPlayer(*data, 6);
        data->m_stSetting.soundOn = true;
        // The clock is set before the owner is built and shown, so nothing on the screen sees a
        // time outside the battle day.
        setClock(secondOfDay);
        owner = new ReportOwner(screen.mainProject());
        panel = owner->panel;
        screen.show(owner);
        screen.tick();
    }
    void setClock(int64_t secondOfDay) { setServerNow(kFriday + secondOfDay); }
    // The city goes into the shared data as well as into show, since the cache of duels takes its
    // city from there. The single tick lets the panel take its place before it is looked at.
    void open(int32_t cityId, int type) {
        data->m_nCityBattleCityId = cityId;
        panel->show(cityId, type);
        screen.tick();
    }
    // Returns a copy of the list, so a result held over a tap or a reload still has the old row
    // pointers. Call it again after each step that may rebuild the rows.
    std::vector<Component*> rows() const { return panel->m_pReportList->getList(); }
    // Gives null both for an index past the end and for a row of another type, so a missing row
    // and a wrong one look alike to the caller.
    template <class T> T* rowAt(List* list, size_t i) const {
        return i < list->getList().size() ? dynamic_cast<T*>(list->getList()[i]) : nullptr;
    }
    // Taps the sprite of a row where the list shows it.
    void tapRow(List* list, StudioWindow* row, int tag) {
        // A null row usually comes from rowAt, and the check stops the tap before its position is
        // read.
        ASSERT_NE(row, nullptr);
        // A row's position is relative to its list and the list's to the panel, so the three are
        // added to get the point on the screen.
        ASSERT_TRUE(screen.tapSprite(row, tag, panel->getX() + list->getX() + row->getX(),
                                     panel->getY() + list->getY() + row->getY()))
            << "no sprite " << tag;
        screen.tick();
    }
    void tapPanel(int tag) {
        ASSERT_TRUE(screen.tapSprite(panel, tag, panel->getX(), panel->getY())) << "no sprite " << tag;
        screen.tick();
    }
    // The panel counts as shown while it is among the owner's pop components; a negative index
    // means it is not there.
    bool shown() const { return owner->getPopComponentIndexOf(panel) >= 0; }
    static std::string digits(ImageText* stars) {
        return stars != nullptr && stars->getString() != nullptr ? stars->getString() : "<none>";
    }
    // T has to be the parameter type of the command that was recorded, because the request itself
    // is only an encoded string.
    template <class T> static T decoded(const standin::RecordedRequest& r) {
        T in;
        ProtocolData::stringDecode(r.params, in);
        return in;
    }
    // Counts over all sounds recorded so far, so one tap's click shows only as the difference
    // between a count before and a count after.
    size_t clicks() const {
        size_t n = 0;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            n += call.path.find("click") != std::string::npos ? 1 : 0;
        return n;
    }

    // In this notation the sign is the hours to add to reach UTC, so CST-8 means eight hours ahead
    // of it. As a member it is in force from before start until the fixture ends.
    lumora_test::FixedTimeZone zone{"CST-8"};
    lumora_test::SoundRecorder sounds;
    ReportOwner* owner = nullptr;
    // The same object as owner->panel, kept for short access; it is valid only while the owner
    // lives.
    LFReportPanel* panel = nullptr;
};

// Builds the tag that sets font size and colour in front of a piece of title text. The colour is a
// decimal number: 4294962587 is 0xFFFFED9B, the colour the rule text is checked for too.
std::string meta(const char* colour) {
    return std::string("[meta fontSize=\"16\" fontColor=\"") + colour + "\" /]";
}

// Starts from a complete match of field 2 and changes only the stars, so the row has names and ids
// to show and the totals depend on a and b alone.
ORVL::TLeaugeMatchPair starsMatch(int32_t a, int32_t b) {
    ORVL::TLeaugeMatchPair m = R::matches(2).front();
    m.sideA.stars = a;
    m.sideB.stars = b;
    return m;
}

// What one load shows by phase, tab and city: the rows, the count-down row, the
// note, the star totals and the title.
TEST_F(CityMapReport, ALoadListsTheFieldsUpToThePhaseWithTheirNoteStarsAndTitle) {
    ASSERT_NO_FATAL_FAILURE(start(kSignIn));
    const std::vector<ORVL::TLeaugeMatchPair> none;
    const struct {
        const char* name;
        int64_t second;
        int32_t city;
        int type;
        // The match lists to put in the cache, by field number: 1 for the outer battle, 2 to 5 for
        // the inner one. An empty list is still a stored list, which is not the same as a field
        // left out.
        std::map<int, std::vector<ORVL::TLeaugeMatchPair>> lists;
        // The type the panel ends with. On the inner tab it follows the phase and not the type
        // passed in: type 2 in the street bout ends as 4, and type 3 after the bouts ends as 5.
        int expectedType;
        // Match rows only; the count-down row is not counted. Matches are listed when their bout
        // is over, so the outer bout has 0 although field 1 is in the cache.
        size_t matchRows;
        bool countDown;
        // An empty note is expected when there are rows, and also for a held city without matches;
        // there the title already names the holder.
        const char* note;
        // Totals over the listed inner fields, with "x+" in front of the number. The outer tab
        // shows none. A negative total keeps its sign, hence "x+-2147483648".
        const char* starsA;
        const char* starsB;
        // The league name expected in the title; " - " stands for a city that nobody holds.
        const char* holder;
    } cases[] = {
        {"the outer tab in sign-in: no match",
         kSignIn,
         W::kHeldCity,
         1,
         {{1, R::matches(1)}},
         1,
         0,
         false,
         "空空如也",
         "",
         "",
         W::kOwnLeagueName},
        {"the outer tab after the bouts: three matches",
         kAfterBouts,
         W::kDeclaredCity,
         1,
         {{1, R::matches(1)}},
         1,
         3,
         false,
         "",
         "",
         "",
         "白虎帮"},
        {"the outer bout: the count-down row alone",
         kOuterBout,
         W::kHeldCity,
         1,
         {{1, R::matches(1)}},
         1,
         0,
         true,
         "",
         "",
         "",
         W::kOwnLeagueName},
        {"the street bout: fields 2 and 3, then the count-down",
         kStreetBout,
         W::kHeldCity,
         2,
         {{2, R::matches(2)}, {3, R::matches(3)}, {4, R::matches(4)}},
         4,
         2,
         true,
         "",
         "x+5",
         "x+7",
         W::kOwnLeagueName},
        {"after the bouts: all four inner fields",
         kAfterBouts,
         W::kHeldCity,
         3,
         {{2, R::matches(2)}, {3, R::matches(3)}, {4, R::matches(4)}, {5, R::matches(5)}},
         5,
         4,
         false,
         "",
         "x+14",
         "x+18",
         W::kOwnLeagueName},
        {"a city held by nobody without inner matches",
         kAfterBouts,
         W::kBareCity,
         5,
         {{2, none}, {3, none}, {4, none}, {5, none}},
         5,
         0,
         false,
         "该城池暂未被占领",
         "x+0",
         "x+0",
         " - "},
        {"a held city without inner matches",
         kAfterBouts,
         W::kHeldCity,
         5,
         {{2, none}, {3, none}, {4, none}, {5, none}},
         5,
         0,
         false,
         "",
         "x+0",
         "x+0",
         W::kOwnLeagueName},
        {"INT32_MAX stars stay INT32_MAX",
         kAfterBouts,
         W::kHeldCity,
         5,
         {{2, {starsMatch(INT32_MAX, INT32_MIN)}}, {3, {starsMatch(1, -1)}}, {4, none}, {5, none}},
         5,
         2,
         false,
         "",
         "x+2147483647",
         "x+-2147483648",
         W::kOwnLeagueName},
    };
    // All cases run on the same panel, so each one also checks that the tab, note, totals and rows
    // of the case before do not linger.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock moves before the lists are stored, so their age is counted from this case's
        // time. Lists stored at 18:00 would be stale at 22:00, and the load would send a query and
        // end empty.
        setClock(c.second);
        // The lists and their times are two maps and are cleared together, so no field of an
        // earlier case can pass as cached in this one.
        data->m_mapLeagueMatchPairs.clear();
        data->m_mapLeagueMatchPairTimes.clear();
        for (const auto& [field, list] : c.lists)
            data->updateLeagueMatchPair(field, c.city, list);
        // The harness keeps every request of the test, so the count before the load is the base,
        // and the check is that neither command was sent again.
        const size_t sentBefore = screen.requestsOf(kLeagueOuter).size() + screen.requestsOf(kLeagueInner).size();
        open(c.city, c.type);
        screen.tick();
        EXPECT_EQ(screen.requestsOf(kLeagueOuter).size() + screen.requestsOf(kLeagueInner).size(), sentBefore)
            << "the cache is fresh";
        EXPECT_EQ(panel->m_nType, c.expectedType);
        EXPECT_EQ(panel->m_nCityId, c.city);
        ASSERT_NE(panel->m_pOuterTab, nullptr);
        ASSERT_NE(panel->m_pInnerTab, nullptr);
        // A tab's sprite shows sub-image 1 when selected and 0 otherwise. Every type above 1
        // belongs to the inner tab, so exactly one of the two is lit.
        EXPECT_EQ(panel->m_pOuterTab->GetSubIndex(), c.type == 1 ? 1 : 0);
        EXPECT_EQ(panel->m_pInnerTab->GetSubIndex(), c.type == 1 ? 0 : 1);
        const std::vector<Component*> list = rows();
        // The rows are the matches plus at most one count-down row, so this also fails on rows
        // left from the case before.
        ASSERT_EQ(list.size(), c.matchRows + (c.countDown ? 1u : 0u));
        for (size_t i = 0; i < c.matchRows; ++i) {
            auto* row = dynamic_cast<LFReportItem*>(list[i]);
            ASSERT_NE(row, nullptr) << i;
            // The inner rows come in field order, with one match for each field in these cases, so
            // row 0 is field 2 and row 3 is field 5. On the outer tab all three rows are field 1.
            EXPECT_EQ(row->m_nFightType, c.type == 1 ? 1 : static_cast<int>(i) + 2) << i;
            EXPECT_EQ(row->m_pActionListener, panel) << i;
        }
        if (c.countDown) {
            // The count-down stands after the matches, so it is the last row, and its type is the
            // field being fought now.
            auto* cd = dynamic_cast<LFCdItem*>(list.back());
            ASSERT_NE(cd, nullptr);
            EXPECT_EQ(cd->m_nType, c.expectedType);
            EXPECT_EQ(cd->m_nCityId, c.city);
        }
        EXPECT_EQ(text(panel->m_pNoteText), c.note);
        // The totals stop at the limits of int32_t: INT32_MAX + 1 stays 2147483647 and INT32_MIN -
        // 1 stays -2147483648 instead of wrapping round.
        EXPECT_EQ(digits(panel->m_pStarTextA), c.starsA);
        EXPECT_EQ(digits(panel->m_pStarTextB), c.starsB);
        // The whole string is compared, tags included: the holder in one colour, then the fixed
        // words in the other.
        EXPECT_EQ(text(panel->m_pTitleText), meta("4278255360") + c.holder + meta("4294962587") + "获得本轮城池守卫权");
        EXPECT_EQ(text(panel->m_pRuleText), "获得★多的帮派最终拥有该城池");
        EXPECT_EQ(panel->m_pRuleText->getFrontColor(), 0xFFFFED9Bu);
        EXPECT_TRUE(shown());
        EXPECT_TRUE(owner->m_bPopMaskEnabled);
        EXPECT_EQ(panel->getX(), (owner->getWidth() - panel->getWidth()) / 2);
    }
}

// The count-down row reads the seconds left each server second; at one second
// or less it asks for the matches once (the text stays), then says it waits and
// asks no more. The queries are answered with an error, so nothing reloads.
TEST_F(CityMapReport, TheCountDownRowCountsThenQueriesOnceAndWaits) {
    // At 21:12 the load needs fields 2 to 4 for the inner tab and field 1 for the outer one. All
    // four are stored below, so the only queries sent are those of the count-down row.
    ASSERT_NO_FATAL_FAILURE(start(kStreetBout));
    for (int field = 1; field <= 4; ++field)
        data->updateLeagueMatchPair(field, W::kHeldCity, R::matches(field));
    // The last argument is the reply's code. With 1 the owner does not show the panel again, so
    // the same count-down row stays and its later behaviour can be followed.
    screen.server()->scenario().setReply(kLeagueInner, standin::bareReply(kLeagueInner, 0, 1).reply);
    screen.server()->scenario().setReply(kLeagueOuter, standin::bareReply(kLeagueOuter, 0, 1).reply);
    {
        SCOPED_TRACE("the street bout of the inner tab: 278 at one second left");
        open(W::kHeldCity, 2);
        auto* cd = dynamic_cast<LFCdItem*>(rows().back());
        ASSERT_NE(cd, nullptr);
        // The bout ends at 21:15, so at 21:12 there are 180 seconds left.
        EXPECT_EQ(text(cd->m_pText), "街道战正在进行中，180秒后查看结果");
        EXPECT_EQ(cd->m_pText->getFrontColor(), 0xFFFFFFFFu);
        EXPECT_EQ(cd->getWidth(), 540);
        EXPECT_EQ(cd->getHeight(), 40);
        screen.advance(1000);
        screen.tick();
        EXPECT_EQ(text(cd->m_pText), "街道战正在进行中，179秒后查看结果") << "one second of test clock later";
        // Jumps to two seconds before the end, the last value that is still shown as a number
        // without a query.
        setClock(kStreetBout + 178);
        screen.tick();
        EXPECT_EQ(text(cd->m_pText), "街道战正在进行中，2秒后查看结果");
        EXPECT_FALSE(cd->m_bQueried);
        // One second is left. The row sends its query on this tick and does not write its text, so
        // the 2 of the tick before remains.
        setClock(kStreetBout + 179);
        screen.tick();
        EXPECT_TRUE(cd->m_bQueried);
        EXPECT_EQ(text(cd->m_pText), "街道战正在进行中，2秒后查看结果") << "the text stays at the query";
        settle();
        // The inner tab asks with 278, one command for all its fields, though only field 4 is
        // being fought.
        ASSERT_EQ(screen.requestsOf(kLeagueInner).size(), 1u);
        EXPECT_EQ(decoded<ORVL::TQueryCityPreliminariesLeagueParamIn>(screen.requestsOf(kLeagueInner)[0]).cityId,
                  W::kHeldCity);
        // Comparing pointers shows that the list was not built again; a new row would have a fresh
        // m_bQueried and could ask a second time.
        EXPECT_EQ(rows().back(), cd) << "a failed reply leaves the list";
        // This goes past the end of the bout. The row keeps m_bQueried, so the new phase does not
        // start another query.
        screen.advance(1000);
        screen.tick();
        settle();
        EXPECT_EQ(screen.requestsOf(kLeagueInner).size(), 1u) << "no second query in the next bout";
    }
    {
        SCOPED_TRACE("the outer bout: 263 at one second left, then the wait over the seconds after");
        // 20:04:50, ten seconds before the outer bout ends at 20:05.
        setClock(kOuterBout - 60 + 290);
        open(W::kHeldCity, 1);
        // The load has built a new row, so the one queried in the block above plays no part here.
        auto* cd = dynamic_cast<LFCdItem*>(rows().back());
        ASSERT_NE(cd, nullptr);
        EXPECT_EQ(text(cd->m_pText), "外围战正在进行中，10秒后查看结果");
        // The clock jumps from ten seconds left to one without ticks between, so the text still
        // says 10 when the query goes out.
        setClock(kOuterBout - 60 + 299);
        screen.tick();
        EXPECT_TRUE(cd->m_bQueried);
        EXPECT_EQ(text(cd->m_pText), "外围战正在进行中，10秒后查看结果");
        settle();
        ASSERT_EQ(screen.requestsOf(kLeagueOuter).size(), 1u);
        // From the next second on, the queried row shows the waiting text. Three rounds show that
        // it stays and does not return to counting.
        for (int s = 1; s <= 3; ++s) {
            screen.advance(1000);
            screen.tick();
            EXPECT_EQ(text(cd->m_pText), "正在查询战报，请稍候...") << s;
        }
        settle();
        EXPECT_EQ(screen.requestsOf(kLeagueOuter).size(), 1u) << "no second query";
    }
}

// A list the cache lacks is asked for (263 for the outer battle, 278 inner) and
// the load ends empty; the owner's show on the reply lists the rows.
TEST_F(CityMapReport, AnUncachedListIsQueriedAndTheReplyShowsIt) {
    // Nothing is put in the cache here, so the first load of either tab has to ask the server.
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    screen.server()->scenario().setReply(kLeagueOuter, standin::bareReply(kLeagueOuter, R::matches(1)).reply);
    // The inner reply carries all four fields in one map, whereas the outer reply is a plain list.
    // One 278 therefore fills the whole inner tab.
    std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>> inner;
    for (int field = 2; field <= 5; ++field)
        inner[field] = R::matches(field);
    screen.server()->scenario().setReply(kLeagueInner, standin::bareReply(kLeagueInner, inner).reply);
    const struct {
        const char* name;
        int type;
        int cmd;
        size_t rowsAfter;
    } cases[] = {{"outer", 1, kLeagueOuter, 3}, {"inner", 5, kLeagueInner, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(W::kDeclaredCity, c.type);
        // The query has been sent but its reply is not handled yet; the rows appear only through
        // the owner's show during settle.
        EXPECT_TRUE(rows().empty()) << "the load ends at the query";
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(c.cmd).size(), 1u);
        EXPECT_EQ(decoded<ORVL::TQueryCityPreliminariesLeagueParamIn>(screen.requestsOf(c.cmd)[0]).cityId,
                  W::kDeclaredCity);
        ASSERT_FALSE(owner->replies.empty());
        EXPECT_EQ(owner->replies.back(), c.cmd);
        EXPECT_EQ(rows().size(), c.rowsAfter) << "the reply's show lists the rows";
        // The reply's show loads the panel once more. If that load missed the cache it would ask
        // again, and each reply would start another query.
        EXPECT_EQ(screen.requestsOf(c.cmd).size(), 1u) << "the reload finds the cache";
    }
    {
        SCOPED_TRACE("a list stored over ten minutes ago is stale: asked for again");
        // The key is the field, an underscore and the city. Moving the stored time back 601
        // seconds puts it just over the limit of 600, without touching the clock.
        data->m_mapLeagueMatchPairTimes["1_" + std::to_string(W::kDeclaredCity)] -= 601;
        open(W::kDeclaredCity, 1);
        EXPECT_TRUE(rows().empty());
        ASSERT_TRUE(settle());
        // The count includes the query of the outer case above, so 2 means exactly one more.
        EXPECT_EQ(screen.requestsOf(kLeagueOuter).size(), 2u);
        EXPECT_EQ(rows().size(), 3u);
    }
}

// Expanding: an uncached match flips at once, asks for its duels and the reply
// expands the same row; a cached one expands at once and collapses back to the
// rows and the scroll offset; a tab while expanded collapses first.
TEST_F(CityMapReport, ExpandingAMatchShowsItsDuelsAndCollapsingRestoresTheList) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    // The matches are cached but not their duels, so the first tap has to send a query.
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    screen.server()->scenario().setReply(kUserOuter, standin::bareReply(kUserOuter, R::streakDuels()).reply);
    open(W::kHeldCity, 1);
    ASSERT_EQ(rows().size(), 3u);
    // This pointer is used only up to the reply. The reload builds the rows anew, so the blocks
    // below fetch the row again.
    auto* second = rowAt<LFReportItem>(panel->m_pReportList, 1);
    {
        SCOPED_TRACE("uncached: the expand look at once and one 264 with the two league ids");
        const size_t before = clicks();
        ASSERT_NO_FATAL_FAILURE(tapRow(panel->m_pReportList, second, LFReportItem::kGroundTag));
        EXPECT_EQ(clicks(), before + 1);
        // The row and the panel take the expanded state at the tap, while m_bPending says that the
        // duels are still to come.
        EXPECT_TRUE(second->m_bExtended);
        EXPECT_TRUE(panel->m_bExpanded);
        EXPECT_TRUE(panel->m_bPending);
        // The panel's index counts from 0, whereas m_nIndex of a row counts from 1: the second
        // match is 1 here and 2 below.
        EXPECT_EQ(panel->m_nExpandedIndex, 1);
        ASSERT_TRUE(settle());
        const auto sent = screen.requestsOf(kUserOuter);
        ASSERT_EQ(sent.size(), 1u);
        const auto in = decoded<ORVL::TQueryCityPreliminariesUserParamIn>(sent[0]);
        EXPECT_EQ(in.cityId, W::kHeldCity);
        // The ids are those of the second match. The first one is 77 against 88, so a query for
        // the wrong row would show here.
        EXPECT_EQ(in.leagueIdA, "88");
        EXPECT_EQ(in.leagueIdB, "99");
    }
    {
        SCOPED_TRACE("the reply: the same match alone at the top, its duels below");
        // The owner's show on the 264 reply finds the expansion pending, applies it to the rebuilt
        // rows and clears the flag.
        EXPECT_FALSE(panel->m_bPending);
        ASSERT_EQ(rows().size(), 1u);
        auto* top = rowAt<LFReportItem>(panel->m_pReportList, 0);
        ASSERT_NE(top, nullptr);
        // The other rows have left the list, so the match stands at position 0 but keeps its
        // number 2.
        EXPECT_EQ(top->m_nIndex, 2);
        EXPECT_TRUE(top->m_bExtended);
        EXPECT_EQ(panel->m_pExpandedRow, top);
        EXPECT_EQ(panel->m_pUserList->getList().size(), 4u);
        EXPECT_TRUE(panel->m_pUserList->isFocusable());
        // The duel list starts 65 below the top of the match list and is 65 shorter, which leaves
        // room for the expanded row and keeps both bottom edges level.
        EXPECT_EQ(panel->m_pUserList->getY(), panel->m_pReportList->getY() + 65);
        EXPECT_EQ(panel->m_pUserList->getHeight(), panel->m_pReportList->getHeight() - 65);
    }
    {
        SCOPED_TRACE("collapse: the three rows back at their offset, no duels");
        // The value is written by hand, so the check below can tell a restored offset from one
        // that was simply 0 all along.
        panel->m_nSavedViewY = 7;
        auto* top = rowAt<LFReportItem>(panel->m_pReportList, 0);
        ASSERT_NO_FATAL_FAILURE(tapRow(panel->m_pReportList, top, LFReportItem::kGroundTag));
        EXPECT_FALSE(panel->m_bExpanded);
        EXPECT_FALSE(top->m_bExtended);
        ASSERT_EQ(rows().size(), 3u);
        // The row that stood alone goes back to its old place as the same object, between the two
        // rows that had been set aside.
        EXPECT_EQ(rows()[1], top);
        EXPECT_EQ(panel->m_pReportList->m_nViewPortY, 7);
        EXPECT_TRUE(panel->m_pUserList->getList().empty());
        // The empty duel list gives up the focus as well, since it lies over the area of the match
        // rows.
        EXPECT_FALSE(panel->m_pUserList->isFocusable());
    }
    {
        SCOPED_TRACE("cached: expands at once without a query");
        auto* row = rowAt<LFReportItem>(panel->m_pReportList, 1);
        // The duels came with the reply in the first block, so now the expansion is complete
        // within the tap and never pending.
        ASSERT_NO_FATAL_FAILURE(tapRow(panel->m_pReportList, row, LFReportItem::kGroundTag));
        EXPECT_TRUE(panel->m_bExpanded);
        EXPECT_FALSE(panel->m_bPending);
        EXPECT_EQ(rows().size(), 1u);
        EXPECT_EQ(panel->m_pUserList->getList().size(), 4u);
        settle();
        EXPECT_EQ(screen.requestsOf(kUserOuter).size(), 1u);
    }
    {
        SCOPED_TRACE("the inner tab while expanded collapses, then lists the inner fields");
        data->updateLeagueMatchPair(2, W::kHeldCity, R::matches(2));
        // Empty lists are stored for the fields without matches. A field missing from the cache
        // would make the load send 278 and end with no rows.
        for (int field = 3; field <= 5; ++field)
            data->updateLeagueMatchPair(field, W::kHeldCity, {});
        ASSERT_NO_FATAL_FAILURE(tapPanel(LFReportPanel::kInnerTabTag));
        EXPECT_FALSE(panel->m_bExpanded);
        EXPECT_EQ(panel->m_nType, 5);
        // The rows set aside belong to the outer tab. They must be gone after the change of tab,
        // or a later collapse would put them among the inner ones.
        EXPECT_TRUE(panel->m_vSavedRows.empty());
        EXPECT_TRUE(panel->m_pUserList->getList().empty());
        ASSERT_EQ(rows().size(), 1u);
        EXPECT_EQ(rowAt<LFReportItem>(panel->m_pReportList, 0)->m_nFightType, 2);
        ASSERT_NO_FATAL_FAILURE(tapPanel(LFReportPanel::kOuterTabTag));
        EXPECT_EQ(panel->m_nType, 1);
        EXPECT_EQ(rows().size(), 3u);
    }
    {
        SCOPED_TRACE("close hides the panel");
        ASSERT_NO_FATAL_FAILURE(tapPanel(LFReportPanel::kCloseTag));
        EXPECT_FALSE(shown());
    }
}

// The duel rows: the streaks by winner, the badge where the winner stands, the
// names, results, portraits and the player's own mark.
TEST_F(CityMapReport, TheDuelRowsShowStreaksResultsAndTheOwnMark) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    // The city and both league ids are set before the duels are stored, because
    // updateLeagueUserMatchPair is given only the field and takes the rest of its key from data.
    // These are the ids of the first match, so tapping row 0 finds the duels without a query.
    data->m_nCityBattleCityId = W::kHeldCity;
    data->m_sLfQueryLeagueA = "77";
    data->m_sLfQueryLeagueB = "88";
    data->updateLeagueUserMatchPair(1, R::streakDuels());
    open(W::kHeldCity, 1);
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
    ASSERT_EQ(panel->m_pUserList->getList().size(), 4u);
    // The streak follows the winner from side to side. 铁手 wins on the left (1), on the right (2)
    // and on the left (3), then loses, and 无情 starts at 1.
    const struct {
        int streak;
        bool leftWon;
        const char* streakText;
        bool mine;
        const char* left;
        const char* right;
    } cases[] = {
        {1, true, "", false, "铁手", "冷血"},
        {2, false, "2连杀", true, "追命", "铁手"},
        {3, true, "3连杀", false, "铁手", "柳生"},
        {1, false, "", false, "铁手", "无情"},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        auto* duel = rowAt<LFReportUserItem>(panel->m_pUserList, i);
        ASSERT_NE(duel, nullptr);
        EXPECT_EQ(duel->m_nIndex, static_cast<int>(i));
        EXPECT_EQ(duel->m_nStreak, c.streak);
        EXPECT_EQ(duel->m_pActionListener, panel);
        EXPECT_EQ(text(duel->m_pStreakText), c.streakText);
        // A single win is no streak: text and badge stay hidden until the second win in a row.
        EXPECT_EQ(duel->m_pStreakText->isVisible(), c.streak >= 2);
        EXPECT_EQ(duel->m_pStreakText->getFrontColor(), 0xFFFF0000u);
        ASSERT_NE(duel->m_pStreakBadge, nullptr);
        EXPECT_EQ(duel->m_pStreakBadge->isVisible(), c.streak >= 2);
        if (c.streak >= 2) {
            // The row's layout has a marker sprite on each side; the badge is placed on the
            // winner's.
            CABase* base = duel->getBaseInLayout(0, c.leftWon ? LFReportUserItem::kLeftBadgeTag
                                                              : LFReportUserItem::kRightBadgeTag);
            ASSERT_NE(base, nullptr);
            // The badge is centred across its marker and level with its top, and the text starts
            // at the badge's left edge, 6 lower.
            EXPECT_EQ(duel->m_pStreakBadge->getX(),
                      base->getX() + (base->getWidth() - duel->m_pStreakBadge->getWidth()) / 2);
            EXPECT_EQ(duel->m_pStreakBadge->getY(), base->getY());
            EXPECT_EQ(duel->m_pStreakText->getX(), duel->m_pStreakBadge->getX());
            EXPECT_EQ(duel->m_pStreakText->getY(), duel->m_pStreakBadge->getY() + 6);
            // Above the winner's portrait, which the row makes anew on each refresh.
            for (Component* portrait :
                 {static_cast<Component*>(duel->m_pLeftPortrait), static_cast<Component*>(duel->m_pRightPortrait)}) {
                ASSERT_NE(portrait, nullptr);
                // A higher index is drawn later. Portraits made anew would land on top of the
                // badge and the text unless these are put last again.
                EXPECT_GT(duel->getComponentIndexOf(duel->m_pStreakBadge), duel->getComponentIndexOf(portrait));
                EXPECT_GT(duel->getComponentIndexOf(duel->m_pStreakText), duel->getComponentIndexOf(portrait));
            }
        }
        ASSERT_NE(duel->m_pMineMark, nullptr);
        EXPECT_EQ(duel->m_pMineMark->isVisible(), c.mine);
        EXPECT_EQ(text(duel->m_pLeftName), c.left);
        EXPECT_EQ(text(duel->m_pRightName), c.right);
        // A name takes the colour of its player's level, and both sides use the same table.
        EXPECT_EQ(duel->m_pLeftName->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(duel->m_stDuel.userA.level)));
        ASSERT_NE(duel->m_pLeftResult, nullptr);
        ASSERT_NE(duel->m_pRightResult, nullptr);
        // Both result pictures come from one object: action 0 for the winner, action 1 for the
        // loser. The two sides therefore always show different actions.
        CABase* results = screen.mainProject()->GetObject(LFReportUserItem::kResultObject, TYPE_SPRITE);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(duel->m_pLeftResult->m_nId, results->GetAction(c.leftWon ? 0 : 1)->m_nId);
        EXPECT_EQ(duel->m_pRightResult->m_nId, results->GetAction(c.leftWon ? 1 : 0)->m_nId);
        EXPECT_EQ(duel->m_pLeftResult->getX(), duel->getBaseInLayout(0, LFReportUserItem::kLeftResultTag)->getX());
        EXPECT_EQ(duel->m_pRightResult->getX(), duel->getBaseInLayout(0, LFReportUserItem::kRightResultTag)->getX());
        ASSERT_NE(duel->m_pLeftPortrait, nullptr);
        ASSERT_NE(duel->m_pRightPortrait, nullptr);
        EXPECT_EQ(duel->m_pLeftPortrait->getX(), duel->getBaseInLayout(0, LFReportUserItem::kLeftPortraitTag)->getX());
        EXPECT_EQ(duel->m_pRightPortrait->getY(),
                  duel->getBaseInLayout(0, LFReportUserItem::kRightPortraitTag)->getY());
        CSprite* play = ScreenHarness::spriteOf(duel, LFReportUserItem::kPlayTag);
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->GetSubIndex(), 2);
        EXPECT_FALSE(play->m_bPressEffect);
    }
    {
        SCOPED_TRACE("INT32_MIN and INT32_MAX levels, generals, result and streak from the server");
        // The row is built directly from a changed copy, without panel or cache, so values that
        // the sample duels do not have can be tried.
        ORVL::TLeaugeUserMatchPair d = R::streakDuels()[0];
        d.userA.level = INT32_MIN;
        d.userA.aux4 = INT32_MAX;
        d.userB.level = INT32_MAX;
        d.userB.aux4 = INT32_MIN;
        d.result = INT32_MIN;
        LFReportUserItem row(screen.mainProject(), d, 0, 1, INT32_MAX);
        EXPECT_EQ(text(row.m_pStreakText), "2147483647连杀");
        ASSERT_NE(row.m_pStreakBadge, nullptr);
        // The result is not 1, so the right side counts as the winner and the badge stands at the
        // right marker.
        EXPECT_EQ(row.m_pStreakBadge->getY(), row.getBaseInLayout(0, LFReportUserItem::kRightBadgeTag)->getY());
        EXPECT_EQ(row.m_pLeftName->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(INT32_MIN)));
        EXPECT_EQ(row.m_pRightName->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(INT32_MAX)));
        CABase* results = screen.mainProject()->GetObject(LFReportUserItem::kResultObject, TYPE_SPRITE);
        ASSERT_NE(row.m_pRightResult, nullptr);
        EXPECT_EQ(row.m_pRightResult->m_nId, results->GetAction(0)->m_nId) << "any result but 1: the right side won";
    }
    {
        SCOPED_TRACE("both names as their players typed them, each in its label's one run");
        // The font height is read from a row that is already shown, so the expected runs use the
        // label's real size and not a number repeated here.
        const int size = rowAt<LFReportUserItem>(panel->m_pUserList, 0)->m_pLeftName->getFontHeight();
        for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
            SCOPED_TRACE(t.what);
            ORVL::TLeaugeUserMatchPair d = R::streakDuels()[0];
            // Both names get the same text, so the left and the right label are each checked with
            // every sample.
            d.userA.roleName = d.userB.roleName = t.typed;
            LFReportUserItem row(screen.mainProject(), d, 0, 1, 1);
            EXPECT_EQ(ScreenHarness::textRuns(row.m_pLeftName),
                      ScreenHarness::typedRuns(row.m_pLeftName, t, size,
                                               static_cast<uint32_t>(ConfigManager::getColorByLevel(d.userA.level))));
            EXPECT_EQ(ScreenHarness::textRuns(row.m_pRightName),
                      ScreenHarness::typedRuns(row.m_pRightName, t, size,
                                               static_cast<uint32_t>(ConfigManager::getColorByLevel(d.userB.level))));
        }
    }
    {
        SCOPED_TRACE("a refresh remakes the pictures once");
        auto* duel = rowAt<LFReportUserItem>(panel->m_pUserList, 0);
        // The count stays equal only if a refresh removes the old pictures as it adds new ones;
        // otherwise rows would grow with each refresh.
        const int before = duel->getComponentsCount();
        duel->refreshInfo();
        EXPECT_EQ(duel->getComponentsCount(), before);
    }
}

// Play: an uncached report is asked for with the two user ids; the reply's show
// expands the match again; a cached report replays at once.
TEST_F(CityMapReport, PlayQueriesAnUncachedReportAndReplaysACachedOne) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    data->m_nCityBattleCityId = W::kHeldCity;
    data->m_sLfQueryLeagueA = "77";
    data->m_sLfQueryLeagueB = "88";
    // The duels of the first match are cached under the ids just set, so the tap below expands
    // without a query and only the report is missing.
    data->updateLeagueUserMatchPair(1, R::streakDuels());
    screen.server()->scenario().setReply(kReportOuter, standin::bareReply(kReportOuter, R::duelReport()).reply);
    open(W::kHeldCity, 1);
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
    {
        SCOPED_TRACE("uncached: one 265 with the two user ids; the reply expands the match again");
        // The third duel is 铁手 against 柳生. The ids expected below are those of its left and right
        // player, in that order.
        auto* duel = rowAt<LFReportUserItem>(panel->m_pUserList, 2);
        ASSERT_NO_FATAL_FAILURE(tapRow(panel->m_pUserList, duel, LFReportUserItem::kPlayTag));
        EXPECT_TRUE(panel->m_bPending);
        // A 265 reply also maps to type 1 in the owner, so the panel is loaded again; the pending
        // flag makes that load restore the expansion.
        ASSERT_TRUE(settle());
        const auto sent = screen.requestsOf(kReportOuter);
        ASSERT_EQ(sent.size(), 1u);
        const auto in = decoded<ORVL::TQueryCityPreliminariesPkReportParamIn>(sent[0]);
        EXPECT_EQ(in.cityId, W::kHeldCity);
        EXPECT_EQ(in.uidA, R::kStreakUid);
        EXPECT_EQ(in.uidB, "40002");
        // The reply only fills the cache. The replay needs another tap on play, which the next
        // block does.
        EXPECT_EQ(screen.currentScene(SCENE_FIGHT), nullptr) << "no replay before the report";
        EXPECT_TRUE(panel->m_bExpanded);
        EXPECT_FALSE(panel->m_bPending);
        EXPECT_EQ(rows().size(), 1u);
        EXPECT_EQ(panel->m_pUserList->getList().size(), 4u);
    }
    {
        SCOPED_TRACE("cached: copied into the fight's report and replayed");
        // The fight's report is emptied first, so the result and the round checked below can only
        // come from this tap.
        data->m_stPkReport = ORVL::TPKReport();
        // The reload has rebuilt the duel rows, so the row is looked up again.
        auto* duel = rowAt<LFReportUserItem>(panel->m_pUserList, 2);
        ASSERT_NO_FATAL_FAILURE(tapRow(panel->m_pUserList, duel, LFReportUserItem::kPlayTag));
        EXPECT_EQ(data->m_stPkReport.result, R::duelReport().result);
        EXPECT_EQ(data->m_stPkReport.rounds.size(), 1u);
        EXPECT_EQ(panel->m_stFightPara.m_nFightType, FIGHT_TYPE_REPLAY);
        EXPECT_EQ(panel->m_stFightPara.m_nSkipType, 0);
        EXPECT_EQ(panel->m_stFightPara.m_eBattleFrom, BATTLE_FROM_REPLAY);
        EXPECT_EQ(panel->m_stFightPara.m_nBgIndex, -1);
        // The fight screen is not up within the tap's own tick, so a few more are run before it is
        // looked for.
        screen.tick(3);
        EXPECT_NE(screen.currentScene(SCENE_FIGHT), nullptr) << "the fight screen is shown";
        EXPECT_EQ(screen.requestsOf(kReportOuter).size(), 1u);
    }
}

// hide and show again while expanded, and an owner deleted while expanded or
// while a query is pending, leave nothing behind (ASan).
TEST_F(CityMapReport, HideShowAndADeletedOwnerAreClean) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    data->m_nCityBattleCityId = W::kHeldCity;
    data->m_sLfQueryLeagueA = "77";
    data->m_sLfQueryLeagueB = "88";
    // Only the duels of 77 against 88 are stored. Row 0 therefore expands from the cache, and row
    // 1, with 88 against 99, has to ask and stays pending.
    data->updateLeagueUserMatchPair(1, R::streakDuels());
    {
        SCOPED_TRACE("hide while expanded collapses; show again lists the rows");
        open(W::kHeldCity, 1);
        ASSERT_NO_FATAL_FAILURE(
            tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
        ASSERT_TRUE(panel->m_bExpanded);
        // hide is called directly, not through the close button, so the collapse has to be part of
        // hide itself.
        panel->hide();
        EXPECT_FALSE(shown());
        EXPECT_FALSE(panel->m_bExpanded);
        // Both the rows in view and those set aside are released on hide; the next show builds all
        // three anew.
        EXPECT_TRUE(rows().empty());
        open(W::kHeldCity, 1);
        EXPECT_TRUE(shown());
        EXPECT_EQ(rows().size(), 3u);
    }
    const struct {
        const char* name;
        int row;
        bool pending;
    } cases[] = {{"expanded", 0, false}, {"pending", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The second owner is held by a unique_ptr, so the test decides the moment of its
        // deletion, and the fixture's own owner is still there to go back to.
        auto other = std::make_unique<ReportOwner>(screen.mainProject());
        SystemManager::show(other.get());
        screen.tick();
        data->m_nCityBattleCityId = W::kHeldCity;
        other->panel->show(W::kHeldCity, 1);
        screen.tick();
        LFReportPanel* p = other->panel;
        auto* row = dynamic_cast<LFReportItem*>(p->m_pReportList->getList().at(static_cast<size_t>(c.row)));
        // tapRow works out positions from the fixture's panel, so the point is computed here from
        // the other owner's panel.
        ASSERT_TRUE(screen.tapSprite(row, LFReportItem::kGroundTag, p->getX() + p->m_pReportList->getX() + row->getX(),
                                     p->getY() + p->m_pReportList->getY() + row->getY()));
        screen.tick();
        EXPECT_TRUE(p->m_bExpanded);
        EXPECT_EQ(p->m_bPending, c.pending);
        // The fixture's owner is shown before the other is deleted, so the deleted screen is no
        // longer the current one.
        screen.show(owner);
        screen.tick();
        // The deletion comes before settle, so in the pending case the reply is handled when its
        // owner no longer exists.
        other.reset();
        ASSERT_TRUE(settle()) << "a reply for a deleted owner goes nowhere";
        screen.tick();
    }
}

// A duel query that failed leaves the match flipped and pending; collapsing it
// then sends the query again, and the reply's reload shows the rows collapsed,
// all three of them, with no duels.
TEST_F(CityMapReport, AMatchCollapsedWhilePendingKeepsTheListOnTheReload) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    screen.server()->scenario().setReply(kUserOuter, standin::bareReply(kUserOuter, R::streakDuels()).reply);
    // The queued reply is used up by the first request; after it, the standing reply set above
    // answers. So the first query fails and the second succeeds.
    screen.server()->scenario().queueReply(kUserOuter, standin::bareReply(kUserOuter, 0, 1).reply);
    open(W::kHeldCity, 1);
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(panel->m_bExpanded);
    EXPECT_TRUE(panel->m_bPending) << "the failed reply reloads nothing";
    // The other rows are set aside only once the duels are there. While the expansion is pending
    // all three stay in the list.
    ASSERT_EQ(rows().size(), 3u) << "the panel keeps its list";
    // The failure's dialog is closed with its button.
    for (int i = owner->getPopComponentsCount() - 1; i >= 0; --i) {
        auto* dialog = dynamic_cast<StudioWindow*>(owner->getPopComponent(i));
        if (dialog != nullptr && dialog != panel)
            screen.pressKey(SceneBase::kKeyBack);
    }
    screen.tick();
    // Taps go to the topmost window, so a dialog left open would take the one below.
    ASSERT_EQ(owner->getPopComponentIndexOf(panel), owner->getPopComponentsCount() - 1) << "the panel on top";
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
    // The tap clears the expanded state at once but still sends the query again, which gives the
    // count of 2 below.
    EXPECT_FALSE(panel->m_bExpanded);
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen.requestsOf(kUserOuter).size(), 2u);
    // The reload clears the pending flag without expanding, because the match is no longer marked
    // as expanded.
    EXPECT_FALSE(panel->m_bPending);
    ASSERT_EQ(rows().size(), 3u) << "the reload keeps every row";
    EXPECT_FALSE(rowAt<LFReportItem>(panel->m_pReportList, 0)->m_bExtended);
    EXPECT_TRUE(panel->m_pUserList->getList().empty());
}

// The inner battle's fields query by their own commands: the duels of field f
// with 264 + 3 (f - 1), the report with 265 + 3 (f - 1); each reply expands the
// field's match row again with the duels of that field.
TEST_F(CityMapReport, EachInnerFieldQueriesItsDuelsAndReportsByItsOwnCommand) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>> inner;
    for (int field = 2; field <= 5; ++field) {
        inner[field] = R::matches(field);
        data->updateLeagueMatchPair(field, W::kHeldCity, R::matches(field));
        // Field 2 uses 267 for its duels and 268 for its report; field 5 uses 276 and 277.
        const int duels = kUserOuter + 3 * (field - 1);
        const int report = kReportOuter + 3 * (field - 1);
        screen.server()->scenario().setReply(duels, standin::bareReply(duels, R::streakDuels()).reply);
        // The reports are answered with an error, so there is neither a reload nor a replay, and
        // the loop can go on to the next field.
        screen.server()->scenario().setReply(report, standin::bareReply(report, 0, 1).reply);
    }
    screen.server()->scenario().setReply(kLeagueInner, standin::bareReply(kLeagueInner, inner).reply);
    open(W::kHeldCity, 5);
    for (int field = 2; field <= 5; ++field) {
        SCOPED_TRACE(field);
        // The tab collapses the field expanded in the round before, so each round starts with all
        // four rows.
        ASSERT_NO_FATAL_FAILURE(tapPanel(LFReportPanel::kInnerTabTag));
        ASSERT_EQ(rows().size(), 4u);
        // The rows run from field 2 to field 5, so field f is at index f - 2.
        auto* row = rowAt<LFReportItem>(panel->m_pReportList, static_cast<size_t>(field - 2));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_nFightType, field);
        ASSERT_NO_FATAL_FAILURE(tapRow(panel->m_pReportList, row, LFReportItem::kGroundTag));
        ASSERT_TRUE(settle());
        const auto duels = screen.requestsOf(static_cast<uint32_t>(kUserOuter + 3 * (field - 1)));
        // The inner matches all have the leagues 77 and 88, yet each field sends its own query.
        // Duels are therefore cached by field as well as by ids.
        ASSERT_EQ(duels.size(), 1u);
        const auto in = decoded<ORVL::TQueryCityPreliminariesUserParamIn>(duels[0]);
        EXPECT_EQ(in.leagueIdA, "77");
        EXPECT_EQ(in.leagueIdB, "88");
        // The owner turns the command back into the field, such as 276 into (276 - 263) / 3 + 1 =
        // 5, and the reload expands the row that was pending.
        ASSERT_EQ(rows().size(), 1u) << "the reply expands the field's row";
        EXPECT_EQ(rowAt<LFReportItem>(panel->m_pReportList, 0)->m_nFightType, field);
        ASSERT_EQ(panel->m_pUserList->getList().size(), 4u);
        ASSERT_NO_FATAL_FAILURE(
            tapRow(panel->m_pUserList, rowAt<LFReportUserItem>(panel->m_pUserList, 0), LFReportUserItem::kPlayTag));
        ASSERT_TRUE(settle());
        const auto reports = screen.requestsOf(static_cast<uint32_t>(kReportOuter + 3 * (field - 1)));
        ASSERT_EQ(reports.size(), 1u);
        const auto uids = decoded<ORVL::TQueryCityPreliminariesPkReportParamIn>(reports[0]);
        EXPECT_EQ(uids.uidA, R::kStreakUid);
        EXPECT_EQ(uids.uidB, "40001");
        // The failure's dialog is closed with the back key.
        for (int i = 0; i < 3 && owner->getPopComponentsCount() > 0 && owner->getPopComponent() != panel; ++i) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick();
        }
    }
}

// A pending expansion whose match is gone from the rebuilt list is dropped: the
// reload leaves the rows collapsed and the next tap expands.
TEST_F(CityMapReport, APendingExpansionOutsideTheRebuiltListIsDropped) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    screen.server()->scenario().setReply(kUserOuter, standin::bareReply(kUserOuter, R::streakDuels()).reply);
    open(W::kHeldCity, 1);
    // The third match is chosen because index 2 will not exist in the shortened list.
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 2), LFReportItem::kGroundTag));
    ASSERT_TRUE(panel->m_bPending);
    // The matches changed before the reply: one is left.
    data->updateLeagueMatchPair(1, W::kHeldCity, {R::matches(1).front()});
    ASSERT_TRUE(settle());
    // The flag has to be cleared although nothing was expanded; otherwise the next load would
    // apply the old index to a new list.
    EXPECT_FALSE(panel->m_bPending);
    EXPECT_FALSE(panel->m_bExpanded);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(panel->m_pUserList->getList().empty());
    screen.server()->scenario().setReply(kUserOuter, standin::bareReply(kUserOuter, R::streakDuels()).reply);
    // The remaining match is 77 against 88, whose duels have not been asked for, so this tap
    // starts a query of its own and the duels follow after settle.
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
    EXPECT_TRUE(panel->m_bExpanded) << "the next tap expands";
    EXPECT_TRUE(rowAt<LFReportItem>(panel->m_pReportList, 0)->m_bExtended);
    ASSERT_TRUE(settle());
    EXPECT_EQ(panel->m_pUserList->getList().size(), 4u);
}

// The report panel expanded on a match as a player sees it.
TEST_F(CityMapReport, TheExpandedMatchAsAPlayerSeesIt) {
    ASSERT_NO_FATAL_FAILURE(start(kAfterBouts));
    data->updateLeagueMatchPair(1, W::kHeldCity, R::matches(1));
    data->m_nCityBattleCityId = W::kHeldCity;
    data->m_sLfQueryLeagueA = "77";
    data->m_sLfQueryLeagueB = "88";
    data->updateLeagueUserMatchPair(1, R::streakDuels());
    open(W::kHeldCity, 1);
    ASSERT_NO_FATAL_FAILURE(
        tapRow(panel->m_pReportList, rowAt<LFReportItem>(panel->m_pReportList, 0), LFReportItem::kGroundTag));
    // Checked before the picture is taken, so that it cannot show an expanded match without duels.
    ASSERT_EQ(panel->m_pUserList->getList().size(), 4u);
    // Pixels are switched on only for the picture; the tick after it draws the screen once in that
    // mode before the shot.
    screen.setPixels(true);
    screen.tick();
    const ScreenHarness::Shot shot = screen.shoot("report-expanded", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

} // namespace cityreportpaneltest
