// The facade's screen recording: frames of a changing test screen encoded into
// an MP4 file that decodes back to that frame count and size, its copy into
// the data root's "album", and a save that fails only logging its description.
// FFmpeg is opened by name, by the recorder and by the movie reader alike.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <ftw.h>
#include <set>
#include <string>
#include <vector>

#include "PzSDK.h"
#include "PzScreenRecorder.h"
#include "app_os.h"
#include "fake_clock.h"
#include "video_ffmpeg.h"

namespace sdk_recording_test {

const int kWidth = 64;
const int kHeight = 48;

// The test screen: a flat colour that changes with every frame read.
struct TestScreen {
    int reads = 0;
    bool read(std::vector<uint8_t>& rgba, int& width, int& height) {
        width = kWidth;
        height = kHeight;
        rgba.assign(static_cast<size_t>(kWidth) * kHeight * 4, 0xff);
        // Red steps by 40 and wraps at 256: the first ten reads give 0, 40, 80, 120, 160, 200,
        // 240, 24, 64 and 104, all different. Green runs the other way, while blue and alpha keep
        // the fill's 0xff.
        const uint8_t level = static_cast<uint8_t>((reads * 40) % 256);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = level;
            rgba[i + 1] = static_cast<uint8_t>(255 - level);
        }
        ++reads;
        return true;
    }
};

struct Reports : PzScreenRecorder::Delegate {
    std::vector<std::string> finished, failed;
    void recordingFinished(const std::string& path) override { finished.push_back(path); }
    void recordingFaild(const std::string& error) override { failed.push_back(error); }
};

// Callback for nftw: std::remove deletes a file or an empty folder, and a non-zero result ends the
// walk.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class SdkRecording : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array.
        char dir[] = "/tmp/sdk-recording-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_root = dir;
        appSetAppDataRoot(m_root);
        PzScreenRecorder::setFrameSource(
            [this](std::vector<uint8_t>& rgba, int& w, int& h) { return screen.read(rgba, w, h); });
    }
    void TearDown() override {
        // The frame source is static and its lambda holds this fixture, so it is cleared before
        // the fixture goes.
        PzScreenRecorder::setFrameSource(nullptr);
        PzSDK::resetForTesting();
        // FTW_DEPTH visits a folder's contents before the folder, which must be empty to be
        // removed; FTW_PHYS keeps the walk from following symbolic links out of the tree.
        nftw(m_root.c_str(), removeEntry, 8, FTW_DEPTH | FTW_PHYS);
    }

    // Records `frames` frames a 60th of a second apart into the file.
    void record(PzScreenRecorder& recorder, const std::string& path, int frames) {
        std::string error;
        ASSERT_TRUE(recorder.startRecording(path, error)) << error;
        // Each round first asks for a frame while the clock stands still, which must be refused,
        // then moves it 17 ms, just past the 16.67 ms of a 60th, and must get one. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        while (recorder.framesWritten() < frames) {
            EXPECT_FALSE(recorder.captureFrame()) << "not before a 60th of a second";
            clock.advance(17);
            ASSERT_TRUE(recorder.captureFrame());
        }
        recorder.stopRecording();
    }

    lumora_test::FakeClock clock{1700000000000ull};
    TestScreen screen;
    std::string m_root;
};

TEST_F(SdkRecording, TenFramesOfAChangingScreenDecodeBackToTenFramesOfItsSize) {
    Reports reports;
    PzScreenRecorder recorder(&reports);
    const std::string path = m_root + "/take.mp4";
    record(recorder, path, 10);
    ASSERT_EQ(reports.failed, std::vector<std::string>{});
    ASSERT_EQ(reports.finished, std::vector<std::string>{path});
    EXPECT_FALSE(recorder.isRecording());

    VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.open(path, error)) << error;
    int frames = 0;
    std::set<int> reds;
    // Steps of 1/240 s are a quarter of a 60th, so each picture is met on its own and counted
    // once. Ten frames 17 ms apart take about 0.17 s, well inside the 2 s limit.
    for (double t = 0; t < 2.0 && !decoder.finished(t); t += 1.0 / 240) {
        if (decoder.advanceTo(t)) {
            ++frames;
            EXPECT_EQ(decoder.width(), kWidth);
            EXPECT_EQ(decoder.height(), kHeight);
            reds.insert(decoder.rgba()[0] / 20); // the colour, past the codec's rounding
        }
    }
    EXPECT_EQ(frames, 10);
    // Divided by 20, the ten levels fall into ten different groups, so asking for five leaves room
    // for loss in encoding.
    EXPECT_GE(reds.size(), 5u) << "the pictures follow the changing screen";
}

TEST_F(SdkRecording, AStartWithoutAFrameSourceOrTwiceIsRefused) {
    Reports reports;
    PzScreenRecorder recorder(&reports);
    std::string error;
    ASSERT_TRUE(recorder.startRecording(m_root + "/a.mp4", error)) << error;
    EXPECT_FALSE(recorder.startRecording(m_root + "/b.mp4", error));
    recorder.stopRecording();
    recorder.stopRecording(); // not recording: nothing more
    EXPECT_EQ(reports.finished.size(), 1u);

    // A new recorder is used here, so the refusal comes from the missing source and not from the
    // earlier recording.
    PzScreenRecorder::setFrameSource(nullptr);
    PzScreenRecorder other(&reports);
    EXPECT_FALSE(other.startRecording(m_root + "/c.mp4", error));
    EXPECT_EQ(error, "no frame source");
    EXPECT_FALSE(exists(m_root + "/c.mp4"));
}

TEST_F(SdkRecording, AFinishedRecordingIsCopiedIntoTheAlbum) {
    // Without a delegate nobody is told of the end, so the test hands the path to the facade
    // itself.
    PzScreenRecorder recorder(nullptr);
    const std::string path = m_root + "/take.mp4";
    record(recorder, path, 3);
    PzSDK::shareInstance().recordingFinished(path);
    const std::string copy = m_root + "/album/take.mp4";
    ASSERT_TRUE(exists(copy));
    struct stat album;
    ASSERT_EQ(stat((m_root + "/album").c_str(), &album), 0);
    EXPECT_EQ(album.st_mode & 0777, 0700u);
    std::ifstream a(path, std::ios::binary), b(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
}

TEST_F(SdkRecording, AnAlbumThatIsNotWritableOnlyLogsTheSavesDescription) {
    PzScreenRecorder recorder(nullptr);
    const std::string path = m_root + "/take.mp4";
    record(recorder, path, 3);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // save. A plain file at the folder's path blocks the album even for a user whom permission
    // bits would not stop.
    std::ofstream(m_root + "/album") << "a file where the album folder belongs";
    testing::internal::CaptureStderr();
    PzSDK::shareInstance().recordingFinished(path);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("The recording could not be saved: the album is not writable."), std::string::npos) << log;
    EXPECT_TRUE(exists(path)) << "the recording stays";
    std::ifstream album(m_root + "/album");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(album), {}), "a file where the album folder belongs");
}

} // namespace sdk_recording_test
