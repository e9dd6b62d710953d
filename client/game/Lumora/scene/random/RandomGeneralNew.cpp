/*
 * Runs the general-recruiting screen with its free, hundred, ten-thousand and ten-fold draws. Each
 * frame handle brings the three cool-down tiers up to date, leaving a state per tier that
 * itemAction consults when a draw is pressed. A successful reply goes from execute to
 * playFullScreenAnim, which collects the generals gained into m_vAwards and plays the effects
 * under an input lock. The callback at their end shows the awards, refreshes the screen and
 * releases the lock. Prices, time windows and limits are read from the configuration by conf, and
 * counts and draw times from the shared profile in m_pCommData.
 */
#include "RandomGeneralNew.h"

#include <algorithm>
#include <exception>
#include <string>

#include "CAction.h"
#include "CCArray.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCActionManager.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "DrawHost.h"
#include "DrawProfileQuery.h"
#include "CBuisinessScene.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SoulMsg.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "TimeAction.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kDrawPriceColour = 0xFF640000u;
const uint32_t kDrawStatusColour = 0xFF00FF00u;
const int kFreePriceFont = 18;
const int kDrawFont = 16;
// Layout-0 bases of the widgets made in code.
const int kCurrencyBase = 0;
const int kLetterBase = 2;
const int kFreeStatusBase = 3;
const int kHundredStatusBase = 4;
const int kTenThousandStatusBase = 5;
const int kFreePriceBase = 8;
const int kHundredPriceBase = 9;
const int kTenThousandPriceBase = 10;
const int kTenDrawPriceBase = 11;
const int kX2Base = 12;
const int kX10Base = 13;
const int kGuaranteeBase = 14;
const int kHundredIconBase = 15;
const int kTenThousandIconBase = 16;
const int kTenDrawIconBase = 17;
const int kActivityBase = 18;
// Layout-1 objects.
const int kDecorationSprite = 1;
const int kGuaranteeFrameBase = 7;
const int kActivityButtonBase = 9;
const int kGuaranteeLift = 3;
// The draw effect over the host.
const float kEffectAScale = 3.3f;
const int kEffectAX = 265, kEffectAY = 140;
const int kEffectBX = 120, kEffectBY = 60;
const int kEffectBPriority = 9;
// Item changes of these kinds are generals gained, their item id the species id + 20000.
const int32_t kGeneralGainedKinds[] = {1, 2};
const int32_t kGeneralItemBase = 20000;
// The activity banner's runs.
const int kBannerFont = 16;
// These colours are above INT32_MAX, so they are held in 64 bits and stay positive.
const int64_t kBannerTitleColour = 4281870597;  // 0xFF382905
const int64_t kBannerStateColour = 4278750511;  // 0xFF088D2F
const char kBannerState[] = "活动进行中";
const char kLettersShort[] = "少侠你的推荐信不够了";
const char kYuanbaoShort[] = "当前元宝数量不足，是否去充值！";
const float kToastSeconds = 2.0f;

// The recruit activities, tried in this order, with their titles and the events hub's sub-tabs.
struct RecruitActivity {
    // The type is what checkChainActiveOpen is asked about. The row order is the priority: with
    // types 7 and 5 both open, the banner and its button go by 7.
    int32_t type;
    const char* title;
    int32_t subTab;
};
const RecruitActivity kRecruitActivities[] = {
    {7, "一统天下", 15},
    {6, "广集贤士", 14},
    {5, "求贤若渴", 13},
};

// Saturates instead of wrapping: 2147483648 becomes 2147483647, not a negative time that would
// make a cool-down look long finished.
int32_t recruitClamp32(int64_t seconds) {
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

std::string recruitDecimal(int64_t n) {
    return std::to_string(n);
}

// "今日免费：used/limit"; a count below 0 from the server or the configuration shows as 0.
std::string recruitFreeText(int64_t used, int64_t limit) {
    return "今日免费：" + recruitDecimal(std::max<int64_t>(used, 0)) + "/" +
           recruitDecimal(std::max<int64_t>(limit, 0));
}

} // namespace

// Puts higher quality first and, within one quality, the higher id. Ids are compared as their low
// 16 bits, signed. Without a configuration both qualities stay at their default and the id alone
// decides. Equal elements give false both ways, as std::sort requires.
bool sortAward(const ORVL::TAwardCF& a, const ORVL::TAwardCF& b) {
    ConfigManager* config = panelConfig();
    ORVL::TSpeciesInfoCF speciesA, speciesB;
    if (config != nullptr) {
        config->getSpeciesInfoCF(a.id, speciesA);
        config->getSpeciesInfoCF(b.id, speciesB);
    }
    if (speciesA.quality != speciesB.quality)
        return speciesA.quality > speciesB.quality;
    return static_cast<int16_t>(a.id) > static_cast<int16_t>(b.id);
}

// As on the other tabs, SceneBase gets no parent; the hub is held in m_pParentScene and serves as
// host for effects, panels and dialogs.
RandomGeneralNew::RandomGeneralNew(SceneBase* parent, CProject* project) : SceneBase(nullptr), m_pParentScene(parent) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_vAwards.clear();
    initScene();
}

RandomGeneralNew::~RandomGeneralNew() {
    // The effect's sequence ends here without its callback; its time actions take
    // their effects off the host as they stop.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    m_vAwards.clear();
}

CABase* RandomGeneralNew::layoutArea(int id) {
    return panelLayoutBase(*this, kStudioScene, 0, id);
}

// Makes the widget a child and hands its release to the recycle list, so a widget passed here must
// not be deleted by hand.
void RandomGeneralNew::keepChild(Component* c) {
    append(c);
    addToRecycleList(c);
}

// The label starts empty; its text comes from refresh, a tier update or the caller.
StringItem* RandomGeneralNew::keepText(int id, uint32_t colour, int font) {
    StringItem* label = newNormalValueString(layoutArea(id), "");
    label->setFrontColor(colour);
    label->setFontHeight(font);
    keepChild(label);
    return label;
}

void RandomGeneralNew::buildTexts() {
    m_pCurrencyCountText = newNormalValueString(layoutArea(kCurrencyBase), "");
    keepChild(m_pCurrencyCountText);
    m_pLetterCountText = newNormalValueString(layoutArea(kLetterBase), "");
    keepChild(m_pLetterCountText);
    m_pFreePriceText = keepText(kFreePriceBase, kDrawPriceColour, kFreePriceFont);
    m_pHundredPriceText = keepText(kHundredPriceBase, kDrawPriceColour, kDrawFont);
    m_pTenThousandPriceText = keepText(kTenThousandPriceBase, kDrawPriceColour, kDrawFont);
    m_pTenDrawPriceText = keepText(kTenDrawPriceBase, kDrawPriceColour, kDrawFont);
    m_pX2Label = keepText(kX2Base, kDrawPriceColour, kDrawFont);
    m_pX2Label->setSupportRichTxt(true);
    m_pX2Label->setString("X2");
    m_pX10Label = keepText(kX10Base, kDrawPriceColour, kDrawFont);
    m_pX10Label->setSupportRichTxt(true);
    m_pX10Label->setString("X10");

    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    // Character i of the string is drawn with glyph frame i, so the string and the index array
    // must keep the same order and length, 10.
    m_pGuaranteeDigits = new ImageText1(new std::string("0123456789"), glyphs,
                                        new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    if (CABase* area = layoutArea(kGuaranteeBase)) {
        // Moves the whole area up by 3 without changing its height: an area at y 100 and 20 high
        // gives a rectangle from 97 to 117.
        const int top = area->getY() - kGuaranteeLift;
        m_pGuaranteeDigits->SetDrawRect(
            orect(area->getX(), top, area->getX() + area->getWidth(), top + area->getHeight()));
    }
    m_pGuaranteeDigits->setAlign(ImageText::ALIGN_CENTER);
    m_pGuaranteeDigits->setFocusable(false);
    keepChild(m_pGuaranteeDigits);

    // Walks over the addresses of the members, so that each pointer can be both recognised, to
    // choose its layout id, and assigned.
    for (StringItem** status : {&m_pFreeStatusText, &m_pHundredStatusText, &m_pTenThousandStatusText}) {
        const int id = status == &m_pFreeStatusText      ? kFreeStatusBase
                       : status == &m_pHundredStatusText ? kHundredStatusBase
                                                         : kTenThousandStatusBase;
        *status = keepText(id, kDrawStatusColour, kDrawFont);
        (*status)->setAlign(1);
    }
}

void RandomGeneralNew::buildCurrencyIcons() {
    const std::pair<CSprite**, int> icons[] = {{&m_pHundredCurrencyIcon, kHundredIconBase},
                                               {&m_pTenThousandCurrencyIcon, kTenThousandIconBase},
                                               {&m_pTenDrawCurrencyIcon, kTenDrawIconBase}};
    // An icon whose sprite can't be copied stays null and is skipped, hence the null tests
    // wherever an icon's frame is set. If just the layout area is absent, the icon is kept without
    // being placed.
    for (const auto& [icon, id] : icons) {
        *icon = copyProjectSprite(getProject(), kCurrencyIconObject);
        if (*icon == nullptr)
            continue;
        (*icon)->setFocusable(false);
        if (CABase* area = layoutArea(id)) {
            (*icon)->setPosition(area->getX(), area->getY());
            (*icon)->setSize(area->getWidth(), area->getHeight());
        }
        keepChild(*icon);
    }
}

void RandomGeneralNew::buildActivityBanner() {
    m_pActivityText = newNormalValueString(layoutArea(kActivityBase), "");
    m_pActivityText->setSupportRichTxt(true);
    m_pActivityText->setFontHeight(kBannerFont);
    m_pActivityText->setAlign(1);
    keepChild(m_pActivityText);

    m_pGuaranteeFrame = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kGuaranteeFrameBase));
    if (m_pGuaranteeFrame != nullptr)
        m_pGuaranteeFrame->setFocusable(false);
    // The button leaves the scene for a child of its own, so that the banner's
    // re-append lifts it above the other children and a tap on it is its own click.
    m_pActivityButton = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kActivityButtonBase));
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pActivityButton != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        // Taking the button out of the placed list comes before keepChild, so that it isn't held
        // by the layout and by this screen's child list at once.
        placed.erase(std::remove(placed.begin(), placed.end(), m_pActivityButton), placed.end());
        getProject()->FreeFileRes(m_pActivityButton);
        m_pActivityButton->registerItemActionCallback(this, itemaction_selector(RandomGeneralNew::gotoBeautyAcitve));
        // The qualified name selects the member of Component itself, whatever a derived class
        // declares under that name.
        m_pActivityButton->Component::m_bClickable = true;
        m_pActivityButton->m_bPressEffect = false;
        m_pActivityButton->SetSubIndex(1);
        keepChild(m_pActivityButton);
    }
}

// The texts have to exist before refresh, which uses the count labels, the guarantee digits and
// the activity text without null tests. The sprites from the scene may be absent and are tested.
void RandomGeneralNew::initScene() {
    buildTexts();
    buildCurrencyIcons();
    buildActivityBanner();
    if (CABase* decoration = panelSceneSprite(*this, kStudioScene, kDecorationSprite))
        decoration->setFocusable(false);
    refresh();
}

// Parses the configuration string anew on each call, so a changed value takes effect at the next
// use.
int64_t RandomGeneralNew::conf(const char* key) {
    return TextUtil::strToInt(m_pConfigManager->getCommConf(key));
}

int64_t RandomGeneralNew::serverNow() const {
    return drawServerNow(*this);
}

// Updates the stocks, the ten-fold price, the guarantee counter and the banner. The prices and
// states of the three cool-down tiers are not touched here; they follow from handle when the
// server second changes.
void RandomGeneralNew::refresh() {
    m_pCurrencyCountText->setString(
        recruitDecimal(m_pCommData->getItemCount(ORVL::ITEM_SECOND_CURRENCY)).c_str());
    m_pLetterCountText->setString(getNumberText(m_pCommData->getItemCount(ORVL::ITEM_RECOMMEND_LETTER)).c_str());
    m_pTenDrawPriceText->setString(
        recruitDecimal(checkUseCnt(checkOnActive(RANDOM_TYPE_TEN_THOUSAND_TEN), RANDOM_TYPE_TEN_THOUSAND_TEN)).c_str());
    if (m_pTenDrawCurrencyIcon != nullptr)
        m_pTenDrawCurrencyIcon->SetSubIndex(checkUseMoney(RANDOM_TYPE_TEN_THOUSAND_TEN) ? 1 : 0);

    // Draws left to the next guaranteed ten-thousand draw; the frame alone when
    // none was drawn yet or the next one is guaranteed.
    const int64_t m3 = conf(ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_MUST3);
    const int64_t m6 = conf(ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_MUST6);
    const int64_t m10 = conf(ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_MUST10);
    // The number of ten-thousand draws counted so far; the [] adds a default entry when the
    // profile has none for this tier.
    const int64_t n = m_pCommData->m_stProfile.lotteryActs[ORVL::LOTTERY_SOUL_TEN_THOUSAND].guaranteeCount;
    int64_t left = 0;
    if (n > 0 && n < m10) {
        // Picks the first threshold above n and counts the draws up to and including the
        // guaranteed one. If the thresholds were 3, 6 and 10, n = 3 would give target 6 and left
        // 3, while n = 5 would give 0 because the next draw is the guaranteed one.
        const int64_t target = n < m3 ? m3 : n < m6 ? m6 : m10;
        left = n + 1 == target ? 0 : target - n;
    } else if (n > 0 && n >= m10) {
        // From the last threshold on, each tenth draw is guaranteed. If m10 were 10, n = 10 would
        // give r = 1 and left 10, n = 18 would give r = 9 and left 2, and n = 19 would give r = 0,
        // so the digits are hidden.
        const int64_t r = (n + 1 - m10) % 10;
        left = r == 0 ? 0 : 11 - r;
    }
    m_pGuaranteeDigits->setVisible(left != 0);
    if (left != 0)
        m_pGuaranteeDigits->setString(recruitDecimal(left).c_str());
    if (m_pGuaranteeFrame != nullptr)
        m_pGuaranteeFrame->SetSubIndex(left != 0 ? 0 : 1);
    refreshActive();
}

// Returns the id of the first open activity in table order and writes its type; with none open it
// returns 0 and leaves the type alone, so callers set it to 0 beforehand.
int32_t RandomGeneralNew::openActivity(int32_t& type) {
    for (const RecruitActivity& activity : kRecruitActivities) {
        const int32_t id = CBuisinessScene::checkChainActiveOpen(activity.type);
        if (id != 0) {
            type = activity.type;
            return id;
        }
    }
    return 0;
}

bool RandomGeneralNew::activityClaimed(int32_t activityId) {
    ORVL::TChainActiveCF row;
    m_pCommData->getChainActiveCf(activityId, row);
    // The profile is keyed by the row's activeId rather than by the id passed in. Reading through
    // [] adds a default entry for an activity that has no record yet.
    return m_pCommData->m_stProfile.chainActives[row.activeId].claimed;
}

void RandomGeneralNew::refreshActive() {
    // Removing and appending again moves the button to the end of the child list; the text
    // follows, so it ends up after the button it is written on.
    if (m_pActivityButton != nullptr) {
        remove(m_pActivityButton);
        append(m_pActivityButton);
    }
    remove(m_pActivityText);
    append(m_pActivityText);
    int32_t type = 0;
    // Until map 3, 4 is passed the activities aren't even looked up, and the banner is treated as
    // if none were open.
    const int32_t id = m_pCommData->isPassedMap(3, 4) ? openActivity(type) : 0;
    if (id == 0) {
        m_pActivityText->setString("");
        if (m_pActivityButton != nullptr)
            m_pActivityButton->setVisible(false);
        return;
    }
    // A claimed activity leaves banner and button as they stood.
    if (activityClaimed(id))
        return;
    for (const RecruitActivity& activity : kRecruitActivities) {
        if (activity.type != type)
            continue;
        const std::string banner = metaTag(kBannerFont, kBannerTitleColour) + activity.title +
                                   metaTag(kBannerFont, kBannerStateColour) + kBannerState;
        m_pActivityText->setString(banner.c_str());
    }
    if (m_pActivityButton != nullptr)
        m_pActivityButton->setVisible(true);
}

// Looks the activity up again at the press, since it may have closed after the banner was drawn;
// then nothing happens. An open one leads to its own sub-tab, a claimed one to sub-tab 0. The
// press counts as consumed in each case.
bool RandomGeneralNew::gotoBeautyAcitve(XAPPNode*, XAPPNode*) {
    if (!m_pCommData->isPassedMap(3, 4))
        return true;
    int32_t type = 0;
    const int32_t id = openActivity(type);
    if (id == 0)
        return true;
    int32_t subTab = 0;
    if (!activityClaimed(id)) {
        for (const RecruitActivity& activity : kRecruitActivities)
            if (activity.type == type)
                subTab = activity.subTab;
    }
    TScenePara para;
    para.arg = 0;
    para.arg2 = subTab;
    para.returnScene = 0;
    para.mode = 0;
    para.extra = nullptr;
    SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
    return true;
}

// Both ends of the window are inclusive, and the server's clock is used, so the device clock alone
// can't open an activity price. The single and ten-fold ten-thousand draws share one window.
bool RandomGeneralNew::checkOnActive(RandomType type) {
    const int64_t now = serverNow();
    switch (type) {
    case RANDOM_TYPE_HUNDRED:
        return conf(ORVLDef::HUNDRED_LOTTERY_ACTIVE_BEGIN) <= now && now <= conf(ORVLDef::HUNDRED_LOTTERY_ACTIVE_END);
    case RANDOM_TYPE_TEN_THOUSAND:
    case RANDOM_TYPE_TEN_THOUSAND_TEN:
        return conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_BEGIN) <= now &&
               now <= conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_END);
    }
    return false;
}

// Gives the number shown as the price. The ten-fold draw costs ten times the single item count
// during the activity, so 3 becomes 30, but has its own configured price outside it. The caller
// passes the activity state in, and so decides which of the two prices is meant.
int64_t RandomGeneralNew::checkUseCnt(bool active, RandomType type) {
    switch (type) {
    case RANDOM_TYPE_HUNDRED:
        return active ? conf(ORVLDef::HUNDRED_LOTTERY_ACTIVE_ITEM) : conf(ORVLDef::LOTTERY_HUNDRED_SOUL_YUANBAO);
    case RANDOM_TYPE_TEN_THOUSAND:
        return active ? conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_ITEM) : conf(ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_YUANBAO);
    case RANDOM_TYPE_TEN_THOUSAND_TEN:
        return active ? 10 * conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_ITEM)
                      : conf(ORVLDef::LOTTERY_TEN_THOUSAND_TEN_SOUL_DISCOUNT);
    }
    return 0;
}

// Tells whether the draw can be paid at all, with either currency alone. During the activity each
// currency has its own price; outside it one number serves for both.
bool RandomGeneralNew::checkUseItem(RandomType type) {
    const int64_t yuanbao = m_pCommData->getYuanBao(1);
    const int64_t items = m_pCommData->getItemCount(ORVL::ITEM_SECOND_CURRENCY);
    const bool active = checkOnActive(type);
    if (active) {
        switch (type) {
        case RANDOM_TYPE_HUNDRED:
            return yuanbao >= conf(ORVLDef::HUNDRED_LOTTERY_ACTIVE_SHELL_MONEY) ||
                   items >= conf(ORVLDef::HUNDRED_LOTTERY_ACTIVE_ITEM);
        case RANDOM_TYPE_TEN_THOUSAND:
            return yuanbao >= conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_SHELL_MONEY) ||
                   items >= conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_ITEM);
        case RANDOM_TYPE_TEN_THOUSAND_TEN:
            return items >= 10 * conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_ITEM) ||
                   yuanbao >= 10 * conf(ORVLDef::THOUSAND_LOTTERY_ACTIVE_SHELL_MONEY);
        }
        return false;
    }
    switch (type) {
    case RANDOM_TYPE_HUNDRED:
    case RANDOM_TYPE_TEN_THOUSAND:
    case RANDOM_TYPE_TEN_THOUSAND_TEN: {
        const int64_t price = checkUseCnt(false, type);
        // The two stocks are not added together: at a price of 300, holding 200 yuanbao and 200
        // items is not enough, while 300 of either is.
        return yuanbao >= price || items >= price;
    }
    }
    return false;
}

// True when the second-currency items don't cover the price, which switches the icon to frame 1.
// At a price of 5, holding 5 items gives false and 4 gives true. It doesn't say whether the
// yuanbao suffices; checkUseItem does that.
bool RandomGeneralNew::checkUseMoney(RandomType type) {
    switch (type) {
    case RANDOM_TYPE_HUNDRED:
    case RANDOM_TYPE_TEN_THOUSAND:
    case RANDOM_TYPE_TEN_THOUSAND_TEN:
        return m_pCommData->getItemCount(ORVL::ITEM_SECOND_CURRENCY) < checkUseCnt(checkOnActive(type), type);
    }
    return true;
}

// Runs each frame, but each of the three updates returns early until the server second changes, so
// the configuration and labels are worked through about once a second.
void RandomGeneralNew::handle(float dt) {
    SceneBase::handle(dt);
    refreshFreeTime();
    refreshMoneyTime();
    refreshBigMoneyTime();
}

void RandomGeneralNew::refreshFreeTime() {
    const int32_t now = recruitClamp32(serverNow());
    if (now == m_nFreeSecond)
        return;
    m_nFreeSecond = now;
    auto& acts = m_pCommData->m_stProfile.lotteryActs;
    const int64_t limit = conf(ORVLDef::LOTTERY_SOUL_CD_FREE_TIMES);
    auto present = acts.find(ORVL::LOTTERY_SOUL_TEN);
    const int64_t used = present != acts.end() ? present->second.freeUsed : 0;
    // The daily limit is tested before the cool-down: with a limit of 5, 5 used draws end the day
    // even if the waiting time is over, while with 2 used the cool-down decides.
    if (used >= limit) {
        m_nFreeState = FREE_DRAW_USED_UP;
        m_pFreeStatusText->setString("今日免费已用完");
        m_pFreePriceText->setString("X1");
        return;
    }
    // The sum is formed in 64 bits and clamped only for getCountDownTime, so a late draw time plus
    // a long interval can't overflow.
    const int64_t target =
        int64_t{acts[ORVL::LOTTERY_SOUL_TEN].lastDrawTime} + conf(ORVLDef::LOTTERY_SOUL_CD_FREE_INTERVAL);
    bool finished = false;
    const std::string left = getCountDownTime(recruitClamp32(target), now, finished);
    if (finished) {
        m_nFreeState = FREE_DRAW_READY;
        m_pFreeStatusText->setString(recruitFreeText(used, limit).c_str());
        m_pFreePriceText->setString("免费");
    } else {
        m_nFreeState = FREE_DRAW_COOLING;
        m_pFreePriceText->setString("X1");
        m_pFreeStatusText->setString((left + "后免费").c_str());
    }
}

void RandomGeneralNew::refreshMoneyTime() {
    refreshPaidTier(ORVL::LOTTERY_SOUL_HUNDRED, ORVLDef::LOTTERY_TEN_THOUSAND_CD_PAY_INTERVAL,
                    ORVLDef::LOTTERY_TEN_THOUSAND_CD_PAY_TIMES, RANDOM_TYPE_HUNDRED, m_nHundredSecond, m_nHundredState,
                    m_pHundredPriceText, m_pHundredStatusText, m_pHundredCurrencyIcon);
}

void RandomGeneralNew::refreshBigMoneyTime() {
    refreshPaidTier(ORVL::LOTTERY_SOUL_TEN_THOUSAND, ORVLDef::LOTTERY_SOUL_CD_PAY_INTERVAL,
                    ORVLDef::LOTTERY_SOUL_CD_PAY_TIMES, RANDOM_TYPE_TEN_THOUSAND, m_nTenThousandSecond,
                    m_nTenThousandState, m_pTenThousandPriceText, m_pTenThousandStatusText,
                    m_pTenThousandCurrencyIcon);
}

// The paid tiers have no used-up state: the day's count is only shown, and a
// finished cool-down always offers the free draw.
void RandomGeneralNew::refreshPaidTier(int32_t entry, const char* intervalKey, const char* timesKey, RandomType type,
                                       int32_t& second, int32_t& state, StringItem* price, StringItem* status,
                                       CSprite* icon) {
    // The hundred and ten-thousand tiers share this body; second, state and the widgets come in
    // from the caller, so each tier keeps its own once-a-second gate and state.
    const int32_t now = recruitClamp32(serverNow());
    if (now == second)
        return;
    second = now;
    auto& acts = m_pCommData->m_stProfile.lotteryActs;
    const int64_t target = int64_t{acts[entry].lastDrawTime} + conf(intervalKey);
    const int64_t limit = conf(timesKey);
    auto present = acts.find(entry);
    const int64_t count = present != acts.end() ? present->second.cdPayUsed : 0;
    bool finished = false;
    const std::string left = getCountDownTime(recruitClamp32(target), now, finished);
    if (finished) {
        state = FREE_DRAW_READY;
        price->setString("免费");
        status->setString(recruitFreeText(count, limit).c_str());
    } else {
        // While cooling, the price is worked out afresh each second, so the start or end of an
        // activity window shows without a refresh.
        state = FREE_DRAW_COOLING;
        price->setString(("X" + recruitDecimal(checkUseCnt(checkOnActive(type), type))).c_str());
        status->setString((left + "后免费").c_str());
    }
    // Set in both states and outside the price branch, so the icon also follows a change in the
    // item stock within about a second.
    if (icon != nullptr)
        icon->SetSubIndex(checkUseMoney(type) ? 1 : 0);
}

bool RandomGeneralNew::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void RandomGeneralNew::showNotify() {
    SceneBase::showNotify();
    queueDailyProfileQuery(*this);
    // Asks the server to set up the draw data when the profile doesn't have it yet. The screen
    // doesn't wait for this and refreshes with what it holds.
    if (m_pCommData->m_stProfile.lotterySoulInited == 0) {
        ORVL::TIniLotterySoulDataParamIn in;
        queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_INIT_LOTTERY_SOUL, in, false);
    }
    m_pCommData->loadWorldMsg();
    refresh();
}

void RandomGeneralNew::hideNotify() {
    SceneBase::hideNotify();
}

bool RandomGeneralNew::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this || getScene() == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kFreeSprite: {
        playClickSound();
        const auto& acts = m_pCommData->m_stProfile.lotteryActs;
        auto soul = acts.find(ORVL::LOTTERY_SOUL);
        const int64_t used = soul != acts.end() ? soul->second.freeUsed : 0;
        // A free draw needs both a use left today and the state READY from the last tick. Failing
        // that, one recommendation letter pays, and without a letter only the toast appears.
        if (used < conf(ORVLDef::LOTTERY_SOUL_CD_FREE_TIMES) && m_nFreeState == FREE_DRAW_READY)
            sendRandomGeneralRequest(CMD_NEW_LOTTERY_SOUL_1, true);
        else if (m_pCommData->getItemCount(ORVL::ITEM_RECOMMEND_LETTER) >= 1)
            sendRandomGeneralRequest(CMD_NEW_LOTTERY_SOUL_1, false);
        else
            Toast::show(kLettersShort, false, kToastSeconds, 0.0f);
        return true;
    }
    case kHundredSprite:
    case kTenThousandSprite: {
        playClickSound();
        const bool hundred = sprite->m_nType == kHundredSprite;
        const int cmd = hundred ? CMD_NEW_LOTTERY_SOUL_2 : CMD_NEW_LOTTERY_SOUL_3;
        // A finished cool-down is spent before any currency is looked at, so a ready tier sends a
        // free draw even when the player could pay.
        if ((hundred ? m_nHundredState : m_nTenThousandState) == FREE_DRAW_READY)
            sendRandomGeneralRequest(cmd, true);
        else if (checkUseItem(hundred ? RANDOM_TYPE_HUNDRED : RANDOM_TYPE_TEN_THOUSAND))
            sendRandomGeneralRequest(cmd, false);
        else
            showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, kYuanbaoShort, m_pParentScene);
        return true;
    }
    case kTenDrawSprite:
        playClickSound();
        // The ten-fold draw has no free form, so it goes straight to the payment check, and then
        // either to the request or to the recharge dialog.
        if (checkUseItem(RANDOM_TYPE_TEN_THOUSAND_TEN))
            sendRandomGeneralRequest(CMD_NEW_LOTTERY_SOUL_4, false);
        else
            showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, kYuanbaoShort, m_pParentScene);
        return true;
    default:
        return false;
    }
}

// The press changes nothing here: the screen follows the reply.
void RandomGeneralNew::sendRandomGeneralRequest(int cmd, bool useFree) {
    ORVL::TTenLotterySoulParamIn in;
    in.free = useFree;
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, cmd, in, true);
}

void RandomGeneralNew::showError(int code) {
    showErrorDialog(code);
}

bool RandomGeneralNew::execute(int event, void* payload) {
    // SceneBase sees the event first. Of the rest, only network replies matter here, and one
    // without a payload is refused before the cast.
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY)
        return true;
    if (payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    switch (notify->cmd) {
    case CMD_PROFILE_DB:
        if (notify->code == 0)
            refresh();
        else
            showError(notify->code);
        break;
    case CMD_NEW_LOTTERY_SOUL_1:
    case CMD_NEW_LOTTERY_SOUL_2:
    case CMD_NEW_LOTTERY_SOUL_3:
    case CMD_NEW_LOTTERY_SOUL_4:
        if (notify->code == 0)
            playFullScreenAnim(notify->reply);
        else
            showError(notify->code);
        break;
    case CMD_TRANSFER_FAILED:
        showError(notify->code);
        // The count belongs to the hub, not to this screen, and the test against 0 keeps a failure
        // that arrives with no lock held from making it negative.
        if (m_pParentScene != nullptr && m_pParentScene->m_nInputLockCount > 0)
            --m_pParentScene->m_nInputLockCount;
        break;
    default:
        break;
    }
    return true;
}

void RandomGeneralNew::playFullScreenAnim(void* reply) {
    // Paired with the decrement in animPlayOverCallback, so each path through this method must end
    // in an action that calls it.
    ++m_nInputLockCount;
    m_vAwards.clear();
    ORVL::TTenLotterySoulParamOut out;
    auto* frame = static_cast<OrvlProtocol*>(reply);
    try {
        // An absent reply is decoded as an empty string. An exception is logged and swallowed
        // here, so the animation still runs and the lock taken above is still released.
        decodeReply(frame != nullptr ? frame->stPacks.stCallRpcFunSC.data : std::string(), out);
    } catch (const std::exception& e) {
        appLog("RandomGeneralNew: the draw reply does not decode (%s); no generals are shown\n", e.what());
    }
    for (const ORVL::TItemChangeLog& change : out.itemChanges) {
        // Entries of other kinds are left out, so the award list holds generals alone.
        if (std::find(std::begin(kGeneralGainedKinds), std::end(kGeneralGainedKinds), change.aux0) ==
            std::end(kGeneralGainedKinds))
            continue;
        ORVL::TAwardCF award;
        award.type = ORVL::AWARD_PET;
        // Item 20345 becomes species 345. The subtraction is done in 64 bits and clamped, so an
        // extreme item id can't wrap around.
        award.id = recruitClamp32(int64_t{change.itemId} - kGeneralItemBase);
        award.count = change.changeCount;
        m_vAwards.push_back(award);
    }

    // The effects are placed on the hub, so they are not confined to this tab; without a hub this
    // screen carries them itself.
    Component* host = m_pParentScene != nullptr ? static_cast<Component*>(m_pParentScene) : this;
    CCArray* effects = CCArray::create();
    if (CAction* a = copyProjectAction(getProject(), kEffectAObject, 0)) {
        a->setFocusable(false);
        a->resetAction();
        a->StartAnim(false);
        // The enlargement is taken about the middle of the effect, so the centre has to be set
        // from its width and height.
        a->setScaleCenter(a->getWidth() / 2, a->getHeight() / 2);
        a->setScale(kEffectAScale);
        opoint at(kEffectAX, kEffectAY);
        effects->addObject(TimeAction::create(a->GetActionTotalTimeOfSecond(), host, a, &at, true));
    }
    if (CAction* b = copyProjectAction(getProject(), kEffectBObject, 0)) {
        b->setFocusable(false);
        b->resetAction();
        b->StartAnim(false);
        b->setShowPriority(kEffectBPriority);
        opoint at(kEffectBX, kEffectBY);
        effects->addObject(TimeAction::create(b->GetActionTotalTimeOfSecond(), host, b, &at, true));
    }
    CCFiniteTimeAction* played = nullptr;
    // The spawn plays both effects at once and lasts as long as the longer one. With neither
    // effect available it stays null, and the sequence below consists of the callback alone.
    if (effects->count() > 0)
        played = CCSpawn::create(effects);
    CCFiniteTimeAction* done = CCCallFunc::create(this, callfunc_selector(RandomGeneralNew::animPlayOverCallback));
    // The sequence runs on this screen although the effects sit on the host, so the destructor can
    // stop it by naming this as target, and the callback can't reach a destroyed object.
    runAction(played != nullptr ? static_cast<CCAction*>(CCSequence::create(played, done, nullptr))
                                : static_cast<CCAction*>(CCSequence::create(done, nullptr)));
}

// The awards are handed over before refresh and the unlock, so input stays locked until the panel
// has been asked for and the counts are up to date.
void RandomGeneralNew::animPlayOverCallback() {
    showAwardPanel();
    refresh();
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

void RandomGeneralNew::showAwardPanel() {
    // A single general gets the open-box display. Several are sorted by sortAward for the list
    // panel, which is also asked for with an empty list, as after a reply that didn't decode.
    if (m_vAwards.size() == 1) {
        if (DrawHost* host = drawHostOf(m_pParentScene, "showOpenBox"))
            host->showOpenBox(m_vAwards);
    } else {
        if (!m_vAwards.empty())
            std::sort(m_vAwards.begin(), m_vAwards.end(), sortAward);
        if (DrawHost* host = drawHostOf(m_pParentScene, "showAwardsPanel"))
            host->showAwardsPanel(m_vAwards);
    }
    // Cleared even when no host was found, so the awards of one draw can't show up after the next.
    m_vAwards.clear();
}

} // namespace tessel
