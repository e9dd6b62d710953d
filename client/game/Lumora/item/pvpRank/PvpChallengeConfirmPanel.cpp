/*
 * Lays out a fixed set of captions and a token icon once, then refreshes two labels and two
 * buttons from the token count each time it is shown. show() loads first and stacks the panel
 * second, so it opens with current numbers. The panel makes no decision itself: execute() returns
 * false and the buttons are only shown or hidden.
 */
#include "PvpChallengeConfirmPanel.h"

#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "RankPopPanel.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace challenge_confirm_panel {

const int kCentred = 1;

// Makes one text on the layout element numbered base, in key or value style. The item is appended
// for drawing and also put on the recycle list, so constructor code need not keep the pointer
// unless the text changes later.
StringItem* label(PvpChallengeConfirmPanel& panel, int base, const char* text, bool key, bool centred) {
    CABase* area = panelLayoutBase(panel, PvpChallengeConfirmPanel::kStudioScene, 0, base);
    StringItem* item = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
    if (centred)
        item->setAlign(kCentred);
    item->setFocusable(false);
    panel.append(item);
    panel.addToRecycleList(item);
    return item;
}

} // namespace challenge_confirm_panel

PvpChallengeConfirmPanel::PvpChallengeConfirmPanel(SceneBase* owner) : CommonPopPanel(owner), m_pParentScene(owner) {
    using namespace challenge_confirm_panel;
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    label(*this, 0, "今日挑战次数已用完！可使用挑战令继续挑战", true, true);
    // Without the sprite the panel simply has no icon; without the layout element the icon keeps
    // its own bounds.
    if (CAction* icon = copyProjectAction(getProject(), kTokenIconObject, kTokenItem)) {
        if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kIconBase))
            icon->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
        icon->setFocusable(false);
        append(icon);
        addToRecycleList(icon);
    }
    label(*this, 6, "挑战令", true, true);
    label(*this, 7, "挑战对手", false, true);
    label(*this, 4, "持有数", true, false);
    m_pHoldCountLabel = label(*this, kHoldCountBase, "0", false, false);
    label(*this, 1, "使用消耗", true, false);
    label(*this, 2, "1", false, true);
    m_pCostLabel = label(*this, kCostBase, "", false, false);
}

PvpChallengeConfirmPanel::~PvpChallengeConfirmPanel() = default;

void PvpChallengeConfirmPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool PvpChallengeConfirmPanel::execute(int, void*) {
    return false;
}

void PvpChallengeConfirmPanel::show() {
    if (m_pParentScene == nullptr)
        return;
    loadPanelInfo();
    showRankPopPanel(*this, m_pParentScene);
}

void PvpChallengeConfirmPanel::hide() {
    // A hide with no pop-ups on the scene does nothing, so it may be called before show().
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pParentScene);
}

void PvpChallengeConfirmPanel::loadPanelInfo() {
    CommData* data = panelCommData();
    const int32_t held = data != nullptr ? data->getItemCount(kTokenItem) : 0;
    m_pHoldCountLabel->setString(std::to_string(held).c_str());
    CABase* use = panelSceneSprite(*this, kStudioScene, kUseSprite);
    CABase* pay = panelSceneSprite(*this, kStudioScene, kPaySprite);
    // The two tests are complementary, so one button shows at a time: 0 tokens gives the pay
    // button, 1 or more the use button.
    if (use != nullptr)
        use->setVisible(held >= 1);
    if (pay != nullptr)
        pay->setVisible(held < 1);
    if (held >= 1) {
        // The price is blanked explicitly, since an earlier load with no token may have left one
        // in the label.
        m_pCostLabel->setString("");
        return;
    }
    ORVL::TItemInfoCF item;
    // A result of 0 means no usable row; the item is then reset so that the price comes from a
    // fresh default and not from a partly filled struct.
    if (data == nullptr || data->getItemInbfoCF(kTokenItem, item) == 0)
        item = ORVL::TItemInfoCF();
    m_pCostLabel->setString(std::to_string(item.yuanBaoPrice).c_str());
}

} // namespace tessel
