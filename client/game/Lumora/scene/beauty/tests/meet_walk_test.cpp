// The meet walk on "play" as a player takes it: the home's beauty button opens
// the hall, whose meet tab opens the meet scene (the beauties queried, 72); the
// list stands at the beauty marked new, the one the player can afford; her row
// opens the meet pop-up, whose pursue (34) plays the pursue animation and lands
// in the hall on her tile's fly-in; the meet tab shows her pursued, a charm rise
// shows the charm level pop-up there, and the back key returns to the hall. The meet scene, the pop-up
// with its detail zone and the charm pop-up with its heads are kept as
// screenshots under screenshots/beauty/.
#include "hall_screen.h"

#include "BeautyCommBar.h"
#include "BeautyListZone.h"
#include "CharmUpdatePanel.h"
#include "PonyRollListItem.h"
#include "PonyRollPopPanel.h"
#include "PonyRollScene.h"
#include "Readability.h"
#include "ScrollList.h"
#include "StandinMeetBeautyScenario.h"
#include "StudioManifest.h"

namespace halltest {
namespace {

class MeetBeautiesWalkTest : public HallScreenTest {
protected:
    ScreenHarness::Shot shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "beauty");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        return shot;
    }
    PonyRollScene* meet() { return screen.currentScene<PonyRollScene>(SCENE_PONY_ROLL); }
    PonyRollListItem* rowOf(PonyRollScene* scene, int16_t id) {
        for (Component* row : scene->m_pList->getList())
            if (auto* item = dynamic_cast<PonyRollListItem*>(row); item != nullptr && item->m_stBeautyCf.id == id)
                return item;
        return nullptr;
    }
    // The caption of the first picture of action `index` of the studio sprite; empty when there is none.
    static std::string captionOf(const StudioProject& art, int sprite, int index) {
        if (sprite < 0 || sprite >= static_cast<int>(art.sprites.size()) || index < 0 ||
            index >= static_cast<int>(art.sprites[sprite].actions.size()))
            return std::string();
        const int action = art.sprites[sprite].actions[index];
        if (action < 0 || action >= static_cast<int>(art.actions.size()) || art.actions[action].layers.empty() ||
            art.actions[action].layers[0].frames.empty())
            return std::string();
        const int frame = art.actions[action].layers[0].frames[0].frame;
        if (frame < 0 || frame >= static_cast<int>(art.frames.size()) || art.frames[frame].clips.empty())
            return std::string();
        const int clip = art.frames[frame].clips[0].clip;
        if (clip < 0 || clip >= static_cast<int>(art.clips.size()))
            return std::string();
        const int image = art.clips[clip].image;
        return image < 0 || image >= static_cast<int>(art.images.size()) ? std::string()
                                                                         : art.images[image].picture.caption;
    }
};

TEST_F(MeetBeautiesWalkTest, ThePlayersRoadFromTheHallThroughAPursue) {
    CNewHomeScene* home = enterHomePastFirstVisit();
    ASSERT_NE(home, nullptr);
    screen.setPixels(false);
    SceneRegistry::registerScene(SCENE_INTERACT, {});
    SceneManager::getInstance()->clearScene(SCENE_INTERACT);

    tapSprite(home, 5);
    screen.tick(2);
    BeautyScene* h = hall();
    ASSERT_NE(h, nullptr) << "the home's beauty button opens the hall";
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));

    PonyRollScene* scene = nullptr;
    const int16_t affordable = standin::kPlayMeetAffordable;
    {
        SCOPED_TRACE("the hall's meet tab opens the meet scene, which asks for the beauties");
        const size_t queried = requestsOf(CMD_QUERY_MY_BEAUTY).size();
        tapSprite(h->m_pCommBar, BeautyCommBar::kMeetTab, h->m_pCommBar->getX(), h->m_pCommBar->getY());
        screen.tick(2);
        scene = meet();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_MY_BEAUTY, queried + 1));
        screen.tick(2);
        // Known ones, then the three the maps past the reached one bring.
        for (int16_t id : standin::kPlayMeetUpcoming)
            EXPECT_NE(rowOf(scene, id), nullptr) << id;
        for (const auto& [id, info] : data()->m_stLoginData.beauties)
            if (data()->m_stConfData.beauties.count(static_cast<int16_t>(id)) != 0)
                EXPECT_NE(rowOf(scene, static_cast<int16_t>(id)), nullptr) << id;
        PonyRollListItem* row = rowOf(scene, affordable);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->m_pNewMarker, nullptr) << "she can be pursued now";
        // The list stands where her new mark is, her row in view.
        const int x = row->getX() - scene->m_pList->m_nClientX;
        EXPECT_GE(x, 0);
        EXPECT_LE(x + row->getWidth(), scene->m_pList->getWidth());
        // Scrolled to her row, the list leaves the card before half past the screen's
        // left edge, its mark of the intimate cut.
        screen.allowCut("已缠绵");
        shoot("meet");
        // The odd rows stand 30 points lower; their state buttons still end inside the list.
        int buttons = 0;
        for (Component* c : scene->m_pList->getList()) {
            auto* each = dynamic_cast<PonyRollListItem*>(c);
            if (each == nullptr || each->m_pStateButton == nullptr || !each->m_pStateButton->isVisible())
                continue;
            CSprite* button = each->m_pStateButton;
            EXPECT_LE(each->getY() + button->getY() + button->getHeight(), scene->m_pList->getHeight())
                << each->m_stBeautyCf.id;
            ++buttons;
        }
        EXPECT_GE(buttons, 2) << "known beauties in even and odd rows";
    }
    {
        SCOPED_TRACE("every figure and head of a listed beauty is captioned with her name");
        std::string projectName;
        const StudioProject art = StudioManifest::load(STUDIO_WRITER_DEMO_MANIFEST, &projectName);
        // The figure sets of the rows, the pop-up and the interaction screen, and the heads.
        const int sets[] = {566, 567, 568, 569, 570, 571, 493};
        int captioned = 0;
        for (Component* c : scene->m_pList->getList()) {
            auto* row = dynamic_cast<PonyRollListItem*>(c);
            if (row == nullptr)
                continue;
            const std::string name = screentest::utf8Of(row->m_stBeautyCf.name);
            for (int set : sets) {
                const std::string caption = captionOf(art, set, row->m_stBeautyCf.id - 1000);
                if (caption.empty())
                    continue;
                EXPECT_EQ(caption, name) << "sprite " << set << ", beauty " << row->m_stBeautyCf.id;
                ++captioned;
            }
        }
        EXPECT_GT(captioned, 0);
    }
    {
        SCOPED_TRACE("her row opens the meet pop-up with her details");
        PonyRollListItem* row = rowOf(scene, affordable);
        ASSERT_NE(row, nullptr);
        ScrollList* list = scene->m_pList;
        tapComponent(row->m_pPortrait, list->getX() + row->getX(), list->getY() + row->getY());
        screen.tick(2);
        PonyRollPopPanel* pop = scene->m_pPopPanel;
        ASSERT_TRUE(scene->hasPopComponent(pop));
        EXPECT_EQ(pop->m_stBeautyCf.id, affordable);
        ASSERT_NE(pop->m_pListZone, nullptr);
        shoot("meet-popup");
    }
    {
        SCOPED_TRACE("the pursue (34): the animation, then the hall on her tile's fly-in");
        PonyRollPopPanel* pop = scene->m_pPopPanel;
        const size_t sent = requestsOf(CMD_BEAUTY_COMPOSE).size();
        tapComponent(pop->m_pPursueButton, pop->getX(), pop->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_BEAUTY_COMPOSE, sent + 1));
        const auto in = recordOf<ORVL::TComposeBeautyParamIn>(requestsOf(CMD_BEAUTY_COMPOSE).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.beautyId, affordable);
        screen.tick();
        EXPECT_EQ(data()->m_stLoginData.beauties.at(affordable).beauty.state, 2);
        EXPECT_EQ(data()->getItemCount(standin::kPlayMeetItem), standin::kPlayMeetItemHeld - standin::kPlayMeetCost);
        EXPECT_EQ(scene->m_nInputLockCount, 1);
        ASSERT_NE(scene->m_pComposeLayer, nullptr);
        ASSERT_TRUE(screen.tickUntil([&] { return hall() != nullptr; }, 600));
        h = hall();
        EXPECT_EQ(h->m_nComposeBeautyId, affordable);
        ASSERT_NE(h->m_pFlyAction, nullptr);
        EXPECT_TRUE(h->m_pFlyAction->isVisible()) << "her fly-in onto her tile";
        ASSERT_NE(tileOf(affordable), nullptr);
        ASSERT_TRUE(screen.tickUntil([&] { return !h->m_pFlyAction->isVisible(); }, 120)) << "the fly-in ends";
        // The plates are stale now: the hall asks for them and rebuilds its tiles.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        HouseItem* tile = tileOf(affordable);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->isVisible());
    }
    {
        SCOPED_TRACE("the meet tab again: she is pursued now");
        tapSprite(h->m_pCommBar, BeautyCommBar::kMeetTab, h->m_pCommBar->getX(), h->m_pCommBar->getY());
        screen.tick(2);
        scene = meet();
        ASSERT_NE(scene, nullptr);
        PonyRollListItem* row = rowOf(scene, affordable);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->m_pStateButton->GetSubIndex(), 4);
        EXPECT_EQ(row->m_pNewMarker, nullptr);
    }
    {
        SCOPED_TRACE("a charm rise: the charm level pop-up on the meet scene with the new level's heads");
        data()->m_nOldCharmLvl = static_cast<int16_t>(data()->m_stProfile.charmLvl - 1);
        data()->m_bCharmLvlUp = true;
        scene->showCharmUpdatePanel(scene);
        auto* charm = dynamic_cast<CharmUpdatePanel*>(scene->m_pCharmUpdatePanel);
        ASSERT_NE(charm, nullptr);
        EXPECT_TRUE(scene->hasPopComponent(charm));
        EXPECT_FALSE(data()->m_bCharmLvlUp);
        EXPECT_EQ(charm->m_pList->getList().size(), std::size(standin::kPlayMeetRiseHeads));
        ASSERT_TRUE(screen.tickUntil([&] { return charm->m_pSpinEffect->isVisible(); }, 300));
        shoot("charm");
        tapSprite(charm, CharmUpdatePanel::kCloseSprite, charm->getX(), charm->getY());
        screen.tick();
        EXPECT_FALSE(scene->hasPopComponent(charm));
    }
    {
        SCOPED_TRACE("the back key returns to the hall");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(hall(), nullptr);
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace halltest
