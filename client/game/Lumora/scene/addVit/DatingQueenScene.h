// DatingQueenScene: the daily sign-in, sub-scene 1 of the adventure hub, over
// studio scene 314, dressed as a date with a lady. Once a calendar day (UTC+8,
// on the server clock) the date button sends command 121; the server counts the
// days kept in a row and, when they reach its target, gives awards, which the
// hub-owned award panel shows, else a toast tells how many dates are left. Each
// show and each reply redraws from the player model, then the hub's tab marks
// follow. The hub passes the reply on to this scene. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class CABase;
class CCommAwardPanel;
class StringItem;

class DatingQueenScene : public SceneBase {
public:
    static constexpr int kStudioScene = 314;
    // The date button's sprite (layer 1) and its frames.
    static constexpr int kDateSprite = 1;
    static constexpr int kFrameOpen = 0;
    static constexpr int kFrameKept = 2;
    // The code whose reply still carries the streak: a toast of the server's text.
    static constexpr int kStoredStateCode = 1130;

    DatingQueenScene(CProject* project, SceneBase* parent);
    ~DatingQueenScene() override;

    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The hub's tab parameters mean nothing here.
    void showMap(const TScenePara* para) override;

    // Today's date (UTC+8, server now) not kept yet.
    static bool checkDatingQueenNeedTip();
    // Command 121 without a receiver: the hub hears the reply and passes it on.
    static void doRequestDatingQueen();
    void updateStatus();

    SceneBase* m_pParentScene = nullptr;
    StringItem* m_pInviteText = nullptr;
    StringItem* m_pStatusText = nullptr;
    CABase* m_pDateButton = nullptr;
    std::vector<std::string> m_vInviteTexts;
    CCommAwardPanel* m_pAwardPanel = nullptr;

private:
    void onSignInReply(int code);
};

// "再约会" (target - days) "天就有机会获得异宝", the difference in 64 bits held to the int32 range.
std::string datingQueenLeftText(int32_t days, int32_t targetDays);

} // namespace tessel
