// LeagueQASetPanel: the pop-up of studio scene 406 in which the leader or a
// deputy sets how players join the league: by applying for review, or directly
// when they meet a minimum level, fight power and VIP level. It edits the copy
// of the setting kept in CommData (m_stLeagueQuickSetting), filled from the
// league's on every show, and sends it with 281; the owner (the hall) takes the
// reply. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;

class LeagueQASetPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 406;
    // Layout 0: the three values; the step buttons' places are their tags (3 to 12).
    static constexpr int kLevelBase = 0;
    static constexpr int kPowerBase = 1;
    static constexpr int kVipBase = 2;
    // Layout 1.
    static constexpr int kCloseTag = 1;
    static constexpr int kDirectBoxTag = 2;
    static constexpr int kApplyBoxTag = 3;
    static constexpr int kResetTag = 4;
    static constexpr int kSaveTag = 10;
    // The step buttons' object and their tags.
    static constexpr int kStepObject = 1940;
    static constexpr int kFirstStepTag = 3;
    static constexpr int kLastStepTag = 12;
    static constexpr int kStepCount = 10;
    static constexpr int kMaxLevel = 45;
    static constexpr int kMaxPower = 200000;
    static constexpr int kMaxVip = 13;

    explicit LeagueQASetPanel(SceneBase* owner);
    ~LeagueQASetPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void hide() override;
    void show();
    // The edit copy takes the league's setting (unsaved edits are dropped).
    void loadPanelInfo();
    void refreshInfo();
    // The step buttons take taps and show frame 0 only in the direct-entry mode.
    void refreshBtnStatus(bool enabled);

    SceneBase* m_pOwner;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pVipText = nullptr;
    CSprite* m_pApplyModeBox = nullptr;
    CSprite* m_pDirectModeBox = nullptr;
    // In the order of layout tags 3, 4, 6, 5, 7, 8, 10, 9, 11, 12; null where the
    // project lacks the object.
    CSprite* m_pStepButtons[kStepCount] = {};

private:
    void step(int tag);
    void showModes(bool direct);
    void save();
};

} // namespace tessel
