/*
 * Runs the pop-up panel of one city. The constructor lays out the picture, buttons and labels, and
 * show copies the city, has loadPanelInfo rewrite everything that depends on it, then centres the
 * panel on its owner scene. What the player sees follows from three facts: whether the own league
 * holds the city, whether it has declared war on it, and whether the player is a leader or vice
 * leader. Clicks arrive in itemAction, which sends requests through the player model or the map
 * scene.
 */
#include "LFCityPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "LFCityInfo.h"
#include "LFCommGame.h"
#include "LFMapScene.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace lfcitypanel {

// These are element numbers of layout 0 for panelBase and panelLabel, a separate numbering from
// the sprite tags that panelSprite takes.
constexpr int kSiegeBase = 0;
constexpr int kStateBase = 1;
constexpr int kInfoBase = 2;
constexpr int kCostBase = 3;
constexpr int kContributionBase = 4;
constexpr int kPanelFont = 16;
constexpr int kLeaderPost = 6;
constexpr int kViceLeaderPost = 5;
constexpr uint32_t kPanelRed = 0xFFFF0000u;
constexpr uint32_t kPanelGreen = 0xFF00FF00u;
constexpr int64_t kFundsKeyColour = 0xFFFFED9Bll;
constexpr int64_t kFundsValueColour = 0xFFFFFFFFll;

// Gives null both when the sprite is missing and when it is of another type, so callers must check
// the result.
CSprite* panelSprite(LFCityPanel& panel, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(panel, LFCityPanel::kStudioScene, tag));
}

CABase* panelBase(LFCityPanel& panel, int id) {
    return panelLayoutBase(panel, LFCityPanel::kStudioScene, 0, id);
}

StringItem* panelLabel(LFCityPanel& panel, int id, const std::string& text, uint32_t colour, int fontHeight) {
    StringItem* label = panelValueLabel(panel, LFCityPanel::kStudioScene, id, text, colour, fontHeight);
    label->setFocusable(false);
    panel.addToRecycleList(label);
    return label;
}

void showIf(Component* c, bool shown) {
    if (c != nullptr)
        c->setVisible(shown);
}

// The power clamped in floating point first: an infinite or huge power has no integer.
int32_t clampedChange(double power) {
    // Written as a negated comparison so that a NaN, which fails every comparison, also gives 0
    // instead of reaching the cast.
    if (!(power >= 0.0))
        return 0;
    return static_cast<int32_t>(std::min(power, static_cast<double>(LFCityPanel::kMaxDefenceChange)));
}

// A city without an entry has not been acted on and counts as 0; find leaves the map unchanged.
int32_t todayCount(const std::map<int32_t, int32_t>& counts, int32_t cityId) {
    auto it = counts.find(cityId);
    return it != counts.end() ? it->second : 0;
}

// The siege opens after the sign-in and layout phases. A start of 72000 seconds with phases of
// 1800 and 2100 gives 75900, shown as 21:05; the extra zero pads minutes below 10.
std::string siegeTimeText() {
    const LeagueFightTime* t = getLeagueFightTime();
    const int64_t s = static_cast<int64_t>(t->m_nBeginSecond) + t->m_nSignDuration + t->m_nLayoutDuration;
    const int64_t minutes = s % 3600 / 60;
    return getChineseWeekName(t->m_nWeekDay) + std::to_string(s / 3600) + ":" + (minutes < 10 ? "0" : "") +
           std::to_string(minutes) + "攻城";
}

} // namespace lfcitypanel

using namespace lfcitypanel;

// The scene is kept twice: m_pOwner serves any scene, while m_pMapScene is null unless it is an
// LFMapScene, which is why the map actions test it separately.
LFCityPanel::LFCityPanel(SceneBase* mapScene)
    : CommonPopPanel(mapScene), m_pMapScene(dynamic_cast<LFMapScene*>(mapScene)), m_pOwner(mapScene) {
    if (mapScene != nullptr)
        setProject(mapScene->getProject());
    loadMapScene(kStudioScene, true);
    CProject* project = getProject();

    m_pCityPicture = panelSprite(*this, kPictureTag);
    if (m_pCityPicture != nullptr) {
        m_pCityPicture->setFocusable(false);
        m_pCityPicture->m_bPressEffect = false;
    }
    m_pDeclareButton = panelSprite(*this, kDeclareTag);
    m_pDestroyButton = panelSprite(*this, kDestroyTag);
    m_pRepairButton = panelSprite(*this, kRepairTag);
    showIf(panelSprite(*this, kHiddenTag), false);
    // The mark and the cost icon are placed from the declare button's corner, measured once here;
    // without the button they are placed from 0, 0.
    const int declareX = m_pDeclareButton != nullptr ? m_pDeclareButton->getX() : 0;
    const int declareBottom =
        m_pDeclareButton != nullptr ? m_pDeclareButton->getY() + m_pDeclareButton->getHeight() : 0;

    m_pMarkAction = copyProjectAction(project, kMarkObject, 0);
    if (m_pMarkAction != nullptr) {
        m_pMarkAction->setFocusable(false);
        m_pMarkAction->setPosition(declareX + 20, declareBottom - 22);
        append(m_pMarkAction);
        addToRecycleList(m_pMarkAction);
    }

    m_pCityInfo = new LFCityInfo(project);
    if (CABase* place = panelBase(*this, kInfoBase))
        m_pCityInfo->setPosition(place->getX(), place->getY());
    append(m_pCityInfo);
    addToRecycleList(m_pCityInfo);

    // Title and time share one element, so the title is raised by 20 to stand above the time.
    m_pSiegeTitle = panelLabel(*this, kSiegeBase, "攻城时间", 0, kFactory);
    m_pSiegeTitle->setPosition(m_pSiegeTitle->getX(), m_pSiegeTitle->getY() - 20);
    m_pSiegeTitle->setAlign(1);
    m_pSiegeTimeLabel = panelLabel(*this, kSiegeBase, siegeTimeText(), 0, kPanelFont);
    m_pSiegeTimeLabel->setAlign(1);

    m_pStateLabel = panelLabel(*this, kStateBase, "", kPanelRed, kFactory);
    m_pStateLabel->setAlign(1);
    // It starts on the same element as the state label and is shifted away from it.
    m_pNoWarLabel = panelLabel(*this, kStateBase, "所在帮派  未宣战", kPanelRed, kFactory);
    m_pNoWarLabel->setPosition(m_pNoWarLabel->getX() + 35, m_pNoWarLabel->getY() + 75);
    m_pNoWarLabel->setSize(80, m_pNoWarLabel->getHeight());

    m_pCostLabel = panelLabel(*this, kCostBase, "免费", kPanelGreen, kFactory);
    m_pCostLabel->setPosition(m_pCostLabel->getX() + 50, m_pCostLabel->getY() - 20);
    // Rich text is needed because the funds line for leaders carries colour tags.
    m_pCostLabel->setSupportRichTxt(true);
    m_pDefenceLabel = panelLabel(*this, kCostBase, "", 0, kFactory);
    m_pDefenceLabel->setPosition(m_pDefenceLabel->getX() + 20, m_pDefenceLabel->getY());
    m_pContributionLabel = panelLabel(*this, kContributionBase, "", 0, kFactory);
    m_pContributionLabel->setPosition(m_pContributionLabel->getX() + 20, m_pContributionLabel->getY());

    m_pCostIcon = copyProjectAction(project, kCostIconObject, 0);
    if (m_pCostIcon != nullptr) {
        m_pCostIcon->setFocusable(false);
        m_pCostIcon->setPosition(declareX + 20, declareBottom - m_pCostIcon->getHeight());
        append(m_pCostIcon);
        addToRecycleList(m_pCostIcon);
    }
}

void LFCityPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool LFCityPanel::execute(int, void*) {
    return false;
}

void LFCityPanel::show(const ORVL::TCityInfo& city) {
    if (m_pOwner == nullptr)
        return;
    // The panel works on its own copy, so a later click still uses the city that was shown even if
    // the caller's record is gone.
    m_stCity = city;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void LFCityPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

// The owner scene's configuration comes first, the shared one second. A missing configuration or
// an empty value gives 0, which as a free limit means no free action.
int LFCityPanel::getConfCnt(const std::string& key) {
    ConfigManager* config =
        m_pOwner != nullptr && m_pOwner->m_pConfigManager != nullptr ? m_pOwner->m_pConfigManager : panelConfig();
    const std::string value = config != nullptr ? config->getCommConf(key) : std::string();
    return value.empty() ? 0 : TextUtil::strToInt(value);
}

// The gain grows steeply as the defence falls: 6500 gives 1, and 3250 gives 0.5 to the power -10,
// or 1024, before the upper limit. A defence of 0 makes the power infinite and so gives the limit.
int32_t LFCityPanel::repairGain(int32_t defence) {
    const float ratio = static_cast<float>(defence) / 6500.0f;
    return clampedChange(std::pow(static_cast<double>(ratio), -10.0));
}

// The loss grows with the defence: 3800 gives 1 and 7600 gives 1024 before the upper limit, while
// anything from 0 to below 3800 is cut to 0.
int32_t LFCityPanel::destroyLoss(int32_t defence) {
    const float ratio = static_cast<float>(defence) / 3800.0f;
    return clampedChange(std::pow(static_cast<double>(ratio), 10.0));
}

// The percent counts in ten-thousandths: a cost of 50 at 2000 gives 50 * 2000 / 10000 = 10. The
// product is made in 64 bits so it cannot overflow.
int32_t LFCityPanel::contribution(int32_t cost, int32_t percent) {
    const int64_t value = static_cast<int64_t>(cost) * percent / 10000;
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int LFCityPanel::pictureFrame(int32_t cityId, int frames) {
    if (frames <= 0)
        return 0;
    // City 13 with 5 frames gives 3. The remainder keeps the sign of the id, so -1 gives -1, and
    // adding the 5 frames brings it to 4.
    const int frame = static_cast<int>(static_cast<int64_t>(cityId) % frames);
    return frame < 0 ? frame + frames : frame;
}

// The player is looked up in the league's member list by uid as text; one who is not listed is no
// leader.
bool LFCityPanel::isLeader() const {
    const CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return false;
    const std::string uid = std::to_string(data->m_stLoginParam.uid);
    for (const ORVL::TLeaguePlayersDb& member : data->m_stLeagueData.players)
        if (member.uid == uid)
            return member.position == kViceLeaderPost || member.position == kLeaderPost;
    return false;
}

void LFCityPanel::loadPanelInfo() {
    const CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    CABase* costPlace = panelBase(*this, kCostBase);
    const int costX = costPlace != nullptr ? costPlace->getX() : 0;
    // The leader's funds line moves this label to costX + 5, so the offset is put back before each
    // city is shown.
    m_pCostLabel->setPosition(costX + 50, m_pCostLabel->getY());
    m_pCostLabel->setFontHeight(kPanelFont);
    if (m_pCityPicture != nullptr)
        m_pCityPicture->SetSubIndex(pictureFrame(m_stCity.cityId, m_pCityPicture->GetActionCount()));
    m_pCityInfo->setCityInfo(m_stCity);

    const std::string ownLeague = std::to_string(data->m_stProfile.leagueSelf.leagueId);
    const bool held = m_stCity.ownerLeagueId == ownLeague;
    const auto& challengers = m_stCity.challengerLeagueIds;
    const bool declared = std::find(challengers.begin(), challengers.end(), ownLeague) != challengers.end();
    const bool leader = isLeader();

    showIf(m_pMarkAction, true);
    // At most one of the three buttons shows. Holding the city wins over a declared war, and
    // declaring needs a leader of a league that has done neither.
    showIf(m_pDeclareButton, !held && !declared && leader);
    showIf(m_pDestroyButton, !held && declared);
    showIf(m_pRepairButton, held);
    showIf(m_pNoWarLabel, !held && !declared && !leader);
    if (held || declared) {
        // Repairs and destroys are counted apart, per city. With a limit of 3, a count of 2 is
        // still free and a count of 3 costs.
        const int32_t done =
            todayCount(held ? data->m_stProfile.cityRepairs : data->m_stProfile.cityDestroys, m_stCity.cityId);
        const bool free =
            done < getConfCnt(held ? ORVLDef::CITY_BATTLE_FREE_REPAIR_NUM : ORVLDef::CITY_BATTLE_FREE_DESTROY_NUM);
        const char* costKey = held ? ORVLDef::CITY_BATTLE_REPAIR_YUANBAO : ORVLDef::CITY_BATTLE_DESTROY_YUANBAO;
        ConfigManager* config = m_pOwner->m_pConfigManager != nullptr ? m_pOwner->m_pConfigManager : panelConfig();
        const std::string cost = config != nullptr ? config->getCommConf(costKey) : std::string();
        m_pStateLabel->setString(held ? "本帮派占领" : "已宣战");
        showIf(m_pCostIcon, !free);
        m_pCostLabel->setString(free ? "免费" : ("  " + cost).c_str());
        m_pDefenceLabel->setString(held ? ("城防+" + std::to_string(repairGain(m_stCity.defence))).c_str()
                                        : ("城防-" + std::to_string(destroyLoss(m_stCity.defence))).c_str());
        // The contribution is worked out from the configured cost even when this action is free.
        m_pContributionLabel->setString(
            ("帮贡+" +
             std::to_string(contribution(getConfCnt(costKey), getConfCnt(ORVLDef::CITY_BATTLE_TRANS_PERCENT))))
                .c_str());
        return;
    }
    // The panel is reused, so texts left by a held or declared city must be emptied here.
    m_pStateLabel->setString("");
    showIf(m_pCostIcon, false);
    m_pDefenceLabel->setString("");
    m_pContributionLabel->setString("");
    if (leader) {
        ConfigManager* config = m_pOwner->m_pConfigManager != nullptr ? m_pOwner->m_pConfigManager : panelConfig();
        const std::string funds = config != nullptr ? config->getCommConf(ORVLDef::CITY_BATTLE_YUANBAO) : "";
        m_pCostLabel->setString(
            (metaTag(kPanelFont, kFundsKeyColour) + "帮派资金 " + metaTag(kPanelFont, kFundsValueColour) + "-" + funds)
                .c_str());
        m_pCostLabel->setPosition(costX + 5, m_pCostLabel->getY());
        return;
    }
    m_pCostLabel->setString("");
    // An ordinary member of a league with no claim on the city has no action here, so the mark
    // goes as well.
    showIf(m_pMarkAction, false);
}

bool LFCityPanel::itemAction(Component* source, Component* data) {
    // The base panel gets the click first; what it handles never reaches the switch.
    if (CommonPopPanel::itemAction(source, data))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || m_pOwner == nullptr)
        return false;
    CommData* model = m_pOwner->m_pCommData;
    switch (sprite->m_nType) {
    case kCloseTag:
        m_pOwner->playClickSound();
        hide();
        return true;
    case kChallengersTag:
        m_pOwner->playClickSound();
        if (m_pMapScene != nullptr)
            m_pMapScene->showChallengePanel();
        return true;
    case kReportsTag:
        m_pOwner->playClickSound();
        if (m_pMapScene != nullptr)
            m_pMapScene->showFightReportPanel(1);
        return true;
    case kDeclareTag:
        // Declaring war goes straight to the model with the shown city's id, while repair and
        // destroy are passed to the map scene without one.
        if (model != nullptr)
            model->doEnterCityBattleRequest(m_stCity.cityId);
        m_pOwner->playClickSound();
        return true;
    case kRepairTag:
        if (m_pMapScene != nullptr)
            m_pMapScene->doCityRepairRequest();
        m_pOwner->playClickSound();
        return true;
    case kDestroyTag:
        if (m_pMapScene != nullptr)
            m_pMapScene->doCityDestroyRequest();
        m_pOwner->playClickSound();
        return true;
    default:
        // Returning false reports the click as not handled by this panel.
        return false;
    }
}

} // namespace tessel
