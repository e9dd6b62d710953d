// SetTeamItem: one row of the fight order pop-up: the general's head portrait,
// type icon, level, fight power, name and class-up number "+N", the position
// number, and the swap tip shown while another row is picked up. A tap on the
// row reaches the pop-up, its action listener. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class ImageText;
class StringItem;

class SetTeamItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 111;
    static constexpr int kTipSprite = 575;
    static constexpr int kTypeSprite = 496;
    static constexpr int kDigitsSprite = 1271;

    explicit SetTeamItem(CProject* project);
    ~SetTeamItem() override;

    void setData(int position, int petId);
    // Sets the row's position and its shown number (position + 1).
    void setIndex(int position);
    void setTipsStatus(bool show);
    void clearResource();
    bool itemAction(Component* source, Component* item) override;

    int32_t m_nIndex = 0;
    int32_t m_nPetId = 0;
    CABase* m_pHeadFrame = nullptr;
    CABase* m_pTypeBase = nullptr;
    CABase* m_pPosSprite = nullptr; // the position number, part of the studio scene
    CAction* m_pHeadAction = nullptr;
    CAction* m_pTypeAction = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    StringItem* m_pPowerKey = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    StringItem* m_pNameLabel = nullptr;
    CAction* m_pTipAction = nullptr;
    StringItem* m_pTipLabel = nullptr;
    ImageText* m_pPlusText = nullptr;

private:
    CSprite* m_pDigits = nullptr; // the glyph source of m_pPlusText, which does not own it
};

} // namespace tessel
