// The SDK's own folder below the data root and its small private files: the
// user defaults and the installation identifier live there.
#pragma once

#include <cstddef>
#include <string>

// Data root + "/sdk", made 0700 when missing; empty (with a log line) when it
// cannot be made.
std::string sdkDataFolder();

// Writes bytes to a 0600 temporary file beside path (created exclusively, never
// through a link), flushes it and renames it over path. False with a log line.
bool sdkWriteFileAtomically(const std::string& path, const std::string& bytes);

// Reads a regular file of at most limit bytes without following a link, through
// the platform's read-back guard. False when it is missing (silently) or
// unreadable, a link, not a regular file or too large (logged).
bool sdkReadSmallFile(const std::string& path, std::string& out, size_t limit);
