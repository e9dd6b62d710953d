// The home's team member bar: a panel from studio scene 479 that slides to the
// side (30 pixels stay in view when it is closed) with one small entry per
// battle-team slot, each from studio scene 10 showing the general's head and
// level. It hides itself 5 s after its last use; a tap on an entry is passed
// to the home, which marks the chosen slot. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class CHomePetItem : public StudioWindow {
public:
    static const int kStudioScene = 10;
    explicit CHomePetItem(CProject* project);
    ~CHomePetItem() override;

    // The general's head action and "lv." with its level.
    void setPetID(int32_t generalId);
    void setGeneralIndexInTeam(int32_t index) { m_nGeneralIndex = index; }
    int32_t getGeneralIndexInTeam() const { return m_nGeneralIndex; }
    void setBeSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    StringItem* getLevelLabel() const { return m_pLevelLabel; }

    CABase* m_pSelectFrame = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    CABase* m_pCharacterHolder = nullptr;
    CAction* m_pCharacter = nullptr;
    int32_t m_nGeneralIndex = -1;
    bool m_bSelected = false;
};

class CHomePetListBar : public StudioWindow {
public:
    static const int kStudioScene = 479;
    static const int kVisibleStrip = 30;
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr float kHideSeconds = 5.0f;

    explicit CHomePetListBar(SceneBase* owner);
    ~CHomePetListBar() override;

    // Rebuilds one entry per battle-team slot.
    void refresh();
    void playMoveAction();
    void ShowThis();
    void hideThis();
    void updateSelPet(int32_t slot);

    bool playPetListBarItemAction(XAPPNode* source, XAPPNode* item);
    bool homePetItemAction(XAPPNode* source, XAPPNode* item);
    void onMoveEnd();
    void dissCntDownCallBack(float dt);

    const std::vector<CHomePetItem*>& getItems() const { return m_vItems; }
    bool isShown() const { return m_bShown; }

    SceneBase* m_pOwnerScene;
    std::vector<CHomePetItem*> m_vItems;
    bool m_bShown = true;
    CABase* m_pArrow = nullptr;
    CABase* m_pToggle = nullptr;

private:
    void clearItems();
    void restartHideTimer();
};

} // namespace tessel
