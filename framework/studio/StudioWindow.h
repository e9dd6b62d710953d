// StudioWindow: a Window whose content is a scene of a studio project. It
// holds one use of its project, paints and animates the scene under its own
// children, takes the scene's images when shown and drops them when hidden
// (so a hidden, kept screen costs no texture memory), and turns touches on the
// scene's sprites into clicks: itemAction(sprite, window) on its action
// listener, or on itself. Every game screen, dialog, panel and list row is one.
// Main thread only.
#pragma once

#include <string>

#include "Window.h"
#include "ogeometry.h"

namespace tessel {

class CABase;
class CProject;
class CScene;
class TriggerActionListener;

class StudioWindow : public Window {
public:
    StudioWindow();
    // Deletes its own scene copy and drops its use of the project.
    ~StudioWindow() override;

    void handle(float dt) override;
    void paint() override;
    void paintPopComponents() override;
    void addPopComponent(Component* p, bool notify) override;
    void removePopComponent(Component* p) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void cancelSelectedComponentTouch(Component* c) override;
    void showNotify() override;
    void hideNotify() override;

    // appGetResRoot() + name.
    virtual void loadProject(const std::string& name);
    // The old project loses this window's use and is deleted when that was the last.
    virtual void setProject(CProject* project);
    virtual CProject* getProject() { return m_pProject; }
    virtual void loadMapScene(int index);
    // copy: the window works on its own copy of the scene. A missing project or
    // scene, or a copy past its project's memory budget, leaves the window empty.
    virtual void loadMapScene(int index, bool copy);
    virtual CScene* getScene() { return m_pScene; }
    virtual std::string getPath();
    virtual void setViewWindow(int x, int y, int w, int h);
    virtual void setViewWindow(const orect& r);
    virtual orect getViewWindow();
    virtual CABase* getSelectSprite() { return m_pSelectSprite; }
    // Screens override it to play the click sound.
    virtual void playTouchSound() {}
    virtual CABase* getBaseInChipSet(int layer, int i);
    virtual CABase* getBaseInLayout(int layer, int type);
    virtual void replaceBaseInLayout(int layer, int type, int i);
    // The element under a touch point, in squares of growing tolerance up to the slop.
    virtual CABase* getBaseInRect(int layer, int x, int y);
    virtual CABase* getBaseInRect(int layer, int x, int y, int w, int h);
    virtual CABase* getSpriteInRect(int layer, int x, int y, int w, int h);
    virtual void disableSpriteClickInLayout(int type);
    virtual void disableAllSpriteClickInLayout();
    virtual TriggerActionListener* getTriggerActionListener() { return m_pTriggerActionListener; }
    virtual void setTriggerActionListener(TriggerActionListener* l) { m_pTriggerActionListener = l; }

    CABase* GetBaseActionChipSetCopyed(int layer, int i);

    int32_t m_nTouchLayoutIndex;
    CProject* m_pProject;
    bool m_bOwnsScene;
    CScene* m_pScene;
    CABase* m_pSelectSprite;
    bool m_bResLoaded;
    bool m_bManageRes;
    TriggerActionListener* m_pTriggerActionListener;

private:
    void releaseScene();
};

} // namespace tessel
