// CGroupEventItem: one option of a sect event on the event panel (studio scene
// 342): its text, its cost (hidden for an option without cost) and its award as
// rich text; its button (sprite 0) asks the panel to send the choice. The cell
// keeps a copy of its data. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CProcessGroupEventPanel;
class StringItem;
class XAPPNode;

// What an option cell shows: the option's text, the award it pays (the
// full-prestige one when the sect's prestige is full), and its cost (-1 and 0
// for an option without cost).
struct tag_GroupEventItemData {
    std::string text;
    ORVL::TAwardCF award;
    int32_t costType = -1;
    int32_t costAmount = 0;
};

class CGroupEventItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 342;
    static constexpr int kTextBase = 0;
    static constexpr int kCostKeyBase = 1;
    static constexpr int kCostBase = 2;
    static constexpr int kAwardKeyBase = 3;
    static constexpr int kAwardBase = 4;
    static constexpr int kChooseSprite = 0;
    static constexpr int kCostIconSprite = 1;
    static constexpr int kAwardFont = 18;
    static constexpr int64_t kAwardNameColour = 4294962587LL; // 0xFFFFED9B, written unsigned
    static constexpr int64_t kAwardCountColour = 4294967295LL; // 0xFFFFFFFF, written unsigned
    static constexpr int32_t kAwardPrestige = 20;

    CGroupEventItem(CProject* project, CProcessGroupEventPanel* panel);
    ~CGroupEventItem() override;

    void setGroupEventItemAtti(int32_t sectId, int32_t eventType, int32_t eventId);
    void bindData(const tag_GroupEventItemData& data);
    int32_t getEventType() const { return m_nEventType; }
    int32_t getEventID() const { return m_nEventId; }
    bool gotoProcessItemAction(XAPPNode* sprite, XAPPNode* target);

    CProcessGroupEventPanel* m_pPanel;
    StringItem* m_pOptionText = nullptr;
    StringItem* m_pCostLabel = nullptr;
    StringItem* m_pCostText = nullptr;
    StringItem* m_pAwardLabel = nullptr;
    StringItem* m_pAwardText = nullptr;
    CABase* m_pCostIcon = nullptr;
    int32_t m_nSectId = 0;
    int32_t m_nEventType = 0;
    int32_t m_nEventId = 0;
    tag_GroupEventItemData m_stData;

private:
    void init();
};

} // namespace tessel
