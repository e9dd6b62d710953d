// standin-scenario: writes the default scenario of the stand-in server.
//   standin-scenario FILE
// The build runs it to put scenario.json beside standin-server for `make run`.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "StandinDefaultScenario.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: standin-scenario FILE\n");
        return 2;
    }
    std::string text;
    try {
        text = standin::scenarioJson(standin::defaultScenario());
    } catch (const std::exception& e) {
        fprintf(stderr, "standin-scenario: %s\n", e.what());
        return 1;
    }
    // Written beside the target and renamed, so a failed run leaves no half file.
    const std::string path = argv[1];
    const std::string tmp = path + ".tmp";
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out || std::rename(tmp.c_str(), path.c_str()) != 0) {
        fprintf(stderr, "standin-scenario: cannot write %s\n", path.c_str());
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
