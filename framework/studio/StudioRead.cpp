/*
 * Readers of studio data call these guards before they allocate or loop, and all of them share the
 * file-level state below. Creating a Budget clears the failure flag and sets the allowance,
 * addSource widens it, and charge draws from it. The first refusal by fits, more or charge sets
 * g_failed, after which those three refuse while a budget lives, until the flag is reset or an
 * ending budget restores it. The string and placement readers at the end use the same stream.
 */
#include "StudioRead.h"

#include <algorithm>

#include "app_file.h"
#include "app_os.h"

namespace tessel {

namespace {
bool g_failed = false;
bool g_quiet = false;
bool g_budgetAlive = false;
int64_t g_budgetTotal = 0;
int64_t g_budgetLeft = 0;
int64_t g_budgetFloor = StudioRead::kBudgetFloor;
int64_t g_budgetPerSourceByte = StudioRead::kBudgetPerSourceByte;

// Logs only on the change from good to failed, so one bad count yields one line even when many
// readers give up after it.
void failOnce(const char* what, int64_t count, int left) {
    if (!g_failed && !g_quiet) {
        appLog("studio project: %s (%lld) exceeds the %d bytes left; the rest is not read", what,
               static_cast<long long>(count), left);
    }
    g_failed = true;
}
} // namespace

// The initialisers save the outer read's state before the body overwrites it. g_budgetAlive has to
// be set before addSource, which ignores its bytes otherwise. With the default scale, 1,000 source
// bytes give 8,388,608 + 320,000 bytes.
StudioRead::Budget::Budget(int64_t sourceBytes)
    : m_bOuterAlive(g_budgetAlive), m_bOuterFailed(g_failed), m_bOuterQuiet(g_quiet), m_bKeepOuterFailure(false),
      m_nOuterTotal(g_budgetTotal), m_nOuterLeft(g_budgetLeft) {
    reset();
    g_budgetAlive = true;
    g_budgetTotal = g_budgetFloor;
    g_budgetLeft = g_budgetFloor;
    addSource(sourceBytes);
}

StudioRead::Budget::Budget(int64_t sourceBytes, int64_t spent, bool quiet) : Budget(sourceBytes) {
    m_bKeepOuterFailure = true;
    g_quiet = g_quiet || quiet;
    // Only the remainder shrinks, so spent() counts the earlier bytes too and can be carried into
    // the next budget of the series. Overspending stops at 0.
    g_budgetLeft = spent > 0 ? std::max<int64_t>(g_budgetLeft - spent, 0) : g_budgetLeft;
}

void StudioRead::setBudgetScale(int64_t floor, int64_t perSourceByte) {
    // Within 2^31 each, the budget's sums stay far inside 64 bits.
    const int64_t most = int64_t(1) << 31;
    g_budgetFloor = std::min(std::max<int64_t>(floor, 0), most);
    g_budgetPerSourceByte = std::min(std::max<int64_t>(perSourceByte, 0), most);
}

StudioRead::Budget::~Budget() {
    g_quiet = m_bOuterQuiet;
    // An outer read continues with its own numbers and its own failure flag; what the inner read
    // charged or failed on does not reach it.
    if (m_bOuterAlive) {
        g_budgetAlive = true;
        g_budgetTotal = m_nOuterTotal;
        g_budgetLeft = m_nOuterLeft;
        g_failed = m_bOuterFailed;
        return;
    }
    g_budgetAlive = false;
    // With no outer read the failure outlives the budget, so the caller can still ask failed()
    // afterwards.
    g_failed = g_failed || (m_bKeepOuterFailure && m_bOuterFailed);
}

int64_t StudioRead::spent() {
    return g_budgetAlive ? g_budgetTotal - g_budgetLeft : 0;
}

void StudioRead::addSource(int64_t bytes) {
    if (g_budgetAlive && bytes > 0) {
        g_budgetTotal += bytes * g_budgetPerSourceByte;
        g_budgetLeft += bytes * g_budgetPerSourceByte;
    }
}

bool StudioRead::charge(int64_t bytes, const char* what) {
    if (!g_budgetAlive) {
        return true;
    }
    if (g_failed) {
        return false;
    }
    if (bytes > g_budgetLeft) {
        if (!g_quiet) {
            appLog(
                "studio project: %s (%lld bytes) would pass the %lld-byte memory budget of the read; the rest is not "
                "read",
                what, static_cast<long long>(bytes), static_cast<long long>(g_budgetTotal));
        }
        g_failed = true;
        return false;
    }
    g_budgetLeft -= bytes < 0 ? 0 : bytes;
    return true;
}

bool StudioRead::fits(app_ifstream& stream, int64_t count, int64_t minBytes, const char* what) {
    if (g_failed) {
        return false;
    }
    if (count <= 0) {
        return true;
    }
    const int left = stream.available();
    // With 10 bytes left, 3 elements of at least 4 bytes need 12 and are refused. A minimum below
    // 1 counts as 1.
    if (count * (minBytes < 1 ? 1 : minBytes) > left) {
        failOnce(what, count, left);
        return false;
    }
    return true;
}

bool StudioRead::more(app_ifstream& stream, const char* what) {
    if (g_failed) {
        return false;
    }
    if (stream.available() <= 0) {
        failOnce(what, 1, 0);
        return false;
    }
    return true;
}

bool StudioRead::failed() {
    return g_failed;
}

void StudioRead::reset() {
    g_failed = false;
}

std::string StudioRead::readShortString(app_ifstream& stream) {
    short count = 0;
    stream >> count;
    // The length is checked against the stream before it is charged, so a false length costs no
    // budget.
    if (count <= 0 || !fits(stream, count, 1, "string length") || !charge(count, "string")) {
        return std::string();
    }
    std::string bytes(static_cast<size_t>(count), '\0');
    // Trims the string to what the stream really delivered.
    bytes.resize(static_cast<size_t>(stream.read(&bytes[0], count)));
    return bytes;
}

void StudioRead::skipShortString(app_ifstream& stream) {
    short count = 0;
    stream >> count;
    if (count > 0 && fits(stream, count, 1, "string length")) {
        skipBytes(stream, count);
    }
}

void StudioRead::skipBytes(app_ifstream& stream, int64_t count) {
    char sink[256];
    while (count > 0) {
        const int step = static_cast<int>(std::min<int64_t>(count, sizeof(sink)));
        if (stream.read(sink, step) != step) {
            return;
        }
        count -= step;
    }
}

void StudioRead::readPlacement(app_ifstream& stream, int& x, int& y, int& index) {
    int w = 0;
    stream >> w;
    if (w == -1) {
        short sx = 0, sy = 0, si = 0;
        stream >> sx;
        stream >> sy;
        stream >> si;
        x = sx;
        y = sy;
        index = si;
    } else {
        // Unsigned, so the shift brings in zeros. 0x80100005 gives 1024, 1024 and 5, which is x 0,
        // y 0, index 5. The word with all bits set is taken as the -1 marker, so 1023, 1023, 1023
        // needs the long form.
        const uint32_t u = static_cast<uint32_t>(w);
        x = static_cast<int>(u >> 21) - 1024;
        y = static_cast<int>((u >> 10) & 0x7FF) - 1024;
        index = static_cast<int>(u & 0x3FF);
    }
}

} // namespace tessel
