/*
 * Turns a table of caption ink boxes into line-based text and back. Writing goes from write
 * through text to the file; reading goes from read, which checks the file's kind and size, to
 * parse, which checks each line before it enters the table. The two directions share the head line
 * and the field order, so a change to one needs the same change in the other. Failed writes throw,
 * while failed reads return false and fill why.
 */
#include "CaptionIndex.h"

#include "StudioBytes.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace tessel {

namespace {

const char* const kHead = "studio-captions 1";
// A picture is at most 4096 pixels a side; an index of the demo's some thousand
// captions is a few hundred kilobytes.
constexpr long long kMaxSide = 4096;
constexpr long long kMaxFileBytes = 32LL * 1024 * 1024;

bool plainName(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass; as negative chars they would compare below the
    // space and be refused.
    for (unsigned char c : name)
        if (c <= ' ')
            return false;
    return true;
}

bool number(std::istringstream& in, long long low, long long high, int* out) {
    long long v = 0;
    // Checked while still long long, so the cast to int cannot lose bits; on failure *out is left
    // alone.
    if (!(in >> v) || v < low || v > high)
        return false;
    *out = static_cast<int>(v);
    return true;
}

} // namespace

std::string CaptionIndex::pathFor(const std::string& projectPath) {
    const size_t slash = projectPath.rfind('/');
    const size_t dot = projectPath.rfind('.');
    // A dot counts only after the last slash: "v1.2/demo" becomes "v1.2/demo.captions", not
    // "v1.captions".
    const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasDot ? projectPath.substr(0, dot) : projectPath) + ".captions";
}

std::string CaptionIndex::text(const Table& table) {
    std::string out = std::string(kHead) + "\n";
    // The map iterates in name order, so equal tables give identical text.
    for (const auto& entry : table) {
        for (const CaptionInk& line : entry.second) {
            out += entry.first + " " + std::to_string(line.x) + " " + std::to_string(line.y) + " " +
                   std::to_string(line.w) + " " + std::to_string(line.h) + " ";
            for (uint8_t c : line.columns)
                out += c != 0 ? '1' : '0';
            out += " " + line.utf8 + "\n";
        }
    }
    return out;
}

void CaptionIndex::write(const std::string& path, const Table& table) {
    const std::string bytes = text(table);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw StudioWriteError("cannot write " + path);
}

bool CaptionIndex::parse(const std::string& text, Table* out, std::string* why) {
    // After a failure the table still holds the lines accepted before the bad one.
    out->clear();
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHead) {
        *why = std::string("the first line is not \"") + kHead + "\"";
        return false;
    }
    for (int n = 2; std::getline(lines, line); ++n) {
        if (line.empty())
            continue;
        std::istringstream in(line);
        std::string name, columns;
        CaptionInk ink;
        const bool fields = static_cast<bool>(in >> name) && number(in, 0, kMaxSide - 1, &ink.x) &&
                            number(in, 0, kMaxSide - 1, &ink.y) && number(in, 1, kMaxSide, &ink.w) &&
                            number(in, 1, kMaxSide, &ink.h) && static_cast<bool>(in >> columns);
        // Fields in range can still overrun together: x 4000 with w 97 ends at 4097 and is
        // refused.
        if (!fields || !plainName(name) || ink.x + ink.w > kMaxSide || ink.y + ink.h > kMaxSide ||
            columns.size() != static_cast<size_t>(ink.w) || columns.find_first_not_of("01") != std::string::npos) {
            *why = "line " + std::to_string(n) + " is not <picture> <x> <y> <w> <h> <columns> <words>";
            return false;
        }
        for (char c : columns)
            ink.columns.push_back(c == '1' ? 1 : 0);
        // Takes the rest of the line, inner spaces included; with nothing but blanks left, utf8
        // stays empty and is refused below.
        std::getline(in >> std::ws, ink.utf8);
        if (ink.utf8.empty()) {
            *why = "line " + std::to_string(n) + " has no words";
            return false;
        }
        (*out)[name].push_back(ink);
    }
    return true;
}

bool CaptionIndex::read(const std::string& path, Table* out, std::string* why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *why = path + " is not a file";
        return false;
    }
    // Checked before the whole file is loaded into memory.
    if (st.st_size > kMaxFileBytes) {
        *why = path + " is larger than a caption index can be";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) {
        *why = "cannot read " + path;
        return false;
    }
    if (!parse(bytes.str(), out, why)) {
        *why = path + ": " + *why;
        return false;
    }
    return true;
}

} // namespace tessel
