/*
 * Draws the bowl of one day and decides which of its three marks to show. The marks are created
 * hidden in the constructor; bindData hides them again and lights those whose conditions hold. It
 * draws on two sources: the bowl passed in, and the player's own bowls in the profile, looked up
 * by day. The day comes from int value 0, which must be set before bindData is called.
 */
#include "YBAwardItem.h"

#include <cstdint>
#include <map>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "EventMsg.h"
#include "PanelLayout.h"
#include "ProfileDb.h"

namespace tessel {

namespace ybawarditem {

const int32_t kYuanbaoFrames[] = {1, 2000, 5000};
const int kDayFrameOffset = 3;

// True as soon as one gift has not been taken; a bowl without gifts gives false.
bool hasUntaken(const ORVL::TCornucopiaDb& bowl) {
    for (const ORVL::TCornucopiaAwardCF& gift : bowl.gifts)
        if (!gift.taken)
            return true;
    return false;
}

} // namespace ybawarditem

YBAwardItem::YBAwardItem(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
    m_bClickable = true;
    setActionListener(owner);
}

YBAwardItem::~YBAwardItem() = default;

void YBAwardItem::initItem() {
    // Each mark starts hidden at the same spot and goes on the recycle list, so the class deletes
    // none of them. The result is null if the project object cannot be copied, hence the tests in
    // bindData.
    auto mark = [this](int object, int action) {
        CAction* a = copyProjectAction(getProject(), object, action);
        if (a != nullptr) {
            a->setFocusable(false);
            a->setPosition(kMarkX, kMarkY);
            a->setVisible(false);
            append(a);
            addToRecycleList(a);
        }
        return a;
    };
    m_pWithdrawMark = mark(kMarkObject, 0);
    m_pSecondMark = mark(kMarkObject, 1);
    m_pClaimMark = mark(kClaimObject, 0);
    m_pBowl = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBowlSprite));
    if (m_pBowl != nullptr)
        m_pBowl->m_bPressEffect = false;
}

void YBAwardItem::bindData(const ORVL::TCornucopiaDb& bowl) {
    // Hidden before the data check, so a reused item shows no marks of its previous day even when
    // CommData is absent.
    for (CAction* a : {m_pWithdrawMark, m_pSecondMark, m_pClaimMark})
        if (a != nullptr)
            a->setVisible(false);
    const int32_t day = getIntValue(0);
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TNewYearLottery& state = data->m_stProfile.newYearLottery;
    const auto own = state.bowls.find(day);
    // The award mark needs an untaken gift in the player's bowl and a day other than the current
    // one.
    if (m_pClaimMark != nullptr && own != state.bowls.end() && ybawarditem::hasUntaken(own->second) &&
        day != state.currentBowl)
        m_pClaimMark->setVisible(true);
    // The deposit mark waits until the claim time is set and strictly past, and needs some silver
    // or yuanbao deposited for that day.
    if (m_pWithdrawMark != nullptr && state.claimTime > 0 && state.claimTime < data->getServerNow() &&
        own != state.bowls.end() && (own->second.silverSpent > 0 || own->second.yuanBaoSpent > 0))
        m_pWithdrawMark->setVisible(true);
    if (m_pSecondMark != nullptr && bowl.markFlag > 0)
        m_pSecondMark->setVisible(true);
    if (m_pBowl == nullptr)
        return;
    // For past days the frame is the number of thresholds the deposit reaches: 0 gives frame 0, 1
    // gives 1, 2500 passes 1 and 2000 and gives 2, and 5000 gives 3.
    if (day < state.currentBowl) {
        int frame = 0;
        for (int32_t from : ybawarditem::kYuanbaoFrames)
            if (bowl.yuanBaoSpent >= from)
                ++frame;
        m_pBowl->SetSubIndex(frame);
    } else {
        // The current and later days follow those four frames: day 1 shows frame 4, day 2 frame 5.
        m_pBowl->SetSubIndex(day + ybawarditem::kDayFrameOffset);
    }
}

// Reports every action as handled without acting on it; the owner is told of taps as the listener
// set in the constructor.
bool YBAwardItem::itemAction(Component*, Component*) {
    return true;
}

} // namespace tessel
