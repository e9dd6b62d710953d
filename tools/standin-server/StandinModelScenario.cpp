/*
 * Gives each listed command, 263 to 278 among them, one entry with only its command set and the
 * rest at defaults.
 */
#include "StandinModelScenario.h"

namespace standin {

std::vector<ScenarioEntry> modelRequestScenario() {
    std::vector<uint32_t> cmds = {246, 260, 173, 71, 280};
    for (uint32_t cmd = 263; cmd <= 278; ++cmd)
        cmds.push_back(cmd);
    std::vector<ScenarioEntry> entries;
    for (uint32_t cmd : cmds) {
        ScenarioEntry e;
        e.cmd = cmd;
        entries.push_back(e);
    }
    return entries;
}

}  // namespace standin
