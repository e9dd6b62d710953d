// Movie decoding over libavformat, libavcodec, libswscale and libswresample.
//
// Does: demux the file, decode its best video stream picture by picture as the
// caller's clock advances, convert each shown picture to RGBA (scaled down to
// fit 1024 x 1024), and decode the best audio stream whole to 16-bit PCM.
// Does not: seek, drop late pictures without decoding them, keep more than one
// picture, or print FFmpeg's own log (the caller logs one line per failure).
// The libraries are opened when the first movie is, not at program start: they
// pull in some 150 shared libraries, which every program that merely can play a
// movie would otherwise load and relocate at start.
#include "video_ffmpeg.h"

#include "runtime_library.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <string>
#include <vector>

namespace {

// FFmpeg's functions as this file calls them, resolved from the libraries of
// the major versions the headers describe.
struct FfmpegApi {
    // Stays false when a library or a function is missing, and the other pointers must not be
    // called then; VideoDecoder's open, close and decodeSound check it first.
    bool loaded = false;
    std::string error; // why loading failed
    // Each pointer takes its type from the header's declaration, so calls are type-checked as
    // usual. decltype does not evaluate its operand, so naming the function here creates no
    // link-time need for the library.
    decltype(&::avformat_open_input) avformat_open_input = nullptr;
    decltype(&::avformat_find_stream_info) avformat_find_stream_info = nullptr;
    decltype(&::av_find_best_stream) av_find_best_stream = nullptr;
    decltype(&::avformat_close_input) avformat_close_input = nullptr;
    decltype(&::av_read_frame) av_read_frame = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_parameters_to_context) avcodec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::avcodec_receive_frame) avcodec_receive_frame = nullptr;
    decltype(&::avcodec_send_packet) avcodec_send_packet = nullptr;
    decltype(&::av_packet_unref) av_packet_unref = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::swr_alloc_set_opts2) swr_alloc_set_opts2 = nullptr;
    decltype(&::swr_init) swr_init = nullptr;
    decltype(&::swr_get_out_samples) swr_get_out_samples = nullptr;
    decltype(&::swr_convert) swr_convert = nullptr;
    decltype(&::swr_free) swr_free = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_channel_layout_default) av_channel_layout_default = nullptr;
    decltype(&::av_channel_layout_uninit) av_channel_layout_uninit = nullptr;
};

// Returns a table with loaded still false and error filled when either step fails: opening the
// libraries or finding every function.
FfmpegApi loadApi() {
    FfmpegApi a;
    RuntimeLibraries libraries;
    // The file names carry the major versions of the headers compiled against. The code reads
    // fields of FFmpeg's structs directly, and their layout may change between major versions.
    if (!libraries.open({"libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR),
                         "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
                         "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
                         "libswresample.so." + std::to_string(LIBSWRESAMPLE_VERSION_MAJOR),
                         "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR)},
                        a.error))
        return a;
    // A new FFmpeg call needs both a pointer in FfmpegApi and a line here. Missing names are
    // checked once, after the last resolve.
    libraries.resolve(a.avformat_open_input, "avformat_open_input");
    libraries.resolve(a.avformat_find_stream_info, "avformat_find_stream_info");
    libraries.resolve(a.av_find_best_stream, "av_find_best_stream");
    libraries.resolve(a.avformat_close_input, "avformat_close_input");
    libraries.resolve(a.av_read_frame, "av_read_frame");
    libraries.resolve(a.avcodec_alloc_context3, "avcodec_alloc_context3");
    libraries.resolve(a.avcodec_parameters_to_context, "avcodec_parameters_to_context");
    libraries.resolve(a.avcodec_open2, "avcodec_open2");
    libraries.resolve(a.av_packet_free, "av_packet_free");
    libraries.resolve(a.avcodec_free_context, "avcodec_free_context");
    libraries.resolve(a.av_packet_alloc, "av_packet_alloc");
    libraries.resolve(a.avcodec_receive_frame, "avcodec_receive_frame");
    libraries.resolve(a.avcodec_send_packet, "avcodec_send_packet");
    libraries.resolve(a.av_packet_unref, "av_packet_unref");
    libraries.resolve(a.sws_freeContext, "sws_freeContext");
    libraries.resolve(a.sws_getCachedContext, "sws_getCachedContext");
    libraries.resolve(a.sws_scale, "sws_scale");
    libraries.resolve(a.swr_alloc_set_opts2, "swr_alloc_set_opts2");
    libraries.resolve(a.swr_init, "swr_init");
    libraries.resolve(a.swr_get_out_samples, "swr_get_out_samples");
    libraries.resolve(a.swr_convert, "swr_convert");
    libraries.resolve(a.swr_free, "swr_free");
    libraries.resolve(a.av_strerror, "av_strerror");
    libraries.resolve(a.av_log_set_level, "av_log_set_level");
    libraries.resolve(a.av_frame_free, "av_frame_free");
    libraries.resolve(a.av_frame_alloc, "av_frame_alloc");
    libraries.resolve(a.av_channel_layout_default, "av_channel_layout_default");
    libraries.resolve(a.av_channel_layout_uninit, "av_channel_layout_uninit");
    if (!libraries.firstMissing().empty()) {
        a.error = "FFmpeg lacks " + libraries.firstMissing();
        return a;
    }
    a.loaded = true;
    return a;
}

// The static local makes the first call load the libraries and every later call reuse the result.
// A failed load is kept too, so it is not tried again while the program runs.
const FfmpegApi& api() {
    static const FfmpegApi loaded = loadApi();
    return loaded;
}

// Goes through the table itself, so call it only once the libraries are loaded.
std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    api().av_strerror(code, text, sizeof(text));
    return text;
}

// FFmpeg writes its diagnostics to stderr; ours are the caller's one line.
void quietFfmpeg() {
    // The log level belongs to the whole process, so setting it once is enough. open() calls this
    // after its loaded check and before it touches a file.
    static bool done = false;
    if (!done) {
        api().av_log_set_level(AV_LOG_QUIET);
        done = true;
    }
}

// Opens the file and a decoder for its best stream of the type.
bool openStream(const std::string& path, AVMediaType type, AVFormatContext*& format, AVCodecContext*& codec, int& index,
                std::string& error) {
    // format must come in null so that FFmpeg allocates it. On any failure below, format and codec
    // keep what was already made, and the caller frees them.
    int rc = api().avformat_open_input(&format, path.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = avError(rc);
        return false;
    }
    // Some containers do not describe their streams in a header; this reads ahead in the file to
    // fill in codec parameters and frame rates.
    rc = api().avformat_find_stream_info(format, nullptr);
    if (rc < 0) {
        error = avError(rc);
        return false;
    }
    const AVCodec* decoder = nullptr;
    // The two -1 values leave the choice of stream to FFmpeg. The call also hands back a decoder
    // for the chosen stream.
    index = api().av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (index < 0 || !decoder) {
        error = type == AVMEDIA_TYPE_VIDEO ? "no video stream" : "no audio stream";
        return false;
    }
    codec = api().avcodec_alloc_context3(decoder);
    if (!codec) {
        error = "out of memory";
        return false;
    }
    // The container's parameters, such as picture size and codec setup data, must be in the
    // context before the decoder is opened.
    rc = api().avcodec_parameters_to_context(codec, format->streams[index]->codecpar);
    if (rc >= 0)
        rc = api().avcodec_open2(codec, decoder, nullptr);
    if (rc < 0) {
        error = avError(rc);
        return false;
    }
    return true;
}

} // namespace

VideoDecoder::~VideoDecoder() {
    close();
}

// Copes with a half-finished open, because FFmpeg's free functions accept null. Those given a
// pointer's address also set it to null, so a second close frees nothing twice.
void VideoDecoder::close() {
    // Nothing was made without the libraries.
    if (!api().loaded)
        return;
    api().sws_freeContext(m_pSws);
    // sws_freeContext gets the pointer by value and cannot clear it, so it is cleared here.
    m_pSws = nullptr;
    api().av_packet_free(&m_pPacket);
    api().av_frame_free(&m_pFrame);
    api().avcodec_free_context(&m_pCodec);
    api().avformat_close_input(&m_pFormat);
}

// On success the first picture is already decoded and waiting in m_pFrame, but not yet converted:
// rgba() is filled by the first advanceTo.
bool VideoDecoder::open(const std::string& path, std::string& error) {
    if (!api().loaded) {
        error = api().error;
        return false;
    }
    quietFfmpeg();
    close();
    // Kept for decodeSound, which opens the file again on its own.
    m_sPath = path;
    if (!openStream(path, AVMEDIA_TYPE_VIDEO, m_pFormat, m_pCodec, m_nStream, error)) {
        close();
        return false;
    }
    const AVStream* stream = m_pFormat->streams[m_nStream];
    // Seconds per time stamp unit. av_q2d and av_inv_q are inline in FFmpeg's headers, so they
    // need no entry in the table.
    m_dTimeBase = av_q2d(stream->time_base);
    // The average rate is preferred, with r_frame_rate as the fallback. A rate of 25/1 inverts to
    // 1/25, a duration of 0.04 s; with no usable rate the duration is left as it was.
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    if (rate.num > 0 && rate.den > 0)
        m_dFrameDuration = av_q2d(av_inv_q(rate));
    if (m_pCodec->width <= 0 || m_pCodec->height <= 0) {
        error = "no picture size";
        close();
        return false;
    }
    m_pFrame = api().av_frame_alloc();
    m_pPacket = api().av_packet_alloc();
    if (!m_pFrame || !m_pPacket) {
        error = "out of memory";
        close();
        return false;
    }
    // The first picture must decode, or the file is not a movie we can show.
    if (!decodeNext()) {
        error = "no picture could be decoded";
        close();
        return false;
    }
    // Makes advanceTo show this picture first; otherwise it would decode the next one over it.
    m_bPending = true;
    return true;
}

// Asks the decoder for a picture first and feeds it a packet only when it answers EAGAIN, since
// one packet may yield no picture or several.
bool VideoDecoder::decodeNext() {
    for (;;) {
        int rc = api().avcodec_receive_frame(m_pCodec, m_pFrame);
        if (rc == 0) {
            const int64_t stamp = m_pFrame->best_effort_timestamp;
            double t = stamp == AV_NOPTS_VALUE ? m_dLastTime + m_dFrameDuration : stamp * m_dTimeBase;
            // Movie time counts from the first picture. With a time base of 1/1000, stamps 500 and
            // 540 become 0 and 0.04 s.
            if (!m_bStartKnown) {
                m_dStart = t;
                m_bStartKnown = true;
            }
            t -= m_dStart;
            // Time stamps never run backwards on screen.
            if (t < m_dLastTime)
                t = m_dLastTime;
            m_dPendingTime = t;
            m_dLastTime = t;
            return true;
        }
        if (rc == AVERROR_EOF)
            return false;
        if (rc != AVERROR(EAGAIN))
            return false;
        // Once the drain has been requested there is nothing more to feed, so this ends the loop
        // instead of reading again.
        if (m_bInputEnded)
            return false;
        rc = api().av_read_frame(m_pFormat, m_pPacket);
        if (rc < 0) {
            // End of input: drain the pictures the decoder still holds.
            m_bInputEnded = true;
            // A null packet switches the decoder to draining: it then returns its held pictures
            // and finally AVERROR_EOF.
            api().avcodec_send_packet(m_pCodec, nullptr);
            continue;
        }
        if (m_pPacket->stream_index == m_nStream) {
            rc = api().avcodec_send_packet(m_pCodec, m_pPacket);
            if (rc < 0 && rc != AVERROR(EAGAIN)) {
                api().av_packet_unref(m_pPacket);
                return false;
            }
        }
        // av_read_frame hands over a reference with each packet, so packets of other streams must
        // be released as well.
        api().av_packet_unref(m_pPacket);
    }
}

// Shows every picture due by now and leaves the first later one pending in m_pFrame. With pictures
// at 0, 0.04 and 0.08 and seconds at 0.05, the first two are converted in turn, rgba() ends with
// the second, and the third waits for a later call.
bool VideoDecoder::advanceTo(double seconds) {
    bool changed = false;
    while (!m_bDrained) {
        if (!m_bPending) {
            if (!decodeNext()) {
                m_bDrained = true;
                break;
            }
            m_bPending = true;
        }
        // Until something has been shown the clock is ignored, so the first picture appears even
        // at time 0 or before.
        if (m_bShownAny && m_dPendingTime > seconds)
            break;
        convert();
        m_bPending = false;
        m_bShownAny = true;
        // Overwritten by each shown picture, so once drained it holds the movie's end: a last
        // picture at 9.96 lasting 0.04 gives 10.0.
        m_dEnd = m_dPendingTime + m_dFrameDuration;
        changed = true;
    }
    return changed;
}

void VideoDecoder::convert() {
    const int srcW = m_pFrame->width, srcH = m_pFrame->height;
    int w = srcW, h = srcH;
    if (w > kMaxSide || h > kMaxSide) {
        // The smaller ratio makes both sides fit and keeps the aspect: 2048 x 1152 gives min(0.5,
        // 0.89) = 0.5, hence 1024 x 576. The lower bound of 1 matters for extreme shapes: 4096 x 2
        // scales to a height of 0.5, which truncates to 0.
        const double scale = std::min(static_cast<double>(kMaxSide) / w, static_cast<double>(kMaxSide) / h);
        w = std::max(1, static_cast<int>(w * scale));
        h = std::max(1, static_cast<int>(h * scale));
    }
    // Reuses the scaler while sizes and format stay the same and replaces it when they change, so
    // the source values are taken from each frame and not from the codec context.
    m_pSws = api().sws_getCachedContext(m_pSws, srcW, srcH, static_cast<AVPixelFormat>(m_pFrame->format), w, h,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_pSws)
        return;
    m_rgba.resize(static_cast<size_t>(w) * h * 4);
    uint8_t* dst[4] = {m_rgba.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {w * 4, 0, 0, 0};
    api().sws_scale(m_pSws, m_pFrame->data, m_pFrame->linesize, 0, srcH, dst, dstStride);
    // Set only after the conversion, so that width() and height() describe what rgba() holds.
    m_nWidth = w;
    m_nHeight = h;
}

bool VideoDecoder::decodeSound(std::vector<char>& pcm, int& channels, int& rate) const {
    if (!api().loaded)
        return false;
    // A separate demuxer and decoder read the file from its start, so the position and state of
    // the picture decoding stay untouched.
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    int index = -1;
    std::string error;
    bool ok = openStream(m_sPath, AVMEDIA_TYPE_AUDIO, format, codec, index, error);
    SwrContext* swr = nullptr;
    AVFrame* frame = api().av_frame_alloc();
    AVPacket* packet = api().av_packet_alloc();
    AVChannelLayout outLayout;
    // Gives outLayout a valid value on every path, since it is released at the end even when the
    // stream did not open.
    api().av_channel_layout_default(&outLayout, 2);
    if (ok && frame && packet && codec->sample_rate > 0 && codec->ch_layout.nb_channels > 0) {
        // Mono stays mono and anything else is mixed to stereo, so a six-channel track gives 2.
        // The rate is kept; the resampler changes only sample format and channel layout.
        channels = codec->ch_layout.nb_channels == 1 ? 1 : 2;
        rate = codec->sample_rate;
        api().av_channel_layout_uninit(&outLayout);
        api().av_channel_layout_default(&outLayout, channels);
        ok = api().swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &codec->ch_layout, codec->sample_fmt,
                                       codec->sample_rate, 0, nullptr) >= 0 &&
             api().swr_init(swr) >= 0;
    } else {
        ok = false;
    }
    pcm.clear();
    bool inputEnded = false;
    std::vector<uint8_t> out;
    while (ok) {
        int rc = api().avcodec_receive_frame(codec, frame);
        if (rc == 0) {
            // An upper bound in samples per channel, not bytes. The buffer takes channels * 2
            // bytes for each: 1024 stereo samples need 4096 bytes.
            const int room = api().swr_get_out_samples(swr, frame->nb_samples);
            out.resize(static_cast<size_t>(std::max(room, 1)) * channels * 2);
            uint8_t* dst[1] = {out.data()};
            const int n =
                api().swr_convert(swr, dst, room, const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
            // n is the number of samples per channel really written and may be below room, so only
            // that part is appended.
            if (n > 0)
                pcm.insert(pcm.end(), out.begin(), out.begin() + static_cast<long>(n) * channels * 2);
            continue;
        }
        // A decoding error ends the loop but leaves ok set, so the sound decoded up to that point
        // is still returned.
        if (rc == AVERROR_EOF || (rc != AVERROR(EAGAIN)) || inputEnded)
            break;
        rc = api().av_read_frame(format, packet);
        if (rc < 0) {
            inputEnded = true;
            api().avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet->stream_index == index)
            api().avcodec_send_packet(codec, packet);
        api().av_packet_unref(packet);
    }
    // Reached on success and failure alike; whatever was never made is still null, which these
    // functions accept.
    api().av_channel_layout_uninit(&outLayout);
    api().swr_free(&swr);
    api().av_packet_free(&packet);
    api().av_frame_free(&frame);
    api().avcodec_free_context(&codec);
    api().avformat_close_input(&format);
    return ok && !pcm.empty();
}
