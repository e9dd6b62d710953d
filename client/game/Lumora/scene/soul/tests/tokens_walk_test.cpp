// The token scene's walk on "play" as it stands, as a player takes it, in one
// client: the home's generals button opens the formation, whose token button
// opens the token scene; a token general is recruited (12), a making of five is
// done (13), a recipe composed in the recipes scene (14) and the one-key panel
// used (175), each answered by play; the back key returns to the formation. The
// token scene with its species page, the making panel, the recipes scene and
// the one-key result panel are kept as screenshots under screenshots/tokens/.
#include "tokens_screen.h"

#include <memory>
#include <regex>
#include <vector>

#include "AwardIcons.h"
#include "CAction.h"
#include "CommandTable.h"
#include "OneKeyComposePanel.h"
#include "OneKeyComposeRetPanel.h"
#include "PetComposePopPanel.h"
#include "PetMainScene.h"
#include "ScrollList.h"
#include "SoulComposePopPanel.h"
#include "SoulDetailWindowTab1.h"
#include "SoulMakePanel.h"
#include "SoulMsg.h"
#include "StandinRosterScenario.h"
#include "StandinSoulComposeScenario.h"
#include "StandinTokenScenario.h"
#include "Target.h"
#include "TargetCells.h"

namespace tokenstest {
namespace {

// Runs on play's own model: the walk never calls enterAsTokensPlayer, so the ids and counts it
// expects come from the standin constants.
class TokensWalkTest : public TokensScreenTest {
protected:
    // Drawing is off for most of the walk, so it is switched on here, given two ticks and switched
    // off again after the picture. A failed shot is recorded with EXPECT, so the walk goes on.
    ScreenHarness::Shot shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "tokens");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        return shot;
    }
    // Ticks through an effect until the scene takes input again.
    bool untilUnlocked(SceneBase* s) {
        // Waits on the lock count and not on a fixed number of ticks, since a scene locks its
        // input while an effect plays. False means the lock was still held when the wait gave up.
        return screen.tickUntil([&] { return s->m_nInputLockCount == 0; }, 600);
    }
    // The panel's position is passed along because its sprites are placed relative to it. A null
    // panel ends only this helper: ASSERT returns from the function it stands in, and the test
    // body carries on.
    void tapPanelSprite(StudioWindow* panel, int tag) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, tag, panel->getX(), panel->getY());
        screen.tick();
    }
    Target* recipes() { return screen.currentScene<Target>(SCENE_TARGET); }
};

// The blocks run in order on one client and lean on each other: a result popup is closed by the
// block that opened it, so that the next block's taps reach the scene. Where later steps need a
// pointer or an answer the check is an ASSERT, which ends the walk; an EXPECT lets it continue.
TEST_F(TokensWalkTest, ThePlayersRoadThroughTheTokens) {
    CNewHomeScene* home = enterHomePastFirstVisit();
    ASSERT_NE(home, nullptr);
    screen.setPixels(false);
    CommData& d = *data();

    tapSprite(home, 8);
    screen.tick(2);
    auto* formation = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
    ASSERT_NE(formation, nullptr) << "the home's generals button";
    tapSprite(formation, 3);
    screen.tick(2);
    SoulScene* s = tokens();
    ASSERT_NE(s, nullptr) << "the formation's token button";
    EXPECT_EQ(currentTag(), 10);
    EXPECT_EQ(s->m_nReturnScene, SCENE_PET_MAIN);

    {
        SCOPED_TRACE("every named general of play has a head and a figure, not the empty filler");
        for (const auto& [id, species] : d.m_stConfData.speciesInfos) {
            if (species.name.empty() || CommData::isNaturalPet(id))
                continue;
            for (int kind : {0, 2}) {
                // The caller owns the returned picture, hence the unique_ptr. The null check alone
                // would not do, because a general without art gets a tiny filler; the width tells
                // the two apart.
                std::unique_ptr<CAction> picture(getPetAction(*s->m_pConfigManager, id, kind, true, 0));
                ASSERT_NE(picture, nullptr);
                EXPECT_GT(picture->getWidth(), 6) << "general " << id << ", kind " << kind;
            }
        }
    }
    {
        SCOPED_TRACE("a token general recruited from its page (12)");
        tapTokens(8);
        tapCell(standin::kPlayTokenReady);
        ASSERT_TRUE(s->m_pSpeciesPage->isVisible());
        EXPECT_EQ(textOf(s->m_pSpeciesPage->m_pCostText), "x" + std::to_string(standin::kPlayTokenNeed));
        // Each range reads from its lower end up to its upper end (the even tag's value).
        SoulDetailWindowTab1* page = s->m_pSpeciesPage;
        for (StringItem* label :
             {page->m_pHpRange, page->m_pAttackRange, page->m_pOutDefenceRange, page->m_pInDefenceRange}) {
            ASSERT_NE(label, nullptr);
            const std::string text = textOf(label);
            std::vector<int64_t> ends;
            // Takes the numbers that directly follow a closing /] tag, with their minus sign if
            // they have one: a text with /]120 and later /]180 gives 120 and 180. Digits inside
            // the opening markup are passed over.
            const std::regex number(R"(/\](-?\d+))");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
                ends.push_back(std::stoll((*it)[1].str()));
            // Has to stop the test on any other count, because the next line reads ends[0] and
            // ends[1].
            ASSERT_EQ(ends.size(), 2u) << text;
            EXPECT_LT(ends[0], ends[1]) << "a rising range: " << text;
        }
        shoot("species_page");
        tapRecruit();
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE));
        EXPECT_EQ(recordOf<ORVL::TComposePetParamIn>(requestsOf(CMD_PET_COMPOSE).back()).generalId,
                  standin::kPlayTokenReady);
        // The answer has arrived, but its effect still holds one input lock; the result popup is
        // looked for only after that lock is gone.
        EXPECT_EQ(s->m_nInputLockCount, 1);
        ASSERT_TRUE(untilUnlocked(s));
        ASSERT_TRUE(s->hasPopComponent(s->m_pPetComposePopPanel));
        EXPECT_EQ(s->m_pPetComposePopPanel->m_stGeneral.general.petId, standin::kPlayTokenReady);
        EXPECT_EQ(d.m_stLoginData.generals.count(standin::kPlayTokenReady), 1u);
        tapPanelSprite(s->m_pPetComposePopPanel, PetComposePopPanel::kCloseTag);
        EXPECT_FALSE(s->hasPopComponent(s->m_pPetComposePopPanel));
    }
    {
        SCOPED_TRACE("a making of five tokens (13)");
        tapTokens(SoulScene::kTagMake);
        ASSERT_TRUE(s->m_bMakeMode);
        EXPECT_EQ(currentTag(), 14);
        // Taps the same cell repeatedly, and a tap moves one token from the cell into the making
        // panel. Play's player has just enough of them, so afterwards slots 1 to kSlots hold this
        // species and the cell's count is 0.
        for (int i = 0; i < standin::kPlayMakingTokens; ++i)
            tapCell(standin::kPlayMakingToken);
        SoulMakePanel* making = s->m_pSoulMakePanel;
        for (int slot = 1; slot <= SoulMakePanel::kSlots; ++slot)
            EXPECT_EQ(making->m_mapSlots[slot], standin::kPlayMakingToken) << slot;
        EXPECT_EQ(cellOf(standin::kPlayMakingToken)->m_nCount, 0);
        shoot("making_panel");
        tapPanelSprite(making, SoulMakePanel::kMakeSprite);
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE_RAND));
        const auto sent = recordOf<ORVL::TComposeRandSoulParamIn>(requestsOf(CMD_PET_COMPOSE_RAND).back());
        // The request carries one id per token, so five tokens of one species go out as the same
        // id five times, not as an id with a count.
        EXPECT_EQ(sent.soulIds, std::vector<int32_t>(5, standin::kPlayMakingToken));
        ASSERT_TRUE(untilUnlocked(s));
        ASSERT_TRUE(s->hasPopComponent(s->m_pSoulComposePopPanel));
        tapPanelSprite(s->m_pSoulComposePopPanel, 3);
        EXPECT_FALSE(s->hasPopComponent(s->m_pSoulComposePopPanel));
    }
    {
        SCOPED_TRACE("a recipe composed in the recipes scene (14), and back to the tokens");
        tapTokens(12);
        Target* r = recipes();
        ASSERT_NE(r, nullptr) << "making tab 12";
        ASSERT_FALSE(r->m_vRecipeCells.empty());
        TargetSoul* open = nullptr;
        // Keeps the first cell with a non-zero species id; later ones no longer replace it. The
        // cell's int value 0 is the general id that the tap must select and the request must
        // carry.
        for (TargetSoul* cell : r->m_vRecipeCells)
            if (cell->m_nSpeciesId != 0 && open == nullptr)
                open = cell;
        ASSERT_NE(open, nullptr) << "an open recipe";
        EXPECT_EQ(open->getIntValue(0), standin::kPlayOpenRecipe);
        ScrollList* list = r->m_pRecipeList;
        // The cell's position is relative to the list, so the list's origin is added: a cell at
        // 10, 40 in a list at 100, 200 is tapped in the area starting at 110, 240.
        tapAt(list->getX() + open->getX(), list->getY() + open->getY(), open->getWidth(), open->getHeight());
        screen.tick();
        EXPECT_EQ(r->m_nSelectedId, open->getIntValue(0));
        screen.tick(30); // the materials fly in
        shoot("recipes");
        tapComponent(r->m_pComposeBtn);
        screen.tick();
        ASSERT_TRUE(pumpUntilAnswered(CMD_PET_COMPOSE_TARGET));
        EXPECT_EQ(recordOf<ORVL::TComposeTargetSoulParamIn>(requestsOf(CMD_PET_COMPOSE_TARGET).back()).generalId,
                  open->getIntValue(0));
        // The lock to wait for is that of the recipes scene, which sent the request, not that of
        // the token scene behind s.
        ASSERT_TRUE(untilUnlocked(r));
        ASSERT_TRUE(r->hasPopComponent(r->m_pResultPanel));
        tapPanelSprite(r->m_pResultPanel, 3);
        tapSprite(r, Target::kBackSprite);
        screen.tick(2);
        // Looks the token scene up again instead of reusing the old pointer, which also checks
        // that it is the scene on show.
        s = tokens();
        ASSERT_NE(s, nullptr) << "the recipes' back button";
        EXPECT_FALSE(s->m_bMakeMode);
        EXPECT_EQ(currentTag(), 7) << "the tab paired with 12";
    }
    {
        SCOPED_TRACE("the one-key compose of the making's quality (175)");
        // Returning from the recipes left making mode, and the one-key button belongs to the
        // making panel, so the mode is entered again first.
        tapTokens(SoulScene::kTagMake);
        ASSERT_TRUE(s->m_bMakeMode);
        tapPanelSprite(s->m_pSoulMakePanel, SoulMakePanel::kOneKeySprite);
        OneKeyComposePanel* panel = s->m_pOneKeyComposePanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(s->hasPopComponent(panel));
        EXPECT_EQ(panel->m_nSoulStar, 1);
        ASSERT_FALSE(panel->m_vItems.empty());
        tapPanelSprite(panel, 3); // select all
        tapPanelSprite(panel, 4); // compose
        ASSERT_TRUE(pumpUntilAnswered(CMD_ONE_KEY_COMPOSE_SOUL));
        const auto batch =
            recordOf<ORVL::TComposeRandSoulBatchParamIn>(requestsOf(CMD_ONE_KEY_COMPOSE_SOUL).back()).soulIds;
        // Checked apart from the remainder, because an empty batch would pass that test too: 0 % 5
        // is 0. A making takes five tokens, so a batch of 10 is two makings, while 12 leaves 2
        // over and fails.
        EXPECT_FALSE(batch.empty());
        EXPECT_EQ(batch.size() % 5, 0u);
        screen.tick();
        ASSERT_NE(s->m_pOneKeyComposeRetPanel, nullptr);
        ASSERT_TRUE(s->hasPopComponent(s->m_pOneKeyComposeRetPanel));
        shoot("one_key_result");
        tapPanelSprite(s->m_pOneKeyComposeRetPanel, 1);
        EXPECT_FALSE(s->hasPopComponent(s->m_pOneKeyComposeRetPanel));
    }
    {
        SCOPED_TRACE("the back button leaves making mode, the back key returns");
        // Leaving takes two steps: this button only ends making mode and stays in the scene, and
        // the back key then leads to the formation, although the recipes scene was visited in
        // between.
        tapTokens(SoulScene::kTagBack);
        EXPECT_FALSE(s->m_bMakeMode);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
    }
    // Stands last so that it covers the requests of the whole walk.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace tokenstest
