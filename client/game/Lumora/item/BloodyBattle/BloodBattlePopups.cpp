/*
 * Builds a page over one layout area of a window, with a fixed cell size and line length.
 */
#include "BloodBattlePopups.h"

#include "CABase.h"
#include "Page.h"
#include "PanelLayout.h"
#include "StudioWindow.h"

namespace tessel {
namespace bloodpopups {

Page* newGrid(StudioWindow& window, int sceneId, int base, int perLine, int w, int h, int gapX) {
    // The rectangle is given by corners, not by size: an area at x 10 and 50 wide ends at 60.
    orect rect(0, 0, 0, 0);
    if (CABase* area = panelLayoutBase(window, sceneId, 0, base))
        rect = orect(area->getX(), area->getY(), area->getX() + area->getWidth(), area->getY() + area->getHeight());
    auto* page = new Page(SLIDER_NONE, rect);
    page->setLineNumAndPageMaxSHowNum(perLine, perLine);
    page->setLRAndTBDis(gapX, 0, 0, 0);
    page->setStartPointAndItemSize(opoint(0, 0), osize(w, h));
    return page;
}

} // namespace bloodpopups
} // namespace tessel
