// The seeds tools' main: writes each seed as <folder>/seed<N>. Header-only.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// argv: the program and the corpus folder. 0 when every seed was written.
inline int jceFuzzWriteSeeds(int argc, char** argv, const std::vector<std::string>& seeds) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    for (size_t i = 0; i < seeds.size(); ++i) {
        const std::string path = std::string(argv[1]) + "/seed" + std::to_string(i);
        FILE* f = fopen(path.c_str(), "wb");
        bool written = f != nullptr && fwrite(seeds[i].data(), 1, seeds[i].size(), f) == seeds[i].size();
        if (f != nullptr && fclose(f) != 0)
            written = false;
        if (!written) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
