// What opening every gift at once gave: the hall builds one TBeautAward per
// beauty from the reply of command 44 and shows them here, three to a row
// (OneKeyBeautyAwardLine), each cell (OneKeyBeautyAwardItem) with the beauty's
// face, the award it really grants with the count received, and its badge; a
// cell's tap opens the hall's detail pop-up on the award as received. Studio
// scenes 546 (pop-up), 547 (row) and 548 (cell). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "BeautyPanelParts.h"
#include "BeautyAwardListPanel.h"
#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class BaseList;
class CAction;
class SceneBase;
class StringItem;
class XAPPNode;

// The award one beauty's gift gave.
struct TBeautAward {
    int32_t m_nBeautyId = 0;
    ORVL::TAwardCF m_stAward; // param4 defaults to 10000
};

class OneKeyBeautyAwardItem : public AwardCell {
public:
    static constexpr int kStudioScene = 548;
    static constexpr int kCountElement = 0;
    static constexpr int kIconElement = 1;
    static constexpr int kFaceSprite = 0;  // layer 1: where the face stands
    static constexpr int kFrameSprite = 2; // layer 1: drawn over the icon
    static constexpr int kFaceObject = 493;
    static constexpr int kFaceOffset = 8;

    explicit OneKeyBeautyAwardItem(StudioWindow* owner);

    void bindData(const TBeautAward& award);
    // The icon's tap: the owner hall's detail pop-up of the award as received.
    bool onClickItemAction(XAPPNode* clicked, XAPPNode* target);
    void clear();

    int32_t m_nBeautyId = 0;
    ORVL::TAwardCF m_stAward; // as received
    ORVL::TAwardCF m_stShown; // what it really grants, with the received count
    CAction* m_pFace = nullptr;
};

class OneKeyBeautyAwardLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 547;
    static constexpr int kCells = 3;

    explicit OneKeyBeautyAwardLine(StudioWindow* owner);
    ~OneKeyBeautyAwardLine() override;

    // The next cell of the row; a row never takes more than three.
    void bindData(const TBeautAward& award);
    void clear();

    StudioWindow* m_pOwner;
    TBeautAward m_stAward;                        // the last bound
    std::vector<OneKeyBeautyAwardItem*> m_vItems; // owned
};

class OneKeyBeautyAwardPanel : public BeautyAwardListPanel {
public:
    static constexpr int kStudioScene = 546;
    static constexpr int kListElement = 0;
    static constexpr int kCloseSprite = 0;

    explicit OneKeyBeautyAwardPanel(SceneBase* scene);

    // Keeps a copy of the list, fills the rows and stands on top of the scene's
    // pop-ups, centred; nothing without a scene.
    void show(const std::vector<TBeautAward>& awards);
    void loadPanelInfo() override;

    std::vector<TBeautAward> m_vAwards;
};

} // namespace tessel
