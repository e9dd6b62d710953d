// The pop-ups of the generals' screens that the formation opens and that are
// not yet built: the innate skills of a general and the substitute team. Each
// is a least form (LeastPopPanel): a small box with its class name that
// records every call with its arguments; the later feature replaces it whole.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "LeastPopPanel.h"

namespace tessel {

// Not yet built: the innate skills pop-up of a general.
class AllSkillPanel : public LeastPopPanel {
public:
    explicit AllSkillPanel(SceneBase* owner) : LeastPopPanel(owner, "AllSkillPanel") {}
    using LeastPopPanel::show;
    // Records "show(petId, [skills], [learned], editable)".
    void show(int petId, const std::vector<int16_t>& skills, const std::vector<int16_t>& learned, bool editable);
};

// Not yet built: the substitute team pop-up.
class OffLineTeamPanel : public LeastPopPanel {
public:
    explicit OffLineTeamPanel(SceneBase* owner) : LeastPopPanel(owner, "OffLineTeamPanel") {}
};

} // namespace tessel
