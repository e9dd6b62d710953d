// MapAwardItem: one card of a map's award chest: the award's icon and count
// on studio scene 68, with the claimed mark (scene sprite 0) drawn on top of a
// claimed card. A shuffled card shows its back (action 0 of object 531) and
// "点选" until it is filled again. The card is clickable; its owner scene is its
// action listener and its integer value 0 its index in the chest. Main thread
// only.
#pragma once

#include "StudioWindow.h"

namespace ORVL {
struct TPveMapAward;
}

namespace tessel {

class CABase;
class SceneBase;
class StringItem;

class MapAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 68;
    static constexpr int kBackSprite = 531;
    static constexpr int kIconBase = 0;
    static constexpr int kCountBase = 1;
    static constexpr int kTakenSprite = 0;

    explicit MapAwardItem(SceneBase* owner);
    ~MapAwardItem() override;

    // Face up: the award's icon (none for an award type without one) and count;
    // the mark shown on a claimed card.
    void setData(const ORVL::TPveMapAward& award);
    // Face down: the card back and "点选".
    void setBack();

    SceneBase* m_pOwnerScene;
    Component* m_pIcon = nullptr;
    StringItem* m_pCountText = nullptr;
    CABase* m_pTakenMark = nullptr;
    bool m_bTaken = false;
    bool m_bBack = false;

private:
    void replaceIcon(Component* icon);
};

} // namespace tessel
