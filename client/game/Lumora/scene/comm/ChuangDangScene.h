// ChuangDangScene: the adventure hub (scene 20044), a tabbed container over up
// to seven sub-scenes of other features (vitality, sign-in, elite stages, blood
// battle, friend play, forging, charm boxing). Each show rebuilds the tab items
// by the open conditions and keeps the sub-scenes, made on first use, so the
// hub comes back on the tab last used. Taps, keys and replies it does not use
// go to the current sub-scene; the tutorial's triggered stories run through it.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "AdventureHost.h"
#include "DrawHost.h"
#include "SceneBase.h"
#include "StudioWindow.h"

namespace ORVL {
struct TStoryGroupCF;
}

namespace tessel {

class BaseList;
class CAction;
class CSprite;
class EquipInfoPanel;
class RandomGeneralStoryPlay;
class SelEquipPanel;

enum eSubSceneIndex : int32_t {
    SUB_SCENE_ADD_VIT = 0,
    SUB_SCENE_DATING_QUEEN = 1,
    SUB_SCENE_ELITE_PVE = 2,
    SUB_SCENE_BLOOD_BATTLE = 3,
    SUB_SCENE_FRIEND_PLAY = 4,
    SUB_SCENE_RANDOM_EQUIP = 5,
    SUB_SCENE_RANDOM_BEAUTY = 6,
};

class ChuangDangItem : public StudioWindow {
public:
    static const int kStudioScene = 236;
    explicit ChuangDangItem(CProject* project);
    ~ChuangDangItem() override;

    void setItem(int32_t subScene);
    void setState(bool current);
    void refreshFlag();

    int32_t m_nSubScene = -1;
    CSprite* m_pHighlight = nullptr;
    CSprite* m_pLabel = nullptr;
    CAction* m_pRedDot = nullptr;
};

class ChuangDangScene : public SceneBase, public DrawHost, public AdventureHost {
public:
    static const int kStudioScene = 234;

    explicit ChuangDangScene(CProject* project);
    ~ChuangDangScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    bool keyPressed(int key) override;
    void notifyPopComponentRemoved(Component* c) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    // Triggered stories may run on this screen at any moment.
    bool isStoryTrig(int, int) override { return true; }

    SceneBase* newScene(int32_t index);
    void setCurSubScene(int32_t index);
    SceneBase* getCurSubScene() override;
    void setState(ChuangDangItem* item);
    // Both hosts' tab marks: the draws' and the daily sub-scenes'.
    void refershTabFlag() override;
    void clear();
    // The tab item of an index, or null for an index not offered or outside the tabs.
    ChuangDangItem* tabAt(int32_t index) const;

    // What forging and charm boxing ask of their host.
    void showSelEquipPanel() override;
    void hideSelEquipPanel() override;
    void ShowEquipInfoAction(int32_t equipId) override;
    void sendRandomGeneralRequest(int32_t cmd, bool free);

    BaseList* m_pTabList = nullptr;
    std::vector<ChuangDangItem*> m_vTabs;
    std::map<int32_t, SceneBase*> m_mapSubScenes;
    SceneBase* m_pCurSubScene = nullptr;
    int32_t m_nCurTab = -1;
    int32_t m_nDefaultTab = -1;
    bool m_bFirstBuild = true;
    bool m_bHasPara = false;
    int32_t m_nParaArg = 0, m_nParaArg2 = 0, m_nParaReturnScene = 0, m_nParaMode = 0;
    RandomGeneralStoryPlay* m_pStoryPlay = nullptr;
    bool m_bFriendBeautyPending = false;
    SelEquipPanel* m_pSelEquipPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    CABase* m_pBackButton = nullptr;

private:
    static bool tabOffered(CommData& data, ConfigManager& config, int32_t index);
    CABase* liftBackButton();
    void hideSelEquipLater(float dt);
    void showTab(int32_t tab);
    bool m_bDestroying = false;
};

} // namespace tessel
