// LFMapItem: one city's marker on the city-battle map, studio scene 570: the
// city's picture (object 1879, action = city id, the only clickable part), its
// name plate, the holding league's name, the ownership frame, the battle badge
// by phase and the leader's reward figure. It keeps a copy of its city and is
// not updated in place: the map makes its markers anew. A tap on the picture
// selects the city and asks the map scene for its panel. Main thread only.
#pragma once

#include "CityBattleDb.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class LFMapScene;
class SceneBase;
class StringItem;

class LFMapItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 570;
    static constexpr int kCityObject = 1879;
    // Layout 1 of the marker scene.
    static constexpr int kTailSprite = 0;
    static constexpr int kOwnerFrameSprite = 1;
    static constexpr int kRewardSprite = 2;
    static constexpr int kBattleMarkSprite = 3;
    static constexpr int kCityPlateSprite = 4;
    // Layout 0: where the owner's name stands.
    static constexpr int kOwnerBase = 0;
    static constexpr int kRewardShiftX = 40;
    static constexpr int kOwnerFontHeight = 16;

    LFMapItem(SceneBase* mapScene, const ORVL::TCityInfo& city);

    // Ownership frame, plate, badge and reward figure from the model now.
    void refreshInfo();
    bool itemAction(Component* source, Component* data) override;

    LFMapScene* m_pMapScene;
    StringItem* m_pOwnerLabel = nullptr;
    StringItem* m_pRewardLabel = nullptr;
    CAction* m_pCityAction = nullptr;
    CSprite* m_pCityPlate = nullptr;
    CSprite* m_pBattleMark = nullptr;
    ORVL::TCityInfo m_stCity;

private:
    // Puts c back on top of the marker's children.
    void toFront(Component* c);
    void updateBattleMark();

    CSprite* m_pTail = nullptr;
    CSprite* m_pOwnerFrame = nullptr;
    CSprite* m_pRewardMark = nullptr;
};

} // namespace tessel
