// Writes the fuzz seeds into a corpus folder: http_fuzz_seeds <folder>.
#include <cstdio>
#include <string>

#include "http_fuzz_entry.h"

// The folder must exist already, since fopen does not make it. Exit code 2 means wrong usage and 1
// a failed write; seeds written before the failure stay.
int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> seeds = httpFuzzSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::string path = std::string(argv[1]) + "/seed" + std::to_string(i);
        FILE* f = fopen(path.c_str(), "wb");
        // Written by size, because a seed may contain zero bytes.
        if (!f || fwrite(seeds[i].data(), 1, seeds[i].size(), f) != seeds[i].size()) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            if (f) fclose(f);
            return 1;
        }
        fclose(f);
    }
    return 0;
}
