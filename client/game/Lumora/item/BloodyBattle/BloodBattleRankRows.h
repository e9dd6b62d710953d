// The rows of the blood battle's ranking pop-up. BloodyBattleRankItem (studio
// scene 329, a private copy) is one ranking row: "第N名", the tag-9 number in
// image digits, the general's picture, the name, "9999", the honour its rank
// pays each half hour and the fight power. BloodBattleRankAwardItem (scene 538,
// a private copy) is one rank range of the weekly award table: its label, up
// to two entries of its gift packet, and the claim button or the marker, as
// the sect contest's daily award state has it. Main thread only.
#pragma once

#include <vector>

#include "ConfSects.h"
#include "SectRankMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class Component;
class ImageText;
class SceneBase;
class StringItem;

class BloodyBattleRankItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 329;
    static constexpr int kRankBase = 0;
    static constexpr int kPictureBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kDigitsBase = 3;
    static constexpr int kScoreBase = 4;
    static constexpr int kHonorBase = 5;
    static constexpr int kPowerBase = 7;
    static constexpr int kBackSprite = 0;
    static constexpr int kBackFrame = 2;
    static constexpr int kDigitsObject = 727;

    explicit BloodyBattleRankItem(SceneBase* scene);
    ~BloodyBattleRankItem() override;

    void bindData(const ORVL::TArenaUserData& user);

    SceneBase* m_pScene; // not owned
    ORVL::TArenaUserData m_stUser;
    StringItem* m_pRankText = nullptr;
    ImageText* m_pLevelNumber = nullptr;
    CAction* m_pHeadAction = nullptr;  // made on the first bind
    StringItem* m_pNameText = nullptr; // made on the first bind
    StringItem* m_pScoreText = nullptr;
    StringItem* m_pHonorText = nullptr;
    StringItem* m_pPowerText = nullptr;
};

class BloodBattleRankAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 538;
    static constexpr int kClaimSprite = 1;
    static constexpr int kMarkerSprite = 2;
    static constexpr int kClaimedFrame = 3;

    explicit BloodBattleRankAwardItem(SceneBase* scene);
    ~BloodBattleRankAwardItem() override;

    void bindData(const ORVL::TPvpWeekAward& row);
    void clear();

    SceneBase* m_pScene; // not owned
    ORVL::TPvpWeekAward m_stAward;
    StringItem* m_pRankText = nullptr;
    std::vector<Component*> m_vParts; // owned: what the last bindData added
    bool m_bCanClaim = false;
};

} // namespace tessel
