/*
 * Reports a failed check on stderr, then aborts unless NDEBUG is defined, in which case false lets
 * the caller back out.
 */
#include "XAPPAssert.h"

#include <cstdio>
#include <cstdlib>

namespace tessel {

bool xappAssertFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "Assert failed: %s, in %s:%d\n", condition, file, line);
#ifndef NDEBUG
    std::abort();
#else
    return false;
#endif
}

} // namespace tessel
