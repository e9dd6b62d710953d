/*
 * Holds two bases for the contest's pop-ups, one for free layouts built from labels and one for a
 * single row list. Both load their studio scene in the constructor and close themselves from
 * itemAction() when the right sprite is clicked. The list base delegates stacking, row deletion
 * and close-button matching to the free functions here, which work on any CommonPopPanel. Its
 * subclasses supply only fill(), which show() runs before the panel is stacked.
 */
#include "RankPopPanel.h"

#include <algorithm>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommonPopPanel.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

RankPopPanel::RankPopPanel(SceneBase* owner, int studioScene, bool privateCopy, std::initializer_list<int> closeTypes)
    : ScenePopPanel(owner), m_nStudioScene(studioScene), m_vCloseTypes(closeTypes) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(studioScene, privateCopy);
}

RankPopPanel::~RankPopPanel() {
    removeAll();
}

// A null source or one that is not a CSprite gives -1, so -1 must not be among the close types, or
// such clicks on the panel would hide it.
int RankPopPanel::spriteTypeOf(Component* source) const {
    auto* sprite = dynamic_cast<CSprite*>(source);
    return sprite != nullptr ? sprite->m_nType : -1;
}

bool RankPopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    const int type = spriteTypeOf(source);
    // Sprite types are plain numbers that a child's scene can reuse, so the type counts only when
    // the panel itself is the reported item.
    if (item == this && std::find(m_vCloseTypes.begin(), m_vCloseTypes.end(), type) != m_vCloseTypes.end()) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

CABase* RankPopPanel::layoutBase(int type) {
    return panelLayoutBase(*this, m_nStudioScene, 0, type);
}

StringItem* RankPopPanel::keyText(int type, const std::string& text, bool centred) {
    return keep(newNormalKeyString(layoutBase(type), text), centred);
}

StringItem* RankPopPanel::valueText(int type, const std::string& text, bool centred) {
    return keep(newNormalValueString(layoutBase(type), text), centred);
}

// Appending makes the label a child of the panel, and the recycle list owns it, so callers may
// keep the returned pointer but must not delete it.
StringItem* RankPopPanel::keep(StringItem* label, bool centred) {
    if (centred)
        label->setAlign(1);
    label->setFocusable(false);
    append(label);
    addToRecycleList(label);
    return label;
}

void showRankPopPanel(CommonPopPanel& panel, SceneBase* owner) {
    if (owner == nullptr)
        return;
    showCentredOn(panel, *owner);
}

void clearRankRows(BaseList* list) {
    if (list == nullptr)
        return;
    deleteAllListItem(*list);
    list->setViewPortY(0);
}

bool isRankPanelClose(CommonPopPanel& panel, const void* source, int closeType) {
    CScene* scene = panel.getScene();
    // Were GetSprite to give null for an absent type, a null source would compare equal to it,
    // hence the separate test of source.
    return source != nullptr && scene != nullptr && source == scene->GetSprite(closeType);
}

RankListPopPanel::RankListPopPanel(SceneBase* owner, int studioScene, int listBase, int listDx, int titleSprite,
                                   int titleFrame, int closeSprite)
    : CommonPopPanel(owner), m_pParentScene(owner), m_nCloseSprite(closeSprite) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(studioScene);
    if (titleFrame >= 0) {
        if (auto* title = dynamic_cast<CSprite*>(panelSceneSprite(*this, studioScene, titleSprite))) {
            title->setFocusable(false);
            title->SetSubIndex(titleFrame);
        }
    }
    m_pList = new BaseList();
    // Without the layout base the list keeps its default bounds but is still appended and owned,
    // so m_pList is set in every constructed panel.
    if (CABase* b = panelLayoutBase(*this, studioScene, 0, listBase))
        m_pList->initBound(b->getX() + listDx, b->getY(), b->getWidth(), b->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

// The rows are deleted here, while the list that holds them still exists; the list itself goes
// later with the recycle list.
RankListPopPanel::~RankListPopPanel() {
    clear();
}

bool RankListPopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    if (isRankPanelClose(*this, source, m_nCloseSprite)) {
        if (m_pParentScene != nullptr)
            m_pParentScene->playClickSound();
        hide();
    }
    return true;
}

bool RankListPopPanel::execute(int, void*) {
    return false;
}

void RankListPopPanel::hide() {
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pParentScene);
}

void RankListPopPanel::show() {
    if (m_pParentScene == nullptr)
        return;
    // Runs on each call, even when the panel is already stacked, so calling show() again refreshes
    // the rows.
    fill();
    showRankPopPanel(*this, m_pParentScene);
}

void RankListPopPanel::clear() {
    clearRankRows(m_pList);
}

} // namespace tessel
