/*
 * Turns the player's star count on a stage into the state and picture frame of one grade.
 * setFightLvl comes first, since it supplies both the grade that bindData compares with the stars
 * and the sprite whose frame shows the result. The state flags are kept even when the sprite could
 * not be copied.
 */
#include "CPveFightLvl.h"

#include "CSprite.h"
#include "CommData.h"
#include "PanelLayout.h"

namespace tessel {

namespace {
// The picture's place inside the widget.
const int kLvlPictureX = 37;
const int kLvlPictureY = 38;
} // namespace

CPveFightLvl::CPveFightLvl(CProject* project) : m_pProject(project) {
    setFocusable(true);
}

CPveFightLvl::~CPveFightLvl() {
    if (m_pSprite != nullptr) {
        remove(m_pSprite);
        delete m_pSprite;
    }
}

void CPveFightLvl::setFightLvl(int grade, int spriteObjectId) {
    m_nFightLvl = grade;
    if (m_pSprite != nullptr) {
        remove(m_pSprite);
        delete m_pSprite;
    }
    m_pSprite = copyProjectSprite(m_pProject, spriteObjectId);
    if (m_pSprite == nullptr)
        return;
    m_pSprite->m_bPressEffect = false;
    m_pSprite->setPosition(kLvlPictureX, kLvlPictureY);
    append(m_pSprite);
}

void CPveFightLvl::bindData(int mapId, int stageId) {
    CommData* data = panelCommData();
    // Without player data the stage counts as 0 stars, which leaves only grade 1 open.
    const int stars = data != nullptr ? data->getPveLvlStarCount(mapId, stageId) : 0;
    m_bSelected = false;
    // With 1 star, grade 1 is passed, grade 2 is open (1 >= 2 - 1) and grade 3 is locked (1 < 3 -
    // 1).
    m_bPassed = stars >= m_nFightLvl;
    // A grade opens once the grade below it is passed; grade 1 is always open.
    m_bCanFight = m_bPassed || m_nFightLvl == 1 || stars >= m_nFightLvl - 1;
    if (m_pSprite == nullptr)
        return;
    m_pSprite->SetSubIndex(m_bPassed ? FRAME_PASSED : m_bCanFight ? FRAME_OPEN : FRAME_LOCKED);
    // A locked picture takes no focus.
    m_pSprite->setFocusable(m_bCanFight);
}

void CPveFightLvl::lock() {
    m_bSelected = false;
    m_bPassed = false;
    m_bCanFight = false;
    if (m_pSprite == nullptr)
        return;
    m_pSprite->SetSubIndex(FRAME_LOCKED);
    m_pSprite->setFocusable(false);
}

void CPveFightLvl::setSelected(bool selected) {
    m_bSelected = selected;
    if (m_pSprite == nullptr)
        return;
    if (selected)
        m_pSprite->SetSubIndex(m_bPassed ? FRAME_PASSED_SELECTED : FRAME_OPEN_SELECTED);
    else
        m_pSprite->SetSubIndex(m_bPassed ? FRAME_PASSED : FRAME_OPEN);
}

} // namespace tessel
