// OneKeyListPanel: what the one-key compose pop-up and its result share: the
// studio scene loaded from the owner's project and a list of rows on one layout
// element (the rows are the panel's), rebuilt at each showing. Main thread only.
#pragma once

#include "ScenePopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;

class OneKeyListPanel : public ScenePopPanel {
public:
    // A subclass deletes the rows first (its clear()).
    ~OneKeyListPanel() override;

    BaseList* m_pList = nullptr;

protected:
    // The list on layout element listBase (layer 0) of studioScene.
    OneKeyListPanel(SceneBase* scene, int studioScene, int listBase);
    // Every row deleted, the list at its top.
    void clearList();
};

} // namespace tessel
