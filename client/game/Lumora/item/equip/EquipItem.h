// EquipItem: one row of an equipment list (studio scene 160, a copy per row):
// picture, name in its quality colour, level on its plate, one or two attribute
// lines and the row buttons. Mode 0 is the change list (wear button; the own
// mark for a piece the selected general's signature list names), mode 1 the
// store list (sell button, or the melt button that leads to the fusion scene
// for four- and five-star pieces). Every touch on the row's sprites goes to the
// row's action listener (its list's scene); the melt button is the row's own.
// Main thread only.
#pragma once

#include <cstdint>

#include "EquipmentInfo.h"
#include "SceneIndex.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class CSprite;
class StringItem;
class XAPPNode;

class EquipItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 160;
    // Row sprites by id: the detail area, wear, sell and melt buttons.
    static constexpr int kDetailSprite = 0;
    static constexpr int kWearSprite = 1;
    static constexpr int kSellSprite = 2;
    static constexpr int kMeltSprite = 3;
    // Melt statuses (isCanMelting): below four stars, gold melting switched off,
    // level not reached, story not passed, open.
    enum MeltStatus : int32_t {
        MELT_LOW_QUALITY = 0,
        MELT_LEVEL = 1,
        MELT_STORY = 2,
        MELT_GOLD_OFF = 3,
        MELT_OPEN = 4,
    };

    EquipItem(CProject* project, int mode);
    ~EquipItem() override;

    // Fills the row once, right after construction.
    void setData(const ORVL::TEquipmentInfo& info, int index);
    // The melt status of a piece for the player now.
    static int32_t isCanMelting(const ORVL::TEquipmentInfo& info);
    // The melt button's callback: the status's toast, or the fusion scene when open.
    bool gotoFusionItemAction(XAPPNode* source, XAPPNode* item);
    // Buttons by mode: the wear button in mode 0; mode 1's are set by setData.
    void setSpriteStatus();
    virtual void setFocusStatus(bool focused) { m_bFocused = focused; }
    void setBackSceneIndex(ESceneIndex index) { m_nBackScene = index; }

    bool itemAction(Component* source, Component* item) override;

    ORVL::TEquipmentInfo m_stInfo;
    CAction* m_pIcon = nullptr;
    CAction* m_pOwnMark = nullptr;
    CABase* m_pIconAnchor = nullptr;
    CAction* m_pFrame = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pAttrText = nullptr;
    StringItem* m_pAttr2Text = nullptr;
    bool m_bFocused = false;
    int32_t m_nMode;
    int32_t m_nIndex = 0;
    int32_t m_nMeltStatus = MELT_LOW_QUALITY;
    CSprite* m_pMeltButton = nullptr;
    int32_t m_nBackScene = SCENE_HOME;

private:
    void showElement(int id, bool visible);
    void dropAction(CAction*& action);
};

} // namespace tessel
