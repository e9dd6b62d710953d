// Whole-file reads and writes under the data root. Every write goes to a temporary
// file beside the target, is flushed to disk and then renamed over the target, so a
// crash or a failed write leaves the old file whole. Main thread.
#pragma once

#include <string>

namespace tessel {

// Replaces path's contents with bytes; false (old file untouched) on any failure.
bool writeFileAtomic(const std::string& path, const std::string& bytes);
// Empties out, then reads the whole file through the platform's read-back guard:
// false when it is missing, not a regular file, over kAppReadBackLimit bytes or
// not read whole (each but the first with one log line).
bool readWholeFile(const std::string& path, std::string& out);

// Plain text files: an empty text writes nothing and answers false.
bool saveTxtToFile(const std::string& path, const std::string& text);
// True when the file opened and out is not empty.
bool loadTxtFromFile(const std::string& path, std::string& out);

} // namespace tessel
