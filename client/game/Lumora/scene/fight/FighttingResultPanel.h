// FighttingResultPanel: the pop-up that ends a fight. It picks the inner page by
// the kind of fight and its outcome (an award page, a failure page or the blood
// battle's award page), plays the jingle, stacks itself on the battle scene's
// pop-ups and owns the way out: fight again, OK (through the level-up turntable
// when the new agency level has one), the beauty tutorial's next step, and the
// "FIGHT_RESULT_WIN" or "FIGHT_RESULT_LOSS" notification that tells the calling
// scene the outcome. It observes "TURNTABLE_CLOSE" for its whole life.
// Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "FightDefs.h"

namespace tessel {

class SceneBase;
class XAPPNode;

class FighttingResultPanel : public CommonPopPanel {
public:
    explicit FighttingResultPanel(SceneBase* fatherScene);
    ~FighttingResultPanel() override;

    void setFightType(FIGHTTYPE type) { m_eFightType = type; }
    FIGHTTYPE getFightType() const { return m_eFightType; }
    void setResultType(RESULTTYPE type) { m_eResultType = type; }
    RESULTTYPE getResultType() const { return m_eResultType; }
    SceneBase* getFightResultFatherScene() { return m_pFatherScene; }
    StudioWindow* getInnerPanel() { return m_pInnerPanel; }

    void show();
    // Takes the inner page off and the panel off the father scene's pop-ups.
    void hide() override;
    void startShowEscoreUpdatePanelTimeTask();
    void showEscortUpdatePanel();

    // Item-action callbacks of the pages' sprites 0 and 1; both return true.
    bool gotoFightAgainAction(XAPPNode* source, XAPPNode* item);
    bool gotoFightOkAction(XAPPNode* source, XAPPNode* item);
    // The "TURNTABLE_CLOSE" handler; the argument is ignored.
    void returnFromTurntab(void* unused);
    // Around a failure page's jump to a strengthening screen.
    void deadGuideBefore();
    void deadGuideEnd();

    // Every key is taken: the back key does nothing while the result shows.
    bool keyPressed(int key) override;
    // Past the outside-touch handling of the pop-up base.
    bool touchEventUp(int x, int y) override;

    SceneBase* m_pFatherScene; // not owned
    StudioWindow* m_pInnerPanel = nullptr;
    FIGHTTYPE m_eFightType = FIGHT_TYPE_PVE;
    RESULTTYPE m_eResultType = RESULT_TYPE_WIN;

private:
    void dropInnerPanel();
    // The inner page for the fight type and result, after its jingle.
    StudioWindow* makeInnerPanel();
};

} // namespace tessel
