/*
 * Builds the board's fixed parts once in the constructor and refills its title rows on every show.
 * show() filters the configuration rows by server time and numbers the kept ones from 0;
 * updateList() uses that number to mark the selected row and hand its data to the content item. A
 * row press moves the selection and runs updateList() again, while the close and go-to buttons
 * both end in hide(). m_nRowCount has to match the rows in the list, because the selection is
 * checked against it.
 */
#include "ScrollMsgPanel.h"

#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CScrollMsgTitleItem.h"
#include "CSprite.h"
#include "CSrollMsgContentItem.h"
#include "CommData.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "app_os.h"

namespace tessel {

ScrollMsgPanel::ScrollMsgPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pTitleList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListPlace)) {
        m_pTitleList->setPosition(area->getX(), area->getY());
        m_pTitleList->setSize(area->getWidth(), area->getHeight());
    }
    m_pTitleList->setActionListener(this);
    append(m_pTitleList);
    addToRecycleList(m_pTitleList);

    m_pContentItem = new CSrollMsgContentItem(getProject(), this);
    m_pContentItem->setPosition(kContentX, kContentY);
    append(m_pContentItem);

    m_pCloseBtn = copyProjectSprite(getProject(), kCloseObject);
    if (m_pCloseBtn != nullptr) {
        m_pCloseBtn->setPosition(kCloseX, kCloseY);
        m_pCloseBtn->Component::m_bClickable = true;
        m_pCloseBtn->registerItemActionCallback(this, itemaction_selector(ScrollMsgPanel::closeBtnAction));
        append(m_pCloseBtn);
    }
}

ScrollMsgPanel::~ScrollMsgPanel() {
    // The rows, the content and the close button go before the base takes the panel off
    // its owner; the list itself goes with the recycle list.
    clearList();
    // Taken off the panel before the delete, so the panel never holds a pointer to a freed child.
    // No null test is needed: the constructor makes the content item unconditionally, unlike the
    // close button.
    remove(m_pContentItem);
    delete m_pContentItem;
    if (m_pCloseBtn != nullptr) {
        remove(m_pCloseBtn);
        delete m_pCloseBtn;
    }
}

// Both ends are excluded: a window of 100 to 200 lists the notice at 101 and at 199, but not at
// 100 or 200.
bool ScrollMsgPanel::isListed(int32_t startTime, int32_t endTime, int32_t showMode, int64_t now) {
    return startTime < now && now < endTime && (showMode == 1 || showMode == 3);
}

// Rows and count are reset together, so a show that then finds no notice leaves an empty list with
// count 0. The decoration pointer is nulled because this runs again on the next show and in the
// destructor. m_nSelected is left alone.
void ScrollMsgPanel::clearList() {
    deleteAllListItem(*m_pTitleList);
    m_nRowCount = 0;
    if (m_pDecoration != nullptr) {
        remove(m_pDecoration);
        delete m_pDecoration;
        m_pDecoration = nullptr;
    }
}

void ScrollMsgPanel::show() {
    if (m_pScene == nullptr)
        return;
    clearList();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // The clock is cut to whole thousands before the offset is added: 5999 with an offset of 10
    // gives 15. The offset therefore has to be in the same unit as the rows' start and end times.
    const int64_t now = data->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
    for (ORVL::TScrollMsgCF& row : data->m_stConfData.scrollMsgs) {
        if (!isListed(row.startTime, row.endTime, row.showMode, now))
            continue;
        auto* item = new CScrollMsgTitleItem(getProject());
        // The index counts kept rows, not configuration rows: if the first row is filtered out,
        // the second gets index 0.
        item->setItemIndex(m_nRowCount);
        item->bindData(row);
        m_pTitleList->insertListItem(item, m_nRowCount);
        ++m_nRowCount;
    }
    if (m_nRowCount == 0)
        return;
    updateList();
    m_pDecoration = copyProjectAction(getProject(), kDecorationObject, kDecorationAction);
    if (m_pDecoration != nullptr) {
        m_pDecoration->setPosition(kDecorationX, kDecorationY);
        append(m_pDecoration);
    }
    showCentredOn(*this, *m_pScene);
}

void ScrollMsgPanel::updateList() {
    std::vector<Component*>& rows = m_pTitleList->getList();
    if (m_nSelected >= m_nRowCount || rows.empty())
        return;
    for (Component* c : rows) {
        auto* row = dynamic_cast<CScrollMsgTitleItem*>(c);
        if (row == nullptr)
            continue;
        // Each title row is set either way, so the pass that marks the new selection also clears
        // the old one.
        const bool selected = row->getItemIndex() == m_nSelected;
        row->setSelected(selected);
        if (selected)
            m_pContentItem->bindData(row->getMsgData());
    }
}

void ScrollMsgPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

bool ScrollMsgPanel::itemAction(Component* source, Component* item) {
    // The list reports a pressed row with itself as the other party.
    Component* row = source == m_pTitleList ? item : item == m_pTitleList ? source : nullptr;
    if (auto* title = dynamic_cast<CScrollMsgTitleItem*>(row)) {
        m_nSelected = title->getItemIndex();
        updateList();
    }
    return true;
}

bool ScrollMsgPanel::gotoBtnScene(XAPPNode*, XAPPNode*) {
    // Read before hide(), so nothing of the panel is used once it has left the scene.
    const int index = m_pContentItem->getGotoSceneIndex();
    hide();
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(index), nullptr, true);
    return true;
}

bool ScrollMsgPanel::closeBtnAction(XAPPNode*, XAPPNode*) {
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

} // namespace tessel
