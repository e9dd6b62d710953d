// AddSpeedConfirmDialog: the build screen's question before a paid speed-up
// (studio scene 432): "直接完成升级需" the cost "消耗帮派资金". Its integer value 0
// holds the id of what is sped up (a team art's id, or anything for a building);
// confirm hands it back to the owner's doUpgrade with the speed-up flag, which
// checks the post again and sends. The scene index and parameters show takes are
// kept as given and not used. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "CommonPopPanel.h"
#include "SceneIndex.h"

namespace tessel {

class CProject;
class SceneBase;
class StringItem;
class XAPPNode;
struct TScenePara;

class AddSpeedConfirmDialog : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 432;
    static constexpr int kTitleBase = 1;
    static constexpr int kKindBase = 2;
    static constexpr int kCostBase = 3;
    static constexpr int kCloseTag = 1;
    static constexpr int kConfirmTag = 2;
    static constexpr int kCancelTag = 4;

    AddSpeedConfirmDialog(CProject* project, SceneBase* owner);
    ~AddSpeedConfirmDialog() override;

    void init();
    // Shows costText on top of the owner's pop-ups, centred under the mask.
    void show(const std::string& costText, ESceneIndex index, TScenePara* para);
    void hide() override;
    bool returnItemAction(XAPPNode* sender, XAPPNode* target);
    bool enterSymposiumItemAction(XAPPNode* sender, XAPPNode* target);

    SceneBase* m_pOwnerScene = nullptr;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pKindText = nullptr;
    StringItem* m_pCostText = nullptr;
    ESceneIndex m_eIndex = SCENE_LOGO;
    std::unique_ptr<TScenePara> m_pPara;
};

} // namespace tessel
