// CPetHeroItem: the large figure of a general or a beauty that the home team
// slider turns: a 240 x 320 component showing its own copy of a figure, with
// the kind, character id and team position it stands for. The slider sets its
// place, scale, alpha, tint and show priority. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CAction;

enum PET_SEX : int32_t { PET_SEX_FEMALE = 0, PET_SEX_MALE = 1 };

class CPetHeroItem : public Component {
public:
    static const int kWidth = 240;
    static const int kHeight = 320;

    CPetHeroItem();
    ~CPetHeroItem() override;

    // Drops the figure shown and, for a source, shows a copy of it at (0, 0);
    // the caller keeps the source. Null leaves the component empty.
    void setCharacter(CAction* source);
    CAction* getCharacter() const { return m_pCharacter; }

    void setIndexInTeam(int32_t index) { m_nIndexInTeam = index; }
    int32_t getIndexInTeam() const { return m_nIndexInTeam; }
    void setPetSex(PET_SEX sex) { m_nPetSex = sex; }
    PET_SEX getPetSex() const { return m_nPetSex; }
    void setCharacterID(int32_t id) { m_nCharacterID = id; }
    int32_t getCharacterID() const { return m_nCharacterID; }

    CAction* m_pCharacter = nullptr;
    // -1 for a beauty figure without a beauty.
    int32_t m_nIndexInTeam = -1;
    PET_SEX m_nPetSex = PET_SEX_MALE;
    // -1 while the figure is a placeholder.
    int32_t m_nCharacterID = -1;
    // Two further owned slots; nothing fills them, and the destructor deletes what would.
    Component* m_pExtra[2] = {nullptr, nullptr};
};

} // namespace tessel
