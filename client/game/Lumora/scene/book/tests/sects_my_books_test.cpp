// The my-books scene on the real client with the sect books player over "play",
// one started client per table: the order of the cells and what each shows (the
// decided star frame of a book without rows among them), the cultivate button
// into the cultivation scene and back with the new level, the back button, the
// tutorial's jump to the cultivation scene for the last copy of the pending book
// and without one; the line of three cells.
#include "sects_books_screen.h"

#include "CAction.h"
#include "CBookGeneralLineItem.h"
#include "ConfigManager.h"
#include "List.h"
#include "MyBookItem.h"
#include "PanelLayout.h"

namespace sectbookstest {
namespace {

// These tests open the my-books scene over the player's learnt books and compare each cell with
// the login data and the book tables behind it. Cells are found by book id and their labels by
// layout position, then the same scene is left and entered again through its buttons, the back key
// and the tutorial story. The test writes levels, extra copies and the pending book straight into
// the client's data, and puts the learnt books back before later blocks depend on them. The scene
// must be current when the cell helpers are called.
class SectsMyBooksTest : public SectsBooksScreenTest {
protected:
    std::vector<MyBookItem*> cells() {
        std::vector<MyBookItem*> out;
        for (Component* c : myBooks()->m_pList->getList())
            if (auto* cell = dynamic_cast<MyBookItem*>(c))
                out.push_back(cell);
        return out;
    }
    std::vector<int32_t> order() {
        std::vector<int32_t> ids;
        for (MyBookItem* cell : cells())
            ids.push_back(cell->m_stBook.bookId);
        return ids;
    }
    // Returns the first match in list order, so with two copies of a book it finds the one sorted
    // ahead.
    MyBookItem* cellOf(int32_t id) {
        for (MyBookItem* cell : cells())
            if (cell->m_stBook.bookId == id)
                return cell;
        return nullptr;
    }
    // The cell's label made on the element, or null.
    StringItem* partAt(MyBookItem* cell, int element) {
        // The labels are told apart only by where they stand: the element's x and y must match
        // exactly. Finding a label therefore also proves its place, and a shifted one comes back
        // as null.
        CABase* at = cell->getBaseInLayout(0, element);
        for (Component* part : cell->m_vParts) {
            auto* label = dynamic_cast<StringItem*>(part);
            if (label != nullptr && at != nullptr && label->getX() == at->getX() && label->getY() == at->getY())
                return label;
        }
        return nullptr;
    }
    CAction* iconOf(MyBookItem* cell) {
        for (Component* part : cell->m_vParts)
            if (auto* icon = dynamic_cast<CAction*>(part))
                return icon;
        return nullptr;
    }
    int starFrame(MyBookItem* cell) { return ScreenHarness::spriteOf(cell, MyBookItem::kStarSprite)->GetSubIndex(); }
    // Taps a cell's cultivate button where the list shows it.
    void tapCultivate(MyBookItem* cell) {
        List* list = myBooks()->m_pList;
        // The cell's position counts from the list, so the list's own is added to get the screen
        // point.
        tapSprite(cell, MyBookItem::kCultivateTag, list->getX() + cell->getX(), list->getY() + cell->getY());
        screen.tick();
    }
    MyBookScene* openMyBooks(const TScenePara* para = nullptr, bool push = true) {
        showAfresh(SCENE_MY_BOOK, para, push);
        screen.tick();
        return myBooks();
    }
};

TEST_F(SectsMyBooksTest, List) {
    ASSERT_TRUE(enterAsBooksPlayer());
    MyBookScene* s = openMyBooks();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("in use first, then by grade: the grade-2 book in use before the grade-5 one");
        EXPECT_EQ(order(), (std::vector<int32_t>{P::kBookUsed, P::kBookTop, P::kBookCult, P::kBookBare}));
        // The comparator is also called directly, since the order on screen shows only one
        // arrangement. Being in use outweighs the grade in both directions, and two equal books
        // must give false, as a strict ordering for sorting requires.
        EXPECT_TRUE(sortEscotericaUser(book(P::kBookUsed, 1, P::kUser), book(P::kBookTop, 1)));
        EXPECT_FALSE(sortEscotericaUser(book(P::kBookTop, 1), book(P::kBookUsed, 1, P::kUser)));
        EXPECT_FALSE(sortEscotericaUser(book(P::kBookCult, 1), book(P::kBookCult, 1))) << "equal books: neither first";
    }
    {
        SCOPED_TRACE("a cell: icon, name in the grade colour, stars, level, description and user");
        CABase* icons = screen.mainProject()->GetObject(MyBookItem::kSkillIconObject, TYPE_SPRITE);
        ASSERT_NE(icons, nullptr);
        const struct {
            int32_t id;
            int32_t skill;
            const char* name;
            uint32_t colour;
            // The frame is the grade minus one and does not go below 0: grade 2 gives 1, grade 5
            // gives 4, and the book without rows, at grade 0, stays at 0 instead of -1.
            int stars;
            const char* desc;
            // A string and not a literal, because the name of the book's user is read from the
            // configuration at run time.
            std::string user;
            uint32_t userColour;
        } rows[] = {
            {P::kBookUsed, P::kUsedSkill, "太极拳", 0xFF00FF00, 1, "太极拳一重：以柔克刚",
             root()->m_pConfigManager->getSpecName(P::kUser),
             static_cast<uint32_t>(root()->m_pConfigManager->getPetNameColor(P::kUser, 0))},
            {P::kBookTop, P::kTopSkill, "金钟罩", 0xFFFF9933, 4, "金钟罩一重：刀枪不入", "无", 0xFFFFFFFF},
            {P::kBookCult, P::kCultSkills[0], P::kBookCultName, 0xFF00FF00, 1, P::cultDesc(1), "无", 0xFFFFFFFF},
            // No level row: no name, icon 0, and the decided star frame 0 for grade 0.
            {P::kBookBare, 0, "", 0xFFFFFFFF, 0, "", "无", 0xFFFFFFFF},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.id);
            MyBookItem* cell = cellOf(r.id);
            ASSERT_NE(cell, nullptr);
            CAction* icon = iconOf(cell);
            ASSERT_NE(icon, nullptr);
            // The last two digits of the skill id pick the action: an id ending in 07 takes action
            // 7, and the 0 of the book without rows takes action 0. The ids are compared because
            // the cell's icon need not be the same object as the project's.
            EXPECT_EQ(icon->m_nId, icons->GetAction(r.skill % 100)->m_nId);
            CABase* iconBase = cell->getBaseInLayout(0, MyBookItem::kIconBase);
            EXPECT_EQ(icon->getX(), iconBase->getX());
            EXPECT_EQ(icon->getWidth(), iconBase->getWidth()) << "fitted to its base";
            StringItem* name = partAt(cell, MyBookItem::kNameBase);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(text(name), r.name);
            EXPECT_EQ(name->getFrontColor(), r.colour);
            EXPECT_EQ(starFrame(cell), r.stars);
            EXPECT_FALSE(ScreenHarness::spriteOf(cell, MyBookItem::kStarSprite)->m_bPressEffect);
            EXPECT_EQ(text(partAt(cell, MyBookItem::kLevelBase)), "1重");
            EXPECT_EQ(text(partAt(cell, MyBookItem::kDescBase)), r.desc);
            StringItem* user = partAt(cell, MyBookItem::kUserBase);
            ASSERT_NE(user, nullptr);
            EXPECT_EQ(text(user), r.user);
            // White in the table stands for no particular colour expected, so it is left unchecked
            // for books without a user.
            if (r.userColour != 0xFFFFFFFF)
                EXPECT_EQ(user->getFrontColor(), r.userColour);
            EXPECT_EQ(text(partAt(cell, MyBookItem::kStarKeyBase)), "星级");
            EXPECT_EQ(text(partAt(cell, MyBookItem::kLevelKeyBase)), "等级");
            EXPECT_EQ(text(partAt(cell, MyBookItem::kUserKeyBase)), "使用者");
        }
        // The limits are tested directly, as no book in the list has a grade below 0.
        EXPECT_EQ(myBookStarFrame(-3), 0);
        EXPECT_EQ(myBookStarFrame(5), 4);
    }
    {
        SCOPED_TRACE("the cultivate button opens the cultivation for its book, pushed; back shows the new level");
        const size_t depth = history().size();
        tapCultivate(cellOf(P::kBookCult));
        BookUpgradeScene* up = cultivation();
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->m_nMode, BookUpgradeScene::kModeBook);
        // The scene must have taken the book from the tapped cell, which is not the first one in
        // the list.
        EXPECT_EQ(up->m_stBook.bookId, P::kBookCult);
        EXPECT_EQ(history().size(), depth + 1);
        EXPECT_EQ(history().back(), SCENE_BOOK_UPGRADE);
        // Changes the learnt book in the client's data in place of a real cultivation, so no
        // request is involved. The cell can show 2重 after the back key only if the list is filled
        // again from that data.
        learnt(P::kSectA, P::kBookCult)->level = 2;
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        s = myBooks();
        ASSERT_NE(s, nullptr);
        // The cell is looked up again, since a pointer taken before the scene change may no longer
        // be valid.
        EXPECT_EQ(text(partAt(cellOf(P::kBookCult), MyBookItem::kLevelBase)), "2重");
        EXPECT_EQ(text(partAt(cellOf(P::kBookCult), MyBookItem::kDescBase)), P::cultDesc(2));
        // Put back because the tutorial block below expects the original copy at level 1.
        learnt(P::kSectA, P::kBookCult)->level = 1;
    }
    {
        SCOPED_TRACE("the back button goes back along the history");
        const size_t depth = history().size();
        ASSERT_NE(s->m_pBackSprite, nullptr);
        EXPECT_EQ(s->m_pBackSprite->getIntValue(0), 1);
        tapComponent(s->m_pBackSprite);
        screen.tick();
        EXPECT_EQ(history().size(), depth - 1);
        EXPECT_EQ(myBooks(), nullptr);
    }
    {
        SCOPED_TRACE("mode 11: the story of arg2; a group of type 2 opens the cultivation, unpushed, on the last copy");
        // A second copy of the pending book at level 3 (grade 3) sorts before the first.
        data()->m_stLoginData.prestiges[P::kSectB].books.push_back(book(P::kBookCult, 3));
        // The pending book is named by id alone, which fits both copies. The sorted list has level
        // 3 before level 1, so taking the last match must give the level 1 copy.
        data()->m_nPendingEscotericaId = P::kBookCult;
        TScenePara para;
        para.arg2 = P::kMyBookStory;
        para.mode = MyBookScene::kGuideTypeEscoterica;
        s = openMyBooks(&para);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->m_pStoryPlay, nullptr);
        EXPECT_EQ(s->m_pStoryPlay->m_nGuideType, MyBookScene::kGuideTypeEscoterica);
        EXPECT_EQ(s->m_nGuideStoryStep, SCENE_MY_BOOK + 1);
        ASSERT_NE(storyLine(s, s->m_pStoryPlay), nullptr);
        // Copies the whole history, so the later comparison would notice a replaced entry as well
        // as an added one.
        const std::vector<ESceneIndex> before = history();
        ASSERT_TRUE(tapStoryLine(s, s->m_pStoryPlay));
        screen.tick();
        BookUpgradeScene* up = cultivation();
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(history(), before) << "not pushed";
        EXPECT_EQ(up->m_nGuideMode, BookUpgradeScene::kGuideTypeEscoterica);
        EXPECT_EQ(up->m_nGuideStoryId, 1);
        EXPECT_EQ(up->m_stBook.bookId, P::kBookCult);
        EXPECT_EQ(up->m_stBook.level, 1) << "the last entry of the pending book";
        // Removes the copy pushed at the start of the block, which is still the last entry, so the
        // following blocks see the player's own books.
        data()->m_stLoginData.prestiges[P::kSectB].books.pop_back();
    }
    {
        SCOPED_TRACE("mode 11 without a learnt copy of the pending book: the cultivation keeps its book");
        // An id that none of the player's learnt books has, so the search for a copy finds
        // nothing.
        data()->m_nPendingEscotericaId = 999;
        TScenePara para;
        para.arg2 = P::kMyBookStory;
        para.mode = MyBookScene::kGuideTypeEscoterica;
        s = openMyBooks(&para);
        // The book it showed last, or the default one when it is made anew.
        auto* kept = dynamic_cast<BookUpgradeScene*>(SceneManager::getInstance()->getScene(SCENE_BOOK_UPGRADE));
        // Read before the tap, because afterwards there would be no telling whether the
        // cultivation had kept its book or changed it.
        const int32_t shown = kept != nullptr ? kept->m_stBook.bookId : 0;
        ASSERT_TRUE(tapStoryLine(s, s->m_pStoryPlay));
        screen.tick();
        BookUpgradeScene* up = cultivation();
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->m_stBook.bookId, shown);
        EXPECT_EQ(up->m_nGuideMode, BookUpgradeScene::kGuideTypeEscoterica);
    }
    {
        SCOPED_TRACE("outside mode 11 no story plays");
        // Opened without parameters right after two visits in mode 11, so the guide mode of those
        // visits must not carry over.
        s = openMyBooks();
        EXPECT_EQ(s->m_nGuideMode, 0);
        EXPECT_EQ(storyLine(s, s->m_pStoryPlay), nullptr);
        EXPECT_FALSE(s->isStoryTrig(0, 1));
    }
    {
        SCOPED_TRACE("a line of three: cells side by side, an empty place for a null one, owned");
        auto* line = new CBookGeneralLineItem(screen.mainProject());
        auto* a = new MyBookItem(screen.mainProject());
        auto* c = new MyBookItem(screen.mainProject());
        std::vector<Component*> group = {a, nullptr, c};
        line->bind(group);
        EXPECT_EQ(a->getX(), 0);
        // A cell's x is its place in the group times its width. The null in the middle still takes
        // up a place, so the third cell starts at 2 widths and not at 1.
        EXPECT_EQ(c->getX(), 2 * c->getWidth());
        EXPECT_EQ(line->getComponentIndexOf(a) >= 0 && line->getComponentIndexOf(c) >= 0, true);
        // The null is not stored, so the line owns two cells for its three places.
        EXPECT_EQ(line->m_vCells.size(), 2u);
        delete line; // deletes both cells (ASan would report a leak or a double free)
    }
}

} // namespace
} // namespace sectbookstest
