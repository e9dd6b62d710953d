// The secret-book change scene and the book detail pop-up on the real client:
// the rows it offers (idle books outside the sect keyed 0, by level, then sect,
// then held order) and the worn book's block, the icon of an earlier showing
// gone, the wearer of general 0, a row's card opening the pop-up read-only, the
// equip button's command 30 with its reply (code 0 back to the formation, a
// refusal in a dialog with the rows kept); then the pop-up on the formation:
// its buttons, a second showing, an award's preview, replace with and without
// an idle book, take off (31) and upgrade. Screenshot of the scene's block.
#include "BookSkillChangeScene.h"
#include "BookSkillItem.h"
#include "BookSkillPanel.h"
#include "ConfigManager.h"
#include "PlaceholderScene.h"
#include "SceneRegistry.h"
#include "StringItem.h"
#include "outfit_screen.h"

namespace outfittest {

namespace {
// Builds a book record by hand, so a test can show a book without asking the model for it. The
// owner goes through a cast because ownerId is 16 bits wide; a general id has to fit that range.
ORVL::TEscotericaLvl bookAt(int32_t id, int32_t level, int32_t owner) {
    ORVL::TEscotericaLvl b;
    b.bookId = id;
    b.level = level;
    b.ownerId = static_cast<int16_t>(owner);
    return b;
}
// A missing text gives "(none)", so a comparison fails with a readable value and no null pointer
// is followed.
std::string bookText(StringItem* l) {
    return l != nullptr ? l->getString() : "(none)";
}
// The colour level is the id's remainder by 5, plus one, so it runs from 1 to 5. A book with id 12
// gives 12 % 5 + 1 = 3. The grade frame's picture is checked against the bare remainder (2 for
// that id), because sub-indices count from 0.
uint32_t bookGrade(int32_t bookId) {
    return static_cast<uint32_t>(ConfigManager::getColorByLevel(bookId % 5 + 1));
}
} // namespace

// Adds the ways to open the change scene and to read what it shows. The tests reach into the
// scene's members, so a renamed member breaks them at compile time.
class BookChangeTest : public OutfitScreenTest {
protected:
    // Opens the scene the way a caller in the game does: the general in arg, the slot in arg2 and
    // the worn book behind extra, where null means an empty slot. The parameters live on this
    // stack frame, so the scene must have taken what it needs before this returns. The result is
    // null when another scene is current.
    BookSkillChangeScene* show(int32_t general, int32_t slot, ORVL::TEscotericaLvl* worn) {
        TScenePara para;
        para.arg = general;
        para.arg2 = slot;
        para.extra = worn;
        showAfresh(SCENE_BOOK_SKILL_CHANGE, &para, false);
        return screen.currentScene<BookSkillChangeScene>(SCENE_BOOK_SKILL_CHANGE);
    }
    // Reads the book ids in row order. A null row becomes -1, which keeps the positions aligned
    // and makes the comparison with the expected order fail at that place.
    std::vector<int32_t> offered(BookSkillChangeScene* s) {
        std::vector<int32_t> out;
        for (BookSkillItem* row : rowsOf<BookSkillItem>(s->m_pList))
            out.push_back(row != nullptr ? row->getBookId() : -1);
        return out;
    }
    // The six texts that appear and vanish together with a worn book. The empty text is left out
    // because it shows exactly when these do not.
    std::vector<StringItem*> block(BookSkillChangeScene* s) {
        return {s->m_pNameText,   s->m_pLevelKeyText,  s->m_pLevelText,
                s->m_pEffectText, s->m_pWearerKeyText, s->m_pWearerText};
    }
    bool panelOpen(BookSkillPanel* p) { return p->isOpen(); }
};

// Each block opens the scene anew, so their order matters only through the model. The equip comes
// last because it takes the first book out of the idle ones, and the earlier blocks compare the
// rows with the full idle order.
TEST_F(BookChangeTest, RowsBlockCardEquipAndRefusal) {
    ASSERT_TRUE(enter());
    const int32_t hero = P::kHeroId;
    {
        SCOPED_TRACE("from an empty slot: only the empty text; every idle book outside sect 0 in order");
        BookSkillChangeScene* s = show(hero, 2, nullptr);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(offered(s), P::idleOrder());
        EXPECT_TRUE(s->m_pNoBookText->isVisible());
        EXPECT_EQ(bookText(s->m_pNoBookText), "无秘籍");
        for (StringItem* l : block(s))
            EXPECT_FALSE(l->isVisible()) << bookText(l);
        // The frame is a sprite of the layout and not one of the texts, so hiding the texts alone
        // would leave an empty frame behind. It needs its own check, as does the icon below.
        EXPECT_FALSE(visibleSprite(s, 1, BookSkillChangeScene::kGradeFrame));
        EXPECT_TRUE(actionsOn(s).empty());
        // The first row must be the level 7 book, since higher levels come first. Its texts,
        // colour and frame are then checked against that id.
        BookSkillItem* first = rowsOf<BookSkillItem>(s->m_pList).front();
        EXPECT_EQ(bookText(first->m_pNameText), "秘籍" + std::to_string(P::kBookL7));
        EXPECT_EQ(first->m_pNameText->getFrontColor(), bookGrade(P::kBookL7));
        EXPECT_EQ(bookText(first->m_pLevelText), "7重");
        EXPECT_EQ(first->getBaseInLayout(1, BookSkillItem::kGradeFrame)->GetSubIndex(), P::kBookL7 % 5);
        // The scene itself has no action for an empty slot, while a row carries its own icon.
        EXPECT_EQ(actionsOn(first).size(), 1u) << "the row's icon";
    }
    // Declared outside the blocks because the scene gets its address, and the later showings use
    // it again.
    ORVL::TEscotericaLvl worn = bookAt(P::kWornBook, P::kWornBookLevel, hero);
    {
        SCOPED_TRACE("by the replace button: the worn book's block with the wearer; it is not offered");
        BookSkillChangeScene* s = show(hero, 1, &worn);
        // The id is read from the scene's own member, not through the pointer that was passed in.
        EXPECT_EQ(s->m_stWornBook.bookId, P::kWornBook) << "copied";
        EXPECT_EQ(offered(s), P::idleOrder());
        EXPECT_FALSE(s->m_pNoBookText->isVisible());
        for (StringItem* l : block(s))
            EXPECT_TRUE(l->isVisible()) << bookText(l);
        EXPECT_EQ(bookText(s->m_pNameText), "秘籍" + std::to_string(P::kWornBook));
        EXPECT_EQ(s->m_pNameText->getFrontColor(), bookGrade(P::kWornBook));
        EXPECT_EQ(bookText(s->m_pLevelText), "4重");
        EXPECT_EQ(bookText(s->m_pEffectText), std::to_string(P::kWornBook) + "第4重");
        ConfigManager* config = root()->m_pConfigManager;
        EXPECT_EQ(bookText(s->m_pWearerText), config->getSpecName(hero));
        // The expected name comes from the same config call as the shown one, so two empty strings
        // would pass the comparison above. This rules that out.
        EXPECT_FALSE(bookText(s->m_pWearerText).empty());
        EXPECT_EQ(s->m_pWearerText->getFrontColor(), static_cast<uint32_t>(config->getPetNameColor(hero, 0)));
        EXPECT_EQ(s->getBaseInLayout(1, BookSkillChangeScene::kGradeFrame)->GetSubIndex(), P::kWornBook % 5);
        // An assertion that stops the test, because the next line indexes the first action.
        ASSERT_EQ(actionsOn(s).size(), 1u);
        EXPECT_TRUE(actionsOn(s)[0]->isVisible());
        // Pixels are switched on just around the screenshot and off again after it; the other
        // checks read members and need no picture. The two ticks let the scene draw before the
        // shot is taken.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("book-change-with-block", "outfit");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("book A then book B leaves B's icon alone; an empty slot next leaves none");
        // The result is dropped on purpose: this showing only puts a first icon in place, which
        // the next one has to replace.
        show(hero, 1, &worn);
        ORVL::TEscotericaLvl other = bookAt(P::kBookL5, 5, hero);
        BookSkillChangeScene* s = show(hero, 1, &other);
        ASSERT_EQ(actionsOn(s).size(), 1u);
        // The count alone would also pass if the old icon had stayed and the new one were missing,
        // so the remaining action must be the one the view holds now.
        EXPECT_EQ(actionsOn(s)[0], s->m_stView.m_pIcon);
        EXPECT_EQ(bookText(s->m_pNameText), "秘籍" + std::to_string(P::kBookL5));
        s = show(hero, 2, nullptr);
        // With nothing left over this loop has no work. If an icon does stay, it tells whether the
        // player would see it, while the check after it fails for a hidden one too.
        for (CAction* a : actionsOn(s))
            EXPECT_FALSE(a->isVisible());
        EXPECT_TRUE(actionsOn(s).empty());
    }
    {
        SCOPED_TRACE("general 0 with a worn book: the wearer reads 无 in white");
        // The book's ownerId is still the hero here, yet the wearer reads as nobody. The name
        // therefore follows the general passed in arg and not the owner in the record.
        BookSkillChangeScene* s = show(0, 1, &worn);
        EXPECT_EQ(bookText(s->m_pWearerText), "无");
        EXPECT_EQ(s->m_pWearerText->getFrontColor(), 0xFFFFFFFFu);
    }
    {
        SCOPED_TRACE("a row's card: the detail pop-up read-only, no general or slot, nothing sent");
        BookSkillChangeScene* s = show(hero, 2, nullptr);
        // Index 1 is the second row, the level 5 book. A different row from the first shows that
        // the card passes on its own book.
        tapRow(s->m_pList, 1, BookSkillItem::kCardSprite);
        BookSkillPanel* p = s->m_pInfoPanel;
        ASSERT_TRUE(p->isOpen());
        EXPECT_EQ(p->m_stBook.bookId, P::idleOrder()[1]);
        EXPECT_EQ(p->m_stBook.level, 5);
        // The scene was opened for the hero and slot 2, but the pop-up gets neither. With both at
        // 0 and the buttons off it can only inform, not act on a slot.
        EXPECT_EQ(p->m_nGeneralId, 0);
        EXPECT_EQ(p->m_nSlot, 0);
        EXPECT_FALSE(p->m_bShowButtons);
        EXPECT_TRUE(requestsOf(CMD_ESCOTERICA_CHANGE).empty());
        SCOPED_TRACE("the back key hides the pop-up and stays; again returns to the formation, pushed");
        // The back key is handled from the top down: an open pop-up takes the first press, and
        // only the second one reaches the scene. The scene pointer must be unchanged in between.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(p->isOpen());
        EXPECT_EQ(screen.current(), s);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
    }
    {
        SCOPED_TRACE("a refusal: the server's text in a dialog, the rows kept");
        BookSkillChangeScene* s = show(hero, 2, nullptr);
        // Row pointers are kept, not ids. A list rebuilt with the same books would have the same
        // ids, so only the pointers can show that the refusal left the rows alone.
        const std::vector<BookSkillItem*> before = rowsOf<BookSkillItem>(s->m_pList);
        // Has to come before the tap that sends the request. It covers one request only: the
        // second equip below is accepted.
        refuseNext();
        tapRow(s->m_pList, 0, BookSkillItem::kEquipSprite);
        // The number is the total of this command's requests in the test, so the refused one is 1
        // and the accepted one below is 2. None was sent before, as the card's block checks.
        ASSERT_TRUE(answered(CMD_ESCOTERICA_CHANGE, 1));
        screen.tick();
        ASSERT_EQ(screen.current(), s);
        expectRefusalDialog(s);
        EXPECT_EQ(rowsOf<BookSkillItem>(s->m_pList), before);

        SCOPED_TRACE("the equip button: the pending book and slot, command 30, the formation pushed");
        // The refused tap was on the same row and slot and may have left the same values here.
        // Zeroing them makes sure that what is read below comes from this tap.
        data()->m_nPendingBookSkillId = 0;
        data()->m_nPendingBookSkillSlot = 0;
        tapRow(s->m_pList, 0, BookSkillItem::kEquipSprite);
        EXPECT_EQ(data()->m_nPendingBookSkillId, P::idleOrder()[0]);
        EXPECT_EQ(data()->m_nPendingBookSkillSlot, 2);
        ASSERT_TRUE(answered(CMD_ESCOTERICA_CHANGE, 2));
        const auto sent = lastRequest<ORVL::TSetEscotericaParamIn>(CMD_ESCOTERICA_CHANGE);
        EXPECT_EQ(sent.uid, uid());
        // The record's general is 16 bits wide, so the expected id is narrowed the same way.
        EXPECT_EQ(sent.generalId, static_cast<int16_t>(hero));
        EXPECT_EQ(sent.bookId, P::idleOrder()[0]);
        EXPECT_EQ(sent.bookSlot, 2);
        // The reply is in, but the scene change is looked for only after another tick.
        screen.tick();
        EXPECT_NE(screen.currentScene<PetMainScene>(SCENE_PET_MAIN), nullptr);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN) << "pushed";
        // The idle books are asked from the model after the reply. The equipped book missing from
        // them shows that the accepted change reached the model, not just the screen.
        std::vector<ORVL::TEscotericaLvl> idle;
        data()->getIdleBookSkill(idle);
        EXPECT_TRUE(std::none_of(idle.begin(), idle.end(), [](const ORVL::TEscotericaLvl& b) {
            return b.bookId == P::idleOrder()[0];
        })) << "the book is worn now";
    }
}

// One pop-up of the formation is used through the blocks, and each showing has to overwrite what
// the earlier one left. The upgrade leaves the formation, so the last block fetches both again.
TEST_F(BookChangeTest, DetailPanelButtonsOnTheFormation) {
    ASSERT_TRUE(enter());
    // The upgrade scene stays its placeholder here, so the parameters it gets are read.
    SceneRegistry::registerScene(SCENE_BOOK_UPGRADE, {});
    const int32_t hero = P::kHeroId;
    PetMainScene* f = showFormation();
    ASSERT_NE(f, nullptr);
    BookSkillPanel* p = f->m_pBookSkillPanel;
    ORVL::TEscotericaLvl worn = bookAt(P::kWornBook, P::kWornBookLevel, hero);
    // The three buttons that act on the book, which come and go with the last argument of show.
    // The close button is not among them because it stays in both modes.
    const int buttons[] = {BookSkillPanel::kReplaceSprite, BookSkillPanel::kTakeOffSprite,
                           BookSkillPanel::kUpgradeSprite};
    {
        SCOPED_TRACE("with buttons: replace, take off and upgrade show; the texts of the book");
        p->show(worn, hero, 1, true);
        screen.tick();
        ASSERT_TRUE(p->isOpen());
        for (int b : buttons)
            EXPECT_TRUE(visibleSprite(p, 1, b)) << b;
        EXPECT_EQ(bookText(p->m_pLevelKeyText), "等    级");
        EXPECT_EQ(bookText(p->m_pNameText), "秘籍" + std::to_string(P::kWornBook));
        EXPECT_EQ(p->m_pNameText->getFrontColor(), bookGrade(P::kWornBook));
        EXPECT_EQ(bookText(p->m_pLevelText), "4重");
        EXPECT_EQ(bookText(p->m_pEffectText), std::to_string(P::kWornBook) + "第4重");
        EXPECT_EQ(p->getBaseInLayout(1, BookSkillPanel::kGradeFrame)->GetSubIndex(), P::kWornBook % 5);
    }
    {
        SCOPED_TRACE("shown twice, read-only: one icon, once on the pop-ups, only closing");
        // The pop-up is still open from the block above, so the second showing has a real icon to
        // replace. Without a first icon the count below would prove little.
        CAction* first = p->m_stView.m_pIcon;
        ASSERT_NE(first, nullptr);
        // The book is a temporary that ends with this statement, so everything read after the tick
        // has to come from the pop-up's own copy. Owner, general and slot are all 0, as for a book
        // nobody has yet.
        p->show(bookAt(P::kBookL7, 1, 0), 0, 0, false);
        screen.tick();
        EXPECT_EQ(actionsOn(p).size(), 1u);
        // Showing an open pop-up again must not add it a second time, or one close would leave a
        // copy behind.
        EXPECT_EQ(copiesOnPopups(f, p), 1);
        for (int b : buttons)
            EXPECT_FALSE(visibleSprite(p, 1, b)) << b;
        EXPECT_TRUE(visibleSprite(p, 1, BookSkillPanel::kCloseSprite));
        SCOPED_TRACE("an award's preview (level 1, no wearer): the level-1 effect");
        EXPECT_EQ(bookText(p->m_pLevelText), "1重");
        EXPECT_EQ(bookText(p->m_pEffectText), std::to_string(P::kBookL7) + "第1重");
        tapPanel(p, BookSkillPanel::kCloseSprite);
        EXPECT_FALSE(p->isOpen());
    }
    {
        SCOPED_TRACE("replace with every book worn: the toast, the pop-up stays");
        // A full copy, not a reference, because the loop below changes the live model. Giving
        // every book an owner leaves no idle one, sect 0 included, and the copy is put back before
        // the next block.
        const auto kept = data()->m_stLoginData.prestiges;
        for (auto& [sect, prestige] : data()->m_stLoginData.prestiges)
            for (ORVL::TEscotericaLvl& b : prestige.books)
                b.ownerId = static_cast<int16_t>(hero);
        p->show(worn, hero, 1, true);
        tapPanel(p, BookSkillPanel::kReplaceSprite);
        EXPECT_EQ(toastText(), "库中无更多的秘籍以供装备");
        EXPECT_TRUE(p->isOpen());
        EXPECT_EQ(screen.current(), f);
        data()->m_stLoginData.prestiges = kept;
        // The refused replace leaves the pop-up open, so it is closed by hand.
        p->hide();
    }
    {
        // Zeroed first, so that the book and slot read after the tap must have been written by it.
        SCOPED_TRACE("take off: the pending book and slot, command 31, the pop-up closed");
        data()->m_nPendingBookSkillId = 0;
        data()->m_nPendingBookSkillSlot = 0;
        p->show(worn, hero, 1, true);
        tapPanel(p, BookSkillPanel::kTakeOffSprite);
        EXPECT_FALSE(p->isOpen());
        EXPECT_EQ(data()->m_nPendingBookSkillId, P::kWornBook);
        EXPECT_EQ(data()->m_nPendingBookSkillSlot, 1);
        ASSERT_TRUE(answered(CMD_ESCOTERICA_DOWN, 1));
        const auto sent = lastRequest<ORVL::TSetEscotericaParamIn>(CMD_ESCOTERICA_DOWN);
        EXPECT_EQ(sent.uid, uid());
        EXPECT_EQ(sent.generalId, static_cast<int16_t>(hero));
        EXPECT_EQ(sent.bookId, P::kWornBook);
        EXPECT_EQ(sent.bookSlot, 1);
        // Taking off ends where it began. The equip in the other test has to travel to the
        // formation, while here only the pop-up closes.
        EXPECT_EQ(screen.current(), f);
    }
    {
        SCOPED_TRACE("upgrade: the upgrade scene pushed with arg 0 and the book");
        // The record is hand-made, so it can be shown again although the model has just had this
        // book taken off.
        p->show(worn, hero, 1, true);
        const size_t depth = history().size();
        tapPanel(p, BookSkillPanel::kUpgradeSprite);
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getShownPara().arg, 0);
        // Compared by address: the upgrade scene gets a pointer to the pop-up's own record. Hiding
        // the pop-up must therefore leave that record in place for the scene to read.
        EXPECT_EQ(placeholder()->getShownPara().extra, &p->m_stBook);
        EXPECT_EQ(history().size(), depth + 1);
        EXPECT_EQ(history().back(), SCENE_BOOK_UPGRADE);
        EXPECT_FALSE(p->isOpen());
    }
    {
        SCOPED_TRACE("replace: the change scene, not pushed, for the general, slot and book");
        // The upgrade left the formation, so the scene and its pop-up are fetched anew and the old
        // pointers are not used again.
        f = showFormation();
        ASSERT_NE(f, nullptr);
        p = f->m_pBookSkillPanel;
        p->show(worn, hero, 1, true);
        // The whole history is copied, not just its length, so an entry swapped for another would
        // be noticed as well.
        const std::vector<ESceneIndex> before = history();
        tapPanel(p, BookSkillPanel::kReplaceSprite);
        screen.tick();
        auto* s = screen.currentScene<BookSkillChangeScene>(SCENE_BOOK_SKILL_CHANGE);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nGeneralId, hero);
        EXPECT_EQ(s->m_nSlot, 1);
        EXPECT_EQ(s->m_stWornBook.bookId, P::kWornBook);
        EXPECT_EQ(s->m_stWornBook.level, P::kWornBookLevel);
        EXPECT_EQ(history(), before) << "not pushed";
        EXPECT_FALSE(p->isOpen());
    }
}

} // namespace outfittest
