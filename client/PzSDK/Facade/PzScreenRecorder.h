// The facade's screen recorder: reads back the frames the shell draws, at most
// 60 a second, and encodes them into an MP4 file (MPEG-4 video, YUV 4:2:0)
// with FFmpeg's libraries, opened by name when the first recording starts and
// never linked. The frames come from a frame source the program installs (the
// shell's framebuffer read-back); without one a recording cannot start. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct AVCodec;

// The current screen as RGBA rows from the top down, with its size; false when
// there is nothing to read.
using SdkFrameSource = std::function<bool(std::vector<uint8_t>& rgba, int& width, int& height)>;

class PzScreenRecorder {
public:
    static constexpr int kFramesPerSecond = 60;

    // Told when a recording ends: its file, or why it failed.
    class Delegate {
    public:
        virtual void recordingFinished(const std::string& path) = 0;
        virtual void recordingFaild(const std::string& error) = 0;

    protected:
        ~Delegate() = default;
    };

    // The source every recorder reads; null removes it.
    static void setFrameSource(SdkFrameSource source);
    static bool hasFrameSource();

    explicit PzScreenRecorder(Delegate* delegate);
    ~PzScreenRecorder();
    PzScreenRecorder(const PzScreenRecorder&) = delete;
    PzScreenRecorder& operator=(const PzScreenRecorder&) = delete;

    // Opens FFmpeg and the file (a path in UTF-8) and takes the first frame;
    // false with the reason when any of it fails (the delegate is not told).
    bool startRecording(const std::string& path, std::string& error);
    // Takes a frame when a 60th of a second of the platform clock has passed
    // since the last one; a frame of another size than the first is skipped.
    // True when one was taken.
    bool captureFrame();
    // Finishes the file and tells the delegate; nothing while not recording.
    void stopRecording();
    bool isRecording() const { return m_pEncoder != nullptr; }
    int framesWritten() const { return m_nFrames; }

private:
    struct Encoder;
    // startRecording's steps, each false with the error: the output and the codec's contexts,
    // the opened stream with its header written, and the frame with its converter.
    bool openEncoder(const std::string& path, std::string& error);
    bool openStream(const std::string& path, const AVCodec* codec, std::string& error);
    bool openFrame(std::string& error);
    bool encode(const std::vector<uint8_t>& rgba);
    void closeEncoder();

    Delegate* m_pDelegate;
    std::unique_ptr<Encoder> m_pEncoder;
    std::string m_sPath;
    uint64_t m_nStartMs = 0;
    uint64_t m_nLastMs = 0;
    int64_t m_nLastPts = -1;
    int m_nFrames = 0;
    int m_nWidth = 0; // encoded: the source's size rounded down to even
    int m_nHeight = 0;
    int m_nSourceWidth = 0;
    int m_nSourceHeight = 0;
    std::string m_sError; // the first encoding error of this recording
};
