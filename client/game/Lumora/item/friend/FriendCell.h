// FriendCell: what the two friend cells share: one player's summary on a copy of
// a studio scene, with the head general's figure on layout 0 area 0, the
// nickname, escort agency level, team power and beauty count, and the VIP digits
// (object 935) beside a VIP badge of two frames. Every sprite click goes to the
// cell's action listener, the owning scene, with the cell as owner. Main thread only.
#pragma once

#include <string>

#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class ImageText;
class StringItem;

class FriendCell : public StudioWindow {
public:
    // Layout 0.
    static constexpr int kFigureBase = 0;
    static constexpr int kLevelLabelBase = 1;
    static constexpr int kLevelBase = 2;
    static constexpr int kPowerLabelBase = 3;
    static constexpr int kPowerBase = 4;
    static constexpr int kBeautyLabelBase = 5;
    static constexpr int kBeautyBase = 6;
    static constexpr int kVipDigitsBase = 7;
    static constexpr int kNickBase = 8;
    // The project's digit picture.
    static constexpr int kDigitsObject = 935;

    ~FriendCell() override;

    // Fills the cell; called again for another player, it replaces the figure.
    void setData(const ORVL::THotDataInfo& info);
    // Takes the head figure off the cell and deletes it.
    void clearResource();
    // The scene gets the click; handled when this cell's sprite was clicked.
    bool itemAction(Component* source, Component* owner) override;

    ORVL::THotDataInfo m_stHotData;
    CAction* m_pHeadFigure = nullptr;
    StringItem* m_pNickText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pBeautyText = nullptr;
    ImageText* m_pVipDigits = nullptr;

protected:
    // Loads sceneId and makes the texts and digits; badgeTag is the VIP badge's
    // layout 1 sprite.
    FriendCell(CProject* project, int sceneId, int badgeTag, const std::string& nickPlaceholder);
    // After the figure is appended: the card raises what must stay above it.
    virtual void raiseOverFigure() {}
    CSprite* layoutSprite(int tag);

    int m_nSceneId;
    int m_nBadgeTag;
};

} // namespace tessel
