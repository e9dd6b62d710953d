// CGroupDetailBookItem: one secret book of a sect on the books tab (studio scene
// 257): the icon of the skill its current level teaches, its name in that
// skill's grade colour, and a picture of its learn state. The state picture is
// the learn button: in the learnable state it asks the tab for the study
// request, in any other it tells the player to raise friendliness first. A
// release in the cell's upper part (130 x 100) shows the book's description.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GeneralMsg.h"
#include "StudioWindow.h"

namespace tessel {

class BookTabScene;

// The learn state of one book: learnt, learnable now, or locked until the sect's
// prestige row k is reached (2 + k).
enum GroupDetailBookItemState : int32_t {
    GROUP_BOOK_LEARNT = 0,
    GROUP_BOOK_LEARNABLE = 1,
    GROUP_BOOK_LOCKED = 2,
};

class CGroupDetailBookItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 257;
    // Layout-0 bases: the skill icon, the name, the state picture.
    static constexpr int kIconBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kStateBase = 3;
    // Project sprites: skill icons by skill id modulo 100; states 0 to 5.
    static constexpr int kSkillIconObject = 528;
    static constexpr int kLearntObject = 869;
    static constexpr int kLearnableObject = 870;
    static constexpr int kFirstLockedObject = 871; // states 2 to 5: 871 to 874
    static constexpr int kLockedStates = 4;
    // The part of the cell whose release shows the description.
    static constexpr int kDescWidth = 130;
    static constexpr int kDescHeight = 100;
    static constexpr int kNameFontHeight = 16;

    CGroupDetailBookItem(CProject* project, BookTabScene* owner);
    ~CGroupDetailBookItem() override;

    void bindData(const ORVL::TEscotericaLvl& book, GroupDetailBookItemState state);
    void setBookItemDes(const std::string& desc) { m_sDesc = desc; }
    bool touchEventUp(int x, int y) override;

    // The state picture's tap.
    bool learnAction(XAPPNode* node, XAPPNode* target);

    BookTabScene* m_pOwner;
    int32_t m_nState = GROUP_BOOK_LEARNT;
    ORVL::TEscotericaLvl m_stBook;
    std::string m_sDesc;
    std::vector<Component*> m_vParts; // made by the last bindData, owned
    Component* m_pStatePicture = nullptr;

private:
    void clearParts();
    void addPart(Component* c);
};

} // namespace tessel
