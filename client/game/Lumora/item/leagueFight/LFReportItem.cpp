/*
 * Shows one match of the city battle as a report row: the winner, the stars gained, both league
 * names and a mark when the player's league took part. The constructor builds the parts from the
 * studio scene, and refreshInfo then fills them from the pair. refreshInfo ends in
 * setExtendStatus, so the row's ground always agrees with the stored extended state. Sprites and
 * digit pictures may be missing and are tested before use; the three text labels are used without
 * a test.
 */
#include "LFReportItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ImageText.h"
#include "LFComm.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {

namespace {

CSprite* lfReportSprite(LFReportItem& row, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(row, LFReportItem::kStudioScene, tag));
}

// The gain's digits at the place's position; null when the project lacks the pictures.
ImageText* lfReportGain(LFReportItem& row, int tag) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(row.getProject(), LFReportItem::kDigitsObject));
    if (glyphs == nullptr)
        return nullptr;
    // Each character maps to the picture at its place in the string: digits to 0 to 9, + to 10 and
    // x to 11, so "x+3" draws pictures 11, 10 and 3. String, array and the count 12 must change
    // together.
    auto* gain =
        new ImageText(new std::string("0123456789+x"), glyphs, new int[12]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12);
    gain->setFocusable(false);
    CABase* place = panelLayoutBase(row, LFReportItem::kStudioScene, 0, tag);
    // Without a layout element the gain is still appended, only with no position or size set here.
    if (place != nullptr) {
        gain->setPosition(place->getX(), place->getY());
        gain->setSize(place->getWidth(), place->getHeight());
    }
    row.append(gain);
    row.addToRecycleList(gain);
    return gain;
}

StringItem* lfReportLabel(LFReportItem& row, int tag) {
    StringItem* label = panelValueLabel(row, LFReportItem::kStudioScene, tag, "", 0, kFactory);
    label->setAlign(1);
    row.addToRecycleList(label);
    return label;
}

} // namespace

LFReportItem::LFReportItem(CProject* project, const ORVL::TLeaugeMatchPair& pair, int index, int fightType)
    : m_stPair(pair), m_nIndex(index), m_nFightType(fightType) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pFirstResult = lfReportSprite(*this, kFirstResultTag);
    m_pSecondResult = lfReportSprite(*this, kSecondResultTag);
    for (CSprite* marker : {m_pFirstResult, m_pSecondResult}) {
        if (marker != nullptr)
            marker->m_bPressEffect = false;
    }
    m_pFirstGain = lfReportGain(*this, kFirstGainTag);
    m_pSecondGain = lfReportGain(*this, kSecondGainTag);
    m_pTitleLabel = lfReportLabel(*this, kTitleTag);
    m_pFirstNameLabel = lfReportLabel(*this, kFirstNameTag);
    m_pSecondNameLabel = lfReportLabel(*this, kSecondNameTag);
    m_pOwnMark = copyProjectAction(project, kOwnMarkObject, 0);
    if (m_pOwnMark != nullptr) {
        m_pOwnMark->setFocusable(false);
        m_pOwnMark->setPosition(0, 0);
        append(m_pOwnMark);
        addToRecycleList(m_pOwnMark);
    }
    // Has to follow the creation of the labels, which refreshInfo uses directly.
    refreshInfo();
}

void LFReportItem::refreshInfo() {
    const CommData* data = panelCommData();
    const std::string own = data != nullptr ? std::to_string(data->m_stProfile.leagueSelf.leagueId) : std::string();
    // The model test is needed because the own id is empty without one and could equal an empty
    // league id in the pair.
    if (m_pOwnMark != nullptr)
        m_pOwnMark->setVisible(data != nullptr && (own == m_stPair.sideA.leagueId || own == m_stPair.sideB.leagueId));

    // Any result other than 1 counts as a win for the second side.
    const bool firstWon = m_stPair.result == 1;
    if (m_pFirstResult != nullptr)
        m_pFirstResult->SetSubIndex(firstWon ? 0 : 1);
    if (m_pSecondResult != nullptr)
        m_pSecondResult->SetSubIndex(firstWon ? 1 : 0);
    // Only the winner shows a gain: with result 1 and 3 stars for side A the first text is "x+3"
    // and the second is empty, which also wipes what an earlier refresh wrote.
    const std::string firstGain = firstWon ? "x+" + std::to_string(m_stPair.sideA.stars) : "";
    const std::string secondGain = firstWon ? "" : "x+" + std::to_string(m_stPair.sideB.stars);
    if (m_pFirstGain != nullptr)
        m_pFirstGain->setString(firstGain.c_str());
    if (m_pSecondGain != nullptr)
        m_pSecondGain->setString(secondGain.c_str());

    m_pFirstNameLabel->setString(plainText(m_stPair.sideA.leagueName).c_str());
    m_pSecondNameLabel->setString(plainText(m_stPair.sideB.leagueName).c_str());
    // Outer matches are numbered, so index 2 gives "第2场"; other types take the battle's name, such
    // as "塔楼战" for 3 and " - " for an unknown number.
    const std::string title = m_nFightType == FIGHT_TYPE_OUTER ? "第" + std::to_string(m_nIndex) + "场"
                                                               : getCityName(static_cast<eFightType>(m_nFightType));
    m_pTitleLabel->setString(title.c_str());
    setExtendStatus(m_bExtended);
}

void LFReportItem::setExtendStatus(bool extended) {
    // Stored before the ground is looked up, so the state is kept even when the sprite is missing
    // and the next refresh applies it again.
    m_bExtended = extended;
    CSprite* ground = lfReportSprite(*this, kGroundTag);
    if (ground == nullptr)
        return;
    // An extended row shows frame 2 and has no press effect; a closed one shows frame 0 and has
    // it.
    ground->SetSubIndex(extended ? 2 : 0);
    ground->m_bPressEffect = !extended;
}

} // namespace tessel
