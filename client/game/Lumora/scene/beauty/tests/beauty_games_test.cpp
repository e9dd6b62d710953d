// The drinking game and the quiz on the real client over the games' player
// against the stand-in server, one started client per table. The drinking
// game: its showing (figures, names, counters, bar, voice, a team without the
// own hero), the replay of each outcome on the test clock under the input lock,
// the favour toasts with the split at 60 and the favour-full pop-up, the checks
// before a throw, and the replies (36 refused, lost, 89). The quiz: its showing
// and questions of two to four answers, an answer judged right or wrong with its
// animation, comment, toast and the next question 50 frames later, full favour,
// and the replies (38 and 39 refused, lost, 89).
#include "games_screen.h"

#include <algorithm>

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CAddItemPanel.h"
#include "CScene.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ShopMsg.h"
#include "StudioModel.h"

namespace gamesscene {
namespace {

using lumora_test::SoundRecorder;

// The helpers of one throw: after() builds the profile the reply carries, throwWith() queues that
// reply and taps the gesture, and replayEnds() ticks until input is accepted again. The client is
// shared by all cases of a table, so a case that changes profile, team or configuration has to put
// back what later cases rely on.
class BeautyGamesDrink : public GamesScreenTest {
protected:
    DrinkScene* show(int beautyId) { return showGame<DrinkScene>(SCENE_DRINK, beautyId); }
    // The profile after a throw: her favour and both cup counts.
    ORVL::TProfileDb after(int16_t id, int32_t favour, int32_t self, int32_t beauty) {
        // A copy, so the client's own profile does not change before the reply comes in. Indexing
        // below also adds a favour or wine entry where the beauty has none.
        ORVL::TProfileDb p = data->m_stProfile;
        p.beautyFavors[id] = favour;
        p.wines[id].selfCups = self;
        p.wines[id].beautyCups = beauty;
        return p;
    }
    // The drinker as the fixture holds her.
    void resetDrinker() {
        data->m_stProfile.beautyFavors[G::kDrinker] = G::kDrinkerFavour;
        ORVL::TWine& wine = data->m_stProfile.wines[G::kDrinker];
        // The limit is set along with the counts, since the check before a throw compares the cups
        // with it.
        wine.maxCups = G::kCupLimit;
        wine.selfCups = G::kDrinkerSelfCups;
        wine.beautyCups = G::kDrinkerBeautyCups;
    }
    std::vector<int> gestureFrames(DrinkScene* s) {
        std::vector<int> out;
        for (CABase* b : s->m_pGestureButtons)
            out.push_back(b->GetSubIndex());
        return out;
    }
    // A throw with the gesture sprite answered by the one-shot reply; true once it is in.
    bool throwWith(DrinkScene* s, int sprite, const standin::ScenarioEntry& reply) {
        // Taken before the tap, so the wait below is for this throw's own request, whatever
        // earlier cases have sent.
        const size_t before = requestsOf(standin::kCmdDrink).size();
        // The reply has to be waiting before the tap sends the request.
        queue(reply);
        tapSprite(s, sprite);
        return answered(standin::kCmdDrink, before + 1);
    }
    // Ticks until the replay has ended (the input lock released).
    bool replayEnds(DrinkScene* s) {
        // The count is also 0 before a replay starts, so this is meaningful only after throwWith()
        // or answered() has returned true; called earlier it would succeed at once.
        return screen.tickWithin(4000, [&] { return s->m_nInputLockCount == 0; });
    }
    opoint placeOf(DrinkScene* s, int base) {
        CABase* e = s->getBaseInLayout(0, base);
        // A missing element gives (-1, -1), so the caller's comparison fails instead of a null
        // pointer being read.
        return e != nullptr ? opoint(e->getX(), e->getY()) : opoint(-1, -1);
    }
};

TEST_F(BeautyGamesDrink, Showing) {
    SoundRecorder sounds;
    voices({G::kDrinker, 1003}, {7});
    {
        SCOPED_TRACE(
            "the beauty, her cups and favour, the energy, the hero mirrored and his name; the voice of kind 7");
        // Cleared right before the show, so the voice count below belongs to this show alone.
        SoundRecorder::clear();
        DrinkScene* s = show(G::kDrinker);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nBeautyId, G::kDrinker);
        EXPECT_EQ(data->m_nPendingBeautyId, G::kDrinker);
        // The sound's name joins the beauty's id and the kind of voice, here 1012 and 7.
        EXPECT_EQ(played("v1012_7"), 1);
        // The action is the last two digits of the id: 1012 % 100 = 12.
        EXPECT_TRUE(sameAction(s->m_pBeautyFigure, projectAction(566, G::kDrinker % 100)));
        CABase* figureArea = s->getBaseInLayout(0, DrinkScene::kBeautyFigureBase);
        EXPECT_EQ(s->m_pBeautyFigure->getX(), figureArea->getX());
        EXPECT_EQ(s->m_pBeautyFigure->getWidth(), figureArea->getWidth());
        // The number of cups is itself the action index, so a change of count shows as a change of
        // action.
        EXPECT_TRUE(sameAction(s->m_pBeautyCups, projectAction(725, G::kDrinkerBeautyCups)));
        EXPECT_TRUE(sameAction(s->m_pPlayerCups, projectAction(724, G::kDrinkerSelfCups)));
        EXPECT_EQ(s->m_pBeautyCups->getX(), placeOf(s, DrinkScene::kBeautyCupsBase).x);
        EXPECT_EQ(s->m_pPlayerCups->getY(), placeOf(s, DrinkScene::kPlayerCupsBase).y);
        EXPECT_EQ(s->m_pFavourBar->m_llMaxVal, G::kDrinkerMax);
        EXPECT_EQ(s->m_pFavourBar->m_llCurVal, G::kDrinkerFavour);
        EXPECT_TRUE(s->m_pFavourBar->m_bValTextVisible);
        EXPECT_EQ(textOf(s->m_pEnergyText), std::to_string(data->m_stProfile.energy));
        EXPECT_EQ(textOf(s->m_pBeautyNameText), "酒仙");
        const std::string all = screen.joinedTexts(s);
        for (const char* label : {"精力", "每次消耗精力1"})
            EXPECT_NE(all.find(label), std::string::npos) << label;
        // The own hero of the team, his portrait of his star, mirrored about its middle.
        ConfigManager* config = screen.root()->getConfigManager();
        ASSERT_NE(s->m_pGeneralFigure, nullptr);
        const int32_t star = data->m_stLoginData.generals.at(SmallWorld::kHeroId).star;
        // Stars 1 to 4 select objects 546 to 549; any other value falls back to 550.
        const int portraits = star >= 1 && star <= 4 ? 545 + star : 550;
        EXPECT_TRUE(sameAction(s->m_pGeneralFigure, projectAction(portraits, SmallWorld::kHeroId - 10000)));
        EXPECT_FLOAT_EQ(s->m_pGeneralFigure->getScaleX(), -1.0f);
        EXPECT_EQ(s->m_pGeneralFigure->getX(), placeOf(s, DrinkScene::kGeneralFigureBase).x);
        const int32_t colour = config->getPetNameColor(SmallWorld::kHeroId, 0);
        // The name's markup below prints the colour as a signed decimal. A colour that is not
        // negative would leave that form untested, so the case stops here.
        ASSERT_LT(colour, 0) << "an opaque colour reads negative when signed";
        EXPECT_EQ(textOf(s->m_pGeneralNameText), "[meta fontSize=\"20\" fontColor=\"" + std::to_string(colour) +
                                                     "\" /]" + data->m_stProfile.roleName + " ");
        // The plates stand 10 above the names and draw under them.
        EXPECT_EQ(s->m_pBeautyNamePlate->getY(), placeOf(s, DrinkScene::kBeautyNameBase).y - 10);
        EXPECT_LT(s->getComponentIndexOf(s->m_pBeautyNamePlate), s->getComponentIndexOf(s->m_pBeautyNameText));
        EXPECT_LT(s->getComponentIndexOf(s->m_pGeneralNamePlate), s->getComponentIndexOf(s->m_pGeneralNameText));
    }
    {
        SCOPED_TRACE("beauty 1003 is action 3 of figure set 1");
        DrinkScene* s = show(1003);
        EXPECT_TRUE(sameAction(s->m_pBeautyFigure, projectAction(566, 3)));
        EXPECT_EQ(s->m_nBeautyId, 1003);
    }
    {
        SCOPED_TRACE("a limit of 0 and no wine record show no cup counters; no favour entry shows 0");
        DrinkScene* s = show(BeautyPlayer::kHalfFavour);
        EXPECT_EQ(s->m_pBeautyCups, nullptr);
        EXPECT_EQ(s->m_pPlayerCups, nullptr);
        // The entry is removed for the second show and written back below. The scene has to be
        // shown again for the missing entry to take effect.
        data->m_stProfile.beautyFavors.erase(G::kQuizzer);
        s = show(G::kQuizzer);
        EXPECT_EQ(s->m_pBeautyCups, nullptr);
        EXPECT_EQ(s->m_pFavourBar->m_llCurVal, 0);
        data->m_stProfile.beautyFavors[G::kQuizzer] = G::kQuizzerFavour;
        EXPECT_TRUE(piecesOn(s, 724).empty()) << "the last beauty's counters are gone";
    }
    {
        SCOPED_TRACE("favour above the maximum shows the maximum");
        DrinkScene* s = show(BeautyPlayer::kOverFull);
        EXPECT_EQ(s->m_pFavourBar->m_llCurVal, BeautyPlayer::kOverFullMax);
    }
    {
        SCOPED_TRACE("no own hero in the team: no general figure, an empty name; the rest as usual and a throw goes");
        // The whole team is copied, since removing slots loses both their contents and their
        // order; the copy goes back at the end of the case.
        const std::vector<ORVL::TTeamGeneralDb> team = data->m_stLoginData.team;
        auto& slots = data->m_stLoginData.team;
        // isNaturalPet() is what tells the own hero's slot from the others here.
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const ORVL::TTeamGeneralDb& t) { return CommData::isNaturalPet(t.generalId); }),
                    slots.end());
        // Other generals have to remain, or the case would test an empty team instead of one
        // without the own hero.
        ASSERT_FALSE(slots.empty());
        DrinkScene* s = show(G::kDrinker);
        EXPECT_EQ(s->m_pGeneralFigure, nullptr);
        EXPECT_EQ(textOf(s->m_pGeneralNameText), "");
        EXPECT_NE(s->m_pBeautyFigure, nullptr);
        EXPECT_NE(s->m_pBeautyCups, nullptr);
        EXPECT_EQ(s->m_pFavourBar->m_llMaxVal, G::kDrinkerMax);
        // The replay ends with a refresh of the scene, which is a second chance for a general's
        // figure to appear; the null check is repeated after it.
        ASSERT_TRUE(
            throwWith(s, DrinkScene::kGestureZeroSprite, standin::drinkReply(0, 35, after(G::kDrinker, 35, 1, 3))));
        EXPECT_TRUE(replayEnds(s));
        EXPECT_EQ(s->m_pGeneralFigure, nullptr) << "the refresh at the end keeps the side empty";
        data->m_stLoginData.team = team;
        // The throw brought favour 35 and new cup counts, which the later tables' figures do not
        // expect.
        resetDrinker();
    }
}

TEST_F(BeautyGamesDrink, ReplayOfEachOutcome) {
    // The counts after the throw follow from who drinks: 1 and 3 when only she does, 2 and 2 when
    // only he does, 2 and 3 when both do. The outcome is also the action index of the banner, and
    // the two gestures are action indexes of the hands' object.
    const struct Row {
        const char* name;
        int sprite; // the gesture tapped
        int16_t outcome;
        int mine, hers; // gestures
        bool herCup, hisCup;
        const char* bubble;
        int32_t self, beauty; // cups after
    } rows[] = {
        {"outcome 0 with button 5: her gesture 1, a cup only on her track", DrinkScene::kGestureZeroSprite, 0, 0, 1,
         true, false, "哇哈哈！我赢了！快喝！快喝！", 1, 3},
        {"outcome 1 with button 4: her gesture 0, a cup only on his mirrored track", DrinkScene::kGestureOneSprite, 1,
         1, 0, false, true, "被你看破了，好！我罚一杯！", 2, 2},
        {"outcome 2 with button 6: the same gesture, cups on both tracks", DrinkScene::kGestureTwoSprite, 2, 2, 2, true,
         true, "咱两真是心有灵犀，都喝一杯！", 2, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        resetDrinker();
        // Shown again after the reset, so that each row starts from the same cups and favour
        // rather than from what the row before left.
        DrinkScene* s = show(G::kDrinker);
        ASSERT_TRUE(
            throwWith(s, r.sprite, standin::drinkReply(r.outcome, 35, after(G::kDrinker, 35, r.self, r.beauty))));
        // The replay starts with the first frame after the reply.
        const uint64_t start = screen.now();
        const auto sent = lastRecord<ORVL::TComposeBeautyParamIn>(standin::kCmdDrink);
        EXPECT_EQ(sent.beautyId, G::kDrinker);
        // The uid travels as decimal text, not as a number.
        EXPECT_EQ(sent.uid, std::to_string(data->m_stLoginParam.uid));
        EXPECT_EQ(s->m_nGestureId, r.sprite);
        EXPECT_EQ(s->m_nResult, r.outcome);
        // One lock is held for the whole replay; its release is what replayEnds() waits for.
        EXPECT_EQ(s->m_nInputLockCount, 1);

        // Both hands at once: hers at (x - 20, y) of element 3, his mirrored 20 past the layout's width.
        std::vector<CAction*> hers = copiesOn(s, DrinkScene::kHandsObject, r.hers);
        std::vector<CAction*> mine = copiesOn(s, DrinkScene::kHandsObject, r.mine);
        // When both show the same gesture, the two look-ups above return the same pair of copies.
        // They are told apart by scale, the mirrored one with the negative scale being his.
        if (r.hers == r.mine) {
            ASSERT_EQ(hers.size(), 2u);
            // mine is taken first, because cutting hers down to one element drops the second copy.
            mine = {hers[1]};
            hers = {hers[0]};
            if (hers[0]->getScaleX() < 0)
                std::swap(hers, mine);
        }
        ASSERT_EQ(hers.size(), 1u);
        ASSERT_EQ(mine.size(), 1u);
        const opoint herAnchor = placeOf(s, DrinkScene::kBeautyHandBase);
        EXPECT_EQ(hers[0]->getX(), herAnchor.x - 20);
        EXPECT_EQ(hers[0]->getY(), herAnchor.y);
        EXPECT_FLOAT_EQ(hers[0]->getScaleX(), 1.0f);
        // The position below is worked out from this width: 390 + 20 = 410. In a layout of another
        // width the number would mean nothing, hence the assertion.
        ASSERT_EQ(s->getScene()->getWidth(), 390) << "the demo layout";
        EXPECT_EQ(mine[0]->getX(), 410);
        EXPECT_EQ(mine[0]->getY(), placeOf(s, DrinkScene::kPlayerHandBase).y);
        EXPECT_FLOAT_EQ(mine[0]->getScaleX(), -1.0f);
        // At the start neither a cup nor a banner may be on the screen; both have their own
        // moments later in the replay.
        EXPECT_TRUE(copiesOn(s, DrinkScene::kHandsObject, DrinkScene::kCupAction).empty());
        EXPECT_TRUE(piecesOn(s, DrinkScene::kBannerObject).empty());

        // Swallowed while the replay runs: a gesture, the back sprite, the back key.
        const size_t sends = requestsOf(standin::kCmdDrink).size();
        tapSprite(s, DrinkScene::kGestureOneSprite);
        tapSprite(s, DrinkScene::kBackSprite);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // The same scene still standing shows that neither the back sprite nor the back key got
        // through.
        ASSERT_EQ(drink(), s);
        EXPECT_EQ(requestsOf(standin::kCmdDrink).size(), sends);

        // The hands take 0.8 s; then the cups, where drunk.
        tickFor(start + 850 - screen.now());
        // Looked at 850 ms after the start, just past the hands and still before the banner. The
        // two flags add up to 1, 1 and 2 cups for the three rows.
        const std::vector<CAction*> cups = copiesOn(s, DrinkScene::kHandsObject, DrinkScene::kCupAction);
        EXPECT_EQ(cups.size(), static_cast<size_t>(r.herCup) + static_cast<size_t>(r.hisCup));
        for (CAction* cup : cups) {
            // The scale tells whose cup it is, so a cup on the wrong side fails the next check
            // even when the total is right.
            const bool his = cup->getScaleX() < 0;
            EXPECT_TRUE(his ? r.hisCup : r.herCup);
            const opoint at = placeOf(s, his ? DrinkScene::kPlayerCupBase : DrinkScene::kBeautyCupBase);
            EXPECT_EQ(cup->getX(), at.x);
            EXPECT_EQ(cup->getY(), at.y);
        }
        EXPECT_TRUE(piecesOn(s, DrinkScene::kBannerObject).empty()) << "no banner before 1.0 s";

        // The banner of the outcome 1.0 s after the hands.
        tickFor(start + 1100 - screen.now());
        // Looked at 1100 ms after the start, 100 ms past the banner's moment. Searching by action
        // shows that it is the banner of this outcome; the count by object below shows that it is
        // the only one.
        const std::vector<CAction*> banner = copiesOn(s, DrinkScene::kBannerObject, r.outcome);
        ASSERT_EQ(banner.size(), 1u);
        EXPECT_EQ(banner[0]->getX(), placeOf(s, DrinkScene::kBannerBase).x);
        EXPECT_EQ(piecesOn(s, DrinkScene::kBannerObject).size(), 1u);
        // The banner does not end the replay, so input is still locked here.
        EXPECT_EQ(s->m_nInputLockCount, 1);

        // The end: the lock released, the pieces gone, the buttons back, the bubble.
        ASSERT_TRUE(replayEnds(s));
        EXPECT_TRUE(piecesOn(s, DrinkScene::kHandsObject).empty());
        EXPECT_TRUE(piecesOn(s, DrinkScene::kBannerObject).empty());
        EXPECT_EQ(gestureFrames(s), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(bubbleText(s), r.bubble);
        // The favour went from 30 to 35, a rise too small to be split.
        EXPECT_EQ(toast(), "酒仙对你的好感度增加5");
        EXPECT_TRUE(sameAction(s->m_pPlayerCups, projectAction(724, r.self))) << "the counters redrawn";
        EXPECT_TRUE(sameAction(s->m_pBeautyCups, projectAction(725, r.beauty)));
        // This flag is set in the case where the favour reaches her maximum with a rise above 60;
        // a rise of 5 leaves it off.
        EXPECT_FALSE(s->m_bDrunkBonus);
        // A toast left open would be read by the next check of toast() as its own.
        Toast::hide();
        // Taps work again.
        resetDrinker();
        queue(standin::drinkReply(0, 35, data->m_stProfile));
        tapSprite(s, DrinkScene::kGestureZeroSprite);
        // Sent again from the same scene, without a new show, which proves that the replay gave
        // the input back.
        EXPECT_TRUE(answered(standin::kCmdDrink, sends + 1));
        EXPECT_TRUE(replayEnds(s));
        Toast::hide();
    }
}

TEST_F(BeautyGamesDrink, FavourRisesAndTheFullPopUp) {
    {
        SCOPED_TRACE("30 to 95: 5 at once, 60 3 s later; her maximum reached: the pop-up after the toast");
        resetDrinker();
        DrinkScene* s = show(G::kDrinker);
        // The rise is 95 - 30 = 65, which is shown as 65 - 60 = 5 first and the 60 later. The new
        // favour also equals her maximum, which is what opens the pop-up.
        ASSERT_TRUE(throwWith(s, DrinkScene::kGestureZeroSprite,
                              standin::drinkReply(0, G::kDrinkerMax, after(G::kDrinker, G::kDrinkerMax, 1, 3))));
        ASSERT_TRUE(replayEnds(s));
        EXPECT_EQ(toast(), "酒仙对你的好感度增加5");
        EXPECT_TRUE(s->m_bDrunkBonus);
        EXPECT_EQ(s->m_nFavour, G::kDrinkerMax);
        ASSERT_NE(s->m_pFullFavourPanel, nullptr);
        // The pop-up is already open when the lock is released, while the second toast is still to
        // come.
        EXPECT_TRUE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(panelTitle(s->m_pFullFavourPanel), "酒仙对你好感度已满");
        EXPECT_EQ(panelText(s->m_pFullFavourPanel), "可前往与其缠绵");
        // A touch beside the panel must not close it; one of its buttons has to be tapped.
        EXPECT_FALSE(s->m_pFullFavourPanel->m_bTouchOutHide);
        EXPECT_EQ(s->m_pFavourBar->m_llCurVal, G::kDrinkerMax);
        // 2900 ms is just short of the 3 s delay and the next 200 ms go past it, so the two checks
        // enclose the moment of the second toast. The first check rejects only the second text, as
        // it does not matter whether the first toast is still open.
        tickFor(2900);
        EXPECT_NE(toast(), "酒仙对你的好感度增加60");
        tickFor(200);
        EXPECT_EQ(toast(), "酒仙对你的好感度增加60");
        Toast::hide();
        tapPanelButton(s->m_pFullFavourPanel, 1);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
    }
    {
        SCOPED_TRACE("30 to 90: one toast of 60, no pop-up, nothing 3 s later");
        resetDrinker();
        DrinkScene* s = show(G::kDrinker);
        ASSERT_TRUE(
            throwWith(s, DrinkScene::kGestureOneSprite, standin::drinkReply(1, 90, after(G::kDrinker, 90, 2, 2))));
        ASSERT_TRUE(replayEnds(s));
        EXPECT_EQ(toast(), "酒仙对你的好感度增加60");
        EXPECT_FALSE(s->m_bDrunkBonus);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
        Toast::hide();
        // Long enough to pass the 3 s at which a second toast would appear.
        tickFor(3200);
        EXPECT_EQ(toast(), "");
    }
    {
        SCOPED_TRACE("a throw that raises nothing toasts nothing and opens no pop-up, even with the favour at the top");
        resetDrinker();
        DrinkScene* s = show(G::kDrinker);
        // The reply repeats the favour she already has, so the rise is 0 although the cups change.
        queue(standin::drinkReply(2, G::kDrinkerFavour, after(G::kDrinker, G::kDrinkerFavour, 2, 3)));
        // Tapped while her maximum is still above her favour. Had it fallen before the tap, the
        // check before a throw would have opened the pop-up and sent nothing.
        tapSprite(s, DrinkScene::kGestureTwoSprite);
        // The maximum falls to her favour while the request is out.
        data->m_stConfData.beauties[G::kDrinker].favourNeeded = G::kDrinkerFavour;
        // The third request of this test, after one throw in each of the two cases above.
        ASSERT_TRUE(answered(standin::kCmdDrink, 3));
        ASSERT_TRUE(replayEnds(s));
        EXPECT_EQ(toast(), "");
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(bubbleText(s), "咱两真是心有灵犀，都喝一杯！");
        // The configuration is shared too, and resetDrinker() does not cover it.
        data->m_stConfData.beauties[G::kDrinker].favourNeeded = G::kDrinkerMax;
    }
}

TEST_F(BeautyGamesDrink, ChecksBeforeAThrow) {
    {
        SCOPED_TRACE("a limit of 0 sends whatever the cups");
        DrinkScene* s = show(BeautyPlayer::kHalfFavour);
        // The reply puts cups of 5 and 6 into the profile; without a limit these numbers hold
        // nothing back.
        ASSERT_TRUE(throwWith(s, DrinkScene::kGestureZeroSprite,
                              standin::drinkReply(0, 55, after(BeautyPlayer::kHalfFavour, 55, 5, 6))));
        EXPECT_EQ(lastRecord<ORVL::TComposeBeautyParamIn>(standin::kCmdDrink).beautyId, BeautyPlayer::kHalfFavour);
        EXPECT_TRUE(replayEnds(s));
        Toast::hide();
    }
    const struct Row {
        const char* name;
        int16_t beauty;
        const char* toast;
    } refused[] = {
        {"the player's cups at the limit, hers below it", G::kSelfDrunk, "哥哥你今天已经喝醉了，请明天再来吧"},
        {"her cups at the limit, his below it", G::kBeautyDrunk, "哥哥我喝醉了，明天再喝吧！"},
    };
    for (const Row& r : refused) {
        SCOPED_TRACE(r.name);
        DrinkScene* s = show(r.beauty);
        // Counted after the show, so that any request sent from here on comes from the tap. A
        // refused tap must leave the count as it is.
        const size_t sends = requestsOf(standin::kCmdDrink).size();
        tapSprite(s, DrinkScene::kGestureOneSprite);
        screen.tick(2);
        EXPECT_EQ(toast(), r.toast);
        EXPECT_EQ(requestsOf(standin::kCmdDrink).size(), sends);
        // The buttons stay at frame 0, unlike a tap that is sent, after which the chosen one
        // stands at frame 1.
        EXPECT_EQ(gestureFrames(s), (std::vector<int>{0, 0, 0}));
        EXPECT_NE(s->m_nGestureId, DrinkScene::kGestureOneSprite) << "a refused tap chooses no gesture";
        Toast::hide();
    }
    {
        SCOPED_TRACE("favour at the maximum: the pop-up, nothing sent; button 2 hides it, button 0 goes back");
        // One count serves the whole case: neither of the taps below may send, nor may the panel's
        // buttons.
        const size_t sends = requestsOf(standin::kCmdDrink).size();
        DrinkScene* s = show(BeautyPlayer::kReady);
        tapSprite(s, DrinkScene::kGestureTwoSprite);
        ASSERT_NE(s->m_pFullFavourPanel, nullptr);
        EXPECT_TRUE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(panelTitle(s->m_pFullFavourPanel),
                  data->m_stConfData.beauties.at(BeautyPlayer::kReady).name + "对你好感度已满");
        EXPECT_EQ(requestsOf(standin::kCmdDrink).size(), sends);
        // Index 1 hides the panel and stays in the scene; index 0, tapped further down, hides it
        // and leaves.
        tapPanelButton(s->m_pFullFavourPanel, 1);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(drink(), s);
        tapSprite(s, DrinkScene::kGestureZeroSprite);
        EXPECT_TRUE(panelOpen(s->m_pFullFavourPanel)) << "shown again on the next tap";
        tapPanelButton(s->m_pFullFavourPanel, 0);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
        // Checked before use, because the next line reads the scene's index through this pointer.
        ASSERT_NE(placeholder(), nullptr) << "back to the scene before";
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
        EXPECT_EQ(requestsOf(standin::kCmdDrink).size(), sends);
    }
    {
        SCOPED_TRACE("favour above the maximum is full too; platform 5019 recruits");
        const int32_t saved = screen.root()->m_nSdkPlatformId;
        screen.root()->m_nSdkPlatformId = 101;
        // The id set above reaches the scene through getPlatformID(). Without this check a changed
        // mapping would show up only as a wrong text in the panel.
        ASSERT_EQ(data->getPlatformID(), DrinkScene::kRecruitPlatform);
        DrinkScene* s = show(BeautyPlayer::kOverFull);
        tapSprite(s, DrinkScene::kGestureZeroSprite);
        ASSERT_NE(s->m_pFullFavourPanel, nullptr);
        EXPECT_EQ(panelText(s->m_pFullFavourPanel), "可前往将其招募");
        // Restored before the second tap, so the same scene shows the other text. The text is
        // therefore chosen at each opening and not once when the panel is made.
        screen.root()->m_nSdkPlatformId = saved;
        tapPanelButton(s->m_pFullFavourPanel, 1);
        tapSprite(s, DrinkScene::kGestureZeroSprite);
        EXPECT_EQ(panelText(s->m_pFullFavourPanel), "可前往与其缠绵");
        tapPanelButton(s->m_pFullFavourPanel, 1);
    }
    {
        SCOPED_TRACE("a beauty without a favour entry after one at her maximum: her favour counts as 0");
        // This scene comes first on purpose: if its full favour were carried over to the next
        // show, the drinker's throw would be stopped by the pop-up.
        DrinkScene* s = show(BeautyPlayer::kOverFull);
        tapSprite(s, DrinkScene::kGestureZeroSprite);
        ASSERT_TRUE(panelOpen(s->m_pFullFavourPanel));
        tapPanelButton(s->m_pFullFavourPanel, 1);
        resetDrinker();
        // Removed after resetDrinker(), which writes the entry.
        data->m_stProfile.beautyFavors.erase(G::kDrinker);
        s = show(G::kDrinker);
        ASSERT_TRUE(
            throwWith(s, DrinkScene::kGestureZeroSprite, standin::drinkReply(0, 10, after(G::kDrinker, 10, 1, 3))));
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel)) << "the throw went";
        ASSERT_TRUE(replayEnds(s));
        // With no entry the rise counts from 0, so a favour of 10 is a rise of 10.
        EXPECT_EQ(toast(), "酒仙对你的好感度增加10");
        Toast::hide();
        resetDrinker();
    }
    {
        SCOPED_TRACE("the back sprite goes back");
        DrinkScene* s = show(G::kDrinker);
        tapSprite(s, DrinkScene::kBackSprite);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
    }
}

TEST_F(BeautyGamesDrink, Replies) {
    {
        SCOPED_TRACE("171: the energy panel of kind 1 and no dialog");
        resetDrinker();
        DrinkScene* s = show(G::kDrinker);
        // The refusal carries the code for missing energy, which the scene answers with its own
        // panel instead of the error text of other codes.
        ASSERT_TRUE(throwWith(s, DrinkScene::kGestureZeroSprite,
                              standin::beautyGamesRefusal(standin::kCmdDrink, standin::kOutOfEnergyCode)));
        ASSERT_NE(s->m_pAddEnergyPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAddEnergyPanel));
        EXPECT_EQ(s->m_pAddEnergyPanel->m_nType, 1);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_EQ(s->m_nInputLockCount, 0) << "no replay";
        // The scene's pop-ups are taken down, so the dialog of the next case is not mixed up with
        // this panel.
        s->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("another code: the error text with 11001 and 12009, the buttons back at frame 0");
        DrinkScene* s = show(G::kDrinker);
        ASSERT_TRUE(throwWith(s, DrinkScene::kGestureOneSprite, standin::beautyGamesRefusal(standin::kCmdDrink, 1234)));
        // A refusal from the server puts the chosen button back, whereas the lost transfer in the
        // next case leaves it at frame 1.
        EXPECT_EQ(gestureFrames(s), (std::vector<int>{0, 0, 0}));
        confirmError(s, 1234);
        EXPECT_EQ(s->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("a lost transfer (13000): the error text once, the chosen button keeps frame 1");
        DrinkScene* s = show(G::kDrinker);
        // The first send plus its retries: with a retry limit of 2 that would be 3 failing
        // replies. With fewer queued, a retry would not meet the fault and the transfer would not
        // count as lost.
        const int sends = screen.root()->m_pProtocolTransfer->m_nMaxRetry + 1;
        for (int i = 0; i < sends; ++i)
            queue(standin::lostTransfer(standin::kCmdDrink, standin::Fault::Http500));
        const size_t before = requestsOf(standin::kCmdDrink).size();
        tapSprite(s, DrinkScene::kGestureOneSprite);
        // Waits for the last retry too, because the error is reported after all sends have failed.
        ASSERT_TRUE(answered(standin::kCmdDrink, before + static_cast<size_t>(sends)));
        EXPECT_EQ(gestureFrames(s), (std::vector<int>{0, 1, 0}));
        confirmError(s, -1);
        // The retries must not each leave a dialog behind, so none may remain once the one has
        // been confirmed.
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "one dialog only";
    }
    {
        SCOPED_TRACE("89 refreshes the scene and answers as the energy panel does");
        DrinkScene* s = show(G::kDrinker);
        // The request's fields stay at their defaults; the queued reply decides what comes back.
        ORVL::TUseResumeEnergyItemParamIn refill;
        queue(standin::resumeEnergyReply(5));
        sendAsWidget(standin::kCmdResumeEnergy, refill);
        // Set directly while the request is out. The scene is not told about it, so the text 42
        // can appear only through the refresh that the reply causes.
        data->m_stProfile.energy = 42;
        ASSERT_TRUE(answered(standin::kCmdResumeEnergy, 1));
        EXPECT_EQ(textOf(s->m_pEnergyText), "42");
        // The 5 comes from the reply and is unrelated to the 42 written into the profile.
        EXPECT_EQ(toast(), "恭喜您增加了5点精力");
        Toast::hide();
        queue(standin::beautyInteractRefusal(standin::kCmdResumeEnergy, 1234));
        // Sent a second time with the same request but a refusal as the answer, to reach the error
        // branch of the same handler.
        sendAsWidget(standin::kCmdResumeEnergy, refill);
        ASSERT_TRUE(answered(standin::kCmdResumeEnergy, 2));
        confirmError(s, 1234);
    }
}

// Both games on a project whose scenes 183 and 184 have no placed element and
// whose objects of the games have no action: every look-up that finds nothing
// logs its scene and id, nothing is dereferenced, and a throw and an answer still
// run to their ends (the replay of nothing lasts the banner's delay).
class BeautyGamesBare : public GamesScreenTest {
protected:
    void editOptions(screentest::ScreenHarness::Options& options) override {
        // The project is changed through the harness options, so the scenes are built from the
        // stripped data from the start.
        options.editDemoProject = [](StudioProject& p) {
            // The ids are used as indexes, so each is checked against the size before the access.
            for (int id : {DrinkScene::kStudioScene, AnswerScene::kStudioScene})
                if (id < static_cast<int>(p.scenes.size()))
                    for (StudioMapLayer& layer : p.scenes[id].layers)
                        layer.placements.clear();
            // Only the actions are cleared and the objects themselves stay. A look-up by object
            // therefore succeeds while one by action fails, two different paths that the expected
            // log lines tell apart.
            for (int id : {DrinkScene::kNamePlateObject, DrinkScene::kPlayerCupsObject, DrinkScene::kBeautyCupsObject,
                           DrinkScene::kHandsObject, DrinkScene::kBannerObject, AnswerScene::kOutcomeObject,
                           AnswerScene::kOrnamentAObject, AnswerScene::kOrnamentBObject, 393, 394, 395, 396, 566})
                if (id < static_cast<int>(p.sprites.size()))
                    p.sprites[id].actions.clear();
        };
    }
};

TEST_F(BeautyGamesBare, AProjectLackingTheArt) {
    // Capturing starts before the first show, because the look-ups that fail while a scene is
    // being built write their lines then.
    testing::internal::CaptureStderr();
    DrinkScene* s = showGame<DrinkScene>(SCENE_DRINK, G::kDrinker);
    ASSERT_NE(s, nullptr);
    for (CABase* button : s->m_pGestureButtons)
        EXPECT_EQ(button, nullptr);
    EXPECT_EQ(s->m_pBeautyFigure, nullptr);
    EXPECT_EQ(s->m_pBeautyCups, nullptr);
    EXPECT_EQ(s->m_pBeautyNamePlate, nullptr);
    // With no buttons placed there is nothing to hit; the taps have to pass without effect.
    for (int x : {20, 300, 600})
        screen.tap(x, 400);
    screen.tick();
    // No button can be tapped here, so the gesture is set by hand and the request sent directly,
    // the two things a tap would have done.
    s->m_nGestureId = DrinkScene::kGestureZeroSprite;
    queue(standin::drinkReply(2, 40, data->m_stProfile));
    s->sendDrinkRequest(G::kDrinker);
    ASSERT_TRUE(answered(standin::kCmdDrink, 1));
    // The lock is taken even though there is nothing to show, so the replay still has to release
    // it.
    EXPECT_EQ(s->m_nInputLockCount, 1);
    ASSERT_TRUE(screen.tickWithin(2000, [&] { return s->m_nInputLockCount == 0; }));
    EXPECT_EQ(bubbleText(s), "咱两真是心有灵犀，都喝一杯！");
    // Called directly, since neither the pop-up of full favour nor the energy panel comes up in
    // this run by itself.
    s->showDrinkDialog();
    s->showAddEneryPanel();
    screen.tick();

    // Queued before the show, because the quiz asks for its first question by itself when it
    // opens.
    queue(standin::questionReply(G::question(2, 3, 2)));
    AnswerScene* q = showGame<AnswerScene>(SCENE_ANSWER, G::kQuizzer);
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(answered(standin::kCmdGetQuestion, 1));
    for (CSprite* button : q->m_pAnswerButtons)
        EXPECT_NE(button, nullptr) << "an object without actions still copies";
    EXPECT_EQ(q->m_pBeautyFigure, nullptr);
    queue(standin::answerReply(true, G::kQuizzerFavour + 5, G::question(3, 4, 3)));
    // Called directly instead of tapping an answer, as the layout has no places for the buttons.
    q->selAnswer(2);
    ASSERT_TRUE(answered(standin::kCmdAnswer, 1));
    // Waits for both: the lock is free again and the delay to the next question is already
    // running. The lock alone would also be free before the answer's animation starts.
    ASSERT_TRUE(screen.tickWithin(500, [&] { return q->m_nInputLockCount == 0 && q->m_nNextQuestionDelay > 0; }));
    // The delay is 50 frames; two more leave room for the new question to be set.
    screen.tick(52);
    // The number 3 belongs to the question carried by the answer's reply, so the first one has
    // been replaced. The colour is printed unsigned here, unlike the hero's name in the drinking
    // game.
    EXPECT_EQ(textOf(q->m_pQuestionText), "[meta fontSize=\"20\" fontColor=\"4294967295\" /]问题3");
    // Read once both games have run, so the one text holds the lines of both scenes.
    const std::string log = testing::internal::GetCapturedStderr();
    // A sample of each kind of failed look-up: element, sprite by type and action. Action 12 of
    // object 566 is the drinker's figure, 1012 % 100, and action 2 of object 725 is her count of
    // cups.
    for (const char* line :
         {"studio scene 183 has no layout element 3 on layer 0", "studio scene 183 has no layout element 18 on layer 0",
          "studio scene 183 has no layout element 22 on layer 0", "studio scene 183 has no sprite of type 5",
          "studio scene 184 has no layout element 15 on layer 0", "studio sprite 1008 has no action 0",
          "studio sprite 566 has no action 12", "studio sprite 725 has no action 2"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

} // namespace
} // namespace gamesscene
