// PvpChallengeConfirmPanel (studio scene 249, a private copy): offered when
// the day's free challenges are used up: the challenge tokens (item 29) held,
// that a challenge uses one, and the yuanbao price of one when none is held,
// with the use button (a token held) or the pay button. The owner scene is its
// listener and decides every tap. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class PvpChallengeConfirmPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 249;
    static constexpr int kTokenItem = 29;
    static constexpr int kTokenIconObject = 532;
    static constexpr int kHoldCountBase = 5;
    static constexpr int kCostBase = 8;
    static constexpr int kIconBase = 3;
    // Scene sprite types: use a token, pay, close.
    static constexpr int kUseSprite = 2;
    static constexpr int kPaySprite = 3;
    static constexpr int kCloseSprite = 7;

    explicit PvpChallengeConfirmPanel(SceneBase* owner);
    ~PvpChallengeConfirmPanel() override;

    void handle(float dt) override;
    bool execute(int event, void* payload) override;
    void hide() override;
    void show();
    void loadPanelInfo();

    SceneBase* m_pParentScene; // not owned
    StringItem* m_pHoldCountLabel = nullptr;
    StringItem* m_pCostLabel = nullptr;
};

} // namespace tessel
