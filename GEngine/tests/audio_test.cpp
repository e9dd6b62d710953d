// Streams, sound entities and the audio manager on an OpenAL Soft loopback
// device: the test mixes sound time on demand and runs the streaming pass by
// hand between mixes, so nothing waits in real time. The Ogg fixtures are sine
// tones written at build time by the reference encoder.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "G_AudioEntity.h"
#include "G_AudioManager.h"
#include "G_OggStream.h"
#include "loopback_audio.h"

using namespace GEngine;

namespace {

const std::string kFixtures = LUMORA_SOUND_FIXTURES;
// Built from kFixtures, which must stay defined above: strings in one source file are initialised
// in the order they are written.
const std::string kMono = kFixtures + "/tone_mono.ogg";      // 11025 frames, 22050 Hz, 440 Hz
const std::string kStereo = kFixtures + "/tone_stereo.ogg";  // 22050 frames, 22050 Hz, 330 Hz

constexpr int kStep = 1024;   // frames mixed between two streaming passes
constexpr int kQuiet = 1000;  // below this a sample counts as silence

// A mono stream of one constant level: any gap in its playback is silence.
class LevelStream : public G_ABaseAudioStream {
public:
    // The length in bytes is the only setting, so a test can choose exactly where the stream ends
    // relative to the reader's buffers.
    explicit LevelStream(int64_t bytes) : m_bytes(bytes) {}
    int openStream() override { return 1; }
    void closeStream() override { closes++; }
    int getStreamFormat() override { return AL_FORMAT_MONO16; }
    int getStreamSamplesPerSec() override { return LoopbackAudio::kRate; }
    int getStreamBuffer(char* buffer, int length, uint32_t offset) override {
        if (static_cast<int64_t>(offset) >= m_bytes) return 0;
        // Gives what is left, rounded down to whole 16-bit samples. With 40000 bytes and reads of
        // 32768, the first read is full, the second returns 7232 and the one at offset 40000
        // returns 0, which marks the end.
        const int n = static_cast<int>(std::min<int64_t>(length, m_bytes - offset)) & ~1;
        for (int i = 0; i < n; i += 2) {
            const short v = 12000;
            // Copied bytewise because a char buffer need not be aligned for short.
            memcpy(buffer + i, &v, 2);
        }
        return n;
    }
    int64_t getStreamTotalBytes() override { return m_bytes; }
    float getStreamTotalSeconds() override { return static_cast<float>(m_bytes) / 2 / LoopbackAudio::kRate; }
    int closes = 0;

private:
    int64_t m_bytes;
};

// A global because the listener is a plain function that receives only the id. It outlives each
// test, so SetUp empties it.
std::vector<uint64_t> g_retired;
void onRetired(uint64_t id) { g_retired.push_back(id); }

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_retired.clear();
        ALCdevice* device = loopback.open();
        ASSERT_NE(device, nullptr) << "OpenAL Soft loopback device unavailable";
        manager = G_AudioManager::getInstance();
        // A failed ASSERT in SetUp skips the test body, so the tests can use manager without
        // checking it.
        ASSERT_TRUE(manager->initOpenALEnvWithDevice(device, LoopbackAudio::attributes(), false));
        manager->setRetireListener(onRetired);
    }
    // Each test gets a fresh manager. This runs after the test's locals are gone but before the
    // loopback member is destroyed, so sounds or streams on a test's stack must be removed from
    // the manager within the test.
    void TearDown() override { G_AudioManager::destroyInstance(); }

    // Mixes and streams for `frames` frames of sound time.
    void run(int frames) {
        // Rounds up to whole steps: run(11025 * 6) asks for 66150 frames and mixes 65 steps, 66560
        // frames. Output collects in out across calls until a test clears it.
        for (int done = 0; done < frames; done += kStep) {
            loopback.render(kStep, out);
            manager->process();
        }
    }

    // The manager holds the stream under its path, and the tests never delete it themselves.
    G_OggStream* cachedOgg(const std::string& path) {
        G_OggStream* s = new G_OggStream(path.c_str(), true);
        manager->addAudioStream(path, s);
        return s;
    }

    LoopbackAudio loopback;
    G_AudioManager* manager = nullptr;
    std::vector<short> out;
};

TEST(OggStream, ReportsFormatRateLengthAndDuration) {
    G_OggStream mono(kMono.c_str(), true);
    EXPECT_EQ(mono.getStreamFormat(), AL_FORMAT_MONO16);
    EXPECT_EQ(mono.getStreamSamplesPerSec(), 22050);
    EXPECT_EQ(mono.getStreamTotalBytes(), 11025 * 2);  // frames x 2 bytes
    EXPECT_NEAR(mono.getStreamTotalSeconds(), 0.5f, 0.01f);
    G_OggStream stereo(kStereo.c_str(), false);
    EXPECT_EQ(stereo.getStreamFormat(), AL_FORMAT_STEREO16);
    // Stereo frames take 4 bytes, two 16-bit samples, so 22050 frames make 88200 bytes.
    EXPECT_EQ(stereo.getStreamTotalBytes(), 22050 * 4);
    EXPECT_NEAR(stereo.getStreamTotalSeconds(), 1.0f, 0.01f);
    // A file that cannot be opened still gives a usable object: it reports length 0 and reads as
    // already ended.
    G_OggStream missing("/nonexistent/x.ogg", true);
    EXPECT_EQ(missing.getStreamTotalBytes(), 0);
    char buf[16];
    EXPECT_EQ(missing.getStreamBuffer(buf, sizeof buf, 0), 0);
}

TEST(OggStream, CachedReadsAtAnyOffsetMatchSequentialDecoding) {
    G_OggStream plain(kStereo.c_str(), false);
    std::vector<char> reference;
    std::vector<char> chunk(32768);
    for (uint32_t off = 0;;) {
        int n = plain.getStreamBuffer(chunk.data(), 32768, off);
        ASSERT_GE(n, 0);
        if (n == 0) break;
        reference.insert(reference.end(), chunk.begin(), chunk.begin() + n);
        // Advances by what was returned, not by what was asked, since a read may be short.
        off += static_cast<uint32_t>(n);
    }
    ASSERT_EQ(static_cast<int64_t>(reference.size()), plain.getStreamTotalBytes());

    // Two sounds of one cached stream read at different offsets, out of order.
    G_OggStream cached(kStereo.c_str(), true);
    // Jumps back and forth on purpose, so the cache must serve data both behind and ahead of what
    // it last decoded. The last offset leaves 200 of the 88200 bytes, so that read must come back
    // short.
    const uint32_t offsets[] = {40000, 1000, 0, 60000, 88000};
    for (uint32_t off : offsets) {
        SCOPED_TRACE(off);
        int n = cached.getStreamBuffer(chunk.data(), 5000, off);
        const int expected = static_cast<int>(std::min<size_t>(5000, reference.size() - off));
        ASSERT_EQ(n, expected);
        EXPECT_EQ(0, memcmp(chunk.data(), reference.data() + off, static_cast<size_t>(n)));
    }
    EXPECT_EQ(cached.getStreamBuffer(chunk.data(), 100, 88200), 0);
    EXPECT_TRUE(cached.decodeAll());
    EXPECT_EQ(cached.getCachedBytes(), 88200);
}

TEST_F(AudioTest, LoopsRestartWithoutAGap) {
    // 40000 bytes end in a short buffer; 65536 bytes end exactly on a buffer
    // boundary (the next read is empty and must start again at once).
    for (int64_t bytes : {int64_t{40000}, int64_t{65536}}) {
        SCOPED_TRACE(bytes);
        out.clear();
        LevelStream stream(bytes);
        G_AudioEntity entity(&stream);
        entity.setPlayMode(PLAY_MODE_LOOP);
        ASSERT_TRUE(manager->playAudioEntity(&entity, false));
        // Half the bytes is the frame count of one mono pass. For 40000 bytes this asks for 20000
        // * 9 + 1024 = 181024 frames.
        run(static_cast<int>(bytes / 2) * 9 + kStep);  // nine passes through the stream and more
        // No quiet sample at all is allowed, since the stream holds 12000 throughout and even one
        // would be a gap at the restart.
        EXPECT_EQ(LoopbackAudio::longestQuietRun(out, 256, kQuiet), 0u);
        EXPECT_EQ(entity.getAudioState(), AUDIO_STATE_PLAYING);
        EXPECT_TRUE(manager->isQueued(entity.getId()));
        // Entity and stream live on this loop's stack, so the manager must let go of them before
        // the next round.
        manager->removeAudioEntity(&entity);
        EXPECT_EQ(entity.getAudioState(), AUDIO_STATE_STOPPED);
    }
}

TEST_F(AudioTest, AShortLoopedOggRestartsWithoutAGap) {
    // The whole tone is shorter than one buffer; it ends on a zero crossing.
    G_AudioEntity* entity = new G_AudioEntity(cachedOgg(kMono));
    entity->setPlayMode(PLAY_MODE_LOOP);
    ASSERT_TRUE(manager->playAudioEntity(entity, true));
    run(11025 * 6);
    // A sine has a few quiet samples around each zero crossing, so a short run is allowed here,
    // unlike with the constant level.
    EXPECT_LT(LoopbackAudio::longestQuietRun(out, 256, kQuiet), 8u);
    EXPECT_TRUE(manager->isQueued(entity->getId()));
    EXPECT_TRUE(g_retired.empty());
}

TEST_F(AudioTest, OnceSoundsPlayToTheirEndOnlyAndAreRetired) {
    struct Case {
        const std::string& path;
        int frames;
    };
    for (const Case& c : {Case{kMono, 11025}, Case{kStereo, 22050}}) {
        SCOPED_TRACE(c.path);
        out.clear();
        g_retired.clear();
        G_AudioEntity* entity = new G_AudioEntity(cachedOgg(c.path));
        // Kept beforehand, because the entity is deleted on retirement and must not be touched
        // after the loop.
        const uint64_t id = entity->getId();
        ASSERT_TRUE(manager->playAudioEntity(entity, true));
        int mixed = 0;
        // The bound turns a sound that never retires into a failure instead of an endless loop.
        while (g_retired.empty() && mixed < c.frames * 3) {
            run(kStep);
            mixed += kStep;
        }
        ASSERT_EQ(g_retired, std::vector<uint64_t>{id});  // the manager deleted it
        EXPECT_GE(mixed, c.frames);                       // not before its end...
        // The end is noticed only in a streaming pass, so some steps of delay are allowed. For
        // 11025 frames the earliest possible stop is 11 steps, 11264 frames, and the latest
        // accepted is 13 steps, 13312.
        EXPECT_LE(mixed, c.frames + 3 * kStep);           // ...and soon after it
        EXPECT_FALSE(manager->isQueued(id));
        // Mixes one more length after retirement, so a sound wrongly started again would push the
        // loud count above its frame count.
        run(c.frames);
        const size_t loud = LoopbackAudio::loudSamples(out, kQuiet);
        // The missing 15 percent leaves room for the quiet samples near the zero crossings.
        EXPECT_GT(loud, static_cast<size_t>(c.frames) * 85 / 100);
        EXPECT_LE(loud, static_cast<size_t>(c.frames));  // played once, no more
    }
}

TEST_F(AudioTest, ASoundStartedDuringAPauseWaitsForTheResume) {
    LevelStream stream(200000);
    G_AudioEntity entity(&stream);
    manager->pause();
    ASSERT_TRUE(manager->playAudioEntity(&entity, false));
    EXPECT_EQ(entity.getAudioState(), AUDIO_STATE_PAUSED);
    ALint state = 0;
    // Asks OpenAL as well, because the entity's own state could say paused while the source plays.
    alGetSourcei(entity.getSource(), AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PAUSED);
    run(4 * kStep);
    EXPECT_EQ(LoopbackAudio::loudSamples(out, kQuiet), 0u);

    manager->resume();
    EXPECT_EQ(entity.getAudioState(), AUDIO_STATE_PLAYING);
    out.clear();
    run(4 * kStep);
    // Four steps are mixed and more than three must be loud, which leaves less than one step for
    // the sound to get going again.
    EXPECT_GT(LoopbackAudio::loudSamples(out, kQuiet), static_cast<size_t>(3 * kStep));
    manager->removeAudioEntity(&entity);
}

TEST_F(AudioTest, VolumeIsClampedAndAppliedToThePlayingSource) {
    LevelStream stream(200000);
    G_AudioEntity entity(&stream);
    entity.setAudioVolume(1.5f);
    EXPECT_EQ(entity.getAudioVolume(), 1.0f);
    entity.setAudioVolume(0.5f);
    // A change of 0.00005 is too small to take effect, so the volume stays exactly 0.5.
    entity.setAudioVolume(0.50005f);
    EXPECT_EQ(entity.getAudioVolume(), 0.5f);
    ASSERT_TRUE(manager->playAudioEntity(&entity, false));
    ALfloat gain = 0;
    alGetSourcef(entity.getSource(), AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.5f);
    // Set while playing, so the clamped value must reach the source at once, without a new play.
    entity.setAudioVolume(-2.0f);
    EXPECT_EQ(entity.getAudioVolume(), 0.0f);
    alGetSourcef(entity.getSource(), AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.0f);
    manager->removeAudioEntity(&entity);
}

TEST_F(AudioTest, StopReleasesTheSourceAndAnEmptyStreamNeverStarts) {
    LevelStream stream(200000);
    G_AudioEntity entity(&stream);
    ASSERT_TRUE(manager->playAudioEntity(&entity, false));
    EXPECT_EQ(entity.play(), 1);  // already playing
    // Saved before the removal, so the test can ask OpenAL about the old name afterwards.
    const ALuint source = entity.getSource();
    EXPECT_TRUE(alIsSource(source));
    manager->removeAudioEntity(&entity);
    EXPECT_FALSE(alIsSource(source));
    EXPECT_EQ(stream.closes, 1);
    EXPECT_EQ(entity.stop(), 1);  // already stopped

    LevelStream empty(0);
    G_AudioEntity silent(&empty);
    EXPECT_FALSE(manager->playAudioEntity(&silent, false));
    EXPECT_EQ(silent.getAudioState(), AUDIO_STATE_STOPPED);
    // This value stands for having no source; the refused sound was never kept, so it needs no
    // removal.
    EXPECT_EQ(silent.getSource(), 0xFFFFFFFFu);
}

TEST_F(AudioTest, SoundsAreRemovedByIdAndByStream) {
    G_OggStream* ogg = cachedOgg(kStereo);
    G_AudioEntity* a = new G_AudioEntity(ogg);
    G_AudioEntity* b = new G_AudioEntity(ogg);
    LevelStream level(200000);
    G_AudioEntity* c = new G_AudioEntity(&level);
    ASSERT_TRUE(manager->playAudioEntity(a, true));
    ASSERT_TRUE(manager->playAudioEntity(b, true));
    ASSERT_TRUE(manager->playAudioEntity(c, true));
    // Read while all three entities are alive, since the removals below may delete them.
    const uint64_t ida = a->getId(), idb = b->getId(), idc = c->getId();
    EXPECT_NE(ida, idb);
    EXPECT_TRUE(manager->removeAudioEntityById(ida));
    EXPECT_FALSE(manager->removeAudioEntityById(ida));
    EXPECT_TRUE(manager->isQueued(idb));

    // Unloading a stream retires its sounds (and reports them) before freeing it.
    manager->unloadAudioStream(kStereo);
    EXPECT_EQ(manager->getAudioStream(kStereo), nullptr);
    // Only the sound ended by the unload is reported. The one removed by id above is absent, so an
    // explicit removal does not call the listener.
    EXPECT_EQ(g_retired, std::vector<uint64_t>{idb});
    EXPECT_TRUE(manager->isQueued(idc));
    // Ends the remaining sound while its stream, a local of this test, still exists.
    manager->stop();
    EXPECT_FALSE(manager->isQueued(idc));
}

}  // namespace
