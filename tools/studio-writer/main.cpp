// studio-writer <manifest.json> <out dir>: writes the project the manifest
// describes into the folder, as ".dtx" with its res/ images or as ".xdt" with
// its chunk files, by the extension of the manifest's "name".
#include "StudioManifest.h"
#include "StudioWriter.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: studio-writer <manifest.json> <out dir>\n");
        return 2;
    }
    try {
        std::string name;
        tessel::StudioProject project = tessel::StudioManifest::load(argv[1], &name);
        std::filesystem::path out = std::filesystem::path(argv[2]) / name;
        std::filesystem::create_directories(out.parent_path());
        tessel::StudioWriter(project).writeFile(out.string());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "studio-writer: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
