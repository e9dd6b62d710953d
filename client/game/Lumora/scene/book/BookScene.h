// BookScene: the sect map (scene 20009), the entry of the sect feature. It
// shows one cell per sect the player holds a prestige record with on a wide map
// (SectMap) the player drags and flings sideways, the count of pending sect
// events, and the entry to the sect-leader fight; a cell opens the sect detail.
// It sends no request: every refresh reads the player model. In the secret-book
// tutorial (mode 11) it plays the tutorial's story and then opens the sect detail
// of sect 105. Its two static rules are also what the home's sect-book dot asks.
// Studio scene 130. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class CSprite;
class HomeTrigStoryPlay;
class SectMap;
class StringItem;
class XAPPNode;
struct TSectData;

class BookScene : public SceneBase {
public:
    static constexpr int kStudioScene = 130;
    // Layout 0: the map's place, the event count's key and value labels.
    static constexpr int kMapHolderBase = 1;
    static constexpr int kEventKeyBase = 2;
    static constexpr int kEventCountBase = 3;
    // Layout 1: the back sprite (leaves the scene for a child above the map) and help.
    static constexpr int kBackSprite = 2;
    static constexpr int kHelpSprite = 3;
    // The sect-leader fight entry: project sprite 1193, open after PvE map 8 stage 1.
    static constexpr int kFightObject = 1193;
    static constexpr int kFightX = 25;
    static constexpr int kFightY = 60;
    static constexpr int kFightOpenFrame = 0;
    static constexpr int kFightLockedFrame = 2;
    static constexpr int kFightMap = 8;
    static constexpr int kFightStage = 1;
    static constexpr int kHelpTopic = 9;
    static constexpr uint32_t kBackColour = 0xFF779977u;
    static constexpr int kGuideMode = 11;
    // The tutorial's sect detail.
    static constexpr int kTutorialSect = 105;
    // Sect records under these keys make no cell and no dot.
    static constexpr int32_t kNoSect = 0;
    static constexpr int32_t kHiddenSect = 100;

    explicit BookScene(CProject* project);
    ~BookScene() override;

    // True when the sect's new mark (CommData::m_mapNewSects) is above 0.
    static bool isNewSects(int32_t sectId);
    // True when a prestige row the player has reached unlocks a book not learnt yet.
    static bool hasBookCanLearn(int32_t sectId);

    void initScene();
    // The event count and the cells, from the player model; the scroll is kept.
    void refresh();
    // The cells' data in prestige-record key order.
    std::vector<TSectData> sectList();
    void updateGroupFightSpriteStatus();
    bool gotoGroupFightItemAction(XAPPNode* sprite, XAPPNode* target);
    bool isGroupFightOpen();

    void showMap(const TScenePara* para) override;
    void handle(float dt) override;
    void paint() override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    bool isStoryTrig(int type, int step) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    void notifyPopComponentRemoved(Component* p) override;

    int32_t m_nGuideMode = 0;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryValue = 0;
    // The tutorial's group ended on this opening: the player would look it up anew
    // under the same keys and play it again.
    bool m_bStoryOver = false;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    CABase* m_pMapHolder = nullptr;
    SectMap* m_pSectMap = nullptr;
    StringItem* m_pEventKeyText = nullptr;
    StringItem* m_pEventCountText = nullptr;
    CSprite* m_pBackSprite = nullptr;
    CSprite* m_pLeaderFightSprite = nullptr;
};

} // namespace tessel
