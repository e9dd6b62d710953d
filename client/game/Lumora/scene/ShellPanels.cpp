/*
 * Records each request to show a recharge, charm or help pop-up, then leaves opening and closing
 * to LeastPopPanel. The show counts only grow, and hiding clears neither them nor the last
 * arguments, so both can be read after a panel has closed.
 */
#include "ShellPanels.h"

#include "SceneBase.h"

namespace tessel {

LeastChargePanel::LeastChargePanel(CProject* project, SceneBase* owner)
    : LeastPopPanel(owner, "CChargePanel"), m_pProject(project) {}

void LeastChargePanel::show(ChargePanelTitleShowType type, const std::string& text) {
    ++m_nShowCount;
    m_eLastType = type;
    m_sLastText = text;
    // The record holds only the title type; the text has to be read from m_sLastText.
    record("show(" + std::to_string(static_cast<int>(type)) + ")");
    open();
}

void LeastChargePanel::hide() {
    LeastPopPanel::hide();
}

LeastCharmUpdatePanel::LeastCharmUpdatePanel(SceneBase* owner) : LeastPopPanel(owner, "CharmUpdatePanel") {}

void LeastCharmUpdatePanel::show() {
    ++m_nShowCount;
    LeastPopPanel::show();
}

void LeastCharmUpdatePanel::hide() {
    LeastPopPanel::hide();
}

LeastFaqPanel::LeastFaqPanel(SceneBase* owner) : LeastPopPanel(owner, "FaqPanel") {}

void LeastFaqPanel::bindUrl(const FaqUrlTag& tag) {
    m_eTag = tag;
    record("bindUrl(" + std::to_string(static_cast<int>(tag)) + ")");
}

void LeastFaqPanel::show() {
    ++m_nShowCount;
    LeastPopPanel::show();
}

void LeastFaqPanel::hide() {
    LeastPopPanel::hide();
}

} // namespace tessel
