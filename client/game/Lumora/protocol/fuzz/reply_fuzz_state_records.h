// The game replies of the change-notice, campaign, general, equipment, secret
// book, robbery, sect contest and tournament commands, and the local files
// of the remembered account, settings, local markers and tournament caches,
// for the fuzz entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Decodes data as one of those replies or files, picked by the first byte;
// aborts when a decoded record does not encode back to a stable form.
void fuzzStateRecords(const uint8_t* data, size_t size);

// Valid encodings of the larger of those replies, behind their selector byte.
std::vector<std::string> fuzzStateRecordSeeds();
