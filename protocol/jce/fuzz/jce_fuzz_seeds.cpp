// Writes the fuzz seeds into a corpus folder: jce_fuzz_seeds <folder>.
#include "jce_fuzz_entry.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> seeds = jceFuzzSeeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::string path = std::string(argv[1]) + "/seed" + std::to_string(i);
        FILE* f = fopen(path.c_str(), "wb");
        if (!f || fwrite(seeds[i].data(), 1, seeds[i].size(), f) != seeds[i].size()) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        fclose(f);
    }
    return 0;
}
