// CharmUpdatePanel: the pop-up of a risen charm level (studio scene 362): the
// level before and after, "该魅力等级可追求红颜" and one head per configured
// beauty whose required charm level is the new one, in id order. An opening
// burst plays at each show and then leaves three effects at its place, one of
// them turning without end; the close sprite hides it. SceneBase shows it
// through showCharmUpdatePanel with the maker the beauty registration installs,
// making it once per scene. The heads lead to the meet screen
// (CharmUpdatePanelItem). Main thread only.
#pragma once

#include <cstdint>

#include "CActionLayer.h"
#include "CharmPanelMaker.h"
#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class SceneBase;
class ScrollList;
class StringItem;

class CharmUpdatePanel : public CommonPopPanel, public ActionStateChangeListener, public ICharmUpdatePanel {
public:
    static constexpr int kStudioScene = 362;
    static constexpr int kListBase = 4;
    static constexpr int kCloseSprite = 0;
    static constexpr int kEffectSprite = 1802;
    // Actions of the effect sprite: the burst, the spin, the top and the middle effect.
    static constexpr int kBurstAction = 3;
    static constexpr int kSpinAction = 4;
    static constexpr int kTopAction = 5;
    static constexpr int kMidAction = 6;
    // The spin turns this many degrees each step, forever.
    static constexpr float kSpinSeconds = 0.5f;
    static constexpr float kSpinDegrees = -60.0f;

    explicit CharmUpdatePanel(SceneBase* owner);
    ~CharmUpdatePanel() override;

    void init();
    // Texts, heads, a new burst; stacked on top of the owner's pop-ups, centred.
    void show() override;
    void hide() override;
    void updateValue();
    void buildList();
    // Takes the heads off the list and deletes them.
    void clearList();
    void playAnimation();

    void handle(float dt) override;
    // The close sprite hides the pop-up; every tap is taken.
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void NotifyActionStart(Component* c) override;
    // The burst has ended: the three effects stand at its place and the spin turns.
    void NotifyActionEnd(Component* c) override;

    SceneBase* m_pOwner; // not owned
    ScrollList* m_pList = nullptr;
    StringItem* m_pOldLevelText = nullptr;
    StringItem* m_pNewLevelText = nullptr;
    CAction* m_pSpinEffect = nullptr;
    CAction* m_pMidEffect = nullptr;
    CAction* m_pTopEffect = nullptr;

private:
    // A copy of the effect sprite's action, hidden, not focusable, appended and recycled.
    CAction* addEffect(int index);
    // Shows the three effects at (x, y) and starts the endless spin.
    void standEffectsAt(int x, int y);
};

} // namespace tessel
