/*
 * Copies a C string minus its spaces; out may equal in, as writes never overtake reads.
 */
#include "CNetUtility.h"

namespace tessel {

bool CNetUtility::trim(const char* in, char* out) {
    if (!in || !out) return false;
    for (; *in; ++in) {
        if (*in != ' ') *out++ = *in;
    }
    *out = '\0';
    return true;
}

}  // namespace tessel
