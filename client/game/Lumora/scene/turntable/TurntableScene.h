// TurntableScene: the escort-level lottery wheel (20074, studio scene 295). The
// configuration gives one prize pool per escort level; each level the player
// reaches may be drawn once. The scene lays up to eight prize cells on a ring,
// asks the server for the draw (114), runs a marker round the ring that slows
// down and stops on the cell of the prize the server granted, plays a win effect
// there and shows the result panel; below the wheel it shows up to five world
// message lines, reloaded every 20 s (96). While the marker runs the scene's
// input lock swallows touches and keys. Leaving goes home when the scene was
// shown without a caller, else the scene clears itself and posts
// "TURNTABLE_CLOSE" for its caller. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfItems.h"
#include "SceneBase.h"

namespace tessel {

class CABase;
class CAction;
class CSprite;
class StringItem;
class TurnTableErrorPanel;
class TurntableItem;
class TurntableRet;

class TurntableScene : public SceneBase {
public:
    static constexpr int kStudioScene = 295;
    static constexpr int kCellCount = 8;
    static constexpr int kFirstAnchor = 4;
    static constexpr int kWorldMsgElement = 3;
    static constexpr int kLevelElement = 13;
    static constexpr int kDrawSprite = 0;
    static constexpr int kBadgeSprite = 1;
    static constexpr int kCloseSprite = 2;
    static constexpr int kMarkerObject = 1091;
    static constexpr int kWinObject = 737;
    static constexpr int kWinDx = 15;
    static constexpr int kWinDy = 10;
    static constexpr int kFastSteps = 25;
    static constexpr int kMsgLines = 5;
    static constexpr float kMsgSeconds = 20.0f;
    // The world messages this screen shows: title templates of kind 44 on channel 8.
    static constexpr int32_t kMsgKind = 44;
    static constexpr int16_t kMsgChannel = 8;

    explicit TurntableScene(CProject* project);
    ~TurntableScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // Keeps the caller (TScenePara.arg, -1 without parameters); the base is not asked.
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* c) override;
    // The win effect's end: the result panel and a world message load.
    void NotifyActionEnd(Component* c) override;

    // The next level whose draw is open, or 0.
    int32_t getNextLvl();
    // The pool to show (the first open level up to the escort level, else the next one), shuffled onto the ring.
    void loadInfo();
    void reSet();
    void onRequestLottery();
    // Starts the marker towards m_nTargetIndex, or toasts "DesPos error" when that is off the ring.
    void runTable();
    // The marker's per-frame callback.
    void moveFlag(float dt);
    void moveFlagEnd();
    void loadMsgCallBack(float dt);
    void reSetMsg();
    void updataMsg();

    CABase* m_pCellAnchors[kCellCount] = {};
    CSprite* m_pMarker = nullptr;
    int32_t m_nCurIndex = 0;
    int32_t m_nTargetIndex = -1;
    float m_fElapsed = 0.0f;
    float m_fInterval = 0.0f;
    int32_t m_nFastSteps = 0;
    StringItem* m_pLevelLabel = nullptr;
    StringItem* m_pWorldMsgText = nullptr;
    CAction* m_pWinEffect = nullptr;
    TurntableRet* m_pResultPanel = nullptr;
    int32_t m_nPoolLevel = 0;
    std::vector<TurntableItem*> m_vCells;
    std::vector<ORVL::TPacketItemCF> m_vPoolItems;
    ORVL::TItemInfoCF m_stWonItem;
    int32_t m_nWonCount = 0;
    std::vector<std::string> m_vWorldMsgLines;
    bool m_bCanDraw = true;
    int32_t m_nCaller = -1;
    TurnTableErrorPanel* m_pErrorPanel = nullptr;

private:
    void initWidgets();
    void clearCells();
    void showPool();
    void grant();
    void afterResult();
    void tryClose();
    void closeScene();
    void onReply(int cmd, int code);
};

} // namespace tessel
