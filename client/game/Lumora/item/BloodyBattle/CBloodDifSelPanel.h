// CBloodDifSelPanel: the blood battle's difficulty choice (studio scene 529),
// three cards side by side (CBloodDifSelItem, scene 530, private copies), each
// with a choose, an enemy line-up and a scout button. Choosing moves the scene
// on to the fight show panel; the line-up opens the enemy pop-up; scouting only
// toasts. The cards carry studio art only: no difficulty is kept. A plain child
// of the scene. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class CBloodAnmyDetailPanel;
class CBloodDifSelPanel;
class SceneBase;

class CBloodDifSelItem : public StudioWindow {
public:
    static const int kStudioScene = 530;
    static const int kSelectSprite = 2;
    static const int kDetailSprite = 3;
    static const int kDetectSprite = 4;

    CBloodDifSelItem(CProject* project, CBloodDifSelPanel* panel);
    ~CBloodDifSelItem() override;

    void init();
    bool selDifItemAction(XAPPNode* source, XAPPNode* item);
    bool seeDetailItemAction(XAPPNode* source, XAPPNode* item);
    bool detecItemActoin(XAPPNode* source, XAPPNode* item);

    CBloodDifSelPanel* m_pPanel; // not owned
};

class CBloodDifSelPanel : public StudioWindow {
public:
    static const int kStudioScene = 529;
    static const int kCardCount = 3;
    static const char* const kDetectText;

    CBloodDifSelPanel(CProject* project, SceneBase* scene);
    ~CBloodDifSelPanel() override;

    void init();
    // On top of the scene's children.
    void show();
    void hide();
    void gotoSelDifItemAction(CBloodDifSelItem* card);
    void gotoSeeDetailItemAction(CBloodDifSelItem* card);
    void showBloodBattleDetailPanel();
    void gotoDetectItemAction(CBloodDifSelItem* card);

    CBloodDifSelItem* m_pDifSelItems[kCardCount] = {nullptr, nullptr, nullptr};
    SceneBase* m_pScene; // not owned
    CBloodAnmyDetailPanel* m_pAnmyDetailPanel = nullptr;
};

} // namespace tessel
