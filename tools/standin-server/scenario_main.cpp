// standin-scenario: writes a named scenario of the stand-in server.
//   standin-scenario [default|play|play-guides|play-league|play-levelup|play-citybattle|play-extremes] FILE
// The build runs it to put scenario.json (the default), play.json (what
// `make run` serves), play-guides.json, play-league.json, play-levelup.json,
// play-citybattle.json and, in a build with the tests, play-extremes.json beside
// standin-server.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "StandinDefaultScenario.h"
#include "StandinPlayCityBattleScenario.h"
#include "StandinPlayGuidesScenario.h"
#include "StandinPlayLeagueScenario.h"
#include "StandinPlayLevelUpScenario.h"
#include "StandinPlayScenario.h"
#if STANDIN_PLAY_EXTREMES
#include "StandinPlayExtremesScenario.h"
#endif

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        fprintf(stderr, "usage: standin-scenario [default|play|play-guides|play-league|play-levelup|play-citybattle|"
                        "play-extremes] FILE\n");
        return 2;
    }
    const std::string name = argc == 3 ? argv[1] : "default";
    const std::string path = argv[argc - 1];
    std::string text;
    try {
        if (name == "default") {
            text = standin::scenarioJson(standin::defaultScenario());
        } else if (name == "play") {
            text = standin::scenarioJson(standin::playScenario(), standin::playScenarioRules());
        } else if (name == "play-guides") {
            text = standin::scenarioJson(standin::playGuidesScenario(), standin::playScenarioRules());
        } else if (name == "play-league") {
            text = standin::scenarioJson(standin::playLeagueScenario(), standin::playScenarioRules());
        } else if (name == "play-levelup") {
            text = standin::scenarioJson(standin::playLevelUpScenario(), standin::playScenarioRules());
        } else if (name == "play-citybattle") {
            text = standin::scenarioJson(standin::playCityBattleScenario(), standin::playCityBattleScenarioRules());
#if STANDIN_PLAY_EXTREMES
        } else if (name == "play-extremes") {
            text = standin::scenarioJson(standin::playExtremesScenario(), standin::playScenarioRules());
#endif
        } else {
            fprintf(stderr, "standin-scenario: no scenario named %s\n", name.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        fprintf(stderr, "standin-scenario: %s\n", e.what());
        return 1;
    }
    // Written beside the target and renamed, so a failed run leaves no half file.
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
