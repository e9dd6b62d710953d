// InteractScene (20024): the screen on which the player spends time with one of
// his beauties, drawn from studio scene 180. A strip of head icons in the
// server's order, the chosen beauty's name, ranking, type, the hero's level,
// energy and red flowers, the team, intimacy and fate tabs, and in the middle
// the intimacy gesture: once her favour is full, rubbing her picture drains a
// progress; drained, the scene sends the intimacy request (35) and plays the
// intimacy animation, then the result pop-up. From the tabs' buttons it opens
// the flower panel (33 through it), the drinking game, the quiz, the team
// formation and the beauty fight (85, then the battle scene). Every outcome is
// the server's: one request per action, a redraw from the model after each
// reply. It also plays the triggered story its entry of mode 29 asks for. The
// beauty tutorial derives from it. Main thread only.
#pragma once

#include <cstdint>

#include "FightDefs.h"
#include "SceneBase.h"
#include "BeautyInteractCalls.h"
#include "CCActionCallFunc.h"
#include "SlipPanel.h"

namespace ORVL {
struct TBeautyCF;
}

namespace tessel {

class BeautyFatePanel;
class BeautyOXPanel;
class BeautyTeamPanel;
class CAction;
class CAddItemPanel;
class CBeautyBatchLovePanel;
class CSprite;
class List;
class OXResultPopPanel;
class StringItem;
class TrigStoryPlay;
class XAPPNode;

enum EBeautyTab : int32_t {
    BEAUTY_TAB_KEEP = -1,
    BEAUTY_TAB_TEAM = 0,
    BEAUTY_TAB_INTIMACY = 1,
    BEAUTY_TAB_FATE = 2,
};

class InteractScene : public SceneBase, public BeautyInteractOwner {
public:
    static constexpr int kStudioScene = 180;
    // Layer 0 elements.
    static constexpr int kListBase = 2;
    static constexpr int kPanelsBase = 3;
    static constexpr int kGestureBase = 4;
    static constexpr int kNameBase = 5;
    static constexpr int kRankBase = 6;
    static constexpr int kLevelBase = 7;
    static constexpr int kFlowerCountBase = 8;
    static constexpr int kEnergyLabelBase = 9;
    static constexpr int kEnergyBase = 10;
    static constexpr int kTypeBase = 11;
    static constexpr int kBubbleBase = 12;
    static constexpr int kGaugeBase = 13;
    static constexpr int kBannerTextBase = 14;
    // Layer 1 sprites.
    static constexpr int kBackSprite = 0;
    static constexpr int kFrameSprite = 1;
    static constexpr int kFateTabSprite = 4;
    static constexpr int kIntimacyTabSprite = 5;
    static constexpr int kTeamTabSprite = 6;
    static constexpr int kGaugeFrameSprite = 7;
    static constexpr int kBannerSprite = 11;
    // Project objects.
    static constexpr int kReadyHintObject = 3;
    static constexpr int kTypeObject = 687;
    static constexpr int kBubbleObject = 706;
    static constexpr int kXOEffectObject = 753;
    static constexpr int kFavorFillObject = 844;
    // The tabs' buttons by the objects they copy, and the formation's.
    static constexpr int kDrinkTag = 97;
    static constexpr int kQuizTag = 98;
    static constexpr int kFightTag = 99;
    static constexpr int kFormationTag = 100;
    static constexpr int kFlowerTag = 101;
    // Modes of the entry: busy until an intimacy animation ends, or the story.
    static constexpr int kModeBusy = 30;
    static constexpr int kModeStory = 29;
    static constexpr int kStoryGuideType = 9;
    static constexpr int kStoryHomeArg = 23;
    // The chain event of the banner, the events hub's tab for it, and the beauty
    // whose rank the banner's beauties must not exceed.
    static constexpr int kEventType = 3;
    static constexpr int kEventTab = 11;
    static constexpr int kBannerRankBeauty = 1005;
    // The dialog value that opens the hero's cultivation.
    static constexpr int kDlgHeroUp = 11039;
    // The intimacy animation: the dark layer, the effect's and the pictures' places, the times.
    static constexpr uint32_t kXOMaskColour = 0xF0000000u;
    static constexpr int kXOEffectX = 200, kXOEffectY = 40;
    static constexpr int kXOPictureX = 270, kXOPictureY = 70;
    static constexpr float kXODelay = 2.5f;
    static constexpr float kXOFade = 1.5f;
    // The ready hint stands this far left of and above the gesture area's corner.
    static constexpr int kReadyHintInset = 25;

    explicit InteractScene(CProject* project);
    ~InteractScene() override;

    void handle(float dt) override;
    void paint() override;
    void notifyPopComponentRemoved(Component* c) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    bool isStoryTrig(int a, int b) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    // The intimacy request (35) for the beauty; the tutorial answers it itself.
    virtual void sendMakeLoveWithBeautyRequest(short beautyId);

    // The icon strip, the beauty's texts, the tabs and the event banner.
    void refresh();
    // BEAUTY_TAB_KEEP keeps the tab; a value outside 0 to 2 hides all three panels.
    void setBeautyTab(int tab);
    void setBeautyInfo();
    void initList();
    void clearResource();
    void showBeautyBatchFlowerPanel(int beautyId);
    void showAddEneryPanel() override;
    void BeautyChat() override;
    void sendBeautyPKRequest();
    // The intimacy animation, then callback on this scene.
    void showXOAc(SEL_CallFunc callback);
    void NotifyXOActionEnd();
    // Notification callbacks.
    void readyToXO(void* sender);
    void returnFromFightWin(void* sender);
    void returnFromFightLoss(void* sender);
    bool gotoBeautyAcitve(XAPPNode* clicked, XAPPNode* target);

    SlipPanel* m_pSlipPanel = nullptr;
    int32_t m_nBeautyId = 0;
    List* m_pIconList = nullptr;
    Component* m_pListArea = nullptr;
    StringItem* m_pRankText = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pEnergyText = nullptr;
    StringItem* m_pFlowerCountText = nullptr;
    CSprite* m_pFavorFill = nullptr;
    Component* m_pFavorFrame = nullptr;
    int32_t m_nTab = BEAUTY_TAB_INTIMACY;
    CSprite* m_pTeamTabButton = nullptr;
    CSprite* m_pIntimacyTabButton = nullptr;
    CSprite* m_pFateTabButton = nullptr;
    CSprite* m_pTypeSprite = nullptr;
    CSprite* m_pBubbleBack = nullptr;
    CAction* m_pReadyAction = nullptr;
    CAction* m_pXOPictureBefore = nullptr;
    CAction* m_pXOPictureAfter = nullptr;
    Component* m_pXOMask = nullptr;
    BeautyTeamPanel* m_pTeamPanel = nullptr;
    BeautyOXPanel* m_pIntimacyPanel = nullptr;
    BeautyFatePanel* m_pFatePanel = nullptr;
    OXResultPopPanel* m_pResultPanel = nullptr;
    CAddItemPanel* m_pAddEnergyPanel = nullptr;
    CBeautyBatchLovePanel* m_pFlowerPanel = nullptr;
    StringItem* m_pBannerText = nullptr;
    CSprite* m_pBannerButton = nullptr;
    TrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryStep = 0;
    bool m_bBusy = false;
    // The fight parameters of the beauty fight; the battle scene reads them while it is shown.
    tag_FightPara m_stFightPara;

protected:
    // The beauty's row when she is owned and configured.
    bool ownedRow(ORVL::TBeautyCF& row);
    void showReplyError(int code);

private:
    void initScene();
    // initScene's steps: the labels, the gauge and pictures, and the activity banner.
    void buildLabels();
    void buildPictures(CProject* project);
    void buildBanner();
    void executeFlower();
    void refreshBanner();
    void dropXOParts();
};

} // namespace tessel
