/*
 * Turns award tables and the player's rank record into rows of three kinds and the panels that
 * list them. The daily and best-rank tabs share RankAwardListPanel: a subclass makes the rows for
 * the stored sect, the base inserts them in reverse and scrolls to the first one that can be
 * claimed. The half-hourly table stands apart, with a plain list for the player's own sect. Rows
 * separate parts rebuilt at each binding, kept in m_vParts, from labels that last as long as the
 * row.
 */
#include "RankAwardRows.h"

#include <algorithm>
#include <map>
#include <string>

#include "AwardIcons.h"
#include "BaseList.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "ConfSocial.h"
#include "ConfigManager.h"
#include "ListTeardown.h"
#include "PacketEntryAward.h"
#include "PanelLayout.h"
#include "RankDayAward.h"
#include "RankPopPanel.h"
#include "SceneBase.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace rank_award_rows {

const int kCentred = 1;
const int kCharmIconObject = 532;
const int kCharmIconAction = 86;
const uint32_t kCharmColour = 0xFFFF9933u;
const uint32_t kNoteColour = 0xFFD1D9DA;
const int32_t kEntryTimes = 1;

// The device clock is divided by 1000 and shifted by the server offset, so claim states are judged
// by server time.
int64_t serverNow(const CommData& data) {
    return data.m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
}

// Without a layout element the part keeps the position and size it already has.
void placeOn(Component& part, CABase* base) {
    if (base != nullptr)
        part.initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
}

// Appends a part that belongs to the current binding and records it for dropParts(). Null is
// accepted, so a caller may pass the result of a lookup unchecked.
void keepPart(StudioWindow& row, std::vector<Component*>& parts, Component* part) {
    if (part == nullptr)
        return;
    part->setFocusable(false);
    row.append(part);
    parts.push_back(part);
}

// Only records the parts for dropParts(); unlike keepPart(), it neither appends them nor changes
// their focus. An entry may lack some of the four, and those are skipped.
void keepEntry(std::vector<Component*>& parts, const PacketEntryParts& entry) {
    for (Component* part : {static_cast<Component*>(entry.icon), static_cast<Component*>(entry.frame),
                            static_cast<Component*>(entry.name), static_cast<Component*>(entry.count)})
        if (part != nullptr)
            parts.push_back(part);
}

// Each part is removed from the row before its deletion, and the vector is emptied afterwards, so
// a second call finds nothing to delete. A part recorded here must therefore not be deleted
// elsewhere.
void dropParts(StudioWindow& row, std::vector<Component*>& parts) {
    for (Component* part : parts) {
        row.remove(part);
        delete part;
    }
    parts.clear();
}

// For labels that outlive a binding: they go on the recycle list and not into the parts vector, so
// clear() leaves them in place and bindData() just changes their text.
StringItem* keepLabel(StudioWindow& window, StringItem* label) {
    label->setFocusable(false);
    window.append(label);
    window.addToRecycleList(label);
    return label;
}

// "4~10", or "4" for a range of one rank.
std::string bareRange(int32_t from, int32_t end) {
    // The end of a range is exclusive: from 4, end 11 gives "4~10", and from 4, end 5 gives "4".
    // The subtraction is done in 64 bits so that the smallest int32 cannot overflow.
    const int64_t last = static_cast<int64_t>(end) - 1;
    if (static_cast<int64_t>(from) == last)
        return std::to_string(last);
    return std::to_string(from) + "~" + std::to_string(last);
}

} // namespace rank_award_rows

// ---- daily rows ---------------------------------------------------------------

DayAwardItem::DayAwardItem(SceneBase* scene) : m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pRankText =
        rank_award_rows::keepLabel(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "-"));
    m_pRankText->setAlign(rank_award_rows::kCentred);
}

DayAwardItem::~DayAwardItem() {
    clear();
}

void DayAwardItem::clear() {
    rank_award_rows::dropParts(*this, m_vParts);
}

// Binds one daily award: drops the old parts, shows the packet's contents when the packet is
// configured, then sets the claim button from the player's record. m_bCanClaim starts false and
// turns true only for a claimable award with a claim sprite to press.
void DayAwardItem::bindData(const ORVL::TPvpWeekAward& row) {
    using namespace rank_award_rows;
    clear();
    m_bCanClaim = false;
    m_stAward = row;
    m_pRankText->setString(conf::rankRangeText(row.rankFrom, row.rankEnd).c_str());
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // An unknown packet id leaves the row without pictures, but its rank text and claim state are
    // still set.
    auto packet = data->m_stConfData.packetInfos.find(row.packetId);
    if (packet != data->m_stConfData.packetInfos.end()) {
        if (CAction* icon = copyProjectAction(getProject(), kCharmIconObject, kCharmIconAction)) {
            placeOn(*icon, base(1));
            keepPart(*this, m_vParts, icon);
        }
        if (CAction* frame = copyProjectAction(getProject(), kPacketEntryFrameObject, 0)) {
            placeOn(*frame, base(7));
            keepPart(*this, m_vParts, frame);
        }
        StringItem* charmKey = newNormalKeyString(base(3), "魅力");
        charmKey->setFrontColor(kCharmColour);
        keepPart(*this, m_vParts, charmKey);
        keepPart(*this, m_vParts, newNormalValueString(base(5), "x" + std::to_string(row.charm)));
        // Only the first item of the packet is shown; front() on an empty vector would be
        // undefined, hence the test.
        if (!packet->second.items.empty())
            keepEntry(m_vParts, addPacketEntryAward(*this, kStudioScene, packet->second.items.front(), kEntryTimes,
                                                    {2, 8, 4, 6}));
    }
    CABase* claim = panelSceneSprite(*this, kStudioScene, kClaimSprite);
    CABase* marker = panelSceneSprite(*this, kStudioScene, kMarkerSprite);
    const ORVL::TRankDb& rank = data->m_stProfile.rank;
    // An award counts only if the recorded rank lies in this row's half-open range and was earned
    // in the sect the player is in now. With rankFrom 4 and rankEnd 11, rank 10 matches and rank
    // 11 belongs to another row. After a change of sect the state stays NONE.
    int32_t state = RANK_DAY_AWARD_NONE;
    if (rank.weekAwardRank >= row.rankFrom && rank.weekAwardRank < row.rankEnd)
        state = rank.weekAwardSectId == rank.sectId ? rankDayAwardState(rank, serverNow(*data)) : RANK_DAY_AWARD_NONE;
    // Marker and claim button exclude each other: the marker stands for no award, the button for
    // one that is open or already taken.
    if (marker != nullptr)
        marker->setVisible(state == RANK_DAY_AWARD_NONE);
    if (claim == nullptr)
        return;
    claim->setVisible(state != RANK_DAY_AWARD_NONE);
    if (state == RANK_DAY_AWARD_CLAIMABLE) {
        m_bCanClaim = true;
        claim->setFocusable(true);
    } else if (state == RANK_DAY_AWARD_CLAIMED) {
        // A claimed award stays visible but loses its focus and switches to the claimed frame.
        claim->setFocusable(false);
        claim->SetSubIndex(kClaimedFrame);
    }
}

// ---- best-rank rows -------------------------------------------------------------

TopAwardItem::TopAwardItem(SceneBase* scene) : m_pScene(scene) {
    using namespace rank_award_rows;
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pRankText = keepLabel(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 7), "-"));
    m_pRankText->setAlign(kCentred);
    m_pRankText->setFontHeight(14);
    keepLabel(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "奖励"))->setAlign(kCentred);
}

TopAwardItem::~TopAwardItem() {
    clear();
}

void TopAwardItem::clear() {
    rank_award_rows::dropParts(*this, m_vParts);
}

// Binds one best-rank award. index is the row's 1-based place in its sect's table and the key
// under which the player's claim state is looked up, so it must follow the table order and not the
// order on screen.
void TopAwardItem::bindData(const ORVL::TPvpHistoryRankAward& row, int32_t index) {
    using namespace rank_award_rows;
    clear();
    m_bCanClaim = false;
    m_nIndex = index;
    m_stAward = row;
    CommData* data = panelCommData();
    if (data != nullptr) {
        auto packet = data->m_stConfData.packetInfos.find(row.packetId);
        if (packet != data->m_stConfData.packetInfos.end()) {
            // At most two items fit: a packet of five shows two, a packet of one shows one, an
            // empty one none.
            const size_t shown = std::min<size_t>(2, packet->second.items.size());
            for (size_t k = 0; k < shown; ++k) {
                const int n = static_cast<int>(k);
                // Element numbers move up by one per item: the first uses 1, 8, 3, 5 and the
                // second 2, 9, 4, 6.
                keepEntry(m_vParts, addPacketEntryAward(*this, kStudioScene, packet->second.items[k], kEntryTimes,
                                                        {1 + n, 8 + n, 3 + n, 5 + n}));
            }
        }
    }
    // The cast gives null for a missing sprite or one of another type, so each later use is
    // guarded.
    auto* claim = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kClaimSprite));
    CABase* marker = panelSceneSprite(*this, kStudioScene, kMarkerSprite);
    // The row starts as not reached, with the marker on and the button off. Only a state recorded
    // for this sect and index swaps them.
    if (marker != nullptr)
        marker->setVisible(true);
    if (claim != nullptr)
        claim->setVisible(false);
    if (data != nullptr) {
        const auto& states = data->m_stProfile.rank.topAwardStates;
        auto sect = states.find(row.sectId);
        if (sect != states.end()) {
            auto state = sect->second.find(index);
            if (state != sect->second.end()) {
                if (marker != nullptr)
                    marker->setVisible(false);
                if (claim != nullptr) {
                    claim->setVisible(true);
                    // A recorded 0 means the award is still open: the button shows frame 0 with
                    // its press effect. From 1 upwards it shows the claimed frame without the
                    // effect.
                    m_bCanClaim = state->second < 1;
                    claim->SetSubIndex(m_bCanClaim ? 0 : kClaimedFrame);
                    claim->m_bPressEffect = m_bCanClaim;
                }
            }
        }
    }
    // rankEnd is exclusive, so a rankEnd of 101 asks for rank 100.
    m_pRankText->setString(("需要最高排名 " + std::to_string(static_cast<int64_t>(row.rankEnd) - 1)).c_str());
}

// ---- daily and best-rank tabs ---------------------------------------------------------

RankAwardListPanel::RankAwardListPanel(SceneBase* scene, int studioScene)
    : m_pScene(scene), m_nStudioScene(studioScene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(studioScene);
    m_pList = new ScrollList();
    if (CABase* b = panelLayoutBase(*this, studioScene, 0, 1))
        m_pList->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

RankAwardListPanel::~RankAwardListPanel() {
    clear();
}

void RankAwardListPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool RankAwardListPanel::itemAction(Component* source, Component* item) {
    // The base call is made for its effects alone; its result is dropped and the action is
    // reported as handled.
    Component::itemAction(source, item);
    return true;
}

bool RankAwardListPanel::execute(int, void*) {
    return false;
}

void RankAwardListPanel::show(int32_t sectId) {
    // makeRows() reads this id, so it has to be set before the load.
    m_nSectId = sectId;
    loadPanelInfo();
    setVisible(true);
}

void RankAwardListPanel::hide() {
    // The rows stay in the list while hidden; the next show() replaces them.
    setVisible(false);
}

void RankAwardListPanel::clear() {
    if (m_pList == nullptr)
        return;
    // The viewport goes back to 0 along with the rows. scrollToClaimable() relies on this, as it
    // returns without setting a position when no scrolling is needed.
    deleteAllListItem(*m_pList);
    m_pList->setViewPortX(0);
}

void RankAwardListPanel::loadPanelInfo() {
    clear();
    std::vector<StudioWindow*> rows = makeRows();
    // The last row of the table comes first.
    int at = 0;
    // Rows A, B, C are inserted as C, B, A. The index is tested before it is decremented, so the
    // unsigned loop also ends correctly for an empty table.
    for (size_t i = rows.size(); i-- > 0;)
        m_pList->insertListItem(rows[i], at++);
    scrollToClaimable();
}

// Adds up row widths from the left until the first claimable row and moves the viewport so that it
// can be seen. If no row can be claimed, the list stays at its start.
void RankAwardListPanel::scrollToClaimable() {
    const std::vector<Component*>& rows = m_pList->getList();
    const int64_t listWidth = m_pList->getWidth();
    int64_t x = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = dynamic_cast<StudioWindow*>(rows[i]);
        const int64_t w = rows[i] != nullptr ? rows[i]->getWidth() : 0;
        if (row == nullptr || !canClaim(row)) {
            x += w;
            continue;
        }
        // The row already fits in the unscrolled view: with a list 300 wide and rows of 100, this
        // holds up to x = 200.
        if (x <= listWidth - w)
            return;
        int64_t end = x;
        for (size_t k = i; k < rows.size(); ++k)
            end += rows[k] != nullptr ? rows[k]->getWidth() : 0;
        // The remaining width is estimated as if the rows from here on were as wide as this one.
        const int64_t rest = w * static_cast<int64_t>(rows.size() - i);
        // With a list 300 wide and ten rows of 100, a claimable row at x = 500 has 500 left, so
        // the view starts at 500 - 150 + 50 = 400 and the row is centred. At x = 900 only 100 is
        // left; centring would run past the end, so the view starts at 1000 - 300 = 700.
        m_pList->setViewPortX(static_cast<int>(rest > listWidth / 2 ? x - listWidth / 2 + w / 2 : end - listWidth));
        return;
    }
}

DayAwardPanel::DayAwardPanel(SceneBase* scene) : RankAwardListPanel(scene, kStudioScene) {}

std::vector<StudioWindow*> DayAwardPanel::makeRows() {
    std::vector<StudioWindow*> rows;
    CommData* data = panelCommData();
    if (data == nullptr)
        return rows;
    auto table = data->m_stConfData.pvpWeekAwards.find(m_nSectId);
    if (table == data->m_stConfData.pvpWeekAwards.end())
        return rows;
    for (const ORVL::TPvpWeekAward& award : table->second) {
        auto* row = new DayAwardItem(m_pScene);
        // The scene is set as the row's listener, so it receives the row's actions.
        row->setActionListener(m_pScene);
        row->bindData(award);
        rows.push_back(row);
    }
    return rows;
}

// The base list holds plain windows, so the cast recovers the row type that carries the flag; a
// row of another type counts as not claimable.
bool DayAwardPanel::canClaim(StudioWindow* row) const {
    auto* day = dynamic_cast<DayAwardItem*>(row);
    return day != nullptr && day->m_bCanClaim;
}

TopAwardPanel::TopAwardPanel(SceneBase* scene) : RankAwardListPanel(scene, kStudioScene) {}

std::vector<StudioWindow*> TopAwardPanel::makeRows() {
    std::vector<StudioWindow*> rows;
    CommData* data = panelCommData();
    if (data == nullptr)
        return rows;
    auto table = data->m_stConfData.pvpHistoryRankAwards.find(m_nSectId);
    if (table == data->m_stConfData.pvpHistoryRankAwards.end())
        return rows;
    for (size_t i = 0; i < table->second.size(); ++i) {
        auto* row = new TopAwardItem(m_pScene);
        row->setActionListener(m_pScene);
        // Indices are counted from 1 in table order, before the base class reverses the rows for
        // display.
        row->bindData(table->second[i], static_cast<int32_t>(i + 1));
        rows.push_back(row);
    }
    return rows;
}

bool TopAwardPanel::canClaim(StudioWindow* row) const {
    auto* top = dynamic_cast<TopAwardItem*>(row);
    return top != nullptr && top->m_bCanClaim;
}

// ---- half-hourly table ------------------------------------------------------------------

SpecifyAwardItem::SpecifyAwardItem(SceneBase* scene) : m_pScene(scene) {
    using namespace rank_award_rows;
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    // Addresses of the members let one loop make the three labels, so their order here must match
    // layout elements 0, 1 and 2.
    StringItem** labels[] = {&m_pRankText, &m_pPrestigeText, &m_pHonorText};
    for (int i = 0; i < 3; ++i) {
        StringItem* label = keepLabel(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, i), "0"));
        label->setAlign(kCentred);
        label->setFontHeight(16);
        *labels[i] = label;
    }
}

SpecifyAwardItem::~SpecifyAwardItem() = default;

void SpecifyAwardItem::bindData(const ORVL::TPvpCDAward& row) {
    m_pRankText->setString(rank_award_rows::bareRange(row.rankFrom, row.rankEnd).c_str());
    m_pPrestigeText->setString(std::to_string(row.prestige).c_str());
    m_pHonorText->setString(std::to_string(row.honor).c_str());
}

// The panel works in two ways: stacked on the scene's pop-ups, or embedded by its owner. Only the
// stacked form passes the scene to CommonPopPanel; m_pScene holds it in both, for the project and
// the rows.
SpecifyAwardPanel::SpecifyAwardPanel(SceneBase* scene, bool onPopups)
    : CommonPopPanel(onPopups ? scene : nullptr), m_pScene(scene), m_bOnPopups(onPopups) {
    using namespace rank_award_rows;
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene);
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pBlankValue = keepLabel(*this, newNormalValueString(base(kBlankBase), ""));
    m_pRankHeader = keepLabel(*this, newNormalKeyString(base(5), "排名"));
    m_pPrestigeHeader = keepLabel(*this, newNormalKeyString(base(6), "获得声望"));
    m_pHonorHeader = keepLabel(*this, newNormalKeyString(base(7), "获得荣誉"));
    for (StringItem* header : {m_pRankHeader, m_pPrestigeHeader, m_pHonorHeader})
        header->setAlign(kCentred);
    m_pList = new BaseList();
    if (CABase* b = base(kListBase))
        m_pList->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
    ConfigManager* config = panelConfig();
    // With no configuration the sprite id is 0; if no picture results, the panel goes without one
    // and m_pPicture is not assigned.
    const int32_t spriteId = config != nullptr ? config->getPetFemaleSpriteId(2, true) : 0;
    if (CAction* picture = copyProjectAction(getProject(), spriteId, kPictureAction)) {
        if (CABase* b = base(kPictureBase)) {
            // A picture of no size keeps scale 1.
            if (picture->getWidth() > 0 && picture->getHeight() > 0) {
                // Each axis is stretched on its own to fill the element, so proportions may
                // change: a picture 60 wide on an element 120 wide gets an x scale of 2.
                picture->setScaleX(static_cast<float>(b->getWidth()) / static_cast<float>(picture->getWidth()));
                picture->setScaleY(static_cast<float>(b->getHeight()) / static_cast<float>(picture->getHeight()));
            }
            picture->setPosition(b->getX(), b->getY());
        }
        picture->setFocusable(false);
        append(picture);
        addToRecycleList(picture);
        m_pPicture = picture;
    }
    StringItem* note = keepLabel(*this, newNormalValueString(base(kNoteBase), "根据排名每30分钟会得荣誉和声望"));
    note->setAlign(kCentred);
    note->setFontHeight(14);
    note->setFrontColor(kNoteColour);
    // The rows are filled here, and show() does not call this itself, so a change of sect needs
    // another loadPanelInfo().
    loadPanelInfo();
}

SpecifyAwardPanel::~SpecifyAwardPanel() {
    clear();
}

void SpecifyAwardPanel::show() {
    setVisible(true);
    if (m_bOnPopups)
        showRankPopPanel(*this, m_pScene);
}

void SpecifyAwardPanel::hide() {
    setVisible(false);
    // An embedded panel only changes its visibility; the pop-up stack is touched just when this
    // panel was made for it and something is stacked.
    if (m_bOnPopups && m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void SpecifyAwardPanel::clear() {
    clearRankRows(m_pList);
}

void SpecifyAwardPanel::loadPanelInfo() {
    clear();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // The table is chosen by the player's own sect; without one for that id the list stays empty.
    auto table = data->m_stConfData.pvpCDAwards.find(data->m_stProfile.rank.sectId);
    if (table == data->m_stConfData.pvpCDAwards.end())
        return;
    for (size_t i = 0; i < table->second.size(); ++i) {
        auto* row = new SpecifyAwardItem(m_pScene);
        row->bindData(table->second[i]);
        // These rows keep the order of the table, unlike those of the two award tabs.
        m_pList->insertListItem(row, static_cast<int>(i));
    }
}

} // namespace tessel
