// BuildIconItem: one icon of the build screen's icon column (studio scene 430):
// the picture of a league building (1 to 6) or of the team arts (7), the
// building's level in digits and a selection frame. The whole icon is the
// button; its integer value 0 holds the id and its action listener, the build
// screen, hears the click. Main thread only.
#pragma once

#include <climits>

#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSprite;
class ImageText;

class BuildIconItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 430;
    static constexpr int kDigitsBase = 0;
    static constexpr int kPictureTag = 0;
    static constexpr int kFrameObject = 729;
    static constexpr int kDigitsObject = 1423;
    static constexpr int kFrameX = 6;
    static constexpr int kFrameY = 8;
    // The team arts' icon: no building, so no level.
    static constexpr int kArtsId = 7;

    BuildIconItem(CProject* project, int id);
    ~BuildIconItem() override;

    void setItem(int id);
    // The level of the building as the league holds it, 1 when it holds none.
    void refresh();
    void setState(bool selected);

    int m_nId = 0;
    bool m_bSelected = false;
    CSprite* m_pFrame = nullptr;
    CSprite* m_pPicture = nullptr;
    ImageText* m_pLevel = nullptr;
    int m_nLevelWidth = INT_MAX; // of its place; no limit without one
};

} // namespace tessel
