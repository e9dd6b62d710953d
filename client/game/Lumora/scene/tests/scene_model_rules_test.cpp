// The player model's rules as the screens run them: the stamina pass of every
// screen's frame, and the beauty voices played through the platform's sound
// calls, which the fixture records.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameRandom.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

using lumora_test::SoundRecorder;

using SceneStamina = SceneBaseTest;

TEST_F(SceneStamina, EveryFrameRunsTheStaminaPassAtMostOnceAMinute) {
    ORVL::TProfileDb& p = commData->m_stProfile;
    // The settings are text: one step every 300 seconds, worth 2 points.
    commData->m_stConfData.commConf["resumevit_time"] = "300";
    commData->m_stConfData.commConf["resumevit_value"] = "2";
    const int32_t now = commData->getServerNow();
    p.strength = 10;
    p.strengthMax = 40;
    // Three whole steps and 10 seconds have passed. The pass adds 3 x 2 to 10, giving 16, and
    // moves the resume time on by 900 seconds only, so the 10 seconds left over still count
    // towards the next step.
    p.strengthResumeTime = now - 3 * 300 - 10;
    frame(0.016f);
    EXPECT_EQ(p.strength, 16);
    EXPECT_EQ(p.strengthResumeTime, now - 10);

    p.strengthResumeTime = now - 3 * 300 - 10; // steps due again
    frame(0.016f);
    EXPECT_EQ(p.strength, 16) << "within the minute";
    FakeClock::advance(60000);
    // The resume time now lies 970 seconds back, which is still three steps: 16 + 6 = 22, below
    // the maximum of 40.
    frame(0.016f);
    EXPECT_EQ(p.strength, 22) << "a minute later the pass grants the steps due";
}

class BeautyVoices : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        root->setSoundResPath("/Data/Lumora/Music/");
        commData->m_stConfData.beautySounds[kBeauty][kSituation] = {"xz_a", "xz_b", "xz_c"};
        commData->m_stSetting.soundOn = true;
    }
    static constexpr int kBeauty = 1002;
    static constexpr int kSituation = 5;
};

TEST_F(BeautyVoices, ALineOfTheSituationPlaysAsAnEffectAfterTheEffectsStop) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        // Seeding twice with the same value makes the draw here predict the one inside
        // playBeautySound. This holds only while that method's first draw is also randomNum(0, 3),
        // whose upper bound must be exclusive, as the list has three lines.
        tessel::gameSeedRand(seed);
        const std::string name =
            commData->m_stConfData.beautySounds[kBeauty][kSituation].at(static_cast<size_t>(tessel::randomNum(0, 3)));
        tessel::gameSeedRand(seed);
        SoundRecorder::clear();
        commData->playBeautySound(kSituation, kBeauty);
        const auto& calls = SoundRecorder::recorded();
        ASSERT_EQ(calls.size(), 2u) << seed;
        EXPECT_EQ(calls[0].kind, SoundRecorder::Call::EffectStop);
        EXPECT_EQ(calls[1].kind, SoundRecorder::Call::Play);
        EXPECT_EQ(calls[1].path, appGetResRoot() + "/Data/Lumora/Music/" + name + ".ogg");
        EXPECT_FALSE(calls[1].loop);
        EXPECT_EQ(calls[1].volume, 1.0f);
        EXPECT_FALSE(calls[1].background) << "an effect";
    }
}

TEST_F(BeautyVoices, NoLineOrNoSoundEffectsPlaysAndStopsNothing) {
    commData->m_stConfData.beautySounds[kBeauty][6] = {};
    // The first three calls lack a line in different ways: an unknown situation, an unknown beauty
    // and an empty list. The last has lines but the sound is off, and even the effect stop must
    // not be sent.
    commData->playBeautySound(7, kBeauty);
    commData->playBeautySound(kSituation, 1003);
    commData->playBeautySound(6, kBeauty);
    commData->m_stSetting.soundOn = false;
    commData->playBeautySound(kSituation, kBeauty);
    EXPECT_TRUE(SoundRecorder::recorded().empty());
}

TEST_F(BeautyVoices, ANameThatLeavesTheSoundFolderPlaysNothing) {
    // The third name is built with an explicit length, because a string made from the bare literal
    // would end at the zero byte and become a plain "x".
    for (const std::string& name : {std::string("../x"), std::string("a/b"), std::string("x\0y", 3)}) {
        commData->m_stConfData.beautySounds[kBeauty][kSituation] = {name};
        testing::internal::CaptureStderr();
        commData->playBeautySound(kSituation, kBeauty);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(SoundRecorder::recorded().empty()) << name;
        // Counting line ends shows that each refused name is reported exactly once.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find("not a file name of the sound folder"), std::string::npos) << log;
    }
}

} // namespace
} // namespace scenetest
