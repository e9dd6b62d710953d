// The fuzz entry over the codec's own decoding of outside JCE input: the room
// records, nested records and containers, skipping, and the room frame
// decoder. Shared by the libFuzzer target and the deterministic replay test.
// The game's records and frames are fuzzed beside the game's protocol client.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Decodes data every way; aborts when a decoded record does not encode back
// to a stable form. Decode errors are expected and swallowed.
void jceFuzzOne(const uint8_t* data, size_t size);

// Valid encodings to start from: nested, containers, long strings, room frames.
std::vector<std::string> jceFuzzSeeds();
