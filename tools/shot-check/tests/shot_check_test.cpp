// The painted-screen check on pictures and, through `shot-check`, on files:
// what CI reads to tell a run that drew the game from one that drew nothing.
#include <gtest/gtest.h>

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ShotCheck.h"

namespace {

// 40 x 20 makes 800 pixels, so 5 % is exactly 40 and a row can sit right on the limit.
constexpr int kW = 40;
constexpr int kH = 20;

// A black picture whose first `painted` pixels take one of `colours` colours in turn.
std::vector<uint8_t> picture(int painted, int colours) {
    std::vector<uint8_t> rgba(static_cast<size_t>(kW * kH) * 4, 0);
    for (int i = 0; i < painted; ++i) {
        // Counting from 1 and the fixed blue of 90 keep painted pixels off black. Up to six
        // colours fit without wrapping, as red reaches 40 * 6 = 240.
        const int c = 1 + i % colours;
        rgba[static_cast<size_t>(i) * 4] = static_cast<uint8_t>(40 * c);
        rgba[static_cast<size_t>(i) * 4 + 1] = static_cast<uint8_t>(20 * c);
        rgba[static_cast<size_t>(i) * 4 + 2] = 90;
        rgba[static_cast<size_t>(i) * 4 + 3] = 255;
    }
    // The rest stays black but opaque, so the cover test sees it as clear colour.
    for (size_t i = static_cast<size_t>(painted); i < static_cast<size_t>(kW * kH); ++i)
        rgba[i * 4 + 3] = 255;
    return rgba;
}

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = kW;
    image.height = kH;
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are tightly packed.
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

int runShotCheck(const std::string& path) {
    const std::string command = std::string(SHOT_CHECK_EXE) + " '" + path + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself; -1 stands for a run that did
    // not exit normally and matches no expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Rows sit on or near each limit: four colours fail even at full cover, and 40 painted pixels fail
// although black makes six colours. A third is 266 pixels, well past 5 %. The short buffer has 16
// bytes where 3200 are needed.
TEST(ShotCheck, PicturesCountAsPaintedOnlyWithColoursAndCover) {
    const int all = kW * kH;
    struct Row {
        const char* what;
        std::vector<uint8_t> rgba;
        const char* problem; // a word of the answer; null when painted
    } rows[] = {
        {"all black", picture(0, 1), "distinct colours"},
        {"four colours over everything", picture(all, 4), "distinct colours"},
        {"five colours over 5 % exactly", picture(all / 20, 5), "pixels off the clear colour"},
        {"five colours over a third", picture(all / 3, 5), nullptr},
        {"a short buffer", std::vector<uint8_t>(16, 255), "no picture"},
    };
    for (const Row& row : rows) {
        const std::string got = shotcheck::paintedProblem(row.rgba, kW, kH);
        // Null is tested first because find must not be given a null pointer.
        if (row.problem == nullptr)
            EXPECT_EQ(got, "") << row.what;
        else
            EXPECT_NE(got.find(row.problem), std::string::npos) << row.what << ": " << got;
    }
}

TEST(ShotCheck, TheProgramFailsOnAnUnpaintedMissingOrBrokenFile) {
    // The process id keeps runs at the same time out of each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("shot-check-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string painted = (dir / "painted.png").string();
    const std::string black = (dir / "black.png").string();
    const std::string broken = (dir / "broken.png").string();
    ASSERT_TRUE(writePng(painted, picture(kW * kH / 2, 6)));
    ASSERT_TRUE(writePng(black, picture(0, 1)));
    std::filesystem::copy_file(painted, broken);
    // 40 bytes keep the PNG signature and header chunk but cut off the picture, so the file starts
    // like a PNG and still can't be decoded.
    std::filesystem::resize_file(broken, 40);

    EXPECT_EQ(shotcheck::fileProblem(painted), "");
    EXPECT_EQ(runShotCheck(painted), 0);
    // Expecting exactly 1 also tells a rejected picture from a usage error, which exits with 2.
    EXPECT_EQ(runShotCheck(black), 1);
    EXPECT_EQ(runShotCheck(broken), 1);
    EXPECT_EQ(runShotCheck((dir / "missing.png").string()), 1);
    std::filesystem::remove_all(dir);
}

} // namespace
