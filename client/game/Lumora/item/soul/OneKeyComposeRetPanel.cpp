/*
 * Turns the results of the last one-key compose into three totals and a grouped list.
 * loadPanelInfo empties the list and both group vectors, walks the results in CommData once to sum
 * them by token kind, then passes each group to appendGroup, which builds its header, rows and
 * cells. The labels are created once in the constructor, and a reload rewrites just the three
 * value labels.
 */
#include "OneKeyComposeRetPanel.h"

#include <string>

#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

// Adds (id, count) to its kind's entry, new kinds in order of first appearance.
void composeRetAdd(std::vector<TComposeRet>& group, int32_t id, int32_t count) {
    // A linear scan keeps the order of first appearance. Adding (7, 2), (9, 1) and (7, 3) leaves 7
    // with 5, then 9 with 1.
    for (TComposeRet& r : group) {
        if (r.m_nSoulId == id) {
            r.m_nCount += count;
            return;
        }
    }
    group.push_back({id, count});
}

} // namespace

OneKeyComposeRetItem::OneKeyComposeRetItem(SceneBase* scene, int kind) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    // dynamic_cast of a null pointer gives null, so a missing layout element skips the whole
    // block.
    if (auto* sprite = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kKindSprite))) {
        sprite->setFocusable(false);
        sprite->m_bPressEffect = false;
        sprite->SetSubIndex(kind);
    }
}

OneKeyComposeRetPanel::OneKeyComposeRetPanel(SceneBase* scene) : OneKeyListPanel(scene, kStudioScene, kListBase) {
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    StringItem* tries = newNormalKeyString(base(kTriesLabelBase), "合成次数");
    m_pTotalText = newNormalValueString(base(kTriesBase), "0");
    StringItem* successes = newNormalKeyString(base(kSuccessLabelBase), "成功次数");
    successes->setFrontColor(0xFF00FF00u);
    m_pSuccessText = newNormalValueString(base(kSuccessBase), "0");
    StringItem* failures = newNormalKeyString(base(kFailLabelBase), "失败次数");
    failures->setFrontColor(0xFFFFFFFFu);
    m_pFailText = newNormalValueString(base(kFailBase), "0");
    for (StringItem* label : {tries, m_pTotalText, successes, m_pSuccessText, failures, m_pFailText}) {
        append(label);
        addToRecycleList(label);
    }
}

// The base destructor deletes the list but not its rows, so they have to go here, while m_pList
// still exists.
OneKeyComposeRetPanel::~OneKeyComposeRetPanel() {
    clear();
}

void OneKeyComposeRetPanel::appendGroup(int kind, const std::vector<TComposeRet>& group) {
    if (group.empty())
        return;
    // The current list size is the insert index, so each header and row lands at the end, behind
    // the group added before it.
    m_pList->insertListItem(new OneKeyComposeRetItem(m_pScene, kind), static_cast<int>(m_pList->getList().size()));
    OneKeyComposeRetLine* line = nullptr;
    for (size_t i = 0; i < group.size(); ++i) {
        // Index 0 always opens a row, so line is set before the first bindItem. Seven kinds open
        // rows at 0 and 5 and fill them with five cells and two.
        if (i % OneKeyComposeRetLine::kSlots == 0) {
            line = new OneKeyComposeRetLine(m_pScene);
            m_pList->insertListItem(line, static_cast<int>(m_pList->getList().size()));
        }
        auto* cell = new OneKeyComposeItem(m_pScene);
        cell->bindData(group[i].m_nSoulId);
        cell->setSelect(false, 0.0f);
        cell->setSoulCount(group[i].m_nCount);
        line->bindItem(cell);
    }
}

void OneKeyComposeRetPanel::loadPanelInfo() {
    clear();
    m_vSuccesses.clear();
    m_vFailures.clear();
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    int64_t tries = 0;
    int64_t successes = 0;
    // The totals count results, not tokens: two successes of count 3 and one failure give 3 tries,
    // 2 successes and 1 failure, while the cells show the summed counts.
    for (const ORVL::TSoulComposeOut& r : data->m_vOneKeyComposeSoulResults) {
        if (r.resultKind == 1 || r.resultKind == 2) {
            composeRetAdd(m_vSuccesses, r.generalId, r.count);
            ++tries;
            ++successes;
        } else if (r.resultKind == 0) {
            composeRetAdd(m_vFailures, r.generalId, r.count);
            ++tries;
        }
    }
    appendGroup(0, m_vSuccesses);
    appendGroup(1, m_vFailures);
    m_pList->updateView();
    m_pTotalText->setString(std::to_string(tries).c_str());
    m_pSuccessText->setString(std::to_string(successes).c_str());
    m_pFailText->setString(std::to_string(tries - successes).c_str());
}

bool OneKeyComposeRetPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this || sprite->m_nType != kCloseSprite)
        return false;
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

} // namespace tessel
