// The books tab of the sect detail on the real client with the sects player over
// "play", one started client per table: the learn states, descriptions and taps
// of the book cells, the study request and its replies with the study dialog,
// the my-books button; and the secret-book tutorial from its first story to the
// team tutorial, beside the study dialog closed outside it.
#include "sects_detail_screen.h"

#include "CommData.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"

namespace sectstest {
namespace {

// Exercises the books tab by changing the player's record and the sect's rows, refreshing, and
// reading the cells' states. A study runs from a queued reply through a tap on the learn button to
// the request, and the reply then redraws the cells and opens the study dialog. Request counts are
// running totals within a test and learnt books stay in the record, so the blocks depend on their
// order. The second test follows the tutorial, where the end of one story sends the study and the
// end of the next leaves the scene.
class SectsBooksTest : public SectsDetailScreenTest {
protected:
    // Rows needing 0, 100, 300 and 600 for books 1 to 4; book 1 learnt at level 2 and
    // used by the owned disciple; prestige 100.
    void bookRows() {
        // With prestige 100, book 2 is just reached, while books 3 and 4 need 300 and 600 and stay
        // locked.
        P::setNeeds(data()->m_stConfData, P::kSect, {0, 100, 300, 600});
        record().prestige = 100;
        ORVL::TEscotericaLvl book;
        book.bookId = 1;
        book.level = 2;
        book.ownerId = static_cast<int16_t>(P::kOwned);
        // Assigning the whole list drops books learnt since, so a second call brings the record
        // back to this starting point.
        record().books = {book};
    }
    // States in cell order, so position i belongs to book i + 1 in the checks below.
    std::vector<int32_t> states() {
        std::vector<int32_t> out;
        for (CGroupDetailBookItem* cell : bookCells())
            out.push_back(cell->m_nState);
        return out;
    }
    ORVL::TStudyEscotericaParamIn lastStudy() {
        // Takes the newest request. At least one must have been sent, so call it only after
        // answered() has succeeded.
        return recordOf<ORVL::TStudyEscotericaParamIn>(requestsOf(CMD_STUDY_ESCOTERICA).back());
    }
    StudyEscoDialog* studyDialog() { return detail()->m_pStudyDialog; }
    // The dialog object can outlive its time on screen, so a non-null pointer is not enough: it
    // must also be among the scene's popups.
    bool studyShown() { return studyDialog() != nullptr && detail()->hasPopComponent(studyDialog()); }
    void tapStudy(int tag) {
        StudyEscoDialog* d = studyDialog();
        ASSERT_NE(d, nullptr);
        // The dialog's own position is passed along because its sprites are placed relative to the
        // dialog and not to the screen.
        tapSprite(d, tag, d->getX(), d->getY());
        screen.tick();
    }
    // Studies a learnable book with a code-0 answer.
    void study(int32_t book, size_t count) {
        // The reply is queued before the tap, so it is waiting when the tap sends the request.
        answerOnce(CMD_STUDY_ESCOTERICA, ORVL::TStudyEscotericaParamOut());
        tapLearn(book);
        // The count is the total of study requests in the test so far, not those of this call.
        // Refused ones count too, so after two studies and one refusal the next call passes 4.
        ASSERT_TRUE(answered(CMD_STUDY_ESCOTERICA, count));
        screen.tick();
    }
    // Null in four cases: the detail is not on show, it has no story player, the player has no
    // panel, or the panel exists but is not popped up.
    StoryDialogPanel* storyLine() {
        GroupDetailScene* s = detail();
        if (s == nullptr || s->m_pStoryPlay == nullptr)
            return nullptr;
        StoryDialogPanel* line = s->m_pStoryPlay->m_pDialogPanel;
        return line != nullptr && s->hasPopComponent(line) ? line : nullptr;
    }
    bool closeStoryLine() {
        StoryDialogPanel* line = storyLine();
        if (line == nullptr)
            return false;
        tapComponent(line);
        screen.tick(2);
        return true;
    }
};

// The blocks share one started client. Prestige climbs from 100 to 300 and 600 so that books 2, 3
// and 4 become learnable one after another, each used up by its own study.
TEST_F(SectsBooksTest, TheCellsShowStatesAndDescriptionsAndTheLearnButtonStudies) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    // The rows and the record are written before the detail is built, so the first drawing already
    // uses them.
    bookRows();
    ASSERT_NE(rebuildDetail(), nullptr);
    ASSERT_EQ(detail()->m_nTab, GroupDetailScene::kTabBooks);
    ASSERT_TRUE(shown(books()));
    {
        SCOPED_TRACE("books 1 to 5: learnt, learnable, locked until rows 2 and 3, named by no row");
        // A locked book's state is 2 plus the index of its row: book 3 sits in row 2 and gives 4,
        // book 4 in row 3 and gives 5. Book 2 needs exactly the 100 at hand, so reaching the need
        // is enough for state 1.
        EXPECT_EQ(states(), (std::vector<int32_t>{0, 1, 4, 5, 0}));
        for (CGroupDetailBookItem* cell : bookCells()) {
            auto* picture = dynamic_cast<CABase*>(cell->m_pStatePicture);
            ASSERT_NE(picture, nullptr);
            // The state is added to the first picture's id, so the pictures must lie one after
            // another in state order; state 4 must show object kLearntObject + 4.
            EXPECT_EQ(picture->m_nId, CGroupDetailBookItem::kLearntObject + cell->m_nState) << cell->m_stBook.bookId;
        }
        EXPECT_EQ(bookCell(1)->m_stBook.level, 2) << "a learnt book keeps its level";
        EXPECT_EQ(bookCell(1)->m_stBook.ownerId, P::kOwned);
        // A book not yet learnt is carried at level 1, which is why its description further down
        // is the first level's.
        EXPECT_EQ(bookCell(2)->m_stBook.level, 1);
    }
    {
        SCOPED_TRACE("without a record prestige counts 0: a book needing 0 is learnable");
        // Copied by value, because the erase below destroys the stored entry.
        ORVL::TPrestigeInfo kept = record();
        data()->m_stLoginData.prestiges.erase(P::kSect);
        books()->refresh();
        // Book 2 needs 100 against a prestige of 0, so it locks with 2 + 1 = 3. Book 1 loses its
        // learnt state with the record and becomes learnable.
        EXPECT_EQ(states(), (std::vector<int32_t>{1, 3, 4, 5, 0}));
        record() = kept;
    }
    {
        SCOPED_TRACE("two rows naming one book: the first row decides");
        // Rows 1 and 2 now both name book 2, with needs of 100 and 300. Prestige 50 reaches
        // neither, so the state tells which row was used: row 1 gives 3, row 2 would give 4.
        rows()[2].bookId = 2;
        record().prestige = 50;
        books()->refresh();
        EXPECT_EQ(bookCell(2)->m_nState, GROUP_BOOK_LOCKED + 1);
        EXPECT_EQ(bookCell(3)->m_nState, GROUP_BOOK_LEARNT) << "no row names book 3 now";
        bookRows();
        books()->refresh();
    }
    {
        SCOPED_TRACE("the description is the current level's; a book without rows reads 无");
        EXPECT_EQ(bookCell(1)->m_sDesc, "易筋经第二重：内力大增");
        EXPECT_EQ(bookCell(2)->m_sDesc, "洗髓经第一重：强身健体");
        data()->m_stConfData.escotericaLvlsByBook.erase(5);
        // These level rows are not put back; no later block reads the description of book 5.
        books()->refresh();
        EXPECT_EQ(bookCell(5)->m_sDesc, "无");
    }
    {
        SCOPED_TRACE("a release in a cell's upper 130 x 100 shows its description");
        // Hidden first, so the text read after the tap cannot be a toast from before.
        Toast::hide();
        // 65, 50 is the middle of the 130 x 100 area.
        tapInCell(2, 65, 50);
        EXPECT_EQ(toastText(), "洗髓经第一重：强身健体");
        EXPECT_TRUE(requestsOf(CMD_STUDY_ESCOTERICA).empty());
    }
    {
        SCOPED_TRACE("the learn button outside the learnable state asks for friendliness first");
        // One book for each other case: 1 is learnt, 3 is locked and 5 is named by no row. All
        // three get the same message.
        for (int32_t book : {1, 3, 5}) {
            SCOPED_TRACE(book);
            Toast::hide();
            tapLearn(book);
            EXPECT_EQ(toastText(), "请先提高友好度！");
        }
        EXPECT_TRUE(requestsOf(CMD_STUDY_ESCOTERICA).empty());
    }
    {
        SCOPED_TRACE("a learnable book sends 21; the code-0 reply redraws the tab and announces the book");
        study(2, 1);
        const ORVL::TStudyEscotericaParamIn in = lastStudy();
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.sectId, P::kSect);
        EXPECT_EQ(in.bookId, 2);
        EXPECT_EQ(data()->m_nPendingEscotericaId, 2);
        // The queued record is default-built and names no book, so the newly learnt book is known
        // from the client's own side of the exchange.
        EXPECT_EQ(bookCell(2)->m_nState, GROUP_BOOK_LEARNT);
        ASSERT_TRUE(studyShown());
        EXPECT_EQ(textOf(studyDialog()->m_pTitleText), "你学会了新的秘籍");
        EXPECT_EQ(textOf(studyDialog()->m_pNameText), "洗髓经");
        EXPECT_EQ(studyDialog()->m_pNameText->getFrontColor(), 0xFF00FF00u) << "grade 2";
        // Centred across the detail: a dialog 300 wide in a scene 480 wide would stand at x 90.
        EXPECT_EQ(studyDialog()->getX(), (detail()->getWidth() - studyDialog()->getWidth()) / 2);
    }
    // Kept for the blocks below, which check that leaving the dialog in an ordinary visit does not
    // move the tutorial on.
    const int32_t guideStep = data()->m_stProfile.bookSkillGuideStep;
    {
        SCOPED_TRACE("outside mode 11 its sprite 1 closes it and the screen stays");
        tapStudy(StudyEscoDialog::kTagClose);
        EXPECT_FALSE(studyShown());
        EXPECT_NE(detail(), nullptr);
        EXPECT_EQ(data()->m_stProfile.bookSkillGuideStep, guideStep);
    }
    {
        SCOPED_TRACE("its sprite 3 closes it");
        // Raised to exactly book 3's need, since study() works only on a book whose state is
        // learnable.
        record().prestige = 300;
        books()->refresh();
        study(3, 2);
        ASSERT_TRUE(studyShown());
        EXPECT_EQ(textOf(studyDialog()->m_pNameText), "金刚经");
        tapStudy(StudyEscoDialog::kTagClose2);
        EXPECT_FALSE(studyShown());
        EXPECT_NE(detail(), nullptr);
        EXPECT_EQ(data()->m_stProfile.bookSkillGuideStep, guideStep);
    }
    {
        SCOPED_TRACE("a refused study shows the server's error text and no dialog");
        record().prestige = 600;
        books()->refresh();
        answerOnce(CMD_STUDY_ESCOTERICA, ORVL::TStudyEscotericaParamOut(), 777);
        tapLearn(4);
        ASSERT_TRUE(answered(CMD_STUDY_ESCOTERICA, 3));
        screen.tick();
        EXPECT_FALSE(studyShown());
        ASSERT_NE(detail()->m_pOkDialog, nullptr);
        // The code is part of the expected text, so this also shows that the reply's code reaches
        // the dialog.
        EXPECT_NE(screen.joinedTexts(detail()->m_pOkDialog).find("操作失败，错误码：777"), std::string::npos);
        // The book must stay learnable after the refusal; the next block studies it again.
        EXPECT_EQ(bookCell(4)->m_nState, GROUP_BOOK_LEARNABLE);
        // Takes the error dialog down, so the next block starts without a popup over the tab.
        tapSprite(detail()->m_pOkDialog, 1, detail()->m_pOkDialog->getX(), detail()->m_pOkDialog->getY());
        screen.tick(2);
    }
    {
        SCOPED_TRACE("the dialog's sprite 0 shows the generals' team, pushed");
        study(4, 4);
        ASSERT_TRUE(studyShown());
        tapStudy(StudyEscoDialog::kTagTeam);
        ASSERT_TRUE(isPlaceholder(SCENE_PET_MAIN));
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
        EXPECT_EQ(data()->m_stProfile.bookSkillGuideStep, guideStep);
    }
    {
        SCOPED_TRACE("the my-books button opens my books with any book of any sect, else says there is none");
        const struct {
            const char* what;
            bool ownBooks, otherBooks, opens;
        } rows[] = {{"this sect's", true, false, true}, {"another sect's", false, true, true}, {"none", false, false, false}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            ORVL::TEscotericaLvl book;
            book.bookId = 1021;
            book.level = 1;
            // Both sects' lists are emptied for each row, or a book from the row before would
            // still count.
            record().books.clear();
            if (row.ownBooks)
                record().books = {book};
            data()->m_stLoginData.prestiges[102].books.clear();
            if (row.otherBooks)
                data()->m_stLoginData.prestiges[102].books = {book};
            rebuildDetail();
            Toast::hide();
            tapSprite(books(), BookTabScene::kTagMyBooks, books()->getX(), books()->getY());
            screen.tick(2);
            if (row.opens) {
                ASSERT_TRUE(isPlaceholder(SCENE_MY_BOOK));
                EXPECT_EQ(history().back(), SCENE_MY_BOOK);
                // My books is opened without parameters, unlike the scenes reached from the
                // disciples tab.
                EXPECT_FALSE(placeholder()->hasShownPara());
            } else {
                EXPECT_NE(detail(), nullptr);
                EXPECT_EQ(toastText(), "当前未获得任何秘籍，请努力！");
            }
        }
    }
}

// Follows one chain: mode 11 starts a story, its end sends the study, the reply opens the dialog
// and a second story, and that story's end shows the formation scene. The saved guide step must
// stay at 5 until the last link.
TEST_F(SectsBooksTest, TheTutorialStudiesBookFiveAndItsStoryLeadsIntoTheTeamTutorial) {
    ASSERT_TRUE(enterAsSectsPlayer());
    placeholdersAround();
    data()->m_stProfile.bookSkillGuideStep = 5;
    const int32_t mainGeneral = data()->getNaturalPetId();
    // The index of the main general in the team, which the formation scene must receive as arg. It
    // stays 0 if the general is not in the team; in third place it would be 2.
    int32_t position = 0;
    const auto& team = data()->m_stLoginData.team;
    for (size_t i = 0; i < team.size(); ++i)
        if (team[i].generalId == mainGeneral) {
            position = static_cast<int32_t>(i);
            break;
        }
    {
        SCOPED_TRACE("a study announced outside mode 11 closes without a jump");
        // Book 2: the fifth cell lies over the first on this unpaged grid and takes its taps.
        record().prestige = 150;
        ASSERT_NE(rebuildDetail(), nullptr);
        study(2, 1);
        ASSERT_TRUE(studyShown());
        tapStudy(StudyEscoDialog::kTagClose);
        EXPECT_FALSE(studyShown());
        EXPECT_NE(detail(), nullptr);
        EXPECT_EQ(data()->m_stProfile.bookSkillGuideStep, 5);
    }
    {
        SCOPED_TRACE("then on the same screen mode 11 starts story (1, 20010); its end sends 21 for book 5 of sect 105");
        ASSERT_NE(openDetail(P::kSect, GroupDetailScene::kGuideModeBooks, 1), nullptr);
        EXPECT_EQ(detail()->m_pStoryPlay->m_nGuideType, P::kStoryGuideType);
        ASSERT_NE(storyLine(), nullptr);
        EXPECT_EQ(detail()->m_pStoryPlay->m_stStoryGroup.id, P::kStudyStory);
        // Still the one request of the block above: starting the story sends nothing by itself.
        EXPECT_EQ(requestsOf(CMD_STUDY_ESCOTERICA).size(), 1u);
        // Must be queued before the line is closed, because the story's end sends the request at
        // once.
        answerOnce(CMD_STUDY_ESCOTERICA, ORVL::TStudyEscotericaParamOut());
        ASSERT_TRUE(closeStoryLine());
        ASSERT_TRUE(answered(CMD_STUDY_ESCOTERICA, 2));
        screen.tick();
        EXPECT_FALSE(isPlaceholder(SCENE_TEAM_MANAGE_GUIDE)) << "the first story's end studies, it does not jump";
        const ORVL::TStudyEscotericaParamIn in = lastStudy();
        EXPECT_EQ(in.sectId, GroupDetailScene::kTutorialSect);
        EXPECT_EQ(in.bookId, GroupDetailScene::kTutorialBook);
        EXPECT_EQ(data()->m_nPendingEscotericaId, GroupDetailScene::kTutorialBook);
        // Book 2 from the first block and the tutorial's book make two.
        ASSERT_EQ(record().books.size(), 2u) << "the reply credits sect 105";
        EXPECT_EQ(record().books.back().bookId, GroupDetailScene::kTutorialBook);
    }
    {
        SCOPED_TRACE("the reply announces the book and starts story 2 over the dialog");
        ASSERT_TRUE(studyShown());
        EXPECT_EQ(textOf(studyDialog()->m_pNameText), "罗汉拳");
        ASSERT_NE(storyLine(), nullptr);
        EXPECT_EQ(detail()->m_pStoryPlay->m_stStoryGroup.id, P::kJumpStory);
        // The step has not moved although the study succeeded; only the end of the second story
        // changes it.
        EXPECT_EQ(data()->m_stProfile.bookSkillGuideStep, 5);
    }
    {
        SCOPED_TRACE("closing story 2 hides the dialog and shows 20052 unpushed in mode 5");
        ASSERT_TRUE(closeStoryLine());
        ASSERT_TRUE(isPlaceholder(SCENE_TEAM_MANAGE_GUIDE));
        EXPECT_EQ(placeholder()->getShownPara().arg, position);
        EXPECT_EQ(placeholder()->getShownPara().mode, GroupDetailScene::kFormationGuideMode);
        // The scene was shown without being pushed, so the history does not end with it.
        EXPECT_NE(history().back(), SCENE_TEAM_MANAGE_GUIDE);
        EXPECT_EQ(data()->m_stProfile.bookSkillGuideStep, GroupDetailScene::kFormationGuideStep);
    }
}

} // namespace
} // namespace sectstest
