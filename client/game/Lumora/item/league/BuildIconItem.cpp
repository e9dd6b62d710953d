/*
 * Shows a building's picture, its level and a selection frame as one clickable icon. The
 * constructor makes the frame first and then calls setItem, which creates the picture and the
 * digits on its first call and reuses them later. setItem chooses the picture but does not look up
 * the level, so call refresh afterwards to show the real one.
 */
#include "BuildIconItem.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "ImageText.h"
#include "PanelLayout.h"

namespace tessel {

BuildIconItem::BuildIconItem(CProject* project, int id) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_bClickable = true;
    m_pFrame = copyProjectSprite(project, kFrameObject);
    // An empty sprite stands in for a missing frame picture, so setState can use m_pFrame without
    // a null test.
    if (m_pFrame == nullptr)
        m_pFrame = new CSprite(nullptr);
    m_pFrame->setPosition(kFrameX, kFrameY);
    m_pFrame->setFocusable(false);
    m_pFrame->m_bClickable = false;
    m_pFrame->m_bPressEffect = false;
    m_pFrame->setVisible(false);
    append(m_pFrame);
    addToRecycleList(m_pFrame);
    setItem(id);
}

BuildIconItem::~BuildIconItem() = default;

void BuildIconItem::setItem(int id) {
    m_nId = id;
    setIntValue(0, id);
    if (m_pPicture == nullptr) {
        auto* source = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kPictureTag));
        m_pPicture = new CSprite(nullptr);
        if (source != nullptr) {
            m_pPicture->CopyFrom(source);
            // The scene's own picture is hidden once copied, or it would show beneath the copy.
            source->setVisible(false);
        }
        m_pPicture->setFocusable(false);
        m_pPicture->m_bClickable = false;
        m_pPicture->m_bPressEffect = false;
        // Under the selection frame.
        insert(m_pPicture, 0);
        addToRecycleList(m_pPicture);
    }
    // The id doubles as the picture's sub-index, so id 3 shows sub-index 3.
    m_pPicture->SetSubIndex(id);
    m_pPicture->setVisible(true);

    if (m_pLevel == nullptr) {
        auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
        int* glyphs = new int[10];
        for (int g = 0; g < 10; ++g)
            glyphs[g] = g;
        m_pLevel = new ImageText(new std::string("0123456789"), digits, glyphs, 10);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kDigitsBase)) {
            m_pLevel->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
            // Kept for refresh, which clips the digits to this width.
            m_nLevelWidth = place->getWidth();
        }
        m_pLevel->setFocusable(false);
        m_pLevel->setString("1");
        append(m_pLevel);
        addToRecycleList(m_pLevel);
    }
    // Ids 1 to 6 are buildings and show a level; the team arts (7) hide it.
    m_pLevel->setVisible(id <= 6);
}

// Reads the league data at the moment of the call and does not follow later changes, so call it
// again when that data changes.
void BuildIconItem::refresh() {
    CommData* data = panelCommData();
    int32_t level = 1;
    if (data != nullptr) {
        const auto& buildings = data->m_stLeagueData.buildings;
        auto it = buildings.find(m_nId);
        if (it != buildings.end())
            level = it->second.level;
    }
    // Cut at its place: a long level is not drawn over the icon's name.
    setClippedDigits(m_pLevel, std::to_string(level), m_nLevelWidth);
}

void BuildIconItem::setState(bool selected) {
    m_bSelected = selected;
    m_pFrame->setVisible(selected);
}

} // namespace tessel
