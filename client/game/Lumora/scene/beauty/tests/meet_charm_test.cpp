// The charm level pop-up on the real client over the meet player, on a host
// scene: the levels and the heads of the new level, shown once per rise, the
// opening burst and the effects it leaves with the spin on the test clock, a
// second showing, the head taps and the close sprite.
#include "meet_scene_screen.h"

#include <algorithm>
#include <sstream>

#include "CharmUpdatePanel.h"
#include "CharmUpdatePanelItem.h"
#include "MeetTexts.h"
#include "PanelLayout.h"

namespace meetscenetest {
namespace {

// Drives the charm level pop-up through one long case whose blocks share a client and a panel, so
// their order matters. The first rise creates the pop-up, its burst has to end before the effects
// can be read, closing leaves the panel for the second showing, and the head taps need that
// showing still open. rise() prepares the client data, the host's showCharmUpdatePanel() turns it
// into a pop-up, and the helpers read the panel's list and children back. Waits are counted in
// ticks and measured on the harness clock.
class MeetBeautiesCharm : public MeetSceneScreen {
protected:
    // Null until the host has made its pop-up. The helpers below use the result unchecked, so a
    // test asserts panel() before calling them.
    CharmUpdatePanel* panel() { return dynamic_cast<CharmUpdatePanel*>(host->m_pCharmUpdatePanel); }
    // Ids in row order, so a comparison checks the sorting too. The cast relies on the list
    // holding only CharmUpdatePanelItem rows.
    std::vector<int> heads() {
        std::vector<int> ids;
        for (Component* row : panel()->m_pList->getList())
            ids.push_back(static_cast<CharmUpdatePanelItem*>(row)->m_stBeautyCf.id);
        return ids;
    }
    CharmUpdatePanelItem* headOf(int16_t id) {
        for (Component* row : panel()->m_pList->getList())
            if (static_cast<CharmUpdatePanelItem*>(row)->m_stBeautyCf.id == id)
                return static_cast<CharmUpdatePanelItem*>(row);
        return nullptr;
    }
    void tapHead(int16_t id) {
        CharmUpdatePanelItem* head = headOf(id);
        ASSERT_NE(head, nullptr) << id;
        ScrollList* list = panel()->m_pList;
        // The middle of the part of the head inside its row (a head's art may reach past it).
        Component* h = head->m_pHead;
        // Positions in the row's own coordinates. Art at x 40 and 160 wide in a row 100 wide gives
        // right = 100 and a tap at x 70; the art's own middle, 120, would miss the row.
        const int right = std::min(h->getX() + h->getWidth(), head->getWidth());
        const int bottom = std::min(h->getY() + h->getHeight(), head->getHeight());
        // Positions are relative to the parent, so the panel's, list's and row's offsets are added
        // up to reach the screen.
        screen.tap(panel()->getX() + list->getX() + head->getX() + (h->getX() + right) / 2,
                   panel()->getY() + list->getY() + head->getY() + (h->getY() + bottom) / 2);
        screen.tick();
    }
    bool effectsShown() {
        CharmUpdatePanel* p = panel();
        return p->m_pSpinEffect->isVisible() && p->m_pTopEffect->isVisible() && p->m_pMidEffect->isVisible();
    }
    // Not the negation of effectsShown(): with only some of the three visible both return false,
    // so either check pins down all three.
    bool effectsHidden() {
        CharmUpdatePanel* p = panel();
        return !p->m_pSpinEffect->isVisible() && !p->m_pTopEffect->isVisible() && !p->m_pMidEffect->isVisible();
    }
    // The panel's bursts (copies of action 3 of object 1802), oldest first.
    std::vector<CAction*> bursts() {
        // Children are walked by index, and the test takes front() as the old burst and back() as
        // the new one.
        std::vector<CAction*> out;
        const int burst = actionId(CharmUpdatePanel::kEffectSprite, CharmUpdatePanel::kBurstAction);
        for (int i = 0; i < panel()->getComponentsCount(); ++i)
            if (auto* a = dynamic_cast<CAction*>(panel()->getComponent(i)); a != nullptr && a->m_nId == burst)
                out.push_back(a);
        return out;
    }
    // Degrees the spin turned over the next ms of the test clock, per 0.5 s of it.
    double spinPerHalfSecond(int ms) {
        // Ticks may overshoot ms, so the turn is divided by the time that really passed: -122
        // degrees in 1016 ms gives -122 * 500 / 1016, about -60. The plain difference needs an
        // angle that is not folded back to 0..360 on the way.
        const float before = panel()->m_pSpinEffect->getRotateAngle();
        const uint64_t from = screen.now();
        screen.tickUntil([&] { return screen.now() - from >= static_cast<uint64_t>(ms); });
        const double turned = panel()->m_pSpinEffect->getRotateAngle() - before;
        return turned * 500.0 / static_cast<double>(screen.now() - from);
    }
    // Needed before each new showing, because a showing clears m_bCharmLvlUp.
    void rise() {
        data->m_nOldCharmLvl = S::kRiseLevel - 1;
        data->m_stProfile.charmLvl = S::kRiseLevel;
        data->m_bCharmLvlUp = true;
    }
};

TEST_F(MeetBeautiesCharm, Charm) {
    ASSERT_NO_FATAL_FAILURE(startMeet());
    S::addCharmLevels(data->m_stConfData);
    {
        SCOPED_TRACE("a rise from 4 to 5 reads both levels and lists the new level's heads in id order");
        host->showCharmUpdatePanel(host);
        // Only checkable before the first rise: later the host keeps its panel even when it is
        // closed.
        EXPECT_EQ(host->m_pCharmUpdatePanel, nullptr) << "no rise, no pop-up";
        rise();
        host->showCharmUpdatePanel(host);
        ASSERT_NE(panel(), nullptr);
        // The cleared flag is what makes the repeated call below do nothing.
        EXPECT_FALSE(data->m_bCharmLvlUp);
        EXPECT_TRUE(host->hasPopComponent(panel()));
        EXPECT_EQ(text(panel()->m_pOldLevelText), "4");
        EXPECT_EQ(text(panel()->m_pNewLevelText), "5");
        EXPECT_NE(screen.joinedTexts(panel()).find("该魅力等级可追求红颜"), std::string::npos);
        EXPECT_EQ(heads(), (std::vector<int>{1002, 1006, 1010}));
        EXPECT_EQ(panel()->getX(), (host->getWidth() - panel()->getWidth()) / 2);
        ASSERT_EQ(bursts().size(), 1u);
        // Asked again without a new rise: nothing more.
        host->showCharmUpdatePanel(host);
        EXPECT_EQ(bursts().size(), 1u);
        EXPECT_EQ(host->getPopComponentsCount(), 1);
    }
    {
        SCOPED_TRACE("the effects wait for the burst, stand at its place, and the spin turns -60 degrees per 0.5 s");
        CAction* burst = bursts().front();
        EXPECT_EQ(burst->getX(), 155);
        EXPECT_EQ(burst->getY(), 22);
        EXPECT_TRUE(effectsHidden());
        // The limit turns a burst that never ends into a failure instead of an endless wait.
        ASSERT_TRUE(screen.tickUntil([&] { return !burst->isVisible(); }, 300));
        EXPECT_TRUE(effectsShown());
        for (CAction* effect : {panel()->m_pSpinEffect, panel()->m_pTopEffect, panel()->m_pMidEffect}) {
            EXPECT_EQ(effect->getX(), 155);
            EXPECT_EQ(effect->getY(), 22);
        }
        EXPECT_NEAR(spinPerHalfSecond(1000), -60.0, 3.0);
    }
    {
        SCOPED_TRACE("the close sprite hides the pop-up and its effects");
        ASSERT_TRUE(screen.tapSprite(panel(), CharmUpdatePanel::kCloseSprite, panel()->getX(), panel()->getY()));
        screen.tick();
        // Closing takes the panel off the host but does not delete it; the next block relies on
        // that.
        EXPECT_FALSE(host->hasPopComponent(panel()));
        EXPECT_TRUE(effectsHidden());
    }
    {
        SCOPED_TRACE("a second showing: hidden until its own burst ends, the old burst hidden, the spin as fast");
        CharmUpdatePanel* first = panel();
        rise();
        host->showCharmUpdatePanel(host);
        EXPECT_EQ(panel(), first) << "one pop-up per scene";
        EXPECT_TRUE(host->hasPopComponent(panel()));
        EXPECT_TRUE(effectsHidden());
        // The old burst stays a child of the panel and is only hidden, so the count goes from one
        // to two.
        ASSERT_EQ(bursts().size(), 2u);
        EXPECT_FALSE(bursts().front()->isVisible());
        CAction* burst = bursts().back();
        ASSERT_TRUE(screen.tickUntil([&] { return !burst->isVisible(); }, 300));
        EXPECT_TRUE(effectsShown());
        // Measured again because turning left over from the first showing, if it added to the new
        // one, would read about -120.
        EXPECT_NEAR(spinPerHalfSecond(1000), -60.0, 3.0);
    }
    {
        SCOPED_TRACE("a head of a pursued beauty does nothing");
        // State 2 is the precondition; the three checks after the tap rule out closing, a toast
        // and a scene change.
        ASSERT_EQ(data->m_stLoginData.beauties.at(1002).beauty.state, 2);
        tapHead(1002);
        EXPECT_TRUE(host->hasPopComponent(panel()));
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(screen.current(), host);
    }
    {
        SCOPED_TRACE("an upcoming head never met: the map that brings her, rich");
        ASSERT_EQ(data->m_stLoginData.beauties.count(1010), 0u);
        tapHead(1010);
        EXPECT_TRUE(toastIsRich());
        std::stringstream map;
        ASSERT_TRUE(data->getLvlNameByBeauty(1010, map));
        // The map's name comes from the same data lookup, so the test does not depend on its
        // wording.
        EXPECT_EQ(toast(), metaTag(18, kMeetTextWhite) + "通关" + metaTag(18, kMeetTextRed) + map.str() +
                               metaTag(18, kMeetTextWhite) + "可结识");
        EXPECT_TRUE(host->hasPopComponent(panel()));
        // Cleared so that the next block cannot read this toast as its own.
        hideToast();
    }
    {
        SCOPED_TRACE("a head the meet screen does not list: \"该红颜还未结识\"");
        // The list is built at a showing, so the changed requirement needs another rise before her
        // head appears as the fourth.
        data->m_stConfData.beauties.at(M::kNoStage).charmLvlNeeded = S::kRiseLevel;
        rise();
        host->showCharmUpdatePanel(host);
        ASSERT_EQ(heads(), (std::vector<int>{1002, 1006, 1010, M::kNoStage}));
        tapHead(M::kNoStage);
        EXPECT_EQ(toast(), "该红颜还未结识");
        EXPECT_FALSE(toastIsRich());
        hideToast();
    }
    {
        SCOPED_TRACE("a listed head of 1011, never met and named by no stage: a red \"七天任务获得\"");
        // A map the list walks brings her on a stage without a name, so no map is named for her.
        ORVL::TPveLvlCF& stage = data->m_stConfData.pveMaps.at(5).levels.at(0);
        stage.beautyId = M::kNoStage;
        stage.name.clear();
        std::vector<ORVL::TBeautyCF> listed;
        PonyRollScene::getOnShowAllBeauty(listed);
        // Were she not listed, the tap would give the previous block's plain toast, so this is
        // checked first.
        ASSERT_TRUE(std::any_of(listed.begin(), listed.end(),
                                [](const ORVL::TBeautyCF& b) { return b.id == M::kNoStage; }));
        // No new showing is needed: the same head now answers differently, because its case is
        // chosen at the tap.
        tapHead(M::kNoStage);
        EXPECT_TRUE(toastIsRich());
        EXPECT_EQ(toast(), metaTag(18, kMeetTextRed) + "七天任务获得");
        hideToast();
    }
    {
        SCOPED_TRACE("a state-1 head hides the pop-up and opens the meet screen on her, pushed");
        ASSERT_EQ(data->m_stLoginData.beauties.at(1006).beauty.state, 1);
        // This comes last, since it leaves the host scene for the meet scene.
        tapHead(1006);
        EXPECT_FALSE(host->hasPopComponent(panel()));
        PonyRollScene* scene = meet();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->m_nScrollBeautyId, 1006);
        EXPECT_EQ(history().back(), SCENE_PONY_ROLL);
    }
}

} // namespace
} // namespace meetscenetest
