// CFirstInChargeScene: the first-charge gift screen (scene 20099) on studio
// scene 482. A player who charged once is given three packages, one a calendar
// day at UTC+8 from the day of the first charge; a day not taken stays open on
// every later day. Showing the screen asks the server for the charge state
// (237) and draws only on its reply: the contents of each day's package as item
// tiles, and each day's take button or state picture. A take sends 238 with the
// day's packet id; its reply redraws and opens the award panel on that
// package's configured contents. The server decides everything. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace ORVL {
struct TPacketItemCF;
} // namespace ORVL

namespace tessel {

class CCommAwardPanel;
class CProject;
class CSprite;
class ScrollList;
class XAPPNode;

// The contents' order: larger show order first (signed, strict).
bool sortFirstInPackageItem(const ORVL::TPacketItemCF& lhs, const ORVL::TPacketItemCF& rhs);

class CFirstInChargeScene : public SceneBase {
public:
    static constexpr int kStudioScene = 482;
    // Layout 0 elements of the three days' contents lists.
    static constexpr int kDayOneListPlace = 14;
    static constexpr int kDayTwoListPlace = 15;
    static constexpr int kDayThreeListPlace = 16;
    // Scene sprites.
    static constexpr int kBackSprite = 1;
    static constexpr int kGotoChargeSprite = 3;
    static constexpr int kChargedMarkSprite = 4;
    // Project objects copied for each day: the take button and the state picture.
    static constexpr int kTakeButtonObject = 1657;
    static constexpr int kStateObject = 1652;
    // Take button frames.
    static constexpr int kTakeOpenFrame = 0;
    static constexpr int kTakeTakenFrame = 2;
    // State picture frames: 0 to 2 the resting pictures of days 1 to 3; 3 "tomorrow".
    static constexpr int kStateNextDayFrame = 3;
    static constexpr int kTileWidth = 100;
    static constexpr int kDays = 3;

    explicit CFirstInChargeScene(CProject* project);
    ~CFirstInChargeScene() override;

    // Calendar days at UTC+8 from then to now (server seconds); negative when
    // then's day comes after now's.
    static int32_t dayDistance(int32_t now, int32_t then);

    void showNotify() override;
    bool execute(int event, void* payload) override;

    void refresh();
    void showAwardPanel(int32_t packetId);
    void clearLists();
    void onRequestGetChargeGift(int32_t packetId);
    void onRequestRefreshChargeInfo();

    bool gotoChargeSceneItemAction(XAPPNode* node, XAPPNode* target);
    bool returnItemAction(XAPPNode* node, XAPPNode* target);
    bool getDayOneItemsItemAction(XAPPNode* node, XAPPNode* target);
    bool getDayTwoItemsItemAction(XAPPNode* node, XAPPNode* target);
    bool getDayThreeItemsItemAction(XAPPNode* node, XAPPNode* target);

    ScrollList* m_pDayOneList = nullptr;
    ScrollList* m_pDayTwoList = nullptr;
    ScrollList* m_pDayThreeList = nullptr;
    CSprite* m_pChargedMark = nullptr;      // the scene's
    CSprite* m_pGotoChargeButton = nullptr; // the scene's
    CSprite* m_pDayOneButton = nullptr;
    CSprite* m_pDayTwoButton = nullptr;
    CSprite* m_pDayThreeButton = nullptr;
    CSprite* m_pDayOneState = nullptr;
    CSprite* m_pDayTwoState = nullptr;
    CSprite* m_pDayThreeState = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;

    // Day 1 to 3's list, take button and state picture; null outside 1 to 3.
    ScrollList* listOfDay(int day) const;
    CSprite* buttonOfDay(int day) const;
    CSprite* stateOfDay(int day) const;

private:
    void init();
    CSprite* copyDaySprite(int object, int x, int y);
    void fillList(ScrollList* list, int32_t packetId);
    void drawDay(int day, int64_t now, int64_t chargeTime);
    // The take of day 1 to 3: the row's packet id, only with all three rows configured.
    void takeDay(int day);
    void showError(int32_t code);
};

} // namespace tessel
