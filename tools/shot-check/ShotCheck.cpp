/*
 * Tells a painted picture from a blank or nearly blank one. fileProblem has libpng decode a file
 * to RGBA, then passes the pixels to paintedProblem, which tests size, colours and cover in that
 * order and returns the first reason to fail. No state is kept between calls.
 */
#include "ShotCheck.h"

#include <png.h>

#include <cstddef>
#include <cstring>
#include <unordered_set>

namespace shotcheck {

std::string paintedProblem(const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0) {
        return "no picture";
    }
    // Widened before multiplying, so large dimensions don't overflow int.
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (rgba.size() < pixels * 4) {
        return "no picture";
    }
    std::unordered_set<uint32_t> colours;
    size_t offClear = 0;
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t rgb =
            static_cast<uint32_t>(rgba[i * 4]) << 16 | static_cast<uint32_t>(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
        offClear += rgb != 0 ? 1 : 0;
        // Collecting stops at five colours, which already settles the test; a count that gets
        // reported is four or fewer and therefore exact.
        if (colours.size() <= static_cast<size_t>(kMinColours)) {
            colours.insert(rgb);
        }
    }
    if (colours.size() <= static_cast<size_t>(kMinColours)) {
        return "only " + std::to_string(colours.size()) + " distinct colours";
    }
    // The 5 % limit in whole numbers: of 800 pixels, 40 off black give 800 <= 800 and fail, while
    // 41 pass.
    if (offClear * 20 <= pixels) {
        return "only " + std::to_string(offClear) + " of " + std::to_string(pixels) + " pixels off the clear colour";
    }
    return std::string();
}

// The sizes are set only after a full decode, so a failed read leaves 0 x 0.
std::vector<uint8_t> readPngRgba(const std::string& path, int* width, int* height) {
    *width = 0;
    *height = 0;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return {};
    }
    // Set after the header is read, since that step fills in the file's own format; PNG_IMAGE_SIZE
    // depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    *width = static_cast<int>(image.width);
    *height = static_cast<int>(image.height);
    return rgba;
}

std::string fileProblem(const std::string& path) {
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> rgba = readPngRgba(path, &width, &height);
    if (rgba.empty()) {
        return "not a readable PNG file";
    }
    return paintedProblem(rgba, width, height);
}

} // namespace shotcheck
