// The courtyard's cards, pages and pop-ups on the real courtyard over the
// courtyard player: the card of each plate state (empty, locked, closed,
// opened), the equipment count, a second turn, nine cards to a page, and the
// two notices' buttons, in one started client.
#include "courtyard_screen.h"

#include "CAction.h"
#include "CourtyardChargePopPanel.h"
#include "CourtyardUpPopPanel.h"
#include "PanelLayout.h"

namespace courtyardtest {
namespace {

class CourtyardCardsTest : public CourtyardScreenTest {
protected:
    static CSprite* spriteOfCard(CourtyardItem* card, int id) { return ScreenHarness::spriteOf(card, id); }
    // A missing sprite gives -1, which matches none of the expected frames, so the comparison
    // fails cleanly instead of reading through null.
    static int frameOf(CABase* sprite) { return sprite != nullptr ? sprite->m_nSubIndex : -1; }
    // The last component in the list is drawn on top; a null component is never on top.
    static bool onTop(CourtyardItem* card, Component* c) {
        return c != nullptr && card->getComponentIndexOf(c) == card->getComponentsCount() - 1;
    }
};

TEST_F(CourtyardCardsTest, Cards) {
    ASSERT_TRUE(enterCourtyard());
    CourtyardScene* c = showCourtyard();
    ASSERT_NE(c, nullptr);
    ORVL::TBeautyCF row;

    {
        SCOPED_TRACE("the card of each state");
        struct Row {
            const char* name;
            int16_t beautyId;
            bool clickable, cover, opened;
            int face; // -1: the beauty's grade
            int coverFrame;
            std::string count;
        } rows[] = {
            {"pursued, plate closed: her head under the closed cover", P::kReady, true, true, false, -1, 0, ""},
            {"pursued, no plate row: closed", P::kNoFavourMax, true, true, false, -1, 0, ""},
            {"intimate, plate opened: its award and count", P::kIntimate, true, true, true, 0, 1, "x2"},
            {"met only, plate opened: locked all the same", P::kKnown, false, false, false, -1, 0, ""},
            {"not owned: locked", P::kUnowned, false, false, false, -1, 0, ""},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.name);
            CourtyardItem* card = cardOf(r.beautyId);
            ASSERT_NE(card, nullptr);
            // Fills row with her configuration, which supplies the grade for the face; 1 means
            // that she was found.
            ASSERT_EQ(data()->getBeautyCF(r.beautyId, row), 1);
            EXPECT_EQ(card->m_bClickable, r.clickable);
            EXPECT_EQ(card->m_bOpened, r.opened);
            // Only an opened card has the fixed face 0. The others, locked ones included, take the
            // frame of the beauty's grade.
            EXPECT_EQ(frameOf(spriteOfCard(card, CourtyardItem::kFaceSprite)), r.face < 0 ? row.quality : r.face);
            CSprite* cover = spriteOfCard(card, CourtyardItem::kCoverSprite);
            ASSERT_NE(cover, nullptr);
            // The cover stays on an opened card with another frame, 1 instead of 0. Only locked
            // cards go without it.
            EXPECT_EQ(cover->isVisible() && card->getComponentIndexOf(cover) >= 0, r.cover);
            if (r.cover) {
                EXPECT_EQ(frameOf(cover), r.coverFrame);
                // The cover lies over the picture, so it must neither take the focus nor show a
                // press itself; the tap belongs to the card.
                EXPECT_FALSE(cover->isFocusable());
                EXPECT_FALSE(cover->m_bPressEffect);
                EXPECT_GT(card->getComponentIndexOf(cover), card->getComponentIndexOf(card->m_pIcon))
                    << "over the picture";
            }
            EXPECT_EQ(text(card->m_pCountText), r.count);
            if (r.opened)
                EXPECT_TRUE(onTop(card, card->m_pCountText));
            ASSERT_NE(card->m_pIcon, nullptr);
            CABase* bounds = panelLayoutBase(*card, CourtyardItem::kStudioScene, 0, CourtyardItem::kIconElement);
            ASSERT_NE(bounds, nullptr);
            EXPECT_EQ(card->m_pIcon->getX(), bounds->getX());
            EXPECT_EQ(card->m_pIcon->getY(), bounds->getY());
        }
        // The lock is object 489's action 0 and a head object 493's action id - 1000: read by their sizes.
        auto* lock = dynamic_cast<CAction*>(cardOf(P::kKnown)->m_pIcon);
        auto* head = dynamic_cast<CAction*>(cardOf(P::kReady)->m_pIcon);
        ASSERT_NE(lock, nullptr);
        ASSERT_NE(head, nullptr);
        // The copies made here belong to the test and are deleted below. They are separate objects
        // from those on the cards, so the match is made on m_nId and not on the pointers.
        CAction* lockWant = copyProjectAction(c->getProject(), CourtyardItem::kLockObject, 0);
        CAction* headWant = copyProjectAction(c->getProject(), CourtyardItem::kHeadObject, P::kReady - 1000);
        ASSERT_NE(lockWant, nullptr);
        ASSERT_NE(headWant, nullptr);
        EXPECT_EQ(lock->m_nId, lockWant->m_nId);
        EXPECT_EQ(head->m_nId, headWant->m_nId);
        delete lockWant;
        delete headWant;
    }
    {
        SCOPED_TRACE("an opened equipment plate stored with count 4 reads x1");
        CourtyardItem* card = cardOf(P::kHalfFavour);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->m_bOpened);
        EXPECT_EQ(text(card->m_pCountText), "x1");
        // The card corrects the count in its own copy of the plate. The stored row must keep its
        // count, so a change to the card may not write through to it.
        EXPECT_EQ(card->m_stPlate.awardCount, 1);
        EXPECT_EQ(plateOf(P::kHalfFavour)->awardCount, P::kPlateEquipCount) << "the row is the courtyard's to write";
    }
    {
        SCOPED_TRACE("openCard turns a closed card once; a second award changes nothing");
        CourtyardItem* card = cardOf(P::kReady);
        ASSERT_NE(card, nullptr);
        // Called directly, without a request, so only the card changes: award, face, cover and
        // count. The plate row is not written, which is why the rebuild below shows the card
        // closed again.
        card->openCard(award(ORVL::AWARD_ITEM, P::kMeetItem, 5));
        EXPECT_TRUE(card->m_bOpened);
        EXPECT_EQ(text(card->m_pCountText), "x5");
        EXPECT_EQ(frameOf(spriteOfCard(card, CourtyardItem::kFaceSprite)), 0);
        EXPECT_EQ(frameOf(spriteOfCard(card, CourtyardItem::kCoverSprite)), CourtyardItem::kCoverOpened);
        EXPECT_EQ(card->m_stPlate.state, 1) << "the plate state stays";
        Component* icon = card->m_pIcon;
        // The card is already open, so this award must be ignored. The same icon pointer shows
        // that the picture was not even built anew.
        card->openCard(award(ORVL::AWARD_MONEY, 0, 900));
        EXPECT_EQ(card->m_pIcon, icon);
        EXPECT_EQ(card->m_stPlate.awardType, ORVL::AWARD_ITEM);
        EXPECT_EQ(card->m_stPlate.awardCount, 5);
        EXPECT_EQ(text(card->m_pCountText), "x5");
        // Cards are fetched again after a rebuild; the pointer held from before is not used any
        // more.
        c = showCourtyard();
        EXPECT_FALSE(cardOf(P::kReady)->m_bOpened) << "a rebuild reads the plate rows again";
    }
    {
        SCOPED_TRACE("an unconfigured beauty or a filler: an empty card that takes no tap");
        // The list is filled up to whole pages, so its last card is a filler here; the beauty id 0
        // below confirms it.
        ASSERT_EQ(c->m_vItems.size() % 9, 0u);
        CourtyardItem* filler = c->m_vItems.back();
        EXPECT_EQ(filler->m_stPlate.beautyId, 0);
        CourtyardItem card(c);
        // This plate names an award and a count of 3, but no beauty is configured under 4321, so
        // the card must ignore both and stay empty.
        ORVL::TBeautyPlate plate = BeautyPlayer::plateRow(4321, 2, P::kMeetItem, 3);
        card.bindData(plate);
        for (CourtyardItem* empty : {filler, &card}) {
            EXPECT_FALSE(empty->m_bClickable);
            EXPECT_FALSE(empty->m_bOpened);
            EXPECT_EQ(empty->m_pIcon, nullptr);
            CSprite* cover = spriteOfCard(empty, CourtyardItem::kCoverSprite);
            EXPECT_TRUE(cover == nullptr || !cover->isVisible() || empty->getComponentIndexOf(cover) < 0);
        }
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        tapCard(filler);
        EXPECT_EQ(requestsOf(CMD_OPEN_PLATE).size(), sent);
        EXPECT_EQ(c->m_pCurItem, nullptr);
    }
    {
        SCOPED_TRACE("a page takes nine cards; the tenth goes to the next page's slot 0");
        // Ten beauties make two pages and 18 cards, the last eight being fillers. Index 9 goes to
        // page 9 / 9 = 1, slot 9 % 9 = 0.
        P::setRankedBeauties(*data(), std::vector<int32_t>(10, 5));
        c = showCourtyard();
        std::vector<CourtyardListItem*> all = pages();
        ASSERT_EQ(all.size(), 2u);
        ASSERT_EQ(all[0]->m_vItems.size(), 9u);
        ASSERT_EQ(all[1]->m_vItems.size(), 9u);
        CourtyardItem* tenth = c->m_vItems[9];
        EXPECT_EQ(all[1]->m_vItems[0], tenth);
        ASSERT_NE(all[1]->m_vSlots[0], nullptr);
        EXPECT_EQ(tenth->getX(), all[1]->m_vSlots[0]->getX());
        EXPECT_EQ(tenth->getY(), all[1]->m_vSlots[0]->getY());
        for (size_t n = 0; n < 9; ++n) {
            EXPECT_EQ(all[0]->m_vItems[n]->getX(), all[0]->m_vSlots[n]->getX()) << n;
            EXPECT_EQ(all[0]->m_vItems[n]->getY(), all[0]->m_vSlots[n]->getY()) << n;
        }
        EXPECT_GE(all[1]->getY(), all[0]->getY() + all[0]->getHeight()) << "the pages one under the other";
        // A tap on the tenth card, the page scrolled into view, asks for her plate.
        queue(standin::beautyHallRefusal(CMD_OPEN_PLATE, 1234));
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        tapCard(tenth);
        answered(CMD_OPEN_PLATE, sent + 1);
        EXPECT_EQ(recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(CMD_OPEN_PLATE).back()).beautyId,
                  tenth->m_stPlate.beautyId);
        closeAll();
    }
    {
        SCOPED_TRACE("the level-up notice: its title; close hides it, take hides it and shows the level-up awards");
        CourtyardUpPopPanel* up = c->m_pUpPopPanel;
        EXPECT_EQ(text(up->m_pTitle), "庭院升级奖励");
        showCentredOn(*up, *c);
        tapPanelSprite(up, CourtyardUpPopPanel::kCloseSprite);
        EXPECT_FALSE(shows(up));
        // The awards are placed in the shared result by hand because no plate was opened. Taking
        // them must move them to the award panel and empty the list, so that a second take finds
        // nothing.
        data()->m_stOpenPlateResult.lvlAwards = {award(ORVL::AWARD_MONEY, 0, 70)};
        showCentredOn(*up, *c);
        tapPanelSprite(up, CourtyardUpPopPanel::kTakeSprite);
        EXPECT_FALSE(shows(up));
        EXPECT_TRUE(shows(c->m_pLevelUpAwardPanel));
        EXPECT_TRUE(sameAwards(awardsOf(c->m_pLevelUpAwardPanel), {award(ORVL::AWARD_MONEY, 0, 70)}));
        EXPECT_TRUE(data()->m_stOpenPlateResult.lvlAwards.empty());
        closeAll();
    }
    {
        SCOPED_TRACE("the not-open notice: its text; the link opens 20072 with arg 1, pushed; close hides it");
        CourtyardChargePopPanel* charge = c->m_pChargePopPanel;
        EXPECT_EQ(text(charge->m_pText), "该功能尚未开放，敬请期待");
        showCentredOn(*charge, *c);
        tapPanelSprite(charge, CourtyardChargePopPanel::kCloseSprite);
        EXPECT_FALSE(shows(charge));
        // Closing took the notice off, so it is shown again for the link.
        showCentredOn(*charge, *c);
        tapPanelSprite(charge, CourtyardChargePopPanel::kVipSprite);
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_VIP));
        EXPECT_EQ(placeholder()->getShownPara().arg, 1);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 0);
        EXPECT_EQ(placeholder()->getShownPara().mode, 0);
        EXPECT_EQ(history().back(), SCENE_VIP);
        // The notice has to be gone from the courtyard before the player comes back to it. Reading
        // c here relies on the new scene being pushed on top, with the courtyard kept alive below.
        EXPECT_FALSE(c->hasPopComponent(charge));
    }
}

} // namespace
} // namespace courtyardtest
