// The beauty hall's walk on "play" as it stands, as a player takes it: the
// home's beauty button opens the hall, a drag and a fling move the strip, a
// tile's gift (42), open all (44), a count award (251) and a stunt (252) are
// answered by play, the meet tab and a tile reach their scenes and the back key
// returns; the hall, the stunt pop-up and the count award pop-up are kept as
// screenshots under screenshots/beauty/.
#include "hall_screen.h"

#include "BeautyCommBar.h"
#include "BeautyCountAwardPanel.h"
#include "BeautyStuntPanel.h"
#include "EnergyBar.h"
#include "MyBeautyAward.h"
#include "OneKeyBeautyAwardPanel.h"

namespace halltest {
namespace {

// Plain helpers over the shared hall fixture. The one test below keeps a single hall instance
// through its whole walk, so a helper that leaves the hall has to bring that same instance back.
class BeautyHallWalkTest : public HallScreenTest {
protected:
    // Pixels are drawn just for the shot: two ticks with drawing on let the current state reach
    // the frame before it is taken, then drawing goes off again. The shot is returned so that a
    // caller can also read colours from it.
    ScreenHarness::Shot shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "beauty");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        return shot;
    }
    // Rows of another type are skipped and list order is kept, so an index into the result counts
    // the T rows alone, not the list's components.
    template <class T> static std::vector<T*> rowsOf(List* list) {
        std::vector<T*> out;
        for (Component* row : list->getList())
            if (auto* t = dynamic_cast<T*>(row))
                out.push_back(t);
        return out;
    }
    // The back key from a scene the hall opened lands on the hall again.
    BeautyScene* backToHall() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        return hall();
    }
};

// The blocks run in order on one account, and later ones rest on earlier ones: the single gift
// comes before open all, and each block closes its pop-ups so that the next tap reaches the hall
// itself.
TEST_F(BeautyHallWalkTest, ThePlayersRoadThroughTheHall) {
    CNewHomeScene* home = enterHomePastFirstVisit();
    ASSERT_NE(home, nullptr);
    screen.setPixels(false);
    // The walk leaves the hall for these two scenes. An empty registration plus clearing the kept
    // instance makes the placeholder stand there, which is what isPlaceholder checks further down.
    for (ESceneIndex index : {SCENE_INTERACT, SCENE_PONY_ROLL}) {
        SceneRegistry::registerScene(index, {});
        SceneManager::getInstance()->clearScene(index);
    }

    tapSprite(home, 5);
    screen.tick(2);
    BeautyScene* h = hall();
    ASSERT_NE(h, nullptr) << "the home's beauty button opens the hall";
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    screen.tick(2);
    ASSERT_EQ(h->m_vHouseItems.size(), standin::kPlayHallTiles);
    for (HouseItem* tile : h->m_vHouseItems) {
        SCOPED_TRACE(tile->m_nBeautyId);
        const auto row = data()->m_stConfData.beauties.find(static_cast<int16_t>(tile->m_nBeautyId));
        ASSERT_NE(row, data()->m_stConfData.beauties.end()) << "every tile a configured beauty";
        ASSERT_NE(tile->m_pNameText, nullptr);
        EXPECT_EQ(tile->m_pNameText->getString(), row->second.name) << "the tile reads her name";
    }
    SlippingMap* strip = h->m_pSlippingMap;
    ASSERT_NE(strip, nullptr);
    EXPECT_GT(strip->m_nContentWidth, strip->getWidth()) << "two pages of tiles";
    ASSERT_NE(h->m_pStuntEntrance, nullptr);
    shoot("hall");
    {
        SCOPED_TRACE("both rows of tiles show their names and favour bars inside the strip, clear of the entrance");
        const int top = strip->getY(), bottom = strip->getY() + strip->getHeight();
        int shown = 0;
        for (HouseItem* tile : h->m_vHouseItems) {
            for (Component* part : {static_cast<Component*>(tile->m_pNameText), static_cast<Component*>(tile->m_pBar)}) {
                // A tile may lack one of the two parts. Skipping it is balanced by the count after
                // the loop, without which a hall of bare tiles would pass.
                if (part == nullptr)
                    continue;
                // A part's y is relative to its tile and the tile's to the strip, so the three are
                // added to compare with the strip's edges.
                const int y = strip->getY() + tile->getY() + part->getY();
                EXPECT_GE(y, top) << tile->getIntValue(0);
                EXPECT_LE(y + part->getHeight(), bottom) << tile->getIntValue(0);
                ++shown;
            }
        }
        EXPECT_GE(shown, 2 * 9) << "the configured beauties' names and bars";
        Component* entrance = h->m_pStuntEntrance;
        EXPECT_GE(entrance->getY(), bottom) << "the stunt entrance lies below the strip, over no tile";
    }

    {
        SCOPED_TRACE("a drag, then a fling, move the strip left");
        const int y = strip->getY() + strip->getHeight() / 2;
        screen.touchDown(600, y);
        screen.tick();
        // Four moves of 40, from 560 down to 440. The finger then rests for ten ticks and lifts
        // where it stands, so the offset read afterwards comes from the drag and not from a throw.
        for (int x = 560; x >= 440; x -= 40) {
            screen.touchMove(x, y);
            screen.tick();
        }
        screen.tick(10);
        screen.touchUp(440, y);
        // Past the velocity tracker's 200 ms memory, so the next gesture is read alone.
        screen.tick(8);
        const int dragged = strip->m_nOffset;
        EXPECT_LT(dragged, 0);
        // This time the finger covers 200 in two quick steps and lifts while moving, in contrast
        // to the rested drag above.
        screen.touchDown(600, y);
        screen.tick();
        screen.touchMove(500, y);
        screen.tick();
        screen.touchUp(400, y);
        screen.tick(20);
        EXPECT_LT(strip->m_nOffset, dragged) << "the fling went on after the finger";
        // Takes the whole offset back, so the strip stands at its start again before tiles are
        // tapped by position.
        strip->updateItems(-strip->m_nOffset);
        screen.tick();
    }
    {
        SCOPED_TRACE("a tile's gift (42)");
        tapGift(standin::kPlayHallUnopened[1]);
        answered(42, 1);
        ASSERT_EQ(shownAwards().size(), 1u);
        EXPECT_EQ(plateOf(standin::kPlayHallUnopened[1])->state, 2);
        closePopups();
    }
    {
        SCOPED_TRACE("open all (44)");
        MyBeautyAward* summary = h->m_pMyBeautyAward;
        // The summary's sprites are placed relative to it, so its own position is passed as the
        // offset of the tap.
        tapSprite(summary, 2, summary->getX(), summary->getY());
        answered(44, 1);
        ASSERT_NE(h->m_pOneKeyAwardPanel, nullptr);
        EXPECT_TRUE(h->hasPopComponent(h->m_pOneKeyAwardPanel));
        // Includes the plate opened by the single gift above, which must still read 2.
        for (const ORVL::TBeautyPlate& p : data()->m_stProfile.plate.plates)
            EXPECT_EQ(p.state, 2) << p.beautyId;
        closePopups();
    }
    {
        SCOPED_TRACE("a count award (251)");
        MyBeautyAward* summary = h->m_pMyBeautyAward;
        tapSprite(summary, 0, summary->getX(), summary->getY());
        screen.tick(2);
        BeautyCountAwardPanel* counts = h->m_pCountAwardPanel;
        ASSERT_TRUE(h->hasPopComponent(counts));
        shoot("count-award");
        // The rows in milestone order: the second is reached and unclaimed.
        std::vector<BeautyCountLine*> lines = rowsOf<BeautyCountLine>(counts->m_pList);
        ASSERT_EQ(lines.size(), 3u);
        // Milestones count from 1 and rows from 0, so milestone 2 is lines[1].
        BeautyCountLine* ready = lines[standin::kPlayHallReadyMilestone - 1];
        const int x = counts->getX() + counts->m_pList->getX() + ready->getX();
        const int y = counts->getY() + counts->m_pList->getY() + ready->getY();
        tapSprite(ready, 0, x, y);
        answered(251, 1);
        // The claim closes the count panel by itself; what closePopups then removes is the award.
        EXPECT_FALSE(h->hasPopComponent(counts));
        EXPECT_FALSE(shownAwards().empty());
        closePopups();
    }
    {
        SCOPED_TRACE("a stunt (252)");
        tapComponent(h->m_pStuntEntrance);
        screen.tick(2);
        BeautyStuntPanel* stunts = h->m_pStuntPanel;
        ASSERT_NE(stunts, nullptr);
        ASSERT_TRUE(h->hasPopComponent(stunts));
        const ScreenHarness::Shot shot = shoot("stunts");
        {
            // The requirement's dark brown and red runs stand on a light ground.
            StringItem* need = stunts->m_pRequirementText;
            ASSERT_NE(need, nullptr);
            // A point three pixels in from the label's bottom right corner, chosen to hit the
            // ground and not a letter.
            const uint32_t ground = shot.rgbAt(stunts->getX() + need->getX() + need->getWidth() - 3,
                                               stunts->getY() + need->getY() + need->getHeight() - 3);
            // Takes the three colour bytes in turn; each must reach 160. A ground of E0D0B0
            // passes, E0D090 fails on its last byte, 144.
            for (int shift : {16, 8, 0})
                EXPECT_GE((ground >> shift) & 0xFF, 0xA0u) << std::hex << ground;
        }
        std::vector<BeautyStuntItem*> rows = rowsOf<BeautyStuntItem>(stunts->m_pList);
        ASSERT_EQ(rows.size(), 3u);
        BeautyStuntItem* first = rows[0];
        ASSERT_EQ(first->getStuntState(), 1) << "unlocked, not active";
        const int x = stunts->getX() + stunts->m_pList->getX() + first->getX();
        const int y = stunts->getY() + stunts->m_pList->getY() + first->getY();
        tapSprite(first, 3, x, y);
        answered(252, 1);
        EXPECT_EQ(data()->m_stLoginData.beautyStunt, 1);
        EXPECT_EQ(first->getStuntState(), 2);
        closePopups();
    }
    {
        SCOPED_TRACE("the meet tab, then a tile, and the back key");
        BeautyCommBar* bar = h->m_pCommBar;
        tapSprite(bar, 2, bar->getX(), bar->getY());
        screen.tick(2);
        EXPECT_TRUE(isPlaceholder(SCENE_PONY_ROLL));
        ASSERT_EQ(backToHall(), h);
        HouseItem* tile = tileOf(1001);
        ASSERT_NE(tile, nullptr);
        // With a gift on the tile, a tap in its middle could be taken by the gift instead of
        // opening the interaction scene.
        ASSERT_EQ(giftOf(tile), nullptr);
        tapTile(tile, tile->getWidth() / 2, tile->getHeight() / 2);
        screen.tick(2);
        ASSERT_TRUE(isPlaceholder(SCENE_INTERACT));
        EXPECT_EQ(placeholder()->getShownPara().arg, 1001);
        ASSERT_EQ(backToHall(), h);
        tapComponent(h->m_pBackButton);
        screen.tick(2);
        // Written with this because the local variable home hides the fixture's method of that
        // name.
        EXPECT_NE(this->home(), nullptr) << "the back button returns home";
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace halltest
