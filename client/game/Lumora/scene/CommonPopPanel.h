// CommonPopPanel: the base of the game's modal pop-up panels. A panel is a studio
// window that a screen puts on its pop-up stack, where it gets the keys and
// touches first; the base makes the back key close it through its own hide() and
// reports every key and every touch release as handled, so none reaches the
// screen below. Showing is each panel's own (fill, stack on top, centre); hide()
// takes it off again, and so does deleting the panel: the base knows the owner
// whose pop-ups show it. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class SceneBase;

class CommonPopPanel : public StudioWindow {
public:
    // No project: the panel loads its own studio scene. owner is the component
    // whose pop-ups show the panel (null: none). A scene owner may go first (a
    // panel on its recycle list is deleted after it): the panel then forgets it;
    // any other owner must outlive the panel.
    explicit CommonPopPanel(Component* owner = nullptr);
    // Takes the panel off its owner's pop-ups, so no owner keeps a deleted panel
    // there. A subclass detaches the children it deletes before this runs.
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

private:
    static void ownerDeleted(void* panel, SceneBase* scene);
    Component* m_pPopOwner;
};

} // namespace tessel
