/*
 * Builds a grid of tickable token cells, keeps the totals in step with the ticks and turns the
 * ticked cells into one batch request. loadPanelInfo filters the login data and fills rows with
 * cells that report their taps to the panel. itemAction flips the ticks and calls refresh, or
 * passes a compose tap to onRequestMake. The cells' m_bSelected flags are the shared state:
 * refresh and onRequestMake each count from them afresh. The panel's m_vItems only borrows the
 * cells, so it has to be emptied whenever the rows are.
 */
#include "OneKeyComposePanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "AwardIcons.h"
#include "BaseList.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneRequest.h"
#include "SoulLevelCost.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kOneKeyRed = 0xFFFF0000u;
const uint32_t kOneKeyGreen = 0xFF00FF00u;
const float kOneKeySelectSeconds = 0.2f;

// Registers the label with the window's recycle list as well as showing it. The panel's destructor
// deletes none of these labels; the pointers it keeps to three of them serve only to change their
// text and colour.
void oneKeyAppend(StudioWindow& window, StringItem* label, int align) {
    label->setAlign(align);
    window.append(label);
    window.addToRecycleList(label);
}

} // namespace

// ---- OneKeyComposeItem

OneKeyComposeItem::OneKeyComposeItem(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
}

OneKeyComposeItem::~OneKeyComposeItem() {
    // Each child is detached before it is deleted, so the window is not left with a pointer to a
    // freed component. Either one can be null, for instance when bindData never ran.
    for (Component* c : std::vector<Component*>{m_pPortrait, m_pCountText}) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
}

void OneKeyComposeItem::bindData(int32_t soulId) {
    m_nSoulId = soulId;
    // The portrait and the count text are created only while their pointers are null, so a second
    // call adds no duplicates. loadPanelInfo binds each new cell once.
    if (m_pPortrait == nullptr && m_pScene != nullptr && m_pScene->m_pConfigManager != nullptr) {
        m_pPortrait = getPetAction(*m_pScene->m_pConfigManager, soulId, 2, true, 3);
        if (m_pPortrait != nullptr) {
            if (CABase* at = panelLayoutBase(*this, kStudioScene, 1, kPortraitBase))
                m_pPortrait->setPosition(at->getX() + kPortraitOffset, at->getY() + kPortraitOffset);
            m_pPortrait->setFocusable(false);
            append(m_pPortrait);
        }
    }
    if (CABase* inert = panelLayoutBase(*this, kStudioScene, 1, kInertBase))
        inert->setFocusable(false);
    if (m_pCountText == nullptr) {
        m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "");
        m_pCountText->setAlign(1);
        m_pCountText->setFontHeight(kCountFontHeight);
        m_pCountText->setFocusable(false);
        append(m_pCountText);
    }
    setSoulCount(getSoulCnt());
}

void OneKeyComposeItem::setSelect(bool selected, float) {
    m_bSelected = selected;
    if (CABase* mark = getBaseInLayout(1, kMarkBase))
        mark->setVisible(selected);
}

// Looks the count up in the login data on each call instead of keeping a copy. The totals and the
// batch therefore follow the current stock, while the cell's text shows the count as it was at
// bindData.
int32_t OneKeyComposeItem::getSoulCnt() const {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return 0;
    auto it = data->m_stLoginData.petSouls.find(m_nSoulId);
    return it != data->m_stLoginData.petSouls.end() ? it->second : 0;
}

void OneKeyComposeItem::setSoulCount(int64_t count) {
    if (m_pCountText != nullptr)
        m_pCountText->setString(std::to_string(count).c_str());
}

// ---- OneKeyComposeLine

OneKeyComposeLine::OneKeyComposeLine(SceneBase* scene, int studioScene, int slots)
    : m_nStudioScene(studioScene), m_nSlots(slots) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(studioScene, true);
}

OneKeyComposeLine::~OneKeyComposeLine() {
    for (OneKeyComposeItem* cell : m_vItems) {
        remove(cell);
        delete cell;
    }
}

// The number of cells already held is also the layout element of the next one: with two cells in
// the row, the third is placed on element 2. If the scene lacks that element, the cell is still
// appended and owned, only without new bounds. A refused cell is neither attached nor stored.
bool OneKeyComposeLine::bindItem(OneKeyComposeItem* cell) {
    if (static_cast<int>(m_vItems.size()) >= m_nSlots)
        return false;
    if (CABase* slot = panelLayoutBase(*this, m_nStudioScene, 0, static_cast<int>(m_vItems.size())))
        cell->initBound(slot->getX(), slot->getY(), slot->getWidth(), slot->getHeight());
    append(cell);
    m_vItems.push_back(cell);
    return true;
}

// ---- OneKeyComposePanel

OneKeyComposePanel::OneKeyComposePanel(SceneBase* scene) : OneKeyListPanel(scene, kStudioScene, kListBase) {
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    oneKeyAppend(*this, newNormalValueString(base(kSelectAllLabelBase), "全选"), 0);
    oneKeyAppend(*this, newNormalKeyString(base(kSelectedLabelBase), "选中信物总数"), 1);
    m_pSelectedText = newNormalValueString(base(kSelectedBase), "0");
    oneKeyAppend(*this, m_pSelectedText, 1);
    oneKeyAppend(*this, newNormalKeyString(base(kComposesLabelBase), "可合成次数"), 1);
    m_pComposeCountText = newNormalValueString(base(kComposesBase), "0");
    oneKeyAppend(*this, m_pComposeCountText, 1);
    oneKeyAppend(*this, newNormalKeyString(base(kCostLabelBase), "消耗"), 2);
    m_pCostText = newNormalValueString(base(kCostBase), "0");
    oneKeyAppend(*this, m_pCostText, 0);

    m_pSelectAll = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kSelectAllSprite));
}

OneKeyComposePanel::~OneKeyComposePanel() {
    // clear writes to the three counter labels, so they must still exist when this runs.
    clear();
}

void OneKeyComposePanel::clear() {
    clearList();
    // Deleting the rows deletes their cells, which leaves these pointers dangling, so they are
    // dropped right after clearList and before anything can walk them.
    m_vItems.clear();
    m_pSelectedText->setString("0");
    m_pComposeCountText->setString("0");
    m_pCostText->setString("0");
    if (m_pSelectAll != nullptr)
        m_pSelectAll->SetSubIndex(0);
}

// Works in two passes: the ids are filtered first, so that an empty result ends in a toast before
// any row is created. The rebuilt cells start unticked, which matches the zeros and the mark that
// clear has just set.
void OneKeyComposePanel::loadPanelInfo() {
    clear();
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    std::vector<int32_t> kept;
    for (const auto& [id, count] : data->m_stLoginData.petSouls) {
        auto species = data->m_stConfData.speciesInfos.find(id);
        // An id with no species entry is left out, as its quality cannot be told.
        if (species != data->m_stConfData.speciesInfos.end() && species->second.quality == m_nSoulStar && count > 0)
            kept.push_back(id);
    }
    if (kept.empty()) {
        Toast::show("没有可用的信物，还请少侠多努力", false, 2.0f, 0.0f);
        return;
    }
    OneKeyComposeLine* line = nullptr;
    for (size_t k = 0; k < kept.size(); ++k) {
        // A new row starts at every fourth kind: nine kinds open rows at k = 0, 4 and 8, holding
        // 4, 4 and 1 cells. No row is ever offered a fifth cell, so the result of bindItem needs
        // no check.
        if (k % OneKeyComposeLine::kSlots == 0) {
            line = new OneKeyComposeLine(m_pScene);
            m_pList->insertListItem(line, static_cast<int>(m_pList->getList().size()));
        }
        auto* cell = new OneKeyComposeItem(m_pScene);
        cell->setActionListener(this);
        cell->m_bClickable = true;
        cell->bindData(kept[k]);
        cell->setSelect(false, 0.0f);
        line->bindItem(cell);
        m_vItems.push_back(cell);
    }
    m_pList->updateView();
}

void OneKeyComposePanel::hide() {
    clear();
    OneKeyListPanel::hide();
}

int64_t OneKeyComposePanel::price() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return 0;
    // The level passed is one below the quality: quality 3 asks for level 2.
    return soulLevelCost(data->m_stConfData, static_cast<int64_t>(m_nSoulStar) - 1, m_bCostReported,
                         "one-key compose");
}

int64_t OneKeyComposePanel::silver() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    return data != nullptr ? data->getItemCount(10000) : 0;
}

void OneKeyComposePanel::refresh() {
    int64_t selected = 0;
    int unselectedKinds = 0;
    for (OneKeyComposeItem* cell : m_vItems) {
        if (cell->m_bSelected)
            selected += std::max<int32_t>(0, cell->getSoulCnt());
        else
            ++unselectedKinds;
    }
    // The frame doubles as the state of the select-all button: 0 while some cell is unticked, 1
    // once none is. itemAction reads it to decide what the next tap does.
    if (m_pSelectAll != nullptr)
        m_pSelectAll->SetSubIndex(unselectedKinds > 0 ? 0 : 1);
    const int64_t composes = selected / kTokensPerCompose;
    m_pSelectedText->setString(std::to_string(selected).c_str());
    m_pComposeCountText->setString(std::to_string(composes).c_str());
    const int64_t one = price();
    // Dividing first detects a product that would overflow, which is then held at INT64_MAX. With
    // 13 tokens ticked and a price of 300, composes is 2 and the total 600.
    const int64_t total = one > 0 && composes > INT64_MAX / one ? INT64_MAX : one * composes;
    m_pCostText->setString(std::to_string(total).c_str());
    m_pCostText->setFrontColor(silver() < one ? kOneKeyRed : kOneKeyGreen);
}

void OneKeyComposePanel::onRequestMake() {
    int64_t n = 0;
    for (OneKeyComposeItem* cell : m_vItems)
        if (cell->m_bSelected)
            n += std::max<int32_t>(0, cell->getSoulCnt());
    if (n < kTokensPerCompose) {
        Toast::show("请选择5个信物或者更多", false, 2.0f, 0.0f);
        return;
    }
    // Rounds down to whole fives: 13 tokens give a batch of 10.
    int64_t batch = n - n % kTokensPerCompose;
    if (batch > kMaxBatch) {
        appLog("one-key compose: %lld tokens ticked; the request takes the first %lld\n", static_cast<long long>(n),
               static_cast<long long>(kMaxBatch));
        // Taking off the remainder keeps the capped batch a multiple of five even if kMaxBatch is
        // changed to a number that is not.
        batch = kMaxBatch - kMaxBatch % kTokensPerCompose;
    }
    if (silver() < price()) {
        Toast::show("您的银两不足", false, 2.0f, 0.0f);
        return;
    }
    ORVL::TComposeRandSoulBatchParamIn in;
    for (OneKeyComposeItem* cell : m_vItems) {
        if (!cell->m_bSelected)
            continue;
        const int64_t owned = std::max<int32_t>(0, cell->getSoulCnt());
        // The request carries one id per token, filled in list order until the batch is full. With
        // 7 of the first kind and 6 of the second ticked, the batch of 10 takes all 7 and then 3,
        // and the other 3 stay with the player.
        for (int64_t i = 0; i < owned && static_cast<int64_t>(in.soulIds.size()) < batch; ++i)
            in.soulIds.push_back(cell->m_nSoulId);
    }
    if (m_pScene != nullptr)
        queueSceneRequest(*m_pScene, CMD_ONE_KEY_COMPOSE_SOUL, in, true, false);
    // hide deletes the cells, so it has to come after the loops that read them.
    hide();
}

bool OneKeyComposePanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // A cell takes its own tap; a tap on one of its sprites names the cell as item.
    auto* cell = dynamic_cast<OneKeyComposeItem*>(item == nullptr ? source : item);
    if (cell != nullptr) {
        cell->setSelect(!cell->m_bSelected, kOneKeySelectSeconds);
        refresh();
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only sprites reported with the panel itself as item go on to the switch, because sprite
    // numbers are matched there against this panel's own constants.
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kComposeSprite:
        onRequestMake();
        return true;
    case kSelectAllSprite: {
        sprite->m_bPressEffect = false;
        // The frame is read before the ticks change, as refresh rewrites it. With 5 of 6 cells
        // ticked it is 0, so a tap ticks all six and refresh sets it to 1; the next tap then
        // unticks them all.
        const bool all = sprite->GetSubIndex() == 0;
        for (OneKeyComposeItem* c : m_vItems)
            c->setSelect(all, kOneKeySelectSeconds);
        refresh();
        return true;
    }
    case kCloseSprite:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        return true;
    default:
        return false;
    }
}

} // namespace tessel
