// Target: the recipe scene (20070, studio scene 127). The configuration's
// recipes compose the token of a general from up to three material tokens and
// silver, each behind a campaign map to pass first; they are listed by the
// quality of the general on two tabs (4 and 5), a closed one without its
// portrait. A recipe's tap fills the detail area (picture, title, price, the
// three material slots flying in); the compose button checks the recipe, the
// materials and the silver with a toast each and sends command 14, whose reply
// plays the compose effect under the input lock and then the compose result
// panel. Its buttons lead back into the token scene. Opened with any other
// arg2 than the token scene's, it plays the compose tutorial's stories 40 to 43
// (command 91 names the tutorial's grant). Nothing is fetched: all is
// configuration and the player model. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ConfGenerals.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CSprite;
class ScrollList;
class SoulComposePopPanel;
class SoulTrigStoryPlay;
class StringItem;
class TargetItem;
class TargetSoul;

class Target : public SceneBase {
public:
    static constexpr int kStudioScene = 127;
    // Layout-0 elements.
    static constexpr int kListBase = 1;
    static constexpr int kPictureBase = 10;
    static constexpr int kFirstMaterialBase = 11; // 11 to 13
    static constexpr int kSilverBase = 14;
    static constexpr int kCostBase = 15;
    static constexpr int kTitleBase = 16;
    static constexpr int kCostLabelBase = 17;
    static constexpr int kOwnedLabelBase = 18;
    // Sprites.
    static constexpr int kPictureFrameSprite = 0;
    static constexpr int kBackSprite = 2;
    static constexpr int kComposeSprite = 5;
    static constexpr int kHelpSprite = 8;
    static constexpr int kQuality5Tab = 12;
    static constexpr int kQuality4Tab = 13;
    static constexpr int kToTokensSprite = 14;
    static constexpr int kToTokensSprite2 = 15;
    static constexpr int kCloudSprites[3] = {11, 10, 9};
    // Project objects.
    static constexpr int kPictureObject = 561; // by target id; action 0 the closed look
    static constexpr int kEffectObject = 1043;
    static constexpr int kEffectAction = 1;
    static constexpr int kSelectFrameObject = 494;
    static constexpr int kFrameOffsetX = -7;
    static constexpr int kFrameOffsetY = -8;
    static constexpr int kListWidth = 727;
    static constexpr int kListHeight = 88;
    static constexpr int kMaterials = 3;
    static constexpr float kCloudStep = 0.04f;
    // The compose tutorial: its story keys, the recipe it shows, the tokens it lends.
    static constexpr int kStoryGrant = 40;
    static constexpr int kStorySelect = 41;
    static constexpr int kStoryCompose = 42;
    static constexpr int kStoryLeave = 43;
    static constexpr int kTutorialRecipe = 24;
    static constexpr int kTutorialTokens[3] = {13, 17, 18};
    static constexpr int kTutorialLent = 2;
    static constexpr int kTutorialItem = 20024;
    static constexpr float kFrameMoveSeconds = 0.2f;
    static constexpr const char* kSound = "callsoul.ogg";

    explicit Target(CProject* project);
    ~Target() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void NotifyActionStart(Component* c) override;
    void NotifyActionEnd(Component* c) override;
    bool isStoryTrig(int key, int flag) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    void notifyPopComponentRemoved(Component* c) override;

    // Whether the recipe's map gate is open; text gets the map name when closed.
    bool isOpen(int32_t targetId, std::string& text);
    // The recipes of every listed quality, by the species table's order.
    void getTargetSoul();
    // Step 1 of a tab click (selection off), then updataTab.
    void onTabClick(CSprite* tab);
    void updataTab(CSprite* tab);
    void updataSoulLine(int32_t quality);
    void updataContent(int32_t targetId);
    void resetContent();
    void setSelect(TargetSoul* cell);
    void onComposeClick();
    void OnPetCompose();
    // Whether every material of the selected recipe is held in full.
    bool materialsSuffice() const;
    void moveCloud(float dt);
    void startStory(int key);
    void onFrameArrived();
    // The compose effect of a compose reply, or its end at once without frames.
    void playComposeEffect();
    int64_t silver() const;

    std::vector<CSprite*> m_vTabSprites;
    CSprite* m_pCurTab = nullptr;
    std::map<int32_t, std::map<int32_t, ORVL::TSoulComposeCF>> m_mapRecipesByQuality;
    std::vector<ORVL::TSoulComposeCF> m_vTabRecipes;
    std::vector<TargetSoul*> m_vRecipeCells; // owned
    int32_t m_nSelectedId = 0;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pCostText = nullptr;
    CAction* m_pTargetImage = nullptr;
    TargetItem* m_pMaterialCells[kMaterials] = {nullptr, nullptr, nullptr};
    CSprite* m_pComposeBtn = nullptr;
    CSprite* m_pPictureFrame = nullptr;
    CAction* m_pComposeEffect = nullptr;
    SoulComposePopPanel* m_pResultPanel = nullptr;
    CAction* m_pSelectFrame = nullptr;
    int32_t m_nFrameOffsetX = kFrameOffsetX;
    int32_t m_nFrameOffsetY = kFrameOffsetY;
    ScrollList* m_pRecipeList = nullptr;
    CSprite* m_pClouds[3] = {nullptr, nullptr, nullptr};
    int32_t m_nCloudSpeeds[3] = {0, 0, 0};
    SoulTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryStep = 0;
    int32_t m_nStoryFlag = 0;
    int32_t m_nReturnScene = 0;
    int32_t m_nOpenerButton = 0;
    bool m_bOnScreen = false;

private:
    // The constructor's steps: the title and cost labels, and the clouds drifting at their speeds.
    void buildLabels();
    void startClouds();
    CSprite* sceneSprite(int id);
    // A scene sprite taken out of the studio layout into this window's children,
    // so it can stand above the parts made in code.
    CSprite* liftSprite(int id);
    void toFront(Component* c);
    // The selected recipe, or null.
    const ORVL::TSoulComposeCF* selectedRecipe() const;
    void clearRecipeCells();
    void clearDetail();
    void refreshButton(bool open);
    void showReplyError(int code);
    std::string soundPath() const;
};

} // namespace tessel
