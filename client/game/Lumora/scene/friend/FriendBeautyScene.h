// FriendBeautyScene: another player's beauty houses (scene 20046), over studio
// scene 179, reached from that player's team view. Shown for a new player it
// empties the stored friend beauties and asks for them (75); the reply fills the
// sliding map with a house per met or conquered beauty. A house opens the
// interaction with her (20045); coming back from it shows the stored beauties
// without asking again. The top bar names the player and offers the add-friend
// and team buttons, or the player's own flirt points for a friend. The scene
// owns its tiles and its copy of the visited player's record. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class FriendBeautyBar;
class HouseItem;
class SlippingMap;

class FriendBeautyScene : public SceneBase {
public:
    static constexpr int kStudioScene = 179;
    static constexpr int kMapBase = 0;
    static constexpr int kBackBase = 3;
    static constexpr int kFrameObject = 251;
    static constexpr int kBackObject = 369;
    // The map keeps this many free places past the records, up to its most.
    static constexpr int kSpareColumns = 5;
    static constexpr int kMaxColumns = 35;

    explicit FriendBeautyScene(CProject* project);
    ~FriendBeautyScene() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void backAction();
    void refresh();
    void clearResource();
    void sendQueryFriendBeautyListReq();

    SlippingMap* m_pHouseMap = nullptr;
    std::vector<HouseItem*> m_vHouseItems;
    FriendBeautyBar* m_pTopBar = nullptr;
    ORVL::THotDataInfo* m_pVisited = nullptr;
    int32_t m_nRelation = 0;
    bool m_bQueryOnShow = true;
    CSprite* m_pBackButton = nullptr;

private:
    std::string visitedUin() const;
    void replyAction(int cmd, int code);
};

} // namespace tessel
