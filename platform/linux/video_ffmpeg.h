// One movie file decoded with FFmpeg: its pictures, converted to RGBA one by
// one as a clock reaches them, and its sound track, decoded whole into 16-bit
// PCM on request. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

class VideoDecoder {
public:
    // Pictures wider or taller than this are scaled down to fit (texture limit).
    static constexpr int kMaxSide = 1024;

    VideoDecoder() = default;
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file (UTF-8 path) and its video stream; on failure `error` says why.
    bool open(const std::string& path, std::string& error);

    // Decodes up to the picture shown at `seconds` from the movie's start; true
    // when rgba() changed. The first picture shows at once.
    bool advanceTo(double seconds);
    // Every picture has been decoded and the last one has had its time.
    bool finished(double seconds) const { return m_bDrained && seconds >= m_dEnd; }

    int width() const { return m_nWidth; } // of rgba(), after any scaling
    int height() const { return m_nHeight; }
    const std::vector<uint8_t>& rgba() const { return m_rgba; } // rows top down

    // The whole sound track as interleaved 16-bit PCM, one or two channels at
    // the track's rate; false when the movie has none or it cannot be decoded.
    bool decodeSound(std::vector<char>& pcm, int& channels, int& rate) const;

private:
    // The next picture into m_pFrame; false at the end or on a decoding error.
    bool decodeNext();
    void convert();
    void close();

    std::string m_sPath;
    AVFormatContext* m_pFormat = nullptr;
    AVCodecContext* m_pCodec = nullptr;
    AVFrame* m_pFrame = nullptr;
    AVPacket* m_pPacket = nullptr;
    SwsContext* m_pSws = nullptr;
    int m_nStream = -1;
    double m_dTimeBase = 0.0;
    double m_dFrameDuration = 0.04;
    double m_dStart = 0.0; // the first picture's time stamp
    bool m_bStartKnown = false;
    bool m_bPending = false; // m_pFrame holds a picture not yet shown
    double m_dPendingTime = 0.0;
    double m_dLastTime = -1.0;
    bool m_bShownAny = false;
    bool m_bInputEnded = false;
    bool m_bDrained = false;
    double m_dEnd = 0.0; // when the last shown picture's time is over
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_rgba;
};
