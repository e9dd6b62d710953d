// OneKeyListPanel: what the one-key compose pop-up and its result share: the
// studio scene loaded from the owner's project, a list of rows on one layout
// element (the rows are the panel's), and showing: the list rebuilt, the panel
// stacked centred on the owner. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;

class OneKeyListPanel : public CommonPopPanel {
public:
    // A subclass deletes the rows first (its clear()).
    ~OneKeyListPanel() override;

    // Rebuilds the list and stands on top of the owner's pop-ups, centred; nothing without an owner.
    void show();
    void hide() override;
    virtual void loadPanelInfo() = 0;

    void handle(float dt) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    BaseList* m_pList = nullptr;

protected:
    // The list on layout element listBase (layer 0) of studioScene.
    OneKeyListPanel(SceneBase* scene, int studioScene, int listBase);
    // Every row deleted, the list at its top.
    void clearList();
};

} // namespace tessel
