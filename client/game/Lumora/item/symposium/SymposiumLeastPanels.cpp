#include "SymposiumLeastPanels.h"

#include "CSymposiumScene.h"

namespace tessel {

GroupGuessPanel::GroupGuessPanel(CSymposiumScene* scene) : LeastPopPanel(scene, "GroupGuessPanel"), m_pScene(scene) {}

Top4GuessPanel::Top4GuessPanel(CSymposiumScene* scene, int32_t titleFrame)
    : LeastPopPanel(scene, "Top4GuessPanel"), m_pScene(scene), m_nTitleFrame(titleFrame) {}

TopGuessPanel::TopGuessPanel(CSymposiumScene* scene, int32_t titleFrame)
    : LeastPopPanel(scene, "TopGuessPanel"), m_pScene(scene), m_nTitleFrame(titleFrame) {}

} // namespace tessel
