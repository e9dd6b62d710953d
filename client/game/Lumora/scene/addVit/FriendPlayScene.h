// FriendPlayScene: play with friends, sub-scene 4 of the adventure hub, over
// studio scene 199. A row of friend cards: a card's visit asks for the friend's
// beauties (75) and opens the interaction, its team button the friend's team
// (60 or the team view). Each finished flirt raises the demeanor shown by the
// bar; a full bar claims its reward (236). A lost guard fight injures the player
// for 180 s, computed from the stored loss time and server now at every use.
// Replies reach it through the hub. Main thread only.
#pragma once

#include <cstdint>

#include "NoticeMsg.h"
#include "SceneBase.h"

namespace tessel {

class CCommAwardPanel;
class EnergyBar;
class ScrollList;
class StringItem;

class FriendPlayScene : public SceneBase {
public:
    static constexpr int kStudioScene = 199;
    // Layout 0: the list, the points, the reset text, the bar, the count-down.
    static constexpr int kListBase = 0;
    static constexpr int kPointsBase = 2;
    static constexpr int kResetBase = 3;
    static constexpr int kBarBase = 5;
    static constexpr int kHurtTextBase = 6;
    // Layout 1: the injury mark and the claim button (scene sprite 1).
    static constexpr int kHurtMarkBase = 0;
    static constexpr int kClaimTag = 1;
    // The add-friends tile at the end of the row, marked by its object id.
    static constexpr int kAddTileObject = 113;
    static constexpr int kBarBack = 410;
    static constexpr int kBarFill = 402;
    // Seconds of injury after a lost guard fight.
    static constexpr int64_t kHurtSeconds = 180;

    FriendPlayScene(CProject* project, SceneBase* parent);
    ~FriendPlayScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The hub's tab parameters mean nothing here.
    void showMap(const TScenePara*) override {}

    void updateStatus() {}
    void refreshInfo();
    void refreshTime();
    void setHurtStatus();
    void buildList();
    void clearList();
    // Server now < loss time + 180, in 64 bits.
    bool isHurt() const;

    SceneBase* m_pParentScene = nullptr;
    StringItem* m_pPointsText = nullptr;
    StringItem* m_pHurtText = nullptr;
    StringItem* m_pHintText = nullptr;
    Component* m_pHurtMark = nullptr;
    Component* m_pClaimButton = nullptr;
    ScrollList* m_pFriendList = nullptr;
    int32_t m_nLastSecond = 0;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    ORVL::THotDataInfo m_stSelFriend;
    int32_t m_nSelIndex = 0;
    EnergyBar* m_pDemeanorBar = nullptr;

private:
    void buildBar();
    bool cardAction(int spriteId, Component* card);
    bool replyAction(int cmd, int code);
    void sendVisit();
};

} // namespace tessel
