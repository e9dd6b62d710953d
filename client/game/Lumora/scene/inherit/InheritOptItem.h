// InheritOptItem: one candidate receiver of the inheritance scene, on its own
// copy of studio scene 511: portrait, class-up number, grade, name, level and
// whether the giver's level allows it ("可传承" or "等级过高"); a selection frame
// (layout sprite 3) shows frame 1 when chosen. A tap goes to the callback the
// scene registers. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class ImageText;
class StringItem;

class InheritOptItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 511;
    static constexpr int kPortraitSprite = 0;
    static constexpr int kTypeSprite = 1;
    static constexpr int kCoverSprite = 2;
    static constexpr int kSelectSprite = 3;
    static constexpr int kGradeSprite = 4;

    explicit InheritOptItem(CProject* project);
    ~InheritOptItem() override;

    void setPetId(int petId, int mainId);
    void setSelect(bool selected);
    void refresh();

    int32_t m_nPetId = 0;
    int32_t m_nMainPetId = 0;
    bool m_bSelected = false;
    CSprite* m_pSelectFrame = nullptr;
    CAction* m_pPortrait = nullptr;
    ImageText* m_pPlusText = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pStateLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
};

// An "0123456789+" digit text drawn with frames 0 to 10 of project object 1271,
// centred and not focusable; the caller owns it.
ImageText* newInheritPlusText(CProject* project);

} // namespace tessel
