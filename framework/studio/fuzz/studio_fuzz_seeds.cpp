// Writes the fuzz seeds into a folder (the corpus of the short fuzz run).
#include <cstdio>
#include <string>
#include <vector>

#include "studio_fuzz_entry.h"

// The folder must exist, since fopen creates only the file. The first file that cannot be opened
// ends the run with 1 and leaves the earlier seeds in place.
int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : ".";
    int n = 0;
    std::vector<std::string> seeds = studioFuzzSeeds();
    for (const StudioHostile& hostile : studioHostileProjects()) {
        seeds.push_back(hostile.bytes);
    }
    for (const StudioHostile& hostile : studioFuzzBudgetHostileProjects()) {
        seeds.push_back(hostile.bytes);
    }
    for (const std::string& seed : seeds) {
        const std::string path = dir + "/seed" + std::to_string(n++);
        FILE* f = fopen(path.c_str(), "wb");
        if (!f) {
            return 1;
        }
        // Seeds contain zero bytes, so the length comes from size().
        fwrite(seed.data(), 1, seed.size(), f);
        fclose(f);
    }
    return 0;
}
