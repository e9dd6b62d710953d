// EquipPoolScene (20029): the five equipment pools, one EquipPoolItem card per
// pool in ascending type order at layout-0 elements 2 onward of studio scene
// 155, with the tab bar of the equipment family and the new-item marks over the
// store and fragment tabs. It sends nothing: the pools come with the enter-game
// data and the melt replies, and every show refreshes the cards. Cards are made
// once, at construction; pools beyond the scene's card places are left out with
// one log line. Main thread only.
#pragma once

#include <vector>

#include "SceneBase.h"

namespace tessel {

class CAction;
class EquipPoolItem;

class EquipPoolScene : public SceneBase {
public:
    static constexpr int kStudioScene = 155;
    static constexpr int kFirstCardElement = 2;
    // Layout-1 sprites, by id.
    static constexpr int kBack = 1;
    static constexpr int kBagTab = 3;
    static constexpr int kStoreTab = 4;
    static constexpr int kPartTab = 5;
    static constexpr int kPoolTab = 6;
    static constexpr int kFusionTab = 7;

    explicit EquipPoolScene(CProject* project);
    ~EquipPoolScene() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void setGetNewEquip();

    std::vector<EquipPoolItem*> m_vPoolItems;
    CAction* m_pNewEquipMark = nullptr;
    CAction* m_pNewPartMark = nullptr;
};

} // namespace tessel
