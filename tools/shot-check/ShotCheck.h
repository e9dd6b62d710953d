// Whether a picture shows a painted screen: the check every kept screenshot of
// the screen tests passes, and the one CI makes of the run command's picture.
// Pure functions over RGBA rows; the PNG reader uses libpng's simple API.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace shotcheck {

// A painted screen has more than this many distinct colours.
constexpr int kMinColours = 4;

// Empty when the RGBA picture (rows from the top) counts as painted: more than
// kMinColours distinct colours and more than 5 % of its pixels off the clear
// colour (black); else why not.
std::string paintedProblem(const std::vector<uint8_t>& rgba, int width, int height);

// A PNG file read back as RGBA rows from the top; empty when it cannot be read.
std::vector<uint8_t> readPngRgba(const std::string& path, int* width, int* height);

// Reads the PNG file and checks it: empty when painted, else why not.
std::string fileProblem(const std::string& path);

} // namespace shotcheck
