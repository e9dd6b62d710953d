// PetOptCompareTab: what the cultivation screen's two class tabs share (the
// own hero's level-up and a general's star class-up). Each compares the current
// class with the next side by side on its studio scene: the star key, the four
// aptitude keys and their current and next values, and one figure per class,
// copies of actions of object 498 placed on layout-0 elements. The tab stands
// on the scene while shown. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class PetOptCompareTab : public StudioWindow {
public:
    static constexpr int kFigureObject = 498;

    ~PetOptCompareTab() override;

    // Stores the general, fills every row and stands on the scene; nothing without a scene.
    void show(int petId);
    void hide();
    virtual void loadPanelInfo() = 0;

    SceneBase* m_pScene;
    int32_t m_nPetId = 0;
    StringItem* m_pAttackKey = nullptr;
    CAction* m_pCurFigure = nullptr;
    CAction* m_pNextFigure = nullptr;
    StringItem* m_pCurClassText = nullptr;
    StringItem* m_pNextClassText = nullptr;
    // HP, attack, external defence, internal defence.
    StringItem* m_pCurAptTexts[4] = {nullptr, nullptr, nullptr, nullptr};
    StringItem* m_pNextAptTexts[4] = {nullptr, nullptr, nullptr, nullptr};

protected:
    // Loads the studio scene and builds the star and aptitude rows.
    PetOptCompareTab(SceneBase* scene, int studioScene);

    // Removes and deletes both figures.
    void dropFigures();
    // A copy of action (index − 1) of the figure object at the layout-0 element,
    // appended; null with a log line when the project lacks it.
    CAction* placeFigure(int index, int element);

private:
    int m_nStudioScene;
};

} // namespace tessel
