/*
 * Builds one map's entry out of copied project sprites and shows the player's standing on that
 * map. The constructor makes the parts, movePosition lays them out around the name, and
 * setLevelStatus with setProgress decide which of them are seen. Those two both write the progress
 * bar's visibility, so whichever is called later decides it. The star figures and the star flag
 * are read from the shared player data and the configuration at the moment of the call and are not
 * kept here. File resources are registered under the entry itself, which is why the destructor can
 * release them in one call.
 */
#include "LevelMapEntry.h"

#include <algorithm>
#include <string>

#include "ActionManager.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kEntryBarTextColour = 0xFFFFFFFF;
const int kEntryStarBoxes = 3;
// Around the name rectangle: the marker and the star row stand left of it.
const int kEntryMarkGap = 2;
const int kEntryStarRowGap = 2;

} // namespace

// Map 12 gives sprite 446; map 41 and map -1 both give 0.
int LevelMapEntry::getSpriteIdByMapId(int mapId) {
    return mapId >= 0 && mapId <= kMaxPictureMap ? kMapSpriteBase + mapId : 0;
}

// The result is never null, so the callers can size, place and append a part without a check. The
// caller owns the copy. Resources are registered for the project's own sprite, with this entry as
// the holder, to match releaseFileRes in the destructor.
CSprite* LevelMapEntry::part(CProject* project, int spriteId, bool withRes) {
    CSprite* sprite = copyProjectSprite(project, spriteId);
    if (sprite == nullptr) {
        sprite = new CSprite(nullptr);
    } else if (withRes) {
        ActionManager::getInstance()->initFileRes(this, project, panelProjectSprite(project, spriteId));
    }
    sprite->setFocusable(false);
    return sprite;
}

LevelMapEntry::LevelMapEntry(CProject* project, int mapId, int spriteId) : m_nMapId(mapId) {
    setProject(project);
    m_pMapSprite = part(project, spriteId, true);
    // The entry takes the size of the map picture alone; the name, badge and star row may lie
    // outside it.
    setSize(m_pMapSprite->getWidth(), m_pMapSprite->getHeight());
    m_pMarkSprite = part(project, kMarkSprite, true);
    m_pBadgeSprite = part(project, kBadgeSprite, true);

    m_pProgressBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, kBarBackSprite);
    images.m_pBar = panelProjectSprite(project, kBarSprite);
    m_pProgressBar->setImages(images);
    // The bar borrows its height from the badge, so the badge has to be built before it.
    m_pProgressBar->setBarSize(kBarWidth, m_pBadgeSprite->getHeight(), 0, 0, 0);
    m_pProgressBar->setValTextColor(kEntryBarTextColour);
    m_pProgressBar->setValTextAlign(VALTEXT_CENTER);
    m_pProgressBar->setValTextVisible(true);
    m_pProgressBar->setFocusable(false);

    m_pNameAction = copyProjectAction(project, kNameSprite, mapId);
    if (m_pNameAction == nullptr)
        m_pNameAction = new CAction(nullptr);
    else
        ActionManager::getInstance()->initFileRes(this, project, panelProjectSprite(project, kNameSprite));
    m_pNameAction->setFocusable(false);

    m_pStarBgSprite = part(project, kStarBgSprite, false);
    m_pStarText = new StringItem(false);
    m_pStarText->setFontHeight(kStarTextFont);
    m_pStarText->setFrontColor(kStarTextColour);
    m_pStarText->setSize(kStarTextWidth, kStarTextHeight);
    // A first text only; refreshStarText replaces it with the real counts.
    m_pStarText->setString("1/10");
    m_pStarFlagSprite = part(project, kStarFlagSprite, false);
    m_pStarFlagSprite->SetSubIndex(0);
    // The fight icon has its fixed place from here on and is not appended with the others:
    // setLevelStatus attaches it when the status allows play.
    m_pFightSprite = part(project, kFightSprite, false);
    m_pFightSprite->setPosition(kFightX, kFightY);

    for (Component* c : {static_cast<Component*>(m_pMapSprite), static_cast<Component*>(m_pNameAction),
                         static_cast<Component*>(m_pBadgeSprite), static_cast<Component*>(m_pProgressBar),
                         static_cast<Component*>(m_pMarkSprite), static_cast<Component*>(m_pStarBgSprite),
                         static_cast<Component*>(m_pStarText), static_cast<Component*>(m_pStarFlagSprite)})
        append(c);
}

LevelMapEntry::~LevelMapEntry() {
    // The parts are detached first, so that no deleted child is left in the entry's list. The
    // fight icon is deleted by name with the rest because it may not be a child at that moment.
    removeAll();
    for (Component* c : {static_cast<Component*>(m_pMapSprite), static_cast<Component*>(m_pNameAction),
                         static_cast<Component*>(m_pBadgeSprite), static_cast<Component*>(m_pProgressBar),
                         static_cast<Component*>(m_pMarkSprite), static_cast<Component*>(m_pStarBgSprite),
                         static_cast<Component*>(m_pStarText), static_cast<Component*>(m_pStarFlagSprite),
                         static_cast<Component*>(m_pFightSprite)})
        delete c;
    ActionManager::getInstance()->releaseFileRes(this);
}

// The icon is taken off before the range check, so a repeated call cannot append it twice and an
// invalid value still leaves the entry without it. An invalid value keeps the former m_eStatus and
// the look of the other parts.
void LevelMapEntry::setLevelStatus(enLevelStatus status, bool showMark) {
    remove(m_pFightSprite);
    if (status < LEVEL_STATUS_LOCKED || status > LEVEL_STATUS_CLEARED)
        return;
    m_eStatus = status;
    m_pMapSprite->SetSubIndex(status == LEVEL_STATUS_NEW ? 1 : 0);
    const bool badge = status == LEVEL_STATUS_LOCKED || status == LEVEL_STATUS_CLEARED;
    m_pBadgeSprite->setVisible(badge);
    // The badge sprite holds two pictures: sub-index 0 for a locked map, 1 for a cleared one. In
    // the two states between them it is hidden, so its sub-index does not matter.
    if (badge)
        m_pBadgeSprite->SetSubIndex(status == LEVEL_STATUS_CLEARED ? 1 : 0);
    m_pMarkSprite->setVisible(status == LEVEL_STATUS_NEW && showMark);
    m_pProgressBar->setVisible(status == LEVEL_STATUS_IN_PROGRESS);
    const bool stars = status != LEVEL_STATUS_LOCKED;
    m_pStarBgSprite->setVisible(stars);
    m_pStarText->setVisible(stars);
    if (status == LEVEL_STATUS_IN_PROGRESS || status == LEVEL_STATUS_CLEARED)
        refreshStarText();
    m_pStarFlagSprite->setVisible(
        status == LEVEL_STATUS_IN_PROGRESS || status == LEVEL_STATUS_CLEARED ? getStarAwardFlag() : false);
    if (status == LEVEL_STATUS_NEW || status == LEVEL_STATUS_IN_PROGRESS)
        append(m_pFightSprite);
}

void LevelMapEntry::setProgress(int progress, int max) {
    m_nProgress = progress;
    m_nProgressMax = max;
    // Progress 3 of 8 shows the bar at 3; 8 of 8 hides it, and so does 0 of 0, a map without
    // stages. A negative progress is drawn as 0, but m_nProgress keeps the value as given.
    if (progress < max) {
        m_pProgressBar->setMaxAndCurVal(max, std::max(progress, 0));
        m_pProgressBar->updateValText();
        m_pProgressBar->setVisible(true);
    } else {
        m_pProgressBar->setVisible(false);
    }
}

// The first number comes from the player's data, the second from the configuration. A missing
// source counts as 0, so with neither the text reads "0/0".
void LevelMapEntry::refreshStarText() {
    CommData* data = panelCommData();
    ConfigManager* conf = panelConfig();
    const int32_t earned = data != nullptr ? data->getPveMapStarCount(m_nMapId) : 0;
    const int32_t offered = conf != nullptr ? conf->getPveMapStarCount(m_nMapId) : 0;
    m_pStarText->setString((std::to_string(earned) + "/" + std::to_string(offered)).c_str());
}

// Only the text changes here; the flag sprite's visibility is set in setLevelStatus.
void LevelMapEntry::updateStarFlag() {
    m_pStarText->setVisible(true);
    refreshStarText();
}

bool LevelMapEntry::getStarAwardFlag() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const auto& maps = data->m_stProfile.pveStat.maps;
    auto record = maps.find(m_nMapId);
    if (record == maps.end())
        return false;
    // Boxes are numbered from 1. With boxes 1 and 2 reached and only box 1 in boxesTaken, box 2
    // makes the result true.
    for (int box = 1; box <= kEntryStarBoxes; ++box) {
        if (data->getStarAwardState(m_nMapId, box) && record->second.boxesTaken.count(box) == 0)
            return true;
    }
    return false;
}

// With the entry at (100, 50) and a name rectangle from (120, 150) to (200, 170), left is 20, top
// 100, width 80 and bottom 120. The bar, 100 wide, then starts at 20 + (80 - 100) / 2 = 10 and
// reaches 10 past the name on both sides.
void LevelMapEntry::movePosition(int x, int y, orect nameRect) {
    setPosition(x, y);
    m_pMapSprite->setPosition(0, 0);
    // The parts are children of the entry: the rectangle in the entry's coordinates.
    const int left = nameRect.left - x;
    const int top = nameRect.top - y;
    const int width = nameRect.right - nameRect.left;
    const int bottom = nameRect.bottom - y;
    m_pNameAction->setPosition(left, top);
    m_pBadgeSprite->setPosition(left + (width - m_pBadgeSprite->getWidth()) / 2, top - m_pBadgeSprite->getHeight());
    m_pMarkSprite->setPosition(left - m_pMarkSprite->getWidth() - kEntryMarkGap, top);
    // Under the rectangle: the star row from its left edge, the flag just before
    // it, then the progress bar, so the rows of slots keep clear of each other.
    m_pStarFlagSprite->setPosition(left - m_pStarFlagSprite->getWidth(), bottom);
    m_pStarBgSprite->setPosition(left, bottom);
    m_pStarText->setPosition(left, bottom);
    // The taller of text and background sets the row's height, so the bar clears both. In the
    // example above, a background of at most 18 puts the bar at 120 + 18 + 2 = 140.
    const int starRow = std::max(static_cast<int>(kStarTextHeight), m_pStarBgSprite->getHeight());
    m_pProgressBar->setPosition(left + (width - kBarWidth) / 2, bottom + starRow + kEntryStarRowGap);
}

// The source is only tested for being an entry; the map entered is the one of the object the call
// is made on. Without game data the tap still counts as handled, and only a log line is written.
bool LevelMapEntry::itemAction(Component* source, Component* data) {
    if (data == nullptr || dynamic_cast<LevelMapEntry*>(source) == nullptr)
        return false;
    CommData* model = panelCommData();
    if (model == nullptr || model->m_pProtocolData == nullptr) {
        appLog("LevelMapEntry: no game data; map %d is not entered\n", m_nMapId);
        return true;
    }
    model->m_pProtocolData->genEnterPveMapRequst(m_nMapId);
    return true;
}

} // namespace tessel
