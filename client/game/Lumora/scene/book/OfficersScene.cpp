/*
 * Fills a list with the species configured for one sect, in lines of up to three cells, and turns
 * a tap on a cell into a scene change picked by the cell's state. showMap stores the sect id and
 * showNotify rebuilds from it, so a new sect appears only if showMap runs first. refresh asks
 * stateOf for the state of each species that has a row and binds it to a cell. itemAction later
 * reads the state held by that cell, so a tap acts on what the last rebuild saw, not on the
 * player's present data.
 */
#include "OfficersScene.h"

#include <algorithm>

#include "CBookGeneralLineItem.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneManager.h"

namespace tessel {

OfficersScene::OfficersScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_pList = new List();
    // Without this base in the layout the list keeps its default bounds.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

OfficersScene::~OfficersScene() {
    clearLines();
}

void OfficersScene::clearLines() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    // The lines own the cells, so these pointers are dead once the lines are deleted.
    m_vCells.clear();
}

// The order of the tests decides: owning the species wins over any number of tokens. With
// recruitCount 30, 30 tokens give TOKENS_ENOUGH, while 29 fall through to listedGenerals and give
// TOKEN_KNOWN if the species is listed there, else NONE.
TSpeciesInfo::State OfficersScene::stateOf(int32_t speciesId, int32_t recruitCount) const {
    const ORVL::TLoginDataOut& login = m_pCommData->m_stLoginData;
    if (login.generals.count(speciesId) != 0)
        return TSpeciesInfo::OWNED;
    auto tokens = login.petSouls.find(speciesId);
    if (tokens != login.petSouls.end() && tokens->second >= recruitCount)
        return TSpeciesInfo::TOKENS_ENOUGH;
    const auto& known = login.listedGenerals;
    if (std::find(known.begin(), known.end(), speciesId) != known.end())
        return TSpeciesInfo::TOKEN_KNOWN;
    return TSpeciesInfo::NONE;
}

void OfficersScene::refresh() {
    clearLines();
    m_pList->setViewPortY(0);
    m_vSpeciesIds.clear();
    const auto& bySect = m_pCommData->m_stConfData.speciesIdsBySect;
    auto ids = bySect.find(m_nSectId);
    if (ids != bySect.end())
        m_vSpeciesIds = ids->second;
    const auto& species = m_pCommData->m_stConfData.speciesInfos;
    for (int32_t id : m_vSpeciesIds) {
        auto row = species.find(id);
        // A species without a row gets no cell, so indexes into m_vCells and m_vSpeciesIds need
        // not match.
        if (row == species.end())
            continue;
        TSpeciesInfo info;
        info.speciesId = id;
        info.name = row->second.name;
        info.state = stateOf(id, row->second.recruitSouls);
        auto* cell = new OfficersItem(this);
        cell->setIntValue(0, id);
        cell->bindData(info);
        m_vCells.push_back(cell);
    }
    // Seven cells start lines at 0, 3 and 6, which become list items 0, 1 and 2; the last line
    // holds a single cell.
    for (size_t first = 0; first < m_vCells.size(); first += kCellsPerLine) {
        std::vector<Component*> group;
        for (size_t i = first; i < std::min(m_vCells.size(), first + kCellsPerLine); ++i)
            group.push_back(m_vCells[i]);
        auto* line = new CBookGeneralLineItem(getProject());
        line->bind(group);
        m_pList->insertListItem(line, static_cast<int>(first / kCellsPerLine));
    }
}

void OfficersScene::showMap(const TScenePara* para) {
    // A null parameter keeps the sect of the previous showing.
    if (para != nullptr)
        m_nSectId = para->arg;
}

void OfficersScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void OfficersScene::hideNotify() {
    SceneBase::hideNotify();
}

void OfficersScene::handle(float dt) {
    SceneBase::handle(dt);
}

void OfficersScene::paint() {
    StudioWindow::paint();
}

bool OfficersScene::keyPressed(int key) {
    // Tested before the pop-up check below, so the back key leaves for the home even while a
    // pop-up is open.
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr)
        return true;
    return SceneBase::keyPressed(key);
}

bool OfficersScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* cell = dynamic_cast<OfficersItem*>(source);
    if (cell == nullptr)
        return item == this; // the panel's own sprites do nothing
    TScenePara para;
    switch (cell->m_nState) {
    case TSpeciesInfo::OWNED:
        // The own-generals scene gets the species in arg2, the token scene below gets it in arg;
        // the two are not interchangeable.
        para.arg2 = cell->m_nSpeciesId;
        SceneManager::getInstance()->showScene(SCENE_OWN_PET, &para, true);
        return true;
    case TSpeciesInfo::TOKEN_KNOWN:
    case TSpeciesInfo::TOKENS_ENOUGH:
        para.arg = cell->m_nSpeciesId;
        SceneManager::getInstance()->showScene(SCENE_SOUL, &para, true);
        return true;
    default:
        // A species in state NONE swallows the tap without changing scene.
        return true;
    }
}

bool OfficersScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

} // namespace tessel
