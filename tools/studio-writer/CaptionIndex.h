// Where the captions of a written project's pictures show, for the tests that
// check what a person reads on a screen: a text file beside a ".dtx" project
// ("Lumora.dtx" -> "Lumora.captions"), which the engine never reads. After the
// head line "studio-captions 1", one line for each line of a caption:
//   <picture file> <x> <y> <w> <h> <columns> <words>
// the ink box in the picture's pixels, w digits 0 or 1 (the columns holding
// ink), and the words in UTF-8 to the end of the line.
#pragma once

#include "CaptionText.h"

#include <map>
#include <string>
#include <vector>

namespace tessel {

class CaptionIndex {
public:
    // Caption lines by picture file name.
    using Table = std::map<std::string, std::vector<CaptionInk>>;

    // The index file of the project at projectPath.
    static std::string pathFor(const std::string& projectPath);
    static std::string text(const Table& table);
    // Throws StudioWriteError when the file cannot be written.
    static void write(const std::string& path, const Table& table);
    // False, with why naming the line, for a file that is not an index: read
    // back, it is outside input, held to the bounds a picture has.
    static bool parse(const std::string& text, Table* out, std::string* why);
    static bool read(const std::string& path, Table* out, std::string* why);
};

} // namespace tessel
