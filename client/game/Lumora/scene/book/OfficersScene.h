// OfficersScene: the disciples tab of the sect detail (studio scene 134), a scene
// base that lives as a child of GroupDetailScene. It lists the sect's general
// species three to a line, each as an OfficersItem with its state from the
// player's generals and tokens; an owned one opens the own-generals scene
// (20047), one with tokens the token scene (20015). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "OfficersItem.h"
#include "SceneBase.h"

namespace tessel {

class List;

class OfficersScene : public SceneBase {
public:
    static constexpr int kStudioScene = 134;
    static constexpr int kListBase = 2;
    static constexpr int kCellsPerLine = 3;

    explicit OfficersScene(CProject* project);
    ~OfficersScene() override;

    // Rebuilds the lines from the configuration and the player's generals and tokens.
    void refresh();
    // The disciple's state as the tab draws it.
    TSpeciesInfo::State stateOf(int32_t speciesId, int32_t recruitCount) const;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    void handle(float dt) override;
    void paint() override;
    bool keyPressed(int key) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    int32_t m_nSectId = 0;
    std::vector<int32_t> m_vSpeciesIds;
    std::vector<OfficersItem*> m_vCells; // owned by the lines
    List* m_pList = nullptr;

private:
    void clearLines();
};

} // namespace tessel
