// ResourceDonatePanel: the pop-up of studio scene 424 with which a league member
// gives gold vouchers, stone packs or wood packs, one tab each, a slider row per
// tab made anew on every show. One tap on the donate button sends one request
// (182) bound to no scene; the scene on screen, the panel's opener, answers it
// (a success toast, then hide and show). Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class DonateGold;
class DonateResource;
class SceneBase;
class StringItem;

class ResourceDonatePanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 424;
    static constexpr int kRowsBase = 4;
    static constexpr int kCloseTag = 1;
    static constexpr int kWoodTabTag = 3;
    static constexpr int kStoneTabTag = 4;
    static constexpr int kGoldTabTag = 5;
    static constexpr int kTypeGold = 0;
    static constexpr int kTypeStone = 1;
    static constexpr int kTypeWood = 2;

    explicit ResourceDonatePanel(SceneBase* scene);
    ~ResourceDonatePanel() override;

    void handle(float dt) override;
    bool itemAction(Component* item, Component* source) override;
    bool execute(int event, void* data) override;
    void hide() override;

    void setType(int type) { m_nType = type; }
    void show();
    void loadPanelInfo();
    void switchTab(int type);
    void clear();
    // The own member record's contribution not yet spent; 0 without one.
    int32_t getBangGong();

    SceneBase* m_pScene;
    int m_nType = kTypeGold;
    DonateGold* m_pGoldRow = nullptr;
    DonateResource* m_pStoneRow = nullptr;
    DonateResource* m_pWoodRow = nullptr;
    StringItem* m_pBangGongText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;

private:
    void donate(int32_t item, int32_t count, bool buy, bool pack);
};

} // namespace tessel
