// LeastPopPanel: the base of the pop-ups the scene base makes when no feature
// installed its maker (ShellPanels.h); the built game installs every maker, so
// it never shows one. It records every call it gets and, when shown, stands as a small box with its
// class name, centred on its owner's pop-ups with no mask under it. It holds
// nothing back: a tap anywhere closes it, and a tap outside it goes on to what
// lay under it as if no box were there; the back key closes it too. Controls a
// subclass gives it (buttons that report to the owner) take their taps and
// leave it open. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;

class LeastTextLines;
class SceneBase;

class LeastPopPanel : public CommonPopPanel {
public:
    static const int kBoxWidth = 320;
    static const int kBoxHeight = 100;

    LeastPopPanel(SceneBase* owner, const char* className);
    ~LeastPopPanel() override;

    // Records "show()" and stacks the box centred on the owner.
    virtual void show();
    // Records "hide()" and takes the box off the owner's pop-ups.
    void hide() override;
    // Whether the box is on its owner's pop-ups.
    bool isOpen();
    void paint() override;
    bool touchEventDown(int x, int y) override;
    bool touchEventUp(int x, int y) override;

    // Appends one call, as "name(arguments)".
    void record(const std::string& call);
    int32_t countOf(const std::string& call) const;
    const std::string& getClassName() const { return m_sClassName; }

    SceneBase* m_pOwner;
    std::string m_sClassName;
    std::vector<std::string> m_vCalls;

protected:
    // Stacks the box centred on the owner without recording a call.
    void open();
    // A working control copied from sprite `tag` of the owner's studio scene
    // `sceneId`: clickable, reporting to `listener`, drawn above the box's text,
    // and the box grows to hold it with `margin` to spare. Null, with one log
    // line, where the project lacks it. The caller deletes it after removeAll().
    CSprite* addStudioButton(int sceneId, int tag, Component* listener, int margin);

private:
    // A visible, focusable child under (x, y) of the box, or null.
    Component* controlAt(int x, int y);
    // Closes the box for a touch outside it and hands the touch to what lay under it.
    void passOn(int x, int y);

    std::unique_ptr<LeastTextLines> m_pText;
    bool m_bPressed = false; // a touch went down on the box itself
};

} // namespace tessel
