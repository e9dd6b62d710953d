// The count award pop-up of the beauty hall: one row per milestone of the
// number of beauties pursued (configuration table 145, ascending milestone id),
// each with the contents of its gift packet and a claim button that sends
// command 251. The hall makes the pop-up, shows it from its summary bar and
// handles the claim's reply; a cell's tap goes to the hall's detail pop-up.
// Studio scenes 549 (pop-up), 550 (row) and 551 (cell). Main thread only.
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

class BeautyCountItem : public AwardCell {
public:
    static constexpr int kStudioScene = 551;
    static constexpr int kCountElement = 0;
    static constexpr int kIconElement = 1;
    static constexpr int kFrameSprite = 0;

    explicit BeautyCountItem(StudioWindow* owner);

    // Shows what the entry really grants, with its count and badge.
    void bindData(const ORVL::TAwardCF& award);
    // The icon's tap: the owner hall's detail pop-up of the stored award.
    bool onClickItemAction(XAPPNode* clicked, XAPPNode* target);

    ORVL::TAwardCF m_stAward;
};

class BeautyCountLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 550;
    static constexpr int kTitleElement = 0;
    static constexpr int kFirstCellElement = 2;
    static constexpr int kClaimSprite = 0;
    // Frames of the claim button.
    static constexpr int kClaimedFrame = 2;
    static constexpr int kNotReachedFrame = 3;

    explicit BeautyCountLine(StudioWindow* owner);
    ~BeautyCountLine() override;

    void initItem();
    // One cell per packet entry, as many as the row has cell slots; the claim
    // button's look follows the claimed list and the pursued count.
    void bindData(int needCount, int packetId, int milestoneId);
    // The claim button: a toast below the required count, else command 251.
    bool onClickGet(XAPPNode* clicked, XAPPNode* target);
    void clear();
    static int32_t getMyBeautyCount();

    StudioWindow* m_pOwner;
    int32_t m_nNeedCount = 0;
    int32_t m_nPacketId = 0;
    int32_t m_nMilestoneId = 0;
    StringItem* m_pTitle = nullptr;
    std::vector<BeautyCountItem*> m_vItems; // owned
};

class BeautyCountAwardPanel : public BeautyAwardListPanel {
public:
    static constexpr int kStudioScene = 549;
    static constexpr int kListElement = 0;
    static constexpr int kKeyElement = 1;
    static constexpr int kValueElement = 2;
    static constexpr int kCloseSprite = 1;

    explicit BeautyCountAwardPanel(SceneBase* scene);
    ~BeautyCountAwardPanel() override;

    // Rebuilds the rows; show() stands the panel on top of the scene's pop-ups,
    // centred (nothing without a scene).
    void loadPanelInfo() override;
    static int32_t getMyBeautyCount();

    StringItem* m_pKeyText = nullptr;
    StringItem* m_pValueText = nullptr;
};

} // namespace tessel
