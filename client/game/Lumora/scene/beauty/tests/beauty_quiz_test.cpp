// The quiz on the real client over the games' player against the stand-in
// server, one started client per table: its showing (a question request and
// the voice on every show, the figures, names, bar and labels) and questions of
// two, three and four answers with their right answers; an answer judged right
// or wrong with its animation under the input lock, the toast, the comment and
// the next question 50 frames later; full favour; and the replies (38 and 39
// refused, lost, 89).
#include "games_screen.h"

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CAddItemPanel.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ShopMsg.h"

namespace gamesscene {
namespace {

using lumora_test::SoundRecorder;

// Expected texts are compared with their markup, so this tag stands before each run of white text:
// size 20 and 4294967295, which is 0xFFFFFFFF.
const std::string kWhite = "[meta fontSize=\"20\" fontColor=\"4294967295\" /]";

class BeautyGamesQuiz : public GamesScreenTest {
protected:
    // The quiz shown for the beauty, its question request answered with q.
    AnswerScene* show(int beautyId, const ORVL::TAnswerPoolCF& q) {
        // Requests pile up over the whole client, so the count is taken before the show and the
        // wait is for one more. The reply is queued first because showing the scene sends the
        // question request by itself.
        const size_t asked = requestsOf(standin::kCmdGetQuestion).size();
        queue(standin::questionReply(q));
        AnswerScene* s = showGame<AnswerScene>(SCENE_ANSWER, beautyId);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void. After a failure the scene is still returned, so callers check what they
        // need.
        EXPECT_TRUE(answered(standin::kCmdGetQuestion, asked + 1));
        return s;
    }
    std::vector<std::string> answerTexts(AnswerScene* s) {
        std::vector<std::string> out;
        for (StringItem* t : s->m_pAnswerTexts)
            out.push_back(textOf(t));
        return out;
    }
    std::vector<bool> buttonsShown(AnswerScene* s) {
        std::vector<bool> out;
        // A button counts as shown only if it is both visible and in the scene's component list;
        // failing either one reads as hidden.
        for (CSprite* b : s->m_pAnswerButtons)
            out.push_back(b->isVisible() && s->getComponentIndexOf(b) >= 0);
        return out;
    }
    // k counts answers from 1 as the protocol does, while the array counts from 0: answer 3 is
    // m_pAnswerButtons[2]. Valid values are 1 to 4.
    void tapAnswer(AnswerScene* s, int k) { tapComponent(s->m_pAnswerButtons[k - 1]); }
    // Answer k tapped and answered by the one-shot reply; true once it is in.
    bool answerWith(AnswerScene* s, int k, const standin::ScenarioEntry& reply) {
        // The order matters: count, queue the reply, then tap. The tap sends the request, and a
        // reply queued after it could come too late to be the one used.
        const size_t before = requestsOf(standin::kCmdAnswer).size();
        queue(reply);
        tapAnswer(s, k);
        return answered(standin::kCmdAnswer, before + 1);
    }
    bool animationEnds(AnswerScene* s) {
        // The input lock is held while the outcome animation plays, so a count of 0 marks its end.
        // Call this only after an answer has come in; with no lock taken the condition holds from
        // the start.
        return screen.tickWithin(3000, [&] { return s->m_nInputLockCount == 0; });
    }
};

TEST_F(BeautyGamesQuiz, ShowingAndQuestions) {
    SoundRecorder sounds;
    voices({G::kQuizzer}, {8});
    const std::vector<ORVL::TAnswerPoolCF> q = G::questions();
    {
        SCOPED_TRACE(
            "each show asks for a question of the beauty and plays the voice of kind 8; then the screen fills");
        // Empties the recorder so that the count of 1 below belongs to this show alone.
        SoundRecorder::clear();
        const size_t asked = requestsOf(standin::kCmdGetQuestion).size();
        // Indices into q start at 0 and the question texts at 1, so q[2] is 问题3. It has four
        // answers and the third is right.
        AnswerScene* s = show(G::kQuizzer, q[2]);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(requestsOf(standin::kCmdGetQuestion).size(), asked + 1);
        EXPECT_EQ(lastRecord<ORVL::TComposeBeautyParamIn>(standin::kCmdGetQuestion).beautyId, G::kQuizzer);
        EXPECT_EQ(data->m_nPendingBeautyId, G::kQuizzer);
        EXPECT_EQ(played("v1015_8"), 1);
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "问题3");
        EXPECT_EQ(answerTexts(s), (std::vector<std::string>{"答案3-1", "答案3-2", "答案3-3", "答案3-4"}));
        EXPECT_EQ(buttonsShown(s), (std::vector<bool>{true, true, true, true}));
        EXPECT_EQ(s->m_sCorrectAnswer, "答案3-3");
        EXPECT_EQ(textOf(s->m_pBeautyNameText), "才女");
        EXPECT_EQ(textOf(s->m_pEnergyText), std::to_string(data->m_stProfile.energy));
        EXPECT_EQ(s->m_pFavourBar->m_llMaxVal, G::kQuizzerMax);
        EXPECT_EQ(s->m_pFavourBar->m_llCurVal, G::kQuizzerFavour);
        // The beauty's figure is the action of object 566 numbered by her id less 1000; an id of
        // 1003 would take action 3.
        EXPECT_TRUE(sameAction(s->m_pBeautyFigure, projectAction(566, G::kQuizzer - 1000)));
        EXPECT_EQ(s->m_pBeautyFigure->getX(), s->getBaseInLayout(0, AnswerScene::kBeautyFigureBase)->getX());
        ConfigManager* config = screen.root()->getConfigManager();
        ORVL::TGeneralInfo hero;
        ASSERT_TRUE(data->getGeneralInfo(SmallWorld::kHeroId, hero));
        // The portrait object follows the hero's stars: 1 to 4 give 546 to 549, and any other
        // value falls to 550. Three stars, for example, give 548.
        const int portraits = hero.star >= 1 && hero.star <= 4 ? 545 + hero.star : 550;
        EXPECT_TRUE(sameAction(s->m_pGeneralFigure, projectAction(portraits, SmallWorld::kHeroId - 10000)));
        EXPECT_FLOAT_EQ(s->m_pGeneralFigure->getScaleX(), 1.0f) << "not mirrored";
        EXPECT_EQ(s->m_pGeneralFigure->getY(), s->getBaseInLayout(0, AnswerScene::kGeneralFigureBase)->getY());
        const int32_t colour = config->getPetNameColor(SmallWorld::kHeroId, hero.star);
        // As an int32_t a colour with its highest alpha bit set is negative. The check makes sure
        // the name's tag below is tested with such a value.
        ASSERT_LT(colour, 0);
        // The space after the role name is part of the scene's text; the comparison fails without
        // it.
        EXPECT_EQ(textOf(s->m_pGeneralNameText), tag(20, colour) + data->m_stProfile.roleName + " ");
        const std::string all = screen.joinedTexts(s);
        for (const char* label : {"精力", "每题消耗精力1", "消耗 1精力/题"})
            EXPECT_NE(all.find(label), std::string::npos) << label;
        // The ornaments and the buttons stand where their elements say, the texts above the buttons.
        EXPECT_EQ(s->m_pOrnamentA->getX(), s->getBaseInLayout(0, AnswerScene::kOrnamentABase)->getX());
        EXPECT_EQ(s->m_pOrnamentB->getY(), s->getBaseInLayout(0, AnswerScene::kOrnamentBBase)->getY());
        CABase* first = s->getBaseInLayout(0, AnswerScene::kFirstAnswerBase);
        // Buttons are not set on the element's corner but 10 to the left and 15 above it: an
        // element at 100,200 puts the first button at 90,185.
        EXPECT_EQ(s->m_pAnswerButtons[0]->getX(), first->getX() - 10);
        EXPECT_EQ(s->m_pAnswerButtons[0]->getY(), first->getY() - 15);
        EXPECT_EQ(s->m_pAnswerButtons[3]->m_nType, 396);
        // A lower component index lies underneath, so the buttons have to come before the answer
        // texts in the list or they would cover them.
        EXPECT_LT(s->getComponentIndexOf(s->m_pAnswerButtons[3]), s->getComponentIndexOf(s->m_pAnswerTexts[0]));
        EXPECT_LT(s->getComponentIndexOf(s->m_pOrnamentB), s->getComponentIndexOf(s->m_pOrnamentA));
    }
    const struct Row {
        const char* name;
        size_t question;
        std::vector<std::string> texts;
        std::vector<bool> buttons;
        const char* right;
    } rows[] = {
        {"two answers: answers 3 and 4 empty, their buttons hidden",
         0,
         {"答案1-1", "答案1-2", "", ""},
         {true, true, false, false},
         "答案1-1"},
        {"three answers: answer 4 empty, its button hidden",
         1,
         {"答案2-1", "答案2-2", "答案2-3", ""},
         {true, true, true, false},
         "答案2-2"},
        {"a right answer of 4 names answer 4",
         3,
         {"答案4-1", "答案4-2", "答案4-3", "答案4-4"},
         {true, true, true, true},
         "答案4-4"},
        {"a right answer of 0 names answer 4, hidden or not",
         4,
         {"答案5-1", "答案5-2", "答案5-3", ""},
         {true, true, true, false},
         "答案5-4"},
    };
    // The rows share one client and show the quiz again each time, so texts and hidden buttons of
    // the row before must be replaced. In the last row the fourth label is empty, yet the right
    // answer reads 答案5-4: it cannot have been taken from the label.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SoundRecorder::clear();
        AnswerScene* s = show(G::kQuizzer, q[r.question]);
        EXPECT_EQ(played("v1015_8"), 1) << "the voice on every show";
        EXPECT_EQ(answerTexts(s), r.texts);
        EXPECT_EQ(buttonsShown(s), r.buttons);
        EXPECT_EQ(s->m_sCorrectAnswer, r.right);
    }
    {
        SCOPED_TRACE("a hidden answer's button takes no tap; the back sprite goes back");
        AnswerScene* s = show(G::kQuizzer, q[0]);
        const size_t sent = requestsOf(standin::kCmdAnswer).size();
        CSprite* hidden = s->m_pAnswerButtons[3];
        // The tap goes to the place the hidden button still occupies. The two frames after it give
        // a wrongly sent request time to show up before the count is compared.
        screen.tapRect(hidden->getX(), hidden->getY(), hidden->getWidth(), hidden->getHeight());
        screen.tick(2);
        EXPECT_EQ(requestsOf(standin::kCmdAnswer).size(), sent);
        tapSprite(s, AnswerScene::kBackSprite);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
    }
}

// The blocks depend on their order. Each answer raises the favour that the next toast is measured
// from, and the two blocks about full favour go on with the scene the block before them left.
TEST_F(BeautyGamesQuiz, AnswersJudgedRightAndWrong) {
    const std::vector<ORVL::TAnswerPoolCF> q = G::questions();
    {
        SCOPED_TRACE("a wrong answer: 39 with the question and answer, the wrong animation under the lock, the toast");
        AnswerScene* s = show(G::kQuizzer, q[2]);
        // The right answer to q[2] is 3, so 1 is wrong. The reply carries the verdict, the new
        // total favour and the next question; a wrong answer still brings favour here, 5 more than
        // before.
        ASSERT_TRUE(answerWith(s, 1, standin::answerReply(false, G::kQuizzerFavour + 5, q[3])));
        const auto sent = lastRecord<ORVL::TAnswerBeautyQuestionParamIn>(standin::kCmdAnswer);
        EXPECT_EQ(sent.uid, std::to_string(data->m_stLoginParam.uid));
        EXPECT_EQ(sent.beautyId, G::kQuizzer);
        EXPECT_EQ(sent.questionId, q[2].id);
        EXPECT_EQ(sent.answer, 1);
        EXPECT_FALSE(s->m_bCorrect);
        EXPECT_EQ(s->m_nInputLockCount, 1);
        // In the outcome object action 1 is the wrong animation and action 0 the right one, so one
        // copy of the first and none of the second are expected.
        const std::vector<CAction*> wrong = copiesOn(s, AnswerScene::kOutcomeObject, 1);
        ASSERT_EQ(wrong.size(), 1u);
        EXPECT_EQ(wrong[0]->getX(), -60);
        EXPECT_EQ(wrong[0]->getY(), 100);
        EXPECT_TRUE(copiesOn(s, AnswerScene::kOutcomeObject, 0).empty());
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "问题3") << "the question stays until the end";
        // Swallowed under the lock.
        tapAnswer(s, 2);
        // The back key is held off by the lock as well. The scene still being the quiz shows that,
        // and the request count of 1 shows that the second tap sent nothing.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(quiz(), s);
        EXPECT_EQ(requestsOf(standin::kCmdAnswer).size(), 1u);

        ASSERT_TRUE(animationEnds(s));
        EXPECT_TRUE(piecesOn(s, AnswerScene::kOutcomeObject).empty());
        // The toast names the rise, not the total: the reply's favour less the one held before,
        // here 5.
        EXPECT_EQ(toast(), "才女对你的好感度增加5");
        Toast::hide();
        // By now the reply has brought question 4, but the comment must still name the answer to
        // question 3. The right answer has its own colour tag, and the white one is repeated to
        // end it.
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "英雄真笨！正确答案是" +
                                                  "[meta fontSize=\"20\" fontColor=\"4290850779\" /]答案3-3" + kWhite +
                                                  "啦~记住了哦！");
        // Set to 50 in the frame the animation ended, which counted one down.
        const int left = s->m_nNextQuestionDelay;
        EXPECT_EQ(left, 49);

        // The answers take no tap until the next question, 50 frames on.
        tapAnswer(s, 2); // three frames
        screen.tick(2);
        EXPECT_EQ(requestsOf(standin::kCmdAnswer).size(), 1u);
        // The countdown stood at 49. The tap took three frames and the tick two, leaving 44; 49 -
        // 6 = 43 more bring it to 1. The question must not change before the next single frame,
        // which pins the delay to the frame.
        screen.tick(left - 6);
        EXPECT_EQ(s->m_nNextQuestionDelay, 1);
        EXPECT_NE(textOf(s->m_pQuestionText), kWhite + "问题4");
        screen.tick();
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "问题4");
        EXPECT_EQ(s->m_nNextQuestionDelay, 0);
        EXPECT_EQ(s->m_sCorrectAnswer, "答案4-4");
        // Question 4 came with the last reply, without a new question request. The total goes from
        // 5 to 15 above the starting favour, so the toast below says 10.
        ASSERT_TRUE(answerWith(s, 4, standin::answerReply(true, G::kQuizzerFavour + 15, q[4])));
        EXPECT_EQ(lastRecord<ORVL::TAnswerBeautyQuestionParamIn>(standin::kCmdAnswer).questionId, q[3].id);
        SCOPED_TRACE("a right answer: the right animation and the praise");
        EXPECT_EQ(copiesOn(s, AnswerScene::kOutcomeObject, 0).size(), 1u);
        ASSERT_TRUE(animationEnds(s));
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "英雄真棒！继续下一题吧！");
        EXPECT_EQ(toast(), "才女对你的好感度增加10");
        Toast::hide();
        // 52 frames are a little more than the delay of 50, enough to bring the next question
        // without counting exactly.
        screen.tick(52);
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "问题5");
        EXPECT_EQ(s->m_pFavourBar->m_llCurVal, G::kQuizzerFavour + 15);
    }
    {
        SCOPED_TRACE("a rise of 70 in one answer: one toast of 70, no split");
        // The answers above raised her favour. Setting it back makes the rise exactly 70 when the
        // scene is shown again.
        data->m_stProfile.beautyFavors[G::kQuizzer] = G::kQuizzerFavour;
        AnswerScene* s = show(G::kQuizzer, q[0]);
        ASSERT_TRUE(answerWith(s, 1, standin::answerReply(true, G::kQuizzerFavour + 70, q[1])));
        ASSERT_TRUE(animationEnds(s));
        EXPECT_EQ(toast(), "才女对你的好感度增加70");
        Toast::hide();
        // Waits long enough for a second toast to appear, had the rise been split. The panel may
        // be null below because nothing has needed it yet.
        tickFor(3200);
        EXPECT_EQ(toast(), "");
        EXPECT_TRUE(s->m_pFullFavourPanel == nullptr || !panelOpen(s->m_pFullFavourPanel));
    }
    {
        SCOPED_TRACE("an answer reaching the maximum: the pop-up after the toast");
        AnswerScene* s = quiz();
        // Lets the delay run out first, since a tap during it is ignored. Then q[1] is on show,
        // whose right answer is 2.
        screen.tick(52);
        ASSERT_TRUE(answerWith(s, 2, standin::answerReply(true, G::kQuizzerMax, q[2])));
        ASSERT_TRUE(animationEnds(s));
        // She stood 70 above the starting favour and the toast says 20, so the maximum lies 90
        // above it.
        EXPECT_EQ(toast(), "才女对你的好感度增加20");
        Toast::hide();
        ASSERT_NE(s->m_pFullFavourPanel, nullptr);
        EXPECT_TRUE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(panelTitle(s->m_pFullFavourPanel), "才女对你好感度已满");
        EXPECT_EQ(panelText(s->m_pFullFavourPanel), "可前往与其缠绵");
        tapPanelButton(s->m_pFullFavourPanel, 1);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
    }
    {
        SCOPED_TRACE("full favour: a tap opens the pop-up and sends nothing; button 2 hides it, button 0 goes back");
        AnswerScene* s = quiz();
        screen.tick(52);
        const size_t sent = requestsOf(standin::kCmdAnswer).size();
        // The favour is at its maximum, so the tap has to stop at the pop-up before anything is
        // sent. The delay was run out above; otherwise the tap would be ignored and prove nothing.
        tapAnswer(s, 1);
        EXPECT_TRUE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(requestsOf(standin::kCmdAnswer).size(), sent);
        tapPanelButton(s->m_pFullFavourPanel, 1);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
        EXPECT_EQ(quiz(), s);
        // A different answer opens the pop-up again, so the check is made on every tap and not
        // once per question.
        tapAnswer(s, 3);
        tapPanelButton(s->m_pFullFavourPanel, 0);
        EXPECT_FALSE(panelOpen(s->m_pFullFavourPanel));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_SHOP);
        EXPECT_EQ(requestsOf(standin::kCmdAnswer).size(), sent);
    }
    {
        SCOPED_TRACE("a beauty without a favour entry after one at her maximum: the rise counts from 0");
        // Without an entry the scene keeps the old value in m_nFavour, here the maximum. Neither
        // the full-favour check nor the rise may rely on it: the answer must still go out, and the
        // toast must say 10 - 0 = 10.
        data->m_stProfile.beautyFavors.erase(G::kQuizzer);
        AnswerScene* s = show(G::kQuizzer, q[0]);
        ASSERT_EQ(s->m_nFavour, G::kQuizzerMax) << "kept from the last answer";
        ASSERT_TRUE(answerWith(s, 1, standin::answerReply(true, 10, q[1])));
        ASSERT_TRUE(animationEnds(s));
        EXPECT_EQ(toast(), "才女对你的好感度增加10");
        Toast::hide();
        data->m_stProfile.beautyFavors[G::kQuizzer] = G::kQuizzerFavour;
    }
}

TEST_F(BeautyGamesQuiz, Replies) {
    const std::vector<ORVL::TAnswerPoolCF> q = G::questions();
    {
        SCOPED_TRACE("171 of 39: the energy panel of kind 1, no dialog");
        AnswerScene* s = show(G::kQuizzer, q[1]);
        // This code has its own path to the energy panel instead of the error text. The block
        // wants m_pOkDialog to be null, not just hidden, so it comes before the blocks that raise
        // an error dialog.
        ASSERT_TRUE(answerWith(s, 1, standin::beautyGamesRefusal(standin::kCmdAnswer, standin::kOutOfEnergyCode)));
        ASSERT_NE(s->m_pAddEnergyPanel, nullptr);
        EXPECT_TRUE(s->hasPopComponent(s->m_pAddEnergyPanel));
        EXPECT_EQ(s->m_pAddEnergyPanel->m_nType, 1);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        // Takes the panel off so that it does not lie over the quiz in the next block.
        s->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("another code of 39: the error text; the question stays and stays answerable");
        AnswerScene* s = show(G::kQuizzer, q[1]);
        ASSERT_TRUE(answerWith(s, 2, standin::beautyGamesRefusal(standin::kCmdAnswer, 1234)));
        confirmError(s, 1234);
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "问题2");
        // A refusal starts no animation, so no lock may be left behind; a held lock would block
        // the second try below.
        EXPECT_EQ(s->m_nInputLockCount, 0);
        ASSERT_TRUE(answerWith(s, 2, standin::answerReply(true, G::kQuizzerFavour + 10, q[2])));
        EXPECT_TRUE(animationEnds(s));
        Toast::hide();
    }
    {
        SCOPED_TRACE("a lost transfer (13000): the error text once; the question stays answerable");
        AnswerScene* s = show(G::kQuizzer, q[1]);
        // The transfer layer sends again by itself after a loss. Each send needs its own queued
        // fault, the first plus every retry: a limit of 2 means 3. One too few and a retry would
        // get an ordinary reply.
        const int sends = screen.root()->m_pProtocolTransfer->m_nMaxRetry + 1;
        for (int i = 0; i < sends; ++i)
            queue(standin::lostTransfer(standin::kCmdAnswer, standin::Fault::Http500));
        const size_t before = requestsOf(standin::kCmdAnswer).size();
        tapAnswer(s, 1);
        ASSERT_TRUE(answered(standin::kCmdAnswer, before + static_cast<size_t>(sends)));
        confirmError(s, -1);
        // The one dialog has just been confirmed. A dialog raised for each lost send would leave
        // others here.
        EXPECT_EQ(s->getPopComponentsCount(), 0) << "one dialog only";
        EXPECT_EQ(textOf(s->m_pQuestionText), kWhite + "问题2");
        ASSERT_TRUE(answerWith(s, 1, standin::answerReply(false, G::kQuizzerFavour + 12, q[2])));
        EXPECT_TRUE(animationEnds(s));
        Toast::hide();
    }
    {
        SCOPED_TRACE("38 refused: the error text");
        const size_t asked = requestsOf(standin::kCmdGetQuestion).size();
        queue(standin::beautyGamesRefusal(standin::kCmdGetQuestion, 1234));
        // Calls showGame directly because show() would queue a good question, and this block needs
        // the refusal to be the reply.
        AnswerScene* s = showGame<AnswerScene>(SCENE_ANSWER, G::kQuizzer);
        ASSERT_TRUE(answered(standin::kCmdGetQuestion, asked + 1));
        confirmError(s, 1234);
    }
    {
        SCOPED_TRACE("89 refreshes the scene and answers as the energy panel does");
        AnswerScene* s = show(G::kQuizzer, q[0]);
        ORVL::TUseResumeEnergyItemParamIn refill;
        queue(standin::resumeEnergyReply(5));
        sendAsWidget(standin::kCmdResumeEnergy, refill);
        // Set by hand after the command is sent and before its reply is handled. The label reading
        // 42 shows that the scene reads the profile again on the reply, while the 5 from the reply
        // appears only in the toast.
        data->m_stProfile.energy = 42;
        ASSERT_TRUE(answered(standin::kCmdResumeEnergy, 1));
        EXPECT_EQ(textOf(s->m_pEnergyText), "42");
        EXPECT_EQ(toast(), "恭喜您增加了5点精力");
        Toast::hide();
    }
}

} // namespace
} // namespace gamesscene
