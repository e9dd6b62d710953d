// LeagueApointmentPanel: the pop-up of studio scene 415 over the members scene in
// which the leader or a vice leader gives a member another office. It shows the
// member's portrait, name, position, level and fight power, the office counts
// against the level's limits, and five options of which at most one is chosen.
// Confirming refuses the leader, no choice and a full office with a toast, closes
// on an unchanged choice or a level without limits, and otherwise sends 180; the
// scene on screen takes the reply. Main thread only.
#pragma once

#include <vector>

#include "CommonPopPanel.h"
#include "LeagueDb.h"
#include "NoticeMsg.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class LeagueApointmentPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 415;
    // Layout 1.
    static constexpr int kCloseTag = 1;
    static constexpr int kConfirmTag = 2;
    static constexpr int kPortraitTag = 4;
    static constexpr int kOptionCount = 5;
    // Each option's own toggle picture, its office's word off (frame 0) and chosen
    // (frame 1), in option order.
    static constexpr int kOptionObjects[kOptionCount] = {1209, 1210, 1211, 1212, 1213};

    explicit LeagueApointmentPanel(SceneBase* scene);
    ~LeagueApointmentPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void hide() override;

    void setData(const ORVL::THotDataInfo& hotData, const ORVL::TLeaguePlayersDb& entry);
    void show();
    void loadPanelInfo();
    bool selectCallBack(XAPPNode* panel, XAPPNode* sprite);
    void setSelect(CSprite* sprite);
    // The position of the chosen option; 0 (no position) when none is chosen.
    int getSelectType();

    SceneBase* m_pScene;
    StringItem* m_pViceLeaderCountText = nullptr;
    StringItem* m_pProtectorCountText = nullptr;
    StringItem* m_pElderCountText = nullptr;
    StringItem* m_pEliteCountText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pPowerText = nullptr;
    CAction* m_pPortrait = nullptr;
    ORVL::THotDataInfo m_stHotData;
    ORVL::TLeaguePlayersDb m_stPlayer;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pPositionText = nullptr;
    // Option order: 副帮主, 护法, 长老, 精英, 帮众; null where the project lacks the picture.
    std::vector<CSprite*> m_vOptionSprites;

private:
    void dropPortrait();
    void confirm();
};

} // namespace tessel
