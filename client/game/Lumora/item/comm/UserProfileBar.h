// UserProfileBar: the strip across the top of the home and stage screens: the
// hero's portrait and name in its name colour, the level, stamina as current and
// cap, paid currency, silver, the count of item 57 and the VIP level in image
// digits; its VIP button opens the VIP screen. It reads everything from the
// player model and redraws on showNotify, at most once a minute by itself, when
// its screen asks, and whenever "UPDATE_USER_PROFILE_BAR" is posted (it observes
// that name from construction to destruction). Its own copy of scene 8. Main
// thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CActionLayer;
class ImageText1;
class SceneBase;
class StringItem;
class XAPPNode;

class UserProfileBar : public StudioWindow {
public:
    static const int kStudioScene = 8;
    static constexpr const char* kUpdateNotification = "UPDATE_USER_PROFILE_BAR";
    static const int kRefreshSeconds = 60;

    UserProfileBar(SceneBase* scene, CProject* project);
    ~UserProfileBar() override;

    void refreshUserProfile();
    // The notification's callback.
    void updateUserDate(void* object);
    // The VIP button's callback.
    bool showVipScene(XAPPNode* source, XAPPNode* item);
    // Takes the portrait off its layer and deletes it.
    void clearResource();

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override {}
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }

    SceneBase* m_pScene;
    Component* m_pHeadLayer = nullptr; // the scene's, not owned
    StringItem* m_pStrengthText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;
    StringItem* m_pItemCountText = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pLevelText = nullptr;
    CAction* m_pHeadAction = nullptr;
    bool m_bHeadVisible = true;
    int32_t m_nLastRefresh = 0;
    ImageText1* m_pVipDigits = nullptr;
    Component* m_pVipButton = nullptr;    // the scene's, not owned
    CActionLayer* m_pShowAction = nullptr; // the scene's, not owned
    CAction* m_pVipFlash = nullptr;

private:
    static int32_t nowSecond();
};

} // namespace tessel
