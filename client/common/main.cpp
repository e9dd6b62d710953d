// The game's process: the platform shell runs the root object made by XAPP().
// The game takes its own options out first; the shell refuses any it does not know.
// The publisher SDK's bridge is installed before XAPP() makes the root, which
// reads its platform id once and so takes the SDK login; programs that make the
// root without this main keep the bridge they installed (the own-account road).
#include <vector>

#include "LMGameSystem.h"
#include "PzGameSdk.h"
#include "app_shell.h"

int main(int argc, char** argv) {
    std::vector<char*> shellArgs = tessel::LMGameSystem::setLaunchArguments(argc, argv);
    tessel::PzGameSdk::install();
    return appMain(static_cast<int>(shellArgs.size()) - 1, shellArgs.data(), XAPP);
}
