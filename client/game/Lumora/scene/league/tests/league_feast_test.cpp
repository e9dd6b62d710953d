// The league feast on the real client against the stand-in's league answers,
// over the league world with the feast's settings: the labels by league level
// and settings, the rows of two cells and each cell's look, eating (191) and
// buying (196) with their checks, replies and refusals, the back button, and a
// project without the feast's layouts and pictures. One started client per case.
#include "league_screen.h"

#include <climits>
#include <functional>
#include <memory>

#include "CChargePanel.h"
#include "ChickenContainer.h"
#include "ChickenItem.h"
#include "EatChickenScene.h"
#include "LeagueFeastFixtures.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "LeagueWorld.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ShellPanels.h"
#include "SocialGameCommDef.h"
#include "StudioModel.h"

namespace leaguetest {
namespace league_feast_test {
namespace {

using ORVL::fixtures::kLeagueFeastContribution;
using ORVL::fixtures::kLeagueFeastPrice;

// The eaten count and the list of eaters are set apart from each other, so a case may pair 4 eaten
// portions with a single uid. Without the last two arguments nobody, the player included, has
// eaten, and the host text is a fixed one.
ORVL::TLeagueAddVitDb feastOf(int32_t id, int32_t eaten, int32_t portions, std::vector<std::string> eaters = {},
                              const std::string& host = "帮主请客") {
    ORVL::TLeagueAddVitDb f;
    f.feastId = id;
    f.eatenCount = eaten;
    f.portions = portions;
    f.eaterUids = std::move(eaters);
    f.hostText = host;
    return f;
}

// The tests drive the scene in one order: change the model or the settings, call showAgain so the
// scene reads them, queue a reply if a request is due, tap, settle, then compare. Skipping
// showAgain leaves the labels and rows of the earlier state on the screen.
class FeastTest : public LeagueScreen {
protected:
    // Put into the profile at the start; the buy request is later checked to carry this same name.
    static constexpr const char* kName = "燕南天";

    // The league world with the player at position, the feast's settings, then
    // before (the model may change there), then the real feast scene shown.
    void startFeast(int32_t position = 6, const std::function<void()>& before = {},
                    ScreenHarness::Options options = {}) {
        // A fatal assertion returns just from the function it stands in, so helpers that may fail
        // are wrapped at the call; otherwise the test would go on with a client that did not
        // start.
        ASSERT_NO_FATAL_FAILURE(startLeagueClient(options));
        data->m_stProfile.roleName = kName;
        LeagueWorld::put(*data, static_cast<int32_t>(kNow), position, false);
        // The settings go in after the world and ahead of the callback, so a callback can still
        // overwrite either one before the scene is first shown.
        ORVL::fixtures::addLeagueFeastConf(data->m_stConfData);
        setServerNow(kNow);
        if (before)
            before();
        screen.showScene(SCENE_EAT_CHICKEN, nullptr, true);
        screen.tick();
        ASSERT_NE(feast(), nullptr);
    }
    EatChickenScene* feast() { return screen.currentScene<EatChickenScene>(SCENE_EAT_CHICKEN); }
    // Settings are stored as text and parsed by the client, which lets a case pass an empty string
    // or a number outside the int32 range.
    void setConf(const char* key, const std::string& value) { data->m_stConfData.commConf[key] = value; }
    // The stamina rows of league levels 1, 2, ...
    void setStamina(const std::vector<int32_t>& rows) {
        // Cleared first, or rows of a longer earlier case would survive: after three rows, a case
        // with two would still find level 3. Index 0 becomes level 1, so {10, 10, 20} gives 20 to
        // level 3, and level 0 has no row.
        data->m_stConfData.leagues.clear();
        for (size_t i = 0; i < rows.size(); ++i)
            data->m_stConfData.leagues[static_cast<int32_t>(i + 1)].feastStamina = rows[i];
    }
    // Shown anew from the model: away to the league main scene's placeholder and back.
    void showAgain() {
        // Leaving and coming back makes the scene fill itself from the model again while the scene
        // object stays the same, so a scene pointer taken before remains usable. Row and cell
        // pointers should be fetched again afterwards.
        screen.showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        screen.tick();
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
    }
    // A list entry of another type comes out as null here. The helpers below use the rows without
    // a check, so the row test asserts each one before reading its cells.
    std::vector<ChickenContainer*> rows() {
        std::vector<ChickenContainer*> out;
        for (Component* c : feast()->m_pList->getList())
            out.push_back(dynamic_cast<ChickenContainer*>(c));
        return out;
    }
    // The shown cells in list order.
    std::vector<ChickenItem*> cells() {
        // Hidden cells are left out because a row holds two cells even when one feast is left for
        // it: five feasts make three rows with six cells, and this returns five.
        std::vector<ChickenItem*> out;
        for (ChickenContainer* row : rows())
            for (ChickenItem* cell : row->m_pCells)
                if (cell->isVisible())
                    out.push_back(cell);
        return out;
    }
    // Looks among the visible cells, so a feast left over in a hidden cell is not found. Id 0 is
    // an ordinary value to search for, and null means that no visible cell has the id.
    ChickenItem* cellOf(int32_t feastId) {
        for (ChickenItem* cell : cells())
            if (cell->m_stFeast.feastId == feastId)
                return cell;
        return nullptr;
    }
    // Taps a cell's feast icon where it is on the screen.
    void tapIcon(int32_t feastId) {
        ChickenItem* cell = cellOf(feastId);
        ASSERT_NE(cell, nullptr) << feastId;
        List* list = feast()->m_pList;
        ChickenContainer* row = nullptr;
        // The row is searched for because its own position is one part of the tap's place on the
        // screen.
        for (ChickenContainer* r : rows())
            for (ChickenItem* c : r->m_pCells)
                if (c == cell)
                    row = r;
        ASSERT_NE(row, nullptr);
        // The offsets of list, row and cell are added up, with no term for the list's scroll. The
        // cases that tap an icon have one or two feasts, which fit in a single row.
        ASSERT_TRUE(screen.tapSprite(cell, ChickenItem::kIconTag, list->getX() + row->getX() + cell->getX(),
                                     list->getY() + row->getY() + cell->getY()));
        screen.tick();
    }
    void tapScene(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(feast(), tag)); }
    // A component that does not exist counts as not visible, so a false result alone does not tell
    // a hidden component from an absent one.
    static bool visible(Component* c) { return c != nullptr && c->isVisible(); }
    // Gives an empty string when there is no scene or no dialog, so a comparison fails with a
    // readable message where a null pointer would crash the test.
    std::string okText() {
        EatChickenScene* s = feast();
        return s != nullptr && s->m_pOkDialog != nullptr ? screen.joinedTexts(s->m_pOkDialog) : "";
    }
    void closeOk() {
        ASSERT_NE(feast()->m_pOkDialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapSprite(feast()->m_pOkDialog, 1));
    }
    // Must be called before the tap that sends the request. Code 0 is a success; another code
    // makes the reply a refusal, whose text the client takes from errorMessages under that code,
    // as with 1401 and 1402 below.
    template <typename T> void queue(uint32_t cmd, const T& record, int code = 0) {
        screen.server()->scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
};

using FeastScene = FeastTest;

TEST_F(FeastScene, TheLabelsFollowTheLeagueLevelTheStaminaRowsAndTheSettings) {
    ASSERT_NO_FATAL_FAILURE(startFeast());
    EatChickenScene* s = feast();
    {
        SCOPED_TRACE("the fixed labels, and the contribution of a purchase");
        const std::string all = screen.joinedTexts(s);
        EXPECT_NE(all.find("消耗"), std::string::npos);
        EXPECT_NE(all.find("增加"), std::string::npos);
        EXPECT_EQ(text(s->m_pGainText), std::to_string(kLeagueFeastContribution));
        EXPECT_EQ(s->m_pNextLevelText->getFontHeight(), 16);
    }
    {
        SCOPED_TRACE("the first texts, before a show fills them");
        // Built from the same project but not shown, so it still has the texts its construction
        // gave it, while s has already been filled from the model.
        auto fresh = std::make_unique<EatChickenScene>(s->getProject());
        EXPECT_EQ(text(fresh->m_pTodayText), "点击图标吃大餐，已经已吃 -/-");
        EXPECT_EQ(text(fresh->m_pStaminaText), "吃后体力+99");
        EXPECT_EQ(text(fresh->m_pNextLevelText), "等级升级到99级");
        EXPECT_EQ(text(fresh->m_pNextStaminaText), "体力+99");
        EXPECT_EQ(text(fresh->m_pPriceText), "0");
        EXPECT_TRUE(fresh->m_pList->getList().empty());
    }
    // The next-level lines name the nearest higher level that gives more stamina. At level 1 with
    // {10, 10, 20}, level 2 gives the same 10, so level 3 is named. With {10, 10, 10} no row gives
    // more, so the level after the last, 4, is named with the last row's 10.
    const struct {
        const char* what;
        std::vector<int32_t> stamina; // levels 1, 2, ...
        int32_t level;
        int32_t eaten;
        // Copied into the label as typed, unlike the eaten count: 2147483647 stays in full after
        // the slash while the same count before it is shortened to 21亿. An empty setting leaves
        // nothing after the slash.
        const char* eatTimes;
        // Text outside the int32 range is held at its limit: 2147483648 is shown as 214748万, the
        // whole ten-thousands of 2147483647, and does not turn negative.
        const char* price;
        const char* shownPrice; // one line in its box, shortened when too wide
        const char* today;
        const char* now;
        // Null is expected both at the last row's level and far beyond it, as with INT32_MAX. A
        // level below the first row, 0 or INT32_MIN, still has a next one, level 1.
        const char* nextLevel; // null: both next-level lines hidden
        const char* nextStamina;
    } cases[] = {
        {"more two levels up",
         {10, 10, 20},
         1,
         1,
         "3",
         "200",
         "200",
         "点击图标吃大餐，今天已吃 1/3",
         "吃后体力 +10",
         "主城升级到3",
         "吃后体力 +20"},
        {"no level gives more: the level after the last",
         {10, 10, 10},
         1,
         0,
         "3",
         "200",
         "200",
         "点击图标吃大餐，今天已吃 0/3",
         "吃后体力 +10",
         "主城升级到4",
         "吃后体力 +10"},
        {"the highest level: no next lines, the price still",
         {10, 15, 20},
         3,
         2,
         "2",
         "88",
         "88",
         "点击图标吃大餐，今天已吃 2/2",
         "吃后体力 +20",
         nullptr,
         nullptr},
        {"a level without a row gives 0",
         {10, 20},
         0,
         0,
         "2",
         "200",
         "200",
         "点击图标吃大餐，今天已吃 0/2",
         "吃后体力 +0",
         "主城升级到1",
         "吃后体力 +10"},
        {"level INT32_MIN",
         {10, 20},
         INT32_MIN,
         0,
         "2",
         "200",
         "200",
         "点击图标吃大餐，今天已吃 0/2",
         "吃后体力 +0",
         "主城升级到1",
         "吃后体力 +10"},
        {"level INT32_MAX",
         {10, 20},
         INT32_MAX,
         0,
         "2",
         "200",
         "200",
         "点击图标吃大餐，今天已吃 0/2",
         "吃后体力 +0",
         nullptr,
         nullptr},
        {"stamina INT32_MAX",
         {INT32_MAX, INT32_MAX},
         1,
         INT32_MAX,
         "2147483647",
         "2147483648",
         "214748万",
         "点击图标吃大餐，今天已吃 21亿/2147483647",
         "吃后体力 +214748万",
         "主城升级到3",
         "吃后体力 +214748万"},
        {"stamina INT32_MIN: a level without a row gives more",
         {INT32_MIN, INT32_MIN, 5},
         1,
         INT32_MIN,
         "",
         "-1",
         "-1",
         "点击图标吃大餐，今天已吃 -2147483648/",
         "吃后体力 +-214748万",
         "主城升级到3",
         "吃后体力 +5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStamina(c.stamina);
        data->m_stLeagueData.level = c.level;
        data->m_stProfile.leagueSelf.feastCount = c.eaten;
        setConf("league_eat_times", c.eatTimes);
        setConf("league_food_price", c.price);
        showAgain();
        // Confirms that coming back did not build another scene, since the checks below read
        // through the pointer taken at the start.
        ASSERT_EQ(feast(), s);
        EXPECT_EQ(text(s->m_pTodayText), c.today);
        EXPECT_EQ(text(s->m_pStaminaText), c.now);
        EXPECT_EQ(text(s->m_pPriceText), c.shownPrice);
        EXPECT_TRUE(visible(s->m_pPriceText));
        // Both next-level lines are held to the same condition: one left visible alone would show
        // text from an earlier case.
        EXPECT_EQ(visible(s->m_pNextLevelText), c.nextLevel != nullptr);
        EXPECT_EQ(visible(s->m_pNextStaminaText), c.nextLevel != nullptr);
        if (c.nextLevel != nullptr) {
            EXPECT_EQ(text(s->m_pNextLevelText), c.nextLevel) << "(joined)";
            EXPECT_EQ(text(s->m_pNextStaminaText), c.nextStamina) << "(joined)";
        }
    }
}

TEST_F(FeastScene, TheFeastsFillRowsOfTwoAndEachCellLooksAsItsFeastSays) {
    ASSERT_NO_FATAL_FAILURE(startFeast());
    EatChickenScene* s = feast();
    const std::string other = "30001";
    ORVL::TLeagueDataDb& league = data->m_stLeagueData;
    {
        SCOPED_TRACE("five feasts: three rows of two, two and one");
        league.addVits = {feastOf(1, 0, 5), feastOf(2, 0, 5), feastOf(3, 0, 5), feastOf(4, 0, 5), feastOf(5, 0, 5)};
        showAgain();
        std::vector<int> shown;
        for (ChickenContainer* row : rows()) {
            ASSERT_NE(row, nullptr);
            // Adds the two visibilities as 0 or 1, so a full row counts 2 and the last row of five
            // feasts counts 1.
            shown.push_back(static_cast<int>(visible(row->m_pCells[0])) + static_cast<int>(visible(row->m_pCells[1])));
        }
        EXPECT_EQ(shown, (std::vector<int>{2, 2, 1}));
        // Row 1, cell 1 is position 1 * 2 + 1 = 3 counted from 0, which is the fourth feast sent.
        EXPECT_EQ(rows()[1]->m_pCells[1]->m_stFeast.feastId, 4) << "in the order the server sent";
    }
    // The hint needs three things: the player is not among the eaters, a portion is left, and the
    // day's count is below the setting, here 2. The icon goes away when a real feast's portions
    // are used up, while the eaten mark depends on the player's uid in the list.
    const struct {
        const char* what;
        ORVL::TLeagueAddVitDb feast;
        int32_t eatenToday;
        bool icon, eatenMark, hint;
        const char* portions; // null: the real feast's labels hidden, the no-limit look shown
    } looks[] = {
        {"4 of 5, not eaten by the player", feastOf(7, 4, 5, {other}, "长老请客"), 0, true, false, true, "已吃 4/5"},
        {"5 of 5: no icon, no hint", feastOf(7, 5, 5, {other}), 0, false, false, false, "已吃 5/5"},
        {"eaten by the player", feastOf(7, 2, 5, {other, uid()}), 0, true, true, false, "已吃 2/5"},
        {"the player at the day's count: no hint", feastOf(7, 1, 5), 2, true, false, false, "已吃 1/5"},
        {"portions INT32_MAX, all eaten", feastOf(7, INT32_MAX, INT32_MAX), 0, false, false, false,
         "已吃 21亿/21亿"},
        {"eaten INT32_MIN", feastOf(7, INT32_MIN, 5), INT32_MIN, true, false, true, "已吃 -2147483648/5"},
        {"id 0: the no-limit look", feastOf(0, 1, 5), 0, true, false, true, nullptr},
        {"id 0 eaten by the player", feastOf(0, 1, 5, {uid()}), 0, true, true, false, nullptr},
    };
    for (const auto& row : looks) {
        SCOPED_TRACE(row.what);
        league.addVits = {row.feast};
        data->m_stProfile.leagueSelf.feastCount = row.eatenToday;
        showAgain();
        // Asserted before the first cell is taken, since indexing an empty vector is undefined.
        ASSERT_EQ(cells().size(), 1u);
        ChickenItem* cell = cells()[0];
        EXPECT_EQ(visible(cell->m_pIcon), row.icon);
        EXPECT_EQ(visible(cell->m_pEatenMark), row.eatenMark);
        EXPECT_EQ(visible(cell->m_pHint), row.hint);
        // The two looks exclude each other: the three labels of a real feast and the two parts of
        // the no-limit look are checked as opposites, so a cell showing both or neither fails.
        const bool real = row.portions != nullptr;
        EXPECT_EQ(visible(cell->m_pInvitationText), real);
        EXPECT_EQ(visible(cell->m_pPortionsText), real);
        EXPECT_EQ(visible(cell->m_pHostText), real);
        EXPECT_EQ(visible(cell->m_pNoLimitText), !real);
        EXPECT_EQ(visible(cell->m_pEmptyLook), !real);
        if (real) {
            EXPECT_EQ(text(cell->m_pPortionsText), row.portions) << "(joined)";
            EXPECT_EQ(text(cell->m_pHostText), row.feast.hostText);
            EXPECT_EQ(text(cell->m_pInvitationText), "请大家吃大餐");
        } else {
            EXPECT_EQ(text(cell->m_pNoLimitText), "无人数限制");
        }
        EXPECT_FALSE(cell->m_pIcon->m_bPressEffect);
        // The hint is placed relative to the icon, so moving the icon in the layout must move the
        // hint with it.
        EXPECT_EQ(cell->m_pHint->getX(), cell->m_pIcon->getX() + 15);
        EXPECT_EQ(cell->m_pHint->getY(), cell->m_pIcon->getY() + 15);
        // The hint and the mark are not focusable, which leaves the taps to the icon; the eating
        // test taps the icon in cells that show either of them.
        EXPECT_FALSE(cell->m_pHint->isFocusable());
        EXPECT_FALSE(cell->m_pEatenMark->isFocusable());
    }
    {
        SCOPED_TRACE("the hosts' names as they typed them, each in its cell's one run");
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        league.addVits.clear();
        // Ids start at 20 and follow the order of the typed texts, so the cell at index i belongs
        // to text i in the loop below.
        for (size_t i = 0; i < typed.size(); ++i)
            league.addVits.push_back(feastOf(static_cast<int32_t>(20 + i), 0, 5, {}, typed[i].typed));
        showAgain();
        ASSERT_EQ(cells().size(), typed.size());
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            StringItem* host = cells()[i]->m_pHostText;
            EXPECT_EQ(ScreenHarness::textRuns(host), ScreenHarness::typedRuns(host, typed[i], 18, 0xFFFFED9Bu));
        }
    }
    {
        SCOPED_TRACE("no feasts: no rows");
        league.addVits.clear();
        showAgain();
        EXPECT_TRUE(s->m_pList->getList().empty());
    }
}

TEST_F(FeastScene, EatingSendsTheFeastAndTheReplyToastsTheStaminaOrTheRefusal) {
    ASSERT_NO_FATAL_FAILURE(startFeast());
    EatChickenScene* s = feast();
    ORVL::TLeagueDataDb& league = data->m_stLeagueData;
    const std::string other = "30001";
    data->m_stConfData.errorMessages[1401] = "大餐已经结束";
    // Two refusals come from the client and send nothing: the player is already among the eaters,
    // or an id 0 feast, whose icon stays visible, has no portion left. The day's count takes away
    // the hint but does not stop the request; that decision is left to the server.
    const struct {
        const char* what;
        ORVL::TLeagueAddVitDb feast;
        int32_t eatenToday;
        bool sends;
        const char* toast; // after the reply, or the refusal's
        int32_t stamina;   // the reply's
        int code;
    } cases[] = {
        {"4 of 5, not eaten by the player", feastOf(9, 4, 5, {other}), 0, true, "体力增加 15", 15, 0},
        {"eaten by the player", feastOf(9, 2, 5, {uid()}), 0, false, "你已经吃过该大餐", 0, 0},
        {"at the day's count: no hint, still sent", feastOf(9, 1, 5), 2, true, "体力增加 10", 10, 0},
        {"id 0 with every portion eaten", feastOf(0, 5, 5), 0, false, "该大餐已经被吃完", 0, 0},
        {"stamina INT32_MAX", feastOf(9, 0, INT32_MAX), INT32_MAX, true, "体力增加 2147483647", INT32_MAX, 0},
        {"stamina INT32_MIN", feastOf(9, INT32_MIN, 5), INT32_MIN, true, "体力增加 -2147483648", INT32_MIN, 0},
        {"the server refuses", feastOf(9, 1, 5), 0, true, "", 0, 1401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tapped feast is the second cell, behind one the player has already eaten. A tap
        // landing on the wrong cell, or a request built from the first feast, would show up as the
        // already-eaten toast or a wrong id.
        league.addVits = {feastOf(1, 0, 5, {uid()}), c.feast};
        data->m_stProfile.leagueSelf.feastCount = c.eatenToday;
        showAgain();
        // A toast left from the case before could otherwise pass as this case's result.
        hideToast();
        // Requests add up over the whole test, so each case compares with the count taken just
        // before its tap.
        const size_t before = sent(CMD_LEAGUE_USE_VIT);
        ORVL::TLeagueUseVitParamOut out;
        out.vitGained = c.stamina;
        // The reply returns the feast as it stands after the meal: one more portion eaten and the
        // player's uid added. Adding 1 stays in range because no case here starts at INT32_MAX
        // eaten portions.
        out.addVit = c.feast;
        out.addVit.eatenCount += 1;
        out.addVit.eaterUids.push_back(uid());
        // Queued just where a request is due, so that no unused reply is left to answer a later
        // case.
        if (c.sends)
            queue(CMD_LEAGUE_USE_VIT, out, c.code);
        ASSERT_NO_FATAL_FAILURE(tapIcon(c.feast.feastId));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_LEAGUE_USE_VIT), before + (c.sends ? 1 : 0));
        EXPECT_EQ(toast(), c.toast);
        if (!c.sends)
            continue;
        const auto in = lastRecord<ORVL::TLeagueUseVitParamIn>(CMD_LEAGUE_USE_VIT);
        EXPECT_EQ(in.feastId, c.feast.feastId);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        // A refusal must leave the day's count alone and show its text in the dialog, not as a
        // toast. The dialog is closed before the next case taps again.
        if (c.code != 0) {
            EXPECT_EQ(okText(), "大餐已经结束");
            EXPECT_EQ(data->m_stProfile.leagueSelf.feastCount, c.eatenToday) << "unchanged";
            ASSERT_NO_FATAL_FAILURE(closeOk());
            continue;
        }
        // The rows are made anew from the stored reply: the player's mark on the feast.
        ChickenItem* cell = cellOf(c.feast.feastId);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(visible(cell->m_pEatenMark));
        EXPECT_EQ(text(s->m_pTodayText)
                      .find("点击图标吃大餐，今天已吃 " +
                            std::to_string(c.eatenToday == INT32_MAX ? INT32_MAX : c.eatenToday + 1)),
                  0u);
    }
    {
        SCOPED_TRACE("5 of 5: the icon is hidden and takes no tap");
        league.addVits = {feastOf(9, 5, 5)};
        data->m_stProfile.leagueSelf.feastCount = 0;
        showAgain();
        const size_t before = sent(CMD_LEAGUE_USE_VIT);
        ChickenItem* cell = cellOf(9);
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(visible(cell->m_pIcon));
        ASSERT_NO_FATAL_FAILURE(tapIcon(9));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_LEAGUE_USE_VIT), before);
    }
}

TEST_F(FeastScene, BuyingChecksTheYuanbaoSendsTheNameAndTheReplyScrollsAndToasts) {
    ASSERT_NO_FATAL_FAILURE(startFeast(2));
    EatChickenScene* s = feast();
    const auto feasts = [](int n) {
        std::vector<ORVL::TLeagueAddVitDb> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(feastOf(i, 0, 5));
        return out;
    };
    // The purchase is sent when the yuanbao is at least the price: 200 against 200 goes out, 199
    // opens the charge pop-up. Out-of-range prices are held at the int32 limits, so INT32_MAX
    // yuanbao pays for 2147483648, and a price of -2147483649 needs none.
    const struct {
        const char* what;
        int64_t yuanbao;
        const char* price;
        const char* contribution;
        bool sends;
        // Two feasts share a row, so 8 and 7 both make four rows and scroll, while 6 make three
        // rows and stay at the top.
        int replyFeasts;
        bool scrolled;
        const char* toast;
    } cases[] = {
        {"a yuanbao short", kLeagueFeastPrice - 1, "200", "10", false, 0, false, ""},
        {"the price: four rows scroll to the end", kLeagueFeastPrice, "200", "10", true, 8, true, "获得10点帮贡"},
        {"three rows stay at the top", kLeagueFeastPrice, "200", "10", true, 6, false, "获得10点帮贡"},
        {"price INT32_MAX, yuanbao INT32_MAX", INT32_MAX, "2147483648", "2147483647", true, 7, true,
         "获得2147483647点帮贡"},
        {"price INT32_MIN, no yuanbao", 0, "-2147483649", "-2147483648", true, 1, false, "获得-2147483648点帮贡"},
        {"no yuanbao against price INT32_MAX", 0, "2147483647", "10", false, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data->m_stLoginData.yuanBao = static_cast<int32_t>(c.yuanbao);
        // Zeroed so that the amount under test is exactly the case's number.
        data->m_stLoginData.yuanBaoExtra = 0;
        setConf("league_food_price", c.price);
        setConf("league_buy_vit_contribution", c.contribution);
        // Each case starts from one row of two feasts at the top, so a changed row count or scroll
        // position comes from the reply.
        data->m_stLeagueData.addVits = feasts(2);
        showAgain();
        hideToast();
        const size_t before = sent(CMD_LEAGUE_BUY_VIT);
        // The charge pop-up of an earlier case must be gone, or it would satisfy the check after
        // this tap.
        EXPECT_FALSE(CChargePanel::of(s) != nullptr && s->hasPopComponent(CChargePanel::of(s)));
        ORVL::TLeagueBuyVitParamOut out;
        out.addVits = feasts(c.replyFeasts);
        if (c.sends)
            queue(CMD_LEAGUE_BUY_VIT, out);
        ASSERT_NO_FATAL_FAILURE(tapScene(EatChickenScene::kBuyTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_LEAGUE_BUY_VIT), before + (c.sends ? 1 : 0));
        EXPECT_EQ(toast(), c.toast);
        if (!c.sends) {
            CChargePanel* charge = CChargePanel::of(s);
            ASSERT_NE(charge, nullptr);
            EXPECT_TRUE(s->hasPopComponent(charge));
            EXPECT_EQ(charge->m_eTitleType, IRechargePanel::CHARGE_TITLE_0);
            EXPECT_EQ(charge->m_sTitleText, "当前元宝数量不足，是否去充值！");
            // The pop-up holds the screen's taps until it is closed.
            charge->hide();
            continue;
        }
        const auto in = lastRecord<ORVL::TLeagueBuyVitParamIn>(CMD_LEAGUE_BUY_VIT);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_EQ(in.roleName, kName);
        // The reply's list replaces the stored one and is not appended to it: 8 feasts after the
        // starting 2 give (8 + 1) / 2 = 4 rows, where appending would give 5.
        EXPECT_EQ(rows().size(), static_cast<size_t>((c.replyFeasts + 1) / 2));
        List* list = s->m_pList;
        if (c.scrolled) {
            // Checked first because a list with nothing to scroll has its end at 0, and the
            // comparison below would then pass without any scrolling.
            EXPECT_GT(list->getMaxViewPortY(), 0);
            EXPECT_EQ(list->m_nViewPortY, list->getMaxViewPortY());
        } else {
            EXPECT_EQ(list->m_nViewPortY, 0);
        }
    }
    {
        SCOPED_TRACE("the server refuses: its text, the feasts as they were");
        data->m_stConfData.errorMessages[1402] = "今日已无大餐可买";
        // The last case of the table left no yuanbao and the highest price, so both are set again;
        // otherwise the client would open the charge pop-up and the refusal would not be reached.
        data->m_stLoginData.yuanBao = kLeagueFeastPrice;
        setConf("league_food_price", "200");
        data->m_stLeagueData.addVits = feasts(2);
        showAgain();
        hideToast();
        // The refused reply carries an empty feast list. Were it stored in spite of its code, the
        // size checked below would be 0, not 2.
        queue(CMD_LEAGUE_BUY_VIT, ORVL::TLeagueBuyVitParamOut(), 1402);
        ASSERT_NO_FATAL_FAILURE(tapScene(EatChickenScene::kBuyTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(), "今日已无大餐可买");
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(data->m_stLeagueData.addVits.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
    {
        SCOPED_TRACE("the back button opens the league main scene");
        const size_t history = SceneManager::getInstance()->getHistory().size();
        ASSERT_NO_FATAL_FAILURE(tapScene(EatChickenScene::kBackTag));
        auto* placeholder = dynamic_cast<PlaceholderScene*>(screen.current());
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->getSceneIndex(), SCENE_LEAGUE_MAIN);
        // One more history entry shows that the button opens the main scene as a new step and does
        // not go back through the history.
        EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), history + 1);
        EXPECT_TRUE(idle()) << "nothing sent";
    }
}

TEST_F(FeastScene, WithoutItsLayoutsAndPicturesTheSceneShowsWhatItHas) {
    // A project file is outside input: the feast's layouts and the marks its cells copy are emptied.
    ScreenHarness::Options options;
    // The edit is handed over with the start options, so it is in place by the time the feast
    // scene is built from the project.
    options.editDemoProject = [](StudioProject& project) {
        // An id past the end of the project's list is skipped, as is one in the sprite loop below,
        // so the edit does not index outside either vector.
        for (size_t id : {427u, 428u, 429u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
        for (size_t id : {1004u, 1479u})
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(startFeast(6, {}, options));
    EatChickenScene* s = feast();
    // The texts come from the code and the model, so they are right even without a layout; what is
    // lost is their place and size, which fall to 0.
    EXPECT_EQ(text(s->m_pTodayText), "点击图标吃大餐，今天已吃 0/2");
    EXPECT_EQ(s->m_pTodayText->getX(), 0) << "empty bounds";
    EXPECT_EQ(s->m_pList->getWidth(), 0);
    ASSERT_EQ(cells().size(), data->m_stLeagueData.addVits.size());
    ChickenItem* cell = cells()[0];
    // A picture without actions leaves a null pointer, not an empty sprite, so code that touches
    // the icon or the empty look has to check for null first.
    EXPECT_EQ(cell->m_pIcon, nullptr);
    EXPECT_EQ(cell->m_pEmptyLook, nullptr);
    EXPECT_EQ(text(cell->m_pPortionsText), "已吃 2/10");
    // The buy button is a sprite of the layout, so it is gone along with the layout's elements.
    EXPECT_EQ(ScreenHarness::spriteOf(s, EatChickenScene::kBuyTag), nullptr);
}

} // namespace
} // namespace league_feast_test
} // namespace leaguetest
