// Precondition checks for caller errors. A failed check writes the condition
// and the source file to stderr; debug builds then stop, release builds skip
// the offending call (the check answers false and the caller returns).
#pragma once

namespace tessel {

bool xappAssertFailed(const char* condition, const char* file, int line);

} // namespace tessel

// Usage: if (!XAPP_CHECK(index < data->num, "index < data->num")) return nullptr;
#define XAPP_CHECK(cond, text) ((cond) ? true : ::tessel::xappAssertFailed(text, __FILE__, __LINE__))
