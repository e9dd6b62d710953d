// CFightHeadItem: one small head of a side's queue above the fighters: the
// general's portrait on a border whose frame is his state (waiting, fighting,
// fallen), his species mark, a counter badge while he is countered and a
// death animation once he has fallen. The item owns copies of its parts and
// attaches them by status; children stay sorted by show priority (border 1,
// portrait 2, marks 3, mask and badge 4, death 5). Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CSprite;
class CXHeroCard;

enum FightGeneralStatus : int32_t {
    GENERAL_STATUS_WAITING = 0,
    GENERAL_STATUS_FIGHTING = 1,
    GENERAL_STATUS_DEAD = 2,
};

class CFightHeadItem : public Component {
public:
    CFightHeadItem();
    ~CFightHeadItem() override;

    void setHeroCard(CXHeroCard* card) { m_pHeroCard = card; }
    CXHeroCard* getHeroCard() { return m_pHeroCard; }
    void setPetFightIndex(int index) { m_nPetFightIndex = index; }
    int getPetFightIndex() { return m_nPetFightIndex; }

    // Each replaces its part with a copy of the argument (none for null); none attaches.
    void setHeadAction(CAction* portrait, bool scaled);
    void setHeadBorderSprite(CSprite* sprite);
    void setTypeSprite(const opoint& pos, CAction* alive, CAction* dead);
    void setDieMaskSprite(CSprite* sprite);
    void setDieAnimSprite(CSprite* sprite);
    void setKeSprite(CSprite* sprite);

    void setGeneralStatus(int32_t status);
    int32_t getGeneralStatus() { return m_eGeneralStatus; }
    void setBeKe(bool flag);
    bool getBeKe() { return m_bBeKe; }
    // Back to waiting for a replay, the card too.
    void reset();

    CAction* getHeadAction() { return m_pHeadAction; }
    CSprite* getHeadBorderSprite() { return m_pHeadBorderSprite; }
    CAction* getTypeSprite() { return m_pTypeSprite; }
    CAction* getDeadTypeSprite() { return m_pDeadTypeSprite; }
    CSprite* getDieMaskSprite() { return m_pDieMaskSprite; }
    CSprite* getDieAnimSprite() { return m_pDieAnimSprite; }
    CSprite* getKeSprite() { return m_pKeSprite; }
    // Whether the part is attached to the item now.
    bool shows(Component* part);

private:
    void attach(Component* part);
    void detach(Component* part);
    void reattach(Component* part);

    int32_t m_eGeneralStatus = GENERAL_STATUS_WAITING;
    CAction* m_pHeadAction = nullptr;
    CSprite* m_pDieAnimSprite = nullptr;
    CSprite* m_pHeadBorderSprite = nullptr;
    CAction* m_pTypeSprite = nullptr;
    CAction* m_pDeadTypeSprite = nullptr;
    CSprite* m_pDieMaskSprite = nullptr;
    CXHeroCard* m_pHeroCard = nullptr;
    int32_t m_nPetFightIndex = -1;
    CSprite* m_pKeSprite = nullptr;
    bool m_bBeKe = false;
};

} // namespace tessel
