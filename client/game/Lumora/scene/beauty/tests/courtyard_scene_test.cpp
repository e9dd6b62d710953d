// The courtyard on the real client over the courtyard player, one started
// client per table: the cards' order and pages, the warmth level and bar, the
// next level's awards, the home's beauty dot and the home button; the openings
// (one plate and every plate) with their toasts, pop-ups, plate rows and
// level-up awards, the full store, the VIP check and the refusals; the stories
// of the beauty tutorial and the guided first gift with its sound form.
#include "courtyard_screen.h"

#include <functional>

#include "CNewHomeScene.h"
#include "CommRefresh.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "CourtyardChargePopPanel.h"
#include "CourtyardUpPopPanel.h"
#include "PanelLayout.h"
#include "StandinBeautyInteractScenario.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"
#include "StudioModel.h"

namespace courtyardtest {
namespace {

// The blocks of a test share one client and one player record, so a block inherits whatever the
// earlier ones left. A block that needs closed cards or the standard tables calls resetPlayer()
// first, then showCourtyard(), because the cards take on changed data when the scene is shown
// again.
class CourtyardSceneTest : public CourtyardScreenTest {
protected:
    // The courtyard player again over whatever a row changed.
    void resetPlayer() {
        BeautyPlayer::addConf(data()->m_stConfData);
        BeautyPlayer::addPlayer(*data());
        P::addCourtyardConf(data()->m_stConfData);
        P::addCourtyardPlayer(*data());
        // This is the level at which the one-key opening is allowed. The VIP block goes one below
        // it to get the refusal and puts it back afterwards.
        data()->m_stProfile.vip.vipLvl = P::kOpenAllVip;
        // With nothing stored isEquipFull() is false, so no tap runs into the equipment-full
        // dialog unless a block fills the store itself.
        P::setStoredEquipment(*data(), 0);
        // A stamp of now counts the plates as fresh, so showing the courtyard sends no plate
        // query. Blocks that want the query set the stamp to 0 and queue a plate reply before
        // showing the scene.
        data()->m_nStampBeauty = data()->getServerNow();
    }
    // at() throws for an id that is not configured, so a filler's id 0 must be sorted out before
    // this is called.
    int32_t rankOf(int id) { return data()->m_stConfData.beauties.at(static_cast<int16_t>(id)).listRank; }
    // The warmth gained by opening a plate is five times this value: grade 3 gives +15, grade 4
    // gives +20 and grade 5 gives +25.
    static int32_t grade(int16_t id) { return BeautyPlayer::beautyRow(beautyOf(id)).quality; }
    static BeautyPlayer::Beauty beautyOf(int16_t id) {
        for (const BeautyPlayer::Beauty& b : BeautyPlayer::beauties())
            if (b.id == id)
                return b;
        // An unknown id yields the first beauty instead of failing, so grade() means something
        // only for an id from the table.
        return BeautyPlayer::beauties().front();
    }
    // Opens the card with the answer queued; the toast it left.
    std::string openCard(int16_t id, const standin::ScenarioEntry& answer) {
        // The answer has to be in the queue before the tap, because the tap itself sends the
        // request.
        queue(answer);
        // The count is taken before the tap, so sent + 1 names this very request whatever earlier
        // blocks have sent.
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        tapCard(cardOf(id));
        answered(CMD_OPEN_PLATE, sent + 1);
        return toastText();
    }
    // This does for the open-all button what openCard() does for one card. The text returned is
    // the toast on screen afterwards, so a caller that expects none must hide an older toast
    // first.
    std::string openAll(const standin::ScenarioEntry& answer) {
        queue(answer);
        const size_t sent = requestsOf(CMD_OPEN_PLATE_ALL).size();
        tapButton(courtyard()->m_pOpenAllButton);
        answered(CMD_OPEN_PLATE_ALL, sent + 1);
        return toastText();
    }
    // State 1 is a closed plate and 2 an opened one; a closed row carries zeros for type, id and
    // count. The assertion on a null row ends only this helper, and the calling test runs on, so
    // the id is printed with each check to tell the rows apart.
    void expectRow(int16_t id, int16_t state, int32_t type, int32_t awardId, int32_t count) {
        const ORVL::TBeautyPlate* row = plateOf(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->state, state) << id;
        EXPECT_EQ(row->awardType, type) << id;
        EXPECT_EQ(row->awardId, awardId) << id;
        EXPECT_EQ(row->awardCount, count) << id;
    }
    const std::string kLevelUpTitle = "热情度升级！你获得如下奖励";
};

// These blocks look at what the scene shows from the player's data and open no plate. Each one
// that changes tables or the player ends by putting them back, as the next block reads the same
// client.
TEST_F(CourtyardSceneTest, PlatesAndWarmth) {
    ASSERT_TRUE(enterCourtyard());
    CourtyardScene* c = showCourtyard();
    ASSERT_NE(c, nullptr);
    {
        SCOPED_TRACE(
            "the layout: the bar in its courtyard form, the texts, the bar, the list under the open-all button");
        EXPECT_EQ(c->m_pCommBar->m_nItem, BEAUTY_ITEM_COURTYARD);
        EXPECT_FALSE(c->m_pCommBar->m_pLevelText->isVisible());
        EXPECT_EQ(screen.find<StringItem>(c) != nullptr, true);
        EXPECT_NE(screen.joinedTexts(c).find("热情度："), std::string::npos);
        EXPECT_NE(screen.joinedTexts(c).find("领取礼物有机会获得异宝"), std::string::npos);
        CABase* bar = panelLayoutBase(*c, CourtyardScene::kStudioScene, 0, CourtyardScene::kBarBase);
        ASSERT_NE(bar, nullptr);
        // The expected position comes from the studio layout rather than from literals, so a moved
        // element in the project does not break the check, while a bar that ignores its element
        // does.
        EXPECT_EQ(c->m_pWarmthBar->getX(), bar->getX());
        EXPECT_EQ(c->m_pWarmthBar->getWidth(), bar->getWidth());
        EXPECT_TRUE(c->m_pWarmthBar->m_bValTextVisible);
        EXPECT_EQ(c->m_pWarmthBar->m_nValTextFontHeight, 16);
        CABase* list = panelLayoutBase(*c, CourtyardScene::kStudioScene, 0, CourtyardScene::kListBase);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(c->m_pList->getY(), list->getY());
        EXPECT_EQ(c->m_pList->getHeight(), list->getHeight());
        EXPECT_GT(c->getComponentIndexOf(c->m_pOpenAllButton), c->getComponentIndexOf(c->m_pList));
        // No card has been tapped yet; the pointer is set by a tap or by an opening, as the
        // Opening test shows.
        EXPECT_EQ(c->m_pCurItem, nullptr);
    }
    {
        SCOPED_TRACE("cards by rank, higher first, in pages of nine with fillers; rank 0 and below have none");
        // Pages are filled up to nine cards: 14 ranked beauties need two pages, 18 places, hence 4
        // fillers, while 18 fill two pages exactly and add no empty third. Of 7, 9, 0, 9, 3, -5
        // four ranks are above 0, which gives 9, 9, 7, 3 and 5 fillers on one page.
        struct Row {
            const char* name;
            std::vector<int32_t> ranks;
            size_t pages, fillers;
            std::vector<int32_t> order; // ranks of the cards, fillers left out
        } rows[] = {
            {"14 ranked", std::vector<int32_t>(14, 4), 2, 4, std::vector<int32_t>(14, 4)},
            {"18 ranked", std::vector<int32_t>(18, 6), 2, 0, std::vector<int32_t>(18, 6)},
            {"ranks 7, 9, 0, 9, 3, -5", {7, 9, 0, 9, 3, -5}, 1, 5, {9, 9, 7, 3}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            P::setRankedBeauties(*data(), row.ranks);
            // The scene must be shown again after the beauties change, since its cards were built
            // from the earlier set.
            c = showCourtyard();
            EXPECT_EQ(pages().size(), row.pages);
            EXPECT_EQ(c->m_vItems.size(), row.pages * 9);
            std::vector<int32_t> ranks;
            size_t fillers = 0;
            for (int id : cardIds()) {
                // A filler has beauty id 0 and no table entry, so it is counted here and never
                // reaches rankOf().
                if (id == 0)
                    ++fillers;
                else
                    ranks.push_back(rankOf(id));
            }
            EXPECT_EQ(fillers, row.fillers);
            EXPECT_EQ(ranks, row.order);
            EXPECT_EQ(pages().back()->m_vItems.size(), 9u);
            // The number of real cards is also the index of the first filler, so from there to the
            // end each id must be 0. A filler between two beauties would fail this.
            for (size_t i = ranks.size(); i < c->m_vItems.size(); ++i)
                EXPECT_EQ(c->m_vItems[i]->m_stPlate.beautyId, 0) << "fillers close the last page";
        }
        resetPlayer();
        c = showCourtyard();
        EXPECT_EQ(c->m_vItems.size(), 18u) << "ten beauties and eight fillers";
    }
    {
        SCOPED_TRACE("the warmth level and the bar's maximum from the passion levels");
        // Levels count from 0, so the top row belongs to kPassionLevels - 1.
        const int32_t last = P::kPassionLevels - 1;
        // A level above the top and a negative one both take the last row's maximum, and an empty
        // table gives 0. The flag named rows tells whether the table keeps its rows; clearing it
        // is not undone inside the loop, so the case with false has to stay last.
        struct Row {
            int32_t level;
            bool rows;
            int32_t maximum;
        } rows[] = {{2, true, P::passionNeeded(2)},       {0, true, P::passionNeeded(0)},
                    {last, true, P::passionNeeded(last)}, {last + 3, true, P::passionNeeded(last)},
                    {-1, true, P::passionNeeded(last)},   {0, false, 0}};
        for (const Row& row : rows) {
            SCOPED_TRACE(row.level);
            data()->m_stProfile.arrayLvl = row.level;
            if (!row.rows)
                data()->m_stConfData.beautyArrays.clear();
            c = showCourtyard();
            // The text shows the level as stored, without bringing it into range: a level of -1
            // reads "Lv.-1" although the bar uses the last row.
            EXPECT_EQ(text(c->m_pLevelText), "Lv." + std::to_string(row.level));
            EXPECT_EQ(c->m_pWarmthBar->m_llMaxVal, row.maximum);
            // The current value comes from the player's points and stays the same whichever row
            // supplies the maximum.
            EXPECT_EQ(c->m_pWarmthBar->m_llCurVal, P::kWarmthValue);
        }
        resetPlayer();
        // A level between rows: no row of its own gives 0.
        data()->m_stConfData.beautyArrays.erase(data()->m_stConfData.beautyArrays.begin() + 1);
        // With the second row erased, level 1 has rows on both sides but none of its own. Neither
        // neighbour stands in for it, unlike the last row for a level above the top.
        data()->m_stProfile.arrayLvl = 1;
        c = showCourtyard();
        EXPECT_EQ(c->m_pWarmthBar->m_llMaxVal, 0);
        resetPlayer();
    }
    {
        SCOPED_TRACE("the next level's awards: merged rows under the title; the toast past the top");
        // The comparison is made on the markup as it was set, meta tags included, so a changed
        // font size or colour fails it just as a changed word does.
        const std::string title = "[meta fontSize=\"16\" fontColor=\"4294962587\" /]热情升级后"
                                  "[meta fontSize=\"16\" fontColor=\"4294901760\" /]红颜赠与的礼物会更好"
                                  "[meta fontSize=\"16\" fontColor=\"4294962587\" /]，同时获得以下物品";
        // Two things decide the result: whether the map has the key level + 1, and, when it has
        // not, whether the level has reached the number of keys. Only then does the toast appear;
        // level 2 without key 3 is still below the count, so the tap shows neither panel nor
        // toast.
        struct Row {
            const char* name;
            int32_t level;
            std::vector<int32_t> erased, added; // keys of the award map
            bool shown;
            std::string line, toast;
        } rows[] = {
            {"level 2: the awards of 3", 2, {}, {}, true, "热情度达到3级可获得", ""},
            {"the last level with the next key", P::kPassionLevels - 1, {}, {}, true, "热情度达到5级可获得", ""},
            {"past the last level", P::kPassionLevels, {}, {P::kPassionLevels + 1}, true, "热情度达到最大级", ""},
            {"no next key, level not below the key count",
             P::kPassionLevels - 1,
             {P::kPassionLevels},
             {},
             false,
             "",
             "你的热情度已经达到最大"},
            {"no next key below the key count", 2, {3}, {}, false, "", ""},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // The reset comes first in each round because the previous row may have erased or
            // added keys in the award map.
            resetPlayer();
            auto& byLevel = data()->m_stConfData.arrayLvlAwards;
            for (int32_t key : row.erased)
                byLevel.erase(key);
            // The added key gets a copy of level 1's awards, which is why the expected amounts
            // further down are worked out for level 1 in this case.
            for (int32_t key : row.added)
                byLevel[key] = byLevel.at(1);
            data()->m_stProfile.arrayLvl = row.level;
            c = showCourtyard();
            // A toast left by the previous row would otherwise be read as the result of this tap.
            Toast::hide();
            tapButton(c->m_pNextLevelButton);
            CCommAwardPanel* panel = c->m_pNextLevelAwardPanel;
            EXPECT_EQ(shows(panel), row.shown);
            EXPECT_EQ(toastText(), row.toast);
            if (!row.shown)
                continue;
            // This is the level whose amounts are expected. Level 2 shows the awards of 3, so the
            // item count is 1 + 3 = 4; the row with an added key shows the copied awards of level
            // 1, so it is 1 + 1 = 2.
            const int32_t k = row.added.empty() ? row.level + 1 : 1;
            EXPECT_TRUE(sameAwards(awardsOf(panel), {award(ORVL::AWARD_MONEY, 0, P::levelSilver(k)),
                                                     award(ORVL::AWARD_ITEM, P::kMeetItem, 1 + k),
                                                     award(ORVL::AWARD_EQUIP, P::kLevelEquip, 1)}));
            EXPECT_EQ(plainText(panel->m_pTitleLabel), title);
            EXPECT_EQ(plainText(panel->m_pTextLabel), row.line);
            // A command of -1 with no parameter means that the panel's OK has nothing to send and
            // only closes it.
            EXPECT_EQ(panel->m_nCmd, -1);
            EXPECT_FALSE(panel->m_oCmdParam.has_value());
            tapPanelSprite(panel, 0);
            EXPECT_FALSE(shows(panel)) << "its OK closes it";
        }
        resetPlayer();
    }
    {
        SCOPED_TRACE("the home's beauty dot: past stage 8 of map 3, a configured beauty's plate row closed");
        // Nothing else lights the dot: no beauty ready, none affordable, no marks.
        data()->m_stProfile.beautyFavors[BeautyPlayer::kReady] = 0;
        // A favour demand is given to this beauty so that she does not count as ready and light
        // the dot by herself.
        data()->m_stConfData.beauties.at(BeautyPlayer::kNoFavourMax).favourNeeded = 100;
        data()->m_stLoginData.items[BeautyPlayer::kMeetItem] = 0;
        data()->m_mapLocalConfig["beauty"].clear();
        auto& passed = data()->m_stProfile.pveStat.maps[BeautyPlayer::kGiftMap].passedCount;
        // This is a reference into the player's own data, so assigning the kept copy to it in the
        // loop restores the list that the client reads.
        auto& plates = data()->m_stProfile.plate.plates;
        const auto kept = plates;
        // Passing stage 8 takes a count of 9: with 8 the dot stays dark even though closed plates
        // exist. The other rows keep the count at 9 and vary only the plates or the table of
        // beauties.
        struct Row {
            const char* name;
            int32_t passedCount;
            std::function<void()> change;
            bool dot;
        } rows[] = {
            {"stage 8 not passed", 8, [] {}, false},
            {"closed plates of configured beauties", 9, [] {}, true},
            {"every row opened", 9,
             [&] {
                 for (auto& p : plates)
                     p.state = 2;
             },
             false},
            {"a closed row of a beauty not configured only", 9,
             [&] {
                 for (auto& p : plates)
                     p.state = 2;
                 // The one closed row belongs to an id that is not in the table of beauties, so it
                 // must not light the dot.
                 plates.push_back(BeautyPlayer::plateRow(4321, 1));
             },
             false},
            {"no beauty configured", 9, [&] { data()->m_stConfData.beauties.clear(); }, false},
        };
        // The copy is made after the favour change above, so restoring it in each round keeps that
        // change. It is needed because the last row empties the table.
        const auto beauties = data()->m_stConfData.beauties;
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // Plates and beauties are restored before change() runs, since each row's change
            // builds on the full set and not on what the row before left.
            plates = kept;
            data()->m_stConfData.beauties = beauties;
            passed = row.passedCount;
            row.change();
            EXPECT_EQ(CourtyardScene::isCanOverBeauty(), row.dot ? 1 : 0);
            // The home's check has other reasons to give a tip as well. With those switched off
            // above, it must agree with the courtyard's own check.
            EXPECT_EQ(CNewHomeScene::checkLoverNeedTip(), row.dot ? 1 : 0);
        }
        resetPlayer();
    }
    {
        SCOPED_TRACE(
            "the home button: a return point to the home is cleared; the home opens pushed without parameters");
        // The second target shows the limit of the clearing: a return point that leads to another
        // scene survives the home button untouched.
        for (int returnScene : {static_cast<int>(SCENE_HOME), static_cast<int>(SCENE_POINTS)}) {
            SCOPED_TRACE(returnScene);
            c = showCourtyard();
            TScenePara& back = data()->m_stGuideJump;
            back.clear();
            // The values 11 and 9 only need to differ from 0, so that a cleared record can be told
            // from a kept one.
            back.arg = 11;
            back.returnScene = returnScene;
            back.mode = 9;
            tapButton(c->m_pHomeButton);
            ASSERT_TRUE(isPlaceholder(SCENE_HOME));
            EXPECT_FALSE(placeholder()->hasShownPara());
            EXPECT_EQ(history().back(), SCENE_HOME);
            EXPECT_EQ(back.returnScene, returnScene == SCENE_HOME ? 0 : returnScene);
            EXPECT_EQ(back.arg, returnScene == SCENE_HOME ? 0 : 11);
            back.clear();
        }
    }
}

// The blocks run in order on one player, and a plate opened in one stays open in the next until
// resetPlayer() is called. Each opening is followed through the request, the toast, the card, the
// plate row and the pop-ups.
TEST_F(CourtyardSceneTest, Opening) {
    ASSERT_TRUE(enterCourtyard());
    resetPlayer();
    CourtyardScene* c = showCourtyard();
    ASSERT_NE(c, nullptr);
    {
        SCOPED_TRACE("one plate: silver and experience toast the gain of 5 x grade and open no pop-up");
        struct Row {
            int16_t beauty;
            ORVL::TAwardCF gift;
            std::string toast;
        } rows[] = {
            {BeautyPlayer::kReady, award(ORVL::AWARD_MONEY, 0, 500), "获得500银两，红颜们的热情度+15"},
            {1005, award(ORVL::AWARD_PET_EXP, 0, 3), "获得3镖师经验，红颜们的热情度+20"},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.beauty);
            // The toasts in the table are written out with +15 and +20. This guards those
            // literals: if the grades of the two beauties change, the test stops here instead of
            // failing on a text.
            ASSERT_EQ(grade(row.beauty) * 5, row.beauty == BeautyPlayer::kReady ? 15 : 20);
            // The pointer is taken before the tap and compared afterwards, which also shows that
            // an opening turns the existing card and does not rebuild the list.
            CourtyardItem* card = cardOf(row.beauty);
            EXPECT_EQ(openCard(row.beauty, standin::courtyardOpenReply({row.gift})), row.toast);
            EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(CMD_OPEN_PLATE).back()).beautyId, row.beauty);
            EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(CMD_OPEN_PLATE).back()).uid,
                      std::to_string(data()->m_stLoginParam.uid));
            EXPECT_EQ(c->m_pCurItem, card);
            EXPECT_EQ(c->m_nOpenBeautyId, row.beauty);
            // Silver and experience are told in the toast alone; awards of the other kinds used
            // here open the award pop-up.
            EXPECT_EQ(c->getPopComponentsCount(), 0);
            EXPECT_TRUE(card->m_bOpened);
            EXPECT_EQ(text(card->m_pCountText), "x" + std::to_string(row.gift.count));
            expectRow(row.beauty, 2, row.gift.type, 0, row.gift.count);
            closeAll();
        }
    }
    {
        SCOPED_TRACE("an equipment award of count 3: the pop-up, the card and the row count 1");
        const int16_t id = 1003;
        // One piece of equipment is one award whatever its count says, so 3 turns into 1 in the
        // pop-up, on the card and in the row. The toast has only the warmth part: grade 5 times 5
        // is 25.
        EXPECT_EQ(openCard(id, standin::courtyardOpenReply({award(ORVL::AWARD_EQUIP, P::kLevelEquip, 3)})),
                  "红颜们的热情度+25");
        ASSERT_TRUE(shows(c->m_pOpenAwardPanel));
        EXPECT_TRUE(sameAwards(awardsOf(c->m_pOpenAwardPanel), {award(ORVL::AWARD_EQUIP, P::kLevelEquip, 1)}));
        EXPECT_EQ(text(cardOf(id)->m_pCountText), "x1");
        expectRow(id, 2, ORVL::AWARD_EQUIP, P::kLevelEquip, 1);
        tapPanelSprite(c->m_pOpenAwardPanel, 0);
        EXPECT_FALSE(shows(c->m_pOpenAwardPanel));
        // Closing the award pop-up is the moment at which waiting level-up awards are shown, so
        // this checks that an empty list opens no second panel.
        EXPECT_FALSE(shows(c->m_pLevelUpAwardPanel)) << "no level-up awards pending";
        closeAll();
    }
    {
        SCOPED_TRACE("an empty award list, or a first award counting below 1, toasts and turns nothing");
        // The cases cover no award at all and counts of 0, -1 and the smallest integer, across
        // three award types. In each the plate has to stay closed on the screen and in the
        // player's data.
        const std::vector<ORVL::TAwardCF> lists[] = {{},
                                                     {award(ORVL::AWARD_MONEY, 0, INT32_MIN)},
                                                     {award(ORVL::AWARD_ITEM, P::kMeetItem, 0)},
                                                     {award(ORVL::AWARD_PET_EXP, 0, -1)}};
        for (const std::vector<ORVL::TAwardCF>& list : lists) {
            // front() may not be called on an empty list, so that case is traced as 1, a count
            // that none of the other cases has.
            SCOPED_TRACE(list.empty() ? 1 : list.front().count);
            resetPlayer();
            c = showCourtyard();
            EXPECT_EQ(openCard(BeautyPlayer::kReady, standin::courtyardOpenReply(list)), "奖励为空！");
            EXPECT_FALSE(cardOf(BeautyPlayer::kReady)->m_bOpened);
            expectRow(BeautyPlayer::kReady, 1, 0, 0, 0);
            EXPECT_EQ(c->getPopComponentsCount(), 0);
            closeAll();
        }
        SCOPED_TRACE("silver of INT32_MAX is a gain");
        resetPlayer();
        c = showCourtyard();
        // The largest count passes as a normal gain and is printed in full, so the lower limit of
        // 1 is the only bound tested here.
        EXPECT_EQ(openCard(BeautyPlayer::kReady, standin::courtyardOpenReply({award(ORVL::AWARD_MONEY, 0, INT32_MAX)})),
                  "获得2147483647银两，红颜们的热情度+15");
        expectRow(BeautyPlayer::kReady, 2, ORVL::AWARD_MONEY, 0, INT32_MAX);
        closeAll();
        // The last check opened this beauty's plate; the following block needs it closed again.
        resetPlayer();
        c = showCourtyard();
    }
    {
        SCOPED_TRACE("level-up awards: at once after silver, when the award pop-up closes after an item");
        const std::vector<ORVL::TAwardCF> levelUp = {award(ORVL::AWARD_ITEM, P::kMeetItem, 2)};
        // Silver opens no award pop-up, so nothing stands in the way and the level-up panel comes
        // up with the answer.
        openCard(BeautyPlayer::kReady, standin::courtyardOpenReply({award(ORVL::AWARD_MONEY, 0, 10)}, levelUp));
        ASSERT_TRUE(shows(c->m_pLevelUpAwardPanel));
        EXPECT_TRUE(sameAwards(awardsOf(c->m_pLevelUpAwardPanel), levelUp));
        EXPECT_EQ(plainText(c->m_pLevelUpAwardPanel->m_pTitleLabel), kLevelUpTitle);
        EXPECT_EQ(plainText(c->m_pLevelUpAwardPanel->m_pTextLabel), "");
        // The result has to be emptied when it is shown, because the same list is looked at
        // whenever the award pop-up closes; a list left full would bring the panel up again.
        EXPECT_TRUE(data()->m_stOpenPlateResult.lvlAwards.empty()) << "emptied once shown";
        closeAll();
        // An item does open the award pop-up, so this time the level-up panel has to wait for that
        // one to close.
        openCard(1005, standin::courtyardOpenReply({award(ORVL::AWARD_ITEM, P::kMeetItem, 1)}, levelUp));
        ASSERT_TRUE(shows(c->m_pOpenAwardPanel));
        EXPECT_FALSE(shows(c->m_pLevelUpAwardPanel));
        tapPanelSprite(c->m_pOpenAwardPanel, 0);
        EXPECT_FALSE(shows(c->m_pOpenAwardPanel));
        ASSERT_TRUE(shows(c->m_pLevelUpAwardPanel));
        EXPECT_TRUE(sameAwards(awardsOf(c->m_pLevelUpAwardPanel), levelUp));
        closeAll();
    }
    {
        SCOPED_TRACE("an opened card toasts its award's name and sends nothing");
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        // This beauty's plate is already open in the player's data, so the tap only names the
        // award. It still makes her card the current one.
        tapCard(cardOf(BeautyPlayer::kIntimate));
        EXPECT_EQ(toastText(), root()->m_pConfigManager->getCommItemName(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem));
        EXPECT_EQ(requestsOf(CMD_OPEN_PLATE).size(), sent);
        EXPECT_EQ(c->m_pCurItem, cardOf(BeautyPlayer::kIntimate));
        closeAll();
    }
    {
        SCOPED_TRACE("a full store: the equipment-full dialog and nothing sent, for one plate and for all");
        resetPlayer();
        c = showCourtyard();
        // The store is full at 50 pieces. The round with 49 proves that the last free place still
        // lets the request go out, and the round with 50 that nothing is sent.
        for (int pieces : {49, 50}) {
            SCOPED_TRACE(pieces);
            P::setStoredEquipment(*data(), pieces);
            ASSERT_EQ(data()->isEquipFull(), pieces == 50);
            const size_t one = requestsOf(CMD_OPEN_PLATE).size();
            const size_t all = requestsOf(CMD_OPEN_PLATE_ALL).size();
            // The request at 49 pieces is answered with a refusal, so the card is still closed
            // when the next round taps it with a full store.
            if (pieces == 49)
                queue(standin::beautyHallRefusal(CMD_OPEN_PLATE, 1234));
            tapCard(cardOf(BeautyPlayer::kReady));
            if (pieces == 49) {
                answered(CMD_OPEN_PLATE, one + 1);
                closeAll();
                continue;
            }
            screen.tick(2);
            ASSERT_NE(c->m_pOkDialog, nullptr);
            EXPECT_NE(screen.joinedTexts(c->m_pOkDialog).find("装备库满，请清理装备！"), std::string::npos);
            EXPECT_EQ(c->m_nOkDialogValue, DLG_EQUIP_FULL);
            EXPECT_EQ(c->m_pOkDialog->getIntValue(1), SCENE_COURTYARD);
            closeAll();
            tapButton(c->m_pOpenAllButton);
            screen.tick(2);
            ASSERT_NE(c->m_pOkDialog, nullptr);
            closeAll();
            // The requests are pumped until idle before the counts are compared; otherwise one
            // sent by mistake could still be under way and go unnoticed.
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(requestsOf(CMD_OPEN_PLATE).size(), one);
            EXPECT_EQ(requestsOf(CMD_OPEN_PLATE_ALL).size(), all);
        }
        P::setStoredEquipment(*data(), 0);
    }
    {
        SCOPED_TRACE("open all: VIP privilege 2 refused shows the VIP dialog with the check's message");
        // One level below the needed one is the closest case that must be refused.
        data()->m_stProfile.vip.vipLvl = P::kOpenAllVip - 1;
        const size_t all = requestsOf(CMD_OPEN_PLATE_ALL).size();
        tapButton(c->m_pOpenAllButton);
        ASSERT_NE(c->m_pUpVipDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(c->m_pUpVipDialog).find("成为VIP2能够使用一键收礼功能"), std::string::npos);
        closeAll();
        EXPECT_EQ(requestsOf(CMD_OPEN_PLATE_ALL).size(), all);
        data()->m_stProfile.vip.vipLvl = P::kOpenAllVip;
    }
    {
        SCOPED_TRACE("open all with every beauty's card opened, fillers on the page: the toast, nothing sent");
        // Three beauties leave six fillers on the page. Fillers are never opened, so the check for
        // a closed card has to pass over them, or the toast would not appear here.
        P::setRankedBeauties(*data(), {5, 4, 3});
        for (ORVL::TBeautyPlate& p : data()->m_stProfile.plate.plates) {
            p.state = 2;
            p.awardType = ORVL::AWARD_MONEY;
            p.awardCount = 10;
        }
        c = showCourtyard();
        ASSERT_EQ(c->m_vItems.size(), 9u) << "six fillers";
        const size_t all = requestsOf(CMD_OPEN_PLATE_ALL).size();
        tapButton(c->m_pOpenAllButton);
        EXPECT_EQ(toastText(), "你已经全部翻过了！");
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_OPEN_PLATE_ALL).size(), all);
        // One still closed: the request goes.
        data()->m_stProfile.plate.plates[1].state = 1;
        // The scene is shown again so that the cards take over the row that was just closed.
        c = showCourtyard();
        openAll(standin::courtyardOpenAllReply({}, {}, true));
        closeAll();
        resetPlayer();
        c = showCourtyard();
    }
    {
        SCOPED_TRACE("open all, tag 2 true: only a plate query when stale, nothing shown");
        for (bool stale : {false, true}) {
            SCOPED_TRACE(stale);
            // A reply with this flag makes the client ask for the plates again only when the stamp
            // is out of date. The plate reply is therefore queued in the stale round alone, and
            // the fresh round must end without a query.
            if (stale) {
                data()->m_nStampBeauty = 0;
                queue(standin::plateReply(data()->m_stProfile.plate.plates));
            }
            const size_t plates = requestsOf(CMD_PLATE).size();
            // The next check expects an empty toast, which holds only when no earlier toast is
            // left.
            Toast::hide();
            // The reply lists a gift for this beauty on purpose: with the flag set it must be
            // ignored, so her card stays closed.
            EXPECT_EQ(openAll(standin::courtyardOpenAllReply({{BeautyPlayer::kReady, {award(2, 0, 5)}}}, {}, true)),
                      "");
            if (stale)
                answered(CMD_PLATE, plates + 1);
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(requestsOf(CMD_PLATE).size(), plates + (stale ? 1 : 0));
            EXPECT_EQ(c->getPopComponentsCount(), 0);
            EXPECT_FALSE(cardOf(BeautyPlayer::kReady)->m_bOpened);
        }
    }
    {
        SCOPED_TRACE(
            "open all: the listed beauties' cards turn, the gain sums, the summary merges, the level-up follows");
        const int32_t otherExp = 9;
        // Only the first award of a beauty counts, so the 999 silver is dropped and the
        // equipment's 2 becomes 1. An empty list opens nothing. Id 4321 has no card, so she adds
        // no warmth and gets no row, yet her experience still goes into the summary.
        const std::map<int16_t, std::vector<ORVL::TAwardCF>> gifts = {
            {BeautyPlayer::kReady, {award(ORVL::AWARD_MONEY, 0, 100), award(ORVL::AWARD_MONEY, 0, 999)}},
            {1003, {award(ORVL::AWARD_EQUIP, P::kLevelEquip, 2)}},
            {1005, {award(ORVL::AWARD_PET_EXP, 0, 7)}},
            {BeautyPlayer::kNoFavourMax, {}},
            {4321, {award(ORVL::AWARD_PET_EXP, otherExp, 5)}},
        };
        const std::map<int32_t, std::vector<ORVL::TAwardCF>> levels = {
            {3, {award(ORVL::AWARD_ITEM, P::kMeetItem, 1), award(ORVL::AWARD_EQUIP, P::kLevelEquip, 4)}},
            {4, {award(ORVL::AWARD_ITEM, P::kMeetItem, 2), award(ORVL::AWARD_EQUIP, P::kLevelEquip, 1)}},
        };
        // Only the three beauties whose cards turn add to the gain. With grades 3, 5 and 4 that is
        // 5 x 12 = 60.
        const int32_t gain = 5 * (grade(BeautyPlayer::kReady) + grade(1003) + grade(1005));
        EXPECT_EQ(openAll(standin::courtyardOpenAllReply(gifts, levels)), "红颜们的热情度+" + std::to_string(gain));
        for (int16_t id : {BeautyPlayer::kReady, int16_t{1003}, int16_t{1005}})
            EXPECT_TRUE(cardOf(id)->m_bOpened) << id;
        EXPECT_FALSE(cardOf(BeautyPlayer::kNoFavourMax)->m_bOpened) << "an empty list leaves her card closed";
        EXPECT_EQ(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
        EXPECT_EQ(plateOf(4321), nullptr) << "no card, no row";
        expectRow(BeautyPlayer::kReady, 2, ORVL::AWARD_MONEY, 0, 100);
        expectRow(1003, 2, ORVL::AWARD_EQUIP, P::kLevelEquip, 1);
        expectRow(1005, 2, ORVL::AWARD_PET_EXP, 0, 7);
        EXPECT_EQ(text(cardOf(1003)->m_pCountText), "x1");
        ASSERT_TRUE(shows(c->m_pOpenAwardPanel));
        // Experience is merged by its type even though the award ids differ: 7 with id 0 and 5
        // with id 9 make one row of 12 under id 0.
        EXPECT_TRUE(sameAwards(awardsOf(c->m_pOpenAwardPanel),
                               {award(ORVL::AWARD_MONEY, 0, 100), award(ORVL::AWARD_EQUIP, P::kLevelEquip, 1),
                                award(ORVL::AWARD_PET_EXP, 0, 12)}));
        tapPanelSprite(c->m_pOpenAwardPanel, 0);
        ASSERT_TRUE(shows(c->m_pLevelUpAwardPanel));
        // Both levels are merged into one list. Items add up as 1 + 2 = 3, while each equipment
        // award counts as one piece whatever its count says, so 4 and 1 make 2.
        EXPECT_TRUE(sameAwards(awardsOf(c->m_pLevelUpAwardPanel), {award(ORVL::AWARD_ITEM, P::kMeetItem, 3),
                                                                   award(ORVL::AWARD_EQUIP, P::kLevelEquip, 2)}));
        EXPECT_EQ(plainText(c->m_pLevelUpAwardPanel->m_pTitleLabel), kLevelUpTitle);
        EXPECT_TRUE(data()->m_stOpenAllPlatesResult.lvlAwardsByLvl.empty());
        tapPanelSprite(c->m_pLevelUpAwardPanel, 0);
        EXPECT_EQ(c->getPopComponentsCount(), 0) << "once";
        // The level-up awards shown, a later close of the award pop-up shows nothing more.
        showCentredOn(*c->m_pOpenAwardPanel, *c);
        // This closes the pop-up with another of its sprites than the OK used before, so that way
        // out must not repeat the level-up awards either.
        tapPanelSprite(c->m_pOpenAwardPanel, 2);
        EXPECT_EQ(c->getPopComponentsCount(), 0);
        closeAll();
    }
    {
        SCOPED_TRACE("open all with an empty map: the toast, and the bar refreshed");
        // The points are changed behind the scene's back. The bar can show 77 only if the answer
        // refreshes it, even when that answer brings no gift.
        data()->m_stProfile.passionPoints = 77;
        EXPECT_EQ(openAll(standin::courtyardOpenAllReply({})), "奖励为空！");
        EXPECT_EQ(c->m_pWarmthBar->m_llCurVal, 77);
        EXPECT_EQ(c->getPopComponentsCount(), 0);
        closeAll();
    }
    {
        SCOPED_TRACE("refusals of 42, 43 and 44: the server's text; cards and texts stay");
        resetPlayer();
        c = showCourtyard();
        // The plate query comes last because its branch sets the stamp to 0 and shows the scene
        // again, which would add a query to the other two rounds.
        for (uint32_t cmd : {CMD_OPEN_PLATE, CMD_OPEN_PLATE_ALL, CMD_PLATE}) {
            SCOPED_TRACE(cmd);
            queue(standin::beautyHallRefusal(cmd, 1234));
            const size_t sent = requestsOf(cmd).size();
            if (cmd == CMD_OPEN_PLATE) {
                tapCard(cardOf(BeautyPlayer::kReady));
            } else if (cmd == CMD_OPEN_PLATE_ALL) {
                tapButton(c->m_pOpenAllButton);
            } else {
                data()->m_nStampBeauty = 0;
                c = showCourtyard();
            }
            answered(cmd, sent + 1);
            // Confirming the server's text also clears the way for the tap of the next round.
            confirmError(1234);
            EXPECT_FALSE(cardOf(BeautyPlayer::kReady)->m_bOpened);
            expectRow(BeautyPlayer::kReady, 1, 0, 0, 0);
        }
        // The stamp was set to 0 for the query and a refusal leaves it there, so the plates still
        // count as stale and would be asked for at the next chance.
        EXPECT_TRUE(checkNeedRefresh(*data(), REFRESH_BEAUTY, 0)) << "a refused query stamps nothing";
        // Without a fresh stamp the next block could meet a plate query that has no queued answer.
        data()->m_nStampBeauty = data()->getServerNow();
    }
    {
        SCOPED_TRACE("a lost transfer of 42: the request queue's dialog; the card stays closed");
        // The first send and each retry need a lost answer of their own, and each is counted as a
        // request. With a limit of 3 retries, for example, 4 answers would be queued and 4
        // requests expected.
        const int sends = screen.root()->m_pProtocolTransfer->m_nMaxRetry + 1;
        for (int i = 0; i < sends; ++i)
            queue(standin::lostTransfer(CMD_OPEN_PLATE, standin::Fault::Http500));
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        tapCard(cardOf(BeautyPlayer::kReady));
        answered(CMD_OPEN_PLATE, sent + static_cast<size_t>(sends));
        EXPECT_NE(c->m_pOkDialog, nullptr);
        // The waiting dialog has to be gone once the queue gives up, or it would stay beside the
        // dialog that reports the failure.
        EXPECT_EQ(c->m_pWaitingDialog, nullptr);
        EXPECT_FALSE(cardOf(BeautyPlayer::kReady)->m_bOpened);
        closeAll();
    }
}

// The story is driven by two keys. The plate reply starts the group for the pair, the group's end
// code may open a plate, and the result of that opening triggers the next pair. The blocks walk
// this chain with different awards, without parameters, and without her card.
TEST_F(CourtyardSceneTest, StoryAndTheGuidedFirstGift) {
    ASSERT_TRUE(enterCourtyard());
    resetPlayer();
    // Keys (40, 1) end with code 6 (open beauty 1008's plate); keys (7, 1) end with code 7.
    ConfBuilder b(std::move(data()->m_stConfData));
    // In both dialogue tables: the player's master picks one.
    b.dialog(confDialog(951, 0, 1, {"line 951"}))
        .dialog(confDialog(951, 0, 1, {"line 951"}), true)
        .storyGroup(950, SCENE_COURTYARD, {{2, 951}}, CourtyardScene::kStoryOpenEnd, 1)
        .storyGroup(960, SCENE_COURTYARD, {{2, 951}}, CourtyardScene::kStoryAfterOpenEnd, 1)
        .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 40, 1, 950)
        .triggerStory(ORVL::GUIDE_TYPE_BEAUTY, 7, 1, 960);
    // The builder took the tables out of the client by move, so they must be put back before
    // anything reads them. It keeps its own set, so later blocks can call build() again.
    data()->m_stConfData = b.build();
    const int16_t her = CourtyardScene::kStoryBeauty;
    auto storyShown = [&] {
        CourtyardScene* c = courtyard();
        // The count is checked first, because with no pop-up the index of the topmost one would be
        // -1. Only the topmost counts, so a story lying under another panel is not reported.
        return c->getPopComponentsCount() > 0 &&
               dynamic_cast<StoryDialogPanel*>(c->getPopComponent(c->getPopComponentsCount() - 1)) != nullptr;
    };
    // Closes the story line on top; its group ends.
    auto closeLine = [&] {
        screen.tap(400, 240);
        // The tap alone is not enough; the ticks let the line close and the end of its group be
        // carried out.
        screen.tick(2);
    };
    // Shows the courtyard with the keys, the plates stale so that their reply starts the story.
    auto showWithKeys = [&](int key1, int key2) {
        data()->m_nStampBeauty = 0;
        queue(standin::plateReply(data()->m_stProfile.plate.plates));
        const size_t sent = requestsOf(CMD_PLATE).size();
        CourtyardScene* c = showCourtyard(key1, key2);
        answered(CMD_PLATE, sent + 1);
        return c;
    };
    CourtyardScene* c = nullptr;
    {
        SCOPED_TRACE("shown without parameters: no story player, none from the plate reply");
        data()->m_nStampBeauty = 0;
        queue(standin::plateReply(data()->m_stProfile.plate.plates));
        const size_t sent = requestsOf(CMD_PLATE).size();
        // The plates are stale and the query is answered just as in the story case, so the missing
        // parameters are the only reason that nothing starts.
        c = showCourtyard();
        answered(CMD_PLATE, sent + 1);
        EXPECT_EQ(c->m_pStoryPlay, nullptr);
        EXPECT_FALSE(c->m_bStoryMode);
        EXPECT_EQ(c->getPopComponentsCount(), 0);
        EXPECT_FALSE(checkNeedRefresh(*data(), REFRESH_BEAUTY, 0)) << "stamped";
        // In these two calls the second key decides: (0, 1) counts as a trigger although key 1 is
        // 0, and (5, 0) does not.
        EXPECT_TRUE(c->isStoryTrig(0, 1));
        EXPECT_FALSE(c->isStoryTrig(5, 0));
    }
    {
        SCOPED_TRACE("with parameters: the return point, the story at the plate reply, key 1 on and key 2 cleared");
        // The return point is emptied first, so the values checked below can only have come from
        // showing the scene with parameters.
        data()->m_stGuideJump.clear();
        c = showWithKeys(40, 1);
        ASSERT_NE(c->m_pStoryPlay, nullptr);
        EXPECT_TRUE(c->m_bStoryMode);
        EXPECT_EQ(data()->m_stGuideJump.arg, 11);
        EXPECT_EQ(data()->m_stGuideJump.returnScene, SCENE_HOME);
        EXPECT_EQ(data()->m_stGuideJump.mode, 9);
        EXPECT_EQ(data()->m_stGuideJump.arg2, 0);
        ASSERT_TRUE(storyShown());
        // Starting the story moves key 1 on from 40 to 41 and clears key 2, so a later plate reply
        // does not start the same pair again.
        EXPECT_EQ(c->m_nStoryKey1, 41);
        EXPECT_EQ(c->m_nStoryKey2, 0);
        EXPECT_FALSE(c->m_bStoryOnPlates);
    }
    {
        SCOPED_TRACE("end 6 opens beauty 1008's plate; her silver triggers keys (7, 1) at once; end 7 clears key 2");
        // Nobody taps a card here. Closing the story line ends the group and its end code sends
        // the request, so the answer must be queued before the line is closed.
        queue(standin::courtyardOpenReply({award(ORVL::AWARD_MONEY, 0, 50)}));
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        closeLine();
        answered(CMD_OPEN_PLATE, sent + 1);
        EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(CMD_OPEN_PLATE).back()).beautyId, her);
        // The story opens her plate although her card is locked, and it sets the current card just
        // as a tap would.
        EXPECT_EQ(c->m_pCurItem, cardOf(her)) << "her (locked) card";
        EXPECT_TRUE(cardOf(her)->m_bOpened);
        // Key 1 stays at 7 here, whereas starting (40, 1) moved it on to 41.
        EXPECT_EQ(c->m_nStoryKey1, 7);
        EXPECT_EQ(c->m_nStoryKey2, 0);
        ASSERT_TRUE(storyShown()) << "keys (7, 1)";
        closeLine();
        EXPECT_FALSE(storyShown());
        EXPECT_EQ(c->m_nStoryKey2, 0);
    }
    {
        SCOPED_TRACE("her item award triggers keys (7, 1) when its pop-up closes");
        resetPlayer();
        // resetPlayer() goes over the configuration too, so the builder's tables with the stories
        // are put back after it.
        data()->m_stConfData = b.build();
        c = showWithKeys(40, 1);
        ASSERT_TRUE(storyShown());
        queue(standin::courtyardOpenReply({award(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, 1)}));
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        closeLine();
        answered(CMD_OPEN_PLATE, sent + 1);
        ASSERT_TRUE(shows(c->m_pOpenAwardPanel));
        // An item opens the award pop-up, and the next story has to wait until that is closed;
        // with silver in the block before there was nothing to wait for.
        EXPECT_FALSE(storyShown());
        tapPanelSprite(c->m_pOpenAwardPanel, 0);
        ASSERT_TRUE(storyShown()) << "keys (7, 1)";
        closeLine();
    }
    {
        SCOPED_TRACE("hidden and shown again without parameters: no story follows her result");
        // Showing the scene without parameters must leave story mode, although the same scene was
        // in it a moment ago.
        c = showCourtyard();
        EXPECT_FALSE(c->m_bStoryMode);
        queue(standin::courtyardOpenReply({award(ORVL::AWARD_MONEY, 0, 50)}));
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        ORVL::TStoryGroupCF end;
        end.triggerType = CourtyardScene::kStoryOpenEnd;
        // The end is delivered directly, since no story is running. The request for her plate
        // still goes out; only the follow-up with keys (7, 1) is missing.
        c->storyEndNotify(end);
        answered(CMD_OPEN_PLATE, sent + 1);
        EXPECT_FALSE(storyShown());
        closeAll();
    }
    {
        SCOPED_TRACE("the home button clears the return point of the story entry");
        // The pair (30, 0) starts no story but still counts as parameters, so the return point to
        // the home is set and there is something for the button to clear.
        c = showWithKeys(30, 0);
        EXPECT_EQ(data()->m_stGuideJump.returnScene, SCENE_HOME);
        tapButton(c->m_pHomeButton);
        ASSERT_TRUE(isPlaceholder(SCENE_HOME));
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(data()->m_stGuideJump.returnScene, 0);
        EXPECT_EQ(data()->m_stGuideJump.arg, 0);
        EXPECT_EQ(data()->m_stGuideJump.mode, 0);
    }
    {
        SCOPED_TRACE("the sound form: her open with no card of hers turns no card and writes only her row");
        // The rows differ in what the current card is when her result comes: none, another
        // beauty's, or one that has been deleted since. In none of them may the result be written
        // to that card.
        struct Row {
            const char* name;
            bool tapOther, rebuild;
        } rows[] = {
            {"no card tapped before", false, false},
            {"another beauty's card tapped before", true, false},
            {"a card tapped, then the cards rebuilt", true, true},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            resetPlayer();
            data()->m_stConfData = b.build();
            // Rank 0 takes her card off the list while she stays configured, so her plate can be
            // opened but there is no card to turn.
            data()->m_stConfData.beauties.at(her).listRank = 0;
            // In story mode with keys that start no story; the group's end is delivered as a story's.
            c = showWithKeys(30, 0);
            ASSERT_EQ(cardOf(her), nullptr);
            ASSERT_TRUE(c->m_bStoryMode);
            if (row.tapOther) {
                // The refusal makes this card the current one and leaves it closed, so any turn
                // seen afterwards could only come from her result.
                queue(standin::beautyHallRefusal(CMD_OPEN_PLATE, 1234));
                const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
                tapCard(cardOf(BeautyPlayer::kReady));
                answered(CMD_OPEN_PLATE, sent + 1);
                confirmError(1234);
                EXPECT_EQ(c->m_pCurItem, cardOf(BeautyPlayer::kReady));
            }
            if (row.rebuild) {
                // The rebuild deletes the cards, so the current card must be reset with it;
                // otherwise her result would go through a pointer to a deleted object.
                c->createPlate();
                EXPECT_EQ(c->m_pCurItem, nullptr) << "the rebuild deleted the card";
            }
            // This is a copy and not a reference, since the answer adds to the very list it is
            // compared with.
            const auto before = data()->m_stProfile.plate.plates;
            std::vector<bool> opened;
            for (CourtyardItem* card : c->m_vItems)
                opened.push_back(card->m_bOpened);
            queue(standin::courtyardOpenReply({award(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, 3)}));
            const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
            ORVL::TStoryGroupCF end;
            end.triggerType = CourtyardScene::kStoryOpenEnd;
            c->storyEndNotify(end);
            answered(CMD_OPEN_PLATE, sent + 1);
            EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(CMD_OPEN_PLATE).back()).beautyId, her);
            for (size_t i = 0; i < c->m_vItems.size(); ++i)
                EXPECT_EQ(c->m_vItems[i]->m_bOpened, opened[i]) << c->m_vItems[i]->m_stPlate.beautyId;
            const auto& after = data()->m_stProfile.plate.plates;
            // Her row did not exist before, so exactly one is appended and the earlier rows keep
            // their places.
            ASSERT_EQ(after.size(), before.size() + 1);
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(taf::jceBytes(after[i]), taf::jceBytes(before[i])) << after[i].beautyId;
            EXPECT_EQ(after.back().beautyId, her);
            expectRow(her, 2, ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, 3);
            // The gain depends on her grade and not on a card, so the toast and the award pop-up
            // come as usual.
            EXPECT_EQ(toastText(), "红颜们的热情度+" + std::to_string(5 * grade(her)));
            EXPECT_TRUE(shows(c->m_pOpenAwardPanel));
            closeAll();
        }
    }
}

// A project whose courtyard lacks the bar's element (0, 4), the hint's (0, 42) and
// the open-all sprite, whose card lacks the picture's bounds and the cover, whose
// page lacks slot 4, and whose two notices lack their texts' elements and their
// first buttons: each look-up logs one line and the screen works on.
class CourtyardFaultTest : public CourtyardScreenTest {
protected:
    static void dropPlacements(StudioProject& project, int scene, size_t layer, std::vector<int> elements) {
        // A project without this scene or layer is left as it is. The scene is tested first
        // because its layers may be read only when it exists.
        if (project.scenes.size() <= static_cast<size_t>(scene) || project.scenes[scene].layers.size() <= layer)
            return;
        auto& placements = project.scenes[scene].layers[layer].placements;
        placements.erase(std::remove_if(placements.begin(), placements.end(),
                                        [&](const StudioPlacement& p) {
                                            return std::find(elements.begin(), elements.end(), p.element) !=
                                                   elements.end();
                                        }),
                         placements.end());
    }
    void editOptions(ScreenHarness::Options& options) override {
        // Layer 0 holds the layout elements and layer 1 the sprites, so an element number means
        // something different in each. Indices count from 0, which makes slot 4 of the page the
        // fifth card's place.
        options.editDemoProject = [](StudioProject& project) {
            dropPlacements(project, CourtyardScene::kStudioScene, 0,
                           {CourtyardScene::kBarBase, CourtyardScene::kHintBase});
            dropPlacements(project, CourtyardScene::kStudioScene, 1, {CourtyardScene::kOpenAllSprite});
            dropPlacements(project, CourtyardItem::kStudioScene, 0, {CourtyardItem::kIconElement});
            dropPlacements(project, CourtyardItem::kStudioScene, 1, {CourtyardItem::kCoverSprite});
            dropPlacements(project, CourtyardListItem::kStudioScene, 0, {4});
            dropPlacements(project, 175, 0, {1});
            dropPlacements(project, 175, 1, {1});
            dropPlacements(project, 177, 0, {0});
            dropPlacements(project, 177, 1, {1});
        };
    }
};

TEST_F(CourtyardFaultTest, SoundForms) {
    ASSERT_TRUE(enterCourtyard());
    testing::internal::CaptureStderr();
    CourtyardScene* c = showCourtyard();
    // The capture is ended before the first assertion, because a failed one leaves the test at
    // once and would leave the error output captured.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(c, nullptr);
    // The search goes on one character after each hit, so each occurrence of the text is counted.
    auto lines = [&log](const std::string& key) {
        int n = 0;
        for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
            ++n;
        return n;
    };
    // A look-up that may run more than once is checked for at least one line; those with an exact
    // 1 must not repeat their message.
    EXPECT_GE(lines("studio scene 172 has no layout element 4 on layer 0"), 1) << log;
    EXPECT_EQ(lines("studio scene 172 has no layout element 42 on layer 0"), 1) << log;
    EXPECT_EQ(lines("studio scene 172 has no sprite of type 3"), 1) << log;
    EXPECT_GE(lines("studio scene 174 has no layout element 0 on layer 0"), 1) << log;
    EXPECT_GE(lines("studio scene 173 has no layout element 4 on layer 0"), 1) << log;
    EXPECT_EQ(lines("studio scene 175 has no layout element 1 on layer 0"), 1) << log;
    EXPECT_EQ(lines("studio scene 177 has no layout element 0 on layer 0"), 1) << log;
    // Without its sprite the button does not exist at all, so code that touches it has to reckon
    // with a null pointer.
    EXPECT_EQ(c->m_pOpenAllButton, nullptr);
    // The bar, in contrast, is still created and merely stays at x = 0.
    EXPECT_EQ(c->m_pWarmthBar->getX(), 0) << "the bar without its place";
    ASSERT_EQ(c->m_vItems.size(), 18u);
    CourtyardListItem* first = pages().front();
    EXPECT_EQ(first->m_vSlots[4], nullptr);
    // The slot is null but its card exists, so slots and cards keep the same indices and the later
    // cards do not move up.
    EXPECT_EQ(first->m_vItems[4]->getX(), 0) << "the fifth card without its slot";
    {
        SCOPED_TRACE("a closed card opens without its cover and its picture's bounds");
        CourtyardItem* card = cardOf(1005);
        ASSERT_NE(card, nullptr);
        // The card to be tapped must be one with a proper place, so that the tap tests the cover
        // and the picture's bounds and not the slot.
        ASSERT_NE(first->m_vItems[4], card) << "a card in its slot";
        queue(standin::courtyardOpenReply({award(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, 2)}));
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        tapCard(card);
        answered(CMD_OPEN_PLATE, sent + 1);
        EXPECT_TRUE(card->m_bOpened);
        EXPECT_EQ(text(card->m_pCountText), "x2");
        closeAll();
    }
    {
        SCOPED_TRACE("the notices' buttons that are there still close them");
        // The notices are shown by hand, as nothing in this test brings them up. Each has lost its
        // first button and must still close by the other.
        showCentredOn(*c->m_pUpPopPanel, *c);
        tapPanelSprite(c->m_pUpPopPanel, CourtyardUpPopPanel::kCloseSprite);
        EXPECT_FALSE(shows(c->m_pUpPopPanel));
        showCentredOn(*c->m_pChargePopPanel, *c);
        tapPanelSprite(c->m_pChargePopPanel, CourtyardChargePopPanel::kCloseSprite);
        EXPECT_FALSE(shows(c->m_pChargePopPanel));
    }
    // Building the cards and refreshing once more goes through the same look-ups on a scene
    // already in use. The count must stay at 18, which shows that the old cards were replaced and
    // not added to.
    c->createPlate();
    c->refresh();
    EXPECT_EQ(c->m_vItems.size(), 18u);
}

} // namespace
} // namespace courtyardtest
