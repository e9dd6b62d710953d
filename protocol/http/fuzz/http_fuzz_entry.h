// One fuzz input through the decoders of what servers and progress files
// send us: the reply head parser (fed in two pieces), the chunked body
// decoder and the progress file header reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

void httpFuzzOne(const uint8_t* data, size_t size);
std::vector<std::string> httpFuzzSeeds();
