// BookSkillChangeScene: the secret-book change screen (scene 20021), drawn from
// studio scene 149. It lists every idle book outside the sect keyed 0, highest
// level first, beside a block showing the book worn in the edited slot (icon,
// name, level, effect and wearer) or "无秘籍" for an empty slot. A row's card
// opens the book detail pop-up read-only; its equip button sends command 30
// for the general and slot the caller gave. A successful change and the back
// key return to the formation.
//
// The tutorial's book choice derives from this one: its operations stay
// virtual and the list, its rows, the general and the slot stay reachable.
// Main thread only.
#pragma once

#include <cstdint>

#include "BookSkillView.h"
#include "FormationChangeScene.h"

namespace tessel {

class BookSkillPanel;
class List;
class StringItem;

class BookSkillChangeScene : public FormationChangeScene {
public:
    static constexpr int kStudioScene = 149;
    static constexpr int kTagBack = 1;
    static constexpr int kGradeFrame = 8;

    explicit BookSkillChangeScene(CProject* project);
    ~BookSkillChangeScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    void showMap(const TScenePara* para) override;

    // Removes and deletes every row.
    void clearList();
    // One row per idle book, in the player model's order.
    void buildList();
    // The worn book's block shows, and "无秘籍" takes the opposite.
    void setSelectEquipInfoStatus(bool visible);

    int32_t m_nGeneralId = 0;
    int32_t m_nSlot = 0;
    ORVL::TEscotericaLvl m_stWornBook;
    List* m_pList = nullptr;
    BookSkillView m_stView;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelKeyText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pEffectText = nullptr;
    StringItem* m_pWearerKeyText = nullptr;
    StringItem* m_pWearerText = nullptr;
    StringItem* m_pNoBookText = nullptr;
    BookSkillPanel* m_pInfoPanel = nullptr;

protected:
    // Writes the pending book and slot and sends command 30 for book.
    void sendChangeRequest(const ORVL::TEscotericaLvl& book);
};

} // namespace tessel
