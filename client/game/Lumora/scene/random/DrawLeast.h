// Least forms of the draws that the adventure hub builds: the forging and charm
// boxing sub-scenes (tabs 5 and 6), the charm-boxing dot check, the forge
// picker and its soul rows. Not yet built: stand-ins that record what they
// are asked; the check answers 0 unless a test sets it. Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

// Not yet built: equipment forging (adventure tab 5).
class RandomEquipNew : public LeastSubScene {
public:
    RandomEquipNew(SceneBase* parent, CProject* project) : LeastSubScene(project, parent, "RandomEquipNew") {}
};

// Not yet built: charm boxing (adventure tab 6).
class RandomBeauty : public LeastSubScene {
public:
    RandomBeauty(SceneBase* parent, CProject* project) : LeastSubScene(project, parent, "RandomBeauty") {}
    static int32_t checkRandomBeautyNeedTip();
};

// Not yet built: a soul row of the forge picker.
class SoulItem : public Component {};

// Not yet built: the forge picker.
class SelEquipPanel : public LeastPopPanel {
public:
    explicit SelEquipPanel(SceneBase* owner) : LeastPopPanel(owner, "SelEquipPanel") {}
    void selSoul(SoulItem* item);
    SoulItem* m_pLastSoul = nullptr;
};

} // namespace tessel
