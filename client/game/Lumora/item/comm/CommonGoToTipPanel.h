// CCommonGoToTipPanel: a modal pop-up with a message, a close button and a go-to
// button that opens a given screen with the parameters the panel was shown with.
// Its owner scene makes it once and shows it as often as it likes; the panel stays
// once on the owner's pop-up stack, on top, under the pop-up mask, centred. The go
// button for the league screen asks the server for the player's league first (the
// owner opens the screen on the reply). Main thread only.
#pragma once

#include <string>

#include "CommonPopPanel.h"
#include "SceneIndex.h"

namespace tessel {

class CProject;
class SceneBase;
class StringItem;
class XAPPNode;

class CCommonGoToTipPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 400;
    static const uint32_t kMaskColour = 0xA0000000u;

    // Loads scene 400 of project; scene is the owner whose pop-up stack holds the panel.
    CCommonGoToTipPanel(CProject* project, SceneBase* scene);
    ~CCommonGoToTipPanel() override;

    // Without an owner scene nothing happens. para, when given, is copied whole; its
    // extra block stays the caller's.
    void show(const std::string& text, ESceneIndex target, TScenePara* para);
    void hide() override;
    // The close sprites (3 and 1).
    bool returnItemAction(XAPPNode* sender, XAPPNode* target);
    // The go sprite (2).
    bool enterSymposiumItemAction(XAPPNode* sender, XAPPNode* target);

    StringItem* m_pTextLabel = nullptr;
    SceneBase* m_pOwnerScene;
    TScenePara* m_pScenePara = nullptr;
    ESceneIndex m_eTargetScene = static_cast<ESceneIndex>(0);

private:
    // Queues the query of the player's league (command 192) for the owner scene.
    void requestMyLeague();
};

} // namespace tessel
