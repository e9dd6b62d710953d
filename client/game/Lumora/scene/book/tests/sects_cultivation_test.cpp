// The cultivation scene on the real client with the sect books player over
// "play", one started client per table: the rate words of every band; book mode
// with its labels, pill icons, price and button looks, command 22 and its
// replies (level-up with the one-redraw insight reset, failure toast, refusal,
// no sale row), the two buttons and the opening without a book; skill mode with
// command 87 and its replies and the slot outside the team; the tutorial's
// stories with its refused attempt and its way on to the stage road.
#include "sects_books_screen.h"

#include "CAction.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "PlaceholderScene.h"
#include "UpgradeResultPanel.h"

namespace sectbookstest {
namespace {

// Checks the cultivation scene in four steps: the rate words as a plain table without a client,
// then book mode, skill mode and the tutorial on a started one. An attempt follows one pattern:
// queue the reply, tap or end a story, wait until the request is answered, tick, then read labels,
// toast or result panel. The awaited counts are totals for the whole test, and insight, level and
// pills carry over from block to block, so the order matters. The tags here are part of the
// expected texts, because the labels are read as written, markup included.
const char kWhiteTag[] = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
// Colours stand in decimal ARGB: 4294901760 is 0xFFFF0000, and 4278255360 in the next tag is
// 0xFF00FF00.
const char kRedTag[] = "[meta fontSize=\"18\" fontColor=\"4294901760\" /]";
const char kGreenTag[] = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]";

// Builds the result panel's text with the level in green between two white runs. The leading
// spaces belong to the text, and since whole strings are compared, each of them counts.
std::string resultLine(int level) {
    return std::string(kWhiteTag) + "        成功升级到" + kGreenTag + std::to_string(level) + kWhiteTag + " 重";
}
// The lead brings the opening bracket and this function closes it after the red word. The ten
// points are fixed text, whatever insight the reply stores.
std::string failToast(const char* lead, const char* word) {
    return std::string(kWhiteTag) + lead + kRedTag + word + kWhiteTag + "】，感悟值提高10点！";
}

class SectsCultivationTest : public SectsBooksScreenTest {
protected:
    // Also false when another scene is on show, since cultivation() is null then.
    bool resultShown() {
        BookUpgradeScene* s = cultivation();
        return s != nullptr && s->hasPopComponent(s->m_pResultPanel);
    }
    // Clears the panel and the toast, so the next attempt is not judged by what the last one left
    // up.
    void closePopups() {
        if (cultivation() != nullptr)
            cultivation()->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }
    // Needs the cultivation scene on show, as the pointer is not checked here.
    int cultivateFrame() { return cultivation()->m_pCultivateSprite->GetSubIndex(); }
};

// Needs no started client, because getLvlText is static and works from its arguments alone. The
// rows sit on band edges: at level 1 insight 10 is still the lowest word, 11 starts the next, 50
// is the last value with a word and 51 has none.
TEST(SectsCultivationRates, EveryBandAndOutside) {
    // A colour that no band uses. Finding it again after the call proves that the colour was left
    // alone outside the bands.
    const uint32_t kUnset = 0x12345678u;
    const struct {
        int level, insight;
        const char* word;
        uint32_t colour;
    } rows[] = {
        {1, 0, "较低", 0xFF3366FF},    {1, 10, "较低", 0xFF3366FF},  {1, 11, "一般", 0xFFC12FDB},
        {1, 50, "较高", 0xFFFF9933},   {1, 51, "", kUnset},          {2, 20, "较低", 0xFF3366FF},
        {3, 20, "低", 0xFF00FF00},     {3, 21, "较低", 0xFF3366FF},  {6, 400, "较高", 0xFFFF9933},
        {7, 50, "极低", 0xFFFFFFFF},   {8, 71, "低", 0xFF00FF00},    {9, 600, "较高", 0xFFFF9933},
        {9, 901, "", kUnset},          {10, 0, "", kUnset},          {0, 0, "", kUnset},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.level) + "/" + std::to_string(r.insight));
        // Starts filled, so an empty word afterwards shows that the function clears it, unlike the
        // colour.
        std::string word = "left over";
        uint32_t colour = kUnset;
        BookUpgradeScene::getLvlText(r.level, r.insight, word, colour);
        EXPECT_EQ(word, r.word);
        EXPECT_EQ(colour, r.colour);
    }
}

// One book is taken from level 1 to level 2 through failures, a level-up and a refusal. Each
// openBook passes a copy of the book at level 1, while insight and pills come from the player's
// model.
TEST_F(SectsCultivationTest, BookMode) {
    ASSERT_TRUE(enterAsBooksPlayer());
    BookUpgradeScene* s = openBook(book(P::kBookCult, 1));
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the book at level 1: name, level, texts, bar, cost, held, rate, balance");
        EXPECT_EQ(text(s->m_pNameText), P::kBookCultName);
        EXPECT_EQ(s->m_pNameText->getFrontColor(), 0xFF00FF00u) << "grade 2";
        EXPECT_EQ(text(s->m_pLevelText), "1重");
        EXPECT_EQ(text(s->m_pDesc1Text), "易筋经一重：攻击提高");
        EXPECT_EQ(text(s->m_pDesc2Text), "易筋经一重：防御提高");
        // Level tables start at index 0, so level 1 reads entry 0; after the level-up below, level
        // 2 reads entry 1.
        EXPECT_EQ(s->m_pPerseveranceBar->m_llMaxVal, P::kCultMax[0]);
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, P::kCultInsight);
        EXPECT_EQ(text(s->m_pCostText), std::to_string(P::kCultCost[0]));
        EXPECT_EQ(text(s->m_pOwnText), "x" + std::to_string(P::kPills));
        EXPECT_EQ(text(s->m_pRateText), "较低");
        EXPECT_EQ(s->m_pRateText->getFrontColor(), 0xFF3366FFu);
        EXPECT_EQ(text(s->m_pYuanBaoText), std::to_string(data()->getYuanBao(1)));
        EXPECT_FALSE(s->m_pPriceText->isVisible());
        EXPECT_EQ(cultivateFrame(), BookUpgradeScene::kLookWithPills);
        EXPECT_TRUE(s->m_pCultivateSprite->m_bPressEffect);
        EXPECT_EQ(data()->m_nPendingEscotericaId, P::kBookCult);
    }
    {
        SCOPED_TRACE("the pill icons: action 13 of object 532 after their labels, 23 points wide");
        CABase* source = screen.mainProject()->GetObject(BookUpgradeScene::kPillObject, TYPE_SPRITE);
        ASSERT_NE(source, nullptr);
        CABase* pill = source->GetAction(BookUpgradeScene::kPillAction);
        ASSERT_NE(pill, nullptr);
        // Each icon is paired with the layout id of the label it stands behind, so one set of
        // checks serves both.
        for (const auto& [icon, at] : {std::make_pair(s->m_pCostIcon, BookUpgradeScene::kCostKeyBase),
                                       std::make_pair(s->m_pOwnIcon, BookUpgradeScene::kOwnKeyBase)}) {
            SCOPED_TRACE(at);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->m_nId, pill->m_nId);
            CABase* b = base(s, at);
            // The icon starts where its label's base ends: a base at x 100 and 40 wide puts it at
            // 140.
            EXPECT_EQ(icon->getX(), b->getX() + b->getWidth()) << "right after a label as wide as its base";
            EXPECT_EQ(icon->getY(), b->getY());
            // The scale is chosen from the picture's own width: one 46 wide would be drawn at 0.5
            // to reach 23.
            EXPECT_FLOAT_EQ(icon->getScaleX() * static_cast<float>(pill->getWidth()), 23.0f);
        }
    }
    {
        SCOPED_TRACE("above the last band the rate reads nothing in book mode");
        // One above 50, the last insight with a word at level 1.
        data()->m_stProfile.perseverances[P::kBookCult].insight = 51;
        s = openBook(book(P::kBookCult, 1));
        EXPECT_EQ(text(s->m_pRateText), "");
        EXPECT_EQ(s->m_pRateText->getFrontColor(), 0u);
    }
    {
        SCOPED_TRACE("no pill held: the grey look without press, the price of one; the attempt buys the cost");
        data()->m_stLoginData.items[P::kPill] = 0;
        s = openBook(book(P::kBookCult, 1));
        EXPECT_EQ(cultivateFrame(), BookUpgradeScene::kLookWithoutPills);
        EXPECT_FALSE(s->m_pCultivateSprite->m_bPressEffect);
        EXPECT_TRUE(s->m_pPriceText->isVisible());
        EXPECT_EQ(text(s->m_pPriceText), std::to_string(P::kPillPrice));
        EXPECT_EQ(text(s->m_pOwnText), "x0");
        // Opening the scene has already set this id. It is cleared so that the later check proves
        // the attempt sets it too.
        data()->m_nPendingEscotericaId = 0;
        answerOnce(CMD_UPGRADE_ESCOTERICA_LVL, P::cultivateReply(1, P::kCultInsight, false));
        tapCultivation(BookUpgradeScene::kTagCultivate);
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 1));
        const auto sent = lastRequest<ORVL::TUpgradeEscotericaLvlParamIn>(CMD_UPGRADE_ESCOTERICA_LVL);
        EXPECT_EQ(sent.uid, uid());
        // Despite its name this field carries the sect's id; the book's id travels in bookId.
        EXPECT_EQ(sent.escotericaId, P::kSectA) << "the book row's sect";
        EXPECT_EQ(sent.bookId, P::kBookCult);
        EXPECT_EQ(sent.saleId, P::kPillSale);
        // With no pill held the whole cost is bought. The next block holds one of the two needed
        // and expects 0, so buying depends on holding none and not on the shortfall.
        EXPECT_EQ(sent.buyCount, P::kCultCost[0]);
        EXPECT_EQ(data()->m_nPendingEscotericaId, P::kBookCult) << "set before sending";
        screen.tick();
        // The reply has put insight 10 in place of the 51 set above, so the toast has a word
        // again.
        EXPECT_EQ(toast(), failToast("秘籍修炼失败！【成功率为", "较低")) << "level 1 at insight 10";
        EXPECT_FALSE(resultShown());
        closePopups();
    }
    {
        SCOPED_TRACE("one pill held while the level takes two: nothing bought");
        data()->m_stLoginData.items[P::kPill] = 1;
        s = openBook(book(P::kBookCult, 1));
        // Insight goes from 10 to 20 and crosses from one band into the next. The toast must
        // already use the new value, as the word for 10 would be 较低.
        answerOnce(CMD_UPGRADE_ESCOTERICA_LVL, P::cultivateReply(1, 20, false));
        tapCultivation(BookUpgradeScene::kTagCultivate);
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 2));
        EXPECT_EQ(lastRequest<ORVL::TUpgradeEscotericaLvlParamIn>(CMD_UPGRADE_ESCOTERICA_LVL).buyCount, 0);
        screen.tick();
        EXPECT_EQ(toast(), failToast("秘籍修炼失败！【成功率为", "一般")) << "the stored insight's word";
        EXPECT_EQ(text(s->m_pRateText), "一般");
        closePopups();
    }
    {
        SCOPED_TRACE("a level-up: the result panel for the next level, insight 0 on one redraw only");
        data()->m_stLoginData.items[P::kPill] = P::kPills;
        s = openBook(book(P::kBookCult, 1));
        // The reply stores insight 40 together with the new level, so a bar at 0 cannot come from
        // the stored value.
        answerOnce(CMD_UPGRADE_ESCOTERICA_LVL, P::cultivateReply(2, 40, true));
        tapCultivation(BookUpgradeScene::kTagCultivate);
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 3));
        screen.tick();
        ASSERT_NE(learnt(P::kSectA, P::kBookCult), nullptr);
        EXPECT_EQ(learnt(P::kSectA, P::kBookCult)->level, 2) << "the handler's";
        // The scene holds its own book besides the learnt one in the player's record; both must
        // rise, or the labels would stay at level 1.
        EXPECT_EQ(s->m_stBook.level, 2);
        ASSERT_TRUE(resultShown());
        EXPECT_EQ(text(s->m_pResultPanel->m_pResultText), resultLine(2));
        EXPECT_EQ(text(s->m_pLevelText), "2重");
        EXPECT_EQ(text(s->m_pCostText), std::to_string(P::kCultCost[1]));
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, 0) << "the redraw after the level-up";
        EXPECT_EQ(s->m_pPerseveranceBar->m_llMaxVal, P::kCultMax[1]);
        EXPECT_EQ(data()->m_stProfile.perseverances[P::kBookCult].insight, 40) << "stored as the reply says";
        // The second redraw since the level-up. The zero was for one drawing only, so the bar now
        // shows the stored 40.
        s->refresh();
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, 40) << "later redraws";
        EXPECT_EQ(text(s->m_pRateText), "一般") << "level 2 at 40";
        tapSprite(s->m_pResultPanel, UpgradeResultPanel::kConfirmSprite, s->m_pResultPanel->getX(),
                  s->m_pResultPanel->getY());
        screen.tick();
        EXPECT_FALSE(resultShown()) << "without a listener its button closes it";
        closePopups();
    }
    {
        SCOPED_TRACE("a refusal outside the tutorial: the server's text, nothing else");
        // Taken by value, so it keeps the old level even if the scene's book changes.
        const ORVL::TEscotericaLvl before = s->m_stBook;
        // The refused reply carries level 0; a scene that applied it would fail the level check
        // below.
        answerOnce(CMD_UPGRADE_ESCOTERICA_LVL, P::cultivateReply(0, 0, false), 1501);
        tapCultivation(BookUpgradeScene::kTagCultivate);
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 4));
        screen.tick();
        std::string want;
        // The expected words are fetched for the same code, so the test does not depend on how the
        // message is phrased.
        getErrMsg(1501, want);
        EXPECT_NE(okText(s).find(want), std::string::npos) << okText(s);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_stBook.level, before.level);
        EXPECT_FALSE(resultShown());
        closeOk(s);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
    }
    {
        SCOPED_TRACE("no sale row of the pill: nothing is sent");
        auto& sales = data()->m_stConfData.saleItems;
        // Copied before the erase, so that the row can be put back for the blocks that follow.
        const auto row = sales.at(P::kPillSale);
        sales.erase(P::kPillSale);
        tapCultivation(BookUpgradeScene::kTagCultivate);
        screen.tick(2);
        // Four requests were sent by the blocks above; the tap must not add a fifth.
        EXPECT_EQ(requestsOf(CMD_UPGRADE_ESCOTERICA_LVL).size(), 4u);
        sales[P::kPillSale] = row;
    }
    {
        SCOPED_TRACE("sprite 6: the feature is not open yet");
        tapCultivation(BookUpgradeScene::kTagNotOpen);
        EXPECT_NE(okText(s).find("该功能尚未开启，敬请期待"), std::string::npos) << okText(s);
        closeOk(s);
    }
    {
        SCOPED_TRACE("an opening in book mode without a book keeps the book shown before");
        // Unlike openBook, this leaves extra unset, so the scene gets the mode but no book.
        TScenePara para;
        para.arg = BookUpgradeScene::kModeBook;
        showAfresh(SCENE_BOOK_UPGRADE, &para, true);
        screen.tick();
        s = cultivation();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_stBook.bookId, P::kBookCult);
        // Level 2 is what the level-up left in the scene, so the whole book was kept and not just
        // its id.
        EXPECT_EQ(s->m_stBook.level, 2);
        EXPECT_EQ(text(s->m_pNameText), P::kBookCultName);
        EXPECT_EQ(data()->m_nPendingEscotericaId, P::kBookCult);
    }
    {
        SCOPED_TRACE("sprite 2 goes back along the history");
        const std::vector<ESceneIndex> before = history();
        // Going back needs an entry before the current one.
        ASSERT_GE(before.size(), 2u);
        tapCultivation(BookUpgradeScene::kTagBack);
        screen.tick();
        // One entry is taken off the history and none is added.
        EXPECT_EQ(history().size(), before.size() - 1);
        EXPECT_EQ(cultivation(), nullptr);
    }
}

// The parameters name only the skill. Whose skill it is follows from the pending team slot, which
// therefore has to be set before each opening.
TEST_F(SectsCultivationTest, SkillMode) {
    ASSERT_TRUE(enterAsBooksPlayer());
    data()->m_nPendingTeamPos = P::kTeamSlot;
    BookUpgradeScene* s = openSkill(P::kOrgSkill);
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the skill of the slot's general: name, layer, cost, bar, rate");
        EXPECT_EQ(text(s->m_pNameText), P::kOrgSkillName);
        EXPECT_EQ(s->m_pNameText->getFrontColor(), 0xFF3366FFu) << "grade 3";
        EXPECT_EQ(text(s->m_pLevelText), "2重");
        EXPECT_EQ(text(s->m_pCostText), std::to_string(P::kOrgCost));
        EXPECT_EQ(s->m_pPerseveranceBar->m_llMaxVal, P::kOrgMax);
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, P::kOrgInsight);
        EXPECT_EQ(text(s->m_pRateText), "一般");
    }
    {
        SCOPED_TRACE("above the last band a skill reads 很高 in orange");
        // Insight is stored by general and then by skill. 101 lies above the last band of level 2,
        // where a book would show an empty word.
        data()->m_stProfile.generalPerseverances[P::kUser][P::kOrgSkill].insight = 101;
        s = openSkill(P::kOrgSkill);
        EXPECT_EQ(text(s->m_pRateText), "很高");
        EXPECT_EQ(s->m_pRateText->getFrontColor(), BookUpgradeScene::kHighColour);
        // Put back, because the next block starts its attempt from the ordinary insight.
        data()->m_stProfile.generalPerseverances[P::kUser][P::kOrgSkill].insight = P::kOrgInsight;
    }
    {
        SCOPED_TRACE("a failed attempt: 87 for the slot's general, the pending skill set and its result cleared");
        s = openSkill(P::kOrgSkill);
        // Both fields get wrong values first, so the checks after the tap show that the attempt
        // writes them.
        data()->m_stPendingSkillUp.perseveranceId = 0;
        data()->m_stPendingSkillUp.result = 999;
        answerOnce(CMD_SKILL_LV_UP, P::skillReply(*data(), false, 45));
        tapCultivation(BookUpgradeScene::kTagCultivate);
        // Checked before the reply is awaited: the pending skill is recorded when the attempt is
        // made, not when it is answered.
        EXPECT_EQ(data()->m_stPendingSkillUp.perseveranceId, P::kOrgSkill);
        EXPECT_EQ(data()->m_stPendingSkillUp.result, 0);
        ASSERT_TRUE(answered(CMD_SKILL_LV_UP, 1));
        const auto sent = lastRequest<ORVL::TUpgradeSkillParamIn>(CMD_SKILL_LV_UP);
        EXPECT_EQ(sent.uid, uid());
        EXPECT_EQ(sent.generalId, P::kUser);
        EXPECT_EQ(sent.skillId, P::kOrgSkill);
        screen.tick();
        EXPECT_EQ(toast(), failToast("天赋武功修炼失败！【成功率为", "一般"));
        // The bar follows the insight in the reply at once, as a failed attempt has no redraw at
        // 0.
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, 45);
        closePopups();
    }
    {
        SCOPED_TRACE("a level-up: the risen skill's id, the panel for it, insight 0 once");
        answerOnce(CMD_SKILL_LV_UP, P::skillReply(*data(), true, 0));
        tapCultivation(BookUpgradeScene::kTagCultivate);
        ASSERT_TRUE(answered(CMD_SKILL_LV_UP, 2));
        screen.tick();
        // A risen skill gets a new id, whereas a book keeps its id and raises its level.
        // Everything looked up after this must use the new id.
        EXPECT_EQ(s->m_nSkillId, P::kOrgSkillUp);
        ASSERT_TRUE(resultShown());
        EXPECT_TRUE(s->m_pResultPanel->m_bSkillMode);
        EXPECT_EQ(s->m_pResultPanel->m_nSkillId, P::kOrgSkillUp);
        EXPECT_EQ(text(s->m_pResultPanel->m_pResultText), resultLine(3));
        EXPECT_EQ(text(s->m_pLevelText), "3重");
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, 0);
        // A value is stored under the new id alone, so a refresh that still used the old one would
        // not show 7.
        data()->m_stProfile.generalPerseverances[P::kUser][P::kOrgSkillUp].insight = 7;
        s->refresh();
        EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, 7) << "the new id's insight, looked up afresh";
        closePopups();
    }
    {
        SCOPED_TRACE("a refused attempt: the server's text");
        answerOnce(CMD_SKILL_LV_UP, ORVL::TUpgradeSkillParamOut(), 1502);
        tapCultivation(BookUpgradeScene::kTagCultivate);
        ASSERT_TRUE(answered(CMD_SKILL_LV_UP, 3));
        screen.tick();
        std::string want;
        getErrMsg(1502, want);
        EXPECT_NE(okText(s).find(want), std::string::npos) << okText(s);
        // After a refusal the scene stays on the skill it had.
        EXPECT_EQ(s->m_nSkillId, P::kOrgSkillUp);
        closeOk(s);
    }
    {
        SCOPED_TRACE("a slot outside the battle team: insight 0 and nothing sent");
        // 0 and -1 lie below the battle slots and 4 above them, so no general is found for the
        // skill.
        for (int slot : {0, 4, -1}) {
            SCOPED_TRACE(slot);
            data()->m_nPendingTeamPos = slot;
            s = openSkill(P::kOrgSkill);
            // The main general does have insight stored for this skill, so 0 shows that the scene
            // does not fall back on that general.
            EXPECT_EQ(s->m_pPerseveranceBar->m_llCurVal, 0);
            EXPECT_EQ(text(s->m_pRateText), "较低") << "level 2 at 0";
            tapCultivation(BookUpgradeScene::kTagCultivate);
            screen.tick(2);
            // The three requests of the blocks above; the tap must not add another.
            EXPECT_EQ(requestsOf(CMD_SKILL_LV_UP).size(), 3u);
        }
    }
}

// The scene is opened twice with the same story: first the attempt is refused, then it succeeds
// and leads through the result panel and a second story to the stage road.
TEST_F(SectsCultivationTest, Tutorial) {
    ASSERT_TRUE(enterAsBooksPlayer());
    placeholders({SCENE_POINTS});
    BookUpgradeScene* s = openBook(book(P::kBookCult, 1), BookUpgradeScene::kGuideTypeEscoterica, P::kCultStory, false);
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("mode 11 plays the story of arg2; its end cultivates; a refusal is the network error");
        ASSERT_NE(s->m_pStoryPlay, nullptr);
        EXPECT_EQ(s->m_pStoryPlay->m_nGuideType, BookUpgradeScene::kGuideTypeEscoterica);
        EXPECT_EQ(s->m_nGuideStoryStep, SCENE_BOOK_UPGRADE);
        ASSERT_NE(storyLine(s, s->m_pStoryPlay), nullptr) << "the story's line";
        // Queued before the line is tapped, because closing it ends the story and sends the
        // attempt without a press on the button.
        answerOnce(CMD_UPGRADE_ESCOTERICA_LVL, P::cultivateReply(0, 0, false), 1501);
        ASSERT_TRUE(tapStoryLine(s, s->m_pStoryPlay));
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 1)) << "the story's end sent the attempt";
        screen.tick();
        // In the tutorial the error dialog hangs on the root scene and asks to leave the program,
        // while in book mode a refusal puts a plain notice on the cultivation scene itself.
        auto* root = dynamic_cast<SceneBase*>(SystemManager::getRoot());
        ASSERT_NE(root, nullptr);
        EXPECT_NE(okText(root).find("网络异常，请重新登录！"), std::string::npos) << okText(root);
        EXPECT_EQ(root->m_nOkDialogValue, DLG_EXIT_APP);
        EXPECT_EQ(root->m_pOkDialog->getIntValue(0), DLG_EXIT_APP) << "its confirmation quits too";
        // Its confirmation would quit the program: taken down without a press.
        root->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("a level-up in the tutorial: the result panel's close plays story 2, whose end opens the road");
        // The first story is over after the refusal, so the scene is shown afresh to play it
        // again.
        s = openBook(book(P::kBookCult, 1), BookUpgradeScene::kGuideTypeEscoterica, P::kCultStory, false);
        answerOnce(CMD_UPGRADE_ESCOTERICA_LVL, P::cultivateReply(2, 0, true));
        ASSERT_TRUE(tapStoryLine(s, s->m_pStoryPlay));
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 2));
        screen.tick();
        ASSERT_TRUE(resultShown());
        // In plain book mode closing the panel just hides it; here it also starts the second
        // story.
        tapSprite(s->m_pResultPanel, UpgradeResultPanel::kCloseSprite, s->m_pResultPanel->getX(),
                  s->m_pResultPanel->getY());
        screen.tick();
        EXPECT_FALSE(resultShown());
        EXPECT_EQ(s->m_nGuideStoryStep, SCENE_BOOK_UPGRADE);
        ASSERT_NE(storyLine(s, s->m_pStoryPlay), nullptr) << "story 2's line";
        // Read before the last line is closed, because the story's end changes the history.
        const size_t depth = history().size();
        ASSERT_TRUE(tapStoryLine(s, s->m_pStoryPlay));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_POINTS);
        EXPECT_EQ(placeholder()->getShownPara().arg, BookUpgradeScene::kRoadArg);
        EXPECT_EQ(placeholder()->getShownPara().mode, BookUpgradeScene::kRoadMode);
        EXPECT_EQ(history().size(), depth + 1) << "pushed";
        EXPECT_EQ(history().back(), SCENE_POINTS);
    }
}

} // namespace
} // namespace sectbookstest
