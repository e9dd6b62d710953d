// EquipPoolItem: one card of the equipment pool scene, from studio scene 156:
// the pool's bonus name, level, experience gauge and bonus when the role level
// has reached the pool's open level, else the open level in red. The card's
// back and its open mark draw over the gauge, the texts over them. A tap on an
// open card opens the pool's upgrade scene. Main thread only.
#pragma once

#include <cstdint>

#include "EquipmentMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;
class XProgressBar;

class EquipPoolItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 156;
    static constexpr int kBarElement = 5;
    static constexpr int kBarObject = 662;
    static constexpr int kCardBack = 0;    // layout-1 element: open look 0, closed look 1
    static constexpr int kOpenMark = 2;    // layout-1 element shown only when open
    static constexpr int kEnterButton = 3; // layout-1 element: open look 0, closed look 2
    static constexpr uint32_t kOpenColour = 0xFFFFFFFFu;
    static constexpr uint32_t kClosedColour = 0xFFFF0000u;

    explicit EquipPoolItem(CProject* project);
    ~EquipPoolItem() override;

    bool itemAction(Component* source, Component* item) override;

    // The open level under the pool type's key; sets m_bOpen from the role level.
    int32_t getOpenLv();
    void refresh(const ORVL::TEquipPoolInfo& info);

    // The key of the pool type's open level, "" for other types.
    static const char* openLevelKey(int32_t poolType);

    ORVL::TEquipPoolInfo m_stPoolInfo;
    bool m_bOpen = false;
    XProgressBar* m_pExpBar = nullptr;
    // Layout-1 elements kCardBack and kOpenMark, children after the bar; null when the scene lacks them.
    CSprite* m_pCardBack = nullptr;
    CSprite* m_pOpenMark = nullptr;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pExpText = nullptr;
    StringItem* m_pTeamText = nullptr;
    StringItem* m_pBonusText = nullptr;

private:
    // The layout-1 sprite of that element taken out of the scene and appended as a child.
    CSprite* raiseLayoutSprite(int element);
};

} // namespace tessel
