// BeautyAwardListPanel: what the beauty hall's count-award and open-all award
// pop-ups share: their studio scene loaded from the owner's project, one list of
// rows over a layout element, owned by the panel and rebuilt at each showing, and
// the close button. Main thread only.
#pragma once

#include "ScenePopPanel.h"

namespace tessel {

class BaseList;

class BeautyAwardListPanel : public ScenePopPanel {
public:
    ~BeautyAwardListPanel() override;

    // Deletes every row.
    void clear();

    // The close sprite plays the owner's click and hides the panel; every tap is handled.
    bool itemAction(Component* source, Component* item) override;

    BaseList* m_pList = nullptr;

protected:
    // The list over element listElement of layer 0.
    BeautyAwardListPanel(SceneBase* scene, int studioScene, int listElement, int closeSprite);

private:
    int m_nCloseSprite;
};

} // namespace tessel
