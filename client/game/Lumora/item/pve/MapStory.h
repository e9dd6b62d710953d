// MapStory: the chapter story pop-up the stage road shows when the player
// clears a map. It names the map, shows the two story lines that belong to it,
// the beauty met on one of its stages (marked as newly met for the beauty
// screens), the stamina and energy the map pays, and three animations of object
// 747: an opening played once and then replaced by a loop, and a boss first win
// animation that leaves at its end. A tap on a sprite of object id 0 closes it.
// Built once by its owner on studio scene 247 of the owner's project; every show
// refills it from CommData. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CActionLayer.h"
#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class MapStory : public CommonPopPanel, public ActionStateChangeListener {
public:
    static constexpr int kStudioScene = 247;
    static constexpr int kAnimSprite = 747;
    static constexpr int kBeautySprite = 493;
    // The beauty's portrait is action (beauty id - kBeautyActionBase) of kBeautySprite.
    static constexpr int kBeautyActionBase = 1000;

    explicit MapStory(SceneBase* owner);
    ~MapStory() override;

    // Fills the pop-up for CommData's current map and stacks it on top of the
    // owner's pop-ups; nothing without an owner.
    void show();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    void NotifyActionStart(Component*) override {}
    void NotifyActionEnd(Component* c) override;

    // Marks the beauty as newly met in the local configuration ("beauty"), except
    // the three the tutorial introduces; the configuration is not saved here.
    static void getNewBeauty(int beautyId);
    // Replaces the boss first win animation by a fresh one, started.
    void showBossFirstWinAc();
    // Recomputes the energy bonus and writes the reward line.
    void updateAddVitAndEnergy();

    SceneBase* m_pOwnerScene;
    std::vector<std::string> m_vStoryLines1;
    std::vector<std::string> m_vStoryLines2;
    StringItem* m_pMapName = nullptr;
    StringItem* m_pLine1Text = nullptr;
    StringItem* m_pLine2Text = nullptr;
    StringItem* m_pRewardText = nullptr;
    StringItem* m_pBeautyName = nullptr;
    // "结识新红颜": made once, shown only while the shown map has a beauty.
    StringItem* m_pBeautyLabel = nullptr;
    CAction* m_pBeautyAction = nullptr;
    CAction* m_pOpenAni = nullptr;
    CAction* m_pBossWinAni = nullptr;
    CAction* m_pLoopAni = nullptr;

private:
    // Takes an animation out of the pop-up and deletes it at the end of the tick.
    void dropAnimation(CAction*& anim);
    // A copy of action index of object sprite at (x, y), appended; null (logged) when missing.
    CAction* addAnimation(int sprite, int index, int x, int y);
};

} // namespace tessel
