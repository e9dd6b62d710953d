#include "ShellPanels.h"

#include "SceneBase.h"

namespace tessel {

CChargePanel::CChargePanel(CProject* project, SceneBase* owner)
    : LeastPopPanel(owner, "CChargePanel"), m_pProject(project) {}

void CChargePanel::show(ChargePanelTitleShowType type, const std::string& text) {
    ++m_nShowCount;
    m_eLastType = type;
    m_sLastText = text;
    record("show(" + std::to_string(static_cast<int>(type)) + ")");
    open();
}

LeastCharmUpdatePanel::LeastCharmUpdatePanel(SceneBase* owner) : LeastPopPanel(owner, "CharmUpdatePanel") {}

void LeastCharmUpdatePanel::show() {
    ++m_nShowCount;
    LeastPopPanel::show();
}

void LeastCharmUpdatePanel::hide() {
    LeastPopPanel::hide();
}

FaqPanel::FaqPanel(SceneBase* owner) : LeastPopPanel(owner, "FaqPanel") {}

void FaqPanel::bindUrl(const FaqUrlTag& tag) {
    m_eTag = tag;
    record("bindUrl(" + std::to_string(static_cast<int>(tag)) + ")");
}

void FaqPanel::show() {
    ++m_nShowCount;
    LeastPopPanel::show();
}

} // namespace tessel
