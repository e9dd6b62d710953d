/*
 * Lets the player reorder a team by tapping two rows, then queues the new order for the server.
 * show copies the chosen team into m_vTeam, and loadPanelInfo notes each general's starting
 * position in m_mapOldPos. Taps swap entries of m_vItems, while m_vSlotBases keeps the fixed
 * screen places, so an entry's index is the general's current position. confirm compares the rows
 * with the starting positions and sends an order only if something moved.
 */
#include "SetPetTeamPanel.h"

#include <algorithm>
#include <exception>
#include <string>

#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "GeneralMsg.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SetTeamItem.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kSptTipBase = 5;
const int kSptCentre = 1;
const uint32_t kSptMainTipColour = 0xFFFFED9B;
const uint32_t kSptWulinTipColour = 0xFF00FF00;
const char* const kSptMainTip = "点击头像调整出战顺序";
const char* const kSptWulinTip = "该阵位只在武林大会中生效";

// Whether every general of the battle team is in the tournament team, which has its length.
bool sptSameMembers(const std::vector<ORVL::TTeamGeneralDb>& battle, const std::vector<ORVL::TTeamGeneralDb>& wulin) {
    // With the lengths equal, one search per battle member is enough when ids do not repeat. Order
    // is ignored: teams 1, 2, 3 and 3, 1, 2 count as the same, so a tournament team that is merely
    // arranged differently keeps its arrangement.
    if (battle.size() != wulin.size())
        return false;
    for (const ORVL::TTeamGeneralDb& member : battle) {
        auto found = std::find_if(wulin.begin(), wulin.end(), [&](const ORVL::TTeamGeneralDb& other) {
            return other.generalId == member.generalId;
        });
        if (found == wulin.end())
            return false;
    }
    return true;
}

} // namespace

SetPetTeamPanel::SetPetTeamPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {
    // Has to precede the rows, which are constructed with getProject().
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    for (int i = 0; i < kMaxRows; ++i) {
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, i);
        auto* row = new SetTeamItem(getProject());
        if (base != nullptr)
            row->setPosition(base->getX(), base->getY());
        row->setFocusable(true);
        row->m_bClickable = true;
        row->setActionListener(this);
        row->setVisible(false);
        append(row);
        addToRecycleList(row);
        m_vItems.push_back(row);
        // A missing base is stored as null too, so that m_vSlotBases and m_vItems keep matching
        // indexes; users of the list test for null before moving a row.
        m_vSlotBases.push_back(base);
    }
    m_pTipLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kSptTipBase), kSptMainTip);
    m_pTipLabel->setAlign(kSptCentre);
    append(m_pTipLabel);
    addToRecycleList(m_pTipLabel);
}

SetPetTeamPanel::~SetPetTeamPanel() {
    // The rows and the tip line go with the recycle list; none stays a child.
    removeAll();
}

void SetPetTeamPanel::show(eTeamItem kind) {
    if (m_pOwnerScene == nullptr)
        return;
    m_nTeamKind = kind;
    CommData* data = m_pOwnerScene->m_pCommData;
    std::vector<ORVL::TTeamGeneralDb> battle;
    if (data != nullptr)
        battle = data->m_stLoginData.team;
    if (kind == TEAM_ITEM_WULIN) {
        m_pTipLabel->setFrontColor(kSptWulinTipColour);
        m_pTipLabel->setString(kSptWulinTip);
        m_nCmd = CMD_SYNC_WULIN_TEAM;
        // A change in the battle team's membership replaces the tournament team in the shared
        // login data with the battle order, dropping its own arrangement. This happens on opening,
        // before anything is confirmed.
        if (data != nullptr && !sptSameMembers(battle, data->m_stLoginData.wuLinTeam))
            data->m_stLoginData.wuLinTeam = battle;
        m_vTeam = data != nullptr ? data->m_stLoginData.wuLinTeam : battle;
    } else {
        m_pTipLabel->setFrontColor(kSptMainTipColour);
        m_pTipLabel->setString(kSptMainTip);
        m_nCmd = CMD_SYNC_TEAM;
        m_vTeam = battle;
    }
    // Needs m_vTeam filled for the chosen kind, since the rows and the starting positions are both
    // built from it.
    loadPanelInfo();
    showCentredOn(*this, *m_pOwnerScene);
}

void SetPetTeamPanel::loadPanelInfo() {
    // Each opening starts with no row picked and a new record of positions, so an earlier
    // unconfirmed swap has no effect on the next comparison.
    m_nSelected = -1;
    m_mapOldPos.clear();
    const int count = std::min(static_cast<int>(m_vTeam.size()), kMaxRows);
    for (int i = 0; i < kMaxRows; ++i) {
        SetTeamItem* row = m_vItems[static_cast<size_t>(i)];
        // Rows swapped but not confirmed go back to their own slots.
        if (m_vSlotBases[static_cast<size_t>(i)] != nullptr)
            row->setPosition(m_vSlotBases[static_cast<size_t>(i)]->getX(),
                             m_vSlotBases[static_cast<size_t>(i)]->getY());
        row->setTipsStatus(false);
        // Rows beyond the team are hidden, and team members beyond kMaxRows get no row. A team of
        // three shows rows 0 to 2.
        if (i >= count) {
            row->setVisible(false);
            continue;
        }
        const int16_t id = m_vTeam[static_cast<size_t>(i)].generalId;
        m_mapOldPos[id] = static_cast<int16_t>(i);
        row->setData(i, id);
        row->setVisible(true);
    }
}

// Builds, for each current position, the position its general held when the panel was loaded, and
// returns whether any differs. With generals A, B, C and the first and last swapped, order becomes
// 2, 1, 0 and the result is true; untouched it is 0, 1, 2 and false.
bool SetPetTeamPanel::checkTeamPos(std::vector<int16_t>& order) {
    order.clear();
    bool changed = false;
    const int count = static_cast<int>(m_mapOldPos.size());
    for (int i = 0; i < count && i < kMaxRows; ++i) {
        auto old = m_mapOldPos.find(static_cast<int16_t>(m_vItems[static_cast<size_t>(i)]->m_nPetId));
        // A general without a recorded position counts as unmoved.
        const int16_t from = old != m_mapOldPos.end() ? old->second : static_cast<int16_t>(i);
        order.push_back(from);
        if (from != i)
            changed = true;
    }
    return changed;
}

bool SetPetTeamPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    if (auto* row = dynamic_cast<SetTeamItem*>(source)) {
        tapRow(row);
        return true;
    }
    auto* sprite = dynamic_cast<CABase*>(source);
    // Only sprites reported with this panel as the item are handled; a sprite with another tag is
    // still consumed without effect.
    if (sprite == nullptr || item != this)
        return false;
    if (sprite->m_nType == kConfirmTag) {
        confirm();
    } else if (sprite->m_nType == kCloseTag) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        hide();
    }
    return true;
}

void SetPetTeamPanel::tapRow(SetTeamItem* row) {
    const int count = std::min(static_cast<int>(m_mapOldPos.size()), kMaxRows);
    const int p = row->m_nIndex;
    if (p < 0 || p >= count)
        return;
    // The first tap picks a row and turns on the tips of the other rows as possible targets. The
    // second tap swaps with the picked row, or, on the same row, just cancels the pick.
    if (m_nSelected == -1) {
        m_nSelected = p;
        for (int i = 0; i < count; ++i)
            m_vItems[static_cast<size_t>(i)]->setTipsStatus(i != p);
        return;
    }
    const int s = m_nSelected;
    if (p != s) {
        SetTeamItem* picked = m_vItems[static_cast<size_t>(s)];
        SetTeamItem* other = m_vItems[static_cast<size_t>(p)];
        CABase* to = m_vSlotBases[static_cast<size_t>(p)];
        CABase* from = m_vSlotBases[static_cast<size_t>(s)];
        if (to != nullptr)
            picked->setPosition(to->getX(), to->getY());
        if (from != nullptr)
            other->setPosition(from->getX(), from->getY());
        // Position, index and place in m_vItems must change together, because the next tap finds
        // its row by m_nIndex and checkTeamPos reads the order from m_vItems. Picking row 0 and
        // then row 2 moves each to the other's base, gives them indexes 2 and 0, and swaps the two
        // entries.
        picked->setIndex(p);
        other->setIndex(s);
        std::swap(m_vItems[static_cast<size_t>(s)], m_vItems[static_cast<size_t>(p)]);
    }
    for (int i = 0; i < count; ++i)
        m_vItems[static_cast<size_t>(i)]->setTipsStatus(false);
    m_nSelected = -1;
}

void SetPetTeamPanel::confirm() {
    std::vector<int16_t> order;
    // An unchanged order sends nothing. The panel closes in every case, even when the request
    // could not be built or queued.
    if (checkTeamPos(order)) {
        CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : nullptr;
        if (data == nullptr || data->m_pProtocolData == nullptr || m_pOwnerScene->m_pProtocolTransfer == nullptr) {
            appLog("SetPetTeamPanel: no request queue; the order of command %d is not sent\n", m_nCmd);
        } else {
            ORVL::TSyncGeneralTeamParamIn in;
            in.uid = std::to_string(data->m_stLoginParam.uid);
            in.generalIds = order;
            std::string body;
            try {
                body = data->m_pProtocolData->genRequestString(m_nCmd, in);
            } catch (const std::exception& e) {
                // The body stays empty after an exception, so the block below is skipped and
                // m_vEquipGridOldPos keeps its value.
                appLog("SetPetTeamPanel: the order of command %d is not sent: %s\n", m_nCmd, e.what());
            }
            if (!body.empty()) {
                // The reply moves equipment and beauties after their generals by this order.
                if (m_nTeamKind == TEAM_ITEM_MAIN)
                    data->m_vEquipGridOldPos = order;
                m_pOwnerScene->m_pProtocolTransfer->addTask(body, m_nCmd, true, false);
                setIntValue(0, 1);
            }
        }
    }
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    hide();
}

// Does nothing without an owner scene or when that scene has no popups.
void SetPetTeamPanel::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwnerScene);
}

} // namespace tessel
