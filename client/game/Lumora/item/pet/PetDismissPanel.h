// PetDismissPanel: the pop-up that shows what dismissing one owned general gives
// back (its tokens, experience tokens, insight, cultivation and class-up pills,
// each counted here from the configuration) and offers the free dismissal and the
// full one paid with item 48. The own generals scene makes it once and refills
// it on every show; a general of four stars or more goes through the scene's
// confirmation first, any other is dismissed at once. The replies go to the scene.
// Works on its own copy of studio scene 115. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CommonPopPanel.h"

namespace ORVL {
struct TGeneralInfo;
struct TSpeciesInfoCF;
} // namespace ORVL

namespace tessel {

class CAction;
class CABase;
class CommData;
class ConfigManager;
class OwnPetScene;
class SceneBase;
class StringItem;

// How a general is dismissed: for free (command 15) or in full (command 213).
enum eDismissType : int32_t {
    DISMISS_TYPE_NORMAL = 0,
    DISMISS_TYPE_FULL = 1,
};

class PetDismissPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 115;
    static constexpr int32_t kFullDismissItem = 48;
    // From this star on a dismissal is confirmed first.
    static constexpr int32_t kConfirmStar = 4;

    explicit PetDismissPanel(SceneBase* owner);
    ~PetDismissPanel() override;

    // Fills the panel for the general and opens it centred on the owner; nothing without an owner.
    void show(int petId);
    void loadPanelInfo();
    // The five returned amounts of the general shown, as the panel lists them.
    int getSoulCount();
    int getExpItemCount();
    int getGnosisDanCount();
    int getXiuLianCount();
    int getShengjieDanCnt();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;
    // Removes and deletes the icons of the last fill.
    void clearResource();

    // Queues the dismissal request of that type for the general on the scene's
    // request queue: command 15, or 213 with the shortfall of item 48 read now.
    // False, with a log line, when nothing could be queued.
    static bool sendDismiss(SceneBase* scene, int32_t petId, eDismissType type);

    SceneBase* m_pOwner;
    OwnPetScene* m_pOwnerScene; // null when the owner is another scene
    int32_t m_nPetId = 0;
    // Icon areas and texts of the return lines: tokens, experience tokens,
    // insight, cultivation and class-up pills.
    StringItem* m_pSoulLabel = nullptr;
    StringItem* m_pExpLabel = nullptr;
    StringItem* m_pGnosisLabel = nullptr;
    StringItem* m_pXiuLianLabel = nullptr;
    StringItem* m_pShengjieLabel = nullptr;
    CABase* m_pTokenFrame = nullptr; // sprite 0 of the scene
    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pHeldNameLabel = nullptr;
    StringItem* m_pHeldLabel = nullptr;
    CAction* m_pCostIcon = nullptr;
    CAction* m_pHeldIcon = nullptr;
    // Every icon of the last fill, the two above included.
    std::vector<CAction*> m_vIcons;

private:
    // Copies action index of the project object to (x, y) and keeps it as an icon; null when missing.
    CAction* addIcon(int object, int index, int x, int y);
    // addIcon at a layout element's place moved by (dx, dy); null without the element.
    CAction* iconAt(int object, int index, CABase* area, int dx, int dy);
    CABase* layoutArea(int id);
    // loadPanelInfo's steps: the general's tokens, and item 48 with the full dismissal's cost.
    void showTokens(ConfigManager& config, const ORVL::TGeneralInfo& general, const ORVL::TSpeciesInfoCF& species);
    void showFullDismissal(CommData& data, const ORVL::TSpeciesInfoCF& species);
    std::vector<StringItem*> m_vLabels;
};

} // namespace tessel
