/*
 * Finds the first stage of the current map with a nonzero beauty id and builds two children for
 * it, a head picture and a state text. refresh() starts with clearData(), so repeated calls
 * replace the children instead of stacking them, and the destructor frees them by the same path.
 * Without such a stage the item hides itself and keeps no children.
 */
#include "NewBeautyItem.h"

#include <map>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfPve.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kNbiStateColour = 0xFFFFFFFFu;
const int kNbiAlignCentre = 1;
const int kNbiBeautyIdBase = 1000;
const int16_t kNbiStateMet = 1;
const int16_t kNbiStateCourtable = 2;

// A beauty absent from the login data counts as not met yet. State 1 and state 2 have their own
// texts; any other value, 0 included, takes the last one.
const char* nbiStateText(const CommData& data, int32_t beautyId) {
    const auto& mine = data.m_stLoginData.beauties;
    auto it = mine.find(beautyId);
    if (it == mine.end())
        return "通关结识";
    switch (it->second.beauty.state) {
    case kNbiStateMet:
        return "已结识";
    case kNbiStateCourtable:
        return "可缠绵";
    default:
        return "已缠绵";
    }
}

} // namespace

NewBeautyItem::NewBeautyItem(StudioWindow* scene) : m_pOwnerScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
}

NewBeautyItem::~NewBeautyItem() {
    clearData();
}

void NewBeautyItem::clearData() {
    if (m_pHead != nullptr) {
        remove(m_pHead);
        delete m_pHead;
        m_pHead = nullptr;
    }
    if (m_pStateLabel != nullptr) {
        remove(m_pStateLabel);
        delete m_pStateLabel;
        m_pStateLabel = nullptr;
    }
}

void NewBeautyItem::refresh() {
    clearData();
    m_nBeautyId = 0;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data != nullptr && config != nullptr) {
        ORVL::TPveMapCF map;
        if (config->getPveMapCF(data->m_nCurrentMapId, map) != -1) {
            for (const ORVL::TPveLvlCF& stage : map.levels) {
                if (stage.beautyId != 0) {
                    m_nBeautyId = stage.beautyId;
                    break;
                }
            }
        }
    }
    // Set on both outcomes, so a badge hidden on one map comes back on the next.
    setVisible(m_nBeautyId != 0);
    if (m_nBeautyId == 0)
        return;

    CABase* frame = panelLayoutBase(*this, kStudioScene, 1, kHeadFrameBase);
    if (frame != nullptr)
        frame->setScale(kHeadScale);
    // The action index is the id less 1000: beauty 1003 shows action 3.
    m_pHead = copyProjectAction(getProject(), kHeadSprite, m_nBeautyId - kNbiBeautyIdBase);
    if (m_pHead != nullptr) {
        if (frame != nullptr)
            m_pHead->setPosition(frame->getX() + kHeadOffset, frame->getY() + kHeadOffset);
        m_pHead->setScale(kHeadScale);
        m_pHead->setFocusable(false);
        append(m_pHead);
    }

    // A nonzero id is found only after data was checked for null, so it can be dereferenced here.
    m_pStateLabel = newStringItem(panelLayoutBase(*this, kStudioScene, 0, kStateBase), kStateFont, kNbiStateColour,
                                  nbiStateText(*data, m_nBeautyId));
    m_pStateLabel->setAlign(kNbiAlignCentre);
    append(m_pStateLabel);
}

// The base handler runs first in either case, but its result counts only when item is another
// component.
bool NewBeautyItem::itemAction(Component* source, Component* item) {
    const bool handled = StudioWindow::itemAction(source, item);
    if (item == this)
        return dynamic_cast<CSprite*>(source) != nullptr;
    return handled;
}

} // namespace tessel
