/*
 * Fills two result panels that can be shown repeatedly. In both, show stores the prize data, has
 * fill replace the icon and name, and then puts the panel on the scene's pop-ups. TurntableRet
 * also works out the next open level and draws it in image digits; TurntableRet2 writes the amount
 * its caller passes. Labels and digits are on the recycle list, while the icon is held through
 * m_pIcon and freed by dropIcon.
 */
#include "TurntableRet.h"

#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfActivities.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace turntableret {

const int kCentre = 1;
const int kRight = 2;
const int32_t kItemAward = 1;
// Where the next level's digits stand against their element, by the number of digits.
const int kOneDigitDx = 4;
const int kMoreDigitsDx = -7;
const int kThreeDigitsDy = 6;
const float kThreeDigitsScale = 0.7f;

// Takes the pointer by reference so that the panel's own member becomes null and a further call
// returns at once. The icon is detached first, so the panel is not left holding a deleted child.
void dropIcon(StudioWindow& panel, CAction*& icon) {
    if (icon == nullptr)
        return;
    panel.remove(icon);
    delete icon;
    icon = nullptr;
}

void unfocus(StudioWindow& panel, int sceneId, int type) {
    if (auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(panel, sceneId, type)))
        sprite->setFocusable(false);
}

} // namespace turntableret

TurntableRet::TurntableRet(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pNameLabel = turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, turntableret::kCentre);
    m_pLevelLabel = turntableparts::valueLabel(*this, kStudioScene, kLevelElement, "", turntableret::kRight);
    // Without the glyph sprite m_pLevelDigits stays null, and placeDigits then updates just the
    // caption.
    if (auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject))) {
        // The two tables run in parallel: the character at place n is paired with index n, and 10
        // is the length of both.
        m_pLevelDigits =
            new ImageText(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kLevelElement)) {
            m_pLevelDigits->setPosition(place->getX(), place->getY());
            m_pLevelDigits->setSize(place->getWidth(), place->getHeight());
        }
        m_pLevelDigits->setFocusable(false);
        append(m_pLevelDigits);
        addToRecycleList(m_pLevelDigits);
    }
    turntableret::unfocus(*this, kStudioScene, kTitleSprite);
}

TurntableRet::~TurntableRet() {
    turntableret::dropIcon(*this, m_pIcon);
}

void TurntableRet::show(const ORVL::TItemInfoCF& item, int count) {
    if (m_pScene == nullptr)
        return;
    // fill takes its input from these members, so they are set first.
    m_stItem = item;
    m_nCount = count;
    fill();
    showCentredOn(*this, *m_pScene);
}

void TurntableRet::fill() {
    turntableret::dropIcon(*this, m_pIcon);
    ORVL::TAwardCF award;
    award.type = turntableret::kItemAward;
    award.id = m_stItem.itemId;
    m_pIcon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award);
    m_pNameLabel->setString(turntableparts::resultText(m_stItem.name, m_nCount).c_str());
    const CommData* data = panelCommData();
    // Reads the draws as stored at this moment: a draw not yet recorded in the profile leaves its
    // own level as the next one. No data gives 0, which hides the level.
    placeDigits(data != nullptr ? turntableparts::nextOpenLevel(*data) : 0);
}

void TurntableRet::placeDigits(int32_t next) {
    CSprite* caption = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kNextSprite));
    // 0 means there is no next level, so caption and digits are hidden together.
    if (caption != nullptr)
        caption->setVisible(next != 0);
    if (m_pLevelDigits == nullptr)
        return;
    m_pLevelDigits->setVisible(next != 0);
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kLevelElement);
    // Taken from the layout each time, so the offsets below do not add up over repeated shows.
    const int x = place != nullptr ? place->getX() : 0;
    const int y = place != nullptr ? place->getY() : 0;
    // Undoes the 0.7 that a three-digit level may have left from an earlier show.
    m_pLevelDigits->setScale(1.0f);
    // Level 5 stands at x + 4, 45 at x - 7, and 120 at x - 7 and y + 6 in the smaller scale. 0
    // takes the first branch too, but the digits are hidden then.
    if (next < 10) {
        m_pLevelDigits->setPosition(x + turntableret::kOneDigitDx, y);
    } else if (next < 100) {
        m_pLevelDigits->setPosition(x + turntableret::kMoreDigitsDx, y);
    } else {
        m_pLevelDigits->setScale(turntableret::kThreeDigitsScale);
        m_pLevelDigits->setPosition(x + turntableret::kMoreDigitsDx, y + turntableret::kThreeDigitsDy);
    }
    m_pLevelDigits->setString(std::to_string(next).c_str());
}

void TurntableRet::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void TurntableRet::handle(float dt) {
    CommonPopPanel::handle(dt);
}

// Reports each action as unhandled and skips CommonPopPanel's own handling.
bool TurntableRet::itemAction(Component*, Component*) {
    return false;
}

bool TurntableRet::execute(int, void*) {
    return false;
}

TurntableRet2::TurntableRet2(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pNameLabel = turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, turntableret::kCentre);
    turntableparts::keyLabel(*this, kStudioScene, kKeyElement, "再消耗", kFactory, turntableret::kRight);
    turntableparts::valueLabel(*this, kStudioScene, kTailElement, "可获1次抽奖机会", turntableret::kCentre);
    // No alignment is set here, unlike on the labels made through turntableparts.
    m_pAmountLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kAmountElement), "");
    m_pAmountLabel->setFocusable(false);
    append(m_pAmountLabel);
    addToRecycleList(m_pAmountLabel);
    turntableret::unfocus(*this, kStudioScene, kTitleSprite);
}

TurntableRet2::~TurntableRet2() {
    turntableret::dropIcon(*this, m_pIcon);
}

void TurntableRet2::show(const ORVL::TConsumeActiveGiftCF& gift, int amount) {
    if (m_pScene == nullptr)
        return;
    m_pAmountLabel->setString(std::to_string(amount).c_str());
    // fill is given only the award, so the count reaches it through m_nCount.
    m_nCount = gift.count;
    ORVL::TAwardCF award;
    award.type = gift.awardType;
    award.id = gift.awardId;
    fill(award);
    showCentredOn(*this, *m_pScene);
}

void TurntableRet2::fill(const ORVL::TAwardCF& award) {
    turntableret::dropIcon(*this, m_pIcon);
    m_pIcon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award);
    std::string name;
    // The name is looked up by the gift's own type and id, unresolved. Without a configuration
    // only " x" and the amount are shown.
    if (ConfigManager* config = panelConfig())
        name = config->getCommItemName(award.type, award.id);
    m_pNameLabel->setString(turntableparts::resultText(name, m_nCount).c_str());
}

void TurntableRet2::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void TurntableRet2::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool TurntableRet2::itemAction(Component*, Component*) {
    return false;
}

bool TurntableRet2::execute(int, void*) {
    return false;
}

} // namespace tessel
