// The recipe scene on the real client with the composing player over "play":
// the tabs and the list, the map gate, the detail area with the fly-ins, the
// compose checks and their toasts, command 14 and its reply under the effect's
// lock, the result panel, the clouds, the back and token-scene buttons and the
// tutorial's stories 40 to 43 played to their ends by tapping their lines. The
// token scene, the exchange and the formation stay placeholders here, so the
// parameters the recipe scene passes them are read as they came.
#include "compose_screen.h"

#include <algorithm>

#include "CSprite.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "NoticeMsg.h"
#include "ShellPanels.h"
#include "SoulComposePopPanel.h"
#include "SoulMsg.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "sound_recorder.h"
#include "HelpPageCheck.h"

namespace composetest {
namespace {

// Every helper goes through recipes() at the moment of the call, so after the scene is reopened
// they look at the new one. slot and slotLanded dereference it unchecked, which means a block has
// to open the scene before using them.
class TokensRecipesTest : public ComposeScreenTest {
protected:
    CSprite* sprite(int id) { return ScreenHarness::spriteOf(recipes(), id); }
    // A missing sprite gives -1, which matches none of the frames compared below, so the
    // expectation fails with a message where a null access would have ended the run.
    int frameOf(int id) { return sprite(id) != nullptr ? sprite(id)->GetSubIndex() : -1; }
    TargetItem* slot(int k) { return recipes()->m_pMaterialCells[k]; }
    // Ticks until material slot k stands on its element.
    bool slotLanded(int k) {
        // The layout element marks the slot's resting place. Both coordinates must match, because
        // the slot travels along x and y at once and could match on one of them too early.
        CABase* base = recipes()->getBaseInLayout(0, Target::kFirstMaterialBase + k);
        return screen.tickUntil([&] { return slot(k)->getX() == base->getX() && slot(k)->getY() == base->getY(); },
                                60);
    }
    // Returns the whole record of command 14 so far. Blocks therefore take size() before a tap and
    // compare afterwards: an equal size proves that nothing was sent, and composes().back() is the
    // newest request.
    std::vector<standin::RecordedRequest> composes() { return requestsOf(CMD_PET_COMPOSE_TARGET); }
    // Builds the body of a reply. composed(id, 1) stands for a compose that yields that id,
    // composed(0, 0) for one that fails and yields nothing; count is 1 in both.
    ORVL::TComposeTargetSoulParamOut composed(int32_t id, int32_t kind) {
        ORVL::TComposeTargetSoulParamOut out;
        out.result.count = 1;
        out.result.generalId = id;
        out.result.resultKind = kind;
        return out;
    }
};

// Rebuilds the exact string a slot's label holds. The colour is written as a signed decimal, so
// opaque red 0xFFFF0000 becomes -65536 and green 0xFF00FF00 becomes -16711936; countLine(red, 1,
// 2) ends in "1/2".
std::string countLine(int32_t colour, int32_t held, int32_t need) {
    return "[meta fontSize=\"16\" fontColor=\"" + std::to_string(colour) + "\" /]" + std::to_string(held) + "/" +
           std::to_string(need);
}

// The blocks run in order on one client and share its data. Those that change the silver or the
// map records put them back at their end, since later blocks count on the usual values. A failed
// ASSERT leaves the whole test, so the blocks after it do not run.
TEST_F(TokensRecipesTest, Recipes) {
    ASSERT_TRUE(enterAsComposer());
    placeholdersAround({SCENE_SOUL, SCENE_EXCHANGE, SCENE_PET_MAIN});
    // The labels carry the colour as a signed number, hence the casts. The getFrontColor() checks
    // compare with unsigned literals instead.
    const int32_t red = static_cast<int32_t>(0xFFFF0000u);
    const int32_t green = static_cast<int32_t>(0xFF00FF00u);

    {
        SCOPED_TRACE("callsoul.ogg preloaded when the scene is built and unloaded when it is destroyed");
        // The recorder has to exist before openRecipes(), because the preload it must catch
        // happens while the scene is being built.
        lumora_test::SoundRecorder sounds;
        using Call = lumora_test::SoundRecorder::Call;
        // Counts calls of one kind whose path ends in the 12 characters of "callsoul.ogg",
        // whatever folder precedes it. The size is tested first: for a shorter path, size() - 12
        // would wrap to a huge offset and substr would throw.
        auto count = [](Call::Kind kind) {
            int n = 0;
            for (const Call& c : lumora_test::SoundRecorder::recorded())
                n += c.kind == kind && c.path.size() >= 12 && c.path.substr(c.path.size() - 12) == "callsoul.ogg";
            return n;
        };
        ASSERT_NE(openRecipes(), nullptr);
        EXPECT_EQ(count(Call::Preload), 1);
        EXPECT_EQ(count(Call::Unload), 0);
        // Another scene is shown first, so the recipe scene is no longer the current one when it
        // is cleared. The unload is counted after one more tick.
        showAfresh(kNeutralScene, nullptr, false);
        SceneManager::getInstance()->clearScene(SCENE_TARGET);
        screen.tick();
        EXPECT_EQ(count(Call::Unload), 1);
    }
    {
        SCOPED_TRACE("tab 12 on opening, recipes by ascending target, the one without a species left out");
        Target* t = openRecipes();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_pCurTab, sprite(Target::kQuality5Tab));
        EXPECT_EQ(frameOf(Target::kQuality5Tab), 1);
        EXPECT_EQ(frameOf(Target::kQuality4Tab), 0);
        // Comparing whole vectors checks three things at once: the order, that the closed recipe
        // keeps its place in the list, and that no further recipe slipped in.
        EXPECT_EQ(recipeIds(), (std::vector<int32_t>{P::kTutorialRecipe, P::kClosedRecipe, P::kOpenRecipe}));
        EXPECT_EQ(cellOf(P::kClosedRecipe)->m_pPortrait, nullptr) << "closed: an empty cell";
        EXPECT_EQ(cellOf(P::kClosedRecipe)->m_nSpeciesId, 0);
        EXPECT_NE(cellOf(P::kOpenRecipe)->m_pPortrait, nullptr);
        EXPECT_TRUE(copyOf(cellOf(P::kOpenRecipe)->m_pPortrait, 489, P::kOpenRecipe));
        EXPECT_EQ(text(t->m_pTitleText), "请选择秘方");
        EXPECT_EQ(text(t->m_pCostText), "0");
        // The frame alone does not tell the button's states apart. With nothing selected it is
        // frame 2 and not focusable; with too few materials, further down, it is also frame 2 but
        // focusable. Frame 0 appears once the materials suffice.
        EXPECT_EQ(t->m_pComposeBtn->GetSubIndex(), 2);
        EXPECT_FALSE(t->m_pComposeBtn->isFocusable());
        EXPECT_EQ(text(t->m_pSilverText), std::to_string(P::kSilver));
        tapTab(Target::kQuality4Tab);
        EXPECT_EQ(frameOf(Target::kQuality4Tab), 1);
        EXPECT_EQ(frameOf(Target::kQuality5Tab), 0);
        EXPECT_EQ(recipeIds(), (std::vector<int32_t>{P::kUnknownMapRecipe, P::kShortRecipe}));
        EXPECT_EQ(cellOf(P::kUnknownMapRecipe)->m_pPortrait, nullptr);
    }
    {
        SCOPED_TRACE("a closed recipe: the map to pass, the closed picture, price 0 in red, a greyed button");
        Target* t = openRecipes();
        // A closed recipe can still be selected. It gets its selection frame like an open one, and
        // a compose tap can then name the map that is missing.
        tapRecipe(P::kClosedRecipe);
        EXPECT_EQ(t->m_nSelectedId, P::kClosedRecipe);
        EXPECT_EQ(text(t->m_pTitleText), std::string("需通关") + P::kMapNames[3]);
        // A closed recipe shows the picture numbered 0, where an open one uses its own id. The
        // picture must also take the position and width of its layout element.
        EXPECT_TRUE(copyOf(t->m_pTargetImage, Target::kPictureObject, 0));
        CABase* picture = t->getBaseInLayout(0, Target::kPictureBase);
        EXPECT_EQ(t->m_pTargetImage->getX(), picture->getX());
        EXPECT_EQ(t->m_pTargetImage->getWidth(), picture->getWidth());
        EXPECT_EQ(text(t->m_pCostText), "0");
        EXPECT_EQ(t->m_pCostText->getFrontColor(), 0xFFFF0000u);
        EXPECT_EQ(t->m_pComposeBtn->GetSubIndex(), 2);
        EXPECT_FALSE(t->m_pComposeBtn->m_bPressEffect);
        // Slots must be emptied for a closed recipe, otherwise they would go on showing the
        // materials of a recipe selected before it.
        for (int k = 0; k < Target::kMaterials; ++k) {
            EXPECT_EQ(slot(k)->m_nSpeciesId, 0);
            EXPECT_FALSE(ScreenHarness::spriteOf(slot(k), 0)->isVisible()) << "empty slot " << k;
            EXPECT_FALSE(ScreenHarness::spriteOf(slot(k), 2)->isVisible());
        }
        EXPECT_TRUE(cellOf(P::kClosedRecipe)->m_pSelectFrame->isVisible());
        EXPECT_FALSE(cellOf(P::kOpenRecipe)->m_pSelectFrame->isVisible());
        const size_t sent = composes().size();
        tapCompose();
        EXPECT_EQ(toastText(), std::string("需通关") + P::kMapNames[3]);
        EXPECT_EQ(composes().size(), sent);

        tapTab(Target::kQuality4Tab);
        tapRecipe(P::kUnknownMapRecipe);
        // This map has no name to show, so the title falls back to a fixed text that ends in the
        // map's id.
        EXPECT_EQ(text(t->m_pTitleText), "需通关未知地图名称，地图 id = " + std::to_string(P::kUnknownMap));
    }
    {
        SCOPED_TRACE("too few materials: the short line in red, frame 2, its toast");
        Target* t = openRecipes();
        tapRecipe(P::kTutorialRecipe);
        ORVL::TSpeciesInfoCF species;
        root()->m_pConfigManager->getSpeciesInfoCF(P::kTutorialRecipe, species);
        EXPECT_EQ(text(t->m_pTitleText), species.petName);
        EXPECT_EQ(t->m_pTitleText->getFrontColor(), 0xFFFF9933u) << "quality 5";
        EXPECT_TRUE(copyOf(t->m_pTargetImage, Target::kPictureObject, P::kTutorialRecipe));
        EXPECT_EQ(text(t->m_pCostText), std::to_string(P::price(P::kTutorialRecipe)));
        // The price is green although the materials are short: silver and materials are judged
        // separately, and only the button and the toast combine them.
        EXPECT_EQ(t->m_pCostText->getFrontColor(), 0xFF00FF00u);
        EXPECT_EQ(slot(1)->m_nSpeciesId, P::kTutorialTokens[1]);
        // Both slots are short and so red: slot 1 holds 1 of the 2 needed, slot 0 holds none.
        EXPECT_EQ(text(slot(1)->m_pCountText), countLine(red, 1, 2));
        EXPECT_EQ(text(slot(0)->m_pCountText), countLine(red, 0, 2));
        EXPECT_TRUE(copyOf(slot(1)->m_pIcon, TargetItem::kIconObject, P::kTutorialTokens[1]));
        EXPECT_EQ(t->m_pComposeBtn->GetSubIndex(), 2);
        EXPECT_TRUE(t->m_pComposeBtn->isFocusable());
        const size_t sent = composes().size();
        tapCompose();
        EXPECT_EQ(toastText(), "你的材料不足，要努力收集信物哦！");
        EXPECT_EQ(composes().size(), sent);
    }
    {
        SCOPED_TRACE("enough materials, too little silver: the button on, the price in red, its toast");
        // One below the price is the smallest shortage there is, so a comparison that is off by
        // one would show here. The amount is set before the recipe is tapped, as the tap fills the
        // detail area.
        data()->m_stLoginData.items[10000] = P::price(P::kOpenRecipe) - 1;
        Target* t = openRecipes();
        tapRecipe(P::kOpenRecipe);
        EXPECT_EQ(t->m_pComposeBtn->GetSubIndex(), 0);
        EXPECT_TRUE(t->m_pComposeBtn->m_bPressEffect);
        EXPECT_EQ(t->m_pCostText->getFrontColor(), 0xFFFF0000u);
        EXPECT_EQ(text(slot(0)->m_pCountText), countLine(green, P::kOneKeyA, 2));
        const size_t sent = composes().size();
        tapCompose();
        EXPECT_EQ(toastText(), "你的银两不足");
        EXPECT_EQ(composes().size(), sent);
        data()->m_stLoginData.items[10000] = P::kSilver;
    }
    {
        SCOPED_TRACE("the slots fly in: slot 1 from (-300, -200) of its element in 0.05 + 0.4 + 0.13333334 s");
        Target* t = openRecipes();
        tapRecipe(P::kOpenRecipe);
        CABase* base = t->getBaseInLayout(0, Target::kFirstMaterialBase);
        const uint64_t start = screen.now();
        const int x0 = slot(0)->getX(), y0 = slot(0)->getY();
        // The tap's tick already ran once; the wait has not passed yet.
        EXPECT_EQ(x0, base->getX() - 300);
        // Until its wait is over the slot stands at its starting point, 300 left of and 200 above
        // its element, and its arrival effect stays hidden until it lands.
        EXPECT_EQ(y0, base->getY() - 200);
        EXPECT_FALSE(slot(0)->m_pArriveEffect->isVisible());
        ASSERT_TRUE(slotLanded(0));
        // Measured from the tick after the tap's: within a frame of the sum.
        EXPECT_NEAR(static_cast<double>(screen.now() - start), 583.3, 1000.0 / 30 + 1);
        EXPECT_TRUE(slot(0)->m_pArriveEffect->isVisible());
        EXPECT_TRUE(copyOf(slot(0)->m_pArriveEffect, TargetItem::kArriveObject, 0));
    }
    {
        SCOPED_TRACE("command 14 with the target, its reply's effect under the lock, then the result of kind 2");
        Target* t = openRecipes();
        tapRecipe(P::kOpenRecipe);
        // Taken once for the whole block, which composes three times. The waits below therefore
        // ask for sent + 1, sent + 2 and sent + 3.
        const size_t sent = composes().size();
        // The answer is prepared before the tap, so it is ready when the request goes out.
        answerOnce(CMD_PET_COMPOSE_TARGET, composed(P::kOpenRecipe, 1));
        lumora_test::SoundRecorder sounds;
        tapCompose();
        ASSERT_TRUE(answered(CMD_PET_COMPOSE_TARGET, sent + 1));
        const auto in = recordOf<ORVL::TComposeTargetSoulParamIn>(composes().back());
        // The uid travels as decimal text, while the recipe's id stays a number.
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.generalId, P::kOpenRecipe);
        screen.tick();
        // The lock lasts exactly as long as the effect. The wait below uses the count's return to
        // 0 as the sign that the effect has ended and the panel has been raised.
        EXPECT_EQ(t->m_nInputLockCount, 1);
        ASSERT_NE(t->m_pComposeEffect, nullptr);
        EXPECT_TRUE(t->m_pComposeEffect->isVisible());
        EXPECT_TRUE(copyOf(t->m_pComposeEffect, Target::kEffectObject, Target::kEffectAction));
        bool played = false;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            played = played || call.path.find("callsoul.ogg") != std::string::npos;
        EXPECT_TRUE(played);
        EXPECT_FALSE(t->hasPopComponent(t->m_pResultPanel)) << "not before the effect ends";
        // Changed after the reply but before the effect ends. The label can show 1234 only if the
        // scene reads the silver again at the end of the effect.
        data()->m_stLoginData.items[10000] = 1234;
        ASSERT_TRUE(screen.tickUntil([&] { return t->m_nInputLockCount == 0; }, 120));
        EXPECT_FALSE(t->m_pComposeEffect->isVisible());
        EXPECT_TRUE(t->hasPopComponent(t->m_pResultPanel));
        EXPECT_EQ(t->m_pResultPanel->m_nTargetId, P::kOpenRecipe);
        EXPECT_EQ(t->m_pResultPanel->m_nSoulId, P::kOpenRecipe);
        EXPECT_EQ(t->m_pResultPanel->m_pTitle->GetSubIndex(), 1);
        EXPECT_EQ(text(t->m_pSilverText), "1234") << "rewritten after the effect";
        tapSprite(t->m_pResultPanel, SoulComposePopPanel::kCloseTag, t->m_pResultPanel->getX(),
                  t->m_pResultPanel->getY());
        screen.tick();
        EXPECT_FALSE(t->hasPopComponent(t->m_pResultPanel));

        // A failed compose shows the recipe's three materials, one each.
        answerOnce(CMD_PET_COMPOSE_TARGET, composed(0, 0));
        tapCompose();
        ASSERT_TRUE(answered(CMD_PET_COMPOSE_TARGET, sent + 2));
        ASSERT_TRUE(screen.tickUntil([&] { return t->hasPopComponent(t->m_pResultPanel); }, 120));
        // The panel's items are of several kinds, so the cast picks out the labels. Counting "x1"
        // leaves their order open; the order of the materials is checked through getComposePets,
        // which fills the vector passed to it.
        std::vector<std::string> counts;
        for (Component* c : t->m_pResultPanel->m_vItems)
            if (auto* label = dynamic_cast<StringItem*>(c))
                counts.push_back(text(label));
        EXPECT_EQ(std::count(counts.begin(), counts.end(), "x1"), 3);
        std::vector<int> materials;
        t->m_pResultPanel->getComposePets(materials);
        EXPECT_EQ(materials, (std::vector<int>{P::kTokenA, P::kTokenB, P::kTokenC}));
        tapSprite(t->m_pResultPanel, SoulComposePopPanel::kCloseTag2, t->m_pResultPanel->getX(),
                  t->m_pResultPanel->getY());
        screen.tick();
        EXPECT_FALSE(t->hasPopComponent(t->m_pResultPanel));

        // A refusal shows the server's text and changes nothing.
        data()->m_stConfData.errorMessages[1501] = "秘方未开启";
        answerOnce(CMD_PET_COMPOSE_TARGET, ORVL::TComposeTargetSoulParamOut(), 1501);
        tapCompose();
        ASSERT_TRUE(answered(CMD_PET_COMPOSE_TARGET, sent + 3));
        screen.tick();
        EXPECT_NE(okDialogText(t).find("秘方未开启"), std::string::npos);
        EXPECT_EQ(t->m_nInputLockCount, 0);
        EXPECT_FALSE(t->hasPopComponent(t->m_pResultPanel));
        closeOkDialog(t);
        data()->m_stLoginData.items[10000] = P::kSilver;
    }
    {
        SCOPED_TRACE("a tap on the current tab clears the selection; a compose tap then does nothing");
        Target* t = openRecipes();
        tapRecipe(P::kOpenRecipe);
        tapTab(Target::kQuality5Tab);
        // Only the selected id and its frame are reset. The title keeps its old text, so the
        // detail area cannot be used to tell whether a recipe is selected.
        EXPECT_EQ(t->m_nSelectedId, 0);
        EXPECT_FALSE(t->m_pSelectFrame->isVisible());
        EXPECT_NE(text(t->m_pTitleText), "请选择秘方") << "the detail area stays";
        const size_t sent = composes().size();
        // A toast left from an earlier block would spoil the check for an empty text, so it is
        // hidden before the tap.
        Toast::hide();
        tapCompose();
        // Pumping until idle gives a request the chance to go out; comparing the sizes straight
        // after the tap could miss it.
        screen.pumpRequestsUntil([&] { return idle(); });
        EXPECT_EQ(composes().size(), sent);
        EXPECT_EQ(toastText(), "");
    }
    {
        SCOPED_TRACE("every configured map recorded opens every recipe");
        // Writing through the index creates the records for maps 4 and 5, and the erase calls
        // below remove them again.
        data()->m_stProfile.pveStat.maps[4].passedCount = 1;
        data()->m_stProfile.pveStat.maps[5].passedCount = 1;
        Target* t = openRecipes();
        EXPECT_NE(cellOf(P::kClosedRecipe)->m_pPortrait, nullptr);
        tapTab(Target::kQuality4Tab);
        EXPECT_NE(cellOf(P::kUnknownMapRecipe)->m_pPortrait, nullptr);
        std::string mapText;
        EXPECT_TRUE(t->isOpen(P::kUnknownMapRecipe, mapText));
        data()->m_stProfile.pveStat.maps.erase(4);
        data()->m_stProfile.pveStat.maps.erase(5);
        // The same scene now answers false without being reopened: isOpen reads the map records at
        // each call and keeps no result of its own.
        EXPECT_FALSE(t->isOpen(P::kUnknownMapRecipe, mapText));
    }
    {
        SCOPED_TRACE("back: to the exchange dropping the token scene, to the token scene, or nowhere");
        // arg2 decides the tab and the opener button: 10002 gives the quality 5 tab and 11, 10001
        // the quality 4 tab and 12. returnScene alone decides where the back button leads, and
        // with SCENE_HOME it leads nowhere.
        const struct {
            int arg2;
            int returnScene;
            ESceneIndex lands;
            int opener;
            int tab;
        } rows[] = {{10002, SCENE_EXCHANGE, SCENE_EXCHANGE, 11, Target::kQuality5Tab},
                    {10002, SCENE_PET_MAIN, SCENE_SOUL, 11, Target::kQuality5Tab},
                    {10001, SCENE_PET_MAIN, SCENE_SOUL, 12, Target::kQuality4Tab},
                    {10001, SCENE_HOME, SCENE_TARGET, 12, Target::kQuality4Tab}};
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(row.arg2) + " from " + std::to_string(row.returnScene));
            // The cached token scene, marked to tell it from a new one.
            StudioWindow* tokens = SceneManager::getInstance()->getScene(SCENE_SOUL);
            ASSERT_NE(tokens, nullptr);
            // Value 5 works as a mark on the cached scene object. If getScene later returns a
            // scene without 4242, the marked one was dropped and a new one built.
            tokens->setIntValue(5, 4242);
            Target* t = openRecipes(row.arg2, row.returnScene);
            EXPECT_EQ(t->m_pCurTab, sprite(row.tab));
            EXPECT_EQ(t->m_nOpenerButton, row.opener);
            const std::vector<ESceneIndex> before = history();
            tapSprite(t, Target::kBackSprite);
            screen.tick();
            EXPECT_EQ(history(), before) << "not pushed";
            if (row.lands == SCENE_TARGET) {
                EXPECT_EQ(recipes(), t) << "nothing happens";
                continue;
            }
            ASSERT_TRUE(isPlaceholder(row.lands));
            if (row.lands == SCENE_EXCHANGE) {
                EXPECT_EQ(placeholder()->getShownPara().arg2, 0) << "without parameters";
                EXPECT_NE(SceneManager::getInstance()->getScene(SCENE_SOUL)->getIntValue(5), 4242)
                    << "the token scene dropped";
            } else {
                // The opener goes back as arg, so the token scene learns which button led here: 11
                // in the second row, 12 in the third. arg2 is the same for both.
                EXPECT_EQ(placeholder()->getShownPara().arg, row.opener);
                EXPECT_EQ(placeholder()->getShownPara().arg2, 11111);
                EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_PET_MAIN);
            }
        }
    }
    {
        SCOPED_TRACE("sprites 14 and 15 open the token scene on its making tabs 13 and 14; the help sprite topic 7");
        for (int s : {Target::kToTokensSprite, Target::kToTokensSprite2}) {
            SCOPED_TRACE(s);
            Target* t = openRecipes(10002, SCENE_PET_MAIN);
            const std::vector<ESceneIndex> before = history();
            tapSprite(t, s);
            screen.tick();
            ASSERT_TRUE(isPlaceholder(SCENE_SOUL));
            EXPECT_EQ(placeholder()->getShownPara().arg, 0);
            // The two sprites differ only in arg2. Unlike the back button, they pass 0 as arg, not
            // the opener, while the return scene is handed on unchanged.
            EXPECT_EQ(placeholder()->getShownPara().arg2, s == Target::kToTokensSprite ? 11112 : 11113);
            EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_PET_MAIN);
            EXPECT_EQ(history(), before);
        }
        Target* t = openRecipes();
        tapSprite(t, Target::kHelpSprite);
        screen.tick();
        EXPECT_TRUE(screentest::helpPageShown(t->m_pFaqPanel, t, 7));
        t->m_pFaqPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("the clouds at alpha 0.2 move right by their seeded speeds every 0.04 s and wrap");
        // Seeding twice with the same value makes the scene draw the numbers just predicted. This
        // holds only while the cloud speeds are the first random numbers drawn on opening; an
        // earlier draw would shift all three.
        gameSeedRand(77);
        int32_t speeds[3];
        for (int32_t& s : speeds)
            s = randomNum(1, 3);
        gameSeedRand(77);
        Target* t = openRecipes();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(t->m_pClouds[i], nullptr);
            EXPECT_EQ(t->m_pClouds[i], sprite(Target::kCloudSprites[i]));
            EXPECT_FLOAT_EQ(t->m_pClouds[i]->getAlpha(), 0.2f);
            EXPECT_EQ(t->m_nCloudSpeeds[i], speeds[i]);
            EXPECT_GE(speeds[i], 1);
            EXPECT_LE(speeds[i], 3);
        }
        CSprite* cloud = t->m_pClouds[0];
        const int x = cloud->getX();
        // One call with exactly one step's time, so the cloud moves by its speed once.
        t->moveCloud(0.04f);
        EXPECT_EQ(cloud->getX(), x + speeds[0]);
        // Placed so that the next step ends one past the right edge. With speed 2 the cloud starts
        // at width - 1 and would reach width + 1, so it reappears just outside the left edge.
        cloud->setPosition(t->getWidth() - speeds[0] + 1, cloud->getY());
        t->moveCloud(0.04f);
        EXPECT_EQ(cloud->getX(), -cloud->getWidth());
        // The scheduler moves them on the ticks: whole steps, at most one a tick.
        const int before = t->m_pClouds[1]->getX();
        screen.tick(6);
        const int moved = t->m_pClouds[1]->getX() - before;
        EXPECT_GT(moved, 0);
        // A remainder would mean that part of a step was applied. Six ticks allow six steps at
        // most, so a cloud of speed 3 moves no more than 18.
        EXPECT_EQ(moved % speeds[1], 0);
        EXPECT_LE(moved, 6 * speeds[1]);
    }
    {
        SCOPED_TRACE("the tutorial: tokens lent (40), recipe 24 selected (41), command 91 (42), the way back (43)");
        data()->m_stProfile.sendGift.soulGiftSent = false;
        Target* t = openRecipes(1, SCENE_PET_MAIN, P::kTutorialRecipe);
        ASSERT_NE(t->m_pStoryPlay, nullptr);
        EXPECT_EQ(t->m_nStoryStep, 41);
        EXPECT_EQ(t->m_nStoryFlag, 0);
        closeLine(t, t->m_pStoryPlay, P::kStoryGroupBase + 40);
        auto& souls = data()->m_stLoginData.petSouls;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(souls[P::kTutorialTokens[i]], P::kTutorialHeld[i] + 2) << "lent";
        EXPECT_EQ(t->m_nStoryStep, 42);

        closeLine(t, t->m_pStoryPlay, P::kStoryGroupBase + 41);
        EXPECT_EQ(t->m_nSelectedId, P::kTutorialRecipe);
        EXPECT_TRUE(t->m_pSelectFrame->isVisible());
        EXPECT_EQ(t->m_nInputLockCount, 1);
        EXPECT_EQ(t->m_pComposeBtn->GetSubIndex(), 0) << "the lent tokens suffice";
        TargetSoul* first = t->m_vRecipeCells.front();
        // The cell's position is relative to the list, the frame's to the scene, so the two are
        // added. The frame then sits 7 left of and 8 above the cell. The tutorial's recipe is the
        // first cell because it has the lowest id.
        const int toX = t->m_pRecipeList->getX() + first->getX() - 7;
        const int toY = t->m_pRecipeList->getY() + first->getY() - 8;
        const uint64_t start = screen.now();
        ASSERT_TRUE(screen.tickUntil([&] { return t->m_nInputLockCount == 0; }, 30));
        // 1000 / 30 is integer division here and gives 33, so the tolerance is 2 * 34 = 68 ms and
        // flights from 132 to 268 ms pass.
        EXPECT_NEAR(static_cast<double>(screen.now() - start), 200.0, 2.0 * (1000 / 30 + 1));
        EXPECT_EQ(t->m_pSelectFrame->getX(), toX);
        EXPECT_EQ(t->m_pSelectFrame->getY(), toY);
        EXPECT_EQ(t->m_nStoryStep, 43);

        const size_t sent = requestsOf(CMD_ADD_ITEM).size();
        // This local hides the fixture's composed() for the rest of the block. Both counts are
        // taken before the line is closed, because closing it sends the grant.
        const size_t composed = composes().size();
        closeLine(t, t->m_pStoryPlay, P::kStoryGroupBase + 42);
        ASSERT_TRUE(answered(CMD_ADD_ITEM, sent + 1));
        const auto grant = recordOf<ORVL::TAddItemByClientParamIn>(requestsOf(CMD_ADD_ITEM).back());
        EXPECT_EQ(grant.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(grant.itemId, 20024);
        EXPECT_EQ(grant.count, 1);
        EXPECT_EQ(grant.extraText, "");
        EXPECT_TRUE(data()->m_stProfile.sendGift.soulGiftSent);
        EXPECT_EQ(composes().size(), composed) << "no command 14";
        // No compose request went out, so the client itself must fill the record a reply would
        // have filled. The result panel below then shows the tutorial's recipe from it.
        const ORVL::TSoulComposeOut& result = data()->m_stComposeSoulResult.result;
        EXPECT_EQ(result.count, 1);
        EXPECT_EQ(result.generalId, P::kTutorialRecipe);
        EXPECT_EQ(result.aux2, 0);
        EXPECT_EQ(result.resultKind, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(souls[P::kTutorialTokens[i]], P::kTutorialHeld[i]) << "taken back";
        ASSERT_TRUE(screen.tickUntil([&] { return t->hasPopComponent(t->m_pResultPanel); }, 120));
        EXPECT_EQ(t->m_pResultPanel->m_nSoulId, P::kTutorialRecipe);

        tapSprite(t->m_pResultPanel, SoulComposePopPanel::kCloseTag, t->m_pResultPanel->getX(),
                  t->m_pResultPanel->getY());
        screen.tick();
        // Emptied first, so that the values read below can only come from closing the last line.
        data()->m_stGuideJump.clear();
        closeLine(t, t->m_pStoryPlay, P::kStoryGroupBase + 43);
        screen.tick();
        // Two sets of parameters are involved: this record describes the way back to the recipe
        // scene, with mode 9, while the token scene itself is opened with mode 8. back is a
        // reference, so the record may be cleared only after these checks.
        const TScenePara& back = data()->m_stGuideJump;
        EXPECT_EQ(back.arg, 9);
        EXPECT_EQ(back.arg2, 0);
        EXPECT_EQ(back.returnScene, SCENE_TARGET);
        EXPECT_EQ(back.mode, 9);
        ASSERT_TRUE(isPlaceholder(SCENE_SOUL));
        EXPECT_EQ(placeholder()->getShownPara().arg, P::kTutorialRecipe);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
        EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_TARGET);
        EXPECT_EQ(placeholder()->getShownPara().mode, 8);
        data()->m_stGuideJump.clear();
    }
}

} // namespace
} // namespace composetest
