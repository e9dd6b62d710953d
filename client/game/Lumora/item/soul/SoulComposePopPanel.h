// SoulComposePopPanel: the pop-up that shows what a token making (kind 1,
// command 13) or a recipe's compose (kind 2, command 14) gave (studio scene
// 126). A success shows the token made with its count; a failed making the
// token returned; a failed compose the recipe's three materials, one each; any
// other result kind only its title. The token and recipe scenes make one with
// themselves as owner and call SetPanelInfo, then show. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CommonPopPanel.h"
#include "ConfDefs.h"
#include "SoulMsg.h"

namespace tessel {

class CSprite;
class SceneBase;

class SoulComposePopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 126;
    // Layout-0 elements of the single token: effect and portrait, quality frame,
    // name, count; "返还您" above a returned token. A failed compose's material j
    // (0 to 2) stands on j, j + 4, j + 8 and j + 12.
    static constexpr int kTokenBase = 16;
    static constexpr int kFrameBase = 17;
    static constexpr int kNameBase = 18;
    static constexpr int kCountBase = 19;
    static constexpr int kReturnedBase = 20;
    static constexpr int kMaterialFrameDelta = 4;
    static constexpr int kMaterialNameDelta = 8;
    static constexpr int kMaterialCountDelta = 12;
    static constexpr int kMaterials = 3;
    // Sprites: the title (frame = result kind), and the two that close.
    static constexpr int kTitleSprite = 5;
    static constexpr int kCloseTag = 3;
    static constexpr int kCloseTag2 = 4;
    // Project objects: the glow behind a token, portraits by species id, quality frames.
    static constexpr int kEffectObject = 827;
    static constexpr int kEffectOffset = -8;
    static constexpr int kPortraitObject = 489;
    static constexpr int kQualityFrameObject = 499;

    explicit SoulComposePopPanel(SceneBase* scene);
    ~SoulComposePopPanel() override;

    // Replaces the content; targetId names the recipe of a compose (kind 2).
    void SetPanelInfo(const ORVL::TSoulComposeOut& result, ORVL::ESoulCompose kind, int targetId);
    void show();
    void hide() override;
    // The three material ids of recipe m_nTargetId (0 where the recipe is missing).
    void getComposePets(std::vector<int>& out);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    int32_t m_nCount = 0;
    int32_t m_nSoulId = 0;
    int32_t m_nAux2 = 0;
    std::map<int32_t, int32_t> m_mapReturned;
    int32_t m_nResultKind = 0;
    int32_t m_nTargetId = 0;
    std::vector<Component*> m_vItems; // made by the last SetPanelInfo, owned
    CSprite* m_pTitle = nullptr;

private:
    void clear();
    void addItem(Component* c);
    // Effect and portrait on tokenBase, frame, name and count text t of species s.
    void addTokenBlock(int32_t s, const std::string& t, int tokenBase, int frameBase, int nameBase, int countBase);
};

} // namespace tessel
