// The home's tournament icon on the real home after the login road on "play",
// in one started client: its place and its tap, its four states as the server
// time crosses a tournament's start, result time and show time, the champion
// that the join query's reply (174) brings, the portrait kept single, and the
// tournament number taken again at every refresh. The server time moves by the
// player model's offset; the clock keys are the case's own. Screenshots of the
// icon's count-down and champion looks are kept under screenshots/tournament/.
#include "../../comm/tests/home_screen.h"

#include <climits>
#include <vector>

#include "CSymposiumHomeIcon.h"
#include "CSymposiumScene.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "MessageFixtures.h"

namespace tournamenttest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class TournamentHomeIconTest : public HomeScreenTest {
protected:
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kBegin = 1780286400;
    // Two tournaments a week, the second three days in; phases of 1000, 500
    // and 300 s after the first's end, results shown until 2000 s after the start.
    static constexpr SymposiumClockKeys kKeys = {kBegin, 7 * kDay, 3 * kDay, 1000, 500, 800, 2000};
    static int64_t startOf(int64_t n) { return kBegin + 7 * kDay * ((n - 1) / 2) + 3 * kDay * ((n - 1) % 2) + 300; }

    void setKeys(const SymposiumClockKeys& keys) {
        ORVL::TConfData& conf = data()->m_stConfData;
        for (const auto& [key, value] : symposiumClockSettings(keys)) {
            conf.commConf[key] = value;
            for (auto& zone : conf.commConfByZone)
                zone.second[key] = value;
        }
    }
    // Server now at the second given, once no reply is on its way, then frames
    // enough for the icon's refresh.
    // The test clock first moves to a whole second, so those frames stay within
    // the second set however many frames the road here took.
    void at(int64_t second) {
        // A reply still on its way sets the server time to its own when it lands,
        // which on a slow machine came after the second set here.
        EXPECT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        const uint64_t into = screen.now() % 1000;
        if (into != 0)
            screen.advance(1000 - into);
        setServerNow(second);
        screen.tick(2);
    }
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    static size_t avatarsIn(Component* holder) {
        size_t n = 0;
        for (int i = 0; holder->getComponent(i) != nullptr; ++i)
            n += dynamic_cast<CAction*>(holder->getComponent(i)) != nullptr ? 1 : 0;
        return n;
    }
    // The champion as the join query's reply brings it, sent as the home sends it.
    void championArrives(const ORVL::TWulinPlayer& champion) {
        ORVL::THasJoinWulinRaceParamOut out;
        out.joined = 1;
        out.champion = champion;
        server().scenario().queueReply(CMD_QUERY_JOIN_WU_LIN_RACE,
                                       standin::recordReply(CMD_QUERY_JOIN_WU_LIN_RACE, out, 0, true).reply);
        const size_t sent = requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).size();
        home()->requestHasJoinWuLin();
        ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_JOIN_WU_LIN_RACE, sent + 1));
    }
    void expectState(CSymposiumHomeIcon* icon, int state) {
        EXPECT_EQ(icon->m_nState, state);
        const bool result = state == CSymposiumHomeIcon::kResult;
        const bool running = state == CSymposiumHomeIcon::kRunning;
        EXPECT_EQ(icon->m_pTimeText->isVisible(), !result && !running);
        EXPECT_EQ(icon->m_pNameText->isVisible(), result);
        EXPECT_EQ(icon->m_pCountDownSprite->isVisible(), !result);
        EXPECT_EQ(icon->m_pAvatarHolder->isVisible(), result);
        EXPECT_EQ(icon->m_pStateSprite->isVisible(), result || running);
        if (result || running)
            EXPECT_EQ(icon->m_pStateSprite->GetSubIndex(), result ? 1 : 0);
        EXPECT_FALSE(icon->m_pStateSprite->isFocusable());
    }
    void keep(const char* name) {
        screen.setPixels(true);
        screen.tick(2);
        const screentest::ScreenHarness::Shot shot = screen.shoot(name, "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
};

TEST_F(TournamentHomeIconTest, TheIconFollowsTheTournamentByTheServerTime) {
    CNewHomeScene* h = enterHome();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    // The first visit's notices and offline panel, each closed by the back key.
    for (int panel = 0; panel < 2; ++panel) {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    ASSERT_EQ(h->getPopComponentsCount(), 0);
    screen.setPixels(false);
    setKeys(kKeys);
    data()->m_stWulinSelf = ORVL::TWulinPlayer();
    CSymposiumHomeIcon* icon = h->m_pSymposiumIcon;
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->m_pCountDownSprite, nullptr);
    ASSERT_NE(icon->m_pAvatarHolder, nullptr);
    ASSERT_NE(icon->m_pStateSprite, nullptr);
    {
        SCOPED_TRACE("at (573, 2), the size of its scene's base");
        EXPECT_EQ(icon->getX(), 573);
        EXPECT_EQ(icon->getY(), 2);
        EXPECT_EQ(icon->getWidth(), 64);
        EXPECT_EQ(icon->getHeight(), 82);
    }

    const int64_t s3 = startOf(3);
    const int64_t resultFrom = s3 + 1000 + 800;
    struct Row {
        const char* what;
        int64_t now;
        int state;
        const char* time; // "" when the count-down is hidden
    } rows[] = {
        {"2 days and 1 s before the start, in the results' wait: whole days (joined)", s3 - 2 * kDay - 1,
         CSymposiumHomeIcon::kBeforeNext, "2天后"},
        // Six days into a cycle of seven with the second tournament three days in,
        // the number already reads 3 (2q + 1 + r / O), so the icon counts down to its start.
        {"exactly one day before: hours", s3 - kDay, CSymposiumHomeIcon::kBeforeStart, "24:00:00"},
        {"inside the slot, before the start", s3 - 100, CSymposiumHomeIcon::kBeforeStart, "0:01:40"},
        {"running", s3 + 10, CSymposiumHomeIcon::kRunning, ""},
        {"the result period without a champion", resultFrom, CSymposiumHomeIcon::kRunning, ""},
        {"after the show time: to the next start", s3 + 2000, CSymposiumHomeIcon::kBeforeNext, "2天后"},
        {"one second before the next start", startOf(4) - 1, CSymposiumHomeIcon::kBeforeStart, "0:00:01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        at(r.now);
        expectState(icon, r.state);
        if (*r.time != '\0')
            EXPECT_EQ(text(icon->m_pTimeText), r.time);
    }
    {
        SCOPED_TRACE("the count-down as a player sees it");
        at(s3 - 100);
        keep("home-icon-countdown");
    }

    // 174 brings the champion in the result period: within a second, state 3; the name as typed, in its one run.
    struct Champion {
        const char* what;
        int32_t appearance;
        uint32_t colour;
        ScreenHarness::TypedText name;
    };
    const ScreenHarness::TypedText plain{"", "郭靖", "郭靖"};
    std::vector<Champion> champions = {
        {"appearance 3", 3, 0xFF3366FFu, plain},
        {"appearance 7", 7, 0xFFFFFFFFu, plain},
        {"appearance INT32_MIN", INT32_MIN, 0xFFFFFFFFu, plain},
        {"appearance INT32_MAX", INT32_MAX, 0xFFFFFFFFu, plain},
    };
    for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts())
        champions.push_back({t.what, 3, 0xFF3366FFu, t});
    for (const Champion& c : champions) {
        SCOPED_TRACE(c.what);
        at(s3 + 10);
        expectState(icon, CSymposiumHomeIcon::kRunning);
        at(resultFrom + 1);
        expectState(icon, CSymposiumHomeIcon::kRunning);
        ORVL::TWulinPlayer champion = ORVL::fixtures::wulinPlayer("40001");
        champion.nickName = c.name.typed;
        champion.petId = 32; // a portrait of kind 3
        champion.appearance = c.appearance;
        ASSERT_NO_FATAL_FAILURE(championArrives(champion));
        // The reply set the server time: back to the second the icon last read, then
        // on to the next one, where it reads the champion.
        at(resultFrom + 1);
        screen.advance(1000);
        screen.tick();
        expectState(icon, CSymposiumHomeIcon::kResult);
        EXPECT_EQ(ScreenHarness::textRuns(icon->m_pNameText),
                  ScreenHarness::typedRuns(icon->m_pNameText, c.name, CSymposiumHomeIcon::kFontHeight, c.colour));
        EXPECT_EQ(icon->m_pNameText->m_nFrontColor, c.colour);
        ASSERT_NE(icon->m_pAvatar, nullptr);
        EXPECT_EQ(icon->m_pAvatar->getX(), 4);
        EXPECT_EQ(icon->m_pAvatar->getY(), 6);
        EXPECT_GE(icon->m_pAvatarHolder->getComponentIndexOf(icon->m_pAvatar), 0);
        EXPECT_EQ(avatarsIn(icon->m_pAvatarHolder), 1u) << "state 3 again after state 2: one portrait";
        data()->m_stWulinSelf = ORVL::TWulinPlayer();
    }
    {
        SCOPED_TRACE("the champion as a player sees it");
        data()->m_stWulinSelf = ORVL::fixtures::wulinPlayer("40001");
        data()->m_stWulinSelf.nickName = "郭靖";
        data()->m_stWulinSelf.petId = 32;
        at(s3 + 10);
        at(resultFrom + 2);
        expectState(icon, CSymposiumHomeIcon::kResult);
        keep("home-icon-champion");
    }
    {
        SCOPED_TRACE("decision: kept from the result period past the next start, it shows that tournament running");
        at(startOf(4) + 10);
        EXPECT_EQ(icon->m_nWulinId, 4);
        expectState(icon, CSymposiumHomeIcon::kRunning);
        if (icon->m_pAvatar != nullptr)
            EXPECT_FALSE(icon->m_pAvatar->isVisible());
    }
    {
        SCOPED_TRACE("show times of INT32_MAX and INT32_MIN");
        SymposiumClockKeys keys = kKeys;
        keys.showMax = INT32_MAX;
        setKeys(keys);
        at(s3 + 2 * kDay);
        EXPECT_EQ(icon->m_nState, CSymposiumHomeIcon::kResult) << "the champion stays shown";
        keys.showMax = INT32_MIN;
        setKeys(keys);
        at(s3 + 10);
        expectState(icon, CSymposiumHomeIcon::kBeforeNext);
        EXPECT_EQ(text(icon->m_pTimeText), "2天后");
        setKeys(kKeys);
    }
    {
        SCOPED_TRACE("without a cycle in the keys the count-down never reads below zero");
        SymposiumClockKeys keys = kKeys;
        keys.period = 0;
        setKeys(keys);
        at(kBegin + 10 * kDay);
        expectState(icon, CSymposiumHomeIcon::kBeforeNext);
        EXPECT_EQ(text(icon->m_pTimeText), "0:00:00");
        setKeys(kKeys);
    }
    {
        SCOPED_TRACE("its tap shows the tournament pushed");
        at(s3 + 10);
        tapComponent(icon);
        screen.tick(2);
        EXPECT_EQ(history().back(), SCENE_SYMPOSIUM);
        EXPECT_NE(screen.currentScene<CSymposiumScene>(SCENE_SYMPOSIUM), nullptr);
        // The main window's first requests answered: the waiting indicator takes the key till then.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(home(), nullptr);
    }
}

} // namespace
} // namespace tournamenttest
