// The fuzz entry over every decoder of outside JCE input: the configuration
// record, the client-info record, the room records and the room frame
// decoder. Shared by the libFuzzer target and the deterministic replay test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Decodes data every way; aborts when a decoded record does not encode back
// to a stable form. Decode errors are expected and swallowed.
void jceFuzzOne(const uint8_t* data, size_t size);

// Valid encodings to start from: nested, containers, long strings, frames.
std::vector<std::string> jceFuzzSeeds();
