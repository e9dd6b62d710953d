// The league list's rows, its create panel, and the member row with the league
// positions, on the real client: rows made in a small test window over the
// league list world, the create panel on the list scene.
#include "league_screen.h"

#include <climits>

#include "AwardIcons.h"
#include "CAction.h"
#include "CommonUtils.h"
#include "CreateLeaguePanel.h"
#include "ImageText.h"
#include "LeagueListItem.h"
#include "LeagueMemItem.h"
#include "LeaguePosition.h"
#include "PanelLayout.h"
#include "ResourceDonatePanel.h"
#include "DonateRows.h"
#include "StudioModel.h"

namespace leaguetest {
namespace league_rows_test {
namespace {

using LeagueListRowTest = LeagueScreen;

// The window the rows are made in: the main project, at the origin.
struct RowWindow : StudioWindow {
    // The project belongs to the running client, so a test builds this window after start() and
    // hands it screen.mainProject(). The window has to outlive the rows built on it; the tests
    // keep that order by declaring it first in the same scope.
    explicit RowWindow(CProject* project) { setProject(project); }
};

// Each entry of the table goes through one bindData on a new row, and the outcome is read back
// from the row's texts, sprites and frames. The two blocks after the loop use the same client and
// profile, so they set the player's league back to 0 before they bind; otherwise the value of the
// last entry would decide their buttons.
TEST_F(LeagueListRowTest, RowsShowConditionsOrDeclarationAndOneButton) {
    ASSERT_NO_FATAL_FAILURE(start());
    RowWindow window(screen.mainProject());
    // A condition that the player meets is written as the met tag, its text, then the plain tag
    // and the words that follow. The expected string of the conditions case is therefore four met
    // parts, the first three each closed by a plain part. Key 106 of "1_30" gives level 30 only,
    // so power and VIP are expected as 0.
    const std::string met = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]";
    const std::string plain = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
    struct Row {
        const char* name;
        ORVL::THotDataInfo info;
        int32_t ownLeague;
        std::vector<int32_t> applied;
        std::string members;
        std::string infoText; // "" when the conditions are shown
        bool enter, apply, cancel;
        int32_t id;
    } rows[] = {
        {"1_30 at level 40: the conditions (joined), only enter",
         LeagueListWorld::league(12, "快意镖行", 1, 1779940000, 3, "欢迎加入", "1_30"),
         0,
         {},
         "3/20",
         "",
         true,
         false,
         false,
         12},
        {"a full league admitting directly, not applied: its declaration and apply",
         LeagueListWorld::league(20, "满员帮", 2, 1779940000, 30, "人已满", "1_1_0_0"),
         0,
         {},
         "30/30",
         "人已满",
         false,
         true,
         false,
         20},
        {"the same, applied: withdraw",
         LeagueListWorld::league(20, "满员帮", 2, 1779940000, 30, "人已满", "1_1_0_0"),
         0,
         {20},
         "30/30",
         "人已满",
         false,
         false,
         true,
         20},
        {"a level without a row: /0, never enter",
         LeagueListWorld::league(9, "天下会", 9, 1779940000, 3, "天下第一", "1_1_0_0"),
         0,
         {},
         "3/0",
         "天下第一",
         false,
         true,
         false,
         9},
        {"no key 106 reads 0_1_0_0",
         LeagueListWorld::league(47, "老字号", 2, 1779940000, 6, "百年老店", ""),
         0,
         {},
         "6/30",
         "百年老店",
         false,
         true,
         false,
         47},
        {"an empty declaration",
         LeagueListWorld::league(31, "无名帮", 4, 1779940000, 8, "", "0_1_0_0"),
         0,
         {},
         "8/50",
         "该帮派暂无宣言...",
         false,
         true,
         false,
         31},
        {"a single blank shows as it is",
         LeagueListWorld::league(31, "无名帮", 4, 1779940000, 8, " ", "0_1_0_0"),
         0,
         {},
         "8/50",
         " ",
         false,
         true,
         false,
         31},
        {"a player in a league never sees enter",
         LeagueListWorld::league(12, "快意镖行", 1, 1779940000, 3, "欢迎加入", "1_30"),
         3,
         {},
         "3/20",
         "欢迎加入",
         false,
         true,
         false,
         12},
        {"INT32_MAX members of INT32_MIN level",
         LeagueListWorld::league(8, "极", INT32_MIN, 0, INT32_MAX, "极", "1_1_0_0"),
         0,
         {},
         "2147483647/0",
         "极",
         false,
         true,
         false,
         8},
        {"a number past INT32_MAX clamps",
         LeagueListWorld::league(7, "极", 1, 0, 0, "极", "1_99999999999_0_0"),
         0,
         {},
         "0/20",
         "极",
         false,
         true,
         false,
         7},
    };
    // This is the last entry of the table. The world's helper is given the member count as a
    // number, so a count too large for int32 has to be written into key 104 as text afterwards.
    // 99999999999 is expected to read as 2147483647, which replaces the "0/20" of the table. The
    // index is a plain position: an entry inserted before this one would make both lines change
    // the wrong case.
    rows[9].info.values[104] = "99999999999";
    rows[9].members = "2147483647/20";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The buttons depend on the player as well as on the league, so both fields are set before
        // bindData for every entry. League 20 shows this: with no applications it offers apply,
        // and with 20 in the applied list the same data offers withdraw.
        data->m_stProfile.leagueSelf.leagueId = r.ownLeague;
        data->m_stProfile.leagueSelf.appliedLeagueIds = r.applied;
        // A new row per entry keeps a case from passing on the texts or button states that an
        // earlier bindData left behind.
        LeagueListItem row(&window);
        row.bindData(r.info);
        EXPECT_EQ(text(row.m_pMemberText), r.members);
        EXPECT_EQ(row.m_nLeagueId, r.id);
        EXPECT_EQ(shown(&row, LeagueListItem::kEnterTag), r.enter);
        EXPECT_EQ(shown(&row, LeagueListItem::kApplyTag), r.apply);
        EXPECT_EQ(shown(&row, LeagueListItem::kCancelTag), r.cancel);
        // One label serves both kinds of content and is moved between two placeholders of the
        // row's layout. Their positions are read from the layout, so the check still holds when
        // the artwork moves, as long as the two places exist.
        CABase* conditionPlace = panelLayoutBase(row, LeagueListItem::kStudioScene, 0, LeagueListItem::kConditionBase);
        CABase* infoPlace = panelLayoutBase(row, LeagueListItem::kStudioScene, 0, LeagueListItem::kInfoBase);
        ASSERT_NE(conditionPlace, nullptr);
        ASSERT_NE(infoPlace, nullptr);
        // An empty infoText is the table's sign for the conditions view, not for an empty
        // declaration. A league without a declaration therefore lists the replacement sentence it
        // is expected to show, and the single blank counts as a real declaration because the
        // string is not empty.
        if (r.infoText.empty()) {
            // (joined)
            EXPECT_EQ(text(row.m_pInfoText), met + "镖局30级" + plain + "以上，" + met + "战力0" + plain + "以上，" +
                                                 met + "VIP0" + plain + "以上，" + met + "可直接加入");
            // The two marks are opposites: one stands on frame 1 while the other stands on frame
            // 0, and the label sits at the place that belongs to the mark on frame 1.
            EXPECT_EQ(frameOf(&row, LeagueListItem::kConditionMarkTag), 1);
            EXPECT_EQ(frameOf(&row, LeagueListItem::kDeclarationMarkTag), 0);
            EXPECT_EQ(row.m_pInfoText->getX(), conditionPlace->getX());
        } else {
            EXPECT_EQ(text(row.m_pInfoText), r.infoText);
            EXPECT_EQ(frameOf(&row, LeagueListItem::kConditionMarkTag), 0);
            EXPECT_EQ(frameOf(&row, LeagueListItem::kDeclarationMarkTag), 1);
            EXPECT_EQ(row.m_pInfoText->getX(), infoPlace->getX());
        }
    }
    {
        SCOPED_TRACE("the texts: name, Lv. and level, the relative time of key 103; a uid without L read whole");
        data->m_stProfile.leagueSelf.leagueId = 0;
        ORVL::THotDataInfo info =
            LeagueListWorld::league(5, "风云镖局", 3, static_cast<int32_t>(kNow - 7200), 12, "x", "0_1_0_0");
        // The helper made this league with the number 5, and the uid is then replaced. The id
        // expected below is 123, which shows that the row takes its id from the uid and reads it
        // whole when no letter stands in front.
        info.uid = "123";
        LeagueListItem row(&window);
        row.bindData(info);
        EXPECT_EQ(text(row.m_pNameText), "风云镖局");
        EXPECT_EQ(text(row.m_pLevelText), "Lv.3");
        std::string when;
        // The expected time is worked out twice: once by the shared function, to show that the row
        // uses it, and once as a literal, to pin the function itself. 7200 seconds before the
        // server's clock are two hours, hence "2小时前".
        msgTimeToStr(static_cast<long>(kNow - 7200), when);
        EXPECT_EQ(text(row.m_pTimeText), when);
        EXPECT_EQ(when, "2小时前");
        EXPECT_EQ(row.m_nLeagueId, 123);
        // Key 106 is "0_1_0_0" here: the first field 0 means no direct entry, and the second field
        // 1 is the lowest level admitted.
        EXPECT_FALSE(row.m_bDirectEnter);
        EXPECT_EQ(row.m_nMinLevel, 1);
    }
    {
        SCOPED_TRACE("a league's name and declaration as its players typed them: no tag, no line break of theirs");
        data->m_stProfile.leagueSelf.leagueId = 0;
        const std::string red = "[meta fontColor=\"-65536\" /]";
        LeagueListItem row(&window);
        // The declaration holds two different things that look alike in source. "\n" is a real
        // line break and must become a blank, while "\\n" is a backslash and a letter that the
        // player typed and must stay as these two characters. The name carries the typed form too,
        // along with a lone opening bracket.
        row.bindData(LeagueListWorld::league(21, "帮\\n[会", 2, 1779940000, 30, red + "来\n玩\\n", "1_1_0_0"));
        const std::vector<ScreenHarness::TextRun> runs = ScreenHarness::textRuns(row.m_pInfoText);
        // A tag that was obeyed would not be part of the drawn text and would change the colour.
        // One run that still contains the tag, in the label's own front colour, shows that it was
        // drawn as plain characters.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, red + "来 玩\\n");
        EXPECT_EQ(runs[0].lines, 1);
        EXPECT_EQ(runs[0].colour, row.m_pInfoText->getFrontColor());
        const std::vector<ScreenHarness::TextRun> name = ScreenHarness::textRuns(row.m_pNameText);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_EQ(name[0].text, "帮\\n[会");
        EXPECT_EQ(name[0].lines, 1);
    }
}

// The create panel is opened and closed through the list scene's own button for each price case,
// then shown directly to check the pop-up stack and the name box. No case confirms the founding,
// so the count of founding requests has to be 0 at the end.
TEST_F(LeagueListRowTest, CreatePanelShowsTheCostAndKeepsTheName) {
    ASSERT_NO_FATAL_FAILURE(start());
    screen.showScene(SCENE_LEAGUE_LIST, nullptr, true);
    ASSERT_TRUE(settle());
    LeagueListScene* s = listScene();
    ASSERT_NE(s, nullptr);
    // The order of the cases matters. The last one erases the sale row and nothing puts it back,
    // so a case that expects the price 500 has to come before it.
    struct Row {
        const char* name;
        int32_t held;
        bool saleRow;
        bool priceShown;
        std::string price;
    } rows[] = {
        {"holding item 38: only the cost line", 2, true, false, ""},
        {"without it: the shop price", 0, true, true, "500"},
        {"without a sale row: 0", 0, false, true, "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.held > 0)
            data->m_stLoginData.items[38] = r.held;
        else
            data->m_stLoginData.items.erase(38);
        if (!r.saleRow) {
            // The sale row is kept in the general table and in the table of the player's zone.
            // Both entries go, so neither can supply a price and the panel has to fall back to 0.
            data->m_stConfData.saleItems.erase(3801);
            data->m_stConfData.saleItemsByZone[data->m_nZoneId].erase(3801);
        }
        // The item count and the sale rows are changed before this tap, because the panel's price
        // line is checked as it stands right after opening.
        tapSprite(s, LeagueListScene::kFoundTag);
        CreateLeaguePanel* panel = s->m_pCreatePanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(s->getPopComponent(), panel);
        EXPECT_EQ(text(panel->m_pCostText), "消耗        x1");
        ASSERT_NE(panel->m_pItemIcon, nullptr);
        // The blanks inside the cost text are the gap for the item's picture, so the picture is
        // placed relative to the label, 40 to the right of its start. Changing the blanks or the
        // offset alone would put the picture over the words.
        EXPECT_EQ(panel->m_pItemIcon->getX(), panel->m_pCostText->getX() + 40);
        EXPECT_EQ(panel->m_pPriceLabel->isVisible(), r.priceShown);
        EXPECT_EQ(panel->m_pPriceText->isVisible(), r.priceShown);
        EXPECT_EQ(panel->m_pCurrencyIcon != nullptr, r.priceShown);
        if (r.priceShown)
            EXPECT_EQ(text(panel->m_pPriceText), r.price);
        tapSprite(panel, CreateLeaguePanel::kCancelTag);
        EXPECT_LT(s->getPopComponentIndexOf(panel), 0);
    }
    {
        SCOPED_TRACE("shown twice: once on the stack; the back key closes; the name stays");
        CreateLeaguePanel* panel = s->m_pCreatePanel;
        // The second show() must find the panel already on the stack. Two entries would need two
        // closes, and the single back key below would leave one of them open.
        panel->show();
        panel->show();
        int onStack = 0;
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            onStack += s->getPopComponent(i) == panel ? 1 : 0;
        EXPECT_EQ(onStack, 1);
        // The box sits 8 points below its placeholder.
        CABase* place = panelLayoutBase(*panel, CreateLeaguePanel::kStudioScene, 0, CreateLeaguePanel::kNameBase);
        ASSERT_NE(place, nullptr);
        // typeIn adds the box's own place to the position it is given, so it needs the panel's
        // place on the screen and not that of the scene.
        ASSERT_NO_FATAL_FAILURE(typeIn(panel->getX(), panel->getY(), panel->m_pNameBox, u8"青龙"));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_LT(s->getPopComponentIndexOf(panel), 0);
        tapSprite(s, LeagueListScene::kFoundTag);
        EXPECT_EQ(s->getPopComponent(), panel);
        // The name was typed as UTF-8 and is read back as GBK, two bytes for each of the two
        // characters. It was typed before the back key closed the panel, so finding it here shows
        // that closing and reopening do not empty the box.
        EXPECT_EQ(panel->nameText(), "\xC7\xE0\xC1\xFA");
        tapSprite(panel, CreateLeaguePanel::kCloseTag);
        EXPECT_LT(s->getPopComponentIndexOf(panel), 0);
        EXPECT_EQ(sent(CMD_CREATE_LEAGUE), 0u);
    }
}

// A member row combines three sources: the cached summary passed in, the member's entry, and the
// league data that holds the player's own position. The blocks set up the league data before they
// bind, except for those that go on using the league left by the block before.
TEST_F(LeagueListRowTest, MemberRowsFollowThePositionsAndTheirRights) {
    ASSERT_NO_FATAL_FAILURE(start());
    RowWindow window(screen.mainProject());
    const std::vector<std::string>& others = LeagueListWorld::memberUids();
    // The values are strings under numeric keys. Key 2 comes back as the name, key 4 as the power
    // and key 7 as the badge number, so a check further down can be traced to the line that set it
    // here.
    auto hot = [](const std::string& who, const std::string& badge) {
        ORVL::THotDataInfo h;
        h.uid = who;
        h.values[2] = "镖师" + who;
        h.values[3] = "10001";
        h.values[4] = "8800";
        h.values[6] = "0";
        h.values[7] = badge;
        h.values[14] = "3";
        return h;
    };
    // The table states the rule for the buttons. Position 6 may act on others but not on itself;
    // position 5 may act on 1 and 4 but not on 5 or 6; the cases with 4, 1 and 0 get no buttons.
    // Member position n stands at index n - 1 of the uids, so position 4 is others[3].
    struct Row {
        int32_t own;    // the player's position (0: not in the list)
        int32_t member; // the row's member's position (0: the player's own row)
        bool buttons;
    } rows[] = {
        {6, 1, true},  {6, 4, true},  {6, 5, true},  {6, 0, false}, {5, 1, true},  {5, 4, true},
        {5, 5, false}, {5, 6, false}, {4, 1, false}, {1, 3, false}, {0, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("own " + std::to_string(r.own) + ", member " + std::to_string(r.member));
        // The league is built anew for every case because the player's position is part of it. The
        // entry handed to bindData is then searched in this new league, so the two agree.
        data->m_stLeagueData = LeagueListWorld::memberLeague(uid(), r.own);
        const std::string who = r.member == 0 ? uid() : others[static_cast<size_t>(r.member - 1)];
        ORVL::TLeaguePlayersDb entry;
        for (const ORVL::TLeaguePlayersDb& m : data->m_stLeagueData.players)
            if (m.uid == who)
                entry = m;
        LeagueMemItem row(&window);
        row.bindData(hot(who, "12"), entry);
        EXPECT_EQ(shown(&row, LeagueMemItem::kKickTag), r.buttons);
        EXPECT_EQ(shown(&row, LeagueMemItem::kAppointTag), r.buttons);
        // The no-right mark is the opposite of the two buttons, so a row shows either both buttons
        // or the mark.
        EXPECT_EQ(shown(&row, LeagueMemItem::kNoRightTag), !r.buttons);
        EXPECT_EQ(frameOf(&row, LeagueMemItem::kBackgroundTag), r.member == 0 ? 1 : 0);
        EXPECT_EQ(text(row.m_pPositionText), getPositon(r.member == 0 ? r.own : r.member));
    }
    {
        SCOPED_TRACE("absent from the list: 未知 and no buttons; badge 0 on frame 1 without digits");
        // The player is made leader here, a position that has buttons on the other members' rows.
        // That the buttons are missing is therefore due to the stranger and not to the player's
        // own rank.
        data->m_stLeagueData = LeagueListWorld::memberLeague(uid(), 6);
        ORVL::TLeaguePlayersDb stranger;
        stranger.uid = "99999";
        stranger.totalContribution = 321;
        LeagueMemItem row(&window);
        row.bindData(hot("99999", "0"), stranger);
        EXPECT_EQ(text(row.m_pPositionText), "未知");
        EXPECT_FALSE(shown(&row, LeagueMemItem::kKickTag));
        EXPECT_TRUE(shown(&row, LeagueMemItem::kNoRightTag));
        EXPECT_EQ(frameOf(&row, LeagueMemItem::kBadgeTag), 1);
        ASSERT_NE(row.m_pLevelDigits, nullptr);
        EXPECT_FALSE(row.m_pLevelDigits->isVisible());
        EXPECT_EQ(text(row.m_pDonateText), "321");
        EXPECT_EQ(text(row.m_pNameText), "镖师99999");
        EXPECT_EQ(text(row.m_pPowerText), "8800");
        EXPECT_EQ(text(row.m_pOnlineText), "一个月前");
    }
    {
        SCOPED_TRACE("badge 12: frame 0, the digits 12 below the place, the badge moved by (10, 5)");
        LeagueMemItem row(&window);
        CSprite* badge = ScreenHarness::spriteOf(&row, LeagueMemItem::kBadgeTag);
        CSprite* place = ScreenHarness::spriteOf(&row, LeagueMemItem::kDigitsTag);
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(place, nullptr);
        // The badge's place is read before bindData, because binding a number with digits moves
        // the badge. Reading it afterwards would compare the moved place with itself.
        const int bx = badge->getX(), by = badge->getY();
        row.bindData(hot(others[0], "12"), data->m_stLeagueData.players[0]);
        EXPECT_EQ(frameOf(&row, LeagueMemItem::kBadgeTag), 0);
        ASSERT_NE(row.m_pLevelDigits, nullptr);
        EXPECT_TRUE(row.m_pLevelDigits->isVisible());
        EXPECT_STREQ(row.m_pLevelDigits->getString(), "12");
        EXPECT_EQ(row.m_pLevelDigits->getY(), place->getY() + 7);
        EXPECT_FALSE(place->isVisible());
        EXPECT_EQ(badge->getX(), bx + 10);
        EXPECT_EQ(badge->getY(), by + 5);
    }
    {
        SCOPED_TRACE("missing keys: power 0, name -, the portrait of general 10001 in class 3");
        // This summary has a uid and no values, so each text comes from a default. The portrait is
        // compared with that of a row whose summary names general 10001 and class 3: equal width
        // and height stand for the same picture.
        ORVL::THotDataInfo bare;
        bare.uid = others[1];
        LeagueMemItem row(&window);
        row.bindData(bare, data->m_stLeagueData.players[1]);
        EXPECT_EQ(text(row.m_pPowerText), "0");
        EXPECT_EQ(text(row.m_pNameText), "-");
        ORVL::THotDataInfo typed = hot(others[1], "1");
        // As with the league's name, the typed backslash and letter stay, and the real line break
        // at the end becomes a blank. The expected text therefore ends in a space.
        typed.values[2] = "镖\\n师\n";
        LeagueMemItem typedRow(&window);
        typedRow.bindData(typed, data->m_stLeagueData.players[1]);
        const std::vector<ScreenHarness::TextRun> runs = ScreenHarness::textRuns(typedRow.m_pNameText);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, "镖\\n师 ") << "a member's name as typed, on one line";
        EXPECT_EQ(runs[0].lines, 1);
        LeagueMemItem named(&window);
        named.bindData(hot(others[1], "1"), data->m_stLeagueData.players[1]);
        ASSERT_NE(row.m_pPortrait, nullptr);
        ASSERT_NE(named.m_pPortrait, nullptr);
        EXPECT_EQ(row.m_pPortrait->getWidth(), named.m_pPortrait->getWidth());
        EXPECT_EQ(row.m_pPortrait->getHeight(), named.m_pPortrait->getHeight());
        CSprite* portraitPlace = ScreenHarness::spriteOf(&row, LeagueMemItem::kPortraitTag);
        ASSERT_NE(portraitPlace, nullptr);
        EXPECT_EQ(row.m_pPortrait->getX(), portraitPlace->getX() + 8);
    }
    {
        SCOPED_TRACE("the names of the positions, and the limits per level");
        // Positions 1 to 6 have names and everything else reads as unknown. The values just
        // outside the range and both ends of int32 are included, so a lookup that used the number
        // as an index without checking it would fail here.
        const std::vector<std::pair<int, std::string>> names = {
            {1, "帮众"}, {2, "精英"}, {3, "长老"},  {4, "护法"},         {5, "副帮主"},      {6, "帮主"},
            {0, "未知"}, {7, "未知"}, {-1, "未知"}, {INT32_MIN, "未知"}, {INT32_MAX, "未知"}};
        for (const auto& [position, name] : names)
            EXPECT_EQ(getPositon(position), name) << position;
        EXPECT_EQ(leaguePositionLimit(*data, 3, LEAGUE_POS_ELITE), 7);
        EXPECT_EQ(leaguePositionLimit(*data, 3, LEAGUE_POS_VICE_LEADER), 1);
        EXPECT_EQ(leaguePositionLimit(*data, 3, LEAGUE_POS_LEADER), 0);
        // The world has no row for league level 9, and a missing row gives the limit 0 instead of
        // an error.
        EXPECT_EQ(leaguePositionLimit(*data, 9, LEAGUE_POS_ELITE), 0);
    }
}

TEST_F(LeagueListRowTest, WithoutTheirLayoutsAndPicturesTheRowsAndPanelsDrawWhatTheyHave) {
    // A project file is outside input: the league's layouts and the pictures they copy are emptied.
    ScreenHarness::Options options;
    // The edit is passed in with the start options because the project must be emptied before the
    // client builds anything from it. Scenes, layers and sprites keep their entries and lose only
    // their contents, so a lookup by number still succeeds and finds nothing to show. The size
    // checks leave out numbers that the project does not have.
    options.editDemoProject = [](StudioProject& project) {
        for (size_t id : {403u, 404u, 410u, 424u, 425u, 426u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
        for (size_t id : {415u, 422u, 533u, 535u, 935u})
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(start(options));
    RowWindow window(screen.mainProject());
    {
        SCOPED_TRACE("the list row: its texts with empty bounds, no buttons");
        LeagueListItem row(&window);
        row.bindData(LeagueListWorld::league(12, "快意镖行", 1, 0, 3, "欢迎加入", "1_30"));
        EXPECT_EQ(row.m_pApplyBtn, nullptr);
        EXPECT_EQ(row.m_pEnterBtn, nullptr);
        EXPECT_EQ(text(row.m_pMemberText), "3/20");
        // Without a placeholder there is no place to copy, so the label is expected at the row's
        // origin, with its text still set.
        EXPECT_EQ(row.m_pNameText->getX(), 0);
        EXPECT_EQ(row.m_pNameText->getY(), 0);
    }
    {
        SCOPED_TRACE("the member row: no portrait place, badge or buttons");
        data->m_stLeagueData = LeagueListWorld::memberLeague(uid(), 6);
        LeagueMemItem row(&window);
        row.bindData(ORVL::THotDataInfo(), data->m_stLeagueData.players[0]);
        EXPECT_EQ(ScreenHarness::spriteOf(&row, LeagueMemItem::kBadgeTag), nullptr);
        EXPECT_EQ(text(row.m_pPositionText), "帮众");
    }
    // The member row needed a league in the shared data. It is emptied again before the list scene
    // is shown, so the scene and its panels do not start with the league from the block above.
    data->m_stLeagueData = ORVL::TLeagueDataDb();
    screen.showScene(SCENE_LEAGUE_LIST, nullptr, true);
    ASSERT_TRUE(settle());
    LeagueListScene* s = listScene();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the create panel: no item pictures, the price still read");
        tapSprite(s, LeagueListScene::kFoundTag);
        ASSERT_NE(s->m_pCreatePanel, nullptr);
        EXPECT_EQ(s->getPopComponent(), s->m_pCreatePanel);
        EXPECT_EQ(s->m_pCreatePanel->m_pItemIcon, nullptr);
        EXPECT_EQ(s->m_pCreatePanel->m_pCurrencyIcon, nullptr);
        EXPECT_EQ(text(s->m_pCreatePanel->m_pPriceText), std::to_string(LeagueListWorld::kFoundingPrice));
        s->m_pCreatePanel->hide();
    }
    {
        SCOPED_TRACE("the donation panel: rows without sliders' pictures or icons, its tabs still switch");
        LeagueListWorld::hold(*data, 0, 2, 0, 0, 0);
        ResourceDonatePanel panel(s);
        panel.setType(ResourceDonatePanel::kTypeStone);
        panel.show();
        ASSERT_NE(panel.m_pStoneRow, nullptr);
        EXPECT_TRUE(panel.m_pStoneRow->isVisible());
        EXPECT_EQ(panel.m_pStoneRow->m_pIcon, nullptr);
        // One step brings the count to 2, so the row starts at 1. The count has to follow the
        // button even though the slider has no pictures to move.
        panel.m_pStoneRow->onClickNext();
        EXPECT_EQ(panel.m_pStoneRow->m_nCount, 2);
        panel.switchTab(ResourceDonatePanel::kTypeGold);
        EXPECT_TRUE(panel.m_pGoldRow->isVisible());
        // The panel is a local object shown over the scene. It is hidden before the block ends, so
        // that the scene does not keep a destroyed panel among its pop-ups.
        panel.hide();
    }
}

} // namespace
} // namespace league_rows_test
} // namespace leaguetest
