// The game's process: the platform shell runs the root object made by XAPP().
// The game takes its own options out first; the shell refuses any it does not know.
#include <vector>

#include "LMGameSystem.h"
#include "app_shell.h"

int main(int argc, char** argv) {
    std::vector<char*> shellArgs = tessel::LMGameSystem::setLaunchArguments(argc, argv);
    return appMain(static_cast<int>(shellArgs.size()) - 1, shellArgs.data(), XAPP);
}
