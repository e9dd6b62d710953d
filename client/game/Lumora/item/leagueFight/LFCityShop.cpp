/*
 * Builds the product list of the city shop pop-up and rebuilds it whole on each load. show fills
 * the panel through loadPanelInfo, which copies the produce table, orders the copy with
 * sortProduct, cuts it into groups of three and hands each group to a new LFCityShopLine. A line
 * takes over the cells it is given, and the shop deletes the lines through clearList, both before
 * a reload and on destruction. League, city and balance data are read from the owner scene's
 * CommData at each load.
 */
#include "LFCityShop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "LFCityShopItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"

namespace tessel {

namespace lfcityshop {
constexpr int kCaptionFont = 16;
} // namespace lfcityshop

LFCityShop::LFCityShop(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    // The project is set before loadMapScene, and the scene is loaded before the panelLayoutBase
    // calls below, which look up places in it.
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);

    StringItem* caption = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCaptionBase), "元宝  ");
    caption->setFontHeight(lfcityshop::kCaptionFont);
    caption->setAlign(2);
    append(caption);
    addToRecycleList(caption);

    m_pYuanbaoText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kYuanbaoBase), "");
    append(m_pYuanbaoText);
    addToRecycleList(m_pYuanbaoText);

    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

LFCityShop::~LFCityShop() {
    // The lines are not on the recycle list, so they are deleted here, while m_pList still exists.
    clearList();
}

void LFCityShop::handle(float dt) {
    StudioWindow::handle(dt);
}

bool LFCityShop::execute(int, void*) {
    return false;
}

bool LFCityShop::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseTag) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    // True whatever was clicked; the result of the base class call is not used.
    return true;
}

void LFCityShop::show() {
    if (m_pOwner == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void LFCityShop::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

// Serves as the comparison of std::sort, so it must stay a strict ordering: equal products give
// false both ways round. With city 3 held and cities 5 and 9 not, the order is 3, 9, 5. Products
// of one city compare equal, and std::sort may leave them in any order. The owner and its CommData
// must not be null; loadPanelInfo checks both before it sorts.
bool LFCityShop::sortProduct(const ORVL::TCityProduceCF& a, const ORVL::TCityProduceCF& b) const {
    const CommData& data = *m_pOwner->m_pCommData;
    const std::string own = std::to_string(data.m_stProfile.leagueSelf.leagueId);
    ORVL::TCityInfo cityA;
    ORVL::TCityInfo cityB;
    const bool knownA = data.getCityInfo(a.cityId, cityA) != 0;
    const bool knownB = data.getCityInfo(b.cityId, cityB) != 0;
    const bool heldA = knownA && cityA.ownerLeagueId == own;
    const bool heldB = knownB && cityB.ownerLeagueId == own;
    if (heldA != heldB)
        return heldA;
    return (knownA ? cityA.cityId : 0) > (knownB ? cityB.cityId : 0);
}

void LFCityShop::loadPanelInfo() {
    // The reload after a purchase leaves the list where the player scrolled it.
    const int scrolled = m_pList->m_nViewPortY;
    // Cleared ahead of the null check, so without a player model the list ends up empty while the
    // balance text keeps its last value.
    clearList();
    if (m_pOwner == nullptr || m_pOwner->m_pCommData == nullptr)
        return;
    const CommData& data = *m_pOwner->m_pCommData;
    m_pYuanbaoText->setString(std::to_string(data.getYuanBao(1)).c_str());
    // Sorting needs a copy, as the table belongs to the shared CommData.
    std::vector<ORVL::TCityProduceCF> products = data.m_stConfData.cityProduces;
    std::sort(products.begin(), products.end(),
              [this](const ORVL::TCityProduceCF& a, const ORVL::TCityProduceCF& b) { return sortProduct(a, b); });
    std::vector<LFCityShopItem*> cells;
    // Seven products give lines of 3, 3 and 1; the last, short line comes from the call after the
    // loop. Each line keeps its own copy of the pointers, so cells can be emptied for the next
    // group.
    const auto addLine = [&]() {
        auto* line = new LFCityShopLine(m_pOwner, cells);
        m_pList->insertListItem(line, static_cast<int>(m_pList->getList().size()));
        cells.clear();
    };
    for (const ORVL::TCityProduceCF& product : products) {
        cells.push_back(new LFCityShopItem(m_pOwner, product));
        if (static_cast<int>(cells.size()) == kCellsPerLine)
            addLine();
    }
    if (!cells.empty())
        addLine();
    m_pList->updateView();
    m_pList->setViewPortY(scrolled);
}

void LFCityShop::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

LFCityShopLine::LFCityShopLine(SceneBase* owner, const std::vector<LFCityShopItem*>& cells) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    for (size_t i = 0; i < cells.size(); ++i) {
        LFCityShopItem* cell = cells[i];
        if (i >= LFCityShop::kCellsPerLine) {
            // The line owns whatever it is passed, so a cell it has no place for is deleted rather
            // than left without an owner.
            delete cell;
            continue;
        }
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(i)))
            cell->setPosition(place->getX(), place->getY());
        append(cell);
        addToRecycleList(cell);
        m_vCells.push_back(cell);
    }
}

LFCityShopLine::~LFCityShopLine() = default;

bool LFCityShopLine::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

} // namespace tessel
