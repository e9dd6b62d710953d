// YBAwardItem: one day's bowl of the cornucopia (studio scene 353): the bowl's
// picture by its deposit or its day, and the marks for an award to take, a
// deposit to take and the bowl's second mark. Its int value 0 is the day; a tap
// goes to the owner screen. Main thread only.
#pragma once

#include "StudioWindow.h"

namespace ORVL {
struct TCornucopiaDb;
} // namespace ORVL

namespace tessel {

class CAction;
class CSprite;

class YBAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 353;
    static constexpr int kMarkObject = 1190;
    static constexpr int kClaimObject = 1191;
    static constexpr int kBowlSprite = 0;
    static constexpr int kMarkX = 10;
    static constexpr int kMarkY = 5;

    explicit YBAwardItem(StudioWindow* owner);
    ~YBAwardItem() override;

    void bindData(const ORVL::TCornucopiaDb& bowl);
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pOwner;
    CAction* m_pWithdrawMark = nullptr;
    CAction* m_pClaimMark = nullptr;
    CAction* m_pSecondMark = nullptr;
    CSprite* m_pBowl = nullptr;

private:
    void initItem();
};

} // namespace tessel
