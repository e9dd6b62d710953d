// PetOptScene (20014): the cultivation screen of one general, drawn from
// studio scene 103. A header (figure, name, star row, "+N" class mark, paid
// currency) stands over one of seven panels that five tab sprites switch:
// rebuild, experience, the two ability-extra modes, the own hero's role
// level-up, the meridians and the star class-up. The panels send their own
// requests; the scene answers the replies of 18, 19, 86 and 219: a one-shot
// cultivation effect under the input lock, or for 86 and 219 first the
// level-up ceremony (curtain, the old figure shaking out, the new one flying
// in). Opened with mode 100 it runs the scripted hero level-up story (groups
// 30 and 31 of guide type 9). The tutorial's subclass calls what is virtual or
// public here. Main thread only.
#pragma once

#include <cstdint>

#include "CActionLayer.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CSprite;
class HomeTrigStoryPlay;
class ImageText;
class NumEffect;
class PetOptAbilityExt;
class PetOptAddExp;
class PetOptChnl;
class PetOptClassUp;
class PetOptRenew;
class PetRenewConfirmPanel;
class PetRoleLvUp;
class StringItem;
struct TTransNotify;

// The panels of the cultivation screen; also the TScenePara.arg that opens it.
enum EPetOptPanel : int32_t {
    PET_OPT_RENEW = 0,
    PET_OPT_ADD_EXP = 1,
    PET_OPT_ABILITY_EXT = 2,
    PET_OPT_ROLE_LV_UP = 3,
    PET_OPT_ABILITY_EXT2 = 4,
    PET_OPT_CHNL = 5,
    PET_OPT_CLASS_UP = 6,
};

class PetOptScene : public SceneBase {
public:
    static constexpr int kStudioScene = 103;
    // Tab sprites (layout 1) by tag.
    static constexpr int kTagBack = 1;
    static constexpr int kTagAddExp = 6;
    static constexpr int kTagRenew = 7;
    static constexpr int kTagRoleLvUp = 8;
    static constexpr int kTagChnl = 10;
    static constexpr int kTagClassUp = 11;
    // The cultivation effect, played this far left of and above the rebuild panel.
    static constexpr int kEffectObject = 736;
    static constexpr int kEffectLeft = 16;
    static constexpr int kEffectUp = 5;
    // The ceremony's glow, burst and halo.
    static constexpr int kGlowObject = 975;
    static constexpr int kBurstObject = 976;
    static constexpr int kHaloObject = 977;
    static constexpr int kClassDigitsObject = 1271;
    // The story of the scripted hero level-up.
    static constexpr int kStoryMode = 100;
    static constexpr int kStoryGuideType = 9;
    static constexpr int kStoryBefore = 30;
    static constexpr int kStoryAfter = 31;

    explicit PetOptScene(CProject* project);
    ~PetOptScene() override;

    void handle(float dt) override;
    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionEnd(Component* c) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    // Hides every panel and shows panel (EPetOptPanel) with the scene's general;
    // a value outside 0 to 6 shows none and leaves every tab at frame 0.
    void showPanel(int panel);
    // Figure, "+N" mark, star row, name and currency of the scene's general.
    void buildCommInfo();
    void refreshMoney();
    // The level-up ceremony from look oldLook to star newStar of the general.
    void playRoleUpAni(int petId, int oldLook, int newStar);
    void playRoleUpAniEnd();
    // Asks before a rebuild; its confirm rebuilds through doPetRenewProcess.
    void showRenewConfirmPanel();
    void doPetRenewProcess();
    // Takes the figure off the scene and deletes it.
    void clearResource();
    // Takes the cultivation effect off the scene and deletes it.
    void clearEffect();
    // Leaves the story for the home screen (20006, arg 3, mode 8), not pushed.
    static void doEndUpGradeStory();

    int32_t m_nPetId = 0;
    int32_t m_nCurPanel = PET_OPT_RENEW;
    int32_t m_nOldLook = 1;
    CAction* m_pPetImage = nullptr;
    CABase* m_pImageAnchor = nullptr;
    StringItem* m_pNameText = nullptr;
    PetOptAbilityExt* m_pAbilityExtPanel = nullptr;
    PetOptAbilityExt* m_pAbilityExtPanel2 = nullptr;
    PetOptAddExp* m_pAddExpPanel = nullptr;
    PetOptRenew* m_pRenewPanel = nullptr;
    PetRoleLvUp* m_pRoleLvUpPanel = nullptr;
    PetOptClassUp* m_pClassUpPanel = nullptr;
    PetOptChnl* m_pChnlPanel = nullptr;
    PetRenewConfirmPanel* m_pRenewConfirmPanel = nullptr;
    CSprite* m_pTabRenew = nullptr;
    CSprite* m_pTabAddExp = nullptr;
    CSprite* m_pTabRoleLvUp = nullptr;
    CSprite* m_pTabChnl = nullptr;
    CSprite* m_pTabClassUp = nullptr;
    CAction* m_pEffect = nullptr;
    CAction* m_pMoneyIcon = nullptr;
    StringItem* m_pMoneyText = nullptr;
    ImageText* m_pClassPlusText = nullptr;
    NumEffect* m_pNumEffect = nullptr;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryStep = 0;

protected:
    // Starts the cultivation effect over the rebuild panel, input lock + 1.
    void startEffect();
    // Steps the story player to (key, 1) and counts the step.
    void startStoryGroup(int key);
    void sendRoleLvUp();
    void showReplyError(int code);
    // The delayed step after the closing story.
    void leaveAfterStory();
};

} // namespace tessel
