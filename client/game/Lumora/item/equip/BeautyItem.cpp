/*
 * Draws one beauty as a list row and passes its touches on. The constructor loads the row's
 * layout, creates the labels and level decoration and lends them to a BeautyView; setData() then
 * finds the general at the pending formation position and lets the view draw. The row can be
 * refilled repeatedly, as the view replaces its own pieces on each show.
 */
#include "BeautyItem.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "EquipWidgets.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kBeautyRowCentred = 1;
const int kBeautyRowLevelFont = 16;
const int kBeautyRowDecoration = 587;
} // namespace

BeautyItem::BeautyItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    if (CABase* frame = getBaseInLayout(1, kGradeFrame))
        frame->setFocusable(false);
    m_pNameText = equipui::add(*this, newNormalValueString(equipui::element(*this, kStudioScene, 0, 1), ""));
    CABase* levelPlace = equipui::element(*this, kStudioScene, 0, 2);
    m_pLevelDecoration = equipui::copyAction(project, kBeautyRowDecoration, 0);
    if (m_pLevelDecoration != nullptr) {
        if (levelPlace != nullptr)
            m_pLevelDecoration->setPosition(levelPlace->getX(), levelPlace->getY());
        m_pLevelDecoration->setFocusable(false);
        append(m_pLevelDecoration);
    }
    m_pLevelText = equipui::add(*this, newNormalValueString(levelPlace, ""));
    m_pLevelText->setAlign(kBeautyRowCentred);
    m_pLevelText->setFontHeight(kBeautyRowLevelFont);
    // The fate text and bonus labels are left null in the view, which then skips writing them.
    m_stView.m_pPortraitPlace = equipui::element(*this, kStudioScene, 0, 0);
    m_stView.m_pGradeFrame = getBaseInLayout(1, kGradeFrame);
    m_stView.m_pName = m_pNameText;
    m_stView.m_pLevel = m_pLevelText;
    m_stView.m_pLevelDecoration = m_pLevelDecoration;
}

// The view's pieces, the decoration and the labels have separate owners, so each group is released
// in its own step, while the row still exists as their window.
BeautyItem::~BeautyItem() {
    m_stView.clear(*this);
    equipui::drop(*this, m_pLevelDecoration);
    for (StringItem* label : {m_pNameText, m_pLevelText}) {
        remove(label);
        delete label;
    }
}

void BeautyItem::setData(const ORVL::TBeautyInfo& info, int value) {
    m_stInfo = info;
    m_nValue = value;
    CommData* data = equipui::commData();
    // The position is read only now, so a row must be given its data again after the selection
    // changes. Without shared data the general is 0, meaning none.
    const int32_t general = data != nullptr ? equipui::teamGeneral(*data, data->m_nPendingTeamPos) : 0;
    m_stView.show(*this, data, equipui::config(), info, general);
}

bool BeautyItem::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    if (dynamic_cast<CSprite*>(source) == nullptr || m_pActionListener == nullptr)
        return false;
    // The row passes itself as the item, which tells the listener which beauty was touched.
    // Without a listener, or for a source that isn't a sprite, the result is false.
    return m_pActionListener->itemAction(source, this);
}

} // namespace tessel
