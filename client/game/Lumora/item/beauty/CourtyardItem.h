// CourtyardItem: one card of the courtyard, on its own copy of studio scene 174:
// a beauty's gift plate as an empty slot (a beauty the configuration lacks, or a
// filler), a locked card (a beauty not yet pursued), a closed card with her head,
// or an opened card with the award it gave and its count. The card reads the
// running model through the scene host; its owner (the courtyard) hears its taps
// and turns it with openCard once a reply names its award. Main thread only.
#pragma once

#include <vector>

#include "PlayerState.h"
#include "StudioWindow.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CSprite;
class StringItem;

class CourtyardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 174;
    // Sprites: the face (frame = grade while locked or closed, 0 when opened) and the
    // cover (frame 0 closed, 1 opened).
    static constexpr int kFaceSprite = 0;
    static constexpr int kCoverSprite = 1;
    static constexpr int kCoverClosed = 0;
    static constexpr int kCoverOpened = 1;
    // Layout 0: the picture's bounds and the count's.
    static constexpr int kIconElement = 0;
    static constexpr int kCountElement = 1;
    // Project objects: the beauties' heads (action id - 1000) and the lock (action 0).
    static constexpr int kHeadObject = 493;
    static constexpr int kLockObject = 489;

    // The owner is the card's action listener and lends it its project.
    explicit CourtyardItem(StudioWindow* owner);
    ~CourtyardItem() override;

    // Shows the plate as its beauty's state and the plate's own state say.
    void bindData(const ORVL::TBeautyPlate& plate);
    // Turns a card that is not opened yet to the award (a card shows one award only:
    // a second call changes nothing). The plate's state is the owner's to write.
    void openCard(const ORVL::TAwardCF& award);
    // Removes and deletes the extra children; bindData calls it first.
    void clear();

    StudioWindow* m_pOwner;
    ORVL::TBeautyPlate m_stPlate;
    Component* m_pIcon = nullptr; // owned; the lock, the head or the award's icon
    bool m_bOpened = false;
    StringItem* m_pCountText = nullptr;
    std::vector<Component*> m_vExtraChildren; // owned

private:
    // Deletes the old picture and puts this one (null: none) on the icon's bounds.
    void replaceIcon(Component* icon);
    // The cover at the frame, drawn over the picture; null without the sprite.
    void showCover(int frame);
    void hideCover();
    void setFace(int frame);
    // "x" and the plate's count, over everything else.
    void showCount();
};

} // namespace tessel
