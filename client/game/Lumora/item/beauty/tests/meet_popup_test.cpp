// The meet-a-beauty pop-up on the real client over the meet player, owned by a
// host standing where the meet scene will and by another screen: the fill, the
// pursue (command 34 to the stand-in, or the meet scene in mode 5), its limits,
// the taps by state, the event banner and its button, the close sprite, the
// charm tips' links, and a screenshot of the pop-up with its detail zone.
#include "meet_screen.h"

#include "BeautyListZone.h"
#include "BeautyZoneRows.h"
#include "CAction.h"
#include "EventsFixtures.h"
#include "ConfigManager.h"
#include "GetMLTipsPanel.h"
#include "List.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "StandinScenarioWriter.h"

namespace meettest {
namespace {

// Drives the meet pop-up through one long scenario in a single started client: each block changes
// the player's data, fills the pop-up again, taps a part and checks what shows, what was sent and
// which scene is current. Player data, configuration and the count of command 34 requests carry
// over from block to block, so a block that changes something restores it or leaves it where the
// next one expects it. Taps go to the current scene, which is why a block that leaves the host
// ends with backTo(host). The event banner is tested with one event open at a time.
class MeetBeautiesPopup : public MeetScreen {};

TEST_F(MeetBeautiesPopup, MeetPopup) {
    // Switched on before start() because the first case takes a screenshot.
    screen.setPixels(true);
    start();
    {
        // The scripted reply to command 34 returns the beauty in state 2, pursued. It is
        // registered before any tap so that the one real request finds its answer.
        ORVL::TComposeBeautyParamOut pursued;
        pursued.beauty = ORVL::fixtures::beautyInfo(BeautyPlayer::kKnown, 2);
        const standin::ScenarioEntry e = standin::recordReply(34, pursued);
        screen.server()->scenario().setReply(e.cmd, e.reply);
    }
    auto* panel = new PonyRollPopPanel(host);
    // MeetHost deletes m_pPopPanel in its destructor, which releases this panel. OtherHost has no
    // such destructor, so its panel goes on its recycle list instead.
    host->m_pPopPanel = panel;
    auto* other = new OtherHost(project);
    auto* otherPanel = new PonyRollPopPanel(other);
    other->addToRecycleList(otherPanel);
    auto element = [&](int id) { return panel->getBaseInLayout(0, id); };
    for (int id = 0; id <= 8; ++id)
        ASSERT_NE(element(id), nullptr) << id;
    ASSERT_NE(panel->m_pPursueButton, nullptr);
    ASSERT_NE(panel->m_pEventButton, nullptr);
    // Calls the panel directly, not through host->showBeautyPopPanel, so host->shown stays empty
    // in this test.
    auto show = [&](const ORVL::TBeautyCF& record) {
        panel->show(record);
        screen.tick();
    };
    auto isUp = [&] { return host->hasPopComponent(panel); };
    // The button's position is relative to the panel, so the panel's own position is passed as
    // origin. The panel must have been shown before, since showing it is what centres it.
    auto tapPursue = [&] { tapComponent(panel->m_pPursueButton, panel->getX(), panel->getY()); };
    auto tapEvent = [&] { tapComponent(panel->m_pEventButton, panel->getX(), panel->getY()); };
    // Sets what the player has, not what a beauty asks for: the requirement comes from her record.
    // The values last until the next call, so cases that lower them put kCharmLevel and
    // kMeetItemHeld back.
    auto setMeetLimits = [&](int32_t charm, int32_t items) {
        data->m_stProfile.charmLvl = charm;
        data->m_stLoginData.items[BeautyPlayer::kMeetItem] = items;
    };
    const uint32_t red = 0xFFFF0000u, green = 0xFF00FF00u;

    {
        SCOPED_TRACE("the fill of a known beauty who can be pursued");
        show(cf(BeautyPlayer::kKnown));
        EXPECT_TRUE(isUp());
        EXPECT_EQ(panel->getX(), (800 - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (480 - panel->getHeight()) / 2);
        EXPECT_TRUE(host->m_bPopMaskEnabled);
        EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
        ASSERT_NE(panel->m_pPortrait, nullptr);
        // The figure's action index is the id less 1000, so 1004 would use action 4. actionId
        // gives 0 for a missing action.
        EXPECT_EQ(panel->m_pPortrait->m_nId, actionId(568, BeautyPlayer::kKnown - 1000));
        EXPECT_EQ(panel->m_pPortrait->getX(), element(0)->getX());
        EXPECT_EQ(panel->m_pPortrait->getY(), element(0)->getY());
        EXPECT_EQ(text(panel->m_pNameText), "阿朱");
        EXPECT_EQ(panel->m_pNameText->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(1)));
        EXPECT_EQ(text(panel->m_pNeedTitle), "追求所需");
        EXPECT_EQ(text(panel->m_pCharmLabel), "魅力");
        // She asks for charm level 1 and one item, and the filled player has enough of both, hence
        // green on the values and on the charm label too.
        EXPECT_EQ(text(panel->m_pCharmValue), "Lv.1");
        EXPECT_EQ(panel->m_pCharmValue->getFrontColor(), green);
        EXPECT_EQ(panel->m_pCharmLabel->getFrontColor(), green);
        EXPECT_EQ(text(panel->m_pCostValue), "1");
        EXPECT_EQ(panel->m_pCostValue->getFrontColor(), green);
        ASSERT_NE(panel->m_pCharmIcon, nullptr);
        EXPECT_EQ(panel->m_pCharmIcon->m_nId, actionId(PonyRollPopPanel::kCharmIconObject, 0));
        EXPECT_EQ(panel->m_pCharmIcon->getY(), element(4)->getY() - 5);
        EXPECT_EQ(panel->m_pPursueButton->GetSubIndex(), 0);
        EXPECT_TRUE(panel->m_pPursueButton->isFocusable());
        // The detail zone of the same beauty at the own hero's level, without the mark.
        ASSERT_GE(panel->getComponentIndexOf(panel->m_pListZone), 0);
        EXPECT_EQ(panel->m_pListZone->getX(), element(7)->getX());
        // The first entry of the zone's list must be the base info row. The cast gives null for
        // another type, and the assertion then stops the test before the row is read.
        auto* base = dynamic_cast<BeautyBaseInfo*>(panel->m_pListZone->m_pList->getList().at(0));
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(text(base->m_pIntroText), "阿朱的简介");
        EXPECT_EQ(text(base->m_pLevelText), std::to_string(data->getNaturalPetLv()));
        // This reads layout 1 of the row, while the element helper above reads layout 0 of the
        // panel.
        EXPECT_FALSE(base->getBaseInLayout(1, 0)->isVisible());
        const screentest::ScreenHarness::Shot shot = screen.shoot("meet_popup", "beauty");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
    {
        SCOPED_TRACE("charm and cost short: red");
        // She asks for level 4, so 3 is one short, and no item is held. Both requirements fail at
        // once, so each colour is seen to turn.
        setMeetLimits(3, 0);
        show(cf(M::kCharmShort));
        EXPECT_EQ(text(panel->m_pCharmValue), "Lv.4");
        EXPECT_EQ(panel->m_pCharmValue->getFrontColor(), red);
        EXPECT_EQ(panel->m_pCharmLabel->getFrontColor(), red);
        EXPECT_EQ(panel->m_pCostValue->getFrontColor(), red);
        setMeetLimits(BeautyPlayer::kCharmLevel, BeautyPlayer::kMeetItemHeld);
    }
    // Frame 0, the pursuable state, was checked in the first case. Only the intimate beauty's
    // button stops taking focus; the one of a beauty not known stays live because tapping it tells
    // how she is obtained.
    struct Frame {
        const char* what;
        int16_t id;
        int frame;
        bool focusable;
    } frames[] = {
        {"pursued", BeautyPlayer::kReady, 4, true},
        {"intimate", BeautyPlayer::kIntimate, 3, false},
        {"not known", BeautyPlayer::kUnowned, 1, true},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        show(cf(f.id));
        EXPECT_EQ(panel->m_pPursueButton->GetSubIndex(), f.frame);
        EXPECT_EQ(panel->m_pPursueButton->isFocusable(), f.focusable);
    }
    {
        SCOPED_TRACE("a name of 4 bytes sits 18 points lower than one of 8");
        ORVL::TBeautyCF record = cf(BeautyPlayer::kKnown);
        show(record);
        EXPECT_EQ(panel->m_pNameText->getY(), element(6)->getY() + 18);
        // Four two-byte characters make the 8 bytes. Only the name changes between the two fills,
        // so the move of 18 comes from its length alone.
        record.name = "慕容云霞";
        show(record);
        EXPECT_EQ(panel->m_pNameText->getY(), element(6)->getY());
    }

    {
        SCOPED_TRACE("both limits exactly met, from the meet scene: command 34");
        // Charm 1 against 1 and one item against a cost of 1: equality must pass, so a strict
        // comparison would fail here.
        setMeetLimits(1, 1);
        // The mark is planted first, otherwise finding none after the tap would prove nothing.
        data->m_mapLocalConfig["beauty"][BeautyPlayer::kKnown] = BeautyPlayer::kKnown;
        show(cf(BeautyPlayer::kKnown));
        tapPursue();
        // The wait ends when the request was seen and the transfer queue is idle again, so the
        // checks below look at the state after the exchange and not in the middle of it.
        ASSERT_TRUE(waitForRequests(34, 1));
        const auto sent = lastRecord<ORVL::TComposeBeautyParamIn>(34);
        EXPECT_EQ(sent.uid, std::to_string(kUid));
        EXPECT_EQ(sent.beautyId, BeautyPlayer::kKnown);
        EXPECT_EQ(host->inHand, (std::vector<int>{BeautyPlayer::kKnown}));
        EXPECT_FALSE(isUp());
        EXPECT_EQ(data->m_mapLocalConfig["beauty"].count(BeautyPlayer::kKnown), 0u) << "her new mark cleared";
        // Two more ticks give a late scene switch the time to appear; pursuing from the meet scene
        // must stay on it.
        screen.tick(2);
        EXPECT_EQ(screen.current(), host);
        // The reply carried her in state 2, while the later cases need her pursuable again.
        setState(BeautyPlayer::kKnown, 1);
    }
    {
        SCOPED_TRACE("from another owner: the meet scene with her, mode 5, pushed");
        backTo(other);
        // OtherHost does not implement PonyRollOwner, so the same tap turns into a scene switch
        // that carries her id and mode 5.
        otherPanel->show(cf(BeautyPlayer::kKnown));
        screen.tick();
        tapComponent(otherPanel->m_pPursueButton, otherPanel->getX(), otherPanel->getY());
        EXPECT_FALSE(other->hasPopComponent(otherPanel));
        expectShown(SCENE_PONY_ROLL, BeautyPlayer::kKnown, 0, 5, true);
        // The one request is from the case before; the count is a running total for the whole
        // test.
        EXPECT_EQ(screen.requestsOf(34).size(), 1u) << "nothing sent";
        backTo(host);
    }
    {
        SCOPED_TRACE("a charm level one below: the charm tips");
        // The item count is sufficient, so charm alone causes the refusal.
        setMeetLimits(0, 1);
        show(cf(BeautyPlayer::kKnown));
        tapPursue();
        ASSERT_NE(panel->m_pTipsPanel, nullptr);
        EXPECT_TRUE(host->hasPopComponent(panel->m_pTipsPanel));
        EXPECT_TRUE(isUp()) << "the pop-up stays";
        // queued() counts the waiting requests plus the one in flight, so zero means that the tap
        // started none.
        EXPECT_EQ(queued(), 0u);
        screen.tapSprite(panel->m_pTipsPanel, GetMLTipsPanel::kCloseSprite, panel->m_pTipsPanel->getX(),
                         panel->m_pTipsPanel->getY());
        EXPECT_FALSE(host->hasPopComponent(panel->m_pTipsPanel));
    }
    {
        SCOPED_TRACE("an item count one short: the silver toast");
        // The reverse of the charm case: charm is exactly met and the item is missing, which gives
        // a toast and no tips panel.
        setMeetLimits(1, 0);
        show(cf(BeautyPlayer::kKnown));
        tapPursue();
        EXPECT_EQ(toast(), "你的银两不足");
        EXPECT_TRUE(isUp());
        EXPECT_EQ(queued(), 0u);
        EXPECT_EQ(screen.requestsOf(34).size(), 1u);
        hideToast();
        setMeetLimits(BeautyPlayer::kCharmLevel, BeautyPlayer::kMeetItemHeld);
    }
    {
        SCOPED_TRACE("a pursued beauty: her interaction screen, pushed");
        show(cf(BeautyPlayer::kReady));
        tapPursue();
        expectShown(SCENE_INTERACT, BeautyPlayer::kReady, 0, 0, true);
        EXPECT_FALSE(isUp());
        backTo(host);
    }
    const std::string white = metaTag(18, 4294967295LL);
    // The same opaque red as above, written in decimal: 4294901760 is 0xFFFF0000.
    const std::string redTag = metaTag(18, 4294901760LL);
    struct Unknown {
        const char* what;
        int16_t id;
        std::string toast;
    } unknowns[] = {
        {"brought by a map", BeautyPlayer::kUnowned, white + "通关" + redTag + "衡山" + white + "可结识"},
        {"the seven-day task", M::kNoStage, redTag + "七天任务获得"},
    };
    for (const Unknown& u : unknowns) {
        SCOPED_TRACE(u.what);
        show(cf(u.id));
        tapPursue();
        EXPECT_TRUE(toastIsRich());
        EXPECT_EQ(toast(), u.toast);
        EXPECT_TRUE(isUp());
        // Without this the next row could read the previous row's toast.
        hideToast();
    }
    {
        SCOPED_TRACE("the close sprite");
        show(cf(BeautyPlayer::kKnown));
        ASSERT_TRUE(screen.tapSprite(panel, PonyRollPopPanel::kCloseSprite, panel->getX(), panel->getY()));
        EXPECT_FALSE(isUp());
    }

    // The banner: the player courts 1004 (rank 5) and 1007 (rank 7), at most 1005's 8.
    // An event opens with its window around now and closes without a window.
    auto closeEvent = [&](int32_t event) { data->m_stConfData.chainActives[data->m_nZoneId][event].timeMode = 0; };
    // Each call also checks that the text and the button agree, so a banner with only half of it
    // visible fails wherever it is asked for.
    auto bannerShown = [&] {
        EXPECT_EQ(panel->m_pEventText->isVisible(), panel->m_pEventButton->isVisible());
        return panel->m_pEventText->isVisible();
    };
    // The claim lies in the player's profile, apart from the event's window in the configuration,
    // so an event can be open and claimed at once.
    auto claimed = [&](int32_t event, bool on) { data->m_stProfile.chainActives[event].claimed = on; };
    {
        SCOPED_TRACE("no event open: hidden");
        show(cf(M::kCharmShort));
        EXPECT_FALSE(bannerShown());
    }
    // Stays open for all the charm event cases below, until closeEvent ends it ahead of the boxing
    // event.
    EventsFixtures::addOpenChainActive(*data, 2, M::kCharmEvent);
    {
        SCOPED_TRACE("the charm event, unclaimed: shown while the charm level is below hers");
        show(cf(M::kCharmShort));
        EXPECT_EQ(text(panel->m_pEventText), "升魅力拿大礼活动进行中");
        EXPECT_TRUE(bannerShown());
        // She asks for level 1, which the player has, so the open event alone does not show the
        // banner.
        show(cf(BeautyPlayer::kKnown));
        EXPECT_FALSE(bannerShown());
    }
    {
        SCOPED_TRACE("claimed: the banner keeps the visibility of the previous fill");
        claimed(M::kCharmEvent, true);
        show(cf(M::kCharmShort));
        EXPECT_FALSE(bannerShown());
        // The claimed fill above kept the banner hidden, as the fill before it had left it. An
        // unclaimed fill now turns it on, and the claimed fill of a beauty who would otherwise
        // hide it must leave it on.
        claimed(M::kCharmEvent, false);
        show(cf(M::kCharmShort));
        claimed(M::kCharmEvent, true);
        show(cf(BeautyPlayer::kKnown));
        EXPECT_TRUE(bannerShown());
        // Both traces are in force from here, so a failure prints the two lines together.
        SCOPED_TRACE("and its button only closes the pop-up");
        tapEvent();
        EXPECT_FALSE(isUp());
        EXPECT_EQ(screen.current(), host);
        claimed(M::kCharmEvent, false);
    }
    {
        SCOPED_TRACE("the event button opens the charm event, pushed");
        show(cf(M::kCharmShort));
        tapEvent();
        EXPECT_FALSE(isUp());
        // The charm event passes 10 as the second argument, the boxing event further down 9.
        expectShown(SCENE_BUISINESS, 0, 10, 0, true);
        backTo(host);
    }
    {
        SCOPED_TRACE("no courted beauty ranked at most as 1005: hidden; a stale button only closes");
        show(cf(M::kCharmShort));
        ASSERT_TRUE(bannerShown());
        // The states change with no new fill, so the button stays visible although its condition
        // is gone. The tap must judge the present data, not what was shown. The cast of 1005 gives
        // the braced list a single element type.
        for (int16_t id : {BeautyPlayer::kHalfFavour, BeautyPlayer::kNoFavourMax, int16_t(1005)})
            setState(id, 1);
        tapEvent();
        EXPECT_FALSE(isUp());
        EXPECT_EQ(screen.current(), host);
        show(cf(M::kCharmShort));
        EXPECT_FALSE(bannerShown());
        setState(BeautyPlayer::kHalfFavour, 2);
        setState(BeautyPlayer::kNoFavourMax, 2);
        setState(1005, 3);
    }
    // Closed before the other event opens, so the text that follows can only come from the boxing
    // event.
    closeEvent(M::kCharmEvent);
    EventsFixtures::addOpenChainActive(*data, 1, M::kBoxingEvent);
    {
        SCOPED_TRACE("the boxing event while the boxing hall is open");
        show(cf(M::kCharmShort));
        EXPECT_EQ(text(panel->m_pEventText), "练拳得礼活动进行中");
        EXPECT_TRUE(bannerShown());
        tapEvent();
        expectShown(SCENE_BUISINESS, 0, 9, 0, true);
        backTo(host);
        // The event itself is still open; raising the hall's opening level above the player's is
        // all that hides the banner.
        data->m_stConfData.commConf[ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL] = "40";
        show(cf(M::kCharmShort));
        EXPECT_FALSE(bannerShown()) << "the hall closed";
    }
    closeEvent(M::kBoxingEvent);

    {
        SCOPED_TRACE("the charm tips' links");
        ConfigManager* config = screen.root()->m_pConfigManager;
        GetMLTipsPanel* tips = panel->m_pTipsPanel;
        ASSERT_NE(tips, nullptr);
        // An empty toast marks a link that is open. For closed links opens and arg2 are not read,
        // so their values there mean nothing.
        struct Link {
            const char* what;
            int sprite;
            const char* key;
            const char* level;
            std::string toast;
            ESceneIndex opens;
            int arg2;
        } links[] = {
            {"boxing closed", GetMLTipsPanel::kBoxingSprite, ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, "40",
             "漂漂拳馆需镖局等级40级开启", SCENE_INTERACT, 0},
            {"boxing open", GetMLTipsPanel::kBoxingSprite, ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, "20", "",
             SCENE_CHUANG_DANG, 6},
            {"robbery closed", GetMLTipsPanel::kRobberySprite, ORVLDef::PVP_OPENLVL, "40", "劫镖开启40级开启",
             SCENE_INTERACT, 0},
            {"robbery open", GetMLTipsPanel::kRobberySprite, ORVLDef::PVP_OPENLVL, "25", "", SCENE_JIE_BIAO, 0},
        };
        for (const Link& l : links) {
            SCOPED_TRACE(l.what);
            data->m_stConfData.commConf[l.key] = l.level;
            // Proves that the configured level really opens or closes the feature before the tap
            // is judged; every row sets its own level, whatever the cases before left.
            ASSERT_EQ(config->checkOpen(l.key, false), l.toast.empty());
            tips->show();
            screen.tick();
            ASSERT_TRUE(screen.tapSprite(tips, l.sprite, tips->getX(), tips->getY()));
            EXPECT_FALSE(host->hasPopComponent(tips));
            if (!l.toast.empty()) {
                EXPECT_EQ(toast(), l.toast);
                EXPECT_FALSE(toastIsRich());
                EXPECT_EQ(screen.current(), host);
                hideToast();
            } else {
                // This scene is shown without parameters, and expectShown would stop at its
                // hasShownPara check.
                if (l.opens == SCENE_JIE_BIAO)
                    expectShownBare(l.opens, true);
                else
                    expectShown(l.opens, 0, l.arg2, 0, true);
                backTo(host);
            }
        }
    }
}

} // namespace
} // namespace meettest
