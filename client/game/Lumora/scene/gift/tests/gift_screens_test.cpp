// The login and level gift screens on the real client, headless through the
// screen harness, against the in-process stand-in: the lists built from the
// gift player's tables and records, their offsets, the cells' looks, the claims
// (204, 205) with their replies and errors, the reward lines' details, the tabs,
// the markers and the gift stories. The home stays a placeholder. One started
// client per table.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CAction.h"
#include "CAwardItem.h"
#include "CChargePanel.h"
#include "CCommAwardPanel.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "GiftMsg.h"
#include "GiftPlayer.h"
#include "ImageText.h"
#include "LMGameSystem.h"
#include "List.h"
#include "LoginGiftItem.h"
#include "LoginGiftListItem.h"
#include "LoginGiftScene.h"
#include "NumberEffects.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "ScrollList.h"
#include "ShellPanels.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"
#include "StudioModel.h"

namespace gifttest {

using namespace tessel;
using screentest::ScreenHarness;

// Drives the real scenes through the harness. start loads the client and the gift player's data,
// open shows a screen over the home, the tap helpers scroll to a cell and tap it in screen
// coordinates, and the static helpers turn cells and panels into plain vectors that EXPECT_EQ can
// compare. Tests change the data directly and then open or refresh the screen, because the lists
// are built at those moments.
class GiftScreen : public screentest::ScreenFixture {
protected:
    static constexpr uint32_t kUid = 10001;
    static constexpr int32_t kNow = 1779990000;

    void start(ScreenHarness::Options options = {}) {
        // The player data is added after the client has started. A fatal failure returns only from
        // the function it occurs in, so tests wrap start in ASSERT_NO_FATAL_FAILURE as well.
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        GiftPlayer::addConf(data->m_stConfData);
        GiftPlayer::addPlayer(*data);
        SceneRegistry::registerScene(SCENE_HOME, {});
        setServerNow(kNow);
    }
    void setKeep(const std::string& value) {
        // The value goes into the common table and every zone's table, so the result does not
        // depend on which of them the look-up reads.
        std::vector<std::map<std::string, std::string>*> sets = {&data->m_stConfData.commConf};
        for (auto& zone : data->m_stConfData.commConfByZone)
            sets.push_back(&zone.second);
        for (auto* s : sets)
            (*s)["total_login_reward_keep_days"] = value;
    }
    // The screen over the home, with the home as its back target.
    template <class S> S* open(ESceneIndex index, int32_t arg = 0) {
        // The home is shown first so that the gift screen is pushed over something it can go back
        // to. The ticks let each scene change take effect before the next step.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        TScenePara para;
        para.arg = arg;
        para.returnScene = SCENE_HOME;
        screen.showScene(index, &para, true);
        screen.tick();
        S* s = screen.currentScene<S>(index);
        EXPECT_NE(s, nullptr) << "scene " << index << " is not shown";
        return s;
    }
    // The cast is unchecked: C must be LoginGiftItem for the login screen and LvlGiftItem for the
    // level screen.
    template <class C> static std::vector<C*> cells(GiftSceneBase* s) {
        std::vector<C*> out;
        for (Component* c : s->m_pGiftList->getList())
            out.push_back(static_cast<C*>(c));
        return out;
    }
    // Scrolls the list to the cell (items sit at the view's offset) and taps its sprite.
    void scrollTo(GiftSceneBase* s, StudioWindow* cell) {
        ScrollList* list = s->m_pGiftList;
        // A cell's x already has the current offset taken off, so the offset is added back. With
        // an offset of 176, a cell 176 to the right of m_nClientX gets the new offset 352 and
        // lands at the list's left edge.
        list->setViewPortX(cell->getX() - list->m_nClientX + list->m_nViewPortX);
        screen.tick();
    }
    void tapCell(GiftSceneBase* s, StudioWindow* cell, int tag) {
        ASSERT_NE(cell, nullptr);
        // Scrolling comes before the tap to bring the cell into view, and before its position is
        // read, since the scroll moves it. A test that set its own offset beforehand loses it
        // here.
        scrollTo(s, cell);
        ASSERT_TRUE(
            screen.tapSprite(cell, tag, s->m_pGiftList->getX() + cell->getX(), s->m_pGiftList->getY() + cell->getY()))
            << "no sprite " << tag;
        screen.tick();
    }
    void tapLine(GiftSceneBase* s, StudioWindow* cell, LoginGiftListItem* line) {
        ASSERT_NE(line, nullptr);
        scrollTo(s, cell);
        ASSERT_TRUE(
            screen.tapComponent(line, s->m_pGiftList->getX() + cell->getX(), s->m_pGiftList->getY() + cell->getY()));
        screen.tick();
    }
    void tapScene(SceneBase* s, int tag) {
        ASSERT_TRUE(screen.tapSprite(s, tag)) << "no sprite " << tag;
        screen.tick();
    }
    void shootScreen(const std::string& name) {
        // Pixels are switched on for the shot alone and off again afterwards, so the other steps
        // run without them.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "gifts");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // The award panel's awards as (type, id, count), in its order.
    static std::vector<std::vector<int32_t>> panelAwards(GiftSceneBase* s) {
        // Reads the rows in list order and the places within a row in order, so a packet's
        // expected vector must follow the order of its configured entries.
        std::vector<std::vector<int32_t>> out;
        for (Component* row : s->m_pAwardPanel->m_pList->getList())
            for (CAwardItem* item : static_cast<CAwardLineItem*>(row)->m_vItems)
                if (item->getAwardData().type != 0) // a row's unused second place
                    out.push_back({item->getAwardData().type, item->getAwardData().id, item->getAwardData().count});
        return out;
    }
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
    // A digit sprite whose string is null reads as empty, which lets a test expect an unused
    // number as an empty string.
    static std::string number(ImageText1* n) { return n->getString() != nullptr ? n->getString() : ""; }
    // The arguments run day key, table flag, state: entry(9, 1, 2) is key 9 of the repeating
    // table, claimable.
    static ORVL::TTotalLoginRewardDb entry(int32_t day, int32_t table, int32_t state) {
        ORVL::TTotalLoginRewardDb e;
        e.day = day;
        e.cycle = table;
        e.state = state;
        return e;
    }
    static std::vector<ORVL::TAwardCF> awards(int32_t id, int32_t count) {
        // The award type is fixed at 1, so panelAwards reports these as {1, id, count}.
        ORVL::TAwardCF a;
        a.type = 1;
        a.id = id;
        a.count = count;
        return {a};
    }
    static ORVL::TReceiveTotalLoginRewardParamOut loginOut(const std::vector<ORVL::TAwardCF>& a) {
        ORVL::TReceiveTotalLoginRewardParamOut out;
        out.awards = a;
        return out;
    }
    static ORVL::TReceiveLevelRewardParamOut levelOut(const std::vector<ORVL::TAwardCF>& a) {
        ORVL::TReceiveLevelRewardParamOut out;
        out.awards = a;
        return out;
    }
    static ORVL::TLevelRewardDb levelRecord(int32_t level, int32_t state) {
        ORVL::TLevelRewardDb r;
        r.level = level;
        r.state = state;
        return r;
    }
    // Cells' (table flag, day key, day number) triples.
    static std::vector<std::vector<int32_t>> logins(GiftSceneBase* s) {
        // Cells to come were added without a history entry and read 0 for flag and key. std::stoi
        // throws on an empty string, so a cell without a day number fails the test.
        std::vector<std::vector<int32_t>> out;
        for (LoginGiftItem* c : cells<LoginGiftItem>(s))
            out.push_back({c->m_nTableFlag, c->m_nDayKey, std::stoi(number(c->m_pDayNumber))});
        return out;
    }
};

class LoginGifts : public GiftScreen {};

// Keep 3 of 10 days, the record in the second table at key 3: the three entries
// and then that table's keys 4 to 6, numbered from day 8.
TEST_F(LoginGifts, ListsLooksClaimsAndRewardLines) {
    ASSERT_NO_FATAL_FAILURE(start());
    LoginGiftScene* s = open<LoginGiftScene>(SCENE_LOGIN_GIFT);
    ASSERT_NE(s, nullptr);
    std::vector<LoginGiftItem*> list = cells<LoginGiftItem>(s);
    {
        SCOPED_TRACE("the entries, then the days to come; the looks by status");
        EXPECT_EQ(logins(s), (std::vector<std::vector<int32_t>>{
                                 {1, 1, 8}, {1, 2, 9}, {1, 3, 10}, {0, 0, 11}, {0, 0, 12}, {0, 0, 13}}));
        ASSERT_EQ(list.size(), 6u);
        // Frame 3 is the taken entry, 0 a claimable one and 2 a day to come.
        const int frames[6] = {3, 0, 0, 2, 2, 2};
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(frameOf(list[i], LoginGiftItem::kButtonTag), frames[i]) << i;
        EXPECT_TRUE(list[0]->m_bGot);
        EXPECT_EQ(list[2]->m_vLines.size(), 4u) << "a day of four rows shows four lines";
        EXPECT_EQ(list[0]->m_vLines.size(), 1u);
        EXPECT_EQ(frameOf(s, GiftSceneBase::kLoginTabTag), 1);
        EXPECT_EQ(frameOf(s, GiftSceneBase::kLevelTabTag), 0);
        EXPECT_TRUE(s->m_pLoginNewMark->isVisible());
        EXPECT_TRUE(s->m_pLevelNewMark->isVisible());
        // g = 1 (the first claimable entry), w 176 of six cells in 720: 176 + 1056 - 176 >= 720.
        EXPECT_EQ(s->m_pGiftList->m_nViewPortX, 176);
        shootScreen("login-gifts-first-claimable");
    }
    {
        SCOPED_TRACE("reward lines: the frame, the icon's place and the name's colour by resolved type");
        // The day at key 3 has four rows, in the order packet 1005, item 1658, general 20005 and
        // equipment 5003, so its lines reach each branch of showRewardDetail.
        LoginGiftItem* day = list[2];
        ASSERT_EQ(day->m_vLines.size(), 4u);
        LoginGiftListItem* general = day->m_vLines[2];
        LoginGiftListItem* plain = day->m_vLines[1];
        CSprite* large = ScreenHarness::spriteOf(general, LoginGiftListItem::kLargeFrameTag);
        CSprite* small = ScreenHarness::spriteOf(plain, LoginGiftListItem::kSmallFrameTag);
        ASSERT_NE(large, nullptr);
        ASSERT_NE(small, nullptr);
        EXPECT_FALSE(shown(general, LoginGiftListItem::kSmallFrameTag));
        EXPECT_TRUE(shown(general, LoginGiftListItem::kLargeFrameTag));
        EXPECT_FALSE(shown(plain, LoginGiftListItem::kLargeFrameTag));
        ASSERT_NE(general->m_pIcon, nullptr);
        ASSERT_NE(plain->m_pIcon, nullptr);
        // The icon is inset by 8 in the large frame and by 5 in the small one, measured against
        // whatever place the frame has, so a moved frame does not break the check.
        EXPECT_EQ(general->m_pIcon->getX(), large->getX() + 8);
        EXPECT_EQ(general->m_pIcon->getY(), large->getY() + 8);
        EXPECT_EQ(plain->m_pIcon->getX(), small->getX() + 5);
        EXPECT_EQ(plain->m_pIcon->getY(), small->getY() + 5);
        EXPECT_EQ(ScreenHarness::labelText(plain->m_pNameLabel), "洗髓丹");
        EXPECT_EQ(ScreenHarness::labelText(plain->m_pCountLabel), "x2");
        EXPECT_EQ(plain->m_pNameLabel->getFrontColor(), 0xFFFF9933u);
        EXPECT_EQ(general->m_pNameLabel->getFrontColor(),
                  static_cast<uint32_t>(s->m_pConfigManager->getPetNameColor(5, 0)));
        EXPECT_EQ(frameOf(plain, LoginGiftListItem::kBgTag), 0);
    }
    {
        SCOPED_TRACE("reward details: the packet's contents, the plain item, the general, the equipment");
        LoginGiftItem* day = list[2];
        // Each tap is followed by closePopups, so a panel left from the line before cannot satisfy
        // the next check.
        ASSERT_NO_FATAL_FAILURE(tapLine(s, day, day->m_vLines[0]));
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel)) << "packet 1005 lists its contents";
        EXPECT_EQ(panelAwards(s), (std::vector<std::vector<int32_t>>{{1, 1101, 2}, {1, 1102, 3}}));
        closePopups(s);
        ASSERT_NO_FATAL_FAILURE(tapLine(s, day, day->m_vLines[1]));
        // 1658 lies in the packet range 1001 to 2000 and would open the award panel if the
        // exception for 1658 to 1660 were lost.
        EXPECT_TRUE(onPopups(s, s->m_pItemDetailPanel)) << "1658 is an item, not a packet";
        closePopups(s);
        ASSERT_NO_FATAL_FAILURE(tapLine(s, day, day->m_vLines[2]));
        EXPECT_TRUE(onPopups(s, s->m_pGeneralInfoPanel)) << "20005 shows general 5";
        closePopups(s);
        ASSERT_NO_FATAL_FAILURE(tapLine(s, day, day->m_vLines[3]));
        EXPECT_TRUE(s->m_pEquipInfoPanel->isOpen()) << "5003 shows equipment 3";
        closePopups(s);
        auto& equipments = data->m_stConfData.equipments;
        ASSERT_EQ(equipments.count(3), 1u);
        // A copy, taken before the erase and put back below, so later steps see the full
        // configuration again. The count check comes first because operator[] would add a default
        // entry for a missing key.
        const ORVL::TEquipmentCF three = equipments[3];
        equipments.erase(3);
        ASSERT_NO_FATAL_FAILURE(tapLine(s, day, day->m_vLines[3]));
        EXPECT_FALSE(s->m_pEquipInfoPanel->isOpen()) << "equipment the configuration lacks opens no empty card";
        EXPECT_EQ(s->getPopComponentsCount(), 0);
        equipments[3] = three;
        EXPECT_EQ(sent(CMD_RECEIVE_LOGIN_AWARD), 0u);
    }
    {
        SCOPED_TRACE("a refused claim keeps the cells and shows the server's text");
        // The reply has to be queued before the tap that sends the request. list[1] is key 2 of
        // the repeating table, the first claimable entry.
        queueRecord(CMD_RECEIVE_LOGIN_AWARD, ORVL::TReceiveTotalLoginRewardParamOut(), 4002);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, list[1], LoginGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RECEIVE_LOGIN_AWARD), 1u);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), "操作失败，错误码：4002");
        // Addresses are compared: a refresh would have replaced the cells with new ones, and on an
        // error execute returns before it.
        EXPECT_EQ(cells<LoginGiftItem>(s), list) << "not rebuilt";
        EXPECT_EQ(frameOf(list[1], LoginGiftItem::kButtonTag), 0);
        EXPECT_EQ(data->m_stProfile.totalLoginRewards[1].state, 2);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }
    {
        SCOPED_TRACE("a claim: 204 {uid, table flag, day key}, the awards, the list rebuilt at the same offset");
        s->m_pGiftList->setViewPortX(352);
        queueRecord(CMD_RECEIVE_LOGIN_AWARD, loginOut(awards(1101, 7)));
        ASSERT_NO_FATAL_FAILURE(tapCell(s, list[1], LoginGiftItem::kButtonTag));
        // Read after the tap, because tapCell scrolls to the cell itself and so replaces the 352
        // set above. Read before settle, so it is the offset that refresh(true) has to restore.
        const int offset = s->m_pGiftList->m_nViewPortX;
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RECEIVE_LOGIN_AWARD), 2u);
        const auto in = lastRecord<ORVL::TReceiveTotalLoginRewardParamIn>(CMD_RECEIVE_LOGIN_AWARD);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.cycle, 1);
        EXPECT_EQ(in.day, 2);
        EXPECT_EQ(data->m_stProfile.totalLoginRewards[1].state, 1);
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
        EXPECT_EQ(panelAwards(s), (std::vector<std::vector<int32_t>>{{1, 1101, 7}})) << "the reply's award";
        EXPECT_EQ(s->m_pGiftList->m_nViewPortX, offset);
        // The rebuild deleted the cells in list, so the new ones are fetched before anything is
        // looked at or tapped.
        std::vector<LoginGiftItem*> again = cells<LoginGiftItem>(s);
        ASSERT_EQ(again.size(), 6u);
        EXPECT_EQ(frameOf(again[1], LoginGiftItem::kButtonTag), 3);
        EXPECT_TRUE(s->m_pLoginNewMark->isVisible()) << "key 3 still waits";
        closePopups(s);
        queueRecord(CMD_RECEIVE_LOGIN_AWARD, loginOut(awards(1101, 7)));
        // again[2] is key 3, the last entry with state 2; once it is taken the login marker has
        // nothing left to show.
        ASSERT_NO_FATAL_FAILURE(tapCell(s, again[2], LoginGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TReceiveTotalLoginRewardParamIn>(CMD_RECEIVE_LOGIN_AWARD).day, 3);
        EXPECT_FALSE(s->m_pLoginNewMark->isVisible()) << "no entry has status 2";
        closePopups(s);
    }
    {
        SCOPED_TRACE("the level tab opens the level gifts with the same back target, pushed");
        // The back target is handed on by openOther, so switching tabs does not make one gift
        // screen the other's way back.
        ASSERT_NO_FATAL_FAILURE(tapScene(s, GiftSceneBase::kLevelTabTag));
        LvlGiftScene* l = screen.currentScene<LvlGiftScene>(SCENE_LVL_GIFT);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->m_nBackTargetScene, SCENE_HOME);
        ASSERT_NO_FATAL_FAILURE(tapScene(l, GiftSceneBase::kLoginTabTag));
        EXPECT_NE(screen.currentScene<LoginGiftScene>(SCENE_LOGIN_GIFT), nullptr);
    }
}

// The list rules over keep, the tables and the records, each row on the same client.
TEST_F(LoginGifts, ListRulesAndOffsets) {
    ASSERT_NO_FATAL_FAILURE(start());
    LoginGiftScene* s = open<LoginGiftScene>(SCENE_LOGIN_GIFT);
    ASSERT_NE(s, nullptr);
    ORVL::TProfileDb& p = data->m_stProfile;
    // refresh itself uses only total from the login record. cycleDay and cycle are written to the
    // record too, as the looks of the cells depend on the record's table, which the last block of
    // this test shows.
    struct Case {
        const char* name;
        std::string keep;
        int32_t total, cycleDay, cycle;
        std::vector<ORVL::TTotalLoginRewardDb> entries;
        std::vector<std::vector<int32_t>> want; // table flag, day key, day number
        int offset;
    } cases[] = {
        {"an empty keep gives no cells", "", 10, 3, 1, {entry(1, 1, 2)}, {}, 0},
        {"an entry whose day its table lacks makes no cell",
         "2",
         10,
         3,
         1,
         {entry(9, 1, 2), entry(3, 1, 2)},
         {{1, 3, 9}, {0, 0, 10}, {0, 0, 11}, {0, 0, 12}},
         0},
        {"from table 1 on, then table 2 from its first key",
         "3",
         6,
         6,
         0,
         {entry(5, 0, 1), entry(6, 0, 2)},
         {{0, 5, 4}, {0, 6, 5}, {0, 0, 6}, {0, 0, 7}, {0, 0, 8}, {0, 0, 9}},
         176},
        {"the first claimable at index 5 of ten: g x w",
         "5",
         10,
         3,
         1,
         {entry(1, 0, 1), entry(2, 0, 1), entry(3, 0, 1), entry(4, 0, 1), entry(5, 0, 1), entry(6, 0, 2),
          entry(7, 0, 2), entry(1, 1, 2), entry(2, 1, 2), entry(3, 1, 2)},
         {{0, 1, 6},
          {0, 2, 7},
          {0, 3, 8},
          {0, 4, 9},
          {0, 5, 10},
          {0, 6, 11},
          {0, 7, 12},
          {1, 1, 13},
          {1, 2, 14},
          {1, 3, 15}},
         5 * 176},
        {"at index 8: sum - v",
         "5",
         10,
         3,
         1,
         {entry(1, 0, 1), entry(2, 0, 1), entry(3, 0, 1), entry(4, 0, 1), entry(5, 0, 1), entry(6, 0, 1),
          entry(7, 0, 1), entry(1, 1, 1), entry(2, 1, 2), entry(3, 1, 2)},
         {{0, 1, 6},
          {0, 2, 7},
          {0, 3, 8},
          {0, 4, 9},
          {0, 5, 10},
          {0, 6, 11},
          {0, 7, 12},
          {1, 1, 13},
          {1, 2, 14},
          {1, 3, 15}},
         10 * 176 - 720},
        {"keep INT32_MIN gives no cells", std::to_string(INT32_MIN), INT32_MAX, 3, 1, {entry(1, 1, 2)}, {}, 0},
        {"day keys INT32_MAX (missing) and INT32_MIN last in table 1: table 2 follows from its first key",
         "2",
         10,
         3,
         0,
         {entry(INT32_MAX, 0, 2), entry(2, 0, 1), entry(INT32_MIN, 0, 2)},
         {{0, 2, 9}, {0, 0, 10}, {0, 0, 11}, {0, 0, 12}},
         0},
        {"days from INT32_MIN: numbered from 1",
         "3",
         INT32_MIN,
         3,
         1,
         {entry(1, 1, 2)},
         {{1, 1, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}},
         0},
    };
    // In the second row keep 2 of 10 days starts at day 9 with a limit of 4. Key 9 is missing from
    // its table and takes no number, key 3 becomes day 9 and three days follow. Four cells of 176
    // make 704, less than the view's 720, so the offset is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setKeep(c.keep);
        p.totalLoginRecord.totalDays = c.total;
        p.totalLoginRecord.cycleDay = c.cycleDay;
        p.totalLoginRecord.cycle = c.cycle;
        p.totalLoginRewards = c.entries;
        // Called directly, so every row rebuilds the list of the one open screen. false makes it
        // work out the offset anew and not keep the previous row's.
        s->refresh(false);
        EXPECT_EQ(logins(s), c.want);
        // Ten cells make 1760. A first claimable at index 5 starts at 880 and leaves 880 from
        // there on, more than the view, so it is shown at the left edge. At index 8 only 352 would
        // remain, so the list stops at its end.
        EXPECT_EQ(s->m_pGiftList->m_nViewPortX, c.offset);
    }
    {
        SCOPED_TRACE("keep INT32_MAX: the cells stop at the bound, numbered from 1");
        setKeep(std::to_string(INT32_MAX));
        // With total and keep equal, total - keep + 1 is 1, so numbering starts at 1; twice the
        // keep is cut to 1000 cells.
        p.totalLoginRecord.totalDays = INT32_MAX;
        // One entry is enough: the repeating table fills the other 999 cells, going round as often
        // as needed.
        p.totalLoginRewards = {entry(1, 1, 2)};
        s->refresh(false);
        EXPECT_EQ(s->m_pGiftList->getList().size(), 1000u);
        EXPECT_EQ(logins(s).front(), (std::vector<int32_t>{1, 1, 1}));
    }
    {
        SCOPED_TRACE("an entry of table 2 while the record is in table 1 looks like a day to come");
        setKeep("3");
        p.totalLoginRecord.totalDays = 5;
        p.totalLoginRecord.cycleDay = 5;
        p.totalLoginRecord.cycle = 0;
        // The record's table flag is 0 here, and the two entries with flag 1 get frame 2 whether
        // their state is 2 or 1. The third is not marked as got either, although its state is 1.
        p.totalLoginRewards = {entry(5, 0, 2), entry(1, 1, 2), entry(2, 1, 1)};
        s->refresh(false);
        std::vector<LoginGiftItem*> list = cells<LoginGiftItem>(s);
        ASSERT_GE(list.size(), 3u);
        EXPECT_EQ(frameOf(list[0], LoginGiftItem::kButtonTag), 0);
        EXPECT_EQ(frameOf(list[1], LoginGiftItem::kButtonTag), 2);
        EXPECT_EQ(frameOf(list[2], LoginGiftItem::kButtonTag), 2);
        EXPECT_FALSE(list[2]->m_bGot);
    }
}

class LevelGifts : public GiftScreen {};

TEST_F(LevelGifts, ListsLooksClaimsAndErrors) {
    ASSERT_NO_FATAL_FAILURE(start());
    LvlGiftScene* s = open<LvlGiftScene>(SCENE_LVL_GIFT);
    ASSERT_NE(s, nullptr);
    // Both lambdas read the list anew on each call, so they stay right after a refresh. cellOf
    // gives null for a level not listed.
    auto levels = [&] {
        std::vector<int32_t> out;
        for (LvlGiftItem* c : cells<LvlGiftItem>(s))
            out.push_back(c->m_nLevel);
        return out;
    };
    auto cellOf = [&](int32_t level) -> LvlGiftItem* {
        for (LvlGiftItem* c : cells<LvlGiftItem>(s))
            if (c->m_nLevel == level)
                return c;
        return nullptr;
    };
    {
        SCOPED_TRACE("level 40 sees up to 45; the looks by level and record");
        // 40 + 5 = 45 is the limit; level 50 is configured too and must not appear.
        EXPECT_EQ(levels(), (std::vector<int32_t>{5, 10, 15, 20, 25, 30, 35, 40, 45}));
        EXPECT_EQ(frameOf(s, GiftSceneBase::kLoginTabTag), 0);
        EXPECT_EQ(frameOf(s, GiftSceneBase::kLevelTabTag), 1);
        // Level 5 is recorded as taken, level 10 as claimable, and 25 has no record at all but is
        // already reached.
        EXPECT_EQ(frameOf(cellOf(5), LvlGiftItem::kButtonTag), 3);
        EXPECT_EQ(frameOf(cellOf(10), LvlGiftItem::kButtonTag), 0);
        EXPECT_EQ(frameOf(cellOf(25), LvlGiftItem::kButtonTag), 0) << "no record looks claimable";
        EXPECT_EQ(frameOf(cellOf(45), LvlGiftItem::kButtonTag), 2) << "above the player's level";
        EXPECT_EQ(number(cellOf(10)->m_pLevelNumber), "10");
        EXPECT_EQ(number(cellOf(10)->m_pVipNumber), "");
        EXPECT_FALSE(shown(cellOf(10), LvlGiftItem::kVipButtonTag));
        EXPECT_EQ(frameOf(cellOf(10), LvlGiftItem::kFrameTag), 0);
        EXPECT_TRUE(s->m_pLevelNewMark->isVisible());
        shootScreen("level-gifts");
    }
    {
        SCOPED_TRACE("four rows show three lines; VIP 0, 0, 2: the third line and the cell take the VIP look");
        // The VIP look shows the gift through other parts: the level goes to m_pVipLevelNumber
        // while m_pLevelNumber stays empty, and the VIP button replaces the normal one.
        LvlGiftItem* c = cellOf(GiftPlayer::kFourRowsLevel);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(c->m_vLines.size(), 3u);
        EXPECT_EQ(frameOf(c->m_vLines[0], LoginGiftListItem::kBgTag), 0);
        EXPECT_EQ(frameOf(c->m_vLines[1], LoginGiftListItem::kBgTag), 0);
        EXPECT_EQ(frameOf(c->m_vLines[2], LoginGiftListItem::kBgTag), 1);
        EXPECT_EQ(c->m_nVipLevel, 2);
        EXPECT_EQ(frameOf(c, LvlGiftItem::kFrameTag), 1);
        EXPECT_TRUE(shown(c, LvlGiftItem::kVipButtonTag));
        EXPECT_FALSE(shown(c, LvlGiftItem::kButtonTag));
        EXPECT_EQ(number(c->m_pVipLevelNumber), "15");
        EXPECT_EQ(number(c->m_pVipNumber), "2");
        EXPECT_EQ(number(c->m_pLevelNumber), "");
    }
    {
        SCOPED_TRACE("809 offers the recharge; another code the server's text; nothing changes");
        queueRecord(CMD_RECEIVE_LVL_AWARD, ORVL::TReceiveLevelRewardParamOut(), LvlGiftScene::kVipRefused);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, cellOf(GiftPlayer::kVipLevel), LvlGiftItem::kVipButtonTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RECEIVE_LVL_AWARD), 1u);
        EXPECT_EQ(lastRecord<ORVL::TReceiveLevelRewardParamIn>(CMD_RECEIVE_LVL_AWARD).level, GiftPlayer::kVipLevel);
        CChargePanel* charge = CChargePanel::of(s);
        ASSERT_NE(charge, nullptr);
        EXPECT_TRUE(s->hasPopComponent(charge));
        EXPECT_EQ(charge->m_eTitleType, IRechargePanel::CHARGE_TITLE_1);
        EXPECT_EQ(charge->m_sTitleText, "不满足VIP等级，请提升VIP等级");
        EXPECT_EQ(frameOf(cellOf(GiftPlayer::kVipLevel), LvlGiftItem::kVipButtonTag), 0);
        closePopups(s);
        // The same step with an ordinary code on a normal gift: this one goes to the OK dialog.
        // The record count stays at 2, so a refusal adds no record.
        queueRecord(CMD_RECEIVE_LVL_AWARD, ORVL::TReceiveLevelRewardParamOut(), 4002);
        ASSERT_NO_FATAL_FAILURE(tapCell(s, cellOf(10), LvlGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.joinedTexts(s->m_pOkDialog), "操作失败，错误码：4002");
        EXPECT_EQ(frameOf(cellOf(10), LvlGiftItem::kButtonTag), 0);
        EXPECT_EQ(data->m_stProfile.levelRewards.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }
    {
        SCOPED_TRACE("claims: 205 {uid, level}; the cell marked without a rebuild; a record changed or appended");
        std::vector<LvlGiftItem*> before = cells<LvlGiftItem>(s);
        queueRecord(CMD_RECEIVE_LVL_AWARD, levelOut(awards(1102, 4)));
        ASSERT_NO_FATAL_FAILURE(tapCell(s, cellOf(10), LvlGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        const auto in = lastRecord<ORVL::TReceiveLevelRewardParamIn>(CMD_RECEIVE_LVL_AWARD);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.level, 10);
        EXPECT_EQ(cells<LvlGiftItem>(s), before);
        EXPECT_EQ(frameOf(cellOf(10), LvlGiftItem::kButtonTag), 3);
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
        // Level 10 already had a record, whose state becomes 1 without a new one; level 25 has
        // none, so its claim below appends a third. The two claims cover both ways.
        EXPECT_EQ(data->m_stProfile.levelRewards.size(), 2u);
        EXPECT_EQ(data->m_stProfile.levelRewards[1].state, 1);
        EXPECT_TRUE(s->m_pLevelNewMark->isVisible()) << "levels 15 to 40 are reached without a record";
        closePopups(s);
        queueRecord(CMD_RECEIVE_LVL_AWARD, levelOut(awards(1102, 4)));
        ASSERT_NO_FATAL_FAILURE(tapCell(s, cellOf(25), LvlGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(data->m_stProfile.levelRewards.size(), 3u);
        EXPECT_EQ(data->m_stProfile.levelRewards[2].level, 25);
        EXPECT_EQ(data->m_stProfile.levelRewards[2].state, 1);
        closePopups(s);
    }
    {
        SCOPED_TRACE("the limit and the offset by player level and records");
        struct Case {
            int16_t level;
            std::vector<int32_t> taken;
            int32_t last;
            int offset;
        } cases[] = {
            // Stop at 10 (claimable): count 1, 176 <= (720 - 352) / 2.
            {3, {5}, 25, 0},
            {30, {5}, 35, 0},
            // 5 to 15 taken and 20 of VIP 3 without record: count 4; 1584 - 704 > 720.
            {40, {5, 10, 15}, 45, 4 * 176 - 184},
            // 5 to 35 taken: count 7, 1584 - 1232 <= 720: total - v.
            {40, {5, 10, 15, 25, 30, 35}, 45, 9 * 176 - 720},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.level);
            data->m_stProfile.avatarLvl = c.level;
            // Cleared for every row, or the records of the row before would move the count.
            data->m_stProfile.levelRewards.clear();
            for (int32_t level : c.taken)
                data->m_stProfile.levelRewards.push_back(levelRecord(level, 1));
            // The two rows with a single taken level also get a claimable level 10, which stops
            // the count at one.
            if (c.taken.size() == 1)
                data->m_stProfile.levelRewards.push_back(levelRecord(10, 2));
            s->refresh();
            ASSERT_FALSE(levels().empty());
            EXPECT_EQ(levels().back(), c.last);
            EXPECT_EQ(s->m_pGiftList->m_nViewPortX, c.offset);
        }
        SCOPED_TRACE("the highest level sees every level up to it: INT32_MIN's, which has no rows, not INT32_MAX's");
        // 32767 + 5 = 32772 is still far below INT32_MAX, so that level is left out. INT32_MIN
        // comes first in the map, has no rows and thus VIP 0, and no record, so it stops the count
        // at 0. With the levels 5 to 50 it makes 11 cells.
        data->m_stProfile.avatarLvl = INT16_MAX;
        data->m_stConfData.levelRewards[INT32_MIN] = {};
        data->m_stConfData.levelRewards[INT32_MAX] = data->m_stConfData.levelRewards[5];
        s->refresh();
        ASSERT_EQ(levels().size(), 11u);
        EXPECT_EQ(levels().front(), INT32_MIN);
        EXPECT_EQ(levels().back(), 50);
        EXPECT_EQ(cellOf(INT32_MIN)->m_vLines.size(), 0u);
        EXPECT_EQ(s->m_pGiftList->m_nViewPortX, 0) << "a level without a record stops the count at once";
    }
}

// The tests play the guide by closing its lines: hide takes the dialogue off the popups,
// notifyPopComponentRemoved asks for the next step, and once the group has none the scene's
// storyEndNotify sends the claim or opens the next screen.
class GiftStories : public GiftScreen {
protected:
    // Closes the story's dialogue line on the screen.
    void closeLine(GiftSceneBase* s) {
        ASSERT_NE(s->m_pStoryPlay, nullptr);
        StoryDialogPanel* dialog = s->m_pStoryPlay->m_pDialogPanel;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(s->hasPopComponent(dialog)) << "no line up";
        dialog->hide();
        screen.tick();
    }
};

TEST_F(GiftStories, ClaimsAndTheWayOnToTheLevelsAndHome) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The story claims table flag 0, day 1, so that entry is put in front, before the screen opens
    // and builds its list.
    data->m_stProfile.totalLoginRewards.insert(data->m_stProfile.totalLoginRewards.begin(), entry(1, 0, 2));
    LoginGiftScene* s = open<LoginGiftScene>(SCENE_LOGIN_GIFT, 1);
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("(25, 1) ends in 204 {uid, 0, 1} for the first cell");
        ASSERT_NE(s->m_pStoryPlay, nullptr);
        EXPECT_EQ(s->m_pStoryPlay->m_nGuideType, 9);
        EXPECT_EQ(s->m_pStoryPlay->m_nStoryGroupId, GiftPlayer::kStoryGroups[0]);
        // Queued before the line is closed, since closing the story's line is what sends the
        // claim.
        queueRecord(CMD_RECEIVE_LOGIN_AWARD, loginOut(awards(1101, 7)));
        ASSERT_NO_FATAL_FAILURE(closeLine(s));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RECEIVE_LOGIN_AWARD), 1u);
        const auto in = lastRecord<ORVL::TReceiveTotalLoginRewardParamIn>(CMD_RECEIVE_LOGIN_AWARD);
        EXPECT_EQ(in.cycle, 0);
        EXPECT_EQ(in.day, 1);
        EXPECT_EQ(data->m_stProfile.totalLoginRewards[0].state, 1);
        ASSERT_TRUE(onPopups(s, s->m_pAwardPanel));
    }
    {
        SCOPED_TRACE("the award panel's closing starts (26, 1), whose end opens the level gifts with arg 1");
        // Removing the panel tells the scene, which starts story 26 because the player already
        // exists. The tick runs before the story group is checked.
        s->removePopComponent(s->m_pAwardPanel);
        screen.tick();
        EXPECT_EQ(s->m_pStoryPlay->m_nStoryGroupId, GiftPlayer::kStoryGroups[1]);
        ASSERT_NO_FATAL_FAILURE(closeLine(s));
        LvlGiftScene* l = screen.currentScene<LvlGiftScene>(SCENE_LVL_GIFT);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->m_nBackTargetScene, SCENE_HOME);
        ASSERT_NE(l->m_pStoryPlay, nullptr) << "arg 1 starts the level story";
        EXPECT_EQ(l->m_pStoryPlay->m_nStoryGroupId, GiftPlayer::kStoryGroups[2]);
        queueRecord(CMD_RECEIVE_LVL_AWARD, levelOut(awards(1102, 4)));
        ASSERT_NO_FATAL_FAILURE(closeLine(l));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_RECEIVE_LVL_AWARD), 1u);
        EXPECT_EQ(lastRecord<ORVL::TReceiveLevelRewardParamIn>(CMD_RECEIVE_LVL_AWARD).level, 3);
        closePopups(l);
        SCOPED_TRACE("(28, 1) ends on the home, pushed");
        // The story is started on the player itself and not through startStory, so m_nStoryKey is
        // set by hand; otherwise the closed line would ask for the next step of story 27. The step
        // counter just runs on.
        l->m_pStoryPlay->doStory(GiftPlayer::kStoryKeys[3], 1);
        l->m_nStoryKey = GiftPlayer::kStoryKeys[3];
        ASSERT_NO_FATAL_FAILURE(closeLine(l));
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
    }
}

TEST_F(GiftStories, AnEmptyListSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Both are emptied before the screens open. Without history the login screen adds no days to
    // come either, and without level rewards the level screen has no cell to claim.
    data->m_stProfile.totalLoginRewards.clear();
    data->m_stConfData.levelRewards.clear();
    LoginGiftScene* s = open<LoginGiftScene>(SCENE_LOGIN_GIFT, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->m_pGiftList->getList().empty());
    // The story still runs to its end; storyEndNotify then finds no cell and returns before the
    // request.
    ASSERT_NO_FATAL_FAILURE(closeLine(s));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_RECEIVE_LOGIN_AWARD), 0u);
    LvlGiftScene* l = open<LvlGiftScene>(SCENE_LVL_GIFT, 1);
    ASSERT_NE(l, nullptr);
    ASSERT_NO_FATAL_FAILURE(closeLine(l));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_RECEIVE_LVL_AWARD), 0u);
}

// A project whose gift scenes place nothing and whose digit and marker objects
// have no action: every look-up that finds nothing logs its scene and element,
// nothing is read through null, and the story's claims still go out and land.
TEST_F(GiftStories, AProjectLackingTheArt) {
    // The edit goes in with the start options, so the project is already stripped when the screens
    // load their scenes.
    ScreenHarness::Options options;
    options.editDemoProject = [](StudioProject& p) {
        for (int id : {LoginGiftScene::kStudioScene, LvlGiftScene::kStudioScene, LoginGiftItem::kStudioScene,
                       LvlGiftItem::kStudioScene, LoginGiftListItem::kStudioScene})
            if (id < static_cast<int>(p.scenes.size()))
                for (StudioMapLayer& layer : p.scenes[id].layers)
                    layer.placements.clear();
        for (int id : {LoginGiftItem::kDigitsObject, LvlGiftItem::kVipDigitsObject, GiftSceneBase::kNewMarkObject})
            if (id < static_cast<int>(p.sprites.size()))
                p.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(start(options));
    // Capturing starts before the first screen opens, so its look-ups are in the text read at the
    // end.
    testing::internal::CaptureStderr();
    data->m_stProfile.totalLoginRewards.insert(data->m_stProfile.totalLoginRewards.begin(), entry(1, 0, 2));
    LoginGiftScene* s = open<LoginGiftScene>(SCENE_LOGIN_GIFT, 1);
    ASSERT_NE(s, nullptr);
    // Keep 3 allows six cells, filled by four entries and two days to come; lacking art does not
    // change the count.
    ASSERT_EQ(s->m_pGiftList->getList().size(), 6u);
    queueRecord(CMD_RECEIVE_LOGIN_AWARD, loginOut(awards(1101, 7)));
    ASSERT_NO_FATAL_FAILURE(closeLine(s));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_RECEIVE_LOGIN_AWARD), 1u);
    EXPECT_EQ(data->m_stProfile.totalLoginRewards[0].state, 1);
    s->removePopComponent(s->m_pAwardPanel);
    screen.tick();
    ASSERT_NO_FATAL_FAILURE(closeLine(s));
    LvlGiftScene* l = screen.currentScene<LvlGiftScene>(SCENE_LVL_GIFT);
    ASSERT_NE(l, nullptr) << "the login story's end opens the level gifts";
    ASSERT_FALSE(l->m_pGiftList->getList().empty());
    queueRecord(CMD_RECEIVE_LVL_AWARD, levelOut(awards(1102, 4)));
    ASSERT_NO_FATAL_FAILURE(closeLine(l));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_RECEIVE_LVL_AWARD), 1u);
    closePopups(l);
    LvlGiftItem* threeLines = nullptr;
    for (LvlGiftItem* c : cells<LvlGiftItem>(l))
        if (c->m_nLevel == GiftPlayer::kFourRowsLevel)
            threeLines = c;
    ASSERT_NE(threeLines, nullptr);
    // Closing the popups after each tap lets the next line be tapped on a clear screen; the taps
    // assert only that nothing fails on the way.
    for (LoginGiftListItem* line : threeLines->m_vLines) {
        ASSERT_NO_FATAL_FAILURE(tapLine(l, threeLines, line));
        closePopups(l);
    }
    const std::string log = testing::internal::GetCapturedStderr();
    // The search is by scene number alone. 440 and 444 are the two screens themselves; each number
    // must turn up at least once anywhere in the log.
    for (const char* scene : {"440", "441", "442", "444", "445"})
        EXPECT_NE(log.find(scene), std::string::npos) << scene;
}

} // namespace gifttest
