// SelEquipPanel: the forge picker, a pop-up of the adventure hub over studio
// scene 461. On the left the player's generals (the own hero left out) in rows
// of three, best quality first; choosing one lists on the right the pieces of
// its species' own weapons, armour and boots of quality 4 and 5, each with its
// special material's count and a pick button. The quality grouping is made once,
// when the picker is made; every show() builds both lists afresh and every
// hide() empties them. The hub makes it on first use, keeps it and hands it
// the pressed general cells (selSoul). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class CABase;
class SceneBase;
class SoulItem;

class SelEquipPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 461;
    static constexpr int kCloseSprite = 0;
    static constexpr int kHintSprite = 1;

    explicit SelEquipPanel(SceneBase* host);
    ~SelEquipPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void show();
    void hide() override;
    // The general of cell chosen: its highlight on (the previous one's off) and its pieces listed.
    void selSoul(SoulItem* cell);

    SceneBase* m_pHostScene = nullptr;
    std::map<uint32_t, std::vector<int32_t>> m_mapSpeciesByQuality;
    BaseList* m_pGeneralList = nullptr;
    BaseList* m_pEquipList = nullptr;
    SoulItem* m_pSelectedSoulItem = nullptr;
    CABase* m_pHint = nullptr;

private:
    void iniData();
    void initSoulList();
    void initEquipList(int32_t generalId);
    void clear();
    void clearEquipList();
    void showHint(int frame);
};

} // namespace tessel
