// The movie player end to end: a tiny movie encoded at test time with
// libavcodec (red pictures, then blue ones, and a tone), played through the
// real tick on a headless EGL context with a test clock, read back with
// glReadPixels.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "EventFace.h"
#include "G_AudioEntity.h"
#include "G_AudioManager.h"
#include "app_os.h"
#include "app_render.h"
#include "app_sound.h"
#include "app_video.h"
#include "egl_test_context.h"
#include "loopback_audio.h"
#include "fake_clock.h"
#include "video_ffmpeg.h"

namespace {

const int kViewW = 160;
const int kViewH = 96;
const int kFps = 10;
const int kFrames = 10; // 1 s: frames 0-4 red, 5-9 blue
const int kRate = 22050;

// Encodes the movie: MPEG-4 pictures of 64 x 48 and a mono MPEG audio tone in MP4.
bool writeTestMovie(const std::string& path, bool withSound) {
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "mp4", path.c_str()) < 0)
        return false;
    bool ok = true;

    const AVCodec* vcodec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* vs = avformat_new_stream(oc, nullptr);
    AVCodecContext* vc = avcodec_alloc_context3(vcodec);
    vc->width = 64;
    vc->height = 48;
    vc->pix_fmt = AV_PIX_FMT_YUV420P;
    vc->time_base = {1, kFps};
    vc->framerate = {kFps, 1};
    vc->gop_size = 1;
    vc->max_b_frames = 0;
    if (oc->oformat->flags & AVFMT_GLOBALHEADER)
        vc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ok = ok && avcodec_open2(vc, vcodec, nullptr) >= 0;
    ok = ok && avcodec_parameters_from_context(vs->codecpar, vc) >= 0;
    vs->time_base = vc->time_base;

    AVStream* as = nullptr;
    AVCodecContext* ac = nullptr;
    if (withSound && ok) {
        const AVCodec* acodec = avcodec_find_encoder(AV_CODEC_ID_MP2);
        as = avformat_new_stream(oc, nullptr);
        ac = avcodec_alloc_context3(acodec);
        ac->sample_fmt = AV_SAMPLE_FMT_S16;
        ac->sample_rate = kRate;
        ac->bit_rate = 64000;
        av_channel_layout_default(&ac->ch_layout, 1);
        ac->time_base = {1, kRate};
        if (oc->oformat->flags & AVFMT_GLOBALHEADER)
            ac->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok = avcodec_open2(ac, acodec, nullptr) >= 0 && avcodec_parameters_from_context(as->codecpar, ac) >= 0;
        as->time_base = ac->time_base;
    }
    ok = ok && avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(oc, nullptr) >= 0;

    AVPacket* pkt = av_packet_alloc();
    auto drain = [&](AVCodecContext* c, AVStream* s) {
        while (avcodec_receive_packet(c, pkt) == 0) {
            // Without a duration the muxer's edit list would cut the last picture.
            if (c == vc && pkt->duration == 0)
                pkt->duration = 1;
            av_packet_rescale_ts(pkt, c->time_base, s->time_base);
            pkt->stream_index = s->index;
            if (av_interleaved_write_frame(oc, pkt) < 0)
                ok = false;
        }
    };
    AVFrame* f = av_frame_alloc();
    f->format = vc->pix_fmt;
    f->width = vc->width;
    f->height = vc->height;
    ok = ok && av_frame_get_buffer(f, 0) >= 0;
    for (int i = 0; ok && i < kFrames; i++) {
        ok = av_frame_make_writable(f) >= 0;
        const bool red = i < kFrames / 2;
        // The bottom quarter is green in every picture, so a flipped picture shows.
        for (int y = 0; y < f->height; y++) {
            const bool green = y >= f->height * 3 / 4;
            memset(f->data[0] + y * f->linesize[0], green ? 145 : red ? 81 : 41, f->width);
        }
        for (int y = 0; y < f->height / 2; y++) {
            const bool green = y >= f->height * 3 / 8;
            memset(f->data[1] + y * f->linesize[1], green ? 54 : red ? 90 : 240, f->width / 2);
            memset(f->data[2] + y * f->linesize[2], green ? 34 : red ? 240 : 110, f->width / 2);
        }
        f->pts = i;
        ok = ok && avcodec_send_frame(vc, f) >= 0;
        drain(vc, vs);
    }
    if (ok) {
        avcodec_send_frame(vc, nullptr);
        drain(vc, vs);
    }
    av_frame_free(&f);

    if (ac && ok) {
        AVFrame* af = av_frame_alloc();
        af->format = ac->sample_fmt;
        af->nb_samples = ac->frame_size;
        av_channel_layout_copy(&af->ch_layout, &ac->ch_layout);
        ok = av_frame_get_buffer(af, 0) >= 0;
        int64_t sample = 0;
        while (ok && sample < kRate) {
            ok = av_frame_make_writable(af) >= 0;
            int16_t* s = reinterpret_cast<int16_t*>(af->data[0]);
            for (int i = 0; i < af->nb_samples; i++) {
                s[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * (sample + i) / kRate));
            }
            af->pts = sample;
            sample += af->nb_samples;
            ok = ok && avcodec_send_frame(ac, af) >= 0;
            drain(ac, as);
        }
        avcodec_send_frame(ac, nullptr);
        drain(ac, as);
        av_frame_free(&af);
    }
    if (ok)
        ok = av_write_trailer(oc) >= 0;
    av_packet_free(&pkt);
    avcodec_free_context(&vc);
    avcodec_free_context(&ac);
    if (oc->pb)
        avio_closep(&oc->pb);
    avformat_free_context(oc);
    return ok;
}

using lumora_test::FakeClock;

struct Call {
    void* ctx;
    int code;
};
std::vector<Call> g_calls;
void recordCall(void* ctx, eVideoPlayCode code) {
    g_calls.push_back({ctx, static_cast<int>(code)});
}
std::vector<Call> g_otherCalls;
void recordOtherCall(void* ctx, eVideoPlayCode code) {
    g_otherCalls.push_back({ctx, static_cast<int>(code)});
}

class FakeApp : public EventFace {
public:
    bool isVisible() override { return true; }
    void setX(int) override {}
    void setY(int) override {}
    void setPosition(int, int) override {}
    int getX() override { return 0; }
    int getY() override { return 0; }
    void setWidth(int) override {}
    void setHeight(int) override {}
    void setSize(int, int) override {}
    int getWidth() override { return kViewW; }
    int getHeight() override { return kViewH; }
    void handle(float) override {}
    // The game's own frame: green, so the movie's pixels are told apart from it.
    void draw() override { fillRect(0, 0, kViewW, kViewH, 0xFF00FF00u, 0); }
    bool keyPressed(int) override { return true; }
    bool keyReleased(int) override { return true; }
    bool touchEventDown(int, int) override { return ++touches, true; }
    bool touchEventMoved(int, int) override { return ++touches, true; }
    bool touchEventUp(int, int) override { return ++touches, true; }
    void setFPS(int) override {}
    int getFPS() override { return 60; }
    int getFreshSX() override { return 0; }
    int getFreshSY() override { return 0; }
    int getFreshEX() override { return 0; }
    int getFreshEY() override { return 0; }
    void clearFreshRect() override {}
    void addToFreshRect(int, int, int, int) override {}

    int touches = 0;
};

bool isRed(uint32_t p) {
    return (p >> 24) > 200 && ((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60;
}
bool isBlue(uint32_t p) {
    return (p >> 24) < 60 && ((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) > 200;
}
bool isGreen(uint32_t p) {
    return (p >> 24) < 60 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60;
}
bool isBlack(uint32_t p) {
    return (p & 0xFFFFFF00u) == 0;
}

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        ASSERT_TRUE(gl.open(kViewW, kViewH)) << "no EGL context";
        g_calls.clear();
        g_otherCalls.clear();
        dir = testing::TempDir() + "video_test_" + std::to_string(getpid());
        mkdir(dir.c_str(), 0700);
        movie = dir + "/video.mp4";
        ASSERT_TRUE(writeTestMovie(movie, true));
        app = new FakeApp;
        appInit(app);
    }
    void TearDown() override {
        appResetPlatformForTesting();
        remove(movie.c_str());
        rmdir(dir.c_str());
    }

    // Ticks until a callback arrives or the limit passes; answers the ticks run.
    int tickUntilCalled(int limit) {
        int n = 0;
        while (g_calls.empty() && g_otherCalls.empty() && n < limit) {
            appRender();
            n++;
        }
        return n;
    }

    void touchUp(int x, int y) {
        appOnTouchDown(x, y, 0);
        appOnTouchUp(x, y, 0);
        appRender();
        appRender();
    }

    // Sound through an OpenAL Soft loopback device with no streaming thread: the
    // track advances only as far as a test renders it, never with the wall clock,
    // so a loaded machine cannot play it out, or starve it, between two checks.
    // Answers the id the next sound will get (ids are handed out in order), 0
    // when there is no device.
    uint64_t soundOnALoopbackDevice() {
        releaseAudioEnv();
        setenv("APP_AUDIO", "openal", 1);
        ALCdevice* device = loopback.open();
        GEngine::G_AudioManager* manager = GEngine::G_AudioManager::getInstance();
        if (!device || !manager->initOpenALEnvWithDevice(device, LoopbackAudio::attributes(), false))
            return 0;
        initAudioEnv(); // adopts the manager and its open device
        if (!manager->hasDevice())
            return 0;
        GEngine::G_AudioEntity probe(nullptr);
        return probe.getId() + 1;
    }

    LoopbackAudio loopback;
    FakeClock testClock{1000000};
    EglTestContext gl;
    FakeApp* app = nullptr; // the platform owns it
    std::string dir, movie;
};

TEST_F(VideoTest, PlaysFullScreenFromRedToBlueAndCallsBackOnceAtTheEnd) {
    int ctx = 0;
    const uint64_t start = FakeClock::now();
    appVideoPlay(movie.c_str(), recordCall, &ctx, false, 4.0f);
    EXPECT_TRUE(g_calls.empty()) << "never from inside appVideoPlay";

    EXPECT_TRUE(appRender());
    // Aspect fit: 4:3 in 160 x 96 is 128 x 96 at x 16, black bars at the sides
    // over the game's green frame.
    EXPECT_TRUE(isRed(gl.pixel(80, 20))) << std::hex << gl.pixel(80, 20);
    EXPECT_TRUE(isRed(gl.pixel(20, 20)));
    EXPECT_TRUE(isGreen(gl.pixel(20, 90))) << std::hex << gl.pixel(20, 90);
    EXPECT_TRUE(isBlack(gl.pixel(5, 20))) << std::hex << gl.pixel(5, 20);
    EXPECT_TRUE(isBlack(gl.pixel(155, 20)));
    // The skip button's frame and text are drawn over the movie (white pixels).
    int white = 0;
    for (int y = 46; y < kViewH; y++) {
        for (int x = 30; x < 130; x++) {
            const uint32_t p = gl.pixel(x, y);
            if ((p >> 24) > 200 && ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200)
                white++;
        }
    }
    EXPECT_GT(white, 20);

    // Movie time follows the clock: at 0.6 s the blue pictures show.
    while (FakeClock::now() - start < 600)
        ASSERT_TRUE(appRender());
    EXPECT_TRUE(isBlue(gl.pixel(80, 20))) << std::hex << gl.pixel(80, 20);
    EXPECT_TRUE(g_calls.empty());

    tickUntilCalled(200);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].ctx, &ctx);
    EXPECT_EQ(g_calls[0].code, 2);
    EXPECT_GE(FakeClock::now() - start, 1000u) << "ended before its last picture had its time";
    EXPECT_LT(FakeClock::now() - start, 1100u);

    // The game's frame shows again, no second callback, touches reach the game.
    for (int i = 0; i < 10; i++)
        appRender();
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(gl.pixel(80, 20), 0x00FF00FFu);
    touchUp(80, 70);
    EXPECT_EQ(app->touches, 2);
}

TEST_F(VideoTest, SkipButtonEndsAtOnceWithOneCallbackAndOtherTouchesReachNobody) {
    int ctx = 0;
    appVideoPlay(movie.c_str(), recordCall, &ctx, false, 4.0f);
    appRender();
    // Outside the button (above it, on the movie): nothing happens.
    touchUp(80, 20);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(app->touches, 0);
    // Released inside the button.
    touchUp(80, 70);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].ctx, &ctx);
    EXPECT_EQ(g_calls[0].code, 2);
    EXPECT_EQ(app->touches, 0);
    for (int i = 0; i < 100; i++)
        appRender();
    EXPECT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(gl.pixel(80, 20), 0x00FF00FFu);
}

TEST_F(VideoTest, UnplayableFileEndsOnTheNextTickWithOneLoggedLine) {
    const std::string garbage = dir + "/garbage.mp4";
    FILE* f = fopen(garbage.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("this is not a movie at all, only text pretending to be one", f);
    fclose(f);
    for (const std::string& path : {dir + "/missing.mp4", garbage}) {
        SCOPED_TRACE(path);
        g_calls.clear();
        int ctx = 0;
        testing::internal::CaptureStderr();
        appVideoPlay(path.c_str(), recordCall, &ctx, false, 4.0f);
        EXPECT_TRUE(g_calls.empty()) << "never from inside appVideoPlay";
        appRender();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_EQ(g_calls[0].ctx, &ctx);
        EXPECT_EQ(g_calls[0].code, 2);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(path), std::string::npos) << err;
        for (int i = 0; i < 5; i++)
            appRender();
        EXPECT_EQ(g_calls.size(), 1u);
    }
    remove(garbage.c_str());
}

TEST_F(VideoTest, SecondPlayReplacesTheCallbackSoOnlyTheNewestCallerIsTold) {
    int first = 0, second = 0;
    appVideoPlay(movie.c_str(), recordOtherCall, &first, false, 4.0f);
    appRender();
    appVideoPlay(movie.c_str(), recordCall, &second, false, 4.0f);
    tickUntilCalled(200);
    for (int i = 0; i < 100; i++)
        appRender();
    EXPECT_TRUE(g_otherCalls.empty());
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].ctx, &second);
}

TEST_F(VideoTest, WithoutCallbackThePlaybackEndsAndNobodyIsTold) {
    appVideoPlay(movie.c_str(), nullptr, nullptr, true, 0.0f);
    for (int i = 0; i < 200; i++)
        appRender();
    EXPECT_EQ(gl.pixel(80, 20), 0x00FF00FFu) << "the movie has ended";
    touchUp(80, 70);
    EXPECT_EQ(app->touches, 2);
}

TEST_F(VideoTest, PauseHoldsTheMovieTime) {
    appVideoPlay(movie.c_str(), recordCall, nullptr, false, 4.0f);
    appRender();
    appPause();
    for (int i = 0; i < 200; i++)
        EXPECT_FALSE(appRender());
    appResume();
    appRender();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(isRed(gl.pixel(80, 20)));
}

// The sound track is queued as one sound while the movie plays, and is heard,
// and is gone when the movie is skipped (ASan watches the stream, which the
// player frees only after the sound service let go of it).
TEST_F(VideoTest, SoundTrackPlaysThroughTheSoundServiceAndStopsWithTheMovie) {
    const uint64_t soundId = soundOnALoopbackDevice();
    ASSERT_NE(soundId, 0u);
    GEngine::G_AudioManager* manager = GEngine::G_AudioManager::getInstance();
    int ctx = 0;
    appVideoPlay(movie.c_str(), recordCall, &ctx, false, 4.0f);
    EXPECT_FALSE(manager->isQueued(soundId)) << "the sound starts with the first picture";
    appRender();
    EXPECT_TRUE(manager->isQueued(soundId));
    std::vector<short> heard;
    for (int i = 0; i < 4; i++) {
        loopback.render(1024, heard);
        manager->process();
    }
    EXPECT_GT(LoopbackAudio::loudSamples(heard, 1000), 0u) << "the tone is mixed";
    EXPECT_TRUE(manager->isQueued(soundId)) << "a fifth of a second into a one-second track";
    touchUp(80, 70);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_FALSE(manager->isQueued(soundId));
}

// A clock on which decoding the sound track takes kDecodeMs: from the first
// reading that finds the movie's sound queued, every reading is that much later
// than the fixture's clock. Sleeps advance the fixture's clock.
const uint64_t kDecodeMs = 200;
uint64_t g_decodedSoundId = 0;
bool g_soundDecoded = false;
uint64_t decodingNow() {
    if (!g_soundDecoded)
        g_soundDecoded = GEngine::G_AudioManager::getInstance()->isQueued(g_decodedSoundId);
    return FakeClock::now() + (g_soundDecoded ? kDecodeMs : 0);
}
void decodingSleep(int ms) {
    if (ms > 0)
        FakeClock::advance(static_cast<uint64_t>(ms));
}

// The movie clock starts after the sound track is decoded, so the pictures keep
// to the sound: 400 ms after the first tick the red first half still shows (it
// was blue, 200 ms ahead, when the clock was read before the decode).
TEST_F(VideoTest, MovieTimeStartsWhenTheSoundTrackIsDecoded) {
    g_decodedSoundId = soundOnALoopbackDevice();
    ASSERT_NE(g_decodedSoundId, 0u);
    g_soundDecoded = false;
    appSetTimeSource(decodingNow, decodingSleep);
    appVideoPlay(movie.c_str(), recordCall, nullptr, false, 4.0f);
    const uint64_t start = FakeClock::now();
    appRender();
    ASSERT_TRUE(g_soundDecoded);
    EXPECT_TRUE(isRed(gl.pixel(80, 20)));
    while (FakeClock::now() - start < 400)
        ASSERT_TRUE(appRender());
    EXPECT_TRUE(isRed(gl.pixel(80, 20))) << std::hex << gl.pixel(80, 20);
    while (FakeClock::now() - start < 600)
        ASSERT_TRUE(appRender());
    EXPECT_TRUE(isBlue(gl.pixel(80, 20))) << std::hex << gl.pixel(80, 20);
    touchUp(80, 70);
    EXPECT_EQ(g_calls.size(), 1u);
}

TEST(VideoDecoderTest, SoundTrackDecodesWholeToPcm) {
    const std::string path = testing::TempDir() + "video_sound_" + std::to_string(getpid()) + ".mp4";
    ASSERT_TRUE(writeTestMovie(path, true));
    VideoDecoder d;
    std::string error;
    ASSERT_TRUE(d.open(path, error)) << error;
    std::vector<char> pcm;
    int channels = 0, rate = 0;
    ASSERT_TRUE(d.decodeSound(pcm, channels, rate));
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(rate, kRate);
    // About one second of 16-bit mono (the encoder pads its last frame).
    EXPECT_GE(pcm.size(), static_cast<size_t>(kRate * 2 * 9 / 10));
    EXPECT_LE(pcm.size(), static_cast<size_t>(kRate * 2 * 12 / 10));

    ASSERT_TRUE(writeTestMovie(path, false));
    VideoDecoder silent;
    ASSERT_TRUE(silent.open(path, error)) << error;
    EXPECT_FALSE(silent.decodeSound(pcm, channels, rate));
    remove(path.c_str());
}

} // namespace
