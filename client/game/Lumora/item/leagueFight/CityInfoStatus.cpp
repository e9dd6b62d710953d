/*
 * Fills the cells of the city battle's lists from records handed to bindData. The constructors
 * build the parts that last, while the city picture is thrown away and made anew on every bind.
 * The kind passed with a city decides whether a picture, a mark or a line of text is set; for one
 * kind the league's own lists in the common data settle the mark. A click on the picture goes to
 * the scene given at construction, which can reach the cell through the picture's typed pointer.
 */
#include "CityInfoStatus.h"

#include <string>
#include <vector>

#include "CABase.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "LFCommGame.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace city_info_status {

const char* const kNoDeclaredLine = "您的帮派未宣战\n任何城池";
const char* const kNoHeldLine = "您的帮派未占领\n任何城池";

// Looked up afresh by tag; null when there is no such sprite or it is of another class, so callers
// must test it.
CSprite* mark(CityInfoStatus& cell) {
    return dynamic_cast<CSprite*>(panelSceneSprite(cell, CityInfoStatus::kStudioScene, CityInfoStatus::kMarkTag));
}

// Presets the found id to 0 and compares it afterwards, so only an entry bearing the id asked for
// counts. Id 0 has to be refused separately, because it would equal the preset.
bool listHolds(const std::vector<ORVL::TCityBattleSceneInfo>& list, int32_t cityId) {
    ORVL::TCityBattleSceneInfo found;
    found.cityId = 0;
    getCitySceneInfo(cityId, list, found);
    return found.cityId == cityId && cityId != 0;
}

} // namespace city_info_status

CityInfoPicture::CityInfoPicture(CityInfoStatus* cell)
    : CAction(cell != nullptr ? cell->getProject() : nullptr), m_pCell(cell) {}

CityInfoStatus::CityInfoStatus(CProject* project, SceneBase* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTipText = panelValueLabel(*this, kStudioScene, kTipBase, "", 0, kFactory);
    m_pTipText->setAlign(1);
    m_pTipText->setFocusable(false);
    addToRecycleList(m_pTipText);
    // Stays hidden until setSelect shows it. If the copy fails the pointer remains null and
    // setSelect does nothing.
    m_pSelectFrame = copyProjectAction(project, kSelectObject, 0);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setPosition(kSelectX, kSelectY);
        m_pSelectFrame->setFocusable(false);
        m_pSelectFrame->setVisible(false);
        append(m_pSelectFrame);
        addToRecycleList(m_pSelectFrame);
    }
}

CityInfoStatus::~CityInfoStatus() {
    dropPicture();
}

// Takes the picture out of the cell before deleting it, so no dangling child is left, and nulls
// the pointer so that a repeated call returns at once.
void CityInfoStatus::dropPicture() {
    if (m_pCityPicture == nullptr)
        return;
    remove(m_pCityPicture);
    delete m_pCityPicture;
    m_pCityPicture = nullptr;
}

void CityInfoStatus::bindData(const ORVL::TCityBattleSceneInfo& entry, int kind, int cityId) {
    dropPicture();
    m_mapScenes = entry.areas;
    m_nType = kind;
    m_nCityId = cityId;
    CSprite* stateMark = city_info_status::mark(*this);
    if (stateMark != nullptr)
        stateMark->m_bPressEffect = false;

    m_pCityPicture = new CityInfoPicture(this);
    append(m_pCityPicture);
    // Drawn over the picture.
    if (stateMark != nullptr) {
        remove(stateMark);
        append(stateMark);
    }

    // Uses the city id as the action index: city 12 takes action 12 of sprite 1891. It needs
    // m_pCityPicture and m_nCityId set beforehand. A city without a picture is logged and leaves
    // the picture empty.
    auto copyCity = [this]() {
        CABase* pictures = panelProjectSprite(getProject(), kCityObject);
        CABase* action = pictures != nullptr ? pictures->GetAction(m_nCityId) : nullptr;
        if (action != nullptr)
            m_pCityPicture->CopyFrom(action);
        else if (pictures != nullptr)
            appLog("CityInfoStatus: studio sprite %d has no picture for city %d\n", kCityObject, m_nCityId);
    };
    switch (kind) {
    case kDeclared:
    case kHeld:
        copyCity();
        if (stateMark != nullptr) {
            stateMark->setVisible(true);
            stateMark->SetSubIndex(kind == kHeld ? 1 : 0);
        }
        break;
    // No city to show: the new picture stays empty and the mark, perhaps visible from an earlier
    // bind, is hidden.
    case kNoDeclared:
    case kNoHeld:
        m_pTipText->setString(kind == kNoDeclared ? city_info_status::kNoDeclaredLine : city_info_status::kNoHeldLine);
        if (stateMark != nullptr)
            stateMark->setVisible(false);
        break;
    case kAnyCity: {
        copyCity();
        CommData* data = panelCommData();
        // Held wins over declared, so a city in both lists gets frame 1. One only declared gets
        // frame 0, and one in neither list has its mark hidden. Without common data both are
        // false.
        const bool held =
            data != nullptr && city_info_status::listHolds(data->m_stCityBattleLeague.ownedCities, m_nCityId);
        const bool declared =
            !held && data != nullptr && city_info_status::listHolds(data->m_stCityBattleLeague.warCities, m_nCityId);
        if (stateMark != nullptr) {
            stateMark->setVisible(held || declared);
            stateMark->SetSubIndex(held ? 1 : 0);
        }
        break;
    }
    default:
        break;
    }
    // Reached for every kind, so even the empty picture of a cell without a city gets its place
    // and its listener.
    m_pCityPicture->initBound(panelLayoutBase(*this, kStudioScene, 0, kPictureBase));
    // After the copy, which takes the studio action's own flags.
    m_pCityPicture->m_bClickable = true;
    m_pCityPicture->setActionListener(m_pScene);
}

void CityInfoStatus::setSelect(bool selected) {
    if (m_pSelectFrame != nullptr)
        m_pSelectFrame->setVisible(selected);
}

JionLeagueItem::JionLeagueItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText = panelValueLabel(*this, kStudioScene, kNameBase, "-", kNameColour, kFontHeight);
    m_pNameText->setAlign(1);
    m_pLevelKeyText = panelKeyLabel(*this, kStudioScene, kLevelKeyBase, "等级", 0, kFontHeight);
    m_pLevelText = panelValueLabel(*this, kStudioScene, kLevelBase, "-", 0, kFontHeight);
    for (StringItem* text : {m_pNameText, m_pLevelKeyText, m_pLevelText}) {
        text->setFocusable(false);
        addToRecycleList(text);
    }
}

JionLeagueItem::~JionLeagueItem() = default;

// Stores the league first and fills the texts from that copy, so the cell does not depend on the
// caller's record afterwards.
void JionLeagueItem::bindData(ORVL::TCityBattleInfo& league) {
    m_stLeague = league;
    m_pNameText->setString(plainText(m_stLeague.leagueName).c_str());
    m_pLevelText->setString(std::to_string(m_stLeague.level).c_str());
}

} // namespace tessel
