// CBloodBattleGuideScene: the blood battle's entry page, the adventure hub's
// sub-scene 3 (studio scene 528, clipped to its bounds): its button shows the
// blood battle scene (20102), pushed on the history. The hub makes it and keeps
// it; the scene manager never shows it. Main thread only.
#pragma once

#include "SceneBase.h"

namespace tessel {

class CBloodBattleGuideScene : public SceneBase {
public:
    static const int kStudioScene = 528;
    static const int kEnterSprite = 0;

    CBloodBattleGuideScene(CProject* project, SceneBase* parent);
    ~CBloodBattleGuideScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    // Its parameters are the hub's: nothing to keep, not even a back target.
    void showMap(const TScenePara* para) override;

    bool gotoBloodBattleItemAction(XAPPNode* source, XAPPNode* item);

    SceneBase* m_pParentScene; // not owned
};

} // namespace tessel
