// Least forms of the panels the tournament scene opens: not yet built. They are
// stand-in boxes (LeastPopPanel) that record how they were made and every call
// they get. Each is replaced whole by its real form. Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

class CSymposiumScene;

// Not yet built: the guess results.
class GuessDetailPanel : public LeastPopPanel {
public:
    explicit GuessDetailPanel(CSymposiumScene* scene);
    CSymposiumScene* m_pScene;
};

// Not yet built: the placing awards. Records "execute(event, cmd)" for every
// event the scene hands it (cmd 0 without a reply) and takes none.
class CSymposiumAwardPanel : public LeastPopPanel {
public:
    explicit CSymposiumAwardPanel(CSymposiumScene* scene);
    bool execute(int event, void* payload) override;
    CSymposiumScene* m_pScene;
};

} // namespace tessel
