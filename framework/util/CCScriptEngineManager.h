// The process-wide holder of the optional script engine. No engine is installed
// in this system, so every script hook of the components, nodes and timers
// finds none and answers "not handled".
#pragma once

namespace tessel {

// What a script engine offers; an engine that wants the component, click,
// handle and timer events adds those calls here.
class CCScriptEngineProtocol {
public:
    virtual ~CCScriptEngineProtocol() {}
};

class CCScriptEngineManager {
public:
    // Created on the first call.
    static CCScriptEngineManager* sharedManager();
    // Deletes the engine (when set) and the manager; the next sharedManager() makes a new one.
    static void purgeSharedManager();

    CCScriptEngineProtocol* getScriptEngine() const { return m_pScriptEngine; }
    // Takes ownership; a previous engine is deleted.
    void setScriptEngine(CCScriptEngineProtocol* engine);

private:
    CCScriptEngineManager() : m_pScriptEngine(nullptr) {}
    ~CCScriptEngineManager();

    CCScriptEngineProtocol* m_pScriptEngine;
};

} // namespace tessel
