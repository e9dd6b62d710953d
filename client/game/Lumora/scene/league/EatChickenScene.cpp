/*
 * Creates the labels and the list once in the constructor, then refills them from m_pCommData
 * whenever the scene is shown or a buy or eat request succeeds. A tap on the buy button passes
 * through itemAction to onRequestBuyChicken, while onRequestAddvit sends the request to eat from
 * one feast. Both only queue a request; the answer arrives in execute, which calls refresh before
 * it shows a toast. Refresh deletes the list's rows and builds new ones, so no pointer to a row or
 * its cells may be kept across it.
 */
#include "EatChickenScene.h"

#include <climits>
#include <cstddef>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CSprite.h"
#include "ChickenContainer.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "LeagueMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace eat_chicken_scene {

const uint32_t kOrange = 0xFFFF9933u;
const uint32_t kWhite = 0xFFFFFFFFu;
const int kNextLevelFont = 16;

// Creates one text of the studio scene: key picks panelKeyLabel, otherwise panelValueLabel. The
// label goes on the scene's recycle list, so callers keep the pointer for later text changes but
// do not delete it.
StringItem* label(EatChickenScene& scene, int base, const std::string& text, bool key, uint32_t colour, int fontHeight,
                  int align) {
    StringItem* l = key ? panelKeyLabel(scene, EatChickenScene::kStudioScene, base, text, colour, fontHeight)
                        : panelValueLabel(scene, EatChickenScene::kStudioScene, base, text, colour, fontHeight);
    l->setAlign(align);
    l->setFocusable(false);
    scene.addToRecycleList(l);
    return l;
}

// The stamina of a league level's row; a level without a row gives 0.
int32_t stamina(const std::map<int32_t, ORVL::TLeagueCF>& rows, int64_t level) {
    // Checked before the cast below: a level outside int32 would otherwise be narrowed to a
    // different key and could find another level's row.
    if (level < INT32_MIN || level > INT32_MAX)
        return 0;
    auto it = rows.find(static_cast<int32_t>(level));
    return it != rows.end() ? it->second.feastStamina : 0;
}

// From level up to the number of rows, the first level whose row gives more than
// now, and that stamina; one past the last level and now when none does. Levels
// without a row read as 0, so only the rows and the gaps next to them are looked
// at: a level of any size costs at most two steps a row.
std::pair<int64_t, int32_t> nextBetter(const std::map<int32_t, ORVL::TLeagueCF>& rows, int64_t level, int32_t now) {
    // The row count stands for the highest level, so a key above it is not considered. Example:
    // rows 1, 2, 3 giving 10, 10, 15, with level 1 and now 10: k goes 1, 2, 3 and the result is
    // {3, 15}.
    const int64_t last = static_cast<int64_t>(rows.size());
    int64_t k = level;
    while (k <= last) {
        const int32_t given = stamina(rows, k);
        if (given > now)
            return {k, given};
        if (0 > now) {
            ++k; // a gap gives more than now: the next level may be one
            continue;
        }
        // With now at 0 or more, a gap's 0 can't be the better value, so the search jumps straight
        // to the next existing key. upper_bound is strictly greater than k, which guarantees
        // progress.
        auto next = rows.upper_bound(static_cast<int32_t>(k));
        if (next == rows.end())
            break;
        k = next->first;
    }
    return {last + 1, now};
}

} // namespace eat_chicken_scene

EatChickenScene::EatChickenScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // The labels and the list area are placed by layout bases of this studio scene, so it is
    // loaded before initScene looks them up.
    loadMapScene(kStudioScene, true);
    initScene();
}

EatChickenScene::~EatChickenScene() {
    // Frees the rows while m_pList still exists. The list itself is on the recycle list and is not
    // deleted here.
    clearResource();
}

std::string EatChickenScene::confText(const char* key) const {
    // Without m_pCommData a key reads as missing, which lets initScene fill the gain label during
    // construction. The other methods use m_pCommData unchecked and need it set.
    if (m_pCommData == nullptr)
        return std::string();
    const auto& settings = m_pCommData->m_stConfData.commConf;
    auto it = settings.find(key);
    return it != settings.end() ? it->second : std::string();
}

int32_t EatChickenScene::confNumber(const char* key) const {
    return TextUtil::strToInt(confText(key));
}

void EatChickenScene::initScene() {
    using eat_chicken_scene::kOrange;
    using eat_chicken_scene::label;
    // The texts given here are placeholders that refresh overwrites, apart from the two captions
    // and the gain, which are set only once.
    m_pTodayText = label(*this, kTodayBase, "点击图标吃大餐，已经已吃 -/-", true, 0, kFactory, 1);
    m_pTodayText->setSupportRichTxt(true);
    m_pStaminaText = label(*this, kStaminaBase, "吃后体力+99", true, 0, kFactory, 1);
    m_pNextLevelText =
        label(*this, kNextLevelBase, "等级升级到99级", true, kOrange, eat_chicken_scene::kNextLevelFont, 1);
    m_pNextStaminaText = label(*this, kNextStaminaBase, "体力+99", true, kOrange, kFactory, 1);
    label(*this, kPriceKeyBase, "消耗", true, kOrange, kFactory, 2);
    m_pPriceText = label(*this, kPriceBase, "0", false, 0, kFactory, 0);
    label(*this, kGainKeyBase, "增加", true, kOrange, kFactory, 2);
    // The contribution a purchase gains, as the reply adds it.
    m_pGainText = label(*this, kGainBase, std::to_string(confNumber(ORVLDef::LEAGUE_BUY_VIT_CONTRIBUTION)), true,
                        eat_chicken_scene::kWhite, kFactory, 0);

    m_pList = new List();
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase);
    // Without its area the list takes no room and no tap.
    if (area != nullptr)
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    else
        m_pList->initBound(0, 0, 0, 0);
    append(m_pList);
    addToRecycleList(m_pList);
}

void EatChickenScene::handle(float dt) {
    SceneBase::handle(dt);
}

void EatChickenScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void EatChickenScene::hideNotify() {
    SceneBase::hideNotify();
}

void EatChickenScene::showMap(const TScenePara*) {
    // The scene parameters are ignored: the screen depends on the league data and the
    // configuration alone.
    refresh();
}

void EatChickenScene::refresh() {
    CommData& data = *m_pCommData;
    const ORVL::TLeagueDataDb& league = data.m_stLeagueData;
    // One line each: counts too wide in decimal are shortened, not wrapped over the rows below.
    setFittedNumbers(m_pTodayText, "点击图标吃大餐，今天已吃 ", {data.m_stProfile.leagueSelf.feastCount},
                     "/" + confText(ORVLDef::LEAGUE_EAT_TIMES));
    const auto setStamina = [](StringItem* label, int32_t stamina) { setFittedNumbers(label, "吃后体力 +", {stamina}); };
    ORVL::TLeagueCF row;
    // Only a result of 1 means that row was filled; for anything else the stamina shows as 0.
    const int32_t now = data.getLeagueCF(league.level, row) == 1 ? row.feastStamina : 0;
    setStamina(m_pStaminaText, now);
    setFittedNumber(m_pPriceText, confNumber(ORVLDef::LEAGUE_FOOD_PRICE), true, {confText(ORVLDef::LEAGUE_FOOD_PRICE)});
    const std::map<int32_t, ORVL::TLeagueCF>& rows = data.m_stConfData.leagues;
    // False at the top level, where both next-level labels are hidden: with 10 rows, level 9 shows
    // them and level 10 does not. The compare is made in 64 bits so that the signed level and the
    // unsigned size do not mix.
    const bool below = static_cast<int64_t>(league.level) < static_cast<int64_t>(rows.size());
    if (below) {
        // The search may start at the league's own level, because its row gives exactly now and
        // only a greater value is accepted.
        const auto next = eat_chicken_scene::nextBetter(rows, league.level, now);
        m_pNextLevelText->setString(("主城升级到" + std::to_string(next.first)).c_str());
        setStamina(m_pNextStaminaText, next.second);
    }
    m_pNextLevelText->setVisible(below);
    m_pNextStaminaText->setVisible(below);
    initList();
}

void EatChickenScene::clearResource() {
    // Initially null, so clearing before the list is made does nothing. Otherwise only the rows
    // go; m_pList stays and takes the new ones.
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void EatChickenScene::initList() {
    // The old rows go first, otherwise every refresh would add the same feasts again below them.
    clearResource();
    const std::vector<ORVL::TLeagueAddVitDb>& feasts = m_pCommData->m_stLeagueData.addVits;
    // One pass per row. With two cells to a row, 5 feasts start rows at 0, 2 and 4, and the last
    // row gets a single feast; no feasts give an empty list.
    for (size_t first = 0; first < feasts.size(); first += ChickenContainer::kCells) {
        // The end is limited to feasts.end() because the last row may be short; an iterator beyond
        // the end would be undefined behaviour.
        std::vector<ORVL::TLeagueAddVitDb> pair(feasts.begin() + static_cast<std::ptrdiff_t>(first),
                                                first + ChickenContainer::kCells < feasts.size()
                                                    ? feasts.begin() + static_cast<std::ptrdiff_t>(first) +
                                                          ChickenContainer::kCells
                                                    : feasts.end());
        auto* row = new ChickenContainer(this);
        row->bindData(pair);
        // The current size as index puts the row at the end, which keeps the feasts in the order
        // of the league data. The row is released by the next clearResource.
        m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
    }
    m_pList->updateView();
}

// Does not look at the balance; itemAction compares it with the price before calling this. Nothing
// on screen changes until the reply reaches execute.
void EatChickenScene::onRequestBuyChicken() {
    CommData& data = *m_pCommData;
    ORVL::TLeagueBuyVitParamIn in;
    in.leagueId = std::to_string(data.m_stLeagueData.leagueId);
    in.roleName = data.m_stProfile.roleName;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_LEAGUE_BUY_VIT, in, true);
}

void EatChickenScene::onRequestAddvit(int feastId) {
    ORVL::TLeagueUseVitParamIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    in.feastId = feastId;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_LEAGUE_USE_VIT, in, true);
}

bool EatChickenScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only sprites reported for the scene itself are handled; one that belongs to another item is
    // passed on with false, before its tag can be mistaken for a scene tag.
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kBackTag:
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        return true;
    case kBuyTag:
        // A balance equal to the price is enough: at a price of 50, 49 opens the recharge dialog
        // and 50 sends the request. A missing price reads as 0.
        if (m_pCommData->getYuanBao(1) < confNumber(ORVLDef::LEAGUE_FOOD_PRICE))
            showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, "当前元宝数量不足，是否去充值！", this);
        else
            onRequestBuyChicken();
        return true;
    default:
        return false;
    }
}

bool EatChickenScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // A failed request shows its error and leaves the screen as it was, without a refresh.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    switch (notify.cmd) {
    case CMD_LEAGUE_USE_VIT: {
        // Refresh reads m_pCommData and not the reply, so the count and the feasts are redrawn
        // even when the reply below can't be decoded.
        refresh();
        ORVL::TLeagueUseVitParamOut out;
        try {
            // Thrown so that a missing frame ends in the same handler as a decoding failure: a log
            // line and no toast.
            if (notify.reply == nullptr)
                throw std::runtime_error("no reply frame");
            decodeReply(notify.reply->stPacks.stCallRpcFunSC.data, out);
        } catch (const std::exception& e) {
            appLog("EatChickenScene: the feast reply does not decode: %s\n", e.what());
            break;
        }
        Toast::showText("体力增加 " + std::to_string(out.vitGained));
        break;
    }
    case CMD_LEAGUE_BUY_VIT:
        refresh();
        // Must follow refresh, which has just rebuilt the rows. With two feasts to a row, 6 feasts
        // fill 3 rows and stay put, while a 7th makes 4 rows and scrolls to the end.
        if (m_pList->getList().size() > static_cast<size_t>(kRowsInView))
            m_pList->setViewPortY(m_pList->getMaxViewPortY());
        Toast::showText("获得" + std::to_string(confNumber(ORVLDef::LEAGUE_BUY_VIT_CONTRIBUTION)) + "点帮贡");
        break;
    default:
        break;
    }
    // False even for the replies handled above; only the base class can report an event as
    // consumed.
    return false;
}

} // namespace tessel
