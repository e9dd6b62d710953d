// An allocator that refuses large blocks while armed, so the decoder's handling
// of memory running out is tested through real allocation failures. Including
// it replaces the global operator new and delete of the test program: one
// test file per program may include it.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace roomtest {

inline std::atomic<size_t>& failFrom() {
    static std::atomic<size_t> bytes{0};
    return bytes;
}

// While it lives, every allocation of at least bytes throws std::bad_alloc.
class FailLargeAllocations {
public:
    explicit FailLargeAllocations(size_t bytes) { failFrom() = bytes; }
    ~FailLargeAllocations() { failFrom() = 0; }
    FailLargeAllocations(const FailLargeAllocations&) = delete;
    FailLargeAllocations& operator=(const FailLargeAllocations&) = delete;
};

inline void* allocate(size_t n) {
    const size_t limit = failFrom();
    void* p = (limit != 0 && n >= limit) ? nullptr : std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

}  // namespace roomtest

void* operator new(size_t n) { return roomtest::allocate(n); }
void* operator new[](size_t n) { return roomtest::allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return roomtest::allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
