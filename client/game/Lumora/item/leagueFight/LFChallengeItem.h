// LFChallengeItem: one league that declared war on a city, in the city map's
// list of challengers, on its own copy of studio scene 566: the league's name in
// green, its level, its rank value and its count. It only shows the record; it
// has no actions of its own. Main thread only.
#pragma once

#include "CityBattleDb.h"
#include "StudioWindow.h"

namespace tessel {

class SceneBase;
class StringItem;

class LFChallengeItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 566;
    // Layout 0: the four labels.
    static constexpr int kNameTag = 0;
    static constexpr int kLevelTag = 1;
    static constexpr int kValueTag = 2;
    static constexpr int kCountTag = 3;
    static constexpr uint32_t kNameColour = 0xFF00FF00u;

    LFChallengeItem(SceneBase* scene, const ORVL::TCityBattleInfo& info);

    SceneBase* m_pScene;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;
    StringItem* m_pValueLabel = nullptr;
    StringItem* m_pCountLabel = nullptr;
    ORVL::TCityBattleInfo m_stInfo;
};

} // namespace tessel
