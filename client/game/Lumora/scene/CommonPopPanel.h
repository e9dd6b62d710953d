// CommonPopPanel: the base of the game's modal pop-up panels. A panel is a studio
// window that a screen puts on its pop-up stack, where it gets the keys and
// touches first; the base makes the back key close it through its own hide() and
// reports every key and every touch release as handled, so none reaches the
// screen below. Showing is each panel's own (fill, stack on top, centre); hide()
// takes it off again. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class CommonPopPanel : public StudioWindow {
public:
    // No project: the panel loads its own studio scene.
    CommonPopPanel();
    ~CommonPopPanel() override;

    // Every panel closes itself here.
    virtual void hide() = 0;
    // Stored only: a release outside the panel closes nothing.
    virtual void setTouchOutHide(bool on) { m_bTouchOutHide = on; }

    // The back key (4) hides the panel; every key is handled.
    bool keyPressed(int key) override;
    // The panel's sprites take the release; it is handled whatever they did.
    bool touchEventUp(int x, int y) override;

    bool m_bTouchOutHide = true;

protected:
    // Takes the panel off owner's pop-up stack when it is there.
    void removeFromPopups(Component* owner);
};

} // namespace tessel
