/*
 * Lets a league's leaders assign members to the numbered slots of one battle of a city. It edits a
 * working copy: reSetPlayers fills m_vLayoutUids and m_mapCandidates from the player data, place
 * and freeSlot change them, and refresh draws both lists from them. Nothing here writes to the
 * player data; onRequestLayOut sends the uids found in the slot cells, and a successful reply
 * makes the screen read everything again. The city and battle come from showMap and have to be set
 * before showNotify uses them.
 */
#include "OrderMemScene.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "HotDataKeys.h"
#include "LFCommGame.h"
#include "LeagueDb.h"
#include "ListTeardown.h"
#include "OrderMemItem.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace order_mem_scene {

constexpr uint32_t kLabelColour = 0xFF00FF00u;
constexpr uint32_t kHintColour = 0xFFFF0000u;
constexpr int kLabelFont = 16;
constexpr int kHintW = 200;
constexpr int kHintH = 18;
constexpr int32_t kLeaderPost = 6;
constexpr int32_t kViceLeaderPost = 5;
// More slots than a league has members is a configuration fault.
constexpr int32_t kMaxSlots = 100;
// Opened without a battle (from the strategy home before any city), there is nothing to save.
const char* const kNoBattle = "请先选择要布阵的战场";

// Without its layout area the list is still made and appended, just without bounds, so the two
// list fields are not null for the methods that use them unchecked.
BaseList* list(OrderMemScene& scene, int base) {
    auto* l = new BaseList();
    if (CABase* area = panelLayoutBase(scene, OrderMemScene::kStudioScene, 0, base))
        l->initBound(area);
    scene.append(l);
    scene.addToRecycleList(l);
    return l;
}

StringItem* keyLabel(OrderMemScene& scene, int base, int align) {
    CABase* area = panelLayoutBase(scene, OrderMemScene::kStudioScene, 0, base);
    StringItem* t = newNormalKeyString(area, "-");
    // With no layout area to take its place from, the label gets empty bounds but still exists, so
    // refreshSetList can set its text without a null check.
    if (area == nullptr)
        t->initBound(0, 0, 0, 0);
    t->setFontHeight(kLabelFont);
    t->setAlign(align);
    t->setFrontColor(static_cast<int>(kLabelColour));
    t->setFocusable(false);
    scene.append(t);
    scene.addToRecycleList(t);
    return t;
}

// Waiting first, then assigned, then not signed in.
int stateRank(int32_t state) {
    switch (state) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        return 2;
    }
}

// Missing player data or a member without an entry counts as power 0. The value is looked up anew
// at each call, so the sort repeats the lookup for the members it compares.
int powerOf(const ORVL::TCityBattleLeaguerInfo& member) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    auto found = data->m_mapHotDataByUin.find(member.uid);
    if (found == data->m_mapHotDataByUin.end())
        return 0;
    return TextUtil::strToInt(CommData::getHotDataValue(found->second, ORVL::HOT_DATA_FIGHT_SCORE, "0"));
}

// Collects the rows of the wanted type into a separate vector and passes over the others. The list
// itself must not be null.
template <class Cell> std::vector<Cell*> cellsOf(BaseList* list) {
    std::vector<Cell*> out;
    for (Component* row : list->getList())
        if (auto* c = dynamic_cast<Cell*>(row))
            out.push_back(c);
    return out;
}

// Rows are deleted here, so pointers to cells taken from the list beforehand must not be used
// afterwards.
void clearList(BaseList* list) {
    if (list == nullptr)
        return;
    deleteAllListItem(*list);
}

} // namespace order_mem_scene

OrderMemScene::OrderMemScene(CProject* project) : SceneBase(project) {
    using namespace order_mem_scene;
    setProject(project);
    loadMapScene(kStudioScene);
    m_pSlotList = list(*this, kSlotListBase);
    m_pCandidateList = list(*this, kCandidateListBase);
    // Missing sprites are kept as null entries, so that index i goes on meaning battle i + 1.
    for (int tag = kFirstFieldTag; tag < kFirstFieldTag + 5; ++tag)
        m_vFieldSprites.push_back(dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag)));
    m_pBattleNameLabel = keyLabel(*this, kBattleNameBase, 2);
    m_pCapacityLabel = keyLabel(*this, kCapacityBase, 1);
    m_pAdjustButton = panelSceneSprite(*this, kStudioScene, kAdjustTag);
    m_pResetButton = panelSceneSprite(*this, kStudioScene, kResetTag);
    m_pSaveButton = panelSceneSprite(*this, kStudioScene, kSaveTag);
    // Made in code and not taken from the layout; refresh shows it in edit mode, when tapping a
    // filled slot removes its member.
    m_pHintLabel = new StringItem();
    m_pHintLabel->setFrontColor(static_cast<int>(kHintColour));
    m_pHintLabel->setPosition(kHintX, kHintY);
    m_pHintLabel->setSize(kHintW, kHintH);
    m_pHintLabel->setFontHeight(kLabelFont);
    m_pHintLabel->setString("点击头像移除人员");
    m_pHintLabel->setFocusable(false);
    append(m_pHintLabel);
    addToRecycleList(m_pHintLabel);
}

// Empties both lists in the destructor's body, while the scene's base part and its list components
// still exist.
OrderMemScene::~OrderMemScene() {
    clearSetList();
    clearOptList();
}

void OrderMemScene::showMap(const TScenePara* para) {
    // Without parameters the last city and battle stay selected, and the next show displays them
    // again.
    if (para == nullptr)
        return;
    m_nCityId = para->arg;
    m_nFightType = para->arg2;
}

void OrderMemScene::showNotify() {
    SceneBase::showNotify();
    // Editing ends at every show, so a layout left half changed is replaced by the saved one.
    m_bEditing = false;
    // Settled before reSetPlayers and setSelect run, because both depend on it: it picks the city
    // list to read and the battles that may be chosen.
    m_bHoldsCity = false;
    if (m_pCommData != nullptr)
        for (const ORVL::TCityBattleSceneInfo& e : m_pCommData->m_stCityBattleLeague.ownedCities)
            if (e.cityId == m_nCityId)
                m_bHoldsCity = true;
    reSetPlayers();
    // Battles 1 to 5 only; the decided start (battle 0) selects none.
    CSprite* selected = nullptr;
    // Battle 3 selects entry 2. The range test also keeps the index inside the vector.
    if (m_nFightType >= 1 && m_nFightType <= static_cast<int32_t>(m_vFieldSprites.size()))
        selected = m_vFieldSprites[static_cast<size_t>(m_nFightType - 1)];
    setSelect(selected);
    refresh();
}

// Rebuilds both lists from the working copy and switches the buttons: adjust outside edit mode;
// reset, save and the hint inside it.
void OrderMemScene::refresh() {
    refreshSetList();
    refreshOptList();
    if (m_pAdjustButton != nullptr)
        m_pAdjustButton->setVisible(!m_bEditing);
    for (Component* c : {m_pResetButton, m_pSaveButton, static_cast<Component*>(m_pHintLabel)})
        if (c != nullptr)
            c->setVisible(m_bEditing);
}

// Picks a picture for each battle's sprite: 1 for the chosen one, 0 for one that may be chosen and
// 2 for one that may not. The cases follow selectBattle's rules, so a change to one belongs in the
// other too.
void OrderMemScene::setSelect(CSprite* selected) {
    const int phase = getCurrLFStatus();
    for (size_t i = 0; i < m_vFieldSprites.size(); ++i) {
        CSprite* s = m_vFieldSprites[i];
        if (s == nullptr)
            continue;
        s->m_bPressEffect = false;
        // Entry 0 is battle 1, whose phase differs from that of the other four.
        const bool outer = i == 0;
        const int chosen = s == selected ? 1 : 0;
        int frame = 2;
        // In the sign-in phase a league without the city can choose just battle 1, and the holder
        // just battles 2 to 5. With battle 1 chosen and no city held, the frames read 1, 2, 2, 2,
        // 2.
        if (phase == LF_TIME_SIGN) {
            if (m_bHoldsCity)
                frame = outer ? 2 : chosen;
            else
                frame = outer ? chosen : 2;
        } else if (phase == LF_TIME_LAYOUT) {
            // Battle 1 is closed by now, so it is drawn as chosen or as closed but not as
            // available.
            if (outer)
                frame = !m_bHoldsCity && chosen == 1 ? 1 : 2;
            else
                frame = chosen;
        }
        s->SetSubIndex(frame);
    }
}

// Throws away unsaved changes and starts again from the player data.
void OrderMemScene::reSetPlayers() {
    m_vLayoutUids.clear();
    m_mapCandidates.clear();
    if (m_pCommData != nullptr) {
        const ORVL::TCityBattleLeagueInfo& league = m_pCommData->m_stCityBattleLeague;
        ORVL::TCityBattleSceneInfo entry;
        // The holder's layout is kept with the owned cities and a challenger's with the declared
        // ones. A battle without an area entry starts with no one placed.
        getCitySceneInfo(m_nCityId, m_bHoldsCity ? league.ownedCities : league.warCities, entry);
        auto battle = entry.areas.find(m_nFightType);
        if (battle != entry.areas.end())
            m_vLayoutUids = battle->second.memberUids;
        // During sign-in the whole roster is offered; in other phases just the members already
        // tied to this city.
        const bool everyone = getCurrLFStatus() == LF_TIME_SIGN;
        // City 0 is no city: the unplaced members' entries carry it.
        for (const auto& member : league.leaguers)
            if (everyone || (m_nCityId != 0 && member.second.cityId == m_nCityId))
                m_mapCandidates[member.first] = member.second;
    }
    reSetSettingList();
}

void OrderMemScene::reSetSettingList() {
    for (OrderMemLine* line : order_mem_scene::cellsOf<OrderMemLine>(m_pSlotList))
        for (Component* c : line->m_vCells)
            if (auto* cell = dynamic_cast<OrderMemItem*>(c))
                cell->setSelect(false);
}

int32_t OrderMemScene::capacity() {
    ORVL::TCityBattleSceneCF row;
    // Set beforehand, so a battle with no configuration row gives 0 slots and not a stray value.
    row.memberLimit = 0;
    getCityBattleSceneCF(m_nFightType, row);
    // A row out of range would build no slot or billions of them.
    const int64_t slots = row.memberLimit;
    // A limit of 30 passes unchanged, 120 is cut to 100 and -1 becomes 0; the last two are logged.
    if (slots < 0 || slots > order_mem_scene::kMaxSlots) {
        appLog("OrderMemScene: battle %d has %lld slots; %lld are shown\n", m_nFightType, static_cast<long long>(slots),
               static_cast<long long>(slots < 0 ? 0 : order_mem_scene::kMaxSlots));
        return slots < 0 ? 0 : order_mem_scene::kMaxSlots;
    }
    return static_cast<int32_t>(slots);
}

void OrderMemScene::clearSetList() {
    order_mem_scene::clearList(m_pSlotList);
}

void OrderMemScene::clearOptList() {
    order_mem_scene::clearList(m_pCandidateList);
}

// Draws the slots from m_vLayoutUids, entry i going to slot i + 1. It deletes the old cells, so it
// must not run while one of them is still in use.
void OrderMemScene::refreshSetList() {
    clearSetList();
    m_pBattleNameLabel->setString(getCityName(static_cast<eFightType>(m_nFightType)).c_str());
    const int32_t slots = capacity();
    m_pCapacityLabel->setString((std::to_string(slots) + "个成员").c_str());
    if (m_pCommData == nullptr)
        return;
    const auto& members = m_pCommData->m_stCityBattleLeague.leaguers;
    OrderMemLine* line = nullptr;
    for (int32_t i = 0; i < slots; ++i) {
        ORVL::TCityBattleLeaguerInfo entry;
        const size_t at = static_cast<size_t>(i);
        // A slot past the end of the layout stays empty, as does one whose uid is not on the
        // roster. A member lost that way is also missing from the next save, since the request is
        // built from the cells.
        if (at < m_vLayoutUids.size() && at < members.size()) {
            auto found = members.find(m_vLayoutUids[at]);
            if (found != members.end())
                entry = found->second;
        }
        // A new line starts at every multiple of the line's cell count: with 4 cells, at slots 0,
        // 4 and 8. Slot 0 creates the first one, so line is not null when it is bound.
        if (i % OrderMemLine::kCellsPerLine == 0) {
            line = new OrderMemLine(this, getProject());
            m_pSlotList->insertListItem(line, static_cast<int>(m_pSlotList->getList().size()));
        }
        line->bindData(entry, i + 1);
    }
    m_pSlotList->updateView();
}

// Orders by state first and by power, highest first, within a state: a waiting member with power
// 100 stands before an assigned one with 900. Equal members compare false both ways, as std::sort
// requires.
bool OrderMemScene::sortLeagersByScore(Component* a, Component* b) {
    auto* x = dynamic_cast<OrderMemListItem*>(a);
    auto* y = dynamic_cast<OrderMemListItem*>(b);
    if (x == nullptr || y == nullptr)
        return false;
    const int rx = order_mem_scene::stateRank(x->m_stMember.joinStatus);
    const int ry = order_mem_scene::stateRank(y->m_stMember.joinStatus);
    if (rx != ry)
        return rx < ry;
    return order_mem_scene::powerOf(x->m_stMember) > order_mem_scene::powerOf(y->m_stMember);
}

void OrderMemScene::refreshOptList() {
    clearOptList();
    // The cells are sorted in a vector of their own before they are inserted, so the list receives
    // them in their final order.
    std::vector<Component*> cells;
    for (auto& candidate : m_mapCandidates) {
        auto* cell = new OrderMemListItem(this, getProject());
        cell->bindData(candidate.second);
        cell->m_bClickable = true;
        // Sends taps on the cell to this scene's itemAction, which calls place in edit mode.
        cell->setActionListener(this);
        cells.push_back(cell);
    }
    std::sort(cells.begin(), cells.end(), sortLeagersByScore);
    for (Component* cell : cells)
        m_pCandidateList->insertListItem(cell, static_cast<int>(m_pCandidateList->getList().size()));
    m_pCandidateList->updateView();
}

bool OrderMemScene::mayEdit() {
    if (m_pCommData == nullptr)
        return false;
    const std::string uin = std::to_string(m_pCommData->m_stLoginParam.uid);
    // The player's own entry decides, and its position must be leader or vice leader. Someone
    // absent from the league's player list may not edit.
    for (const ORVL::TLeaguePlayersDb& p : m_pCommData->m_stLeagueData.players)
        if (p.uid == uin)
            return p.position == order_mem_scene::kLeaderPost || p.position == order_mem_scene::kViceLeaderPost;
    return false;
}

void OrderMemScene::selectBattle(CSprite* sprite, int32_t battle) {
    const int phase = getCurrLFStatus();
    bool allowed = false;
    // Without the city, battle 1 is open during sign-in and battles 2 to 5 during layout. The
    // holder has no battle 1 but may arrange the others in both phases.
    if (!m_bHoldsCity) {
        allowed = battle == 1 ? phase == LF_TIME_SIGN : phase == LF_TIME_LAYOUT;
    } else if (battle == 1) {
        Toast::showText("您已占领该城池，无法参与" + getCityName(static_cast<eFightType>(1)));
        return;
    } else {
        allowed = phase == LF_TIME_SIGN || phase == LF_TIME_LAYOUT;
    }
    // A refusal returns before m_nFightType changes, so the battle on screen and its unsaved edits
    // stay as they were.
    if (!allowed) {
        Toast::showText("该时间段无法布阵该战场");
        return;
    }
    m_nFightType = battle;
    setSelect(sprite);
    // The working copy belongs to one battle, so it is read anew for the chosen one; unsaved
    // changes to the battle before it are lost.
    reSetPlayers();
    refresh();
}

void OrderMemScene::place(Component* c) {
    // The cast is unchecked: itemAction has already established the cell's type with dynamic_cast.
    auto* cell = static_cast<OrderMemListItem*>(c);
    // A copy, so the cell keeps its old data until bindData is called with the changed entry.
    ORVL::TCityBattleLeaguerInfo e = cell->m_stMember;
    if (e.joinStatus == 0) {
        Toast::showText("该玩家未签到");
        return;
    }
    // The limit is tested before the duplicate, so tapping a member already placed in a full
    // battle reports that it is full.
    if (static_cast<int64_t>(m_vLayoutUids.size()) >= capacity()) {
        Toast::showText("人员已满");
    } else if (std::find(m_vLayoutUids.begin(), m_vLayoutUids.end(), e.uid) != m_vLayoutUids.end()) {
        Toast::showText("该玩家已分配");
    } else {
        m_vLayoutUids.push_back(e.uid);
        e.joinStatus = 2;
        e.areaId = m_nFightType;
        cell->bindData(e);
        const int phase = getCurrLFStatus();
        if (phase == LF_TIME_SIGN || phase == LF_TIME_LAYOUT) {
            // The map gets the same change as the tapped cell, because refreshOptList builds its
            // cells from the map and would otherwise show the member as waiting again.
            auto found = m_mapCandidates.find(e.uid);
            if (found != m_mapCandidates.end()) {
                found->second.joinStatus = 2;
                found->second.areaId = m_nFightType;
            }
        }
    }
    // Just the slots are rebuilt. The tapped cell is in the candidate list, which stays as it is
    // during the tap and keeps its order.
    refreshSetList();
}

void OrderMemScene::freeSlot(Component* c) {
    auto* cell = static_cast<OrderMemItem*>(c);
    ORVL::TCityBattleLeaguerInfo e = cell->m_stMember;
    if (e.uid.empty()) {
        Toast::showText("请选择右侧待分配玩家布阵");
    } else {
        // Removes every occurrence of the uid and closes the gap in the vector, while the screen
        // keeps an empty cell. From A, B, C with B removed the slots show A, empty, C; placing D
        // then redraws them as A, C, D.
        m_vLayoutUids.erase(std::remove(m_vLayoutUids.begin(), m_vLayoutUids.end(), e.uid), m_vLayoutUids.end());
        const int phase = getCurrLFStatus();
        // During sign-in the member goes back to waiting. During layout the member stays assigned,
        // but to battle 1, and in other phases the entry keeps its state.
        if (phase == LF_TIME_SIGN) {
            e.joinStatus = 1;
        } else if (phase == LF_TIME_LAYOUT) {
            e.joinStatus = 2;
            e.areaId = 1;
        }
        m_mapCandidates[e.uid] = e;
        ORVL::TCityBattleLeaguerInfo empty;
        // An entry without a uid marks the slot as empty for the next tap and for the save; the
        // cell's number is kept.
        cell->bindData(empty, cell->m_nIndex);
    }
    // The mirror of place: the tapped cell is a slot, so the candidate list is the one rebuilt.
    refreshOptList();
}

bool OrderMemScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Taps on the scene's own sprites arrive with the scene as the item; taps on list cells are
    // told apart further down by the source's type.
    if (item == this) {
        auto* sprite = dynamic_cast<CSprite*>(source);
        if (sprite == nullptr)
            return false;
        const int tag = sprite->m_nType;
        if (tag == kBackTag) {
            SceneManager::getInstance()->backScene(nullptr);
        } else if (tag >= kFirstFieldTag && tag < kFirstFieldTag + 5) {
            // The battle is the tag less one, so tag 4 means battle 3. This agrees with the order
            // of m_vFieldSprites as long as kFirstFieldTag is 2.
            selectBattle(sprite, tag - 1);
        } else if (tag == kSaveTag) {
            // Asks first; the request goes out from execute when the dialog returns
            // DLG_LAYOUT_SAVE.
            if (hasBattle())
                showOkCancelDialog("确认设置么？", DLG_LAYOUT_SAVE, DLG_LAYOUT_SAVE_CANCEL);
            else
                Toast::showText(order_mem_scene::kNoBattle);
        } else if (tag == kResetTag) {
            showOkCancelDialog("确认重置么？", DLG_LAYOUT_RESET, DLG_LAYOUT_RESET_CANCEL);
        } else if (tag == kAdjustTag) {
            if (mayEdit()) {
                m_bEditing = true;
                // Editing begins from the layout in the player data, not from what the screen
                // showed before.
                reSetPlayers();
                refresh();
            } else {
                Toast::showText("帮主和副帮主可以调整布阵");
            }
        }
        return true;
    }
    Component* clicked = source;
    const bool slot = dynamic_cast<OrderMemItem*>(clicked) != nullptr;
    const bool candidate = dynamic_cast<OrderMemListItem*>(clicked) != nullptr;
    if (!slot && !candidate)
        return false;
    // Outside edit mode a tap changes nothing and just tells the player how to begin, or who may.
    if (!m_bEditing)
        Toast::showText(mayEdit() ? "点击下方【调整】按钮进行布阵" : "帮主/副帮主可进行布阵");
    else if (candidate)
        place(clicked);
    else
        freeSlot(clicked);
    return true;
}

bool OrderMemScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr) {
        const int32_t value = static_cast<TDialogNotify*>(payload)->value;
        if (value == DLG_LAYOUT_SAVE) {
            onRequestLayOut();
        } else if (value == DLG_LAYOUT_RESET) {
            // A reset sends nothing: it returns to the layout in the player data and stays in edit
            // mode.
            m_bEditing = true;
            reSetPlayers();
            refresh();
        }
        return true;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // A lost connection is the base's to report.
    if (notify.cmd == CMD_TRANSFER_FAILED)
        return false;
    // A failure of any command ends here. The working copy is untouched, so the leader can correct
    // the layout and save again.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    if (notify.cmd == CMD_LAYOUT_CITY_BATTLE) {
        Toast::showText("调整成功");
        // Takes the layout from the player data again, which must therefore hold the saved one by
        // the time this reply is handled. Edit mode stays on.
        reSetPlayers();
        refresh();
    }
    return true;
}

bool OrderMemScene::hasBattle() const {
    // City 0 stands for no city, and battle 0, the decided start, cannot be saved either.
    return m_nCityId != 0 && m_nFightType >= 1 && m_nFightType <= 5;
}

void OrderMemScene::onRequestLayOut() {
    if (m_pCommData == nullptr)
        return;
    // Tested here as well as before the dialog, so the request cannot go out without a city and
    // battle whoever calls this.
    if (!hasBattle()) {
        Toast::showText(order_mem_scene::kNoBattle);
        return;
    }
    ORVL::TLayoutCityBattleIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.leagueId = std::to_string(m_pCommData->m_stProfile.leagueSelf.leagueId);
    in.cityId = m_nCityId;
    in.areaId = m_nFightType;
    // Reads the cells in slot order and skips the empty ones, so slots A, empty, C are sent as A,
    // C and the gap itself is not saved.
    for (OrderMemLine* line : order_mem_scene::cellsOf<OrderMemLine>(m_pSlotList))
        for (Component* c : line->m_vCells)
            if (auto* cell = dynamic_cast<OrderMemItem*>(c))
                if (!cell->m_stMember.uid.empty())
                    in.memberUids.push_back(cell->m_stMember.uid);
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_LAYOUT_CITY_BATTLE, in, true);
}

} // namespace tessel
