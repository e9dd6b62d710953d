/*
 * Builds a row's labels once over the layout of its own scene copy, fills them from a player's
 * hot-data map, and answers a press on sprite 0 by asking to view that player. The tab given at
 * construction fixes both the caption and the key that bindData reads, so a row serves one tab for
 * life. The row owns its labels directly and deletes them itself.
 */
#include "RankItem.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "HotDataKeys.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "RankScene.h"
#include "StringItem.h"

namespace tessel {

namespace rankitem {
const char* const kLevelKey = "镖局等级";
} // namespace rankitem

RankItem::RankItem(StudioWindow* owner, eRanTab tab) : m_pOwner(owner), m_nTab(tab) {
    // The project must be set before initItem runs, because initItem takes the digit pictures from
    // getProject().
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
    m_bClickable = true;
}

RankItem::~RankItem() {
    // Detaches the labels first, so the row does not keep deleted components among its children.
    removeAll();
    delete m_pNameText;
    delete m_pLevelKeyText;
    delete m_pLevelText;
    delete m_pCaptionText;
    delete m_pValueText;
    delete m_pRankDigits;
}

void RankItem::initItem() {
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    auto add = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        return label;
    };
    m_pNameText = add(newNormalKeyString(base(kNameBase), ""));
    m_pNameText->setAlign(1);
    m_pNameText->setFrontColor(kNameColour);
    m_pLevelKeyText = add(newNormalKeyString(base(kLevelKeyBase), rankitem::kLevelKey));
    m_pLevelText = add(newNormalValueString(base(kLevelBase), ""));
    const TRankTabLook look = rankTabLook(m_nTab);
    m_pCaptionText = add(newNormalKeyString(base(kCaptionBase), look.caption));
    m_pCaptionText->setFrontColor(look.colour);
    m_pValueText = add(newNormalValueString(base(kValueBase), ""));
    // The value follows the measured caption instead of keeping its layout x: a caption at x 100
    // that measures 48 wide puts it at 153.
    m_pValueText->setX(m_pCaptionText->getX() +
                       m_pCaptionText->getGBKStringWidth(look.caption, m_pCaptionText->getFontHeight()) + 5);
    m_pRankDigits = newRankDigits(getProject(), kDigitSprite);
    if (CABase* area = base(kDigitsBase))
        m_pRankDigits->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    // Kept as the fixed origin for bindData; shifting from the current x would move the digits
    // further right at each bind.
    m_nDigitsX = m_pRankDigits->getX();
    append(m_pRankDigits);
}

// Fewer digits get a larger shift: rank 9 gives 17, ranks 10 and 99 give 10, rank 100 gives 2.
int RankItem::digitShift(int rank) {
    if (rank < 10)
        return 17;
    return rank < 100 ? 10 : 2;
}

// Copies the player, since a later press needs the uid. A key absent from the map leaves that
// label's text as it was.
void RankItem::bindData(const ORVL::THotDataInfo& player, int rank) {
    m_stHotData = player;
    m_nRank = rank;
    auto has = [&player](int key) { return player.values.count(key) != 0; };
    if (has(ORVL::HOT_DATA_NICK))
        m_pNameText->setString(plainText(player.values.at(ORVL::HOT_DATA_NICK)).c_str());
    if (has(ORVL::HOT_DATA_LVL))
        m_pLevelText->setString(player.values.at(ORVL::HOT_DATA_LVL).c_str());
    const int32_t measure = rankTabLook(m_nTab).measureKey;
    if (has(measure))
        m_pValueText->setString(player.values.at(measure).c_str());
    m_pRankDigits->setString(std::to_string(rank).c_str());
    m_pRankDigits->setX(m_nDigitsX + digitShift(rank));
}

bool RankItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    // Only sprites pressed within this row go further; of those, a sprite other than the view
    // button is taken without effect.
    if (item != this || dynamic_cast<CSprite*>(source) == nullptr)
        return false;
    if (source == panelSceneSprite(*this, kStudioScene, kViewSprite))
        RankScene::viewPlayer(m_stHotData.uid);
    return true;
}

} // namespace tessel
