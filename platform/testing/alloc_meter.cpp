#include "alloc_meter.h"

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define LUMORA_HAVE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_HAVE_ASAN 1
#endif
#endif

#ifdef LUMORA_HAVE_ASAN
// The sanitizer runtime's allocator interface; gcc ships no header for it.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                              void (*freeHook)(const volatile void*));
}
#endif

namespace lumora_test {
namespace {

std::atomic<int64_t> g_live{0};
std::atomic<int64_t> g_peak{0};
std::atomic<bool> g_on{false};

#ifdef LUMORA_HAVE_ASAN
// Blocks allocated while the meter runs, so that frees of older blocks are not
// subtracted. The hooks may not allocate: a fixed open-addressed table. A block
// that finds no slot is counted and never subtracted, which can only raise the peak.
constexpr size_t kSlots = size_t(1) << 18;
constexpr size_t kProbe = 64;
constexpr uintptr_t kEmpty = 0, kGone = 1;
std::atomic<uintptr_t> g_keys[kSlots];
std::atomic<int64_t> g_sizes[kSlots];

size_t slotOf(uintptr_t key) { return static_cast<size_t>((key >> 4) * 0x9E3779B97F4A7C15ull) & (kSlots - 1); }

void remember(uintptr_t key, int64_t size) {
    size_t at = slotOf(key);
    for (size_t i = 0; i < kProbe; ++i, at = (at + 1) & (kSlots - 1)) {
        uintptr_t expected = kEmpty;
        if (g_keys[at].compare_exchange_strong(expected, key)) {
            g_sizes[at].store(size);
            return;
        }
    }
}

int64_t forget(uintptr_t key) {
    size_t at = slotOf(key);
    for (size_t i = 0; i < kProbe; ++i, at = (at + 1) & (kSlots - 1)) {
        uintptr_t seen = g_keys[at].load();
        if (seen == kEmpty) return 0;
        if (seen == key && g_keys[at].compare_exchange_strong(seen, kGone)) return g_sizes[at].load();
    }
    return 0;
}

void onMalloc(const volatile void* p, size_t size) {
    if (!g_on.load(std::memory_order_relaxed) || p == nullptr) return;
    remember(reinterpret_cast<uintptr_t>(p), static_cast<int64_t>(size));
    int64_t now = g_live.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
    int64_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

void onFree(const volatile void* p) {
    if (!g_on.load(std::memory_order_relaxed) || p == nullptr) return;
    g_live.fetch_sub(forget(reinterpret_cast<uintptr_t>(p)));
}

struct HookInstaller {
    HookInstaller() { __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree); }
};
#endif

}  // namespace

AllocMeter::AllocMeter() {
#ifdef LUMORA_HAVE_ASAN
    static HookInstaller installed;
    (void)installed;
    for (auto& k : g_keys) k.store(kEmpty);
#endif
    g_live = 0;
    g_peak = 0;
    g_on = true;
}

AllocMeter::~AllocMeter() { g_on = false; }

bool AllocMeter::available() {
#ifdef LUMORA_HAVE_ASAN
    return true;
#else
    return false;
#endif
}

std::size_t AllocMeter::peakBytes() const { return static_cast<std::size_t>(g_peak.load()); }

std::size_t AllocMeter::liveBytes() const { return static_cast<std::size_t>(g_live.load()); }

}  // namespace lumora_test
