/*
 * Keeps one lazily created manager behind a file-level pointer; that manager owns at most one
 * engine and deletes it when it is replaced or when the manager is purged.
 */
#include "CCScriptEngineManager.h"

namespace tessel {

namespace {
CCScriptEngineManager* s_sharedManager = nullptr;
}

CCScriptEngineManager* CCScriptEngineManager::sharedManager() {
    if (!s_sharedManager) {
        s_sharedManager = new CCScriptEngineManager();
    }
    return s_sharedManager;
}

void CCScriptEngineManager::purgeSharedManager() {
    delete s_sharedManager;
    s_sharedManager = nullptr;
}

void CCScriptEngineManager::setScriptEngine(CCScriptEngineProtocol* engine) {
    // Setting the installed engine again must stop here, or the delete below would leave
    // m_pScriptEngine dangling.
    if (engine == m_pScriptEngine) {
        return;
    }
    delete m_pScriptEngine;
    m_pScriptEngine = engine;
}

CCScriptEngineManager::~CCScriptEngineManager() {
    delete m_pScriptEngine;
}

} // namespace tessel
