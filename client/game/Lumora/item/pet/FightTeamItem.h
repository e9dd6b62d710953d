// FightTeamItem: one row of the team list beside the formation: a frame with a
// base picture, the content (a general's head portrait or a placeholder picture)
// centred on it, the class-up number "+N", the notice and open-position marks,
// and the focus mark. The row owns all of it; the content's clicks go to the
// list panel, which is its action listener. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class ImageText;

class FightTeamItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 78;
    static constexpr int kRowSprite = 478; // frame 0 base layer and open position, 1 closed, 3 substitutes
    static constexpr int kNoticeSprite = 1757;
    static constexpr int kOpenSprite = 1796;
    static constexpr int kDigitsSprite = 1271; // glyphs of "0123456789+"

    FightTeamItem(CProject* project, int index);
    ~FightTeamItem() override;

    // Takes content (null: none); plusNumber below 0 hides the number.
    void setAction(CAction* content, int plusNumber, bool noticeMark, bool openMark);
    void setItemFocus(bool focus);
    bool itemAction(Component* source, Component* item) override;

    int32_t m_nIndex;
    CABase* m_pFrame = nullptr;
    CABase* m_pFocusMark = nullptr;
    CAction* m_pBaseAction = nullptr;
    CAction* m_pHeadAction = nullptr;
    ImageText* m_pPlusText = nullptr;
    CAction* m_pNoticeMark = nullptr;
    CAction* m_pOpenMark = nullptr;

private:
    CSprite* m_pDigits = nullptr; // the glyph source of m_pPlusText, which does not own it
};

} // namespace tessel
