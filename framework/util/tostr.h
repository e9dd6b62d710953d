// Number to text with the default stream formatting.
#pragma once

#include <sstream>
#include <string>

namespace tessel {

template <typename T> std::string tostr(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace tessel
