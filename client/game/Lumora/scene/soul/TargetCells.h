// The recipe scene's cells: a recipe of the list (TargetSoul, studio scene 129)
// with the portrait of the general it composes, or none while the recipe is
// closed, and a material slot of the detail area (TargetItem, scene 128) with
// the material's icon, name and owned / needed count, red while short. Main
// thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class ConfigManager;
class CommData;
class SceneBase;
class StringItem;

class TargetSoul : public StudioWindow {
public:
    static constexpr int kStudioScene = 129;
    static constexpr int kPortraitBase = 3;
    static constexpr int kFrameObject = 494;

    explicit TargetSoul(SceneBase* scene);
    ~TargetSoul() override;

    // The portrait of the general, or none for 0.
    void loadRes(int32_t speciesId);
    void setSelect(bool selected);

    SceneBase* m_pScene;
    int32_t m_nSpeciesId = 0;
    CAction* m_pPortrait = nullptr;
    CAction* m_pSelectFrame = nullptr;
};

class TargetItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 128;
    static constexpr int kIconBase = 0;
    static constexpr int kNameBase = 1;
    static constexpr int kCountBase = 2;
    static constexpr int kIconObject = 490;
    static constexpr int kArriveObject = 1043;
    static constexpr int kArriveX = 38;
    static constexpr int kArriveY = -5;
    static constexpr int kFontHeight = 16;

    explicit TargetItem(SceneBase* scene);
    ~TargetItem() override;

    // A material and how many the recipe needs; id 0 is an empty slot.
    void loadRes(int32_t speciesId, int32_t required);
    // The count text from the tokens held now.
    void refresh();
    // The fly-in's end: the arrival effect of a filled slot.
    void onMoveEnd();
    int32_t owned() const;

    SceneBase* m_pScene;
    int32_t m_nSpeciesId = 0;
    int32_t m_nRequired = 0;
    CAction* m_pIcon = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
    CAction* m_pArriveEffect = nullptr;
};

} // namespace tessel
