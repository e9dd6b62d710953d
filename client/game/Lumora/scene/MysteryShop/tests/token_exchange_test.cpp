// The token exchange on the real client after the login road on "play", with the
// exchange fixtures over the model and the stand-in answering pawns (203), one
// started client per table: the three tabs' lists, their order and when they are
// built; selecting, deselecting and the tabs' minimum texts; the pawn of each star
// class with its confirmation, reply and refusal; the compose, help and back
// buttons. Beside them the order of the shop's sale rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "CABase.h"
#include "CAction.h"
#include "CExchangeItem.h"
#include "CExchangeItemLine.h"
#include "CExchangeScene.h"
#include "CProject.h"
#include "ConfShop.h"
#include "List.h"
#include "ShellPanels.h"
#include "ShopExchangeFixtures.h"
#include "ShopMsg.h"
#include "StandinExchangeScenario.h"
#include "StudioDialog.h"
#include "StudioFormat.h"
#include "HelpPageCheck.h"

namespace exchangetest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;
using F = ShopExchangeFixtures;

// Expected count texts are joined from these prefixes, for example red + "9" + white + "/10", so a
// comparison fails on any difference in the markup as well as on a wrong number.
const std::string kExchangeRed = "[meta fontSize=\"20\" fontColor=\"4294901760\" /]";
const std::string kExchangeGreen = "[meta fontSize=\"20\" fontColor=\"4278255360\" /]";
const std::string kExchangeWhite = "[meta fontSize=\"20\" fontColor=\"4294967295\" /]";

// Drives the exchange by taps at screen positions and reads the results from the scene's own
// members, the toast, the scene history and the requests sent. The model behind data() is changed
// directly, and a test enters the scene again when a change has to reach lists that are already
// built.
class TokenExchangeTest : public HomeScreenTest {
protected:
    // The home on "play" with its queries answered, then the exchange fixtures over
    // the model; the exchange is made anew, so its species come from the fixtures.
    bool enterExchange() {
        // The home's queries have to come to rest before the fixtures go in, since a reply
        // arriving later could write over the filled model.
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        // Pixels stay off for the whole run apart from the screenshot step, which turns them on
        // and off again around its shot.
        screen.setPixels(false);
        F::fill(*data());
        SceneManager::getInstance()->clearScene(SCENE_EXCHANGE);
        return true;
    }
    // The stand-in's next answer: the pawn of the token from the holdings now.
    void answerPawnOf(int32_t tokenId) {
        // The reply is worked out here and now from the model, so the holdings must already be as
        // the pawn will find them. Call it after changing counts and before tapping the pawn
        // button.
        const ORVL::TBuyMysticShopGemParamOut out = standin::exchangeReply(
            data()->m_stProfile, data()->m_stLoginData, data()->m_stConfData, tokenId, data()->getServerNow());
        standin::addEntries(server().scenario(), {standin::recordReply(standin::kExchangeCommand, out, 0, true)});
    }
    // One answer of code 0 whose notify sets the gems.
    void answerOnceWithGems(int32_t gems) {
        ORVL::TBuyMysticShopGemParamOut out;
        // The value is the new balance, not an increase: after an answer with 100 the gems text is
        // expected to read 100. Nothing else is set in the notify, so the token counts stay as
        // they were.
        out.notify.changes[1][62] = std::to_string(gems);
        standin::addEntries(server().scenario(), {standin::recordReply(standin::kExchangeCommand, out, 0, true)});
    }
    // The count is the total of exchange requests so far, not the number of new ones, so callers
    // take pawnsSent() before the tap and pass that plus one. Waiting for idle afterwards lets the
    // scene finish with the reply before the checks.
    bool answered(size_t count) {
        return pumpUntilAnswered(standin::kExchangeCommand, count) && screen.tickUntil([&] { return idle(); });
    }
    size_t pawnsSent() { return requestsOf(standin::kExchangeCommand).size(); }
    // Needs at least one request sent, because back() on an empty list is undefined. The callers
    // assert answered() first.
    ORVL::TBuyMysticShopGemParamIn lastPawn() {
        return recordOf<ORVL::TBuyMysticShopGemParamIn>(requestsOf(standin::kExchangeCommand).back());
    }

    // Null when another scene is the current one, which the back button check relies on.
    CExchangeScene* exchange() { return screen.currentScene<CExchangeScene>(SCENE_EXCHANGE); }
    // Shown afresh, pushed: an entry.
    CExchangeScene* enter() {
        // Entering again clears the selection and builds the lists anew, so cells and rows fetched
        // earlier must not be used afterwards. The tab that was current stays current.
        showAfresh(SCENE_EXCHANGE, nullptr, true);
        screen.tick();
        return exchange();
    }
    // The exchange has to be the current scene here, as the result of exchange() is used without a
    // check; the helpers built on this one share that precondition.
    List* list(int tab) { return exchange()->m_pList[tab]; }
    // Joins the rows into one sequence in display order, left to right and top to bottom, so a
    // test can compare the order without caring about rows. List entries that are not item lines
    // are passed over. The pointers are borrowed from the lines.
    std::vector<CExchangeItem*> cells(int tab) {
        std::vector<CExchangeItem*> out;
        for (Component* c : list(tab)->getList())
            if (auto* line = dynamic_cast<CExchangeItemLine*>(c))
                out.insert(out.end(), line->m_vItems.begin(), line->m_vItems.end());
        return out;
    }
    std::vector<int> ids(int tab) {
        std::vector<int> out;
        for (CExchangeItem* cell : cells(tab))
            out.push_back(cell->getPetID());
        return out;
    }
    // Shows how the cells are divided into lines, which ids() hides: three tokens at two to a row
    // give {2, 1}.
    std::vector<size_t> rowSizes(int tab) {
        std::vector<size_t> out;
        for (Component* c : list(tab)->getList())
            if (auto* line = dynamic_cast<CExchangeItemLine*>(c))
                out.push_back(line->m_vItems.size());
        return out;
    }
    // Null when the token is not in the tab's list. The tab need not be the visible one, but its
    // list must have been built.
    CExchangeItem* cellOf(int tab, int id) {
        for (CExchangeItem* cell : cells(tab))
            if (cell->getPetID() == id)
                return cell;
        return nullptr;
    }
    // Taps a cell of the current tab where the player sees it, its row scrolled into view first.
    void tapCell(int id) {
        const int tab = exchange()->m_nCurTab;
        List* l = list(tab);
        for (Component* c : l->getList()) {
            auto* line = dynamic_cast<CExchangeItemLine*>(c);
            if (line == nullptr)
                continue;
            for (CExchangeItem* cell : line->m_vItems) {
                if (cell->getPetID() != id)
                    continue;
                // A line's Y is relative to the scrolled view, so adding the view's offset gives
                // its place in the whole list. A line at 150 with the view at 100 lies at 250; if
                // the largest offset is 180, the view moves to 180 and the line ends up lower in
                // view rather than at the top.
                const int top = line->getY() + l->m_nViewPortY;
                l->setViewPortY(std::max(0, std::min(top, l->getMaxViewPortY())));
                // The lines have to be laid out for the new offset before the tap, because the tap
                // position below reads line->getY() again.
                l->updateView();
                screen.tick();
                // The positions are nested: cell within line, line within list, list on screen.
                // Their sum is the corner of the area to tap.
                tapAt(l->getX() + line->getX() + cell->getX(), l->getY() + line->getY() + cell->getY(),
                      cell->getWidth(), cell->getHeight());
                screen.tick();
                return;
            }
        }
        // Records a failure without stopping the test, so a missing token is reported here and the
        // caller's later checks still run.
        ADD_FAILURE() << "no cell of token " << id << " on tab " << tab;
    }
    void tapExchange(int sprite) {
        tapSprite(exchange(), sprite);
        screen.tick();
    }
    void tapDialogButton(StudioDialog* dialog, int index) {
        // A failed ASSERT leaves this helper alone, not the calling test, which goes on to its
        // next check. In the confirmation, button 1 is OK and 2 is cancel; in the notice, button 1
        // closes it.
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        // Aims at the middle of the button, whose position is relative to the dialog.
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
        screen.tick();
    }
    static std::string text(StringItem* label) { return ScreenHarness::labelText(label); }
    // Whether the action is a copy of the general's portrait (sprite 489, action index id).
    bool isPortraitOf(CAction* action, int id) {
        CABase* sprite = screen.mainProject()->GetObject(489, TYPE_SPRITE);
        CABase* source = sprite != nullptr ? sprite->GetAction(id) : nullptr;
        // A copy has an address of its own, so the ids are compared instead of the pointers. A
        // missing portrait or source gives false, so two nulls never count as a match.
        return action != nullptr && source != nullptr && action->m_nId == source->m_nId;
    }
    // A scene index shows a placeholder from now on, which keeps its parameters.
    void placeholderFor(ESceneIndex index) {
        // The registration is changed first and the existing scene dropped after it, so that the
        // next showing is made from the new registration.
        SceneRegistry::registerScene(index, {});
        SceneManager::getInstance()->clearScene(index);
    }
    void clearToast() {
        // Hiding the toast between steps makes the next toastText() speak for the next tap: an
        // empty text then proves that the tap said nothing.
        Toast::hide();
        screen.tick();
    }
};

// The lists of the three tabs: what is listed and in which order, the cells' texts,
// when a list is built, the empty hint, counts at the int32 ends.
TEST_F(TokenExchangeTest, TheTabsListTheHeldTokensMostHeldFirstAndBuildEachListOnItsFirstOpening) {
    ASSERT_TRUE(enterExchange());
    CExchangeScene* s = enter();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("each tab lists its star class, most held first, equal counts larger id first, two to a row");
        const struct {
            int sprite;
            std::vector<int> ids;
            std::vector<size_t> rows;
        } tabs[] = {
            {CExchangeScene::kThreeStarTab, {F::kTwinHigh, F::kTwinLow, F::kBelow3}, {2, 1}},
            {CExchangeScene::kFourStarTab, {F::kReady4, F::kShort4}, {2}},
            {CExchangeScene::kFiveStarTab, {F::kAt5}, {1}},
        };
        // The inner loop looks at all three tab buttons after each switch, so that a button left
        // in its old state is noticed too.
        const int sprites[3] = {CExchangeScene::kThreeStarTab, CExchangeScene::kFourStarTab,
                                CExchangeScene::kFiveStarTab};
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tab);
            // The first tab is already current on entry, so its list must have been built without
            // a tap.
            if (tab != 0)
                tapExchange(tabs[tab].sprite);
            EXPECT_EQ(tab, s->m_nCurTab);
            // Held 0, the own hero's (whose key matches a listed one's) and quality 2 never show.
            EXPECT_EQ(tabs[tab].ids, ids(tab));
            EXPECT_EQ(tabs[tab].rows, rowSizes(tab));
            for (int t = 0; t < 3; ++t) {
                CABase* sprite = s->getBaseInLayout(1, sprites[t]);
                ASSERT_NE(sprite, nullptr);
                // The current tab's button shows its second picture and takes no focus, while the
                // other two are the reverse. Exactly one list is visible at a time.
                EXPECT_EQ(t == tab ? 1 : 0, sprite->GetSubIndex()) << t;
                EXPECT_EQ(t != tab, sprite->isFocusable()) << t;
                EXPECT_EQ(t == tab, list(t)->isVisible()) << t;
            }
            EXPECT_FALSE(s->m_pEmptyHint->isVisible());
        }
        tapExchange(CExchangeScene::kThreeStarTab);
    }
    {
        SCOPED_TRACE("a cell: portrait, name, the count over the threshold, the ready marker");
        // One token on each side of the threshold of 10: with 12 held the count is green and the
        // ready marker shows, with 9 it is red and the marker is hidden.
        const struct {
            int id;
            const char* name;
            std::string count;
            bool ready;
        } rows[] = {
            {F::kTwinHigh, "郭靖", kExchangeGreen + "12" + kExchangeWhite + "/10", true},
            {F::kBelow3, "黄蓉", kExchangeRed + "9" + kExchangeWhite + "/10", false},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.id);
            CExchangeItem* cell = cellOf(0, r.id);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(isPortraitOf(cell->m_pPortrait, r.id));
            CABase* frame = cell->getBaseInLayout(1, CExchangeItem::kPortraitFrame);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getX() + 8, cell->m_pPortrait->getX());
            EXPECT_EQ(frame->getY() + 6, cell->m_pPortrait->getY());
            EXPECT_EQ(r.name, text(cell->m_pNameText));
            EXPECT_EQ(r.count, text(cell->m_pCountText));
            CABase* countPlace = cell->getBaseInLayout(0, CExchangeItem::kCountElement);
            ASSERT_NE(countPlace, nullptr);
            // The text must be narrower than its place for the centring check to mean anything,
            // since at equal widths a left-aligned text would pass too. A text 60 wide in a place
            // 100 wide starts 20 in.
            EXPECT_LT(cell->m_pCountText->getWidth(), countPlace->getWidth());
            EXPECT_EQ(countPlace->getX() + (countPlace->getWidth() - cell->m_pCountText->getWidth()) / 2,
                      cell->m_pCountText->getX())
                << "centred";
            EXPECT_EQ(r.ready, cell->isCanExchange());
            EXPECT_EQ(r.ready, cell->getBaseInLayout(1, CExchangeItem::kReadyMarker)->isVisible());
            EXPECT_FALSE(cell->getBeSelected());
        }
    }
    {
        SCOPED_TRACE("later openings only switch lists; the next entry sorts and builds afresh");
        tapExchange(CExchangeScene::kFourStarTab);
        // The row's address is kept to prove that switching tabs reuses the built list; equal
        // contents alone could also come from a rebuilt one.
        Component* row = list(1)->getList().front();
        // Raising the count from 3 to 30 puts this token ahead of the other four-star one, which
        // holds 25. The open list must go on showing 3 in the old order, and the next entry must
        // show 30 in first place.
        data()->m_stLoginData.petSouls[F::kShort4] = 30;
        tapExchange(CExchangeScene::kThreeStarTab);
        tapExchange(CExchangeScene::kFourStarTab);
        EXPECT_EQ(row, list(1)->getList().front()) << "the same row";
        EXPECT_EQ((std::vector<int>{F::kReady4, F::kShort4}), ids(1));
        EXPECT_EQ(kExchangeRed + "3" + kExchangeWhite + "/20", text(cellOf(1, F::kShort4)->m_pCountText));
        s = enter();
        EXPECT_EQ(1, s->m_nCurTab) << "the tab shown before";
        EXPECT_EQ((std::vector<int>{F::kShort4, F::kReady4}), ids(1));
        EXPECT_EQ(kExchangeGreen + "30" + kExchangeWhite + "/20", text(cellOf(1, F::kShort4)->m_pCountText));
        // The current tab outlives an entry, so the test goes back to the first tab for the blocks
        // that follow to start from there.
        tapExchange(CExchangeScene::kThreeStarTab);
    }
    {
        SCOPED_TRACE("a tab without tokens shows the empty hint");
        // This is the one listed five-star token, so a count of 0 empties the tab. The entry on
        // the next line is needed because a list already built would not take up the change.
        data()->m_stLoginData.petSouls[F::kAt5] = 0;
        s = enter();
        tapExchange(CExchangeScene::kFiveStarTab);
        EXPECT_TRUE(list(2)->getList().empty());
        EXPECT_TRUE(s->m_pEmptyHint->isVisible());
        tapExchange(CExchangeScene::kThreeStarTab);
        EXPECT_FALSE(s->m_pEmptyHint->isVisible());
        data()->m_stLoginData.petSouls[F::kAt5] = F::kNeed5;
    }
    {
        SCOPED_TRACE("counts at the int32 ends keep their order and read as held");
        // The distance between these two counts does not fit into 32 bits, so an order found by
        // subtracting them as int32 would go wrong. The negative count also shows that a token is
        // dropped at 0, not below it: this one is still listed, last and in red.
        data()->m_stLoginData.petSouls[F::kTwinLow] = INT32_MAX;
        data()->m_stLoginData.petSouls[F::kBelow3] = INT32_MIN;
        s = enter();
        EXPECT_EQ((std::vector<int>{F::kTwinLow, F::kTwinHigh, F::kBelow3}), ids(0));
        EXPECT_EQ(kExchangeGreen + "2147483647" + kExchangeWhite + "/10", text(cellOf(0, F::kTwinLow)->m_pCountText));
        EXPECT_EQ(kExchangeRed + "-2147483648" + kExchangeWhite + "/10", text(cellOf(0, F::kBelow3)->m_pCountText));
        EXPECT_TRUE(cellOf(0, F::kTwinLow)->isCanExchange());
        EXPECT_FALSE(cellOf(0, F::kBelow3)->isCanExchange());
    }
}

// Selecting and deselecting, the right panel, the tabs' minimum texts, the tip area,
// a selection across tabs and entries, the help and back buttons; the screenshot.
TEST_F(TokenExchangeTest, ASelectionFillsTheRightPanelAndATokenBelowItsThresholdIsRefusedWithItsTabsText) {
    ASSERT_TRUE(enterExchange());
    // Gives the five-star tab a token one short of its threshold for the refusal below. It has to
    // be set before the entry that builds the list.
    data()->m_stLoginData.petSouls[F::kNone5] = F::kNeed5 - 1;
    CExchangeScene* s = enter();
    ASSERT_NE(s, nullptr);
    // Captures s by reference, so it checks the current scene pointer even after s has been
    // assigned again by a later entry.
    auto expectCleared = [&] {
        EXPECT_EQ(nullptr, s->m_pSelected);
        EXPECT_EQ("X0", text(s->m_pNeedText));
        EXPECT_EQ("X0", text(s->m_pGainText));
        EXPECT_EQ(nullptr, s->m_pSelectedPortrait);
    };
    {
        SCOPED_TRACE("without a selection");
        expectCleared();
        EXPECT_EQ(std::to_string(F::kGems), text(s->m_pGemsText));
        tapExchange(CExchangeScene::kTipArea);
        EXPECT_EQ("请先从左边的列表中选择信物!", toastText());
        clearToast();
    }
    {
        SCOPED_TRACE("a tap selects, another moves the selection, a second tap deselects");
        tapCell(F::kTwinHigh);
        CExchangeItem* high = cellOf(0, F::kTwinHigh);
        ASSERT_EQ(high, s->m_pSelected);
        EXPECT_TRUE(high->getBeSelected());
        EXPECT_EQ("X10", text(s->m_pNeedText));
        EXPECT_EQ("X" + std::to_string(F::kGems32), text(s->m_pGainText));
        EXPECT_TRUE(isPortraitOf(s->m_pSelectedPortrait, F::kTwinHigh));
        CABase* place = s->getBaseInLayout(0, CExchangeScene::kPortraitElement);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->getX(), s->m_pSelectedPortrait->getX());
        EXPECT_EQ(place->getY(), s->m_pSelectedPortrait->getY());
        tapExchange(CExchangeScene::kTipArea);
        EXPECT_EQ("", toastText()) << "the tip area says nothing with a selection";
        // Both tokens need 10, so the need text cannot tell them apart. Their gains differ, which
        // makes the gain text the proof that the panel followed the selection.
        tapCell(F::kTwinLow);
        EXPECT_EQ(cellOf(0, F::kTwinLow), s->m_pSelected);
        EXPECT_FALSE(high->getBeSelected());
        EXPECT_EQ("X" + std::to_string(F::kGems31), text(s->m_pGainText));
        tapCell(F::kTwinLow);
        EXPECT_FALSE(cellOf(0, F::kTwinLow)->getBeSelected());
        expectCleared();
    }
    {
        SCOPED_TRACE("below its threshold: the tab's text, the selection kept");
        const struct {
            int sprite, tab, selectable, below;
            const char* toast;
        } rows[] = {
            {CExchangeScene::kThreeStarTab, 0, F::kTwinLow, F::kBelow3, "三星信物必须满10个方可典当"},
            {CExchangeScene::kFourStarTab, 1, F::kReady4, F::kShort4, "四星信物必须满20个方可典当"},
            {CExchangeScene::kFiveStarTab, 2, F::kAt5, F::kNone5, "五星信物必须满30个方可典当"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.tab);
            tapExchange(r.sprite);
            // A token that may be pawned is selected first, so that the refusal of the next one
            // has a selection it could wrongly clear or move.
            tapCell(r.selectable);
            CExchangeItem* selected = cellOf(r.tab, r.selectable);
            ASSERT_EQ(selected, s->m_pSelected);
            tapCell(r.below);
            EXPECT_EQ(r.toast, toastText());
            EXPECT_EQ(selected, s->m_pSelected);
            EXPECT_TRUE(selected->getBeSelected());
            EXPECT_FALSE(cellOf(r.tab, r.below)->getBeSelected());
            clearToast();
        }
    }
    {
        SCOPED_TRACE("a selection made on another tab leaves no second selected look behind");
        tapExchange(CExchangeScene::kFourStarTab);
        tapCell(F::kReady4);
        tapExchange(CExchangeScene::kThreeStarTab);
        tapCell(F::kTwinHigh);
        ASSERT_EQ(cellOf(0, F::kTwinHigh), s->m_pSelected);
        tapExchange(CExchangeScene::kFourStarTab);
        EXPECT_FALSE(cellOf(1, F::kReady4)->getBeSelected());
        // Touching it now selects it rather than clearing the three-star selection.
        tapCell(F::kReady4);
        EXPECT_EQ(cellOf(1, F::kReady4), s->m_pSelected);
        EXPECT_EQ("X" + std::to_string(F::kGems46), text(s->m_pGainText));
    }
    {
        SCOPED_TRACE("an entry clears the selection with the list that held it");
        s = enter();
        expectCleared();
        EXPECT_EQ(1, s->m_nCurTab);
        for (CExchangeItem* cell : cells(1))
            EXPECT_FALSE(cell->getBeSelected());
    }
    {
        SCOPED_TRACE("a species' threshold and gems at the int32 ends read as configured");
        // With the lowest threshold any count is enough, and with the highest the token's 25 are
        // too few. The first row also checks that both numbers appear unclipped in the panel.
        const struct {
            int32_t need, gems;
            bool selectable;
        } rows[] = {{INT32_MIN, INT32_MAX, true}, {INT32_MAX, INT32_MIN, false}};
        ORVL::TSpeciesInfoCF& species = data()->m_stConfData.speciesInfos.at(F::kReady4);
        for (const auto& r : rows) {
            SCOPED_TRACE(r.need);
            species.param21 = r.need;
            species.param22 = r.gems;
            // The entry also drops the selection left by the row before, without which the check
            // for no selection in the second row would fail.
            s = enter();
            tapCell(F::kReady4);
            if (r.selectable) {
                ASSERT_EQ(cellOf(1, F::kReady4), s->m_pSelected);
                EXPECT_EQ("X" + std::to_string(r.need), text(s->m_pNeedText));
                EXPECT_EQ("X" + std::to_string(r.gems), text(s->m_pGainText));
            } else {
                EXPECT_EQ(nullptr, s->m_pSelected);
                // The text belongs to the tab, not to the species: it still says 20 although this
                // token's threshold is INT32_MAX here.
                EXPECT_EQ("四星信物必须满20个方可典当", toastText());
            }
            clearToast();
        }
        species.param21 = F::kNeed4;
        species.param22 = F::kGems46;
    }
    {
        SCOPED_TRACE("help opens topic 6; back goes back along the history");
        s = enter();
        tapExchange(CExchangeScene::kHelpButton);
        EXPECT_TRUE(screentest::helpPageShown(s->m_pFaqPanel, s, CExchangeScene::kHelpTopic));
        // The help page is closed first, so that the next tap is meant for the back button and not
        // for the page above the scene.
        s->removeAllPopComponent();
        screen.tick();
        const std::vector<ESceneIndex> before = history();
        // Going back needs a scene beneath the exchange. The history afterwards must be the same
        // list without its last entry, which shows that nothing was pushed instead.
        ASSERT_GE(before.size(), 2u);
        ASSERT_EQ(SCENE_EXCHANGE, before.back());
        tapExchange(CExchangeScene::kBackButton);
        EXPECT_EQ(nullptr, exchange());
        EXPECT_EQ(std::vector<ESceneIndex>(before.begin(), before.end() - 1), history());
    }
    {
        SCOPED_TRACE("screenshot with a selected token");
        s = enter();
        tapExchange(CExchangeScene::kThreeStarTab);
        tapCell(F::kTwinHigh);
        ASSERT_EQ(cellOf(0, F::kTwinHigh), s->m_pSelected);
        // Drawing is turned on before the ticks so that the frames leading up to the shot are
        // really drawn.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("token-exchange", "shop");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
}

// The pawn of each star class: at once for three stars, after the confirmation for
// four and five; the reply's toast, counts and order; a refusal; gains at the int32 ends.
TEST_F(TokenExchangeTest, APawnSendsTheSelectedTokenAndItsReplyToastsTheGemsGained) {
    ASSERT_TRUE(enterExchange());
    CExchangeScene* s = enter();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("without a selection the pawn button sends nothing");
        // The number of requests is taken before each tap and compared afterwards, so the checks
        // do not depend on how many pawns earlier blocks have sent.
        const size_t before = pawnsSent();
        tapExchange(CExchangeScene::kPawnButton);
        EXPECT_TRUE(idle());
        EXPECT_EQ(nullptr, s->m_pOkCancelDialog);
        EXPECT_EQ(before, pawnsSent());
    }
    {
        SCOPED_TRACE("three stars go at once; the list keeps its order with the new count");
        tapCell(F::kTwinHigh);
        // The answer has to be waiting before the tap, since three-star tokens send their request
        // at once without asking.
        answerPawnOf(F::kTwinHigh);
        const size_t before = pawnsSent();
        tapExchange(CExchangeScene::kPawnButton);
        EXPECT_EQ(nullptr, s->m_pOkCancelDialog);
        ASSERT_TRUE(answered(before + 1));
        EXPECT_EQ(std::to_string(data()->m_stLoginParam.uid), lastPawn().uid);
        EXPECT_EQ(F::kTwinHigh, lastPawn().petId);
        EXPECT_EQ("少侠恭喜您获得了" + std::to_string(F::kGems32) + "个侠令!", toastText());
        EXPECT_EQ(std::to_string(F::kGems + F::kGems32), text(s->m_pGemsText));
        EXPECT_EQ(nullptr, s->m_pSelected);
        EXPECT_EQ("X0", text(s->m_pNeedText));
        // The pawn takes 10 of the 12, leaving the smallest count on the tab, yet the token stays
        // in first place. The reply renews the numbers in the built list and does not sort it.
        EXPECT_EQ((std::vector<int>{F::kTwinHigh, F::kTwinLow, F::kBelow3}), ids(0));
        EXPECT_EQ(kExchangeRed + "2" + kExchangeWhite + "/10", text(cellOf(0, F::kTwinHigh)->m_pCountText));
        EXPECT_FALSE(cellOf(0, F::kTwinHigh)->isCanExchange());
        clearToast();
    }
    {
        SCOPED_TRACE("four stars ask first: cancel sends nothing, OK sends the pawn");
        tapExchange(CExchangeScene::kFourStarTab);
        tapCell(F::kReady4);
        const size_t before = pawnsSent();
        tapExchange(CExchangeScene::kPawnButton);
        ASSERT_NE(nullptr, s->m_pOkCancelDialog);
        EXPECT_NE(std::string::npos, screen.joinedTexts(s->m_pOkCancelDialog).find("该信物可用于镖师进阶，是否典当？"));
        tapDialogButton(s->m_pOkCancelDialog, 2);
        EXPECT_TRUE(idle());
        EXPECT_EQ(before, pawnsSent());
        // Cancelling keeps the selection, so the pawn button can be tapped again below without
        // choosing the token anew. As the cancelled try sent nothing, the count expected after OK
        // is still one more than before.
        EXPECT_EQ(cellOf(1, F::kReady4), s->m_pSelected);
        answerPawnOf(F::kReady4);
        tapExchange(CExchangeScene::kPawnButton);
        tapDialogButton(s->m_pOkCancelDialog, 1);
        ASSERT_TRUE(answered(before + 1));
        EXPECT_EQ(F::kReady4, lastPawn().petId);
        EXPECT_EQ("少侠恭喜您获得了" + std::to_string(F::kGems46) + "个侠令!", toastText());
        EXPECT_EQ((std::vector<int>{F::kReady4, F::kShort4}), ids(1)) << "5 left, still listed";
        clearToast();
    }
    {
        SCOPED_TRACE("five stars ask too; a token pawned down to 0 drops out");
        tapExchange(CExchangeScene::kFiveStarTab);
        tapCell(F::kAt5);
        answerPawnOf(F::kAt5);
        const size_t before = pawnsSent();
        tapExchange(CExchangeScene::kPawnButton);
        tapDialogButton(s->m_pOkCancelDialog, 1);
        ASSERT_TRUE(answered(before + 1));
        EXPECT_EQ(F::kAt5, lastPawn().petId);
        // All 30 are pawned, and the cell leaves the list with the reply itself, without a new
        // entry. The empty hint appears at the same moment.
        EXPECT_TRUE(list(2)->getList().empty());
        EXPECT_TRUE(s->m_pEmptyHint->isVisible());
        clearToast();
    }
    {
        SCOPED_TRACE("the next entry sorts by the new counts");
        s = enter();
        tapExchange(CExchangeScene::kThreeStarTab);
        // The counts are now 12, 9 and 2, so the token pawned earlier moves from first to last.
        EXPECT_EQ((std::vector<int>{F::kTwinLow, F::kBelow3, F::kTwinHigh}), ids(0));
    }
    {
        SCOPED_TRACE("a refusal shows the server's text and keeps the selection and the lists");
        const int code = 1203;
        // The server sends just a code; the text in the dialog is looked up in the configuration,
        // so it has to be entered there first.
        data()->m_stConfData.errorMessages[code] = "当铺已打烊";
        standin::addEntries(server().scenario(), {standin::recordReply(standin::kExchangeCommand,
                                                                       ORVL::TBuyMysticShopGemParamOut(), code, true)});
        tapCell(F::kTwinLow);
        CExchangeItem* selected = s->m_pSelected;
        ASSERT_NE(nullptr, selected);
        const size_t before = pawnsSent();
        tapExchange(CExchangeScene::kPawnButton);
        ASSERT_TRUE(answered(before + 1));
        ASSERT_NE(nullptr, s->m_pOkDialog);
        EXPECT_EQ(DLG_NOTICE, s->m_nOkDialogValue);
        EXPECT_NE(std::string::npos, screen.joinedTexts(s->m_pOkDialog).find("当铺已打烊"));
        EXPECT_EQ(nullptr, s->m_pWaitingDialog);
        EXPECT_EQ(selected, s->m_pSelected);
        // The balance is the start plus the three gains from the pawns above, so the refusal has
        // added nothing.
        EXPECT_EQ(std::to_string(F::kGems + F::kGems32 + F::kGems46 + F::kGems51), text(s->m_pGemsText));
        tapDialogButton(s->m_pOkDialog, 1);
        EXPECT_EQ(nullptr, s->m_pOkDialog);
    }
    {
        SCOPED_TRACE("the gain is the balance after the reply less the one before the request, in 64 bits");
        // The difference is taken in 64 bits and then held to the int32 range for the toast. From
        // INT32_MIN to INT32_MAX it is 4294967295, shown as 2147483647; the reverse is
        // -4294967295, shown as -2147483648. A 32-bit subtraction would wrap to -1 and 1.
        const struct {
            int32_t before, after;
            const char* gain;
        } rows[] = {{INT32_MIN, INT32_MAX, "2147483647"}, {INT32_MAX, INT32_MIN, "-2147483648"}, {100, 100, "0"}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.before);
            // The balance before the request is half of the expected gain, so it must be in the
            // model before the pawn button is tapped.
            data()->m_stProfile.tokenCount = r.before;
            answerOnceWithGems(r.after);
            // The refusal kept the selection; each answer clears it.
            if (s->m_pSelected == nullptr)
                tapCell(F::kTwinLow);
            // Tapping a selected cell deselects it, so an unconditional tap would undo the
            // selection left by the refusal. The same token serves all rows because these answers
            // change the gems and leave its count alone.
            ASSERT_NE(nullptr, s->m_pSelected);
            const size_t before = pawnsSent();
            tapExchange(CExchangeScene::kPawnButton);
            ASSERT_TRUE(answered(before + 1));
            EXPECT_EQ(std::string("少侠恭喜您获得了") + r.gain + "个侠令!", toastText());
            EXPECT_EQ(std::to_string(r.after), text(s->m_pGemsText));
            clearToast();
        }
    }
}

// The compose button: the token scene in making mode past map 4 stage 10 and the
// level key, else a toast naming both.
TEST_F(TokenExchangeTest, TheComposeButtonOpensTheTokenSceneOnlyPastMapFourStageTenAndTheLevelKey) {
    ASSERT_TRUE(enterExchange());
    // The placeholder keeps the parameters it was opened with, so the row that opens the token
    // scene can check them without running that scene.
    placeholderFor(SCENE_SOUL);
    const std::string closed = "镖局等级30级,断魂崖-10关剧情开启";
    // Each refused row fails on one condition while the other is met: 10 passed with level 40,
    // then 11 passed with level 29. The opening row sits on both limits, 11 and 30, so a
    // comparison off by one shows up. Without the map's row the toast has an empty name before
    // "-10".
    const struct {
        const char* name;
        int32_t passed;
        int16_t level;
        bool mapNamed;
        bool opens;
        std::string toast;
    } rows[] = {
        {"stage 10 not passed", 10, 40, true, false, closed},
        {"below the level", 11, 29, true, false, closed},
        {"without map 4's row", 10, 40, false, false, "镖局等级30级,-10关剧情开启"},
        {"both reached", 11, 30, true, true, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        data()->m_stProfile.pveStat.maps[4].passedCount = r.passed;
        data()->m_stProfile.avatarLvl = r.level;
        // A copy, not a reference, because the row may be erased below and is put back at the end
        // of the loop for the next case.
        ORVL::TPveMapCF map = data()->m_stConfData.pveMaps[4];
        if (!r.mapNamed)
            data()->m_stConfData.pveMaps.erase(4);
        ASSERT_NE(nullptr, enter());
        // Measured after the entry, which pushes a scene itself, so that the difference checked
        // below comes from the compose button alone.
        const size_t depth = history().size();
        clearToast();
        tapExchange(CExchangeScene::kComposeButton);
        if (r.opens) {
            ASSERT_NE(nullptr, placeholder());
            EXPECT_EQ(SCENE_SOUL, placeholder()->getSceneIndex());
            const TScenePara& para = placeholder()->getShownPara();
            EXPECT_EQ(CExchangeScene::kComposeArg2, para.arg2);
            // The remaining parameters must stay at zero, so the token scene is told its mode
            // through arg2 alone.
            EXPECT_EQ(0, para.arg);
            EXPECT_EQ(0, para.mode);
            EXPECT_EQ(0, para.returnScene);
            EXPECT_EQ(depth + 1, history().size()) << "pushed";
        } else {
            // A refusal leaves the player on the exchange, with the toast as its one visible
            // answer.
            EXPECT_NE(nullptr, exchange());
            EXPECT_EQ(r.toast, toastText());
        }
        data()->m_stConfData.pveMaps[4] = map;
    }
}

} // namespace exchangetest
