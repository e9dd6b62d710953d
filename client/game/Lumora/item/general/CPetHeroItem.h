// CPetHeroItem: the large figure of a general or a beauty that the home team
// slider turns: a 240 x 320 component holding the figure's action (owned),
// with the sex, character id and team slot it stands for. The slider sets its
// place, scale, alpha, tint and show priority. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CAction;

enum PET_SEX : int32_t { PET_SEX_BEAUTY = 0, PET_SEX_GENERAL = 1 };

class CPetHeroItem : public Component {
public:
    static const int kWidth = 240;
    static const int kHeight = 320;

    CPetHeroItem();
    ~CPetHeroItem() override;

    void setPetSex(PET_SEX sex) { m_eSex = sex; }
    PET_SEX getPetSex() const { return m_eSex; }
    // Takes the action over (deleting the one held), placed at the figure's bottom centre; null clears.
    void setCharacter(CAction* action);
    CAction* getCharacter() const { return m_pCharacter; }
    void setCharacterID(int32_t id) { m_nCharacterId = id; }
    int32_t getCharacterID() const { return m_nCharacterId; }
    void setIndexInTeam(int32_t index) { m_nIndexInTeam = index; }
    int32_t getIndexInTeam() const { return m_nIndexInTeam; }

private:
    PET_SEX m_eSex = PET_SEX_GENERAL;
    CAction* m_pCharacter = nullptr;
    int32_t m_nCharacterId = -1;
    int32_t m_nIndexInTeam = -1;
};

} // namespace tessel
