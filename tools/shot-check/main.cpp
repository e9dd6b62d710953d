// shot-check FILE...: exits 0 when every PNG file shows a painted screen, else
// names each that does not and why, and exits 1. CI runs it on the picture of
// the headless run command.
#include <cstdio>
#include <string>

#include "ShotCheck.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shot-check FILE.png...\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string problem = shotcheck::fileProblem(argv[i]);
        if (problem.empty()) {
            std::printf("shot-check: %s is painted\n", argv[i]);
        } else {
            std::fprintf(stderr, "shot-check: %s is not painted: %s\n", argv[i], problem.c_str());
            status = 1;
        }
    }
    return status;
}
