// PonyRollListItem: one row of the meet list on its own copy of studio scene
// 170: the beauty's figure in a frame chosen by her rank, her name written
// downwards, and either the state button (a beauty the player knows) or how she
// is obtained (one not yet known); the "new" marker when she can be pursued now
// or was marked new. Taps on the figure and the row open the meet pop-up through
// the owning meet scene; the button of a pursued beauty opens her interaction
// screen. setHaveOffset puts odd rows lower, so the list zigzags. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBeauties.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class PonyRollOwner;
class StringItem;

class PonyRollListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 170;
    static constexpr int kStateSprite = 0;
    static constexpr int kMarkSprite = 1;
    static constexpr int kFigureElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kInfoElement = 2;
    static constexpr int kMarkElement = 3;
    static constexpr int kStateElement = 4;
    static constexpr int kFrameElement = 5;
    static constexpr int kFrameObject = 685;
    static constexpr int kNewMarkerObject = 433;
    static constexpr int kOddRowDrop = 30;
    // State button frames by the beauty's state.
    static constexpr int kFrameKnown = 0;
    static constexpr int kFramePursued = 4;
    static constexpr int kFrameOther = 3;

    // parent: the meet scene (its project is the row's); a parent that is not
    // one gets a log line for each tap that would reach it.
    explicit PonyRollListItem(StudioWindow* parent);
    ~PonyRollListItem() override;

    void initItem();
    void bindData(const ORVL::TBeautyCF* cf);
    void getBeautyCf(ORVL::TBeautyCF& out) const { out = m_stBeautyCf; }
    // Adds the marker when the beauty can be pursued now or is marked new.
    void setNewBeauty();
    // Places the parts at their elements, kOddRowDrop lower when odd.
    void setHaveOffset(bool odd);
    // Removes and deletes the parts bindData made.
    void clear();

    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pParent;
    PonyRollOwner* m_pScene; // the parent as the meet scene, or null
    ORVL::TBeautyCF m_stBeautyCf;
    CAction* m_pGradeFrame = nullptr;
    CAction* m_pPortrait = nullptr;
    CSprite* m_pNewMarker = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pInfoText = nullptr;
    CSprite* m_pMark = nullptr;        // sprite 1, raised over the parts
    CSprite* m_pStateButton = nullptr; // sprite 0 of the row's scene
    std::vector<Component*> m_vParts;  // owned: frame, figure, marker
    int32_t m_nDrop = 0;

private:
    void showPopPanel();
    // The name's y in its element: centred by its line count, never above the top.
    int nameY(int elementY, int elementHeight);
    void placeMarker();
};

} // namespace tessel
