// Splitting a text at any of a set of delimiter characters, into texts or into
// int32 numbers read the way a standard stream reads them. Header only; any thread.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace tessel {

// Text to T. For int32: leading blanks, an optional sign and digits up to the first
// other character; a text without a number gives 0, and one out of range the nearest
// end of the int32 range (what stream extraction stores on overflow).
template <typename T> struct strto1;

template <> struct strto1<int32_t> {
    int32_t operator()(const std::string& text) const {
        std::istringstream in(text.empty() ? std::string("0") : text);
        int32_t value = 0;
        in >> value;
        return value;
    }
};

template <> struct strto1<std::string> {
    std::string operator()(const std::string& text) const { return text; }
};

// The pieces between delimiters, in order. Without keepEmpty an empty piece is dropped
// (the test is on the text, before any conversion), so a trailing delimiter adds nothing.
template <typename T> std::vector<T> splitStr(const std::string& text, const std::string& delimiters, bool keepEmpty) {
    std::vector<T> out;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type found = text.find_first_of(delimiters, start);
        std::string piece;
        if (found != std::string::npos)
            piece = text.substr(start, found - start);
        else if (start < text.size())
            piece = text.substr(start);
        if (keepEmpty || !piece.empty())
            out.push_back(strto1<T>()(piece));
        if (found == std::string::npos)
            break;
        start = found + 1;
    }
    return out;
}

} // namespace tessel
