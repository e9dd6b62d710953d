// LeastSubScene: a test's stand-in sub-scene of a hub. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LeastForms.h"
#include "SceneBase.h"

namespace tessel {

class CProject;

// A sub-scene that draws its class name and counts what reaches it, for the
// tests that stand it in a hub's slot to see what the hub hands on.
class LeastSubScene : public SceneBase {
public:
    LeastSubScene(CProject* project, SceneBase* parent, const char* className);

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    bool keyPressed(int key) override;
    void paint() override;

    const std::string& getClassName() const { return m_sClassName; }

    SceneBase* m_pParent;
    std::string m_sClassName;
    // The parameters of each showMap, in order (extra as a pointer only).
    struct TShownPara {
        bool has = false;
        int32_t arg = 0, arg2 = 0, returnScene = 0, mode = 0;
        void* extra = nullptr;
    };
    std::vector<TShownPara> m_vShownParas;
    int32_t m_nShowNotifyCount = 0;
    int32_t m_nItemActionCount = 0;
    int32_t m_nExecuteCount = 0;
    int32_t m_nKeyCount = 0;
    int32_t m_nLastEvent = 0;
    int32_t m_nLastKey = 0;

private:
    LeastTextLines m_stText;
};

} // namespace tessel
