/*
 * Turns pictures supplied by an installed callback into an MP4 file, calling FFmpeg through a
 * table of functions filled once at run time. A start takes one picture to learn the size, opens
 * the codec, the file and the converter in that order, and encodes that picture; each capture
 * pulls another through the same encode step; a stop drains the codec, writes the trailer, frees
 * everything and only then tells the delegate. The encoder object's existence is the recording
 * flag, so a failed opening must be followed by closeEncoder. Errors met while encoding are kept
 * until the stop reports them.
 */
#include "PzScreenRecorder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <string>
#include <utility>
#include <vector>

#include "app_os.h"
#include "runtime_library.h"

namespace PzScreenRecorder_cpp {

// FFmpeg's encoding functions, resolved from the libraries of the major
// versions the headers describe.
struct EncodeApi {
    // True only when every function below was found; otherwise pointers may still be null, so
    // startRecording checks this before it makes any call through the table.
    bool loaded = false;
    std::string error;
    decltype(&::avformat_alloc_output_context2) avformat_alloc_output_context2 = nullptr;
    decltype(&::avformat_new_stream) avformat_new_stream = nullptr;
    decltype(&::avio_open) avio_open = nullptr;
    decltype(&::avio_closep) avio_closep = nullptr;
    decltype(&::avformat_write_header) avformat_write_header = nullptr;
    decltype(&::av_interleaved_write_frame) av_interleaved_write_frame = nullptr;
    decltype(&::av_write_trailer) av_write_trailer = nullptr;
    decltype(&::avformat_free_context) avformat_free_context = nullptr;
    decltype(&::avcodec_find_encoder) avcodec_find_encoder = nullptr;
    decltype(&::avcodec_alloc_context3) avcodec_alloc_context3 = nullptr;
    decltype(&::avcodec_open2) avcodec_open2 = nullptr;
    decltype(&::avcodec_parameters_from_context) avcodec_parameters_from_context = nullptr;
    decltype(&::avcodec_send_frame) avcodec_send_frame = nullptr;
    decltype(&::avcodec_receive_packet) avcodec_receive_packet = nullptr;
    decltype(&::avcodec_free_context) avcodec_free_context = nullptr;
    decltype(&::av_packet_alloc) av_packet_alloc = nullptr;
    decltype(&::av_packet_free) av_packet_free = nullptr;
    decltype(&::av_packet_rescale_ts) av_packet_rescale_ts = nullptr;
    decltype(&::av_frame_alloc) av_frame_alloc = nullptr;
    decltype(&::av_frame_free) av_frame_free = nullptr;
    decltype(&::av_frame_get_buffer) av_frame_get_buffer = nullptr;
    decltype(&::av_frame_make_writable) av_frame_make_writable = nullptr;
    decltype(&::sws_getContext) sws_getContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;
    decltype(&::av_strerror) av_strerror = nullptr;
    decltype(&::av_log_set_level) av_log_set_level = nullptr;
};

EncodeApi loadApi() {
    // The table is returned on failure too, with `loaded` false and the reason in `error`. The
    // file names carry the headers' major versions because struct layouts may change between
    // majors and this code writes FFmpeg's struct fields directly.
    EncodeApi a;
    RuntimeLibraries libraries;
    if (!libraries.open({"libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR),
                         "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
                         "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
                         "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR)},
                        a.error))
        return a;
    libraries.resolve(a.avformat_alloc_output_context2, "avformat_alloc_output_context2");
    libraries.resolve(a.avformat_new_stream, "avformat_new_stream");
    libraries.resolve(a.avio_open, "avio_open");
    libraries.resolve(a.avio_closep, "avio_closep");
    libraries.resolve(a.avformat_write_header, "avformat_write_header");
    libraries.resolve(a.av_interleaved_write_frame, "av_interleaved_write_frame");
    libraries.resolve(a.av_write_trailer, "av_write_trailer");
    libraries.resolve(a.avformat_free_context, "avformat_free_context");
    libraries.resolve(a.avcodec_find_encoder, "avcodec_find_encoder");
    libraries.resolve(a.avcodec_alloc_context3, "avcodec_alloc_context3");
    libraries.resolve(a.avcodec_open2, "avcodec_open2");
    libraries.resolve(a.avcodec_parameters_from_context, "avcodec_parameters_from_context");
    libraries.resolve(a.avcodec_send_frame, "avcodec_send_frame");
    libraries.resolve(a.avcodec_receive_packet, "avcodec_receive_packet");
    libraries.resolve(a.avcodec_free_context, "avcodec_free_context");
    libraries.resolve(a.av_packet_alloc, "av_packet_alloc");
    libraries.resolve(a.av_packet_free, "av_packet_free");
    libraries.resolve(a.av_packet_rescale_ts, "av_packet_rescale_ts");
    libraries.resolve(a.av_frame_alloc, "av_frame_alloc");
    libraries.resolve(a.av_frame_free, "av_frame_free");
    libraries.resolve(a.av_frame_get_buffer, "av_frame_get_buffer");
    libraries.resolve(a.av_frame_make_writable, "av_frame_make_writable");
    libraries.resolve(a.sws_getContext, "sws_getContext");
    libraries.resolve(a.sws_scale, "sws_scale");
    libraries.resolve(a.sws_freeContext, "sws_freeContext");
    libraries.resolve(a.av_strerror, "av_strerror");
    libraries.resolve(a.av_log_set_level, "av_log_set_level");
    if (!libraries.firstMissing().empty()) {
        a.error = "FFmpeg lacks " + libraries.firstMissing();
        return a;
    }
    a.av_log_set_level(AV_LOG_QUIET); // failures are our one log line
    a.loaded = true;
    return a;
}

const EncodeApi& api() {
    // Loaded on the first call and kept for the life of the process, a failure included: after a
    // failed load, later starts get the same error without another attempt.
    static const EncodeApi loaded = loadApi();
    return loaded;
}

std::string avError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {0};
    api().av_strerror(code, text, sizeof(text));
    return text;
}

SdkFrameSource& frameSource() {
    // One source for all recorders. Being a function-local static, it exists as an empty function
    // before the first setFrameSource call, whatever the order of static initialisation.
    static SdkFrameSource source;
    return source;
}

} // namespace PzScreenRecorder_cpp

struct PzScreenRecorder::Encoder {
    // All start null so that closeEncoder can clean up an opening that stopped halfway. `stream`
    // belongs to `format` and is freed with it.
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
};

void PzScreenRecorder::setFrameSource(SdkFrameSource source) {
    PzScreenRecorder_cpp::frameSource() = std::move(source);
}

bool PzScreenRecorder::hasFrameSource() {
    return static_cast<bool>(PzScreenRecorder_cpp::frameSource());
}

PzScreenRecorder::PzScreenRecorder(Delegate* delegate) : m_pDelegate(delegate) {}

PzScreenRecorder::~PzScreenRecorder() {
    // Frees without draining or writing the trailer, and the delegate hears nothing; finishing a
    // file is stopRecording's work.
    closeEncoder();
}

void PzScreenRecorder::closeEncoder() {
    if (!m_pEncoder)
        return;
    const PzScreenRecorder_cpp::EncodeApi& a = PzScreenRecorder_cpp::api();
    Encoder& e = *m_pEncoder;
    a.sws_freeContext(e.sws);
    a.av_frame_free(&e.frame);
    a.av_packet_free(&e.packet);
    a.avcodec_free_context(&e.codec);
    if (e.format != nullptr) {
        // avformat_free_context does not close the output, so the file is closed first. `pb` is
        // still null when the opening failed before avio_open.
        if (e.format->pb != nullptr)
            a.avio_closep(&e.format->pb);
        a.avformat_free_context(e.format);
    }
    m_pEncoder.reset();
}

bool PzScreenRecorder::openEncoder(const std::string& path, std::string& error) {
    using namespace PzScreenRecorder_cpp;
    const EncodeApi& a = api();
    m_pEncoder.reset(new Encoder());
    Encoder& e = *m_pEncoder;
    const int rc = a.avformat_alloc_output_context2(&e.format, nullptr, "mp4", path.c_str());
    const AVCodec* codec = a.avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (rc < 0 || e.format == nullptr || codec == nullptr) {
        error = codec == nullptr ? "no MPEG-4 encoder" : avError(rc);
        return false;
    }
    e.stream = a.avformat_new_stream(e.format, nullptr);
    e.codec = a.avcodec_alloc_context3(codec);
    e.frame = a.av_frame_alloc();
    e.packet = a.av_packet_alloc();
    if (e.stream == nullptr || e.codec == nullptr || e.frame == nullptr || e.packet == nullptr) {
        error = "out of memory";
        return false;
    }
    return openStream(path, codec, error) && openFrame(error);
}

bool PzScreenRecorder::openStream(const std::string& path, const AVCodec* codec, std::string& error) {
    using namespace PzScreenRecorder_cpp;
    const EncodeApi& a = api();
    Encoder& e = *m_pEncoder;
    // These fields must be set before avcodec_open2. With a time base of 1/60 a pts counts 60ths
    // of a second, and the group size of 12 puts key frames at most a fifth of a second apart at
    // the full rate.
    e.codec->width = m_nWidth;
    e.codec->height = m_nHeight;
    e.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e.codec->time_base = AVRational{1, kFramesPerSecond};
    e.codec->framerate = AVRational{kFramesPerSecond, 1};
    e.codec->gop_size = 12;
    e.codec->bit_rate = 2000000;
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER)
        e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Each step runs only while rc is good, so the first failure is the one reported. The
    // parameters are copied after the codec opens, when its header data exists, and the file
    // header comes last because it needs both them and an open output.
    int rc = a.avcodec_open2(e.codec, codec, nullptr);
    if (rc >= 0)
        rc = a.avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    e.stream->time_base = e.codec->time_base;
    if (rc >= 0)
        rc = a.avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (rc >= 0)
        rc = a.avformat_write_header(e.format, nullptr);
    if (rc < 0) {
        error = avError(rc);
        return false;
    }
    return true;
}

bool PzScreenRecorder::openFrame(std::string& error) {
    const PzScreenRecorder_cpp::EncodeApi& a = PzScreenRecorder_cpp::api();
    Encoder& e = *m_pEncoder;
    // av_frame_get_buffer sizes the planes from these three fields, so they come first. The
    // converter has the same size on both sides and changes only the pixel format.
    e.frame->format = AV_PIX_FMT_YUV420P;
    e.frame->width = m_nWidth;
    e.frame->height = m_nHeight;
    e.sws = a.sws_getContext(m_nWidth, m_nHeight, AV_PIX_FMT_RGBA, m_nWidth, m_nHeight, AV_PIX_FMT_YUV420P,
                             SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (a.av_frame_get_buffer(e.frame, 0) < 0 || e.sws == nullptr) {
        error = "out of memory";
        return false;
    }
    return true;
}

bool PzScreenRecorder::startRecording(const std::string& path, std::string& error) {
    using namespace PzScreenRecorder_cpp;
    if (isRecording()) {
        error = "a recording is already running";
        return false;
    }
    if (!hasFrameSource()) {
        error = "no frame source";
        return false;
    }
    // The picture is fetched before FFmpeg is touched, so a start with nothing to read loads no
    // library. Its size is binding for the whole recording.
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    if (!frameSource()(rgba, width, height) || width < 2 || height < 2 ||
        rgba.size() < static_cast<size_t>(width) * height * 4) {
        error = "no frame to record";
        return false;
    }
    const EncodeApi& a = api();
    if (!a.loaded) {
        error = a.error;
        return false;
    }
    // 4:2:0 needs even sides; an odd last row or column is left out.
    m_nWidth = width & ~1;
    // Clearing the lowest bit turns 33 by 17 into 32 by 16; the check for at least 2 above keeps
    // either side from becoming 0.
    m_nHeight = height & ~1;
    if (!openEncoder(path, error)) {
        closeEncoder();
        return false;
    }
    // A recorder can be started again after a stop, so what the last recording left is reset. A
    // last pts of -1 lets the first picture take pts 0.
    m_sPath = path;
    m_sError.clear();
    m_nFrames = 0;
    m_nLastPts = -1;
    m_nSourceWidth = width;
    m_nSourceHeight = height;
    m_nStartMs = m_nLastMs = appGetCurTime();
    encode(rgba);
    return true;
}

bool PzScreenRecorder::captureFrame() {
    if (!isRecording() || !hasFrameSource())
        return false;
    const uint64_t now = appGetCurTime();
    // Multiplying avoids rounding 1000/60: after 16 ms, 960 is under 1000 and the call is refused;
    // after 17 ms, 1020 passes.
    if (m_nFrames > 0 && (now - m_nLastMs) * kFramesPerSecond < 1000)
        return false;
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // The converter and the row length in encode() are fixed to the first picture's size.
    // m_nLastMs moves only after this check, so a refused picture does not hold back the next try.
    if (!PzScreenRecorder_cpp::frameSource()(rgba, width, height) || width != m_nSourceWidth ||
        height != m_nSourceHeight || rgba.size() < static_cast<size_t>(width) * height * 4)
        return false;
    m_nLastMs = now;
    return encode(rgba);
}

void PzScreenRecorder::stopRecording() {
    using namespace PzScreenRecorder_cpp;
    if (!isRecording())
        return;
    const EncodeApi& a = api();
    Encoder& e = *m_pEncoder;
    // Drain what the encoder still holds, then close the file.
    int rc = a.avcodec_send_frame(e.codec, nullptr);
    // The null frame sent above puts the codec into draining; packets come until AVERROR_EOF ends
    // the loop. A failed write is noted, but the draining goes on.
    while (rc >= 0) {
        rc = a.avcodec_receive_packet(e.codec, e.packet);
        if (rc < 0)
            break;
        // Every picture lasts at least a 60th, so the file's last sample has a length.
        if (e.packet->duration <= 0)
            e.packet->duration = 1;
        // Packet times count 60ths; writing the header may have given the stream another time
        // base, so they are converted to the one it holds now.
        a.av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
        e.packet->stream_index = e.stream->index;
        if (a.av_interleaved_write_frame(e.format, e.packet) < 0 && m_sError.empty())
            m_sError = "the file could not be written";
    }
    rc = a.av_write_trailer(e.format);
    if (rc < 0 && m_sError.empty())
        m_sError = avError(rc);
    // Closed before the delegate is told, so its callback finds isRecording() false and may start
    // another recording. That start would overwrite the members, hence the copies of path and
    // error.
    closeEncoder();
    const std::string path = m_sPath;
    const std::string error = m_sError;
    if (m_pDelegate == nullptr)
        return;
    if (error.empty() && m_nFrames > 0)
        m_pDelegate->recordingFinished(path);
    else
        m_pDelegate->recordingFaild(error.empty() ? "no frame was recorded" : error);
}

bool PzScreenRecorder::encode(const std::vector<uint8_t>& rgba) {
    using namespace PzScreenRecorder_cpp;
    const EncodeApi& a = api();
    Encoder& e = *m_pEncoder;
    // The codec may still hold a reference to this buffer from an earlier send; the call gives the
    // frame a buffer of its own before new pixels go in.
    int rc = a.av_frame_make_writable(e.frame);
    if (rc < 0) {
        m_sError = avError(rc);
        return false;
    }
    // The source's rows are m_nSourceWidth wide; only the even part is encoded.
    const uint8_t* src[1] = {rgba.data()};
    // For a source 33 pixels wide the step between rows is 132 bytes, while 32 pixels, or 128
    // bytes, of each row are converted.
    const int rowBytes[1] = {m_nSourceWidth * 4};
    a.sws_scale(e.sws, src, rowBytes, 0, m_nHeight, e.frame->data, e.frame->linesize);
    const uint64_t now = appGetCurTime();
    // Elapsed milliseconds in 60ths, rounded down: 100 ms gives 6. Late captures leave gaps in the
    // numbering, so the video keeps the pace of the clock.
    int64_t pts = static_cast<int64_t>((now - m_nStartMs) * kFramesPerSecond / 1000);
    // Times must rise from picture to picture: if the last was 3 and this one also comes to 3, it
    // becomes 4.
    if (pts <= m_nLastPts)
        pts = m_nLastPts + 1;
    e.frame->pts = pts;
    m_nLastPts = pts;
    rc = a.avcodec_send_frame(e.codec, e.frame);
    // A picture may yield no packet yet, or several. EAGAIN, the codec asking for more input, is
    // the normal way out and counts as success below. av_interleaved_write_frame takes over the
    // packet's data and leaves it blank, so the packet is reused without an unref.
    while (rc >= 0) {
        rc = a.avcodec_receive_packet(e.codec, e.packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            break;
        if (rc < 0)
            break;
        // Every picture lasts at least a 60th, so the file's last sample has a length.
        if (e.packet->duration <= 0)
            e.packet->duration = 1;
        a.av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
        e.packet->stream_index = e.stream->index;
        rc = a.av_interleaved_write_frame(e.format, e.packet);
    }
    if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_EOF) {
        if (m_sError.empty())
            m_sError = avError(rc);
        return false;
    }
    // Counts pictures the codec took, not packets in the file: some may stay inside the codec
    // until stopRecording drains it.
    ++m_nFrames;
    return true;
}
