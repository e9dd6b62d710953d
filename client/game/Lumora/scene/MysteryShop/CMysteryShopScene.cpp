// The mystery shop's construction, showing, counts, goods list, count-down and
// automatic renewal; its buttons, purchases, detail panels and replies are in
// CMysteryShopSceneActions.cpp.
#include "CMysteryShopScene.h"

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "AwardDetail.h"
#include "CAction.h"
#include "CCActions.h"
#include "CFightTip.h"
#include "CMysteryShopItem.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ConfItems.h"
#include "List.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ShopMsg.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace cmysteryshopscene {
const char* const kGemsCaption = "持有侠令";
const char* const kCostCaption = "消耗";
const char* const kAutoRenewal = "后自动刷新";
const char* const kTipText = "少侠，这里的货物机不可失，失不再来的哦~~~";
const char* const kRefreshedToast = "商店中的物品已刷新";
const uint32_t kGreen = 0xFF00FF00;
const uint32_t kRed = 0xFFFF0000;
const uint32_t kOrange = 0xFFFF9933;
const int kHintFont = 18;
const int kTipX = 80;
const int kTipY = 160;
const int kTipWidth = 190;
const int kTipHeight = 70;
const int kTipFont = 18;
const int kTipLineGap = 15;
const int kTipTextLeft = 10;
const int kTipTextTop = 30;
const int kTipTextRight = 220;
const int kTipTextBottom = 80;

// Values beyond the 32-bit range stick at its ends instead of wrapping: 5,000,000,000 becomes
// 2,147,483,647.
int32_t clampToInt(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// Without a configuration manager the value reads as 0, so callers need no null test of their own.
int32_t confInt(ConfigManager* config, const char* key) {
    return config != nullptr ? TextUtil::strToInt(config->getCommConf(key)) : 0;
}

// The ingot price of one card; 0 when the item table lacks its row.
int32_t cardPrice(const CommData& data, int32_t card) {
    auto row = data.m_stConfData.itemInfos.find(card);
    return row != data.m_stConfData.itemInfos.end() ? row->second.yuanBaoPrice : 0;
}

std::string superHint() {
    return metaTag(kHintFont, unsignedColour(static_cast<int32_t>(kGreen))) + "可刷 " +
           metaTag(kHintFont, unsignedColour(static_cast<int32_t>(kOrange))) + "五星信物";
}
} // namespace cmysteryshopscene

CMysteryShopScene::CMysteryShopScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

// The actions are stopped first because the running sequence may still be fading m_pTip. The goods
// list needs no scroll reset here, hence the false.
CMysteryShopScene::~CMysteryShopScene() {
    remvoveAllActions();
    removeAllPopComponent();
    deleteAwardDetailPanels({m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
    clearList(false);
}

StringItem* CMysteryShopScene::label(int base, const std::string& text, bool key) {
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, base);
    StringItem* item = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
    item->setFocusable(false);
    append(item);
    addToRecycleList(item);
    return item;
}

// Never returns null: when the project has no such object, an empty action stands in, so showCost
// can switch both icons without testing them. Icons start hidden until a cost is shown.
CAction* CMysteryShopScene::icon(int object, int base) {
    CAction* a = copyProjectAction(getProject(), object, 0);
    if (a == nullptr)
        a = new CAction(nullptr);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, base))
        a->setPosition(place->getX(), place->getY());
    a->setFocusable(false);
    a->setVisible(false);
    append(a);
    addToRecycleList(a);
    return a;
}

// refreshHasNums, refreshTime and refreshList use these labels, icons and the list without null
// tests, so all of them must be created here before the scene is first shown.
void CMysteryShopScene::initScene() {
    namespace k = cmysteryshopscene;
    m_pIngotsText = label(kIngotsBase, "", false);
    m_pCardsText = label(kCardsBase, "", false);
    label(kGemsCaptionBase, k::kGemsCaption, true);
    m_pGemsText = label(kGemsBase, "", false);
    label(kCostCaptionBase, k::kCostCaption, true);
    // The ingot and card icons share one place, and showCost shows one of the two at a time.
    m_pCostIngotIcon = icon(kIngotObject, kCostIconBase);
    m_pCostCardIcon = icon(kCardObject, kCostIconBase);
    m_pCostText = label(kCostBase, "", false);
    m_pCountDownText = label(kCountDownBase, "", false);
    m_pCountDownText->setFrontColor(k::kGreen);

    m_pGoodsList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pGoodsList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pGoodsList);
    addToRecycleList(m_pGoodsList);

    buildSuperRefreshArea();
    for (int button : {kBackSprite, kExchangeSprite, kRefreshSprite, kHelpSprite})
        if (auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, button)))
            sprite->setFocusable(true);
    buildTip();
}

void CMysteryShopScene::buildSuperRefreshArea() {
    namespace k = cmysteryshopscene;
    m_pSuperCardsText = label(kSuperCardsBase, "", false);
    m_pSuperCostCaption = label(kSuperCostCaptionBase, k::kCostCaption, true);
    m_pSuperCostIngotIcon = icon(kIngotObject, kSuperCostIconBase);
    m_pSuperCostCardIcon = icon(kSuperCardObject, kSuperCostIconBase);
    m_pSuperCostText = label(kSuperCostBase, "", false);
    m_pSuperHintText = label(kSuperHintBase, "", false);
    m_pSuperHintText->setFrontColor(k::kGreen);
    // The hint carries its own font and colour tags, so rich text is switched on before the string
    // is set.
    m_pSuperHintText->setSupportRichTxt(true);
    m_pSuperHintText->setRichString(k::superHint().c_str(), 0, true);
    m_pSuperClosedText = label(kSuperClosedBase, "", true);
    m_pSuperClosedText->setFrontColor(k::kRed);
    // May be null, which is why refreshHasNums tests the button before changing its look.
    m_pSuperRefreshButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kSuperRefreshSprite));
}

void CMysteryShopScene::buildTip() {
    namespace k = cmysteryshopscene;
    CABase* art = getProject() != nullptr ? getProject()->GetObject(kTipObject, TYPE_SPRITE) : nullptr;
    if (art == nullptr)
        appLog("CMysteryShopScene: the project has no tip object %d\n", kTipObject);
    // The tip is created even when its art is absent, since startTip uses m_pTip without a test.
    // It starts transparent and appears only through startTip's fade.
    m_pTip = new CFightTip(dynamic_cast<CSprite*>(art));
    m_pTip->setPosition(k::kTipX, k::kTipY);
    m_pTip->setSize(k::kTipWidth, k::kTipHeight);
    m_pTip->setString(k::kTipText, k::kTipFont, static_cast<int>(k::kOrange),
                      orect(k::kTipTextLeft, k::kTipTextTop, k::kTipTextRight, k::kTipTextBottom), k::kTipLineGap);
    m_pTip->setFocusable(false);
    m_pTip->setAlpha(0.0f);
    append(m_pTip);
    addToRecycleList(m_pTip);
}

// Figures and goods are drawn from the data already held, and only then is a renewal requested if
// one is due.
void CMysteryShopScene::showNotify() {
    SceneBase::showNotify();
    refreshHasNums();
    refreshList(true);
    checkNeedRefreshMysteryShop();
    storeSeenRefresh();
    startTip();
    if (m_pCommData->m_bMysteryShopRefreshed) {
        // The flag lives in the shared data, so it is cleared here to keep the message from
        // returning at the next showing.
        m_pCommData->m_bMysteryShopRefreshed = false;
        Toast::show(cmysteryshopscene::kRefreshedToast, false, 2.0f, 0.0f);
    }
}

void CMysteryShopScene::hideNotify() {
    SceneBase::hideNotify();
}

void CMysteryShopScene::storeSeenRefresh() {
    // The renewal time is filed under the zone id, so each zone keeps its own mark, and it is
    // written out at once.
    m_pCommData->m_mapLocalConfig[kMarkerKey][m_pCommData->m_nZoneId] = m_pCommData->m_stProfile.mysteryShopRefreshTime;
    m_pConfigManager->saveLocConfig();
}

void CMysteryShopScene::startTip() {
    // Each entry plays the tip from transparent again; the scene runs no other action.
    remvoveAllActions();
    m_pTip->setAlpha(0.0f);
    // The scene runs the sequence while the targeted actions apply the fades to the tip alone. The
    // closing nullptr ends the argument list and must stay last.
    runAction(CCSequence::create(CCTargetedAction::create(m_pTip, CCFadeIn::create(kTipFadeIn)),
                                 CCDelayTime::create(kTipStay),
                                 CCTargetedAction::create(m_pTip, CCFadeOut::create(kTipFadeOut)), nullptr));
}

// Both calls run on each update and limit themselves: the text changes only when the server time
// does, and queries keep a minimum gap.
void CMysteryShopScene::handle(float dt) {
    SceneBase::handle(dt);
    refreshTime();
    checkNeedRefreshMysteryShop();
}

void CMysteryShopScene::refreshTime() {
    const int32_t now = m_pCommData->getServerNow();
    if (now == m_nShownServerTime)
        return;
    m_nShownServerTime = now;
    // The sum is made in 64 bits and clamped afterwards, so a large interval can't wrap into the
    // past. A last renewal at 10000 with an interval of 3600 is due at 13600, leaving 600 at
    // 13000.
    const int64_t due = static_cast<int64_t>(m_pCommData->m_stProfile.mysteryShopRefreshTime) +
                        cmysteryshopscene::confInt(m_pConfigManager, ORVLDef::MYSTIC_SHOP_REFRESH_INTERVAL);
    bool finished = false;
    const std::string left = getCountDownTime(cmysteryshopscene::clampToInt(due), now, finished);
    m_pCountDownText->setString((left + cmysteryshopscene::kAutoRenewal).c_str());
}

// Asks for new goods once the interval has run out. With a last renewal at 10000 and an interval
// of 3600, it returns at 13599 and goes on at 13600.
void CMysteryShopScene::checkNeedRefreshMysteryShop() {
    const int64_t now = m_pCommData->getServerNow();
    const int64_t interval = cmysteryshopscene::confInt(m_pConfigManager, ORVLDef::MYSTIC_SHOP_REFRESH_INTERVAL);
    if (now - m_pCommData->m_stProfile.mysteryShopRefreshTime < interval)
        return;
    // The renewal stays due until mysteryShopRefreshTime moves on, so without this gap a query
    // would go out on each update. The time is noted before the query for the same reason.
    if (now - m_nLastAutoQueryTime < kAutoQueryGap)
        return;
    m_nLastAutoQueryTime = static_cast<int32_t>(now);
    queryMysteryShop(true, false);
}

// Shows the cost in cards when enough are held, otherwise the whole cost in ingots, never a mix.
// With 2 cards needed at 50 ingots each, holding 1 shows 100 ingots and holding 2 shows 2 cards. A
// card without a row in the item table is priced at 0.
void CMysteryShopScene::showCost(const char* key, int32_t card, StringItem* figure, CAction* ingotIcon,
                                 CAction* cardIcon) {
    const int64_t need = cmysteryshopscene::confInt(m_pConfigManager, key);
    const bool cardsShort = m_pCommData->getItemCount(card) < need;
    ingotIcon->setVisible(cardsShort);
    cardIcon->setVisible(!cardsShort);
    const int64_t cost = cardsShort ? need * cmysteryshopscene::cardPrice(*m_pCommData, card) : need;
    setFittedNumber(figure, cmysteryshopscene::clampToInt(cost));
}

// Redraws the holdings and both refresh costs, so it has to run again whenever one of them or the
// opening condition changes.
void CMysteryShopScene::refreshHasNums() {
    const ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    setFittedNumber(m_pIngotsText, m_pCommData->getYuanBao(1));
    setFittedNumber(m_pCardsText, m_pCommData->getItemCount(kRefreshCard));
    setFittedNumber(m_pGemsText, profile.tokenCount);
    setFittedNumber(m_pSuperCardsText, m_pCommData->getItemCount(kSuperRefreshCard));
    showCost(ORVLDef::MYSTIC_SHOP_REFRESH_CONSUME_NUM, kRefreshCard, m_pCostText, m_pCostIngotIcon, m_pCostCardIcon);

    std::string reason;
    const bool open = checkSuperRefreshOpen(reason);
    m_pSuperClosedText->setVisible(!open);
    m_pSuperClosedText->setString(open ? "" : reason.c_str());
    m_pSuperCostCaption->setVisible(open);
    m_pSuperCostText->setVisible(open);
    if (m_pSuperRefreshButton != nullptr) {
        m_pSuperRefreshButton->SetSubIndex(open ? kSuperOpenFrame : kSuperClosedFrame);
        m_pSuperRefreshButton->setFocusable(open);
        m_pSuperRefreshButton->m_bPressEffect = open;
    }
    // The closed branch hides both icons itself because showCost, which would otherwise set them,
    // isn't called.
    if (open) {
        showCost(ORVLDef::MYSTIC_SHOP_SUPER_REFRESH_CONSUME_NUM, kSuperRefreshCard, m_pSuperCostText,
                 m_pSuperCostIngotIcon, m_pSuperCostCardIcon);
    } else {
        m_pSuperCostIngotIcon->setVisible(false);
        m_pSuperCostCardIcon->setVisible(false);
    }
}

// Level and privilege must both be met. The reason is written only when one of them falls short;
// with no shared data the result is false and the reason stays as the caller passed it.
bool CMysteryShopScene::checkSuperRefreshOpen(std::string& reason) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr)
        return false;
    const int32_t minLevel = cmysteryshopscene::confInt(config, ORVLDef::SECRET_SHOP_SUPERREFRESH_OPEN_LV);
    int32_t minVip = 0;
    int32_t extra = 0;
    std::string vipText;
    const bool vipOk = data->checkVipPrivilege(kSuperRefreshPrivilege, minVip, vipText, extra);
    if (data->getAvatarLvl() >= minLevel && vipOk)
        return true;
    // Both conditions are named even if just one fails. A minimum level of 30 gives "镖局30级且"
    // followed by the privilege text.
    reason = "镖局" + std::to_string(minLevel) + "级且" + vipText;
    return false;
}

void CMysteryShopScene::clearList(bool toTop) {
    if (m_pGoodsList == nullptr)
        return;
    deleteAllListItem(*m_pGoodsList);
    if (toTop)
        m_pGoodsList->setViewPortY(0);
}

// Deletes and recreates all cells, so no pointer to a goods cell may be kept across a call. With
// toTop false the player's scroll position is restored.
void CMysteryShopScene::refreshList(bool toTop) {
    const int kept = m_pGoodsList->m_nViewPortY;
    clearList(toTop);
    // The map's order is the slots' ascending order.
    for (const auto& [slot, offer] : m_pCommData->m_stProfile.mysticShopItems) {
        auto* cell = new CMysteryShopItem(getProject(), this, offer.aux6);
        // The cell keeps the slot number, which need not match its row: slots 1, 3 and 4 land in
        // rows 0, 1 and 2.
        cell->setItemIndex(slot);
        cell->bindData(offer);
        m_pGoodsList->insertListItem(cell, static_cast<int>(m_pGoodsList->getList().size()));
    }
    m_pGoodsList->updateView();
    if (!toTop) {
        // The new list may be shorter than the old one, so the position is held within its range.
        // An old position of 500 with a new maximum of 300 ends at 300.
        m_pGoodsList->setViewPortY(std::max(0, std::min(kept, m_pGoodsList->getMaxViewPortY())));
        m_pGoodsList->updateView();
    }
}

} // namespace tessel
