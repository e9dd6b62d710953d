// DrinkScene (20026): the finger-guessing drinking game with one of the
// player's beauties, drawn from studio scene 183. It shows her figure and the
// player's own hero (mirrored), their names on plates, a cup counter for each
// while her wine record has a daily limit, her favour bar and the energy. A tap
// on one of the three gestures sends the drink request (36) carrying only the
// beauty: the server decides the throw and the reply holds only its outcome, so
// the chosen gesture never leaves the client and her gesture is derived from it.
// The replay (both hands, the cups of whoever drinks, the banner) runs under the
// input lock; its end toasts the favour rise (a rise above 60 split into the
// rise less 60 and, 3 s later, the 60 of her getting drunk), comments the throw
// in a speech bubble and, once her favour is full, offers to leave. The drinking
// tutorial derives from it. Main thread only.
#pragma once

#include <cstdint>

#include "CCActionCallFunc.h"
#include "BeautyGameScene.h"

namespace tessel {

class CABase;
class CAction;
class CSprite;
class EnergyBar;
class StringItem;

class DrinkScene : public BeautyGameScene {
public:
    static constexpr int kStudioScene = 183;
    // Layer 0 elements.
    static constexpr int kBeautyFigureBase = 0;
    static constexpr int kGeneralFigureBase = 2;
    static constexpr int kBeautyHandBase = 3;
    static constexpr int kPlayerHandBase = 4;
    static constexpr int kBeautyCupsBase = 6;
    static constexpr int kPlayerCupsBase = 8;
    static constexpr int kEnergyLabelBase = 9;
    static constexpr int kEnergyBase = 10;
    static constexpr int kFavourBarBase = 12;
    static constexpr int kBeautyCupBase = 15;
    static constexpr int kPlayerCupBase = 16;
    static constexpr int kBannerBase = 18;
    static constexpr int kBeautyNameBase = 19;
    static constexpr int kGeneralNameBase = 20;
    static constexpr int kCostBase = 21;
    static constexpr int kBubbleBase = 22;
    // Layer 1 sprites: back and the three gestures (frame 0 normal, 1 chosen).
    static constexpr int kBackSprite = 2;
    static constexpr int kGestureOneSprite = 4;
    static constexpr int kGestureZeroSprite = 5;
    static constexpr int kGestureTwoSprite = 6;
    // Project objects.
    static constexpr int kNamePlateObject = 580;
    static constexpr int kBubbleObject = 326;
    static constexpr int kPlayerCupsObject = 724;
    static constexpr int kBeautyCupsObject = 725;
    static constexpr int kHandsObject = 1007;
    static constexpr int kCupAction = 3;
    static constexpr int kBannerObject = 767;
    // Outcomes of a throw: the player wins (she drinks), she wins (he drinks), a draw.
    static constexpr int kPlayerWins = 0;
    static constexpr int kBeautyWins = 1;
    // A favour jump above this is her getting drunk: shown apart, 3 s later.
    static constexpr int32_t kDrunkBonus = 60;
    static constexpr float kDrunkToastDelay = 3.0f;
    // The banner follows the hands by this many seconds.
    static constexpr float kBannerDelay = 1.0f;
    // The hands' and plates' offsets from their anchors.
    static constexpr int kHandInset = 20;
    static constexpr int kPlateRise = 10;
    // The channel whose players recruit rather than court.
    static constexpr int32_t kRecruitPlatform = 5019;

    explicit DrinkScene(CProject* project);
    ~DrinkScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void initScene();
    void clearResource();
    void refresh() override;
    void sendDrinkRequest(short beautyId);
    // The replay of a throw with that outcome, then callback on this scene.
    void showResultAc(int result, SEL_CallFunc callback);
    void NotifyDrinkResultActionEnd();
    void showDrinkDialog();
    void drinkFullToast();
    void DrinkChat();

    int16_t m_nResult = 0;
    // Gesture 0, 1 and 2: sprites 5, 4 and 6.
    CABase* m_pGestureButtons[3] = {nullptr, nullptr, nullptr};
    int32_t m_nFavour = 0;
    int16_t m_nBeautyId = 0;
    int32_t m_nGestureId = 0;
    bool m_bDrunkBonus = false;
    CProject* m_pProject = nullptr;
    CAction* m_pBeautyFigure = nullptr;
    CAction* m_pGeneralFigure = nullptr;
    CAction* m_pBeautyCups = nullptr;
    CAction* m_pPlayerCups = nullptr;
    CAction* m_pBeautyNamePlate = nullptr;
    CAction* m_pGeneralNamePlate = nullptr;
    StringItem* m_pEnergyText = nullptr;
    StringItem* m_pBeautyNameText = nullptr;
    StringItem* m_pGeneralNameText = nullptr;
    CSprite* m_pBubbleBack = nullptr;
    EnergyBar* m_pFavourBar = nullptr;

protected:
    // The gesture (0 to 2) of a gesture sprite; -1 for any other sprite.
    static int gestureOf(int spriteId);
    // The three gesture buttons at that frame.
    void setGestureFrames(int frame);
    // The beauty's favour in the profile, or `absent` without an entry.
    int32_t favourOf(int32_t beautyId, int32_t absent) const;

private:
    void throwGesture(int spriteId);
    // One piece of the replay: a copy of the action shown for its length at (x, y).
    CCFiniteTimeAction* replayPiece(int object, int action, int x, int y, bool mirrored);
};

} // namespace tessel
