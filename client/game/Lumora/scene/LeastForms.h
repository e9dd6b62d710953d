// The least forms that stand in for features not built yet, so the screens
// that call into them work and can be checked: the answers of their checks
// (0 unless a test sets one, every call counted), a sub-scene and a pop-up
// panel (LeastPopPanel.h) that draw their class name and record what they were
// asked, and the few text lines they draw. Each feature replaces its class
// with the real one; none of this is that feature. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "LeastPopPanel.h"
#include "SceneBase.h"
#include "app_gl.h"

namespace tessel {

// Not yet built: the checks and requests of later features. Each is named by
// "Class::function"; it answers 0 (false, id 0) unless a test set an answer.
class LeastCheck {
public:
    // Counts the call and gives the answer set for name, else 0.
    static int32_t answer(const std::string& name);
    static void set(const std::string& name, int32_t value);
    static int32_t calls(const std::string& name);
    // Every answer and count forgotten.
    static void reset();

private:
    static std::map<std::string, int32_t>& answers();
    static std::map<std::string, int32_t>& counts();
};

// Text lines drawn at the top left of a component, each re-rendered when its
// text changes or the GL context lost it.
class LeastTextLines {
public:
    static constexpr int kMaxLines = 3;
    static constexpr int kFontSize = 24;
    LeastTextLines();
    ~LeastTextLines();
    LeastTextLines(const LeastTextLines&) = delete;
    LeastTextLines& operator=(const LeastTextLines&) = delete;
    // Draws up to kMaxLines lines, the first at (x, y), one every 40 pixels.
    void draw(const std::vector<std::string>& lines, int x, int y);

private:
    GLTextTexture m_stTextures[kMaxLines];
    std::string m_sRendered[kMaxLines];
};

// Not yet built: a sub-scene of the adventure hub. Draws its class name and
// counts what reaches it.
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

// Not yet built: a widget of a later feature that sits on a screen (a row, a
// strip of boxes). It draws its class name in its own small box and records
// every call it gets; a click reaches its action listener as any component's.
class LeastWidget : public Component {
public:
    static const int kBoxWidth = 200;
    static const int kBoxHeight = 60;

    explicit LeastWidget(const char* className);
    void paint() override;

    // Appends one call, as "name(arguments)".
    void record(const std::string& call) { m_vCalls.push_back(call); }
    int32_t countOf(const std::string& call) const;
    const std::string& getClassName() const { return m_sClassName; }

    std::string m_sClassName;
    std::vector<std::string> m_vCalls;

private:
    LeastTextLines m_stText;
};

} // namespace tessel
