// The sound service: file fallbacks, handles, music and effects, pause, the
// effects player and the two drivers. Most cases run the audio manager on an
// OpenAL Soft loopback device (mixed on demand, streamed by hand, so nothing
// waits in real time); one runs the default device on OpenAL Soft's null
// backend with the real streaming thread (ALSOFT_DRIVERS=null, set by CTest).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "G_AudioManager.h"
#include "G_DecodedAudioStream.h"
#include "app_file.h"
#include "app_sound.h"
#include "loopback_audio.h"

using namespace GEngine;

namespace {

const std::string kFixtures = LUMORA_SOUND_FIXTURES;

bool copyFile(const std::string& from, const std::string& to) {
    FILE* in = fopen(from.c_str(), "rb");
    FILE* out = fopen(to.c_str(), "wb");
    bool ok = in && out;
    char buf[4096];
    size_t n;
    while (ok && (n = fread(buf, 1, sizeof buf, in)) > 0) ok = fwrite(buf, 1, n, out) == n;
    if (in) fclose(in);
    if (out) ok = fclose(out) == 0 && ok;
    return ok;
}

// Twenty silent MPEG-1 layer III frames (128 kbit/s, 44100 Hz, mono): a valid
// mp3 of about half a second, written byte by byte.
bool writeSilentMp3(const std::string& path) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    unsigned char frame[417] = {0xFF, 0xFB, 0x90, 0xC4};
    bool ok = true;
    for (int i = 0; i < 20; i++) ok = ok && fwrite(frame, 1, sizeof frame, f) == sizeof frame;
    return fclose(f) == 0 && ok;
}

bool writeText(const std::string& path, const char* text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    fputs(text, f);
    return fclose(f) == 0;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lumora-sound-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        music = dir + "/music.ogg";
        effect = dir + "/effect.ogg";
        ASSERT_TRUE(copyFile(kFixtures + "/tone_stereo.ogg", music));
        ASSERT_TRUE(copyFile(kFixtures + "/tone_mono.ogg", effect));
        ASSERT_TRUE(writeSilentMp3(dir + "/fallback.mp3"));
        ASSERT_TRUE(writeText(dir + "/voice.caf", "not a sound"));
        ASSERT_TRUE(writeText(dir + "/noise.wav", "RIFF"));
        ASSERT_TRUE(writeText(dir + "/broken.mp3", "no frames here at all"));

        setenv("APP_AUDIO", "openal", 1);
        ALCdevice* device = loopback.open();
        ASSERT_NE(device, nullptr) << "OpenAL Soft loopback device unavailable";
        // The service adopts a manager whose device is already open.
        manager = G_AudioManager::getInstance();
        ASSERT_TRUE(manager->initOpenALEnvWithDevice(device, LoopbackAudio::attributes(), false));
        initAudioEnv();
    }
    void TearDown() override {
        releaseAudioEnv();
        G_AudioManager::destroyInstance();  // when set-up stopped half way
        if (!dir.empty()) appDeleteDirectory(dir.c_str());
    }

    void run(int frames) {
        for (int done = 0; done < frames; done += 1024) {
            loopback.render(1024, out);
            manager->process();
        }
    }

    std::string dir, music, effect;
    LoopbackAudio loopback;
    G_AudioManager* manager = nullptr;
    std::vector<short> out;
};

TEST_F(SoundTest, MissingFilesFallBackByExtension) {
    const AppSoundHandle h = soundPlay((dir + "/fallback.ogg").c_str(), false, 1.0f, false, true);
    EXPECT_NE(h, 0u);
    EXPECT_TRUE(manager->isQueued(h));
    EXPECT_NE(manager->getAudioStream(dir + "/fallback.mp3"), nullptr);

    struct Case {
        std::string path;
        const char* log;  // the line it leaves
    };
    const Case cases[] = {
        {dir + "/voice.ogg", "Unable to new player for soundFile"},    // only voice.caf exists
        {dir + "/noise.wav", "Unable to new player for soundFile"},    // exists, but no player for it
        {dir + "/broken.ogg", "Unable to new player for soundFile"},   // broken.mp3 does not decode
        {dir + "/nothing.wav", "/nothing.wma, which dose not exist!"},  // the last name tried
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        testing::internal::CaptureStderr();
        EXPECT_EQ(soundPlay(c.path.c_str(), false, 1.0f, false, true), 0u);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(c.log), std::string::npos);
    }
}

TEST_F(SoundTest, StoppingEffectsLeavesTheMusic) {
    const AppSoundHandle m = soundPlay(music.c_str(), true, 0.5f, true, true);
    const AppSoundHandle e1 = soundPlay(effect.c_str(), false, 1.0f, false, true);
    const AppSoundHandle e2 = soundPlay(effect.c_str(), true, 1.0f, false, true);
    ASSERT_TRUE(m && e1 && e2);
    run(4096);
    effectSoundStop();
    EXPECT_TRUE(manager->isQueued(m));
    EXPECT_FALSE(manager->isQueued(e1));
    EXPECT_FALSE(manager->isQueued(e2));

    // The effects player's stop-all also stops mp3 effects.
    const AppSoundHandle e3 = soundPlay((dir + "/fallback.ogg").c_str(), false, 1.0f, false, true);
    ASSERT_NE(e3, 0u);
    soundStopAllEffects();
    EXPECT_FALSE(manager->isQueued(e3));
    EXPECT_TRUE(manager->isQueued(m));
    soundStop();
    EXPECT_FALSE(manager->isQueued(m));
}

TEST_F(SoundTest, PlayingDuringAPauseStartsPaused) {
    soundPause();
    const AppSoundHandle h = soundPlay(music.c_str(), true, 1.0f, true, true);
    ASSERT_NE(h, 0u);
    run(4096);
    EXPECT_EQ(LoopbackAudio::loudSamples(out, 1000), 0u);
    soundResume();
    out.clear();
    run(4096);
    EXPECT_GT(LoopbackAudio::loudSamples(out, 1000), 3000u);
}

TEST_F(SoundTest, AnOldHandleNeverStopsANewSound) {
    const AppSoundHandle first = soundPlay(effect.c_str(), false, 1.0f, false, true);
    ASSERT_NE(first, 0u);
    for (int i = 0; i < 40 && manager->isQueued(first); i++) run(1024);
    ASSERT_FALSE(manager->isQueued(first));  // ended by itself and retired

    const AppSoundHandle second = soundPlay(effect.c_str(), false, 1.0f, false, true);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    soundStop(first);
    EXPECT_TRUE(manager->isQueued(second));
    soundStop(second);
    EXPECT_FALSE(manager->isQueued(second));
    soundStop(second);  // stopping twice is harmless
}

TEST_F(SoundTest, PreloadDecodesAheadAndUnloadStopsItsSounds) {
    EXPECT_TRUE(soundPreloadEffect(effect.c_str()));
    G_DecodedAudioStream* stream = static_cast<G_DecodedAudioStream*>(manager->getAudioStream(effect));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->getCachedBytes(), 11025 * 2);
    const AppSoundHandle h = soundPlay(effect.c_str(), true, 1.0f, false, true);
    EXPECT_EQ(manager->getAudioStream(effect), stream);  // the preloaded stream is used
    soundUnloadEffect(effect.c_str());
    EXPECT_FALSE(manager->isQueued(h));
    EXPECT_EQ(manager->getAudioStream(effect), nullptr);
    EXPECT_FALSE(soundPreloadEffect((dir + "/nothing.ogg").c_str()));
}

TEST(SoundDrivers, TheNullDriverPlaysNothing) {
    setenv("APP_AUDIO", "null", 1);
    initAudioEnv();
    EXPECT_EQ(soundPlay((kFixtures + "/tone_mono.ogg").c_str(), false, 1.0f, false, true), 0u);
    EXPECT_FALSE(soundPreloadEffect((kFixtures + "/tone_mono.ogg").c_str()));
    soundPause();
    soundResume();
    effectSoundStop();
    soundStop();
    releaseAudioEnv();
    EXPECT_TRUE(isFileExist((kFixtures + "/tone_mono.ogg").c_str()));
    EXPECT_FALSE(isFileExist((kFixtures + "/none.ogg").c_str()));
}

// Without a sound card the default device fails on ALSA; the probe prints
// nothing of ALSA's or OpenAL's own, only the one line saying so.
TEST(SoundDrivers, AFailedDeviceProbeSaysSoOnOneLine) {
    setenv("APP_AUDIO", "openal", 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    testing::internal::CaptureStderr();
    initAudioEnv();
    releaseAudioEnv();
    const std::string printed = testing::internal::GetCapturedStderr();
    if (printed == "sound: openal\n") GTEST_SKIP() << "this machine has a sound card that ALSA opens";
    EXPECT_EQ(printed, "sound: null (no OpenAL device could be opened)\n");
}

TEST(SoundDrivers, TheDefaultDeviceStreamsOnItsOwnThread) {
    // OpenAL Soft's null backend (ALSOFT_DRIVERS=null) stands in for a sound card.
    setenv("APP_AUDIO", "openal", 1);
    initAudioEnv();
    G_AudioManager* manager = G_AudioManager::getInstance();
    ASSERT_TRUE(manager->hasDevice());
    const AppSoundHandle h = soundPlay((kFixtures + "/tone_stereo.ogg").c_str(), true, 0.5f, true, true);
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(manager->isQueued(h));
    soundPause();
    EXPECT_TRUE(manager->hasPaused());
    soundResume();
    EXPECT_FALSE(manager->hasPaused());
    EXPECT_TRUE(manager->isQueued(h));  // a looped sound is never retired
    releaseAudioEnv();                   // ends the thread and closes the device
    EXPECT_EQ(soundPlay((kFixtures + "/tone_stereo.ogg").c_str(), true, 0.5f, true, true), 0u);
}

}  // namespace
