#include "PonyRollPopPanel.h"

#include <string>

namespace tessel {

PonyRollPopPanel::PonyRollPopPanel(SceneBase* owner) : LeastPopPanel(owner, "PonyRollPopPanel") {}

void PonyRollPopPanel::show(const ORVL::TBeautyCF& beauty) {
    m_stBeauty = beauty;
    ++m_nShowCount;
    record("show(" + std::to_string(beauty.id) + ")");
    open();
}

void PonyRollPopPanel::hide() {
    LeastPopPanel::hide();
}

} // namespace tessel
