// EscortUpdatePanel: the pop-up that celebrates a new escort agency level
// (studio scene 361): the level and the two level caps it sets before and now,
// and for VIP players the lowest VIP level from which their extra equipment
// cap applies. A burst opens it, then a glow and a slowly spinning halo stay
// behind the level; the close sprite hides it. Any scene shows it through
// SceneBase::showEscortUpdatePanel, which makes it once and keeps it.
// Main thread only.
#pragma once

#include <cstdint>

#include "CActionLayer.h"
#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class EscortUpdatePanel : public CommonPopPanel, public ActionStateChangeListener {
public:
    static const int kStudioScene = 361;
    static const int kEffectSprite = 1802;

    explicit EscortUpdatePanel(SceneBase* scene);
    ~EscortUpdatePanel() override;

    void init();
    virtual void show();
    void hide() override;
    void updateContent();
    void playAnimation();
    // The row of TConfData.vipPrivileges for the player's VIP level; all bits set when none.
    unsigned long getVipIndex() const;
    // The lowest VIP level from which row index's extra cap applies; no output when
    // index is 0, out of range, or rows 1 to index all carry the same cap.
    void getFirstVipInfoByVip(unsigned long index, short& vipLevel, short& extraCap);

    void handle(float dt) override;
    // The close sprite (scene sprite 0) hides the panel.
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void NotifyActionStart(Component* c) override;
    // The burst has ended: glow and halo take its place.
    void NotifyActionEnd(Component* c) override;

    SceneBase* m_pScene; // not owned
    StringItem* m_pOldLevelText = nullptr;
    StringItem* m_pOldPetCapText = nullptr;
    StringItem* m_pOldEquipCapText = nullptr;
    StringItem* m_pNewLevelText = nullptr;
    StringItem* m_pNewPetCapText = nullptr;
    StringItem* m_pNewEquipCapText = nullptr;
    StringItem* m_pVipText = nullptr;
    CAction* m_pHaloAction = nullptr;
    CAction* m_pGlowAction = nullptr;

private:
    // A value text on base, font height 20 and the panel's brown, appended and recycled.
    StringItem* addText(int base, const char* text);
    // A copy of action index of the effect sprite, appended and recycled.
    CAction* addEffect(int index);
};

} // namespace tessel
