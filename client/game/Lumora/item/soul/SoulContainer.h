// SoulContainer: the token grid of the token scene, drawn from studio scene 117:
// a vertical list of rows of three cells on its layout-0 base 0. The species are
// bucketed by quality once, in ascending id, from the configuration present at
// construction, the own hero left out; showSoul rebuilds the rows of a quality
// from the player's token counts and known tokens. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class List;
class SceneBase;
class SoulPanel;

class SoulContainer : public StudioWindow {
public:
    static constexpr int kStudioScene = 117;
    static constexpr int kListBase = 0;

    SoulContainer(CProject* project, SceneBase* scene);
    ~SoulContainer() override;

    void showSoul(int quality);
    // Every cell's selection frame.
    void setAllSelect(bool selected);
    // Every cell's display: false normal, true making.
    void setAllSelectAction(bool making);
    // The cell of a species on the rows shown, or null.
    SoulPanel* getSoulById(unsigned speciesId);
    void setViewPosY(int y);
    // Deletes every row.
    void clear();
    std::vector<SoulPanel*> cells();

    List* m_pList = nullptr;
    std::map<int32_t, std::vector<int32_t>> m_mapSpeciesByQuality;
    int32_t m_nShownQuality = 0;
    SceneBase* m_pScene;
};

} // namespace tessel
