// The game's process: the platform shell runs the root object made by XAPP().
#include "LMGameSystem.h"
#include "app_shell.h"

int main(int argc, char** argv) {
    tessel::LMGameSystem::setLaunchArguments(argc, argv); // --gate-url= and --gate-port=
    return appMain(argc, argv, XAPP);
}
