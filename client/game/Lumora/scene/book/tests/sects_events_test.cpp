// The sect event panels on the real client with the sect books player over
// "play", one started client per table: the event panel of the sect detail
// (the first pending event and its option cells, costs and awards, the choice
// sent as 136 and its replies), and the invitation the stage road shows, with
// its count, hint, place, the bubble's fades on the test clock and its three
// buttons.
#include "sects_books_screen.h"

#include "CFightTip.h"
#include "CGroupEventItem.h"
#include "CProcessGroupEventPanel.h"
#include "CRankEventPanel.h"
#include "EventMsg.h"
#include "GroupDetailScene.h"
#include "NumberEffects.h"
#include "Page.h"

namespace sectbookstest {
namespace {

// These tests drive the two event panels through the real scenes and read back what the player
// would see. The helpers look the detail, its panel and the option cells up afresh on each call,
// so they report the state at that moment, and taps go to screen points worked out from the
// components' own positions. Replies are queued before the tap that causes the request. The blocks
// of a test run in order on one client and build on each other: the pending list shrinks from two
// events to one to none, and the invitation is closed and shown again.
class SectsEventsTest : public SectsBooksScreenTest {
protected:
    GroupDetailScene* detail() { return screen.currentScene<GroupDetailScene>(SCENE_GROUP_DETAIL); }
    // Null when another scene is current, so callers that might run after a scene change must
    // check it.
    CProcessGroupEventPanel* panel() { return detail() != nullptr ? detail()->m_pEventPanel : nullptr; }
    // The detail can hold a panel that is not on screen, so a non-null pointer is not enough: the
    // panel must also be among the scene's pop components. The null test comes first because it
    // also covers detail().
    bool panelShown() { return panel() != nullptr && detail()->hasPopComponent(panel()); }
    // Gives the cells in page order, which the option numbers in tapOption and the expected text
    // lists rely on. Page items of another type are skipped, and without a panel the list is
    // empty.
    std::vector<CGroupEventItem*> cells() {
        std::vector<CGroupEventItem*> out;
        if (panel() != nullptr)
            for (Component* c : panel()->m_pOptionPage->m_vItems)
                if (auto* cell = dynamic_cast<CGroupEventItem*>(c))
                    out.push_back(cell);
        return out;
    }
    std::vector<std::string> optionTexts() {
        std::vector<std::string> out;
        for (CGroupEventItem* cell : cells())
            out.push_back(text(cell->m_pOptionText));
        return out;
    }
    // Not the plain opposite of costHidden: a cell with only part of its cost line visible fails
    // both. This one requires an icon, while costHidden also accepts a cell that has none.
    static bool costShown(CGroupEventItem* cell) {
        return cell->m_pCostLabel->isVisible() && cell->m_pCostText->isVisible() && cell->m_pCostIcon != nullptr &&
               cell->m_pCostIcon->isVisible();
    }
    static bool costHidden(CGroupEventItem* cell) {
        return !cell->m_pCostLabel->isVisible() && !cell->m_pCostText->isVisible() &&
               (cell->m_pCostIcon == nullptr || !cell->m_pCostIcon->isVisible());
    }
    // The award as a cell writes it: the name in 0xFFFFED9B, then "+" and the count in white.
    static std::string awardText(const std::string& name, int count) {
        // The tags hold the colours as decimal numbers, 4294967295 being 0xFFFFFFFF.
        // awardText("感悟丹", 2) gives the first tag, the name, the white tag and "+2". The tags are
        // part of the comparison, so a changed colour or font size fails as well as a changed
        // name.
        return "[meta fontSize=\"18\" fontColor=\"4294962587\" /]" + name +
               "[meta fontSize=\"18\" fontColor=\"4294967295\" /]+" + std::to_string(count);
    }
    std::vector<std::string> awardTexts() {
        std::vector<std::string> out;
        for (CGroupEventItem* cell : cells())
            out.push_back(text(cell->m_pAwardText));
        return out;
    }
    // Taps the cell's button where the panel shows it; the page hands the tap on a frame later.
    void tapOption(size_t n) {
        const std::vector<CGroupEventItem*> all = cells();
        // A failed ASSERT leaves only this helper and the test itself goes on, so the callers
        // check afterwards that the request was answered.
        ASSERT_LT(n, all.size());
        CGroupEventItem* cell = all[n];
        Page* page = panel()->m_pOptionPage;
        // The cell's position counts from the page and the page's from the panel, so both offsets
        // are added to the cell's own to reach the screen point.
        tapSprite(cell, CGroupEventItem::kChooseSprite, panel()->getX() + page->getX() + cell->getX(),
                  panel()->getY() + page->getY() + cell->getY());
        screen.tick(3);
    }
    // The panel closed by its own sprite and opened again by the detail's event icon.
    void reopenByIcon() {
        // Used after the test writes a new prestige, so that the awards are read from a panel
        // shown again with that value. Both halves are asserted; otherwise a panel that had stayed
        // open could pass for a reopened one.
        tapSprite(panel(), CProcessGroupEventPanel::kCloseSprite, panel()->getX(), panel()->getY());
        screen.tick();
        ASSERT_FALSE(panelShown());
        ASSERT_NE(detail()->m_pEventIcon, nullptr);
        tapComponent(detail()->m_pEventIcon);
        screen.tick();
        ASSERT_TRUE(panelShown());
    }
    // A missing picture gives -1, which fails the comparison with the expected frame and spares
    // the test a null pointer.
    int pictureFrame(CSprite* picture) { return picture != nullptr ? picture->GetSubIndex() : -1; }
};

TEST_F(SectsEventsTest, ThePanelShowsTheFirstPendingEventAndItsOptionsAndSendsTheChoice) {
    ASSERT_TRUE(enterAsBooksPlayer());
    TScenePara para;
    para.arg = P::kSectA;
    showAfresh(SCENE_GROUP_DETAIL, &para, true);
    screen.tick();
    ASSERT_NE(detail(), nullptr);
    // The prestige award is worded the same way in a cell and in the toast, so the text is put
    // together once for both.
    const std::string sectPrestige = std::string(P::kSectAName) + "声望";
    {
        SCOPED_TRACE("two pending events: the first with its pictures, description and options in table order");
        ASSERT_TRUE(panelShown()) << "pending events open the panel at once";
        EXPECT_EQ(panel()->m_nCurrSectId, P::kSectA);
        EXPECT_STREQ(panel()->m_pRemainCount->getString(), "2");
        EXPECT_EQ(text(panel()->m_pRemainLabel), "剩余可处理门派事件数");
        EXPECT_EQ(text(panel()->m_pEventDescText), "山门遭袭，少林求援");
        EXPECT_EQ(pictureFrame(panel()->m_pEventPicture), P::kFirstPicture);
        EXPECT_EQ(pictureFrame(panel()->m_pEventPicture2), P::kFirstPicture);
        EXPECT_EQ(optionTexts(), (std::vector<std::string>{"袖手旁观", "出手相助"}))
            << "another event's option between them in the table is left out";
    }
    {
        SCOPED_TRACE("an option of option type 0 shows no cost line whatever its cost row; the other its cost");
        const std::vector<CGroupEventItem*> all = cells();
        // Asserted before the cells are indexed, as a short list would otherwise be read past its
        // end.
        ASSERT_EQ(all.size(), 2u);
        EXPECT_TRUE(costHidden(all[0]));
        EXPECT_TRUE(costShown(all[1]));
        EXPECT_EQ(text(all[1]->m_pCostLabel), "消耗");
        EXPECT_EQ(text(all[1]->m_pCostText), "20");
        EXPECT_EQ(text(all[1]->m_pAwardLabel), "奖励");
    }
    {
        SCOPED_TRACE("a prestige award reads the sect's name and the item name; an item award its name");
        EXPECT_EQ(awardTexts(),
                  (std::vector<std::string>{awardText("感悟丹", 2), awardText(sectPrestige, P::kPrestigeAward)}));
    }
    {
        SCOPED_TRACE(
            "a sect at every threshold shows each option's full-prestige award; one short of the last does not");
        const std::vector<std::string> normal{awardText("感悟丹", 2), awardText(sectPrestige, P::kPrestigeAward)};
        // Two copies, because both options of this event then show the same award in place of
        // their own.
        const std::vector<std::string> full(2, awardText(P::kFullItemName, 1));
        const struct {
            int32_t prestige;
            bool full;
        } rows[] = {{P::kRowNeeds[3] - 1, false}, {P::kRowNeeds[3], true}, {P::kRowNeeds[3] + 5000, true}};
        // The rows sit around the last threshold: one point below keeps the normal awards, while
        // the exact value already counts as full, so the limit is inclusive.
        for (const auto& row : rows) {
            SCOPED_TRACE(row.prestige);
            data()->m_stLoginData.prestiges[P::kSectA].prestige = row.prestige;
            reopenByIcon();
            EXPECT_EQ(awardTexts(), row.full ? full : normal);
        }
        // Asked separately because a check that every threshold is reached would hold by itself
        // for a sect that has no thresholds.
        EXPECT_FALSE(panel()->isPretigeFull(P::kSectB)) << "a sect without rows never counts as full";
        // Put back and shown again, so the next block taps an option of a panel in its normal
        // state.
        data()->m_stLoginData.prestiges[P::kSectA].prestige = P::kPrestigeA;
        reopenByIcon();
    }
    {
        SCOPED_TRACE("choosing sends 136 with the uid, the event, the option type and the sect");
        // The argument is the list of events still pending after the answer. Leaving out the first
        // event is what brings the second one up with the count 1.
        ORVL::TTriggerEventParamOut reply = P::eventReply({P::kEventSecond});
        ORVL::TAwardCF prestige;
        prestige.type = CGroupEventItem::kAwardPrestige;
        // For a prestige award the id is a sect's, not an item's; the type decides which name the
        // toast shows.
        prestige.id = P::kSectA;
        prestige.count = P::kPrestigeAward;
        reply.awards.push_back(prestige);
        answerOnce(CMD_TRIGGER_EVENT, reply);
        // Clears any toast left from before, so the text read after the reply can only come from
        // this answer.
        Toast::hide();
        tapOption(1);
        // The number counts the answers to this command since the test began, so the later blocks
        // wait for 2 and 3.
        ASSERT_TRUE(answered(CMD_TRIGGER_EVENT, 1));
        const auto sent = lastRequest<ORVL::TTriggerEventParamIn>(CMD_TRIGGER_EVENT);
        EXPECT_EQ(sent.uid, uid());
        EXPECT_EQ(sent.eventId, P::kEventFirst);
        EXPECT_EQ(sent.eventType, 1);
        EXPECT_EQ(sent.sectId, P::kSectA);
        screen.tick();
        SCOPED_TRACE("a code-0 reply toasts the awards, then shows the count 1 and the second event");
        // Each award is written as name, "+", count and a space, hence the space at the end of the
        // whole text.
        EXPECT_EQ(toast(), "恭喜您获得:感悟丹+2 " + sectPrestige + "+" + std::to_string(P::kPrestigeAward) + " ");
        ASSERT_TRUE(panelShown());
        EXPECT_STREQ(panel()->m_pRemainCount->getString(), "1");
        EXPECT_EQ(text(panel()->m_pEventDescText), "藏经阁失窃，少林求援");
        EXPECT_EQ(pictureFrame(panel()->m_pEventPicture), P::kSecondPicture);
        EXPECT_EQ(optionTexts(), (std::vector<std::string>{"追查窃贼", "重金悬赏", "报官了事"}));
        ASSERT_EQ(cells().size(), 3u);
        EXPECT_TRUE(costShown(cells()[0]));
        EXPECT_TRUE(costHidden(cells()[2]));
    }
    {
        SCOPED_TRACE("a refused answer toasts the error text and shows the list the reply left");
        // This refused reply carries the same one-event list as before, so the count stays 1 and
        // the event is still there for the next block to answer.
        answerOnce(CMD_TRIGGER_EVENT, P::eventReply({P::kEventSecond}), 777);
        Toast::hide();
        tapOption(0);
        ASSERT_TRUE(answered(CMD_TRIGGER_EVENT, 2));
        screen.tick();
        // The first cell sends 2 here and the second sends 3 in the next block, while the second
        // cell of the first event sent 1. The type belongs to the option and is not the cell's
        // position.
        EXPECT_EQ(lastRequest<ORVL::TTriggerEventParamIn>(CMD_TRIGGER_EVENT).eventType, 2);
        std::string want;
        getErrMsg(777, want);
        EXPECT_EQ(toast(), want);
        EXPECT_EQ(detail()->m_pOkDialog, nullptr) << "a toast, not the OK dialog";
        ASSERT_TRUE(panelShown());
        EXPECT_STREQ(panel()->m_pRemainCount->getString(), "1");
        EXPECT_EQ(text(panel()->m_pEventDescText), "藏经阁失窃，少林求援");
    }
    {
        SCOPED_TRACE("the last answer hides the panel and refreshes the detail: the event icon goes");
        // Checked first, so that the invisible icon at the end of the block proves a change.
        ASSERT_TRUE(detail()->m_pEventIcon->isVisible());
        // An empty list means nothing is left to show, so the panel has to close instead of
        // drawing an event.
        answerOnce(CMD_TRIGGER_EVENT, P::eventReply({}));
        tapOption(1);
        ASSERT_TRUE(answered(CMD_TRIGGER_EVENT, 3));
        screen.tick();
        EXPECT_EQ(lastRequest<ORVL::TTriggerEventParamIn>(CMD_TRIGGER_EVENT).eventType, 3);
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(detail()->m_pEventIcon->isVisible());
        EXPECT_EQ(screen.current(), detail());
    }
}

TEST_F(SectsEventsTest, Invitation) {
    ASSERT_TRUE(enterAsBooksPlayer());
    // The sect map is replaced by a placeholder, as the test only needs to see that the go-now
    // button opens it.
    placeholders({SCENE_BOOK});
    SceneBase* owner = home();
    ASSERT_NE(owner, nullptr);
    auto* panel = new CRankEventPanel(owner);
    // Captures by reference, so it follows owner and panel when the last block replaces them both.
    auto shown = [&] { return owner->hasPopComponent(panel); };
    data()->m_stProfile.triggerEvent.pendingEvents = {P::kEventFirst, P::kEventSecond, P::kEventOther};
    {
        SCOPED_TRACE("the count of all pending events, the hint, 20 points below centre under the mask");
        panel->show();
        screen.tick();
        ASSERT_TRUE(shown());
        EXPECT_STREQ(panel->m_pEventCount->getString(), "3");
        EXPECT_EQ(text(panel->m_pHintText), "完成门派事件可获得声望");
        EXPECT_EQ(panel->getX(), (owner->getWidth() - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (owner->getHeight() - panel->getHeight()) / 2 + CRankEventPanel::kDrop);
        EXPECT_TRUE(owner->m_bPopMaskEnabled);
        EXPECT_EQ(owner->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->m_pTip->getX(), 200);
        EXPECT_EQ(panel->m_pTip->getWidth(), 280);
        EXPECT_EQ(panel->m_pTip->getHeight(), 90);
        ASSERT_NE(panel->m_pTip->getTextItem(), nullptr);
        EXPECT_EQ(text(panel->m_pTip->getTextItem()), "少侠，江湖各派似乎有事相求，不妨前往相助！");
    }
    {
        SCOPED_TRACE("the bubble fades in over 0.2 s, holds 2 s and fades out over 0.5 s; a second show restarts it");
        // The first round already restarts a running bubble, since the block before showed the
        // panel one frame earlier. The second restarts one that has faded out. Both must begin
        // again at alpha 0.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            panel->show();
            EXPECT_FLOAT_EQ(panel->m_pTip->getAlpha(), 0.0f);
            const uint64_t start = screen.now();
            uint64_t full = 0, fading = 0, gone = 0, frame = 0;
            // Zero means not seen yet, and each mark waits for the one before it. Without that
            // order the alpha of 0 at the start would count as gone. The limit of 400 frames ends
            // the loop if the bubble never fades, and the checks below then fail on the zeros.
            for (int i = 0; i < 400 && gone == 0; ++i) {
                const uint64_t before = screen.now();
                screen.tick();
                frame = screen.now() - before;
                const float alpha = panel->m_pTip->getAlpha();
                const uint64_t at = screen.now() - start;
                if (full == 0 && alpha >= 1.0f)
                    full = at;
                if (full != 0 && fading == 0 && alpha < 1.0f)
                    fading = at;
                if (fading != 0 && alpha <= 0.0f)
                    gone = at;
            }
            // Within two frames: an action's first step waits for the tick after its start.
            ASSERT_GT(frame, 0u);
            // The marks add up from the show: 200, then 200 + 2000 = 2200, then 2200 + 500 = 2700
            // ms. With a frame of 16 ms, for example, the margin is 2 * 16 + 1 = 33, so full alpha
            // may come between 167 and 233 ms.
            EXPECT_NEAR(static_cast<double>(full), 200.0, 2.0 * static_cast<double>(frame) + 1);
            EXPECT_NEAR(static_cast<double>(fading), 2200.0, 2.0 * static_cast<double>(frame) + 1);
            EXPECT_NEAR(static_cast<double>(gone), 2700.0, 2.0 * static_cast<double>(frame) + 1);
            // Counts the entries, because hasPopComponent would be just as true for a panel that
            // had been pushed twice.
            size_t copies = 0;
            for (int i = 0; i < owner->getPopComponentsCount(); ++i)
                copies += owner->getPopComponent(i) == panel ? 1 : 0;
            EXPECT_EQ(copies, 1u) << "re-pushed, never stacked twice";
        }
    }
    {
        SCOPED_TRACE("later and close only close it");
        for (int tag : {CRankEventPanel::kLaterSprite, CRankEventPanel::kCloseSprite}) {
            SCOPED_TRACE(tag);
            // Shown again for each button, as the tap before has closed it.
            panel->show();
            screen.tick();
            const size_t depth = history().size();
            tapSprite(panel, tag, panel->getX(), panel->getY());
            screen.tick();
            EXPECT_FALSE(shown());
            EXPECT_EQ(screen.current(), owner);
            EXPECT_EQ(history().size(), depth);
        }
    }
    {
        SCOPED_TRACE("go now closes it and shows the sect map, pushed");
        panel->show();
        screen.tick();
        const size_t depth = history().size();
        tapSprite(panel, CRankEventPanel::kNowSprite, panel->getX(), panel->getY());
        screen.tick();
        EXPECT_FALSE(shown());
        EXPECT_NE(screen.currentScene(SCENE_BOOK), nullptr);
        EXPECT_EQ(history().size(), depth + 1);
        EXPECT_EQ(history().back(), SCENE_BOOK);
    }
    {
        SCOPED_TRACE("the back key hides it");
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        // The home is looked up again after the trip to the sect map, and the panel is tied to the
        // scene given to its constructor. It is therefore deleted, while hidden, and made anew for
        // this owner.
        owner = home();
        ASSERT_NE(owner, nullptr);
        delete panel;
        panel = new CRankEventPanel(owner);
        panel->show();
        screen.tick();
        ASSERT_TRUE(shown());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(shown());
    }
    // The test made the panel and deletes it. The back key has taken it off the owner by now, so
    // no pop entry is left pointing at it.
    delete panel;
}

} // namespace
} // namespace sectbookstest
