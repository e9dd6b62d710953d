// The fuzz entry over the studio project reader: the ".dtx" body and the
// ".xdt" sections (embedded images) read from arbitrary bytes, then every
// loaded object copied and stepped as a screen would. Shared by the libFuzzer
// target and the deterministic replay test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

void studioFuzzOne(const uint8_t* data, size_t size);

// Valid projects to start from: every record type at several versions.
std::vector<std::string> studioFuzzSeeds();
