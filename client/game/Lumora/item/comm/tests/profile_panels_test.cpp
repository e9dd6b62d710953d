// The profile bar and the player info panel over a screen of the real client:
// the bar's texts, its refreshes (notification, once a minute, on show) and VIP
// button; the panel's count-downs and regeneration passes, its name line and its
// buttons.
#include "game_panels.h"

#include <set>

#include "AwardIcons.h"
#include "CActionLayer.h"
#include "CPersonInfoPanel.h"
#include "CScene.h"
#include "ChuangDangScene.h"
#include "NumberEffects.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "PlaceholderScene.h"
#include "RandomBeauty.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "UserProfileBar.h"

namespace panels {
namespace {

using tessel::CPersonInfoPanel;
using tessel::PanelPlayer;
using tessel::UserProfileBar;

// Drives the profile bar and the player info panel by changing the shared model in `data` and
// reading back the label texts. Each test starts with a bar already shown on the owner, and opens
// the info panel itself when it needs one. A change to the model is not visible by itself: the bar
// picks it up on a refresh, a posted notification or after a minute, the panel when it opens or
// ticks. Time has two handles, the screen's local clock and the server offset added to it.
class Profile : public PanelScreen {
protected:
    // The base set-up runs first because the owner and the project used below come from it.
    void SetUp() override {
        PanelScreen::SetUp();
        // The VIP buttons' target stays its placeholder, which keeps the parameters it was shown with.
        tessel::SceneRegistry::registerScene(tessel::SCENE_VIP, {});
        bar = new UserProfileBar(owner, project());
        owner->append(bar);
        bar->showNotify();
    }
    // The bar leaves the owner before it is deleted, so the owner keeps no pointer to it. The
    // panel may be null in tests that never opened it, which delete accepts.
    void TearDown() override {
        delete panel;
        if (bar != nullptr) {
            owner->remove(bar);
            delete bar;
        }
    }
    // Overwrites the pointer, so a test that opens a second panel must first delete the old one
    // and set it to null.
    void openPanel() {
        panel = new CPersonInfoPanel(owner, project(), PanelPlayer::kHeroId);
        panel->show();
    }
    // Server now is sec: the offset the model adds to the local second.
    void setServerNow(int32_t sec) {
        // At a local time of 50000 ms, asking for 1100 stores 1100 - 50 = 1050. Both sides are
        // widened first, so the subtraction cannot overflow 32 bits. Later advances of the local
        // clock carry the server time along.
        data->m_llServerTimeOffset = static_cast<int64_t>(sec) - static_cast<int64_t>(screen.now() / 1000);
    }
    // Taps the centre of a sprite placed relative to its parent. On a null sprite the ASSERT
    // leaves only this helper; the calling test goes on, already marked as failed.
    void tapIn(tessel::Component* parent, tessel::CABase* s) {
        ASSERT_NE(s, nullptr);
        screen.tap(parent->getX() + s->getX() + s->getWidth() / 2, parent->getY() + s->getY() + s->getHeight() / 2);
    }
    // Null when the current screen is of another type, so callers check it before use.
    tessel::PlaceholderScene* placeholder() { return dynamic_cast<tessel::PlaceholderScene*>(screen.current()); }

    UserProfileBar* bar = nullptr;
    CPersonInfoPanel* panel = nullptr;
};

// ---- profile bar

TEST_F(Profile, TheBarShowsStaminaSilverAndTheHero) {
    EXPECT_EQ(text(bar->m_pStrengthText), "5/60");
    EXPECT_EQ(text(bar->m_pSilverText), "12万");
    // The bar adds paid and gift amounts into one figure, while the info panel lists them
    // separately.
    EXPECT_EQ(text(bar->m_pYuanBaoText), std::to_string(PanelPlayer::kYuanBaoPaid + PanelPlayer::kYuanBaoGift));
    EXPECT_EQ(text(bar->m_pItemCountText), std::to_string(PanelPlayer::kDrawItems));
    EXPECT_EQ(text(bar->m_pLevelText), "30");
    EXPECT_EQ(text(bar->m_pNameText), "小镖头");
    EXPECT_EQ(std::string(bar->m_pVipDigits->getString()), "2");
    ASSERT_NE(bar->m_pHeadAction, nullptr);
    // The portrait must be the first child of the head layer.
    EXPECT_EQ(bar->m_pHeadLayer->getComponentIndexOf(bar->m_pHeadAction), 0);
}

// The server's extremes stay one line each, shortened, inside the bar's boxes.
TEST_F(Profile, TheBarShortensTheExtremesOfTheServerToOneLineEach) {
    screen.setPixels(true);
    // The limits divide down to these texts: 2147483647 / 10000 gives 214748 and 2147483647 /
    // 100000000 gives 21. Either form passes, as the choice depends on the width of the label's
    // box.
    const struct {
        int32_t value;
        std::set<std::string> shown; // the ten-thousand form, or the hundred-million one in a narrow box
    } cases[] = {{INT32_MAX, {"214748万", "21亿"}}, {INT32_MIN, {"-214748万", "-21亿"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        data->m_stProfile.strength = c.value;
        data->m_stProfile.strengthMax = c.value;
        data->m_stLoginData.yuanBao = c.value;
        // Zero, because the bar shows the sum of the two amounts and anything added to the limit
        // would change the value under test.
        data->m_stLoginData.yuanBaoExtra = 0;
        data->m_stProfile.energy = c.value;
        data->m_stProfile.advancePoints = c.value;
        data->m_stProfile.rankBattle.honourBalance = c.value;
        data->m_stProfile.charmLvl = c.value;
        data->m_stLoginData.items[10000] = c.value;
        data->m_stLoginData.items[57] = c.value;
        bar->refreshUserProfile();
        // The stamina pair is too long for its box: the stamina alone.
        for (tessel::StringItem* label :
             {bar->m_pSilverText, bar->m_pYuanBaoText, bar->m_pItemCountText, bar->m_pStrengthText}) {
            EXPECT_EQ(c.shown.count(text(label)), 1u) << text(label);
            EXPECT_EQ(label->getLineCount(), 1);
            // One line alone is not enough: the measured text must also fit within the label's
            // width.
            EXPECT_LE(label->m_nTextWidth, label->getWidth());
        }
        screen.tick(2);
        const screentest::ScreenHarness::Shot shot =
            screen.shoot(c.value > 0 ? "profile_bar_most" : "profile_bar_least", "panels");
        EXPECT_TRUE(shot.ok()) << shot.problem;

        // The info panel's values: in decimal where the box is wide enough.
        openPanel();
        std::set<std::string> shown = c.shown;
        // The plain number joins the accepted texts for the panel only; the bar above had to
        // shorten it.
        shown.insert(std::to_string(c.value));
        for (tessel::StringItem* label :
             {panel->m_pStrengthText, panel->m_pEnergyText, panel->m_pBonusText, panel->m_pYuanBaoText,
              panel->m_pSilverText, panel->m_pHonorText, panel->m_pCharmLvlText}) {
            EXPECT_EQ(shown.count(text(label)), 1u) << text(label);
            EXPECT_EQ(label->getLineCount(), 1);
            EXPECT_LE(label->m_nTextWidth, label->getWidth());
        }
        delete panel;
        // Cleared so that TearDown does not delete the panel a second time and the next round can
        // open a new one.
        panel = nullptr;
    }
}

TEST_F(Profile, WithoutAHeroTheNameStaysAndThePortraitIsHeroZeros) {
    data->m_stLoginData.team.clear();
    // Changed along with the team so that the new stamina text proves the refresh ran, and the
    // unchanged name was not simply a refresh that never happened.
    data->m_stProfile.strength = 9;
    bar->refreshUserProfile();
    EXPECT_EQ(text(bar->m_pNameText), "小镖头") << "kept from the last refresh";
    EXPECT_EQ(text(bar->m_pStrengthText), "9/60");
    // Builds the portrait for hero 0 separately, to compare first frames; the test owns this copy
    // and deletes it.
    tessel::CAction* want = tessel::getPetAction(*screen.root()->m_pConfigManager, 0, 2, true, 0);
    ASSERT_NE(bar->m_pHeadAction, nullptr);
    EXPECT_EQ(firstFrame(bar->m_pHeadAction), firstFrame(want));
    delete want;
    // One child means the new portrait replaced the old one instead of being laid over it.
    EXPECT_EQ(bar->m_pHeadLayer->getComponentsCount(), 1);
}

TEST_F(Profile, APostRefreshesEveryLiveBarAndNoneDeleted) {
    auto* second = new UserProfileBar(owner, project());
    owner->append(second);
    second->showNotify();
    data->m_stProfile.strength = 17;
    // No tick follows before the checks, so both bars must have updated by the time the post
    // returns.
    tessel::NotificationCenter::sharedNotificationCenter()->postNotification(UserProfileBar::kUpdateNotification);
    EXPECT_EQ(text(bar->m_pStrengthText), "17/60");
    EXPECT_EQ(text(second->m_pStrengthText), "17/60");
    owner->remove(second);
    delete second;
    data->m_stProfile.strength = 18;
    // Posted after the second bar is gone: a registration that outlived it would call into freed
    // memory here.
    tessel::NotificationCenter::sharedNotificationCenter()->postNotification(UserProfileBar::kUpdateNotification);
    EXPECT_EQ(text(bar->m_pStrengthText), "18/60");
}

TEST_F(Profile, EachShowingPlaysTheOpeningFromItsStart) {
    ASSERT_NE(bar->m_pShowAction, nullptr);
    // With a single frame, the last would also be the first, and the rewind below would prove
    // nothing.
    ASSERT_GT(bar->m_pShowAction->GetActionCount(), 1);
    for (int showing = 0; showing < 2; ++showing) {
        // Puts the action at its last frame with looping on, the opposite of what a showing must
        // restore, so both checks can fail. It runs twice because a rewind has to work on every
        // showing.
        bar->m_pShowAction->SetSubIndex(bar->m_pShowAction->GetActionCount() - 1);
        bar->m_pShowAction->m_bLoop = true;
        bar->showNotify();
        EXPECT_EQ(bar->m_pShowAction->GetSubIndex(), 0);
        EXPECT_FALSE(bar->m_pShowAction->m_bLoop);
    }
}

TEST_F(Profile, TheBarRefreshesItselfOnlyAfterAMinute) {
    const uint64_t start = (screen.now() / 1000) * 1000;
    owner->remove(bar);
    delete bar;
    // Moves on to the next whole second: from 12345 ms, start is 12000 and the advance is 655,
    // giving 13000. The new bar is then made exactly on a second, so no fraction blurs the
    // minute's edge.
    screen.advance(start + 1000 - screen.now()); // at the start of a second
    bar = new UserProfileBar(owner, project());
    owner->append(bar);
    bar->showNotify();
    const uint64_t made = screen.now() / 1000;
    data->m_stProfile.strength = 33;
    // advance() takes a distance, hence the subtraction of the current time. A bar made at second
    // 13 is ticked at 73, where it still shows the old value, and then at 74, where it refreshes:
    // the gap must exceed 60.
    screen.advance((made + 60) * 1000 - screen.now());
    screen.tick();
    EXPECT_EQ(text(bar->m_pStrengthText), "5/60") << "60 seconds: nothing yet";
    screen.advance((made + 61) * 1000 - screen.now());
    screen.tick();
    EXPECT_EQ(text(bar->m_pStrengthText), "33/60");
}

TEST_F(Profile, TheVipButtonOpensTheVipScreenPushed) {
    screen.tick();
    tapIn(bar, dynamic_cast<tessel::CABase*>(bar->m_pVipButton));
    screen.tick(2);
    tessel::PlaceholderScene* vip = placeholder();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getSceneIndex(), tessel::SCENE_VIP);
    EXPECT_EQ(vip->getShownPara().arg, 1);
    // One entry in the history means the earlier screen was kept to go back to, not replaced.
    EXPECT_EQ(tessel::SceneManager::getInstance()->getHistory().size(), 1u);
}

// ---- player info panel

TEST_F(Profile, CountDownTextsKeepTheSmallerUnitAtABoundary) {
    // A larger unit appears only once its boundary is passed: 60 stays "00:60" and 61 becomes
    // "01:01"; 3600 stays "60:00" and 3601 becomes "1:00:01". Hours are not padded, so 3725, which
    // is 3600 + 120 + 5, reads "1:02:05".
    const std::pair<int, const char*> cases[] = {{9, "00:09"},    {59, "00:59"},     {60, "00:60"},     {61, "01:01"},
                                                 {3600, "60:00"}, {3601, "1:00:01"}, {3725, "1:02:05"}, {0, "00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(CPersonInfoPanel::countDownText(c.first), c.second) << c.first;
}

TEST_F(Profile, TheStaminaCountDownRunsToTheNextStep) {
    data->m_stProfile.strengthResumeTime = 1000;
    setServerNow(1100);
    openPanel();
    screen.tick();
    EXPECT_EQ(text(panel->m_pStrengthTip), "下一点体力恢复时间");
    EXPECT_TRUE(panel->m_pStrengthTime->isVisible());
    // 100 seconds have gone since the last step at 1000, and 200 remain of a step of 300.
    EXPECT_EQ(text(panel->m_pStrengthTime), "03:20");
}

TEST_F(Profile, FullOrSpentStaminaAndFullEnergyStopTheirCountDowns) {
    data->m_stProfile.strengthResumeTime = 1000;
    data->m_stProfile.energyResumeTime = 1000;
    data->m_stProfile.strength = PanelPlayer::kStaminaMax;
    data->m_stProfile.energy = PanelPlayer::kEnergyLimit;
    // Two whole steps are overdue, so an unguarded pass would push the stamina beyond its maximum;
    // the value is checked again below.
    setServerNow(1000 + 2 * PanelPlayer::kStepSeconds); // steps are due
    openPanel();
    screen.tick();
    EXPECT_EQ(text(panel->m_pStrengthTip), "体力已满");
    EXPECT_FALSE(panel->m_pStrengthTime->isVisible());
    EXPECT_EQ(data->m_stProfile.strength, PanelPlayer::kStaminaMax);
    EXPECT_EQ(text(panel->m_pEnergyTip), "精力已满");
    EXPECT_FALSE(panel->m_pEnergyTime->isVisible());

    data->m_stProfile.strength = 5;
    // Stamina is below its maximum again, so the spent quota alone must stop the count-down now,
    // with a text of its own.
    data->m_stProfile.strengthResumeQuota = 0;
    screen.tick();
    EXPECT_EQ(text(panel->m_pStrengthTip), "体力透支完成");
    EXPECT_FALSE(panel->m_pStrengthTime->isVisible());
}

TEST_F(Profile, AStaminaStepRaisesThePanelAndTheBarAnEnergyStepOnlyThePanel) {
    data->m_stProfile.strengthResumeTime = 1000;
    // Well ahead of the server time set below, so the first tick has only a stamina step to apply.
    data->m_stProfile.energyResumeTime = 5000;
    setServerNow(1000 + PanelPlayer::kStepSeconds);
    openPanel();
    // Opening the panel applies no step, even one already due; the tick that follows does.
    ASSERT_EQ(text(panel->m_pStrengthText), "5");
    screen.tick();
    EXPECT_EQ(text(panel->m_pStrengthText), "6");
    EXPECT_EQ(text(bar->m_pStrengthText), "6/60");

    // Stamina now full; the bar shows 6/60 until told otherwise.
    data->m_stProfile.strength = PanelPlayer::kStaminaMax;
    // The energy step is now due, while full stamina rules out another stamina step. Had anything
    // refreshed the bar, it would show the full value instead of 6.
    data->m_stProfile.energyResumeTime = 1000;
    screen.tick();
    EXPECT_EQ(text(panel->m_pEnergyText), std::to_string(PanelPlayer::kEnergy + 1));
    EXPECT_EQ(text(bar->m_pStrengthText), "6/60") << "an energy step posts nothing";
}

TEST_F(Profile, TheNameLineCarriesTheHeroColourAndTheUid) {
    data->m_stLoginParam.uid = 2048;
    data->m_stLoginData.generals[PanelPlayer::kHeroId].star = 2;
    openPanel();
    // The first colour is written as a signed number and the other two as unsigned: -16711936 has
    // the same 32 bits as 0xFF00FF00. The comparison is on the exact text, so changing the number
    // format breaks it.
    EXPECT_EQ(text(panel->m_pNameText), "[meta fontSize=\"18\" fontColor=\"-16711936\" /]小镖头"
                                        "[meta fontSize=\"16\" fontColor=\"4294962587\" /] ID"
                                        "[meta fontSize=\"16\" fontColor=\"4294967295\" /]2048");
    EXPECT_EQ(text(panel->m_pClassText), "镖头");
    // The full number, where the bar shortens the same silver to "12万".
    EXPECT_EQ(text(panel->m_pSilverText), std::to_string(PanelPlayer::kSilver));
    EXPECT_EQ(text(panel->m_pYuanBaoText), std::to_string(PanelPlayer::kYuanBaoPaid));
    EXPECT_EQ(text(panel->m_pGiftYuanBaoText), std::to_string(PanelPlayer::kYuanBaoGift));
    EXPECT_FALSE(panel->m_pPowerText->isVisible());
    // Showing a panel that is already open must not list it twice among the pop-ups.
    panel->show();
    EXPECT_EQ(copiesOnPopups(panel), 1);
}

TEST_F(Profile, TheCharmButtonWaitsForItsLevel) {
    // One below the required 30, so the two taps in this test sit on either side of the limit.
    data->m_stProfile.avatarLvl = 29;
    openPanel();
    screen.tick();
    tapIn(panel, panel->getScene()->GetSprite(2));
    EXPECT_EQ(toastText(), "漂漂拳馆需镖局等级30级开启");
    EXPECT_EQ(copiesOnPopups(panel), 1);

    // The panel is neither reopened nor ticked before the next tap, so the level has to be read
    // when the button is pressed.
    data->m_stProfile.avatarLvl = 30;
    tapIn(panel, panel->getScene()->GetSprite(2));
    screen.tick(2);
    // The adventure hub on its charm-boxing tab.
    auto* hub = screen.currentScene<tessel::ChuangDangScene>(tessel::SCENE_CHUANG_DANG);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->m_nCurTab, tessel::SUB_SCENE_RANDOM_BEAUTY);
    EXPECT_NE(dynamic_cast<tessel::RandomBeauty*>(hub->getCurSubScene()), nullptr);
    EXPECT_TRUE(hub->getCurSubScene()->isVisible());
}

TEST_F(Profile, ThePanelsVipButtonOpensTheVipScreenWithoutParameters) {
    openPanel();
    screen.tick();
    tapIn(panel, panel->getScene()->GetSprite(1));
    screen.tick(2);
    tessel::PlaceholderScene* vip = placeholder();
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getSceneIndex(), tessel::SCENE_VIP);
    // Zero here, where the bar's button passes 1: the two ways into the same screen differ in
    // their parameters.
    EXPECT_EQ(vip->getShownPara().arg, 0);
    EXPECT_EQ(vip->getShownPara().arg2, 0);
    EXPECT_EQ(tessel::SceneManager::getInstance()->getHistory().size(), 1u);
}

} // namespace
} // namespace panels
