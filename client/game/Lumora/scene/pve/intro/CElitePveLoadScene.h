// CElitePveLoadScene: the elite intro tab of the adventure hub (its sub-scene
// 2), one sentence on the secret realm and a button that enters the elite stage
// scene (20031) pushed. Built on studio scene 239; not a scene of the scene
// manager. Main thread only.
#pragma once

#include "SceneBase.h"

namespace tessel {

class StringItem;
class XAPPNode;

class CElitePveLoadScene : public SceneBase {
public:
    static constexpr int kStudioScene = 239;
    static constexpr int kIntroFontHeight = 20;

    CElitePveLoadScene(CProject* project, SceneBase* parent);
    ~CElitePveLoadScene() override;

    // The hub's tab parameters carry no back target for a tab: nothing is kept.
    void showMap(const TScenePara* para) override;
    bool gotoSuperPveItemAction(XAPPNode* source, XAPPNode* item);

    SceneBase* m_pParentScene = nullptr;
    StringItem* m_pIntroLabel = nullptr;
};

} // namespace tessel
