/*
 * Draws one selectable tab with an icon chosen by type and a notice mark with a number. The
 * constructor makes the parts and hides the notice; afterwards the owner drives the tab through
 * setSelect and setCount. The parts are owned by the tab, and any of them may be null after
 * clear(), so both setters test before use.
 */
#include "AchievementTab.h"

#include <string>

#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace achievementtab {
// Object 244 belongs to no type.
const int kIcons[8] = {239, 240, 241, 242, 243, 245, 246, 247};
const uint32_t kCountColour = 0xFFFFFFFFu;
} // namespace achievementtab

// Types count from 1 and the table from 0, so type 5 reads index 4 and gives 243, while type 6
// gives 245 because 244 is skipped. The range test guards the table index, and 0 stands for no
// icon.
int AchievementTab::iconObject(int32_t type) {
    if (type < 1 || type > 8)
        return 0;
    return achievementtab::kIcons[type - 1];
}

AchievementTab::AchievementTab(SceneBase* owner, int32_t type) : m_nType(type) {
    // The project is needed before copyProjectSprite can take the icon and the notice from it
    // below.
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    // The tab reports its taps to the owner scene; its own parts are made unfocusable so that they
    // do not take them.
    setActionListener(owner);
    m_bClickable = true;
    // An icon number of 0 skips the block, so a tab of an unknown type works without a picture.
    if (const int icon = iconObject(type)) {
        m_pIcon = copyProjectSprite(getProject(), icon);
        if (m_pIcon != nullptr) {
            m_pIcon->m_bPressEffect = false;
            m_pIcon->setPosition(0, 0);
            m_pIcon->SetSubIndex(0);
            // The tab takes the tap, not its icon.
            m_pIcon->setFocusable(false);
            append(m_pIcon);
        }
    }
    m_pNotice = copyProjectSprite(getProject(), kNoticeObject);
    if (m_pNotice != nullptr) {
        m_pNotice->setPosition(0, 0);
        m_pNotice->setFocusable(false);
        m_pNotice->setVisible(false);
        append(m_pNotice);
    }
    m_pCountLabel = new StringItem(false);
    m_pCountLabel->setFontHeight(kCountFontHeight);
    m_pCountLabel->setFrontColor(achievementtab::kCountColour);
    m_pCountLabel->setPosition(kCountX, kCountY);
    m_pCountLabel->setFocusable(false);
    m_pCountLabel->setVisible(false);
    append(m_pCountLabel);
}

AchievementTab::~AchievementTab() {
    clear();
}

// Children are detached before they are deleted. The pointers are set to null so that the
// destructor can call this again after an earlier clear() without deleting twice.
void AchievementTab::clear() {
    removeAll();
    delete m_pIcon;
    m_pIcon = nullptr;
    delete m_pNotice;
    m_pNotice = nullptr;
    delete m_pCountLabel;
    m_pCountLabel = nullptr;
}

void AchievementTab::setSelect(bool selected) {
    m_bSelected = selected;
    if (m_pIcon != nullptr)
        m_pIcon->SetSubIndex(selected ? 1 : 0);
}

// A count of 0 or less hides mark and number; the label then keeps its former text unseen.
void AchievementTab::setCount(int32_t n) {
    const bool shown = n >= 1;
    if (m_pNotice != nullptr)
        m_pNotice->setVisible(shown);
    if (m_pCountLabel == nullptr)
        return;
    m_pCountLabel->setVisible(shown);
    if (shown) {
        const std::string text = std::to_string(n);
        m_pCountLabel->setString(text.c_str());
        // Fits the label to its text: the width is measured at the same font height the label
        // uses, and the height is 18 + 4 = 22.
        m_pCountLabel->setSize(m_pCountLabel->getGBKStringWidth(text.c_str(), kCountFontHeight), kCountFontHeight + 4);
    }
}

} // namespace tessel
