// The settings pop-up over the home on "play": the switches written to the
// settings file at once, the music stopped and started, the buttons the
// redeem switch moves or hides, the version and the diagnostic line a few
// taps unlock, the notices, and the logout of the SDK and the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSprite.h"
#include "ConfigManager.h"
#include "FakeSdkBridge.h"
#include "LocalRecordFile.h"
#include "SettingPanel.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "app_os.h"
#include "home_screen.h"
#include "sound_recorder.h"

namespace settingspaneltest {

using namespace tessel;
using lumora_test::SoundRecorder;

// Real taps on the pop-up's tagged sprites drive these tests, and the outcome is read from the
// game data, the saved file, recorded sound calls and the scene history. The helpers open the
// home's own panel, tap a tag and let a frame pass, or load the settings back from disk. Where the
// outcome depends on configuration, the tests construct further panels themselves, because those
// values have to be set before the constructor runs. The logout test comes down to comparing the
// state before and after, as the game data and the home are replaced on the way.
class SettingsPanel : public hometest::HomeScreenTest {
protected:
    SettingPanel* openSettings(CNewHomeScene* h) {
        h->showSettingPanel();
        screen.tick();
        return h->m_pSettingPanel;
    }
    void tapTag(SettingPanel* p, int tag) {
        ASSERT_TRUE(screen.tapSprite(p, tag, p->getX(), p->getY())) << "tag " << tag;
        screen.tick();
    }
    static CSprite* tagged(SettingPanel* p, int tag) { return screentest::ScreenHarness::spriteOf(p, tag); }
    static ORVL::TSetting settingsFile() {
        ORVL::TSetting saved;
        saved.soundOn = !saved.soundOn; // so that a file that did not load shows
        EXPECT_TRUE(loadFromFile(appGetAppDataRoot() + "/gset", saved));
        return saved;
    }
};

// Both switches start in the on frame, so the first press on either turns it off. Memory, sprite
// frame and file are checked separately after a press, since any one of them could lag behind the
// others.
TEST_F(SettingsPanel, TheSwitchesAreSavedOnEveryPressAndTheMusicFollows) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    SettingPanel* p = openSettings(h);
    ASSERT_TRUE(h->hasPopComponent(p));
    EXPECT_EQ(h->m_nPopMaskColor, 0xA0000000u);
    ASSERT_NE(p->m_pSoundSwitch, nullptr);
    ASSERT_NE(p->m_pMusicSwitch, nullptr);
    EXPECT_EQ(p->m_pSoundSwitch->GetSubIndex(), SettingPanel::kFrameOn);
    EXPECT_EQ(p->m_pMusicSwitch->GetSubIndex(), SettingPanel::kFrameOn);
    // Two presses take the sound off and back on, which leaves the setting as it was before the
    // music is tested.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "sound on again" : "sound off");
        tapTag(p, SettingPanel::kTagSound);
        EXPECT_EQ(data()->m_stSetting.soundOn, on);
        EXPECT_EQ(p->m_pSoundSwitch->GetSubIndex(), on ? SettingPanel::kFrameOn : SettingPanel::kFrameOff);
        EXPECT_EQ(settingsFile().soundOn, on) << "written at once";
    }
    // The recorder is created only after the sound switch has been tested, so its counts cover the
    // music presses alone.
    SoundRecorder sounds;
    auto musicPlays = [] {
        int n = 0;
        // The whole condition is evaluated before the addition, so a call adds 1 only if it is a
        // looping play of background.ogg, and 0 otherwise.
        for (const SoundRecorder::Call& c : SoundRecorder::recorded())
            n += c.kind == SoundRecorder::Call::Play && c.loop && c.path.find("background.ogg") != std::string::npos;
        return n;
    };
    auto stops = [] {
        int n = 0;
        for (const SoundRecorder::Call& c : SoundRecorder::recorded())
            n += c.kind == SoundRecorder::Call::Stop;
        return n;
    };
    {
        SCOPED_TRACE("music off: the music stops and nothing starts");
        tapTag(p, SettingPanel::kTagMusic);
        EXPECT_FALSE(data()->m_stSetting.musicOn);
        EXPECT_EQ(p->m_pMusicSwitch->GetSubIndex(), SettingPanel::kFrameOff);
        EXPECT_FALSE(settingsFile().musicOn);
        EXPECT_EQ(stops(), 1);
        EXPECT_EQ(musicPlays(), 0);
    }
    {
        SCOPED_TRACE("music on: background.ogg starts looping");
        // Clearing drops the stop recorded in the previous block, so the count below belongs to
        // this press.
        SoundRecorder::clear();
        tapTag(p, SettingPanel::kTagMusic);
        EXPECT_TRUE(data()->m_stSetting.musicOn);
        EXPECT_EQ(p->m_pMusicSwitch->GetSubIndex(), SettingPanel::kFrameOn);
        EXPECT_TRUE(settingsFile().musicOn);
        EXPECT_EQ(musicPlays(), 1);
    }
    {
        SCOPED_TRACE("tag 13 shows the notices board and hides the settings");
        tapTag(p, SettingPanel::kTagNotices);
        EXPECT_FALSE(h->hasPopComponent(p));
        EXPECT_NE(h->m_pScrollMsgPanel, nullptr);
        // A count of one shows that the board took the place of the settings instead of lying on
        // top of them.
        EXPECT_EQ(h->getPopComponentsCount(), 1);
        // The board is removed so that the settings can be opened again over a bare home.
        h->removeAllPopComponent();
    }
    {
        SCOPED_TRACE("tag 7 closes");
        p = openSettings(h);
        tapTag(p, SettingPanel::kTagClose);
        EXPECT_FALSE(h->hasPopComponent(p));
    }
}

// The home's own panel shows the default placement, fresh panels show the effect of the switch
// values, and one more panel is tapped through the unlocking of the diagnostic line.
TEST_F(SettingsPanel, TheRedeemSwitchTheVersionAndTheDiagnosticLine) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    CSprite* studioNotices = tagged(h->m_pSettingPanel, SettingPanel::kTagNotices);
    ASSERT_NE(studioNotices, nullptr);
    {
        SCOPED_TRACE("play has no redeem switch: the notices button moves");
        EXPECT_EQ(studioNotices->getX(), 106);
        EXPECT_EQ(studioNotices->getY(), 90);
    }
    // The notices button keeps its studio place only for a value that reads as a number other than
    // zero, negative ones included. An absent value, "0" and "abc" move it. The last two rows are
    // the ends of the 32-bit range.
    struct Row {
        const char* value; // null: absent
        bool moved;
    } rows[] = {{nullptr, true}, {"0", true},           {"abc", true},         {"1", false},
                {"-1", false},   {"2147483647", false}, {"-2147483648", false}};
    auto& conf = data()->m_stConfData.commConf;
    int studioX = 0, studioY = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value != nullptr ? r.value : "absent");
        if (r.value != nullptr)
            conf["cdk_gift_switch"] = r.value;
        else
            conf.erase("cdk_gift_switch");
        // A new panel is built for each row after the value is set, because the home's panel was
        // constructed before these changes.
        SettingPanel fresh(h);
        CSprite* notices = tagged(&fresh, SettingPanel::kTagNotices);
        CSprite* redeem = tagged(&fresh, SettingPanel::kTagRedeem);
        ASSERT_NE(notices, nullptr);
        ASSERT_NE(redeem, nullptr);
        EXPECT_FALSE(redeem->isVisible()) << "the redeem button is hidden either way";
        if (r.moved) {
            EXPECT_EQ(notices->getX(), SettingPanel::kNoticesX);
            EXPECT_EQ(notices->getY(), SettingPanel::kNoticesY);
        } else {
            EXPECT_NE(notices->getX(), SettingPanel::kNoticesX) << "its studio place";
            studioX = notices->getX();
            studioY = notices->getY();
        }
        EXPECT_STREQ(fresh.m_pVersionText->getString(), "版本号:2.2.1");
        EXPECT_EQ(fresh.m_pVersionText->getX(), 20);
        EXPECT_EQ(fresh.m_pVersionText->getY(), 50);
    }
    // These hold the place seen in the last unmoved row; starting from 0, they would also fail if
    // no row had kept the studio place.
    EXPECT_EQ(studioX, 20);
    EXPECT_EQ(studioY, 210);

    SystemManager* sys = SystemManager::getSystemInstance();
    // The three values are set before the panel is constructed, and its text joins them in this
    // order: 7, 3 and "t" give "7|3|t" ahead of the last field.
    sys->m_nSdkPlatformId = 7;
    sys->m_nDefaultPlatformId = 3;
    sys->m_sDefaultPlatformText = "t";
    SettingPanel p(h);
    EXPECT_STREQ(p.m_pInfoText->getString(), "apk info:7|3|t|real");
    CSprite* anchor = tagged(&p, SettingPanel::kTagInfoAnchor);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(p.m_pInfoText->getX(), anchor->getX());
    // The line starts at the lower edge of the anchor sprite: an anchor at y 100 with height 30
    // would put it at 130.
    EXPECT_EQ(p.m_pInfoText->getY(), anchor->getY() + anchor->getHeight());
    p.show();
    screen.tick();
    {
        SCOPED_TRACE("five taps on tag 4 then tag 1: still hidden");
        // Five taps are one short of unlocking. The tap on the info tag that follows does not
        // reset the count, so the next block needs only one more.
        for (int i = 0; i < 5; ++i)
            tapTag(&p, SettingPanel::kTagUnlock);
        tapTag(&p, SettingPanel::kTagInfo);
        EXPECT_FALSE(p.m_pInfoText->isVisible());
    }
    {
        SCOPED_TRACE("the sixth tap unlocks; tag 1 shows the line");
        tapTag(&p, SettingPanel::kTagUnlock);
        EXPECT_FALSE(p.m_pInfoText->isVisible()) << "only tag 1 shows it";
        tapTag(&p, SettingPanel::kTagInfo);
        EXPECT_TRUE(p.m_pInfoText->isVisible());
    }
    {
        SCOPED_TRACE("reopened: hidden and locked again");
        // Showing the panel again starts the count anew. Had the earlier six taps been kept, the
        // single tap below would leave the line unlocked and tag 1 would show it.
        p.show();
        screen.tick();
        EXPECT_FALSE(p.m_pInfoText->isVisible());
        tapTag(&p, SettingPanel::kTagUnlock);
        tapTag(&p, SettingPanel::kTagInfo);
        EXPECT_FALSE(p.m_pInfoText->isVisible());
    }
    // The panel is a local object, so it is hidden before it goes out of scope at the end of the
    // test.
    p.hide();
}

TEST_F(SettingsPanel, LogoutLeavesTheSdkAndTheGameKeepingTheSwitches) {
    FakeSdkBridge sdk(0);
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    // Off is the opposite of the state a new game starts with, so finding it after the logout
    // proves that the setting was carried over.
    data()->m_stSetting.soundOn = false;
    CommData* before = data();
    const int64_t uidBefore = before->m_stLoginParam.uid;
    // The uid must start out nonzero, or the zero expected after the logout would prove nothing.
    ASSERT_NE(uidBefore, 0);
    SettingPanel* p = openSettings(h);
    tapTag(p, SettingPanel::kTagLogout);
    screen.tick(2);
    EXPECT_EQ(sdk.count("doLogout"), 1);
    EXPECT_EQ(data()->m_stLoginParam.uid, 0) << "a fresh game data object";
    EXPECT_FALSE(data()->m_stSetting.soundOn) << "the settings survive the logout";
    ASSERT_FALSE(history().empty());
    EXPECT_EQ(history().back(), SCENE_LOGIN);
    // Only the pointer value of the old home is compared; it must not be dereferenced here, since
    // the logout has replaced that home.
    EXPECT_NE(home(), h) << "the home went with the game";
}

} // namespace settingspaneltest
