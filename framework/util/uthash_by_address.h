// uthash for tables keyed by addresses (HASH_ADD_PTR, HASH_FIND_PTR): include
// it in place of <uthash.h>. A multiplicative hash of the address spreads the
// keys over the buckets at a fraction of the default byte-wise hash's cost,
// which every deleted node pays several times over in the scheduler and the
// action manager.
#pragma once

#include <cstdint>
#include <cstring>

#define HASH_FUNCTION(keyptr, keylen, hashv)                                                                           \
    do {                                                                                                               \
        uint64_t key_ = 0;                                                                                             \
        std::memcpy(&key_, (keyptr), (keylen) < sizeof(key_) ? (keylen) : sizeof(key_));                              \
        (hashv) = static_cast<unsigned>((key_ * 0x9E3779B97F4A7C15ull) >> 32);                                         \
    } while (0)
#include <uthash.h>
