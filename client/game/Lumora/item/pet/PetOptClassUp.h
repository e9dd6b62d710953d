// PetOptClassUp: the star class-up tab of the cultivation screen, for ordinary
// generals of star 4 and above. From studio scene 109 it compares the current
// step of the species' class list with the next (class level, figure of object
// 498 by star, four aptitudes, each next one projected from where the general's
// value lies in the current range), lists the tokens and pills the step needs,
// and its button (tag 0) sends request 219 and records the old star in the
// scene; the server checks the materials. The scene handles the reply. Main
// thread only.
#pragma once

#include <cstdint>

#include "PetOptCompareTab.h"

namespace tessel {

class SceneBase;
class StringItem;

class PetOptClassUp : public PetOptCompareTab {
public:
    static constexpr int kStudioScene = 109;
    static constexpr int kClassUpTag = 0;
    static constexpr int kCommand = 219;

    explicit PetOptClassUp(SceneBase* scene);
    ~PetOptClassUp() override;

    void loadPanelInfo() override;
    // The aptitude text rule the general info tabs share.
    void setString(StringItem* item, int max, int min, int value, int level);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    StringItem* m_pStatusText = nullptr;
    StringItem* m_pTokenText = nullptr;
    StringItem* m_pPillText = nullptr;

private:
    void classUp();
};

} // namespace tessel
