/*
 * Supplies what the leaderboard needs for each tab: the caption, colour and key of its measure, a
 * label that draws ranks in digit pictures, and the tab button itself. The button picks its
 * picture by tab number and shows selection by switching between frames 0 and 1.
 */
#include "RankTab.h"

#include <string>

#include "CSprite.h"
#include "HotDataKeys.h"
#include "ImageText.h"
#include "PanelLayout.h"

namespace tessel {

// Takes a plain int, so a value outside the enum reaches the default. RANK_TAB_RECORD_TOP3 lands
// there too, and shares its key with RANK_TAB_RECORD.
TRankTabLook rankTabLook(int tab) {
    switch (tab) {
    case RANK_TAB_ACHIEVEMENT:
        return {"成就点", 0xFF90FF00u, ORVL::HOT_DATA_HONOR_SCORE};
    case RANK_TAB_RECORD:
        return {"战绩", 0xFFFF8A5Cu, ORVL::HOT_DATA_RANK};
    case RANK_TAB_BEAUTY:
        return {"缠绵红颜", 0xFFFFC3FEu, ORVL::HOT_DATA_BEAUTY_CNT};
    case RANK_TAB_FIGHT_POWER:
        return {"战力", 0xFF90FF00u, ORVL::HOT_DATA_FIGHT_SCORE};
    default:
        return {"", 0xFFFFFFFFu, ORVL::HOT_DATA_RANK};
    }
}

ImageText* newRankDigits(CProject* project, int spriteId) {
    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, spriteId));
    // An identity map from character position to frame: '7' stands at position 7 and draws frame
    // 7.
    int* frames = new int[10];
    for (int i = 0; i < 10; ++i)
        frames[i] = i;
    auto* text = new ImageText(new std::string("0123456789"), digits, frames, 10);
    text->setFocusable(false);
    return text;
}

RankTab::RankTab(StudioWindow* owner, eRanTab tab) : m_pOwner(owner), m_nTab(tab) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_bClickable = true;
    // Tab 4 would reach sprite 1023, past the four tab pictures, so such a tab stays without one
    // and m_pSprite stays null.
    if (!isShownRankTab(tab))
        return;
    // The enum values double as picture offsets, so tab 2 takes sprite 1021; renumbering the tabs
    // would change their pictures.
    m_pSprite = copyProjectSprite(getProject(), kFirstPictureSprite + tab);
    if (m_pSprite == nullptr)
        return;
    m_pSprite->initBound(0, 0, getWidth(), getHeight());
    m_pSprite->m_bPressEffect = false;
    m_pSprite->SetSubIndex(0);
    // The tab itself takes the tap, not its picture.
    m_pSprite->setFocusable(false);
    append(m_pSprite);
}

RankTab::~RankTab() {
    removeAll();
    delete m_pSprite;
}

// The state is recorded even for a tab that has no picture to switch.
void RankTab::setSelect(bool selected) {
    m_bSelected = selected;
    if (m_pSprite != nullptr)
        m_pSprite->SetSubIndex(selected ? 1 : 0);
}

} // namespace tessel
