// Scenario entries kept in a file between processes: a scenario that takes a
// sanitized test process a large share of its run to build (play's records,
// configuration and their encoding) is built by the first process of a program
// and read back by the others. A file answers only the program that wrote it:
// it carries a stamp of that executable, so a relinked program builds afresh.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StandinScenarioWriter.h"

namespace standin {

// The entries with every field, in order, after the stamp, in a compact binary form.
std::string entriesBytes(const std::vector<ScenarioEntry>& entries, const std::string& stamp);

// Reads what entriesBytes wrote under the same stamp. False, with out left empty,
// for another stamp, a cut or overlong file, or an unknown fault name.
bool entriesFromBytes(const std::string& bytes, const std::string& stamp, std::vector<ScenarioEntry>& out);

// The entries read from path when it holds them under stamp; otherwise built, and
// written there (through a file of the process's own, renamed into place, so a
// process reading at the same time sees the old file or the new one whole).
// A file that cannot be written only costs the next process a build.
std::vector<ScenarioEntry> cachedEntries(const std::string& path, const std::string& stamp,
                                         const std::function<std::vector<ScenarioEntry>()>& build);

// The entries of the scenario name for this program: through cachedEntries in the
// folder STANDIN_SCENARIO_CACHE names (the test command sets it), stamped with the
// running executable's path, size and modification time; built when it is unset.
std::vector<ScenarioEntry> programCachedEntries(const std::string& name,
                                                const std::function<std::vector<ScenarioEntry>()>& build);

} // namespace standin
