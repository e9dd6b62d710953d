// AchievementItem: one row of the achievements screen (studio scene 281, a private
// copy): one achievement group at the level the screen chose, with its name and
// description, its stars (the group's greatest count of places, the level's own
// lit), the progress bar, the honour points and the first gift of its packet,
// and the claim and go buttons. The claim (106) goes out from the row; the reply
// reaches the screen. The row's own sprites answer its taps. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfTasks.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class EnergyBar;
class SceneBase;
class StringItem;

class AchievementItem : public StudioWindow {
public:
    static const int kStudioScene = 281;
    // Layout 0.
    static const int kNameBase = 0;
    static const int kStarBase = 1;
    static const int kDescBase = 2;
    static const int kBarBase = 3;
    static const int kPointsBase = 4;
    static const int kGiftTextBase = 5;
    static const int kGiftIconBase = 6;
    // Scene sprites by tag.
    static const int kCompletedSprite = 1;
    static const int kBadgeSprite = 2;
    static const int kClaimSprite = 4;
    static const int kGoSprite = 5;
    // Project objects: a star's place and its lit star; the bar's images.
    static const int kStarPlaceObject = 501;
    static const int kStarObject = 500;
    static const int kBarBackObject = 410;
    static const int kBarFillObject = 402;
    static const int kDescFontHeight = 16;
    static const int kBarFontHeight = 16;
    static const int kGiftIconWidth = 25;
    // The go button's scenes; the agency level from which it shows.
    static const int32_t kFirstGoScene = 20000;
    static const int32_t kLastGoScene = 20111;
    static const int32_t kGoLevel = 5;

    explicit AchievementItem(SceneBase* owner);
    ~AchievementItem() override;

    bool itemAction(Component* source, Component* item) override;

    void bindData(const ORVL::THonorCF& row, int32_t cur, int32_t top);
    // The greatest star count among the levels of the row's group within its type.
    int32_t getMaxStarCount() const;
    // The first reached, unclaimed level of the group.
    static bool getCanGetHonorId(int32_t group, int32_t& id);
    // Sends 106 for the group's level.
    void requestHonorAward(int32_t group, int32_t honourId);
    // All levels reached and nothing left to claim.
    int32_t isComplete() const;
    // Progress of the shown level: cur / target, 1 for a target of 0 or less.
    float progress() const;
    // Takes off and releases the stars and the gift icon.
    void clear();

    static bool isGoScene(int32_t scene) { return scene >= kFirstGoScene && scene <= kLastGoScene; }

    SceneBase* m_pOwner; // not owned
    ORVL::THonorCF m_stHonor;
    int32_t m_nCurCnt = 0;
    int32_t m_nMaxCnt = 0;
    std::vector<CSprite*> m_vStars; // owned: places and lit stars, in the order placed
    CAction* m_pGiftIcon = nullptr; // owned
    StringItem* m_pNameText = nullptr;
    StringItem* m_pDescText = nullptr;
    StringItem* m_pPointsText = nullptr;
    StringItem* m_pGiftText = nullptr;
    EnergyBar* m_pBar = nullptr;
    CSprite* m_pCompleted = nullptr;
    CSprite* m_pBadge = nullptr;
    CSprite* m_pClaim = nullptr;
    CSprite* m_pGo = nullptr;

private:
    void initItem();
    void showGift();
};

} // namespace tessel
