// LoginGiftScene: the login gifts (20093, studio scene 440), one cell per login
// day in a horizontal list: the days the player reached (taken or claimable) and
// the days to come, from the first login table and then the repeating second
// one. LvlGiftScene: the level gifts (20094, studio scene 444), one cell per gift
// level up to a little above the player's level. Each screen's tab opens the
// other with the same back target; a cell's button claims its gift (204 or 205)
// and the server decides; the reply marks the cell taken and shows the awards.
// A reward line's tap shows its details. Both play the gift stories of the
// new-player guide when opened with a non-zero arg. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CCommAwardPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CSprite;
class EquipInfoPanel;
class HomeTrigStoryPlay;
class LoginGiftItem;
class LoginGiftListItem;
class LvlGiftItem;
class ScrollList;

// What the two screens share: the list, the award panel, the tab markers, the
// detail panels, the story player and the reward-line taps.
class GiftSceneBase : public SceneBase {
public:
    // Layout 0.
    static constexpr int kListBase = 1;
    // Layout 1 (sprite tags).
    static constexpr int kBackTag = 1;
    static constexpr int kLoginTabTag = 3;
    static constexpr int kLevelTabTag = 4;
    static constexpr int kNewMarkObject = 1757;
    static constexpr int kStoryType = 9;

    GiftSceneBase(CProject* project, int studioScene, int awardTitle);
    ~GiftSceneBase() override;

    void setNewFlag();
    // Deletes every cell and scrolls the list back to its start.
    void clear();
    // The reward line's details: a gift packet's contents, a general, an equipment or an item.
    void showRewardDetail(const LoginGiftListItem& line);
    bool isStoryTrig(int a, int b) override;
    void notifyPopComponentRemoved(Component* c) override;
    // Reward lines, the back button and the other screen's tab; cells go to cellAction.
    bool itemAction(Component* source, Component* item) override;

    int m_nStudioScene;
    ScrollList* m_pGiftList = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    CSprite* m_pLoginNewMark = nullptr;
    CSprite* m_pLevelNewMark = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryKey = 0;
    int32_t m_nStoryStep = 0;

protected:
    // Tab (1,3) and (1,4) with their frames, no press effect.
    void showTabs(bool loginSelected);
    void startStory(int32_t key);
    void showAwards(std::vector<ORVL::TAwardCF>& awards);
    // The other screen with this one's back target, pushed.
    void openOther(ESceneIndex index, int32_t arg);
    // The reply's error text, or false when the notify is not a gift reply.
    bool isGiftReply(void* payload, int cmd, int& code);
    // A tap inside one of this screen's cells; false when item is not one.
    virtual bool cellAction(const CSprite& tapped, Component* item) = 0;
};

class LoginGiftScene : public GiftSceneBase {
public:
    static constexpr int kStudioScene = 440;
    static constexpr int kAwardTitle = 2;
    static constexpr int kStoryClaimKey = 25;
    static constexpr int kStoryLevelKey = 26;

    explicit LoginGiftScene(CProject* project);

    void refresh(bool keepOffset);
    void onRequestGetAward(int32_t tableFlag, int32_t dayKey);
    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool execute(int event, void* payload) override;
    void notifyPopComponentRemoved(Component* c) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    LoginGiftItem* m_pClaimingItem = nullptr;

protected:
    bool cellAction(const CSprite& tapped, Component* item) override;
};

class LvlGiftScene : public GiftSceneBase {
public:
    static constexpr int kStudioScene = 444;
    static constexpr int kAwardTitle = 1;
    static constexpr int kStoryClaimKey = 27;
    static constexpr int kStoryHomeKey = 28;
    static constexpr int32_t kStoryLevel = 3;
    static constexpr int32_t kVipRefused = 809;
    static constexpr int32_t kMinLimit = 25;
    static constexpr int32_t kLevelsAbove = 5;

    explicit LvlGiftScene(CProject* project);

    void refresh();
    void onRequestGetAward(int32_t level);
    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool execute(int event, void* payload) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    LvlGiftItem* m_pClaimingItem = nullptr;

protected:
    bool cellAction(const CSprite& tapped, Component* item) override;
};

} // namespace tessel
