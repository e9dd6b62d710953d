// The fuzz entry over the game's reply path: the first byte of an input picks
// the record decoders (the configuration, the client information, the reply
// frame and every reply record and local file, each checked to re-encode
// stably) or the reply dispatch (a routed command id, a status and the reply
// data fed to ProtocolData::parseResponse on a small model of a player).
// Shared by the libFuzzer target and the deterministic replay test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Aborts on a finding: a decoded record that does not re-encode stably, or a
// reply whose result is not one the dispatcher may give. Decode errors are
// expected and contained.
void replyFuzzOne(const uint8_t* data, size_t size);

// Valid inputs to start from: for the record decoders, for the dispatch, and both.
std::vector<std::string> replyFuzzRecordSeeds();
std::vector<std::string> replyFuzzDispatchSeeds();
std::vector<std::string> replyFuzzSeeds();
// Dispatch inputs of every seed reply once per number 0, 1, -1, INT32_MIN and
// INT32_MAX, that number in every field of its records that takes it (and in the
// numbers of its notify); part of replyFuzzSeeds.
std::vector<std::string> replyFuzzEndNumberSeeds();
