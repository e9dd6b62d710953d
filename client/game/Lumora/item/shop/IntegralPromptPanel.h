// IntegralPromptPanel: the shop's "how to earn honour" pop-up over studio scene
// 457: the two ways to earn the sect honour its honour tab spends, each with a
// go button (studio object 1551): the sect leader contest, open once map 8's
// first stage is passed (else a toast names that stage), and the tournament.
// Sprite 3 closes it. The shop makes it on first use. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;

class IntegralPromptPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 457;
    static constexpr int kButtonObject = 1551;
    static constexpr int kCloseSprite = 3;
    // The go buttons' int value 0.
    static constexpr int kContestButton = 1;
    static constexpr int kTournamentButton = 2;
    // The contest opens past this stage.
    static constexpr int kContestMap = 8;
    static constexpr int kContestStage = 1;

    explicit IntegralPromptPanel(SceneBase* owner);
    ~IntegralPromptPanel() override;

    void init();
    // Stacks the panel once on top of the owner's pop-ups, under the mask, centred;
    // nothing without an owner.
    void show();
    void hide() override;
    // The go buttons and the close sprite; every sprite touch is handled.
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void handle(float dt) override;
    // The contest screen on the player's sect, the sect choice without one, or the
    // toast of the stage that opens it.
    void goZhangMenZhiZheng();

    SceneBase* m_pOwner;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pContestText = nullptr;
    StringItem* m_pTournamentText = nullptr;
    CSprite* m_pContestButton = nullptr;
    CSprite* m_pTournamentButton = nullptr;
};

} // namespace tessel
