// MyBookItem: one cell of the my-books list (studio scene 139): the book's skill
// icon, its name in the grade colour of the skill at its current level, the
// grade stars, the level, that level's description and the general who uses it.
// Its cultivate button (sprite tag 0) opens the cultivation scene for the book,
// pushed. Each bindData replaces the parts the previous one made. Main thread only.
#pragma once

#include <vector>

#include "GeneralMsg.h"
#include "StudioWindow.h"

namespace tessel {

class MyBookItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 139;
    static constexpr int kIconBase = 2;
    static constexpr int kNameBase = 3;
    static constexpr int kStarKeyBase = 4;
    static constexpr int kLevelKeyBase = 5;
    static constexpr int kLevelBase = 6;
    static constexpr int kDescBase = 7;
    static constexpr int kUserKeyBase = 8;
    static constexpr int kUserBase = 9;
    static constexpr int kStarSprite = 2;
    static constexpr int kCultivateTag = 0;
    static constexpr int kSkillIconObject = 528;
    static constexpr int kNameFontHeight = 16;

    explicit MyBookItem(CProject* project);
    ~MyBookItem() override;

    void bindData(const ORVL::TEscotericaLvl& book);
    // Takes the parts of the last binding off the cell and deletes them.
    void clearResource();

    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;

    ORVL::TEscotericaLvl m_stBook;
    std::vector<Component*> m_vParts;
};

// The star frame of a grade: grade - 1, and frame 0 for a grade below 1 (a book
// whose level or skill row is missing).
int myBookStarFrame(int grade);

} // namespace tessel
