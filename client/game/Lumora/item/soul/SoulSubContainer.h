// SoulSubContainer: one row of the token grid, drawn from studio scene 118, with
// up to three token cells on its layout-0 bases 0 to 2. The cells' taps go to
// the scene. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace tessel {

class SceneBase;
class SoulPanel;

class SoulSubContainer : public StudioWindow {
public:
    static constexpr int kStudioScene = 118;
    static constexpr int kCellsPerRow = 3;

    SoulSubContainer(CProject* project, SceneBase* scene);
    ~SoulSubContainer() override;

    // Adds a cell in the next place; nothing once the row is full.
    void loadRes(unsigned speciesId, unsigned count, bool known);

    std::vector<SoulPanel*> m_vCells;
    SceneBase* m_pScene;
};

} // namespace tessel
