// TaskLineItem: one row of the task centre's list, on its own copy of studio
// scene 472: the task's name, its description or time text, a progress bar, its
// award (amounts on the daily and challenge tabs, up to three item tiles of the
// gift packet on the limited tab) and its state (the go button, the completed
// mark, the claim button). A timed task's row redraws its time text once per
// server second. Taps on the go and claim buttons go to the row's action
// listener, the task centre. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfTasks.h"
#include "StudioWindow.h"
#include "TaskMsg.h"

namespace tessel {

class CItemNoNameComponent;
class EnergyBar;
class SceneBase;
class StringItem;

class TaskLineItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 472;
    // Layout 0.
    static constexpr int kAwardLabelBase = 0;
    static constexpr int kAmount1Base = 1;
    static constexpr int kAmount2Base = 2;
    static constexpr int kNameBase = 3;
    static constexpr int kTextBase = 4;
    static constexpr int kBarBase = 5;
    // Layout 1 (sprite tags).
    static constexpr int kGoTag = 0;
    static constexpr int kClaimTag = 1;
    static constexpr int kDoneMarkTag = 4;
    static constexpr int kIcon1Tag = 5;
    static constexpr int kIcon2Tag = 6;
    static constexpr int kFirstMarkTag = 7;
    // Claim button frames.
    static constexpr int kClaimActive = 0;
    static constexpr int kClaimTaken = 2;
    static constexpr int kClaimNotYet = 3;
    static constexpr int kTimedType = 3;
    // The go button opens scene indices in this range only.
    static constexpr int32_t kFirstGoScene = 20000;
    static constexpr int32_t kLastGoScene = 20110;
    static constexpr int kMaxIcons = 3;
    static constexpr int kIconWidth = 100;
    static constexpr int kIconPitch = 70;
    static constexpr int kIconDx = -55;
    static constexpr int kIconDy = -8;
    static constexpr float kIconScale = 0.9f;
    static constexpr int kTextFontHeight = 16;
    // Project objects of the bar.
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarFillObject = 402;

    explicit TaskLineItem(SceneBase* owner);
    // Removes the tiles and the class-wide detail panels they may have opened.
    ~TaskLineItem() override;

    void handle(float dt) override;
    // The row's own sprite taps are handled; the listener hears them first.
    bool itemAction(Component* source, Component* item) override;

    void setData(const ORVL::TTaskDetail& detail, int tab, bool first);
    void updateTaskTime();
    void clearResource();
    bool isTimed() const { return m_stTaskCF.category == kTimedType; }

    SceneBase* m_pOwner;
    ORVL::TTaskDetail m_stDetail;
    ORVL::TTaskBasicInfoCF m_stTaskCF;
    int32_t m_nLastSecond = 0;
    bool m_bDrawn = false; // m_nLastSecond holds a drawn second
    StringItem* m_pNameText = nullptr;
    StringItem* m_pText = nullptr;
    StringItem* m_pAwardLabel = nullptr;
    StringItem* m_pAmount1Text = nullptr;
    StringItem* m_pAmount2Text = nullptr;
    EnergyBar* m_pBar = nullptr;
    std::vector<CItemNoNameComponent*> m_vIcons;

private:
    void placeOn(Component* c, int base);
    void showSprite(int tag, bool on);
    void fillAmounts();
    void fillTiles();
};

} // namespace tessel
