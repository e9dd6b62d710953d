/*
 * Shows a notice whose texts are rebuilt from the owner scene's rank record at each show, and
 * closes it when one of its two closing sprites is tapped. The constructor loads the studio scene
 * on which loadPanelInfo later places its labels. m_vLabels owns those labels, while the two named
 * pointers merely alias entries in it. A tap reaches itemAction, which plays the click sound and
 * calls hide.
 */
#include "SwitchSeasonPanel.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kSeasonRecordKey = "镖局战绩";
const char* const kSeasonReset = "新赛季已开始，全员战绩重置";
} // namespace

SwitchSeasonPanel::SwitchSeasonPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
}

SwitchSeasonPanel::~SwitchSeasonPanel() {
    clearLabels();
}

void SwitchSeasonPanel::clearLabels() {
    for (StringItem* label : m_vLabels) {
        // Detached before the delete, so the panel is not left holding a freed label.
        remove(label);
        delete label;
    }
    m_vLabels.clear();
    m_pLastRecordLabel = m_pRecordLabel = nullptr;
}

void SwitchSeasonPanel::show() {
    if (m_pScene == nullptr)
        return;
    // Rebuilt before stacking, so a second show replaces the old labels instead of piling new ones
    // on them.
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void SwitchSeasonPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void SwitchSeasonPanel::loadPanelInfo() {
    clearLabels();
    // Without a scene the two record labels are still made, with empty text.
    const ORVL::TRankBattleDb* own = m_pScene != nullptr ? &m_pScene->m_pCommData->m_stProfile.rankBattle : nullptr;
    auto keep = [this](StringItem* label) {
        label->setAlign(1);
        label->setFocusable(false);
        m_vLabels.push_back(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kKeyBase2, kSeasonRecordKey, 0, kKeyFontHeight));
    keep(panelKeyLabel(*this, kStudioScene, kKeyBase, kSeasonRecordKey, 0, kKeyFontHeight));
    keep(panelValueLabel(*this, kStudioScene, kNoteBase, kSeasonReset, 0, kFactory));
    m_pRecordLabel = keep(panelValueLabel(*this, kStudioScene, kRecordBase,
                                          own != nullptr ? std::to_string(own->score) : "", 0, kFactory));
    m_pLastRecordLabel = keep(panelValueLabel(*this, kStudioScene, kLastRecordBase,
                                              own != nullptr ? std::to_string(own->scoreRank) : "", 0, kFactory));
}

void SwitchSeasonPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool SwitchSeasonPanel::itemAction(Component* source, Component* item) {
    // The base class looks first; a tap it takes does not reach the closing sprites.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this && (sprite->m_nType == kCloseTag || sprite->m_nType == kOkTag)) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    // Reports the tap as handled even when it closed nothing.
    return true;
}

bool SwitchSeasonPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
