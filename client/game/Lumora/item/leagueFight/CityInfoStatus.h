// The two small cells of the city battle's lists. CityInfoStatus (studio scene
// 578) is one city of the own league's: its picture, a mark for a declared or
// a held city and a selection frame, or a line saying the league has no city of
// that kind. JionLeagueItem (studio scene 579) is one league fighting for a
// city: its name and level. Neither sends anything; the listing scene is their
// action listener. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "CAction.h"
#include "CityBattleDb.h"
#include "StudioWindow.h"

namespace tessel {

class CityInfoStatus;
class SceneBase;
class StringItem;

// The city picture of a cell. The engine's integer user values are 32 bits and
// cannot hold a pointer on a 64-bit build, so the picture keeps its cell as a
// typed pointer (the cell is also its parent).
class CityInfoPicture : public CAction {
public:
    explicit CityInfoPicture(CityInfoStatus* cell);

    CityInfoStatus* m_pCell;
};

class CityInfoStatus : public StudioWindow {
public:
    static constexpr int kStudioScene = 578;
    static constexpr int kCityObject = 1891;
    static constexpr int kSelectObject = 729;
    static constexpr int kSelectX = 8;
    static constexpr int kSelectY = -2;
    // Layout 0: the line of a cell without a city, the picture's place.
    static constexpr int kTipBase = 0;
    static constexpr int kPictureBase = 1;
    // Layout 1: the declared (frame 0) or held (frame 1) mark.
    static constexpr int kMarkTag = 0;

    // The kinds of bindData.
    static constexpr int kDeclared = 1;
    static constexpr int kNoDeclared = 2;
    static constexpr int kHeld = 3;
    static constexpr int kNoHeld = 4;
    static constexpr int kAnyCity = 5;

    CityInfoStatus(CProject* project, SceneBase* scene);
    ~CityInfoStatus() override;

    // cityId is kept as given (0 with an empty entry for kinds 2 and 4).
    void bindData(const ORVL::TCityBattleSceneInfo& entry, int kind, int cityId);
    void setSelect(bool selected);

    int32_t m_nCityId = 0;
    std::map<int32_t, ORVL::TCitySceneInfo> m_mapScenes;
    int32_t m_nType = 0;
    StringItem* m_pTipText = nullptr;
    CityInfoPicture* m_pCityPicture = nullptr;
    CAction* m_pSelectFrame = nullptr;
    SceneBase* m_pScene = nullptr;

private:
    void dropPicture();
};

class JionLeagueItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 579;
    static constexpr int kNameBase = 0;
    static constexpr int kLevelKeyBase = 1;
    static constexpr int kLevelBase = 2;
    static constexpr int kFontHeight = 16;
    static constexpr uint32_t kNameColour = 0xFF00FF00u;

    explicit JionLeagueItem(CProject* project);
    ~JionLeagueItem() override;

    void bindData(ORVL::TCityBattleInfo& league);

    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelKeyText = nullptr;
    StringItem* m_pLevelText = nullptr;
    ORVL::TCityBattleInfo m_stLeague;
};

} // namespace tessel
