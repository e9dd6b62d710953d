/*
 * Fills the block at the top of a result page from the fight's gains and the player model. The
 * constructor loads the studio scene, starts the title animation with this panel as its listener,
 * and then runs init, which creates the texts, rolling numbers, bars and stars. Places come from
 * the scene's layout bases, so the scene must be loaded before anything is positioned. When the
 * animation reports its end, the hidden title picture is shown. The panel deletes the parts it
 * created, but the title and picture belong to the scene.
 */
#include "CFightResultCommPanel.h"

#include <algorithm>
#include <map>

#include "CAction.h"
#include "CCActionManager.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "FightUtil.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "FighttingResultPanel.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "RollEnergyBar.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "TextUtil.h"

namespace tessel {

namespace {

// Sprite indices in the studio scene: the animated title and the still picture that follows it.
// Both use the result type as their sub index.
const int kTitleSprite = 0;
const int kTitlePicture = 1;
const uint32_t kResultPanelWhite = 0xFFFFFFFFu; // the colour -1
const int kStarPriority = 9;
// Stands in for the prestige table when there is no player data, so the sect lookup simply finds
// nothing.
const std::map<int32_t, std::vector<ORVL::TPrestigeLvlCF>> kNoPrestigeRows;

// Indices of the layout bases in the studio scene. They must agree with the scene's own numbering,
// since panelLayoutBase finds a place by this number alone.
enum CommBase : int {
    BASE_LEVEL_LABEL = 0,
    BASE_EXP_NUM = 1,
    BASE_SILVER_LABEL = 2,
    BASE_REPUTATION_LABEL = 3,
    BASE_SECT = 4,
    BASE_REPUTATION_NUM = 5,
    BASE_EXP_BAR = 6,
    BASE_SILVER_NUM = 7,
    BASE_LEVEL = 8,
    BASE_PRESTIGE_BAR = 9,
};

} // namespace

CFightResultCommPanel::CFightResultCommPanel(FighttingResultPanel* resultPanel, CProject* project,
                                             RESULTTYPE resultType, int expGain, int levelUps, int silver, int sectId,
                                             std::string sectName, int reputation)
    : m_eResultType(resultType), m_pResultPanel(resultPanel) {
    setProject(project);
    loadMapScene(kStudioScene);
    if (CABase* title = panelSceneSprite(*this, kStudioScene, kTitleSprite)) {
        // The result type also selects the action, so a title without a matching action layer
        // simply does not animate.
        if (auto* animation = dynamic_cast<CActionLayer*>(title->GetAction(resultType))) {
            if (auto* action = dynamic_cast<CAction*>(animation)) {
                // The scene object is shared and may have played before, so it is rewound before
                // it starts.
                action->resetAction();
            }
            animation->StartAnim(false);
            animation->setActionChangeListener(this);
        }
        title->SetSubIndex(resultType);
        title->setFocusable(false);
    }
    if (CABase* picture = panelSceneSprite(*this, kStudioScene, kTitlePicture)) {
        picture->SetSubIndex(resultType);
        // Hidden until NotifyActionEnd, so that the picture does not show while the title is still
        // playing.
        picture->setVisible(false);
        picture->setFocusable(false);
    }
    init(resultType, expGain, levelUps, silver, sectId, std::move(sectName), reputation);
}

CFightResultCommPanel::~CFightResultCommPanel() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // The title animation is the project's shared scene object: it must not call back into a deleted block.
    if (CScene* scene = getScene()) {
        if (CABase* title = scene->GetSprite(kTitleSprite)) {
            auto* animation = dynamic_cast<CActionLayer*>(title->GetAction(m_eResultType));
            // The listener is cleared only if it is still this panel; one that another object has
            // set since then stays in place.
            if (animation != nullptr && animation->m_pActionChangeListener == this) {
                animation->setActionChangeListener(nullptr);
            }
        }
    }
    clearStarSprites();
    // Children are detached before they are deleted. Parts that init did not create are null, and
    // deleting null does nothing.
    removeAll();
    delete m_pExpNum;
    delete m_pSilverNum;
    delete m_pReputationNum;
    delete m_pLevelText;
    delete m_pSectText;
    delete m_pExpBar;
    delete m_pPrestigeBar;
    delete m_pLevelLabel;
    delete m_pSilverLabel;
    delete m_pReputationLabel;
}

// If the scene lacks the base, the number is still created, with height 0 and no position set, so
// callers get a non-null pointer.
RollNum* CFightResultCommPanel::addRollNum(int base, int value) {
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, base);
    auto* number = new RollNum(value, place != nullptr ? place->getHeight() : 0, kResultPanelWhite, false, nullptr);
    if (place != nullptr) {
        number->setPosition(place->getX(), place->getY());
    }
    number->start();
    append(number);
    return number;
}

// Meant to run once, from the constructor: it assigns the owned pointers without freeing earlier
// parts.
void CFightResultCommPanel::init(RESULTTYPE, int expGain, int levelUps, int silver, int sectId, std::string sectName,
                                 int reputation) {
    CommData* data = panelCommData();
    const ORVL::TProfileDb profile = data != nullptr ? data->m_stProfile : ORVL::TProfileDb();

    m_pLevelLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, BASE_LEVEL_LABEL), "镖局等级");
    append(m_pLevelLabel);
    m_pExpNum = addRollNum(BASE_EXP_NUM, expGain);

    // The bar runs from the experience before the fight, or spins once per level gained and starts from 0.
    const int expMax = data != nullptr ? data->m_stProfileBrief.nextLevelExp : 0;
    const int expCur = profile.exp;
    // With 500 experience now, a gain of 120 and no new level, barStart gets 380. The subtraction
    // is done in 64 bits so that it cannot overflow.
    const int expStart = levelUps != 0 ? 0 : fightutil::barStart(static_cast<int64_t>(expCur) - expGain, expMax);
    TEnergyBarUIParams expImages;
    expImages.m_pBar = panelProjectSprite(getProject(), kExpBarSprite);
    // The end value is capped at the maximum: 500 held with a maximum of 450 stops at 450.
    m_pExpBar = new RollEnergyBar(levelUps, expStart, std::min(expMax, expCur), expMax, expImages,
                                  panelLayoutBase(*this, kStudioScene, 0, BASE_EXP_BAR));
    m_pExpBar->m_pBar->setValTextVisible(false);
    m_pExpBar->start();
    append(m_pExpBar);

    m_pLevelText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, BASE_LEVEL),
                                        "Lv." + TextUtil::intToString(profile.avatarLvl));
    append(m_pLevelText);

    m_pSilverLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, BASE_SILVER_LABEL), "银两");
    append(m_pSilverLabel);
    m_pSilverNum = addRollNum(BASE_SILVER_NUM, silver);

    // With no reputation gained the whole sect section is left out, and its pointers stay null.
    if (reputation != 0) {
        m_pReputationLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, BASE_REPUTATION_LABEL), "声望");
        append(m_pReputationLabel);
        m_pSectText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, BASE_SECT), "无");
        m_pSectText->setAlign(2);
        m_pSectText->setString(sectName.c_str());
        append(m_pSectText);
        m_pReputationNum = addRollNum(BASE_REPUTATION_NUM, reputation);

        // An empty row list has no last row to take the maximum from: no bar, as for a sect without rows.
        const auto& bySect = data != nullptr ? data->m_stConfData.prestigeLvlsBySect : kNoPrestigeRows;
        auto rows = bySect.find(sectId);
        if (rows != bySect.end() && !rows->second.empty()) {
            // The last row's need is the full length of the bar, so the bar measures progress
            // through the whole table and not to the next level.
            const int max = rows->second.back().prestigeNeed;
            int cur = 0;
            // data cannot be null here: without it the lookup ran on the empty table and found no
            // rows.
            auto own = data->m_stLoginData.prestiges.find(sectId);
            if (own != data->m_stLoginData.prestiges.end()) {
                cur = own->second.prestige;
            }
            // A sect with no entry counts as 0 held. With 300 held after a gain of 50, barStart
            // gets 250.
            const int before = fightutil::barStart(static_cast<int64_t>(cur) - reputation, max);
            TEnergyBarUIParams images;
            images.m_pBack = panelProjectSprite(getProject(), kPrestigeBackSprite);
            images.m_pBar = panelProjectSprite(getProject(), kPrestigeBarSprite);
            // Zero spins, unlike the experience bar, and both ends are capped at max.
            m_pPrestigeBar = new RollEnergyBar(0, std::min(max, before), std::min(max, cur), max, images,
                                               panelLayoutBase(*this, kStudioScene, 0, BASE_PRESTIGE_BAR));
            m_pPrestigeBar->m_pBar->setValTextVisible(false);
            m_pPrestigeBar->start();
            append(m_pPrestigeBar);
        }
    }

    if (m_pResultPanel != nullptr && m_pResultPanel->getFightType() == FIGHT_TYPE_PVE) {
        addStars();
    }
}

void CFightResultCommPanel::addStars() {
    // Drops an earlier row first, so a repeated call does not double the stars.
    clearStarSprites();
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr) {
        return;
    }
    const int mapId = data->m_nCurrentMapId;
    const int levelId = data->m_stCurrentPveLevel.id;
    const int possible = config->getPveLvlStarCount(mapId, levelId);
    std::vector<opoint> places;
    if (possible == 3) {
        places = {opoint(30, 97), opoint(70, 104), opoint(110, 97)};
    } else if (possible == 2) {
        places = {opoint(50, 97), opoint(90, 97)};
    } else {
        // Any count other than 2 or 3, including 0, gets a single star in the middle.
        places = {opoint(70, 104)};
    }
    const int held = data->getPveLvlStarCount(mapId, levelId);
    for (size_t i = 0; i < places.size(); ++i) {
        CSprite* star = copyProjectSprite(getProject(), kStarSprite);
        if (star == nullptr) {
            return;
        }
        star->setShowPriority(kStarPriority);
        star->setPosition(places[i].x, places[i].y);
        // Star i needs i + 1 stars held. With 2 of 3 held, the first two use frame 0 and the last
        // uses frame 1.
        star->SetSubIndex(held >= static_cast<int>(i) + 1 ? 0 : 1);
        append(star);
        m_vStarSprites.push_back(star);
    }
}

// Each star leaves the child list before it is deleted, and the emptied vector makes a second call
// harmless.
void CFightResultCommPanel::clearStarSprites() {
    for (CSprite* star : m_vStarSprites) {
        remove(star);
        delete star;
    }
    m_vStarSprites.clear();
}

void CFightResultCommPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

void CFightResultCommPanel::NotifyActionStart(Component*) {}

// The sender is checked only for null, not compared with the title.
void CFightResultCommPanel::NotifyActionEnd(Component* c) {
    if (c == nullptr) {
        return;
    }
    if (CABase* picture = panelSceneSprite(*this, kStudioScene, kTitlePicture)) {
        picture->setVisible(true);
    }
}

} // namespace tessel
