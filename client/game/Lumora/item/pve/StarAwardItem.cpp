/*
 * Builds one star box row and works out its state. The constructor loads the layout, makes the
 * threshold label and picks up two sprites of the scene, and only then calls setData, which writes
 * to the label without a null check. The state comes from the player's record, selects the picture
 * frame and is left in integer value 0.
 */
#include "StarAwardItem.h"

#include <string>

#include "CScene.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kBoxAlignRight = 2;
const int kBoxTextFont = 16;

// Picture frames of boxes 1 to 3 by state.
const int kBoxLockedFrame[3] = {2, 1, 0};
const int kBoxTakenFrame[3] = {5, 4, 3};
const int kBoxClaimableFrame[3] = {8, 7, 6};

} // namespace

StarAwardItem::StarAwardItem(SceneBase* owner, int mapId, int box)
    : m_pOwnerScene(owner), m_nMapId(mapId), m_nBoxIndex(box) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pNeedText = panelValueLabel(*this, kStudioScene, 0, "", 0, kBoxTextFont);
    m_pNeedText->setAlign(kBoxAlignRight);
    addToRecycleList(m_pNeedText);
    CScene* scene = getScene();
    m_pBoxSprite = scene != nullptr ? scene->GetSprite(0) : nullptr;
    m_pStampSprite = scene != nullptr ? scene->GetSprite(1) : nullptr;
    setData();
}

StarAwardItem::~StarAwardItem() = default;

void StarAwardItem::setData() {
    // A box number outside 1 to 3 is treated as box 1, which keeps the index into the frame tables
    // within 0 to 2.
    const int box = m_nBoxIndex >= 1 && m_nBoxIndex <= 3 ? m_nBoxIndex : 1;
    ORVL::TPveMapCF map;
    ConfigManager* config = panelConfig();
    if (config == nullptr || config->getPveMapCF(m_nMapId, map) == -1)
        map = ORVL::TPveMapCF();
    const ORVL::TPveLvlAwardBoxCF& boxes = map.awardBox;
    const int32_t threshold = box == 1 ? boxes.stars1 : box == 2 ? boxes.stars2 : boxes.stars3;
    m_pNeedText->setString(std::to_string(threshold).c_str());
    int frame = kBoxLockedFrame[box - 1];
    int32_t state = STAR_BOX_LOCKED;
    CommData* data = panelCommData();
    // Reaching the threshold comes first: a box listed as taken below it is locked.
    if (data != nullptr && data->getStarAwardState(m_nMapId, box)) {
        const auto& maps = data->m_stProfile.pveStat.maps;
        auto record = maps.find(m_nMapId);
        // A reached box 2 that is in boxesTaken gets state 0 and frame 4; reached but absent, it
        // gets state 1 and frame 7. A map without a record counts as not taken.
        const bool taken = record != maps.end() && record->second.boxesTaken.count(box) > 0;
        state = taken ? STAR_BOX_TAKEN : STAR_BOX_CLAIMABLE;
        frame = taken ? kBoxTakenFrame[box - 1] : kBoxClaimableFrame[box - 1];
    }
    setIntValue(0, state);
    if (m_pBoxSprite != nullptr)
        m_pBoxSprite->SetSubIndex(frame);
    if (m_pStampSprite != nullptr)
        m_pStampSprite->setVisible(false);
}

} // namespace tessel
