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

// Small ".dtx" files that make a reader create far more than their size:
// layout placements copying a deep sprite, tables and layers whose elements
// read no bytes, tweens over large frames, and a scene whose copy for a window
// copies many elements. Each load (or that copy) must stop at its budget.
struct StudioHostile {
    const char* name;
    std::string bytes;
    bool copyOnly;  // the load fits; scene 0 copied for a window must stop
};
std::vector<StudioHostile> studioHostileProjects();

// The libFuzzer target's budget (StudioRead::setBudgetScale), far below the
// real one so that an input filling it costs milliseconds, not a fifth of a
// second, and the projects of each hostile kind sized to stop at the same
// guard under it, as seeds.
const int64_t kStudioFuzzBudgetFloor = int64_t(32) << 10;
const int64_t kStudioFuzzBudgetPerSourceByte = 2;
std::vector<StudioHostile> studioFuzzBudgetHostileProjects();
