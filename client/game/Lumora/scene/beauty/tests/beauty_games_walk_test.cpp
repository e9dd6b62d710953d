// The beauty games' walk on "play" as it stands, as a player takes it: the
// home's beauty button opens the hall, a tile the interaction scene; there the
// intimacy tab's drinking button opens the drinking game for play's drinking
// beauty, two throws (36) go out and play through their replays on the test
// clock as play's turn answers them, and the back key returns; the quiz button
// opens the quiz for play's quiz beauty, its question (38) of three answers is
// answered (39) and judged with its animation, the next question follows, and
// the back key returns. Then the harness shows the courtyard (nothing opens it
// yet): a closed card opens (42) and the open-all button opens the rest (44).
// The drinking game during a replay and as he drinks, the quiz with its
// question of three answers and the courtyard's cards are kept as screenshots
// under screenshots/beauty/.
#include "interact_walk.h"

#include <algorithm>

#include "AnswerScene.h"
#include "BeautyCommBar.h"
#include "BeautyGameMsg.h"
#include "BeautyOXPanel.h"
#include "CAction.h"
#include "CProject.h"
#include "ChatPaoPao.h"
#include "CourtyardItem.h"
#include "CourtyardScene.h"
#include "DrinkScene.h"
#include "EnergyBar.h"
#include "InteractScene.h"
#include "StandinBeautyGamesScenario.h"
#include "StandinBeautyInteractScenario.h"
#include "StandinCourtyardScenario.h"
#include "StudioFormat.h"
#include "TextItem.h"

namespace halltest {
namespace {

// The courtyard's single and open-all plate requests.
const uint32_t kGamesWalkOpenPlate = 42;
const uint32_t kGamesWalkOpenAll = 44;

// The fixture adds scene getters and readers to the interaction walk's helpers. The single test
// below is one continuous walk, so a step relies on the scene, the profile and the request counts
// left by the step before it. Steps cannot be reordered or run alone.
class BeautyGamesWalkTest : public InteractWalkTest {
protected:
    // The colour of the courtyard's background picture.
    static constexpr uint32_t kCourtyardGround = 0x1E2A22;
    // The shot is returned as well as kept, because the courtyard step reads pixels from it.
    ScreenHarness::Shot shoot(const std::string& name) { return shootAfter(1, name); }
    DrinkScene* drink() { return screen.currentScene<DrinkScene>(SCENE_DRINK); }
    AnswerScene* quiz() { return screen.currentScene<AnswerScene>(SCENE_ANSWER); }
    // The scene's children copying any action of the project object (or only that one).
    size_t piecesOf(Component* s, int object, int action = -1) {
        // An object that is absent from the project gives a null sprite and so a count of 0. For
        // that reason the steps below wait for counts of 1 or 2, which a missing object can't
        // satisfy.
        CABase* sprite = screen.mainProject()->GetObject(object, TYPE_SPRITE);
        size_t n = 0;
        for (int i = 0; i < s->getComponentsCount(); ++i) {
            // Children that are not actions become null here, and the loop's condition then passes
            // over them.
            auto* a = dynamic_cast<CAction*>(s->getComponent(i));
            for (int k = 0; a != nullptr && sprite != nullptr && k < sprite->m_nActionCount; ++k)
                n += (action < 0 || k == action) && a->m_nId == sprite->GetAction(k)->m_nId &&
                     a->m_nType == sprite->GetAction(k)->m_nType;
        }
        // The result counts matches, not children: a child adds one for each action of the object
        // with its id and type. Both hands on show therefore give 2, and asking for a single
        // action, as for his cup, narrows the count to 1.
        return n;
    }
    // Finds a label's text whether the label holds it itself or spreads it over child labels, by
    // joining the children in order and descending as deep as needed. A label with its own string
    // ends the descent, and a child that is no label adds an empty string. The quiz checks search
    // the joined text for a part, so line splits don't matter.
    static std::string textOf(StringItem* label) {
        if (label == nullptr)
            return "";
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            joined += textOf(dynamic_cast<StringItem*>(label->getComponent(i)));
        return joined;
    }
    // A beauty without a row counts as 0. The lookup uses find so that reading the favour does not
    // add a row to the profile under test.
    int32_t favourOf(int16_t id) {
        auto it = data()->m_stProfile.beautyFavors.find(id);
        return it == data()->m_stProfile.beautyFavors.end() ? 0 : it->second;
    }
};

// Play answers the throws with its turns in sequence, the first lost by her and the second won, so
// the expectations depend on the number of throws made so far. The trace at the head of a block
// names the step in a failure message.
TEST_F(BeautyGamesWalkTest, OnPlay) {
    CNewHomeScene* home = enterHomePastFirstVisit();
    ASSERT_NE(home, nullptr);
    screen.setPixels(false);
    tapSprite(home, 5);
    screen.tick(2);
    ASSERT_NE(hall(), nullptr) << "the home's beauty button opens the hall";
    // The hall's own requests are let finish before the walk goes on to tap a tile.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick(2);
    {
        SCOPED_TRACE("a tile opens the interaction scene");
        HouseItem* tile = tileOf(1001);
        ASSERT_NE(tile, nullptr);
        tapTile(tile, tile->getWidth() / 2, tile->getHeight() / 2);
        screen.tick(2);
        ASSERT_NE(interact(), nullptr);
    }
    // This pointer is kept for the whole walk. After a game the back key must bring back this very
    // scene object, not a new one, and the later comparisons with it check that.
    InteractScene* s = interact();
    const int16_t drinker = standin::kPlayDrinker;
    {
        SCOPED_TRACE("the intimacy tab's drinking button opens the drinking game for her");
        // The drinking beauty is chosen by her icon inside the scene, so the tile tapped above
        // need not be hers.
        tapIcon(drinker);
        BeautyOXPanel* tab = s->m_pIntimacyPanel;
        ASSERT_TRUE(tab->isVisible());
        tapIn(tab, tab->m_pDrinkButton);
        screen.tick(2);
        DrinkScene* d = drink();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_nBeautyId, drinker);
        EXPECT_EQ(history().back(), SCENE_DRINK);
        EXPECT_NE(d->m_pBeautyCups, nullptr) << "her wine record has a limit";
    }
    DrinkScene* d = drink();
    {
        SCOPED_TRACE("a throw (36) that she loses: the replay on the test clock, then the toast and the bubble");
        // The favour is read before the throw because the check after the replay is on the
        // difference.
        const int32_t before = favourOf(drinker);
        tapSprite(d, DrinkScene::kGestureZeroSprite);
        // The second argument is a running total for the command, not a count of new answers: this
        // throw waits for 1 and the next one for 2.
        ASSERT_TRUE(pumpUntilAnswered(standin::kCmdDrink, 1));
        screen.tick(2);
        EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(standin::kCmdDrink).back()).beautyId, drinker);
        EXPECT_EQ(d->m_nResult, 0);
        // The input lock is held while the replay runs. Its return to 0 is what the steps below
        // take as the end of the replay.
        EXPECT_EQ(d->m_nInputLockCount, 1);
        EXPECT_EQ(piecesOf(d, DrinkScene::kHandsObject), 2u) << "both hands";
        // This shot has to come before the next wait, which ticks on until the hands are done.
        shoot("drink-replay");
        // The hands done, her cup and the banner under way.
        ASSERT_TRUE(screen.tickWithin(1200, [&] { return piecesOf(d, DrinkScene::kBannerObject) == 1; }));
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return d->m_nInputLockCount == 0; }));
        EXPECT_EQ(favourOf(drinker), before + standin::kPlayDrinkGain);
        // The 5 is written out in this text while the favour check uses kPlayDrinkGain, so a
        // change of that constant needs a change here too.
        EXPECT_EQ(toastText(), "钟灵对你的好感度增加5");
        // Her lost throw adds to beautyCups and the next throw, which she wins, adds to selfCups.
        // Both start from kPlayCupsDrunk.
        EXPECT_EQ(data()->m_stProfile.wines.at(drinker).beautyCups, standin::kPlayCupsDrunk + 1);
        ChatPaoPao* bubble = screen.find<ChatPaoPao>(d);
        ASSERT_NE(bubble, nullptr);
        EXPECT_STREQ(bubble->m_pTextItem->getString(), "哇哈哈！我赢了！快喝！快喝！");
        // The toast is taken down so that a later toast check can't read this text again.
        Toast::hide();
    }
    {
        SCOPED_TRACE("the next throw takes play's next turn: she wins and he drinks");
        tapSprite(d, DrinkScene::kGestureTwoSprite);
        ASSERT_TRUE(pumpUntilAnswered(standin::kCmdDrink, 2));
        screen.tick(2);
        EXPECT_EQ(d->m_nResult, 1);
        // His hand done, his cup (drawn mirrored) after it.
        ASSERT_TRUE(screen.tickWithin(
            1200, [&] { return piecesOf(d, DrinkScene::kHandsObject, DrinkScene::kCupAction) == 1; }));
        shoot("drink-his-cup");
        ASSERT_TRUE(screen.tickWithin(3000, [&] { return d->m_nInputLockCount == 0; }));
        EXPECT_EQ(data()->m_stProfile.wines.at(drinker).selfCups, standin::kPlayCupsDrunk + 1);
        Toast::hide();
    }
    {
        SCOPED_TRACE("the back key returns to the interaction scene");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(interact(), s);
    }
    const int16_t quizzer = standin::kPlayQuizzer;
    // The round is used in order, question 0 answered rightly and question 1 wrongly, so it needs
    // at least two entries.
    const std::vector<ORVL::TAnswerPoolCF> round = standin::playQuestions();
    {
        SCOPED_TRACE("the quiz button opens the quiz; its question (38) of three answers");
        // The same intimacy tab serves whichever beauty is selected, so her icon is tapped before
        // the quiz button.
        tapIcon(quizzer);
        BeautyOXPanel* tab = s->m_pIntimacyPanel;
        tapIn(tab, tab->m_pQuizButton);
        ASSERT_TRUE(pumpUntilAnswered(standin::kCmdGetQuestion, 1));
        screen.tick(2);
        AnswerScene* q = quiz();
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(standin::kCmdGetQuestion).back()).beautyId, quizzer);
        EXPECT_EQ(data()->m_stAnswerPool.id, round[0].id);
        EXPECT_EQ(data()->m_stAnswerPool.choiceCount, 3);
        // Buttons count from 0, so three answers show indexes 0 to 2 and leave index 3 hidden.
        EXPECT_TRUE(q->m_pAnswerButtons[2]->isVisible());
        EXPECT_FALSE(q->m_pAnswerButtons[3]->isVisible());
        shoot("quiz-three-answers");
    }
    AnswerScene* q = quiz();
    {
        SCOPED_TRACE("the right answer (39): the animation, the praise, the next question 50 frames later");
        // rightChoice counts from 1 and the buttons from 0: choice 2 is button 1. The answer sent
        // in the request counts from 1 again.
        tapComponent(q->m_pAnswerButtons[round[0].rightChoice - 1]);
        ASSERT_TRUE(pumpUntilAnswered(standin::kCmdAnswer, 1));
        screen.tick(2);
        const auto sent = recordOf<ORVL::TAnswerBeautyQuestionParamIn>(requestsOf(standin::kCmdAnswer).back());
        EXPECT_EQ(sent.questionId, round[0].id);
        EXPECT_EQ(sent.answer, round[0].rightChoice);
        EXPECT_TRUE(q->m_bCorrect);
        EXPECT_EQ(piecesOf(q, AnswerScene::kOutcomeObject), 1u);
        ASSERT_TRUE(screen.tickWithin(2000, [&] { return q->m_nInputLockCount == 0; }));
        // The praise stands in the question's own label, so it must be read before the wait below
        // lets the next question replace it.
        EXPECT_NE(textOf(q->m_pQuestionText).find("英雄真棒！继续下一题吧！"), std::string::npos);
        EXPECT_EQ(toastText(), "黄蓉对你的好感度增加" + std::to_string(standin::kPlayQuizGain));
        Toast::hide();
        // One frame beyond the delay, so that the change of question has surely been made when the
        // text is read.
        screen.tick(AnswerScene::kNextQuestionFrames + 1);
        EXPECT_NE(textOf(q->m_pQuestionText).find(round[1].question), std::string::npos);
        EXPECT_FALSE(q->m_pAnswerButtons[2]->isVisible()) << "the next has two answers";
    }
    {
        SCOPED_TRACE("a wrong answer names the right one");
        // Button 1 is the second choice. It is wrong because this question's right answer is its
        // first, which the text check below also assumes, so both lines go together if the
        // question changes.
        tapComponent(q->m_pAnswerButtons[1]);
        ASSERT_TRUE(pumpUntilAnswered(standin::kCmdAnswer, 2));
        screen.tick(2);
        ASSERT_TRUE(screen.tickWithin(2000, [&] { return q->m_nInputLockCount == 0; }));
        EXPECT_FALSE(q->m_bCorrect);
        EXPECT_NE(textOf(q->m_pQuestionText).find(round[1].choice1), std::string::npos);
        Toast::hide();
    }
    {
        SCOPED_TRACE("the back key returns to the interaction scene");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(interact(), s);
    }
    // Nothing opens the courtyard yet: the harness shows it, without parameters.
    screen.showScene(SCENE_COURTYARD, nullptr, true);
    screen.tick(2);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick(2);
    CourtyardScene* c = screen.currentScene<CourtyardScene>(SCENE_COURTYARD);
    ASSERT_NE(c, nullptr);
    // The list is built afresh at each call, so its size can be compared before and after a
    // request. A locked card is not clickable and so is not counted as closed.
    auto closedCards = [&] {
        std::vector<CourtyardItem*> out;
        for (CourtyardItem* card : c->m_vItems)
            if (card->m_bClickable && !card->m_bOpened)
                out.push_back(card);
        return out;
    };
    {
        SCOPED_TRACE("the courtyard's locked, closed and opened cards and the warmth bar");
        size_t locked = 0, opened = 0;
        for (CourtyardItem* card : c->m_vItems) {
            // A card whose beauty has no configuration row is left out of the locked count, so
            // that it can't satisfy the check alone.
            const bool configured = data()->m_stConfData.beauties.count(card->m_stPlate.beautyId) != 0;
            locked += configured && !card->m_bClickable;
            opened += card->m_bOpened;
        }
        EXPECT_GT(locked, 0u);
        EXPECT_GT(opened, 0u);
        // More than one is needed: the next step opens one card, and the open-all step must still
        // find another closed.
        EXPECT_GT(closedCards().size(), 1u);
        EXPECT_EQ(c->m_pWarmthBar->m_llCurVal, standin::kPlayWarmthValue);
        const ScreenHarness::Shot shot = shoot("courtyard-cards");
        // The common bar's tabs show above the courtyard's own background, which starts under the bar.
        BeautyCommBar* bar = c->m_pCommBar;
        for (CSprite* tab : {bar->m_pHallTab, bar->m_pMeetTab}) {
            ASSERT_NE(tab, nullptr);
            // The tab's place is relative to the bar. A bar at x 10 with a tab at x 20 that is 60
            // wide is sampled at 10 + 20 + 30 = 60.
            const int x = bar->getX() + tab->getX() + tab->getWidth() / 2;
            const int y = bar->getY() + tab->getY() + tab->getHeight() / 2;
            // A pixel near the ground colour at a tab's middle would mean that the background
            // covers the tab.
            EXPECT_FALSE(ScreenHarness::nearRgb(shot.rgbAt(x, y), kCourtyardGround)) << x << ", " << y;
        }
    }
    {
        SCOPED_TRACE("a closed card opens (42)");
        CourtyardItem* card = closedCards().front();
        const int16_t beauty = card->m_stPlate.beautyId;
        Component* page = nullptr;
        // The card's place is relative to its page, so the page holding it is looked up first; an
        // index below 0 means the card is not on that page.
        for (Component* p : c->m_pList->getList())
            if (p->getComponentIndexOf(card) >= 0)
                page = p;
        ASSERT_NE(page, nullptr);
        // The tap is made at screen coordinates without turning pages, so the card has to be on
        // the first page.
        ASSERT_EQ(page, c->m_pList->getList().front()) << "on the page shown";
        tapComponent(card, c->m_pList->getX() + page->getX(), c->m_pList->getY() + page->getY());
        ASSERT_TRUE(pumpUntilAnswered(kGamesWalkOpenPlate, 1));
        screen.tick(2);
        EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(kGamesWalkOpenPlate).back()).beautyId, beauty);
        // The card found before the request is checked again here, so a single opening must update
        // that object in place.
        EXPECT_TRUE(card->m_bOpened);
        const auto& plates = data()->m_stProfile.plate.plates;
        auto row = std::find_if(plates.begin(), plates.end(),
                                [&](const ORVL::TBeautyPlate& p) { return p.beautyId == beauty; });
        ASSERT_NE(row, plates.end());
        EXPECT_EQ(row->state, 2);
        // The pop-ups the opening brought are closed by the back key until none is left, so that
        // the next step taps the courtyard itself.
        while (c->getPopComponentsCount() > 0) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        Toast::hide();
    }
    {
        SCOPED_TRACE("the open-all button opens the rest (44)");
        const size_t before = closedCards().size();
        ASSERT_GT(before, 0u);
        tapComponent(c->m_pOpenAllButton);
        ASSERT_TRUE(pumpUntilAnswered(kGamesWalkOpenAll, 1));
        screen.tick(2);
        const auto& opened = data()->m_stOpenAllPlatesResult.awardsByBeauty;
        ASSERT_FALSE(opened.empty());
        for (const auto& [beauty, awards] : opened) {
            // A listed beauty without a card in the courtyard passes without a check; the drop in
            // closed cards below still shows that something opened.
            for (CourtyardItem* card : c->m_vItems)
                if (card->m_stPlate.beautyId == beauty)
                    EXPECT_TRUE(card->m_bOpened) << beauty;
        }
        EXPECT_LT(closedCards().size(), before);
    }
    // This comes last so that it covers the requests of the whole walk.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace halltest
