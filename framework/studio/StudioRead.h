// The guard every studio reader puts in front of a count read from a file: a
// count whose elements could not fit in the bytes left of the source ends the
// read of the whole project with one log line, so a lying or truncated file
// never makes a reader allocate or loop beyond its data. Main thread only.
#pragma once

#include <cstdint>
#include <string>

class app_ifstream;

namespace tessel {

class StudioRead {
public:
    // True when count elements of at least minBytes each fit in what is left
    // of stream; otherwise logs once (naming what) and marks the read failed.
    static bool fits(app_ifstream& stream, int64_t count, int64_t minBytes, const char* what);
    // True when the stream still holds a byte; otherwise logs once and fails.
    static bool more(app_ifstream& stream, const char* what);
    // Set once a guard refused; readers return early while it is set.
    static bool failed();
    // Starts a new project read: clears the failure.
    static void reset();
    // An int16 byte count and that many bytes (no terminator), guarded.
    static std::string readShortString(app_ifstream& stream);
    // A placed object: -1 then x, y, index as three int16s, or one 32-bit word
    // packing x+1024 (11 bits), y+1024 (11 bits) and index (10 bits).
    static void readPlacement(app_ifstream& stream, int& x, int& y, int& index);
};

} // namespace tessel
