/*
 * Builds the level and experience widgets once in the constructor and only refills them in
 * setData. The bar takes its size and place from a layout object of the scene, but its images from
 * the project's sprites.
 */
#include "PetLvExpInfo.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "CABase.h"
#include "CommData.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kLvExpCentred = 1;
const int kLvExpSmallFont = 16;
const int kLvExpExpDrop = 8;

// The bar takes int; the server's experience is clamped into it.
int lvExpClampToInt(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}
} // namespace

PetLvExpInfo::PetLvExpInfo(CProject* project) : PetInfoRow(project, kStudioScene) {
    noPressEffect(0);
    m_pLevelText = panelValueLabel(*this, kStudioScene, 0, "", 0, kFactory);
    m_pLevelText->setAlign(kLvExpCentred);
    m_pExpText = panelValueLabel(*this, kStudioScene, 1, "", 0, kLvExpSmallFont);
    m_pExpText->setAlign(kLvExpCentred);
    m_pExpText->setPosition(m_pExpText->getX(), m_pExpText->getY() + kLvExpExpDrop);
    panelKeyLabel(*this, kStudioScene, 3, "突飞可快速提升等级", 0, kLvExpSmallFont)->setAlign(kLvExpCentred);

    m_pExpBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, kBarBackObject);
    images.m_pBar = panelProjectSprite(project, kBarObject);
    m_pExpBar->setImages(images);
    // Without this layout object the bar is still appended, only with no size or place set here,
    // so setData can use it either way.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 2)) {
        m_pExpBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pExpBar->setPosition(place->getX(), place->getY());
    }
    m_pExpBar->setValTextVisible(false);
    m_pExpBar->setFocusable(false);
    append(m_pExpBar);
}

void PetLvExpInfo::setData(const ORVL::TGeneralInfo& info) {
    const ORVL::TGeneralDb& general = info.general;
    m_pLevelText->setString(("Lv." + std::to_string(general.level)).c_str());
    m_pExpText->setString((std::to_string(general.exp) + "/" + std::to_string(info.nextLevelExp)).c_str());
    // The two values are clamped separately, so beyond the int range the bar gets the limit while
    // the text above keeps the exact numbers.
    m_pExpBar->setMaxAndCurVal(lvExpClampToInt(info.nextLevelExp), lvExpClampToInt(general.exp));
    CommData* data = panelCommData();
    // The button follows the flag as it stands at this call; without CommData it is hidden.
    showSprite(1, data != nullptr && data->m_bShowingOwnTeam);
}

} // namespace tessel
