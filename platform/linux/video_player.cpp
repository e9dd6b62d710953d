// The movie player: appVideoPlay and the full-screen layer it puts over the
// application while a movie plays.
//
// Does: decode the movie (video_ffmpeg) as the platform clock advances from
// the first tick after appVideoPlay, upload each new picture into one texture
// and draw it full screen, aspect fit on black, over everything the tick drew;
// play the sound track once through the sound service (none with APP_AUDIO=null);
// draw the skip button "跳过" and end on a touch released inside it; end at the
// movie's end; call the stored callback once with 2, from a tick.
// Does not: seek, loop, show controls, or play more than one movie (a new play
// drops the old movie). A file that cannot be played logs one line and ends on
// the next tick. Main thread, inside the tick, GL context current.
#include <GLES/gl.h>

#include <cstring>
#include <memory>
#include <string>

#include "G_CodeConverter.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"
#include "app_sound.h"
#include "app_video.h"
#include "video_ffmpeg.h"
#include "video_sound_stream.h"

namespace {

// The button sits at the middle of the bottom edge, as on the phone (60 x 30
// points there, 100 x 50 logical units here), kept wholly on screen.
const int kSkipWidth = 100;
const int kSkipHeight = 50;
const int kSkipFontSize = 24;

struct Playback {
    std::unique_ptr<VideoDecoder> decoder; // none when the file cannot be played
    std::unique_ptr<VideoSoundStream> sound;
    AppSoundHandle soundHandle = 0;
    bool started = false;
    uint64_t lastTick = 0;
    double clock = 0.0; // seconds of movie time shown so far
    unsigned int texture = 0;
    int texWidth = 0;
    int texHeight = 0;
    bool hasPicture = false;
    GLTextTexture label;
};

VideoPlayCallback s_pfVideoCallback = nullptr;
void* s_videoctx = nullptr;
Playback* g_playback = nullptr;

void overlayTouch(int type, int x, int y);
bool overlayTick(bool paused);
const AppOverlay kOverlay = {overlayTouch, overlayTick, nullptr};

std::string gbkToUtf8(const char* gbk) {
    GEngine::G_CodeConverter* conv = GEngine::G_CodeConverter::getInstance();
    const int n = conv->gbk2utf8(gbk, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    conv->gbk2utf8(gbk, &out[0]);
    out.resize(strlen(out.c_str()));
    return out;
}

int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

void skipRect(int& x, int& y, int& w, int& h) {
    w = kSkipWidth;
    h = kSkipHeight;
    x = (getViewWidth() - w) / 2;
    y = getViewHeight() - h;
}

// Frees the movie, its sound and its GL names; the layer goes away.
void dropPlayback() {
    Playback* p = g_playback;
    g_playback = nullptr;
    appSetOverlay(nullptr);
    if (!p)
        return;
    // The entity reads the stream until soundStop returns; only then is it freed.
    if (p->soundHandle != 0)
        soundStop(p->soundHandle);
    if (p->texture != 0)
        deleteTextureId(p->texture);
    if (p->label.m_nTextureId != 0)
        deleteTextureId(static_cast<unsigned int>(p->label.m_nTextureId));
    delete p;
}

// Ends playback and tells the newest caller, once. State is cleared first, so
// the callback may start another movie.
void endPlayback() {
    dropPlayback();
    if (s_pfVideoCallback)
        s_pfVideoCallback(s_videoctx, VIDEO_PLAY_ENDED);
}

void startSound(Playback& p) {
    std::vector<char> pcm;
    int channels = 0, rate = 0;
    if (!p.decoder->decodeSound(pcm, channels, rate))
        return;
    p.sound.reset(new VideoSoundStream(std::move(pcm), channels, rate));
    p.soundHandle = soundPlayStream(p.sound.get(), 1.0f);
}

void uploadPicture(Playback& p) {
    const VideoDecoder& d = *p.decoder;
    const int w = d.width(), h = d.height();
    if (w <= 0 || h <= 0)
        return;
    if (p.texture == 0 || w > p.texWidth || h > p.texHeight) {
        if (p.texture != 0)
            deleteTextureId(p.texture);
        p.texture = 0;
        createTextureId(1, &p.texture, w, h);
        if (p.texture == 0)
            return;
        p.texWidth = nextPowerOfTwo(w);
        p.texHeight = nextPowerOfTwo(h);
        glBindTexture(GL_TEXTURE_2D, p.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, p.texWidth, p.texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, d.rgba().data());
    p.hasPicture = true;
}

void drawPicture(Playback& p, int viewW, int viewH) {
    const VideoDecoder& d = *p.decoder;
    if (!p.hasPicture || d.width() <= 0 || d.height() <= 0)
        return;
    // Aspect fit, centred.
    int w = viewW, h = viewW * d.height() / d.width();
    if (h > viewH) {
        h = viewH;
        w = viewH * d.width() / d.height();
    }
    const float x0 = static_cast<float>((viewW - w) / 2), y0 = static_cast<float>((viewH - h) / 2);
    const float x1 = x0 + static_cast<float>(w), y1 = y0 + static_cast<float>(h);
    const float u = static_cast<float>(d.width()) / static_cast<float>(p.texWidth);
    const float v = static_cast<float>(d.height()) / static_cast<float>(p.texHeight);
    // Rows were uploaded top down: texture row 0 is the picture's top.
    GLVertexBuffer vertices{};
    GLTexCoordBuffer coords{};
    const float vs[4][3] = {{x0, -y1, 0.0f}, {x1, -y1, 0.0f}, {x0, -y0, 0.0f}, {x1, -y0, 0.0f}};
    const float ts[4][2] = {{0.0f, v}, {u, v}, {0.0f, 0.0f}, {u, 0.0f}};
    memcpy(vertices.v, vs, sizeof(vs));
    memcpy(coords.t, ts, sizeof(ts));
    drawBitmap(static_cast<int>(p.texture), vertices, coords);
}

void drawSkipButton(Playback& p) {
    int x, y, w, h;
    skipRect(x, y, w, h);
    drawRect(x, y, w, h, 0xFFFFFFFFu, 1);
    if (p.label.m_nTextureId == 0) {
        drawText(p.label, "跳过", 0, 0, 0xFFFFFFFFu, kSkipFontSize, 0, false, 0.0f, false);
    }
    if (p.label.m_nTextureId != 0) {
        const int tw = p.label.m_nTextWidth, th = p.label.m_nTextHeight;
        drawBitmap(p.label.m_nTextureId, tw, th, x + (w - tw) / 2, y + (h - th) / 2, tw, th, 0, 0, tw, 0, 0, th, tw,
                   th);
    }
}

void overlayTouch(int type, int x, int y) {
    if (!g_playback || type != INPUT_TOUCH_UP)
        return;
    int bx, by, bw, bh;
    skipRect(bx, by, bw, bh);
    if (x >= bx && x < bx + bw && y >= by && y < by + bh)
        endPlayback();
}

bool overlayTick(bool paused) {
    Playback* p = g_playback;
    if (!p)
        return false;
    if (!p->decoder) {
        endPlayback();
        return false;
    }
    if (!p->started) {
        p->started = true;
        // Movie time starts when the sound does: the clock is read after the
        // sound track is decoded, or the pictures run ahead by the decode time.
        startSound(*p);
        p->lastTick = appGetCurTime();
    } else {
        const uint64_t now = appGetCurTime();
        if (!paused && now > p->lastTick) {
            // Ticks keep running while paused, so a pause does not move the movie on.
            p->clock += static_cast<double>(now - p->lastTick) / 1000.0;
        }
        p->lastTick = now;
    }
    if (paused)
        return false;

    if (p->decoder->advanceTo(p->clock))
        uploadPicture(*p);
    if (p->decoder->finished(p->clock)) {
        endPlayback();
        return false;
    }
    const int viewW = getViewWidth(), viewH = getViewHeight();
    appGlLoadIdentity();
    fillRect(0, 0, viewW, viewH, 0xFF000000u, 0);
    drawPicture(*p, viewW, viewH);
    drawSkipButton(*p);
    return true;
}

} // namespace

void appVideoPlay(const char* path, VideoPlayCallback callback, void* userData, bool, float) {
    s_pfVideoCallback = callback;
    s_videoctx = userData;
    // The old movie's caller is no longer told: the stored callback was replaced.
    dropPlayback();
    Playback* p = new Playback;
    const std::string file = gbkToUtf8(path ? path : "");
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    std::string error;
    if (decoder->open(file, error)) {
        p->decoder = std::move(decoder);
    } else {
        appLog("video: cannot play %s: %s", file.c_str(), error.c_str());
    }
    g_playback = p;
    appSetOverlay(&kOverlay);
}
