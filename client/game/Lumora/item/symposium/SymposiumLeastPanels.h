// Least forms of the panels the tournament scene opens: not yet built. They are
// stand-in boxes (LeastPopPanel) that record how they were made and every call
// they get. Each is replaced whole by its real form. Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

class CSymposiumScene;

// Not yet built: the sect guess.
class GroupGuessPanel : public LeastPopPanel {
public:
    explicit GroupGuessPanel(CSymposiumScene* scene);
    CSymposiumScene* m_pScene;
};

// Not yet built: the top-4 guess; titleFrame picks its title picture.
class Top4GuessPanel : public LeastPopPanel {
public:
    Top4GuessPanel(CSymposiumScene* scene, int32_t titleFrame);
    CSymposiumScene* m_pScene;
    int32_t m_nTitleFrame;
};

// Not yet built: the champion guess; titleFrame picks its title picture.
class TopGuessPanel : public LeastPopPanel {
public:
    TopGuessPanel(CSymposiumScene* scene, int32_t titleFrame);
    CSymposiumScene* m_pScene;
    int32_t m_nTitleFrame;
};

} // namespace tessel
