// InheritScene (20101): passes one general's cultivation (the giver, from
// TScenePara.arg2) to another of the player's generals (the receiver), on studio
// scene 505. The candidates list the generals below the own hero's ids whose
// grade reaches "inherit_passive_soullevel", those the giver's level allows
// first; choosing one shows the two-column preview, the cost in yuanbao against
// the player's balance, and arms the button, which sends command 247. Its reply
// shows the result pop-up for the receiver and the scene without a receiver
// again. Everything shown is read from the model. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class BaseList;
class CSprite;
class ImageText;
class InheritIntroductionPanel;
class InheritList;
class InheritOptItem;
class InheritRetPanel;
class StringItem;
class XAPPNode;

class InheritScene : public SceneBase {
public:
    static constexpr int kStudioScene = 505;
    static constexpr int kPreviewElement = 2;
    static constexpr int kCandidateElement = 3;
    static constexpr int kYuanBaoElement = 4;
    static constexpr int kCostElement = 5;
    static constexpr int kMainPortraitElement = 6;
    static constexpr int kPassivePortraitElement = 7;
    static constexpr int kMainNameElement = 8;
    static constexpr int kPassiveNameElement = 9;
    static constexpr int kHintElement = 10;
    static constexpr int kPayBackNoteElement = 11;
    // Layout-1 sprites.
    static constexpr int kBackSprite = 0;
    static constexpr int kInheritSprite = 5;
    static constexpr int kRulesTag = 6;

    explicit InheritScene(CProject* project);
    ~InheritScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // arg2: the giver; kept when shown without parameters. No return scene is stored.
    void showMap(const TScenePara* para) override;

    void refesh(int mainId, int passiveId);
    void refeshOptList();
    void refeshList();
    // Deletes the preview row and the portraits and names.
    void clear();
    // Whether candidate a goes before b: the giver's level allows it, then the
    // species quality, then the class-up level, higher first.
    bool sortOptList(InheritOptItem* a, InheritOptItem* b);
    bool clickOptItemAction(XAPPNode* row, XAPPNode* target);
    bool inheritItemAction(XAPPNode* source, XAPPNode* target);
    bool backItemAction(XAPPNode* source, XAPPNode* target);

    StringItem* m_pYuanBaoLabel = nullptr;
    StringItem* m_pCostLabel = nullptr;
    BaseList* m_pPreviewList = nullptr;
    BaseList* m_pCandidateList = nullptr;
    int32_t m_nMainPetId = 0;
    int32_t m_nPassivePetId = 0;
    std::vector<Component*> m_vItems;
    CSprite* m_pInheritBtn = nullptr;
    StringItem* m_pHintLabel = nullptr;
    ImageText* m_pMainPlusText = nullptr;
    ImageText* m_pPassivePlusText = nullptr;
    InheritRetPanel* m_pRetPanel = nullptr;
    InheritIntroductionPanel* m_pIntroPanel = nullptr;

private:
    void clearCandidates();
};

// Registers the inheritance scene with the scene registry at start-up.
void registerInheritScenes();

} // namespace tessel
