// The game replies of the league, city battle, task, gift, event, shop,
// social, login, soul, beauty and honour commands, for the fuzz entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Decodes data as each of those replies; aborts when a decoded reply does not
// encode back to a stable form.
void fuzzReplyRecords(const uint8_t* data, size_t size);

// Valid encodings of the larger of those replies.
std::vector<std::string> fuzzReplyRecordSeeds();
