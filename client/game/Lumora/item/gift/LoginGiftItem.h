// LoginGiftItem: one login day of the login gift list, on its own copy of
// studio scene 441: the day's number, one reward line per row of the day and
// the claim button, whose look tells a day to come, a claimable day and a
// taken one. LvlGiftItem: one gift level of the level list, on its own copy of
// studio scene 445: the level (and the VIP level it needs) in digits, up to
// three reward lines and the plain or the VIP claim button. Taking a gift marks
// it in the player model at once, so the list and the new markers agree before
// the server's next profile. The owning screen hears the buttons and the lines.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TLevelRewardCF;
struct TLevelRewardDb;
struct TLoginRewardCF;
struct TTotalLoginRewardDb;
} // namespace ORVL

namespace tessel {

class CSprite;
class ImageText1;
class LoginGiftListItem;
class SceneBase;

class LoginGiftItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 441;
    // Layout 0.
    static constexpr int kLinesBase = 2;
    static constexpr int kDayBase = 3;
    // Layout 1 (sprite tags).
    static constexpr int kButtonTag = 0;
    static constexpr int kDigitsObject = 1423;
    // Claim button frames.
    static constexpr int kClaimable = 0;
    static constexpr int kToCome = 2;
    static constexpr int kTaken = 3;

    explicit LoginGiftItem(SceneBase* scene);
    ~LoginGiftItem() override;

    void bindData(const std::vector<ORVL::TLoginRewardCF>& rows);
    void setData(const ORVL::TTotalLoginRewardDb& entry);
    void setDay(int32_t day);
    void setGetAward(bool got);
    CSprite* button();

    SceneBase* m_pOwnerScene;
    std::vector<LoginGiftListItem*> m_vLines;
    bool m_bGot = false;
    int32_t m_nDayKey = 0;
    int32_t m_nTableFlag = 0;
    int32_t m_nStatus = 0;
    ImageText1* m_pDayNumber = nullptr;
};

class LvlGiftItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 445;
    // Layout 0.
    static constexpr int kLevelBase = 0;
    static constexpr int kVipLevelBase = 1;
    static constexpr int kVipBase = 2;
    static constexpr int kLinesBase = 3;
    // Layout 1 (sprite tags).
    static constexpr int kVipButtonTag = 0;
    static constexpr int kButtonTag = 1;
    static constexpr int kFrameTag = 2;
    static constexpr int kVipDigitsObject = 1051;
    static constexpr int kDigitsObject = 1423;
    static constexpr size_t kMaxLines = 3;

    explicit LvlGiftItem(SceneBase* scene);
    ~LvlGiftItem() override;

    void bindData(const std::vector<ORVL::TLevelRewardCF>& rows, const ORVL::TLevelRewardDb& record, int32_t level);
    void setGetAward(bool got);
    // The button of the cell's look: (1,0) with a VIP level, else (1,1).
    CSprite* activeButton();

    SceneBase* m_pOwnerScene;
    std::vector<LoginGiftListItem*> m_vLines;
    bool m_bGot = false;
    ImageText1* m_pVipNumber = nullptr;
    ImageText1* m_pLevelNumber = nullptr;
    ImageText1* m_pVipLevelNumber = nullptr;
    int32_t m_nVipLevel = 0;
    int32_t m_nLevel = 0;
};

} // namespace tessel
