// The token scene on the real client with the tokens player over "play", one
// started client per table: the grid's buckets, rows and cells in both displays
// and the making tabs; the opening parameters, the stories they start and play
// to their ends, the back button and the draw button, the free-draw notice and a
// subclass's taps; the species and fate pages with the recruit's refusals and
// request; the recruit reply's sound, animation and composed-general panel.
#include "tokens_screen.h"

#include <algorithm>

#include "CAction.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PetComposePopPanel.h"
#include "PlaceholderScene.h"
#include "ShellPanels.h"
#include "SoulMakePanel.h"
#include "SoulMsg.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"
#include "sound_recorder.h"
#include "HelpPageCheck.h"

namespace tokenstest {
namespace {

using T = TokensPlayer;

// The token tutorial's shape: a subclass that keeps the scene's taps.
class TokensSubclassScene : public SoulScene {
public:
    using SoulScene::SoulScene;
};

// The fixture adds two helpers to its base. Both ask tokens() for the scene on each call instead
// of keeping a pointer, so they keep working after a test has rebuilt the scene.
class TokensSceneTest : public TokensScreenTest {
protected:
    // Closes the story line on show by a tap; false when none is up.
    bool tapStoryLine() {
        // False covers four cases: no token scene, no story player, no dialog panel, or a panel
        // that is not popped up. Wrapped in ASSERT_TRUE the helper therefore stops a test whose
        // expected line never came up.
        SoulScene* s = tokens();
        if (s == nullptr || s->m_pStoryPlay == nullptr)
            return false;
        StoryDialogPanel* dialog = s->m_pStoryPlay->m_pDialogPanel;
        if (dialog == nullptr || !s->hasPopComponent(dialog))
            return false;
        // True only says that a line was tapped, not that the story is over. The next story may
        // already show its own line after the tick, so callers check what followed themselves.
        tapComponent(dialog);
        screen.tick();
        return true;
    }
    // The popups are removed directly instead of through their buttons, so it does not matter
    // which panel is up. The toast is hidden even when there is no token scene, and the tick lets
    // the screen settle before the next tap.
    void closePopups() {
        if (tokens() != nullptr)
            tokens()->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }
};

// The first four blocks work on one scene and build on each other's state: the selected tab, then
// the selected cell, then making mode. The last two rebuild the scene for each row, so there s is
// assigned again.
TEST_F(TokensSceneTest, Grid) {
    ASSERT_TRUE(enterAsTokensPlayer());
    placeholdersAround();
    SoulScene* s = rebuildTokens();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("normal tabs 10 to 6 list qualities 1 to 5 in ascending ids, three to a row; never the own hero");
        // Tag and quality add up to 11, so tab 8 lists quality 3. The last column is the expected
        // split into rows: seven ids give 3, 3 and 1, five give 3 and 2, and a short list stays in
        // a single row.
        const struct {
            int tag, quality;
            std::vector<int> ids;
            std::vector<size_t> rows;
        } rows[] = {
            {10, 1, {11, 12, 13, 14, 15, 16, 17}, {3, 3, 1}},
            {9, 2, {21, 22, 23, 24, 25}, {3, 2}},
            {8, 3, {31, 32, 33}, {3}},
            {7, 4, {46, 47}, {2}},
            {6, 5, {51, 52}, {2}},
        };
        // Checks the premise of the first row. The own hero's quality matches tab 10, so its
        // absence from that list can only come from leaving the hero out, not from the quality
        // filter.
        ASSERT_EQ(data()->m_stConfData.speciesInfos.at(T::kOwnHeroSpecies).quality, 1) << "listed with quality 1 if at all";
        for (const auto& row : rows) {
            SCOPED_TRACE(row.tag);
            tapTokens(row.tag);
            EXPECT_EQ(currentTag(), row.tag);
            EXPECT_EQ(s->m_nShownQuality, row.quality);
            // Walks over the whole tab range, so a tab that keeps its selected frame after another
            // one was tapped fails too, not just a missing highlight on the new one.
            for (int tag = SoulScene::kFirstTabTag; tag <= SoulScene::kLastTabTag; ++tag)
                EXPECT_EQ(frameOf(tag), tag == row.tag ? 1 : 0) << tag;
            EXPECT_EQ(shownIds(), row.ids);
            EXPECT_EQ(rowSizes(), row.rows);
        }
    }
    // The loop above ended on tab 6. The cells examined next are looked up in the grid on show, so
    // the quality 1 list has to be back first.
    tapTokens(10);
    {
        SCOPED_TRACE("normal display: portrait when open, the cover for a recruit shortfall, the count");
        // The first two rows pin the boundary of the cover: with 9 tokens it shows, with 10 it is
        // gone, so reaching the need exactly counts as enough. A known species shows "0" and the
        // cover, while an unknown one has empty text and no cover at all.
        const struct {
            const char* name;
            int id;
            bool portrait, clickable, cover;
            const char* count;
        } cells[] = {
            {"below its need", T::kBelow, true, true, true, "9"},
            {"at its need", T::kAtNeed, true, true, false, "10"},
            {"known without tokens", T::kKnownEmpty, true, true, true, "0"},
            {"neither held nor known", T::kUnknown, false, false, false, ""},
        };
        for (const auto& c : cells) {
            SCOPED_TRACE(c.name);
            SoulPanel* cell = cellOf(c.id);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->m_pPortrait != nullptr, c.portrait);
            if (c.portrait)
                EXPECT_TRUE(copyOf(cell->m_pPortrait, SoulPanel::kPortraitObject, c.id));
            EXPECT_EQ(cell->m_bClickable, c.clickable);
            ASSERT_NE(cell->m_pShortCover, nullptr);
            EXPECT_EQ(cell->m_pShortCover->isVisible(), c.cover);
            EXPECT_EQ(textOf(cell->m_pCountText), c.count);
        }
    }
    {
        SCOPED_TRACE("a tap on a cell that takes taps selects it; the unknown one takes none");
        // The unknown cell is tapped while nothing is selected yet, so the null selection proves
        // that the tap was ignored. After the other tap an old selection would still be there and
        // hide the difference.
        tapCell(T::kUnknown);
        EXPECT_EQ(s->m_pSelectedSoul, nullptr);
        EXPECT_FALSE(s->m_pSpeciesPage->isVisible());
        tapCell(T::kKnownEmpty);
        EXPECT_EQ(s->m_pSelectedSoul, cellOf(T::kKnownEmpty));
        EXPECT_TRUE(s->m_pSpeciesPage->isVisible());
        EXPECT_EQ(s->m_nDetailPage, 1);
        EXPECT_TRUE(cellOf(T::kKnownEmpty)->m_pSelectFrame->isVisible());
        EXPECT_TRUE(cellOf(T::kKnownEmpty)->m_pShortCover->isVisible()) << "still short";
        EXPECT_EQ(textOf(cellOf(T::kKnownEmpty)->m_pCountText), "0");
    }
    {
        SCOPED_TRACE("making display: each material taken lowers the count; at 0 the cell takes no taps");
        // The species page is still open from the block before, which gives the check that making
        // mode hides it something to prove.
        tapTokens(SoulScene::kTagMake);
        EXPECT_TRUE(s->m_bMakeMode);
        EXPECT_EQ(currentTag(), 14);
        EXPECT_EQ(s->m_nShownQuality, 1);
        EXPECT_TRUE(s->m_pSoulMakePanel->isVisible());
        EXPECT_FALSE(s->m_pSpeciesPage->isVisible());
        EXPECT_TRUE(sprite(SoulScene::kMakeFrameSprite)->isVisible());
        EXPECT_EQ(frameOf(SoulScene::kTitleSprite), 1);
        // Each tap takes one token: this cell goes down to 2, the single one to 0. At 0 the cell
        // stops taking taps but gets no cover, unlike the known species that had no tokens from
        // the start.
        tapCell(T::kThree);
        EXPECT_EQ(cellOf(T::kThree)->m_nCount, 2);
        EXPECT_EQ(textOf(cellOf(T::kThree)->m_pCountText), "2");
        tapCell(T::kSingle);
        SoulPanel* single = cellOf(T::kSingle);
        EXPECT_EQ(single->m_nCount, 0);
        EXPECT_FALSE(single->m_bClickable);
        EXPECT_FALSE(single->m_pShortCover->isVisible()) << "the cover at 0 is the known cells'";
        EXPECT_TRUE(cellOf(T::kKnownEmpty)->m_pShortCover->isVisible());
        tapCell(T::kSingle);
        EXPECT_EQ(single->m_nCount, 0) << "a cell at 0 gives nothing";
        // Counts the slots of the making panel that hold an id, since an empty slot is kept in the
        // map as 0. Three taps were made but the last hit a cell at 0, so two slots are filled.
        size_t filled = 0;
        for (const auto& [slot, id] : s->m_pSoulMakePanel->m_mapSlots)
            filled += id != 0 ? 1 : 0;
        EXPECT_EQ(filled, 2u);
        tapTokens(13);
        EXPECT_EQ(s->m_nShownQuality, 2);
        EXPECT_EQ(shownIds(), std::vector<int>(std::begin(T::kQuality2), std::end(T::kQuality2)));
    }
    {
        SCOPED_TRACE("making tabs 12 and 11 open the recipes scene, not pushed");
        const struct {
            int tag, arg2;
        } rows[] = {{12, SoulScene::kRecipesArg2Quality4}, {11, SoulScene::kRecipesArg2Quality5}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.tag);
            // The tap on tab 12 or 11 leaves the token scene, so each row needs a new scene and
            // has to enter making mode again before its tab can be tapped.
            s = rebuildTokens();
            tapTokens(SoulScene::kTagMake);
            tapTokens(row.tag);
            ASSERT_TRUE(isPlaceholder(SCENE_TARGET));
            EXPECT_EQ(placeholder()->getShownPara().arg, 0);
            EXPECT_EQ(placeholder()->getShownPara().arg2, row.arg2);
            EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_PET_MAIN);
            EXPECT_EQ(placeholder()->getShownPara().mode, 0);
            // The last history entry must not be the recipes scene. This is what tells an unpushed
            // change of scene from a pushed one, as the placeholder on show looks the same in both
            // cases.
            EXPECT_NE(history().back(), SCENE_TARGET);
        }
    }
    {
        SCOPED_TRACE("leaving making mode: from tab 14 onto tab 9 (quality 2), from 13 onto tab 8");
        // Leaving takes 5 off the tag: 14 becomes 9 and 13 becomes 8. As the making tabs start at
        // quality 1 on tag 14 and the normal ones on tag 10, the grid then shows one quality
        // higher than before, 2 after 1 and 3 after 2.
        const struct {
            int making, normal, quality;
        } rows[] = {{14, 9, 2}, {13, 8, 3}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.making);
            s = rebuildTokens();
            // Read before making mode starts, so the drop on entering and the return on leaving
            // are both measured from the same position. A drop that was not undone would add up on
            // each entry.
            const int gridY = s->m_pSoulContainer->getY();
            tapTokens(SoulScene::kTagMake);
            EXPECT_EQ(s->m_pSoulContainer->getY(), gridY + SoulScene::kMakingGridDrop);
            EXPECT_TRUE(s->m_pHelpButton->isVisible());
            tapTokens(row.making);
            tapTokens(SoulScene::kTagBack);
            EXPECT_EQ(tokens(), s) << "still on the scene";
            EXPECT_FALSE(s->m_bMakeMode);
            EXPECT_EQ(currentTag(), row.normal);
            EXPECT_EQ(s->m_nShownQuality, row.quality);
            EXPECT_EQ(s->m_pSoulContainer->getY(), gridY);
            EXPECT_FALSE(s->m_pHelpButton->isVisible());
            EXPECT_FALSE(sprite(SoulScene::kMakeFrameSprite)->isVisible());
            EXPECT_FALSE(s->m_pSoulMakePanel->isVisible());
            EXPECT_TRUE(sprite(10)->isVisible());
            EXPECT_FALSE(sprite(14)->isVisible());
        }
    }
}

TEST_F(TokensSceneTest, Opening) {
    ASSERT_TRUE(enterAsTokensPlayer());
    placeholdersAround();
    // The free draw stays available for the whole table below, so its notice column depends on the
    // display alone: shown on the normal tabs, hidden on the making ones.
    setFreeDraw(true);
    ASSERT_TRUE(data()->checkRandomSoul());
    {
        SCOPED_TRACE("the opening parameters");
        // Modes 12000 to 12004 count down from tab 10, so 12003 opens tab 7. The 11111 rows take 5
        // off arg, giving 7 for 12 and 6 for 11. A species opens the tab of its quality, and an id
        // without a row falls back to tab 10. The return scene is the one passed in, except with
        // no parameters at all and with 999, which set their own.
        const struct {
            const char* name;
            bool none;
            int arg, arg2, returnScene, mode;
            int tab;
            bool making, help, notice;
            int returnTo;
        } rows[] = {
            {"none", true, 0, 0, 0, 0, 10, false, false, true, SCENE_PET_MAIN},
            {"the recipes' back from tab 12", false, 12, 11111, SCENE_PET_MAIN, 0, 7, false, false, true, SCENE_PET_MAIN},
            {"the recipes' back from tab 11", false, 11, 11111, SCENE_PET_MAIN, 0, 6, false, false, true, SCENE_PET_MAIN},
            {"the recipes' 11112", false, 0, 11112, SCENE_PET_MAIN, 0, 13, false, true, false, SCENE_PET_MAIN},
            {"the recipes' 11113", false, 0, 11113, SCENE_EXCHANGE, 0, 14, false, true, false, SCENE_EXCHANGE},
            {"the exchange's making", false, 0, 999, 0, 0, 14, true, true, false, SCENE_EXCHANGE},
            {"mode 12000", false, 0, 0, 0, 12000, 10, false, false, true, 0},
            {"mode 12001", false, 0, 0, 0, 12001, 9, false, false, true, 0},
            {"mode 12002", false, 0, 0, 0, 12002, 8, false, false, true, 0},
            {"mode 12003", false, 0, 0, 0, 12003, 7, false, false, true, 0},
            {"mode 12004", false, 0, 0, 0, 12004, 6, false, false, true, 0},
            {"a species of quality 3", false, T::kPage, 0, 0, 0, 8, false, false, true, 0},
            {"a species without a row", false, 99, 0, 0, 0, 10, false, false, true, 0},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            TScenePara p;
            // The parameters are filled into p, which is declared inside the loop so that no row
            // inherits values from the one before. The first row passes null instead, which is a
            // case of its own and not the same as all zeros.
            SoulScene* s = rebuildTokens(row.none ? nullptr : para(p, row.arg, row.arg2, row.returnScene, row.mode));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(currentTag(), row.tab);
            EXPECT_EQ(s->m_bMakeMode, row.making);
            EXPECT_EQ(s->m_pHelpButton->isVisible(), row.help);
            EXPECT_EQ(s->m_pFreeDrawNotice->isVisible(), row.notice);
            EXPECT_EQ(s->m_nReturnScene, row.returnTo);
            // Only the row with an existing species can check the selection, because id 99 has no
            // cell to compare with.
            if (row.arg == T::kPage) {
                EXPECT_EQ(s->m_pSelectedSoul, cellOf(T::kPage));
                EXPECT_TRUE(s->m_pSpeciesPage->isVisible());
            }
        }
    }
    {
        SCOPED_TRACE("opened for making by the exchange, Back returns at once");
        // Puts a known scene in place just before the token scene, so that the landing place of
        // Back is determined by this block and not by whatever the table above left in the
        // history.
        showAfresh(SCENE_OWN_PET, nullptr, true);
        TScenePara p;
        SoulScene* s = rebuildTokens(para(p, 0, SoulScene::kOpenMaking, 0, 0));
        tapTokens(SoulScene::kTagBack);
        EXPECT_TRUE(isPlaceholder(SCENE_OWN_PET));
        // The scene object is still readable after it has left the screen. The open mode is
        // cleared, so a later Back will not take this short way again, while making mode is still
        // on, which shows that Back did not go through the normal tabs.
        EXPECT_EQ(s->m_nOpenMode, 0);
        EXPECT_TRUE(s->m_bMakeMode) << "without leaving making mode first";
    }
    {
        SCOPED_TRACE("a species opening starts the story of its return scene, played to its end");
        const struct {
            // The return scene alone picks the story, as the species is the same in all three
            // rows. What the end of each story does differs, so the branches below are keyed on
            // the story and not on the scene.
            int returnScene, key;
        } rows[] = {{SCENE_PET_MAIN, 45}, {SCENE_TARGET, 44}, {SCENE_TEAM_MANAGE_GUIDE, 30}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.returnScene);
            showAfresh(SCENE_OWN_PET, nullptr, true);
            TScenePara p;
            SoulScene* s = rebuildTokens(para(p, T::kPage, 0, row.returnScene, 0));
            ASSERT_NE(s->m_pStoryPlay, nullptr);
            EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, row.key);
            EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey2, 1);
            // The stored key is already one ahead of the story being played: while 30 runs it
            // holds 31, the story that its end starts.
            EXPECT_EQ(s->m_nStoryKey, row.key + 1);
            EXPECT_EQ(s->m_nStoryValue, 0);
            ASSERT_TRUE(s->hasPopComponent(s->m_pStoryPlay->m_pDialogPanel)) << "its line";
            EXPECT_EQ(s->m_pSelectedSoul, cellOf(T::kPage));
            if (row.key == 30)
                EXPECT_EQ(s->m_pSoulContainer->m_pList->m_nViewPortY, SoulScene::kGuideGridY);
            // Counted before the first tap, so that the wait below can ask for exactly one more
            // request. Recruits sent by earlier steps would otherwise satisfy it at once.
            const size_t recruits = requestsOf(CMD_PET_COMPOSE).size();
            // The reply is queued before the taps because the request goes out from inside the
            // story's end, with no step in between where the test could still prepare an answer.
            if (row.key == 30)
                server().scenario().queueReply(CMD_PET_COMPOSE,
                                               standin::recordReply(CMD_PET_COMPOSE, T::recruitReply()).reply);
            ASSERT_TRUE(tapStoryLine());
            if (row.key == 45) {
                ASSERT_TRUE(isPlaceholder(SCENE_SHOP));
                EXPECT_EQ(placeholder()->getShownPara().arg, SoulScene::kDrawShopTab);
                EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_SOUL);
                EXPECT_NE(history().back(), SCENE_SHOP) << "not pushed";
            } else if (row.key == 44) {
                EXPECT_EQ(tokens(), s) << "its end changes nothing";
            } else {
                // The end of 30 starts 31, whose end recruits the page's species.
                EXPECT_EQ(s->m_pStoryPlay->m_nTrigKey1, 31);
                ASSERT_TRUE(tapStoryLine()) << "the line of 31";
                ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE, recruits + 1));
                EXPECT_EQ(recordOf<ORVL::TComposePetParamIn>(requestsOf(CMD_PET_COMPOSE).back()).generalId, T::kPage);
                // The recruit leaves a jump marked with SCENE_SOUL. Back acts on that mark, and a
                // later block of this test checks it: the landing on SCENE_PET_MAIN gets the same
                // 3, 1 and 102.
                const TScenePara& jump = data()->m_stGuideJump;
                EXPECT_EQ(jump.arg, 3);
                EXPECT_EQ(jump.arg2, 1);
                EXPECT_EQ(jump.returnScene, SCENE_SOUL);
                EXPECT_EQ(jump.mode, 102);
                EXPECT_EQ(jump.extra, nullptr);
                // The input lock is held while the recruit animation runs and the panel pops up at
                // its end. Closing popups earlier would miss the panel and leave it on show for
                // later steps.
                screen.tickWithin(3000, [&] { return s->m_nInputLockCount == 0 && s->getPopComponentsCount() > 0; });
                closePopups();
            }
        }
    }
    {
        SCOPED_TRACE("story 45 without a playable line ends within the opening: the draw shows a frame later");
        auto& lines = data()->m_stConfData.dialogs;
        auto& lines2 = data()->m_stConfData.dialogs2;
        // Copied by value, because erasing the entry would leave a reference dangling. The entry
        // is taken out of both tables and put back into both at the end of the block, since the
        // loaded configuration is shared with the blocks that follow.
        const ORVL::TDialogCF line = lines.at(4500);
        lines.erase(4500);
        lines2.erase(4500);
        showAfresh(SCENE_OWN_PET, nullptr, true);
        showAfresh(SCENE_EXCHANGE, nullptr, false);
        // Drops any existing token scene, so that the following call opens a new one and the story
        // starts from its opening parameters.
        SceneManager::getInstance()->clearScene(SCENE_SOUL);
        TScenePara p;
        screen.showScene(SCENE_SOUL, para(p, T::kPage, 0, SCENE_PET_MAIN, 0), true);
        // Checked before the ticks on purpose. The story is over during the opening itself, and
        // the jump to the shop has to wait until the scene has been presented; the two ticks then
        // let it happen.
        EXPECT_NE(tokens(), nullptr) << "the scene being presented stays on show";
        screen.tick(2);
        ASSERT_TRUE(isPlaceholder(SCENE_SHOP));
        EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_SOUL);
        lines[4500] = line;
        lines2[4500] = line;
    }
    {
        SCOPED_TRACE("Back in normal mode by the guide's jump, and the draw button");
        // The mark is the return scene of the stored jump. Either mark sends Back to
        // SCENE_PET_MAIN and pushes it, but only the token scene's own mark hands parameters
        // along. With 0 Back goes to the scene shown before.
        struct Row {
            const char* name;
            int marked;
            bool withPara;
            ESceneIndex lands;
            bool pushed;
        } rows[] = {
            {"marked by the token scene", SCENE_SOUL, true, SCENE_PET_MAIN, true},
            {"marked by the recipes", SCENE_TARGET, false, SCENE_PET_MAIN, true},
            {"not marked: the history", 0, false, SCENE_OWN_PET, false},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            showAfresh(SCENE_OWN_PET, nullptr, true);
            SoulScene* s = rebuildTokens();
            TScenePara& jump = data()->m_stGuideJump;
            jump.clear();
            if (row.marked != 0)
                jump.setOwnedExtra(new int(5)); // before the numbers: it clears them
            // The values 9, 8 and 7 differ from the 3, 1 and 102 expected at the landing, so a
            // Back that merely passed the stored jump on would fail. They are also not 0, which
            // makes the reset visible.
            jump.arg = 9;
            jump.arg2 = 8;
            jump.mode = 7;
            jump.returnScene = row.marked;
            tapTokens(SoulScene::kTagBack);
            ASSERT_TRUE(isPlaceholder(row.lands));
            EXPECT_EQ(placeholder()->hasShownPara(), row.withPara);
            if (row.withPara) {
                EXPECT_EQ(placeholder()->getShownPara().arg, 3);
                EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
                EXPECT_EQ(placeholder()->getShownPara().returnScene, 0);
                EXPECT_EQ(placeholder()->getShownPara().mode, 102);
                // jump refers to the stored object and not to a copy, so these lines see what Back
                // did to it.
                EXPECT_EQ(jump.returnScene, 0) << "reset";
                EXPECT_EQ(jump.arg, 0);
                EXPECT_EQ(jump.extra, nullptr);
            }
            if (row.pushed)
                EXPECT_EQ(history().back(), row.lands);
            (void)s;
            // Clears whatever the row left behind, as a mark that survived would decide where Back
            // goes in later steps.
            jump.clear();
        }
        SoulScene* s = rebuildTokens();
        ASSERT_TRUE(sprite(SoulScene::kTagDraw)->isVisible());
        tapTokens(SoulScene::kTagDraw);
        ASSERT_TRUE(isPlaceholder(SCENE_SHOP));
        EXPECT_EQ(placeholder()->getShownPara().arg, SoulScene::kDrawShopTab);
        // The button and the end of story 45 open the same shop tab, but only the button pushes it
        // onto the history.
        EXPECT_EQ(history().back(), SCENE_SHOP) << "pushed";
        (void)s;
    }
    {
        SCOPED_TRACE("the free-draw notice follows the free draw");
        setFreeDraw(false);
        SoulScene* s = rebuildTokens();
        EXPECT_FALSE(s->m_pFreeDrawNotice->isVisible());
        setFreeDraw(true);
        // This time the scene is shown again and not rebuilt, so the notice has to be worked out
        // on showing and not just once when the scene is built.
        s = showTokens();
        EXPECT_TRUE(s->m_pFreeDrawNotice->isVisible());
        EXPECT_EQ(s->m_pFreeDrawNotice->getX(), sprite(SoulScene::kTagDraw)->getX());
    }
    {
        SCOPED_TRACE("a subclass: the header sprites change nothing, a cell and the help button work");
        auto* sub = new TokensSubclassScene(screen.mainProject());
        screen.show(sub);
        screen.tick();
        ASSERT_EQ(sub->m_pCurrentTab->m_nType, 10);
        // On the plain scene these four switch the tab, enter making mode, open the shop and
        // leave. The subclass must stay on tab 10 in normal mode through all of them, so the taps
        // can follow each other without a rebuild.
        for (int tag : {9, SoulScene::kTagMake, SoulScene::kTagDraw, SoulScene::kTagBack}) {
            SCOPED_TRACE(tag);
            tapSprite(sub, tag);
            screen.tick();
            EXPECT_EQ(screen.current(), sub);
            EXPECT_EQ(sub->m_pCurrentTab->m_nType, 10);
            EXPECT_FALSE(sub->m_bMakeMode);
        }
        // The subclass instance is passed to the helper explicitly, and the cell is looked up
        // through its own container, so that the check cannot read another token scene.
        tapCell(T::kAtNeed, sub);
        EXPECT_EQ(sub->m_pSelectedSoul, sub->m_pSoulContainer->getSoulById(T::kAtNeed));
        // In the normal display the help button is hidden, so it has to be switched on before a
        // tap can reach it.
        sub->showSymposiumHelp(true);
        tapComponent(sub->m_pHelpButton);
        screen.tick();
        EXPECT_TRUE(screentest::helpPageShown(sub->m_pFaqPanel, sub, SoulScene::kHelpTopic));
    }
}

TEST_F(TokensSceneTest, SpeciesPage) {
    ASSERT_TRUE(enterAsTokensPlayer());
    placeholdersAround();
    SoulScene* s = rebuildTokens();
    tapTokens(8);
    tapCell(T::kPage);
    // The scene is not rebuilt in this test, so the page pointer stays good for all blocks. Each
    // tap on a cell binds the same page to another species.
    SoulDetailWindowTab1* page = s->m_pSpeciesPage;
    ASSERT_TRUE(page->isVisible());
    {
        SCOPED_TRACE("the internal attacker: name, sect, type, ranges, skills, cost");
        EXPECT_EQ(textOf(page->m_pNameText), "杨过");
        EXPECT_EQ(page->m_pNameText->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(3)));
        EXPECT_EQ(textOf(page->m_pSectText), "古墓派");
        EXPECT_EQ(textOf(page->m_pTypeText), "内攻");
        EXPECT_EQ(textOf(page->m_pAttackLabel), "内攻");
        // Compared as raw markup, colours and spacing included: the second tag has no blank before
        // its slash while the first one does. A change in how the text is put together fails here
        // even if it looks the same on screen.
        EXPECT_EQ(textOf(page->m_pHpRange),
                  "[meta fontSize=\"18\" fontColor=\"4294967295\" /]60-[meta fontSize=\"18\" fontColor=\"4293572915\"/]90");
        EXPECT_EQ(textOf(page->m_pAttackRange),
                  "[meta fontSize=\"18\" fontColor=\"4294967295\" /]50-[meta fontSize=\"18\" fontColor=\"4293572915\"/]100");
        EXPECT_EQ(ScreenHarness::spriteOf(page, SoulDetailWindowTab1::kQualitySprite)->GetSubIndex(), 2);
        EXPECT_EQ(ScreenHarness::spriteOf(page, SoulDetailWindowTab1::kTypeSprite)->GetSubIndex(), 1);
        EXPECT_EQ(page->m_pMarkSprite->GetSubIndex(), 1);
        EXPECT_EQ(textOf(page->m_pSkillText), "[meta fontSize=\"16\" fontColor=\"4293572915\" /]黯然销魂掌: "
                                              "[meta fontSize=\"16\" fontColor=\"4294967295\"/]黯然销魂掌，攻其不备");
        EXPECT_EQ(page->m_pSkillMarker->GetSubIndex(), 1);
        EXPECT_EQ(textOf(page->m_pCostText), "x5");
        // The portrait, four skill icons and the token icon.
        ASSERT_EQ(page->m_vItems.size(), 6u);
        EXPECT_TRUE(copyOf(page->m_vItems[0], SoulDetailWindowTab1::kPortraitObject, T::kPage));
        EXPECT_TRUE(copyOf(page->m_vItems[5], SoulDetailWindowTab1::kTokenIconObject, T::kPage));
    }
    {
        SCOPED_TRACE("a tap on the third skill icon; a rebind returns to the first");
        // The items lie in the order portrait, four skill icons, token icon, so index 3 is the
        // third skill. Its icon is numbered 100 below the skill id.
        Component* third = page->m_vItems[3];
        EXPECT_TRUE(copyOf(third, SoulDetailWindowTab1::kSkillIconObject, T::kPageSkills[2] - 100));
        // Item positions are relative to the page, so the page's own position is passed along to
        // get the tap to the right place on the screen.
        tapComponent(third, page->getX(), page->getY());
        screen.tick();
        EXPECT_EQ(page->m_pSkillMarker->GetSubIndex(), 3);
        // After a tap the second tag has a blank before its slash, after a bind it has none. The
        // two expected texts therefore differ by more than the skill.
        EXPECT_EQ(textOf(page->m_pSkillText), "[meta fontSize=\"16\" fontColor=\"4293572915\" /]九阴真经: "
                                              "[meta fontSize=\"16\" fontColor=\"4294967295\" /]九阴真经，攻其不备");
        // Going to another cell and back makes the page bind again, which has to drop the chosen
        // third skill; otherwise a new species would open on the icon picked for the last one.
        tapCell(T::kOwned);
        tapCell(T::kPage);
        EXPECT_EQ(page->m_pSkillMarker->GetSubIndex(), 1);
        EXPECT_NE(textOf(page->m_pSkillText).find("黯然销魂掌"), std::string::npos);
    }
    {
        SCOPED_TRACE("the external attacker");
        tapCell(T::kOwned);
        EXPECT_EQ(textOf(page->m_pTypeText), "外攻");
        EXPECT_EQ(textOf(page->m_pAttackLabel), "外攻");
    }
    {
        SCOPED_TRACE("recruit: owned, one short, exactly enough");
        const size_t sent = requestsOf(CMD_PET_COMPOSE).size();
        const struct {
            const char* name;
            int id;
            const char* toast;
        } rows[] = {{"owned", T::kOwned, SoulDetailWindowTab1::kOwnedText},
                    {"one token short", T::kShort, SoulDetailWindowTab1::kShortText}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // Hidden before each row, so that the text of the first refusal cannot be taken for
            // that of the second.
            Toast::hide();
            tapCell(row.id);
            tapRecruit();
            EXPECT_EQ(toastText(), row.toast);
        }
        // Everything under way is handled before the count is compared. Without this a request
        // sent by mistake could still be on its way and go unnoticed.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_PET_COMPOSE).size(), sent) << "refusals send nothing";
        server().scenario().queueReply(CMD_PET_COMPOSE, standin::recordReply(CMD_PET_COMPOSE, T::recruitReply()).reply);
        tapCell(T::kPage);
        tapRecruit();
        EXPECT_NE(s->m_pWaitingDialog, nullptr) << "the waiting indicator";
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE, sent + 1));
        const auto in = recordOf<ORVL::TComposePetParamIn>(requestsOf(CMD_PET_COMPOSE).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.generalId, T::kPage);
        screen.tickWithin(3000, [&] { return s->m_nInputLockCount == 0 && s->getPopComponentsCount() > 0; });
        closePopups();
    }
    {
        SCOPED_TRACE("the fate page: no bonded beauty, a quality-3 beauty");
        // The row order matters: the page is left bound to the second species, whose combination
        // text is checked after the loop. The bond text ends in a blank after the name, while the
        // text for no bond has none.
        const struct {
            int id;
            const char* bonds;
        } rows[] = {{T::kOwned, "[meta fontSize=\"16\" fontColor=\"4281274625\" /]无"},
                    {T::kPage, "[meta fontSize=\"16\" fontColor=\"-13408513\" /]小龙女 "}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.id);
            tapCell(row.id);
            tapTokens(SoulScene::kTagFatePage);
            EXPECT_EQ(s->m_nDetailPage, 2);
            EXPECT_TRUE(s->m_pFatePage->isVisible());
            EXPECT_FALSE(page->isVisible());
            EXPECT_EQ(frameOf(SoulScene::kTagFatePage), 1);
            EXPECT_EQ(frameOf(SoulScene::kTagSpeciesPage), 0);
            EXPECT_EQ(textOf(s->m_pFatePage->m_pBondText), row.bonds);
            tapTokens(SoulScene::kTagSpeciesPage);
            EXPECT_EQ(s->m_nDetailPage, 1);
            EXPECT_TRUE(page->isVisible());
        }
        EXPECT_NE(textOf(s->m_pFatePage->m_pComboText).find("神雕侠侣"), std::string::npos);
    }
}

TEST_F(TokensSceneTest, RecruitReply) {
    ASSERT_TRUE(enterAsTokensPlayer());
    placeholdersAround();
    // The recorder has to exist before the scene is built, because the preload it is meant to
    // catch happens during the building.
    lumora_test::SoundRecorder sounds;
    // Filters the recorded calls by kind and keeps their order, so back() of the result is the
    // latest call. The list covers the whole test so far, not just the current block.
    auto calls = [](lumora_test::SoundRecorder::Call::Kind kind) {
        std::vector<std::string> out;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            if (call.kind == kind)
                out.push_back(call.path);
        return out;
    };
    // Compares only the end of the path, so a directory in front of the name does not matter. The
    // length check comes first because the sizes are unsigned: with a path of 4 characters and a
    // name of 10 the difference would wrap around to a huge position.
    auto endsWith = [](const std::string& path) {
        const std::string name = SoulScene::kSound;
        return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
    };
    SoulScene* s = rebuildTokens();
    {
        SCOPED_TRACE("the sound is preloaded when the scene is built");
        const auto preloads = calls(lumora_test::SoundRecorder::Call::Preload);
        ASSERT_EQ(preloads.size(), 1u);
        EXPECT_TRUE(endsWith(preloads[0])) << preloads[0];
    }
    tapTokens(8);
    {
        SCOPED_TRACE("a refused recruit shows the server's text; nothing plays");
        // The 1204 turns the recorded reply into a refusal; the text expected in the dialog is
        // looked up under the same code. This block has to come before the successful recruit, as
        // it expects that no sound has been played at all.
        server().scenario().queueReply(CMD_PET_COMPOSE,
                                       standin::recordReply(CMD_PET_COMPOSE, T::recruitReply(), 1204).reply);
        tapCell(T::kPage);
        tapRecruit();
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE, requestsOf(CMD_PET_COMPOSE).size()));
        screen.tick();
        ASSERT_NE(s->m_pOkDialog, nullptr);
        std::string want;
        getErrMsg(1204, want);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find(want), std::string::npos) << want;
        // A refusal must not leave the lock behind, since no animation follows whose end would
        // release it.
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_TRUE(calls(lumora_test::SoundRecorder::Call::Play).empty());
        // Closes the dialog through its own button, to clear the way for the next recruit.
        tapSprite(s->m_pOkDialog, 1, s->m_pOkDialog->getX(), s->m_pOkDialog->getY());
        screen.tick();
    }
    {
        SCOPED_TRACE("the recruit: the sound, the animation under the lock, then the composed-general panel");
        server().scenario().queueReply(CMD_PET_COMPOSE, standin::recordReply(CMD_PET_COMPOSE, T::recruitReply()).reply);
        const size_t sent = requestsOf(CMD_PET_COMPOSE).size();
        // No cell is tapped again: the species is still selected from the refused attempt, so this
        // also shows that a refusal keeps the selection.
        tapRecruit();
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE, sent + 1));
        const auto plays = calls(lumora_test::SoundRecorder::Call::Play);
        ASSERT_FALSE(plays.empty());
        EXPECT_TRUE(endsWith(plays.back())) << plays.back();
        EXPECT_EQ(s->m_nInputLockCount, 1);
        CAction* figure = s->m_pRecruitFigure;
        ASSERT_NE(figure, nullptr);
        EXPECT_TRUE(copyOf(figure, 561, T::kPage)) << "the full figure";
        EXPECT_FLOAT_EQ(figure->getScaleX(), 3.0f);
        // The first tick puts the figure on the scene at its starting point, the second one moves
        // it. Checking both separately tells a figure that starts in the wrong place from one that
        // does not move. Y grows downwards and may not pass 93 below the start.
        screen.tick();
        ASSERT_GE(s->getComponentIndexOf(figure), 0);
        EXPECT_EQ(figure->getX(), SoulScene::kFigureX);
        EXPECT_EQ(figure->getY(), SoulScene::kFigureY);
        screen.tick();
        EXPECT_EQ(figure->getX(), SoulScene::kFigureX);
        EXPECT_GT(figure->getY(), SoulScene::kFigureY) << "dropping from its start";
        EXPECT_LE(figure->getY(), SoulScene::kFigureY + 93);
        Component* dim = s->m_pRecruitDim;
        ASSERT_NE(dim, nullptr);
        EXPECT_GE(s->getComponentIndexOf(dim), 0);
        EXPECT_EQ(dim->getBackColor(), SoulScene::kDimColour);
        EXPECT_EQ(dim->getWidth(), 800);
        EXPECT_EQ(dim->getHeight(), 480);
        // The effect belongs to the project and the scene only borrows it. It has to be taken off
        // the scene at the end without being destroyed, which is why the project is asked for it
        // once more below.
        CABase* effect = screen.mainProject()->GetObject(SoulScene::kRecruitEffectObject, TYPE_SPRITE)->GetAction(0);
        EXPECT_EQ(s->m_pRecruitAnimation, effect) << "the project's own action, not a copy";
        EXPECT_GE(s->getComponentIndexOf(effect), 0);
        // Under the lock a tap changes nothing.
        tapTokens(9);
        EXPECT_EQ(currentTag(), 8);
        EXPECT_FALSE(s->hasPopComponent(s->m_pPetComposePopPanel));
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return s->hasPopComponent(s->m_pPetComposePopPanel); }));
        EXPECT_EQ(s->m_nInputLockCount, 0);
        EXPECT_LT(s->getComponentIndexOf(effect), 0) << "taken off the scene";
        EXPECT_NE(screen.mainProject()->GetObject(SoulScene::kRecruitEffectObject, TYPE_SPRITE)->GetAction(0), nullptr);
        // A further end notice arrives with the lock already at 0. If the count went to -1, the
        // next recruit would raise it only to 0 and its animation would run without a lock.
        s->NotifyActionEnd(nullptr);
        EXPECT_EQ(s->m_nInputLockCount, 0) << "never below 0";
    }
    // Read only now, after the panel has popped up. It stays in use until the scene is cleared in
    // the last block.
    PetComposePopPanel* panel = s->m_pPetComposePopPanel;
    {
        SCOPED_TRACE("the panel: learned skills without a lock, others locked; the aptitudes' colours");
        EXPECT_EQ(panel->m_stGeneral.general.petId, T::kPage);
        // The colour depends on where the value lies in its range: 60 is the bottom of the 60-90
        // shown on the species page, 100 the top of 50-100, and 70 gets a third colour.
        EXPECT_EQ(textOf(panel->m_pHpValue), "[meta fontSize=\"18\" fontColor=\"-16711936\" /]60");
        EXPECT_EQ(textOf(panel->m_pAttackValue), "[meta fontSize=\"18\" fontColor=\"-26317\" /]100");
        EXPECT_EQ(textOf(panel->m_pInDefenceValue), "[meta fontSize=\"18\" fontColor=\"-1\" /]70");
        // The learned skills take slots 0 and 2, and the species' own skills fill slots 1 and 3.
        // Those two are the ones not learned, so they carry the locks.
        const int shown[4] = {T::kLearnedSkills[0], T::kPageSkills[1], T::kLearnedSkills[1], T::kPageSkills[3]};
        const bool locked[4] = {false, true, false, true};
        std::vector<Component*> locks;
        // Locks are gathered in item order, which is expected to follow the slots: the first
        // belongs to slot 1, the second to slot 3. next moves on only at a locked slot, and the
        // check for exactly two keeps it within the list.
        for (Component* c : panel->m_vItems)
            if (copyOf(c, PetComposePopPanel::kLockObject, 0))
                locks.push_back(c);
        ASSERT_EQ(locks.size(), 2u);
        size_t next = 0;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            CABase* mark = panel->getBaseInLayout(1, PetComposePopPanel::kFirstSkillMark + i);
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->getIntValue(0), shown[i]);
            if (locked[i]) {
                const orect& slot = panel->m_rcSkillSlots[i];
                EXPECT_EQ(locks[next]->getX(), slot.left + PetComposePopPanel::kLockDx);
                EXPECT_EQ(locks[next]->getY(), slot.top + PetComposePopPanel::kLockDy);
                ++next;
            }
        }
    }
    {
        SCOPED_TRACE("tags 11 and 13 close it; tag 14 shows the own generals on the general, pushed");
        for (int tag : {PetComposePopPanel::kCloseTag, PetComposePopPanel::kCloseTag2}) {
            SCOPED_TRACE(tag);
            // Each tag closes the panel, so it has to be shown again before the next one can be
            // tapped.
            panel->show();
            screen.tick();
            tapSprite(panel, tag, panel->getX(), panel->getY());
            screen.tick();
            EXPECT_FALSE(s->hasPopComponent(panel));
        }
        panel->show();
        screen.tick();
        tapSprite(panel, PetComposePopPanel::kOwnGeneralsTag, panel->getX(), panel->getY());
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_OWN_PET));
        EXPECT_EQ(placeholder()->getShownPara().arg2, T::kPage);
        EXPECT_EQ(history().back(), SCENE_OWN_PET);
    }
    {
        SCOPED_TRACE("the sound is unloaded when the scene is destroyed");
        // The own generals are on show by now, so the token scene has been left but not destroyed.
        // Leaving alone must not unload the sound; only clearing the scene does, once, to match
        // the single preload. After that neither s nor panel may be used.
        EXPECT_TRUE(calls(lumora_test::SoundRecorder::Call::Unload).empty());
        SceneManager::getInstance()->clearScene(SCENE_SOUL);
        screen.tick(2);
        const auto unloads = calls(lumora_test::SoundRecorder::Call::Unload);
        ASSERT_EQ(unloads.size(), 1u);
        EXPECT_TRUE(endsWith(unloads[0])) << unloads[0];
    }
}

} // namespace
} // namespace tokenstest
