// The sects' walk on "play" as a player takes it, in one client: the home's sect
// button opens the sect map, whose cell opens a sect's detail; a gift is given
// (20), a book studied on the books tab (21), my books opened and the book
// cultivated (22), and the pending sect events answered on the event panel
// (136), each answered by play; the back key returns to the home. The sect map,
// the detail on each tab, the cultivation scene and the event panel are kept as
// screenshots under screenshots/sects/.
#include "sects_detail_screen.h"

#include "BookScene.h"
#include "BookUpgradeScene.h"
#include "CGroupEventItem.h"
#include "CProcessGroupEventPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "EventMsg.h"
#include "NumberEffects.h"
#include "List.h"
#include "MyBookItem.h"
#include "MyBookScene.h"
#include "SectMap.h"
#include "StandinSectChoiceScenario.h"
#include "StandinSectsScenario.h"
#include "UpgradeResultPanel.h"

namespace sectstest {
namespace {

// Walks the scenes by taps and back presses, checking at each stage the request that went out, the
// client data it changed and what is then on the screen. The fixture adds what the stages share: a
// screenshot helper, the back key and access to the detail's event panel. The test is one chain,
// so a block starts on the screen and data the block before it left, and blocks can't be
// reordered. The book studied is the one cultivated later, and the events closed unanswered at the
// start are those answered near the end.
class SectsWalkTest : public SectsDetailScreenTest {
protected:
    // Pixels are on for the shot only; the two ticks let frames run with them on before the
    // capture. A failed shot is recorded by EXPECT, so the walk goes on without it.
    ScreenHarness::Shot shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "sects");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
        return shot;
    }
    void back() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    // Looked up through detail() on each call and never kept, so it follows scene changes and is
    // null when there is no detail scene.
    CProcessGroupEventPanel* events() { return detail() != nullptr ? detail()->m_pEventPanel : nullptr; }
    // Being among the detail's pop-ups is what counts as shown, so a panel that exists but has
    // been closed gives false.
    bool eventsShown() { return events() != nullptr && detail()->hasPopComponent(events()); }
    // Taps the first option of the event on show; the panel's page hands the tap on a frame later.
    void tapFirstOption() {
        CProcessGroupEventPanel* panel = events();
        // A failed ASSERT leaves only this helper, not the test; the caller then stops at its own
        // ASSERT on the answered request.
        ASSERT_NE(panel, nullptr);
        Page* page = panel->m_pOptionPage;
        ASSERT_FALSE(page->m_vItems.empty());
        auto* cell = dynamic_cast<CGroupEventItem*>(page->m_vItems.front());
        ASSERT_NE(cell, nullptr);
        // The cell is placed relative to the page and the page relative to the panel, so the three
        // positions add up to the tap's origin: panel 100, page 20 and cell 5 give 125.
        tapSprite(cell, CGroupEventItem::kChooseSprite, panel->getX() + page->getX() + cell->getX(),
                  panel->getY() + page->getY() + cell->getY());
        screen.tick(3);
    }
};

TEST_F(SectsWalkTest, ThePlayersRoadThroughTheSects) {
    CNewHomeScene* home = enterHomePastFirstVisit();
    ASSERT_NE(home, nullptr);
    screen.setPixels(false);
    // A reference to the live data, so the checks after each reply see what that reply changed.
    CommData& d = *data();
    const int32_t sect = standin::kPlayBookSect;
    const std::string sectName = "少林";
    // Copied before the gift is given, since the gift check compares the new value with this one
    // plus kPlayGiftPrestige.
    const int32_t prestige = d.m_stLoginData.prestiges[sect].prestige;
    // The order matters as well as the content: the event block expects the first event to be
    // answered before the second.
    ASSERT_EQ(d.m_stProfile.triggerEvent.pendingEvents,
              (std::vector<int32_t>{standin::kPlayFirstEvent, standin::kPlaySecondEvent}));
    // The rank contest's known sects (104, 105) share the map's first slot with 101,
    // which has none of its own: this walk is 101's, so the map shows it alone there.
    for (int32_t other : {standin::kPlayChoiceSect, standin::kPlayChoiceOtherSect})
        d.m_stLoginData.prestiges.erase(other);

    // Sprite 6 is the button that updateLockStatus opens with stage 4 of map 7. If play's player
    // had not passed that stage, the home would show a toast and stay where it is.
    tapSprite(home, 6);
    screen.tick(2);
    auto* sects = screen.currentScene<BookScene>(SCENE_BOOK);
    ASSERT_NE(sects, nullptr) << "the home's sect button";
    BookAreaItem* cell = nullptr;
    // Finds the cell by the sect value it carries, so the test does not depend on the order of the
    // map's cells.
    for (BookAreaItem* c : sects->m_pSectMap->m_vCells)
        if (c->getIntValue(BookAreaItem::kValueSect) == sect)
            cell = c;
    ASSERT_NE(cell, nullptr) << "a cell for the sect of play's books";
    // Holds only because the two contest sects were erased before the map was opened: one cell for
    // each prestige entry left.
    EXPECT_EQ(sects->m_pSectMap->m_vCells.size(), d.m_stLoginData.prestiges.size());
    shoot("sect_map");

    SectMap* map = sects->m_pSectMap;
    // Taps the middle of the cell, whose position is relative to the map: map x 40, cell x 100 and
    // width 60 give 40 + 100 + 30 = 170.
    screen.tap(map->getX() + cell->getX() + cell->getWidth() / 2, map->getY() + cell->getY() + cell->getHeight() / 2);
    screen.tick(2);
    ASSERT_NE(detail(), nullptr) << "the sect's cell";
    EXPECT_EQ(detail()->m_nSectId, sect);
    ASSERT_TRUE(eventsShown()) << "pending events open the event panel at once";
    // The panel must be closed before the tabs are used. Closing answers nothing, so both events
    // are still pending for the last stage of the detail.
    tapSprite(events(), CProcessGroupEventPanel::kCloseSprite, events()->getX(), events()->getY());
    screen.tick();
    ASSERT_FALSE(eventsShown());

    {
        SCOPED_TRACE("a gift (20)");
        // Clears any earlier toast, so that the text read below can only come from the gift.
        Toast::hide();
        tapDetail(GroupDetailScene::kTagGiveOne);
        // The number is the running total of answers to the command, which is why the second event
        // further down waits for 2.
        ASSERT_TRUE(answered(CMD_UPGRADE_PRESTIGE_EXP, 1));
        screen.tick();
        const auto sent = recordOf<ORVL::TUpgradePrestigeExpParamIn>(requestsOf(CMD_UPGRADE_PRESTIGE_EXP).back());
        EXPECT_EQ(sent.sectId, sect);
        EXPECT_EQ(sent.count, 1);
        EXPECT_EQ(d.m_stLoginData.prestiges[sect].prestige, prestige + standin::kPlayGiftPrestige);
        EXPECT_EQ(toastText(),
                  "你在" + sectName + "中的声望提升了" + std::to_string(standin::kPlayGiftPrestige) + "点");
    }
    {
        SCOPED_TRACE("the three tabs");
        // The books tab is the one open on entry, so its screenshot needs no tap first.
        ASSERT_EQ(detail()->m_nTab, GroupDetailScene::kTabBooks);
        shoot("detail_books");
        tapDetail(GroupDetailScene::kTagBonuses);
        ASSERT_TRUE(shown(detail()->m_pAttributeTab));
        shoot("detail_bonuses");
        tapDetail(GroupDetailScene::kTagDisciples);
        ASSERT_TRUE(shown(detail()->m_pOfficersTab));
        shoot("detail_disciples");
        // Returns to the books tab because the study block looks for its cells there.
        tapDetail(GroupDetailScene::kTagBooks);
        ASSERT_TRUE(shown(books()));
    }
    {
        SCOPED_TRACE("a study on the books tab (21)");
        ASSERT_NE(bookCell(standin::kPlayLearnableBook), nullptr);
        // Checked before the tap, so that the learnt state at the end of the block is known to
        // come from this study.
        ASSERT_EQ(bookCell(standin::kPlayLearnableBook)->m_nState, GROUP_BOOK_LEARNABLE);
        tapLearn(standin::kPlayLearnableBook);
        ASSERT_TRUE(answered(CMD_STUDY_ESCOTERICA, 1));
        screen.tick();
        const auto sent = recordOf<ORVL::TStudyEscotericaParamIn>(requestsOf(CMD_STUDY_ESCOTERICA).back());
        EXPECT_EQ(sent.sectId, sect);
        EXPECT_EQ(sent.bookId, standin::kPlayLearnableBook);
        StudyEscoDialog* dialog = detail()->m_pStudyDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(detail()->hasPopComponent(dialog));
        tapSprite(dialog, StudyEscoDialog::kTagClose, dialog->getX(), dialog->getY());
        screen.tick();
        EXPECT_FALSE(detail()->hasPopComponent(dialog));
        // The cell is looked up again after the reply rather than kept from before, so the check
        // also holds if the tab rebuilt its cells.
        EXPECT_EQ(bookCell(standin::kPlayLearnableBook)->m_nState, GROUP_BOOK_LEARNT);
    }
    {
        SCOPED_TRACE("my books, and the book cultivated (22)");
        tapSprite(books(), BookTabScene::kTagMyBooks, books()->getX(), books()->getY());
        screen.tick(2);
        auto* mine = screen.currentScene<MyBookScene>(SCENE_MY_BOOK);
        ASSERT_NE(mine, nullptr) << "the my-books button";
        MyBookItem* learnt = nullptr;
        for (Component* c : mine->m_pList->getList())
            if (auto* item = dynamic_cast<MyBookItem*>(c))
                if (item->m_stBook.bookId == standin::kPlayLearnableBook)
                    learnt = item;
        ASSERT_NE(learnt, nullptr) << "the book just learnt";
        // A book just studied starts at level 1; the cultivation below takes it to 2.
        EXPECT_EQ(learnt->m_stBook.level, 1);
        List* list = mine->m_pList;
        tapSprite(learnt, MyBookItem::kCultivateTag, list->getX() + learnt->getX(), list->getY() + learnt->getY());
        screen.tick(2);
        auto* cult = screen.currentScene<BookUpgradeScene>(SCENE_BOOK_UPGRADE);
        ASSERT_NE(cult, nullptr) << "the cell's cultivate button";
        EXPECT_EQ(cult->m_stBook.bookId, standin::kPlayLearnableBook);
        shoot("cultivation");
        tapSprite(cult, BookUpgradeScene::kTagCultivate);
        screen.tick();
        ASSERT_TRUE(answered(CMD_UPGRADE_ESCOTERICA_LVL, 1));
        screen.tick();
        const auto sent = recordOf<ORVL::TUpgradeEscotericaLvlParamIn>(requestsOf(CMD_UPGRADE_ESCOTERICA_LVL).back());
        EXPECT_EQ(sent.bookId, standin::kPlayLearnableBook);
        ASSERT_NE(cult->m_pResultPanel, nullptr);
        ASSERT_TRUE(cult->hasPopComponent(cult->m_pResultPanel)) << "the result pop-up of a success";
        EXPECT_EQ(cult->m_stBook.level, 2);
        tapSprite(cult->m_pResultPanel, UpgradeResultPanel::kCloseSprite, cult->m_pResultPanel->getX(),
                  cult->m_pResultPanel->getY());
        screen.tick();
        EXPECT_FALSE(cult->hasPopComponent(cult->m_pResultPanel));
        back();
        // The scene and its list are read afresh after the return, so the level comes from the
        // cell now on show and not from the item tapped earlier.
        mine = screen.currentScene<MyBookScene>(SCENE_MY_BOOK);
        ASSERT_NE(mine, nullptr) << "the back key returns to my books";
        // Starts at 0, a value the check below refuses, so a book missing from the list fails too.
        int32_t level = 0;
        for (Component* c : mine->m_pList->getList())
            if (auto* item = dynamic_cast<MyBookItem*>(c))
                if (item->m_stBook.bookId == standin::kPlayLearnableBook)
                    level = item->m_stBook.level;
        EXPECT_EQ(level, 2) << "the cell shows the new level";
        back();
        ASSERT_NE(detail(), nullptr) << "the back key returns to the sect";
    }
    {
        SCOPED_TRACE("the event panel of the pending events (136), one answer each");
        // The icon stays as long as events are pending, and is the way back to the panel closed on
        // entry.
        ASSERT_TRUE(shown(detail()->m_pEventIcon));
        tapComponent(detail()->m_pEventIcon);
        screen.tick();
        ASSERT_TRUE(eventsShown());
        EXPECT_STREQ(events()->m_pRemainCount->getString(), "2");
        shoot("event_panel");
        tapFirstOption();
        ASSERT_TRUE(answered(CMD_TRIGGER_EVENT, 1));
        screen.tick();
        auto sent = recordOf<ORVL::TTriggerEventParamIn>(requestsOf(CMD_TRIGGER_EVENT).back());
        EXPECT_EQ(sent.eventId, standin::kPlayFirstEvent);
        EXPECT_EQ(sent.sectId, sect);
        // rfind from position 0 can match only at the very start, so a result of 0 means the toast
        // begins with this prefix; the award named after it is left open.
        EXPECT_EQ(toastText().rfind("恭喜您获得:", 0), 0u) << toastText();
        // With one event left the panel stays open and moves on to it, so the second answer needs
        // no new tap on the icon.
        ASSERT_TRUE(eventsShown());
        EXPECT_STREQ(events()->m_pRemainCount->getString(), "1");
        tapFirstOption();
        ASSERT_TRUE(answered(CMD_TRIGGER_EVENT, 2));
        screen.tick();
        sent = recordOf<ORVL::TTriggerEventParamIn>(requestsOf(CMD_TRIGGER_EVENT).back());
        EXPECT_EQ(sent.eventId, standin::kPlaySecondEvent);
        EXPECT_FALSE(eventsShown()) << "no event left";
        EXPECT_TRUE(d.m_stProfile.triggerEvent.pendingEvents.empty());
        EXPECT_FALSE(shown(detail()->m_pEventIcon));
    }
    {
        SCOPED_TRACE("the back key returns to the sect map, and from it to the home");
        back();
        ASSERT_NE(screen.currentScene(SCENE_BOOK), nullptr);
        back();
        EXPECT_NE(screen.currentScene(SCENE_HOME), nullptr);
    }
    // Must come last: it covers every request of the walk, including those the scenes sent by
    // themselves and no block checked by name.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace sectstest
