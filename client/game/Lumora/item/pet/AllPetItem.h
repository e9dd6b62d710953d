// AllPetItem: one general of the roster: portrait, type icon, star grade,
// class-up number, name in its name colour, level, and either its fight power
// or, for a general known only by its tokens, the tokens held against those
// needed. The single kind (studio scene 113) presents one general with its
// name centred; the list kind (scene 114) is a row of the roster list whose
// four layer-1 decorations switch with that mode. Each row works on its own
// copy of its scene. Main thread only.
#pragma once

#include "PlayerState.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class ImageText;
class StringItem;

enum AllPetItemType : int32_t {
    ALL_PET_ITEM_SINGLE = 0,
    ALL_PET_ITEM_LIST = 1,
};

class AllPetItem : public StudioWindow {
public:
    static constexpr int kSingleScene = 113;
    static constexpr int kListScene = 114;
    AllPetItem(CProject* project, AllPetItemType type, bool flag);
    ~AllPetItem() override;

    // Fills the row from the record, which it keeps a copy of.
    void initData(const ORVL::TGeneralInfo& info);
    // Takes the portrait and the type icon away; the row then shows no general (-1).
    void clearResource();

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    AllPetItemType m_nType;
    bool m_bFlag;
    int32_t m_nPetId = -1;
    ORVL::TGeneralInfo m_stInfo;
    CABase* m_pTypeBase = nullptr;
    CABase* m_pHeadBase = nullptr;
    CAction* m_pTypeAction = nullptr;
    CAction* m_pHeadAction = nullptr;
    CABase* m_pStarSprite = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pKeyLabel = nullptr;
    StringItem* m_pValueLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    CAction* m_pLevelPlate = nullptr;
    ImageText* m_pPlusText = nullptr;

private:
    // Shows or hides layer-1 decoration id of the list row, when the scene has it.
    void showDecoration(int id, bool visible);
    void dropAction(CAction*& action);
};

} // namespace tessel
