/*
 * Runs the charm boxing screen, where the player spends items or yuanbao, or a free turn, to raise
 * charm. The constructor loads the layout and builds the widgets, and refresh fills them from the
 * player model and configuration. A tap queues a request; its reply reaches execute, which starts
 * the boxing animation and stores the gain, and NotifyActionEnd then redraws the numbers and
 * announces the result. Meanwhile handle keeps the event banner and the free-turn countdown
 * current. The parent scene's input lock count is raised when the animation starts and lowered
 * when it ends.
 */
#include "RandomBeauty.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>

#include "CAction.h"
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
#include "EnergyBar.h"
#include "CBuisinessScene.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace random_beauty {
const int kFontHeight = 16;
const int kBarFontHeight = 14;
const uint32_t kGreen = 0xFF00FF00;
const int kItemIconSprite = 1606;
const int kGoldIconSprite = 537;
const int kBarBackSprite = 411;
const int kBarFillSprite = 407;
const int kDecorSprite = 751;
const int kRuhuaSprite = 197;
const int kQiuxiangSprite = 198;
// Chain kinds passed to checkChainActiveOpen; updateBanner and gotoBeautyAcitve both ask for the
// charm chain first.
const int kCharmChain = 2;
const int kBoxingChain = 1;
// Sent as arg2 when a tap on the banner opens SCENE_BUISINESS.
const int32_t kEventCharmTab = 10;
const int32_t kEventBoxingTab = 9;
// The spaces leave room for the icon drawn over the line: the Ruhua item line has
// ten, every other cost line eleven.
const char kCostInYuanbao[] = "消耗           X";
const char kCostInRuhuaItems[] = "消耗          X";
const char kCostInItems[] = "消耗           X";
const char kFree[] = "    免费    ";

void setBoxingText(StringItem* label, const std::string& text) {
    if (label != nullptr)
        label->setString(text.c_str());
}

void showIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

// Item counts are 64-bit but the number text is made from an int; a count past the int range stays
// at its limit instead of wrapping to a wrong or negative number.
int clampedInt(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

int32_t commConfInt(ConfigManager& config, const char* key) {
    return TextUtil::strToInt(config.getCommConf(key));
}

// A cost line: the item icon and the items, or the yuanbao icon and their price.
void costLine(StringItem* text, CAction* itemIcon, CAction* goldIcon, int64_t held, int64_t need, int64_t price,
              const char* itemsText) {
    // It is all or nothing: one item short and the whole need is priced in yuanbao, not just the
    // shortfall. With need 10 and price 20, holding 9 shows 200 yuanbao, while holding 10 shows 10
    // items.
    const bool tooFew = held < need;
    showIf(itemIcon, !tooFew);
    showIf(goldIcon, tooFew);
    // Both come from the configuration: a product past the 64-bit range is held at its end.
    int64_t cost = 0;
    if (__builtin_mul_overflow(price, need, &cost))
        cost = (price < 0) != (need < 0) ? INT64_MIN : INT64_MAX;
    setBoxingText(text, tooFew ? kCostInYuanbao + std::to_string(cost) : itemsText + std::to_string(need));
}

// Layout element id (layer 0) of the screen's studio scene; null (logged) when missing.
CABase* layoutOf(RandomBeauty& scene, int id) {
    return panelLayoutBase(scene, RandomBeauty::kStudioScene, 0, id);
}

// Appended to the screen, which owns it; nothing for null.
void own(RandomBeauty& scene, Component* c) {
    if (c == nullptr)
        return;
    scene.append(c);
    scene.addToRecycleList(c);
}

// A value label on layout element id, owned by the screen.
StringItem* valueLabel(RandomBeauty& scene, int id, const std::string& text) {
    StringItem* label = newNormalValueString(layoutOf(scene, id), text);
    own(scene, label);
    return label;
}
} // namespace random_beauty

// A turn is free when the profile has no entry for this lottery, or when its freeLeft is 0 or
// less. A freeLeft of 1 or more means the turn is paid for. The tip check, the cost line, the
// request count and the countdown all rely on this one test.
bool randomBeautyFreeBoxing(const CommData& data) {
    const auto& acts = data.m_stProfile.lotteryActs;
    auto it = acts.find(ORVL::LOTTERY_BOXING_RUHUA);
    return it == acts.end() || it->second.freeLeft < 1;
}

std::string randomBeautyEventTimeText(int64_t secondsLeft) {
    // A moment already past shows as zero rather than as negative fields. For example, 90061
    // seconds is 1 day, then 01, 01 and 01.
    const int64_t left = std::max<int64_t>(0, secondsLeft);
    char text[96];
    std::snprintf(text, sizeof text, "%lld天%02d：%02d：%02d", static_cast<long long>(left / 86400),
                  static_cast<int>(left % 86400 / 3600), static_cast<int>(left % 3600 / 60),
                  static_cast<int>(left % 60));
    return text;
}

// Static, so it can be asked while no boxing screen exists; it therefore takes the model and
// configuration from the panel helpers instead of members. If either is missing the answer is no
// tip.
bool RandomBeauty::checkRandomBeautyNeedTip() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return false;
    return config->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false) && randomBeautyFreeBoxing(*data);
}

RandomBeauty::RandomBeauty(SceneBase* parent, CProject* project) : SceneBase(nullptr), m_pParentScene(parent) {
    // The project has to be set before initScene, whose steps copy their sprites and actions from
    // getProject().
    setProject(project);
    // A copy of its own: the buttons' looks change on this screen only.
    loadMapScene(kStudioScene, true);
    initScene();
}

RandomBeauty::~RandomBeauty() {
    // The animation was never put on the recycle list, so it is detached and freed here. After the
    // first boxing it is normally still held, because NotifyActionEnd only detaches it.
    if (m_pBoxingAnim != nullptr) {
        remove(m_pBoxingAnim);
        delete m_pBoxingAnim;
    }
}

void RandomBeauty::initScene() {
    initButtons();
    initCharmBar();
    initCostIcons();
    initEventBanner();
    // Has to come last: refresh uses m_pCharmBar without a null test and writes into the labels
    // and icons made by the steps above.
    refresh();
}

void RandomBeauty::initButtons() {
    CProject* project = getProject();
    // Gives a component the bounds of a layout element; if either is missing, the component keeps
    // the bounds it has.
    auto place = [&](Component* c, int id) {
        if (CABase* b = random_beauty::layoutOf(*this, id); c != nullptr && b != nullptr)
            c->initBound(b);
    };
    // Two looping decorations: actions 0 and 1 of the sprite go to layout elements 4 and 5. They
    // cannot take focus, and one that fails to copy is left out.
    for (int i = 0; i < 2; ++i) {
        CAction* decor = copyProjectAction(project, random_beauty::kDecorSprite, i);
        if (decor == nullptr)
            continue;
        place(decor, 4 + i);
        decor->setIntValue(0, 4 + i);
        decor->setFocusable(false);
        random_beauty::own(*this, decor);
        decor->StartAnim(true);
    }
    auto button = [&](int sprite, int id) {
        CSprite* b = copyProjectSprite(project, sprite);
        if (b == nullptr)
            return b;
        place(b, id);
        // The layout id doubles as the button's tag: itemAction reads int value 0 to tell which
        // button was pressed, so the ids used here must match its cases.
        b->setIntValue(0, id);
        b->Component::m_bClickable = true;
        b->setActionListener(this);
        random_beauty::own(*this, b);
        return b;
    };
    // Cost labels start empty and get their text from refresh. The dx moves the label sideways
    // from its layout element; the icons in initCostIcons are placed from the element itself, so
    // changing one offset shifts text and icon against each other.
    auto costText = [&](int id, int dx) {
        StringItem* label = random_beauty::valueLabel(*this, id, "");
        label->setPosition(label->getX() + dx, label->getY());
        label->setFontHeight(random_beauty::kFontHeight);
        label->setAlign(1);
        return label;
    };
    m_pRuhuaButton = button(random_beauty::kRuhuaSprite, kRuhuaTag);
    m_pRuhuaCostText = costText(21, -10);
    m_pTenCostText = costText(23, -10);
    m_pQiuxiangButton = button(random_beauty::kQiuxiangSprite, kQiuxiangTag);
    m_pQiuxiangCostText = costText(22, 0);
    m_pItemCountText = random_beauty::valueLabel(*this, 12, "");
    m_pGoldText = random_beauty::valueLabel(*this, 11, "");
    // The charm gain captions come straight from the configuration and are written once; no member
    // keeps them, so refresh does not touch them.
    for (const auto& [id, key] : {std::pair<int, const char*>{9, ORVLDef::RUHUA_BOX_GETLOVER},
                                  std::pair<int, const char*>{10, ORVLDef::QIUXIANG_BOX_GETLOVER}}) {
        StringItem* charm =
            newNormalKeyString(random_beauty::layoutOf(*this, id), "魅力+" + m_pConfigManager->getCommConf(key));
        charm->setAlign(1);
        random_beauty::own(*this, charm);
    }
    m_pCharmLevelText = random_beauty::valueLabel(*this, 14, "");
}

void RandomBeauty::initCharmBar() {
    CProject* project = getProject();
    // Created without conditions because refresh dereferences it. If layout element 7 is missing,
    // the bar only goes without its size and position.
    m_pCharmBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, random_beauty::kBarBackSprite);
    images.m_pBar = panelProjectSprite(project, random_beauty::kBarFillSprite);
    m_pCharmBar->setImages(images);
    if (CABase* b = random_beauty::layoutOf(*this, 7)) {
        m_pCharmBar->setBarSize(b->getWidth(), b->getHeight(), 0, 0, 0);
        m_pCharmBar->setPosition(b->getX(), b->getY());
    }
    m_pCharmBar->setValTextVisible(true);
    m_pCharmBar->setValTextAlign(VALTEXT_CENTER);
    m_pCharmBar->m_nValTextFontHeight = random_beauty::kBarFontHeight;
    m_pCharmBar->setValTextColor(0xFFFFFFFF);
    random_beauty::own(*this, m_pCharmBar);
}

void RandomBeauty::initCostIcons() {
    // Places an icon at an offset from a cost label's layout element. A null result is allowed,
    // since showIf ignores null.
    auto icon = [&](int sprite, int id, int dx, int dy) {
        CAction* a = copyProjectAction(getProject(), sprite, 0);
        if (a == nullptr)
            return a;
        if (CABase* b = random_beauty::layoutOf(*this, id))
            a->setPosition(b->getX() + dx, b->getY() + dy);
        a->setFocusable(false);
        random_beauty::own(*this, a);
        return a;
    };
    // Each cost line gets an item icon and a yuanbao icon at nearly the same spot; costLine shows
    // one and hides the other, and refresh hides both when no price applies.
    m_pRuhuaItemIcon = icon(random_beauty::kItemIconSprite, 21, 63, -4);
    m_pRuhuaGoldIcon = icon(random_beauty::kGoldIconSprite, 21, 50, -2);
    m_pQiuxiangItemIcon = icon(random_beauty::kItemIconSprite, 22, 67, -5);
    m_pQiuxiangGoldIcon = icon(random_beauty::kGoldIconSprite, 22, 55, -2);
    m_pTenItemIcon = icon(random_beauty::kItemIconSprite, 23, 55, -5);
    m_pTenGoldIcon = icon(random_beauty::kGoldIconSprite, 23, 45, -2);
}

void RandomBeauty::initEventBanner() {
    m_pFreeCountdownText = random_beauty::valueLabel(*this, 24, "");
    m_pFreeCountdownText->setAlign(1);
    // Banner labels start hidden and stay so until updateBanner finds an event to show. A colour
    // of 0 leaves the label's own colour alone.
    auto banner = [&](int id, const char* text, uint32_t colour) {
        StringItem* label = random_beauty::valueLabel(*this, id, text);
        label->setFontHeight(random_beauty::kFontHeight);
        if (colour != 0)
            label->setFrontColor(colour);
        label->setAlign(1);
        label->setVisible(false);
        return label;
    };
    m_pEventTitleText = banner(25, "练拳得大礼", 0);
    m_pEventLeftLabel = banner(26, "剩余时间", random_beauty::kGreen);
    m_pEventCountdownText = banner(27, "0天00:00:00", random_beauty::kGreen);

    // This sprite and the ten-times button below belong to the loaded layout, so they are not
    // passed to own(). Their taps arrive through their own callbacks and not through itemAction.
    m_pEventSprite = panelLayoutBase(*this, kStudioScene, 1, kEventSprite);
    if (m_pEventSprite != nullptr) {
        if (auto* sprite = dynamic_cast<CSprite*>(m_pEventSprite))
            sprite->m_bPressEffect = false;
        m_pEventSprite->setVisible(false);
        m_pEventSprite->registerItemActionCallback(this, itemaction_selector(RandomBeauty::gotoBeautyAcitve));
    }
    m_pTenButton = panelSceneSprite(*this, kStudioScene, kTenSprite);
    if (m_pTenButton != nullptr)
        m_pTenButton->registerItemActionCallback(this, itemaction_selector(RandomBeauty::loverMakeTenItemAction));
}

void RandomBeauty::refresh() {
    CommData& data = *m_pCommData;
    ConfigManager& config = *m_pConfigManager;
    // The price of a single item; costLine multiplies it by the number needed.
    const int64_t price = data.getSalePrice(data.getSaleId(ORVL::ITEM_BOXING, 1), 1);
    const int64_t items = data.getItemCount(ORVL::ITEM_BOXING);
    const int64_t ruhua = random_beauty::commConfInt(config, ORVLDef::RUHUA_BOX_COST);
    const int64_t qiuxiang = random_beauty::commConfInt(config, ORVLDef::QIUXIANG_BOX_COST);

    random_beauty::setBoxingText(m_pCharmLevelText, "Lv" + std::to_string(data.m_stProfile.charmLvl));
    m_pCharmBar->setMaxAndCurVal(data.m_stProfileBrief.nextCharmLevelValue, data.m_stProfile.charmExp);
    // Has to follow setMaxAndCurVal, so that the text is made from the new values.
    m_pCharmBar->updateValText();
    random_beauty::setBoxingText(m_pGoldText, std::to_string(data.getYuanBao(1)));
    random_beauty::setBoxingText(m_pItemCountText, getNumberText(random_beauty::clampedInt(items)));

    // A free turn has no price, so both icons go and the text says free; otherwise costLine picks
    // the icon again.
    if (randomBeautyFreeBoxing(data)) {
        random_beauty::showIf(m_pRuhuaItemIcon, false);
        random_beauty::showIf(m_pRuhuaGoldIcon, false);
        random_beauty::setBoxingText(m_pRuhuaCostText, random_beauty::kFree);
    } else {
        random_beauty::costLine(m_pRuhuaCostText, m_pRuhuaItemIcon, m_pRuhuaGoldIcon, items, ruhua, price,
                                random_beauty::kCostInRuhuaItems);
    }
    random_beauty::costLine(m_pQiuxiangCostText, m_pQiuxiangItemIcon, m_pQiuxiangGoldIcon, items, qiuxiang, price,
                            random_beauty::kCostInItems);

    int32_t level = 0, limit = 0;
    std::string message;
    // Fills level and message as well as giving the answer: level goes into the locked text below,
    // and message into the toast of loverMakeTenItemAction.
    const bool ten = data.checkVipPrivilege(kTenPrivilege, level, message, limit);
    if (m_pTenButton != nullptr) {
        // Sub-index 0 is the usable look and 2 the locked one. The locked button loses its press
        // effect but keeps its callback, so a tap still explains what is required.
        m_pTenButton->SetSubIndex(ten ? 0 : 2);
        if (auto* sprite = dynamic_cast<CSprite*>(m_pTenButton))
            sprite->m_bPressEffect = ten;
    }
    // Ten turns cost ten times the single price, so 3 items become 30. The configured value is a
    // 32-bit number held in 64 bits, so the product cannot overflow.
    if (ten) {
        random_beauty::costLine(m_pTenCostText, m_pTenItemIcon, m_pTenGoldIcon, items, 10 * qiuxiang, price,
                                random_beauty::kCostInItems);
    } else {
        random_beauty::showIf(m_pTenItemIcon, false);
        random_beauty::showIf(m_pTenGoldIcon, false);
        random_beauty::setBoxingText(m_pTenCostText, "    VIP" + std::to_string(level) + "方可使用");
    }
    // The tab dots are redrawn with the screen, since a turn just taken may have changed whether
    // one is free. Without a suitable parent this logs a line on each refresh.
    if (DrawHost* host = drawHostOf(m_pParentScene, "refershTabFlag"))
        host->refershTabFlag();
}

// Both boxing commands share this parameter type. The count is 10 for ten turns, 1 for a paid turn
// and 0 for a free one; the replies meet again in one case of execute.
void RandomBeauty::sendRandomBeautyRequest(int cmd, int count) {
    ORVL::TUpgradeMLByQiuxiangParamIn in;
    in.drawCount = count;
    queueSceneRequest(*this, cmd, in, true, false);
}

bool RandomBeauty::itemAction(Component* source, Component* item) {
    // The base class gets the tap first, and what it handles goes no further. Sources that are not
    // sprites, or carry another tag, are reported as not handled.
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->getIntValue(0)) {
    case kQiuxiangTag:
        sendRandomBeautyRequest(CMD_RANDOM_BEAUTY_BOXING, 1);
        break;
    case kRuhuaTag:
        // No check holds a request back for want of items: the cost line shows what is spent.
        sendRandomBeautyRequest(CMD_RANDOM_BEAUTY_BOXING_BY_ITEM, randomBeautyFreeBoxing(*m_pCommData) ? 0 : 1);
        break;
    default:
        return false;
    }
    return true;
}

bool RandomBeauty::loverMakeTenItemAction(XAPPNode*, XAPPNode*) {
    // The privilege is checked again at the tap, so the request does not depend on how the button
    // looked at the last refresh. Without it, the message filled in by the check is shown and
    // nothing is sent.
    int32_t level = 0, limit = 0;
    std::string message;
    if (m_pCommData->checkVipPrivilege(kTenPrivilege, level, message, limit))
        sendRandomBeautyRequest(CMD_RANDOM_BEAUTY_BOXING, 10);
    else
        Toast::show(message, false, 2.0f, 0.0f);
    return true;
}

// True when the player has at least one beauty in state 2 or 3 whose listRank is no higher than
// that of kBannerBeauty; an equal rank counts. Without one, neither event is offered, in the
// banner or on a tap.
bool RandomBeauty::hasQualifyingBeauty() const {
    ORVL::TBeautyCF bound;
    m_pCommData->getBeautyCF(kBannerBeauty, bound);
    for (const auto& entry : m_pCommData->m_stLoginData.beauties) {
        const ORVL::TBeautyDb& beauty = entry.second.beauty;
        ORVL::TBeautyCF row;
        m_pCommData->getBeautyCF(entry.first, row);
        if (row.listRank <= bound.listRank && (beauty.state == 2 || beauty.state == 3))
            return true;
    }
    return false;
}

bool RandomBeauty::chainClaimed(int32_t activityId) const {
    const auto& states = m_pCommData->m_stProfile.chainActives;
    auto it = states.find(activityId);
    return it != states.end() && it->second.claimed;
}

// Picks the event to advertise, and hides the banner when there is none. With a qualifying beauty
// and an open charm chain, only the charm chain is considered: once claimed, it hides the banner
// without falling back to boxing.
void RandomBeauty::updateBanner() {
    const bool qualifying = hasQualifyingBeauty();
    const bool open = m_pConfigManager->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false);
    ORVL::TChainActiveCF row;
    bool shown = false;
    // The result is used as the activity id, with 0 meaning that no such chain is open.
    const int32_t charmEvent = CBuisinessScene::checkChainActiveOpen(random_beauty::kCharmChain);
    if (qualifying && charmEvent != 0) {
        m_pCommData->getChainActiveCf(charmEvent, row);
        if (!chainClaimed(charmEvent)) {
            shown = true;
            if (m_pEventSprite != nullptr)
                m_pEventSprite->SetSubIndex(0);
            random_beauty::setBoxingText(m_pEventTitleText, "升魅力得大礼");
        }
    } else {
        const int32_t boxingEvent = CBuisinessScene::checkChainActiveOpen(random_beauty::kBoxingChain);
        m_pCommData->getChainActiveCf(boxingEvent, row);
        if (qualifying && open && !chainClaimed(boxingEvent)) {
            shown = true;
            if (m_pEventSprite != nullptr)
                m_pEventSprite->SetSubIndex(1);
            random_beauty::setBoxingText(m_pEventTitleText, "练拳得大礼");
        }
    }
    // An activity without stored state counts as not claimed.
    shown = shown && row.activeId != 0 && !chainClaimed(row.activeId);
    // Title, caption, countdown and sprite are switched together, so no part of the banner is left
    // behind when an event ends.
    for (Component* c : {static_cast<Component*>(m_pEventTitleText), static_cast<Component*>(m_pEventLeftLabel),
                         static_cast<Component*>(m_pEventCountdownText), static_cast<Component*>(m_pEventSprite)})
        random_beauty::showIf(c, shown);
    if (!shown)
        return;
    // In timeMode 1 closeTime is a point in time; in timeMode 2 it is a span counted from
    // createTime, so 604800 ends seven days after it. The sum is widened to 64 bits first. With
    // other modes the end stays 0, and the countdown reads zero.
    int64_t end = 0;
    if (row.timeMode == 1)
        end = row.closeTime;
    else if (row.timeMode == 2)
        end = int64_t{row.closeTime} + m_pCommData->m_stProfile.createTime;
    random_beauty::setBoxingText(m_pEventCountdownText, randomBeautyEventTimeText(end - drawServerNow(*this)));
}

bool RandomBeauty::gotoBeautyAcitve(XAPPNode*, XAPPNode*) {
    // The choice is made afresh instead of being remembered from updateBanner, which runs about
    // once a second, so an event may have closed or been claimed since. If none fits, the tap is
    // consumed and no scene opens.
    const bool qualifying = hasQualifyingBeauty();
    TScenePara para;
    const int32_t charmEvent = CBuisinessScene::checkChainActiveOpen(random_beauty::kCharmChain);
    if (qualifying && charmEvent != 0 && !chainClaimed(charmEvent)) {
        para.arg2 = random_beauty::kEventCharmTab;
        SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
        return true;
    }
    const int32_t boxingEvent = CBuisinessScene::checkChainActiveOpen(random_beauty::kBoxingChain);
    if (qualifying && m_pConfigManager->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false) && boxingEvent != 0 &&
        !chainClaimed(boxingEvent)) {
        para.arg2 = random_beauty::kEventBoxingTab;
        SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
    }
    return true;
}

void RandomBeauty::updateFreeCountdown() {
    if (randomBeautyFreeBoxing(*m_pCommData))
        return;
    const int64_t now = drawServerNow(*this);
    // Called on every handle step, but the text changes once a second, so repeated calls within
    // the same second stop here.
    if (now == m_nLastCountdownSecond)
        return;
    m_nLastCountdownSecond = now;
    const time_t t = static_cast<time_t>(now);
    struct tm local = {};
    localtime_r(&t, &local);
    // Seconds to the next local midnight, in the device's time zone but by server time. At
    // 22:30:15, 81015 seconds have passed and 5385 are left, shown as 1:29:45; midnight itself
    // gives 24:00:00.
    const int left = 86400 - (3600 * local.tm_hour + 60 * local.tm_min + local.tm_sec);
    char text[64];
    std::snprintf(text, sizeof text, "%d:%02d:%02d后免费", left / 3600, left % 3600 / 60, left % 60);
    random_beauty::setBoxingText(m_pFreeCountdownText, text);
}

void RandomBeauty::handle(float dt) {
    SceneBase::handle(dt);
    m_fTickAccumulator += dt;
    // The banner check walks the beauties and asks for the open chains, so it runs about once a
    // second and not on each step. Resetting to zero drops any surplus, which a coarse refresh
    // like this can bear.
    if (m_fTickAccumulator > 0.9999f) {
        m_fTickAccumulator = 0.0f;
        updateBanner();
    }
    updateFreeCountdown();
}

bool RandomBeauty::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void RandomBeauty::hideNotify() {
    SceneBase::hideNotify();
}

void RandomBeauty::showMap(const TScenePara*) {}

void RandomBeauty::showNotify() {
    SceneBase::showNotify();
    // Queuing does not wait for an answer; the refresh below draws the model as it stands now.
    queueDailyProfileQuery(*this);
    refresh();
}

void RandomBeauty::showRandomBeautyAnim() {
    // The previous animation is still held after it has ended, so it must be detached and freed
    // before the pointer is replaced.
    if (m_pBoxingAnim != nullptr) {
        remove(m_pBoxingAnim);
        delete m_pBoxingAnim;
        m_pBoxingAnim = nullptr;
    }
    m_pBoxingAnim = copyProjectAction(getProject(), kBoxingAnimation, 0);
    if (m_pBoxingAnim == nullptr)
        return;
    // Counter, limit and frame are reset so that it plays exactly once from the start; the
    // listener then brings its end to NotifyActionEnd, where the result is shown.
    m_pBoxingAnim->m_nPlayedTimes = 0;
    m_pBoxingAnim->m_nPlayTimes = 1;
    m_pBoxingAnim->resetAction();
    m_pBoxingAnim->SetSubIndex(0);
    m_pBoxingAnim->setActionChangeListener(this);
    m_pBoxingAnim->setPosition(0, 0);
    append(m_pBoxingAnim);
    m_pBoxingAnim->StartAnim(false);
    if (m_pParentScene != nullptr)
        ++m_pParentScene->m_nInputLockCount;
}

void RandomBeauty::NotifyActionEnd(Component* c) {
    // Other animations on this screen end here too; they go to the base class and must not touch
    // the result or the lock.
    if (c == nullptr || c != m_pBoxingAnim) {
        SceneBase::NotifyActionEnd(c);
        return;
    }
    // Kept until the next boxing or the destructor.
    remove(m_pBoxingAnim);
    // The boxing reply itself triggers no refresh in execute, so the new counts and charm appear
    // only now, together with the result.
    refresh();
    if (m_nCharmLevelUp != 0)
        showCharmUpdatePanel(m_pParentScene);
    else
        Toast::show("魅力增加" + std::to_string(m_nCharmGain), false, 2.0f, 0.0f);
    // The test for more than zero keeps the count from turning negative if it has already been
    // cleared.
    if (m_pParentScene != nullptr && m_pParentScene->m_nInputLockCount > 0)
        --m_pParentScene->m_nInputLockCount;
}

void RandomBeauty::showError(int code) {
    showErrorDialog(code);
}

bool RandomBeauty::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // Events other than a network reply, and replies without a payload, also return true, as does
    // the end of the function: nothing is reported as unhandled.
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return true;
    auto* notify = static_cast<TTransNotify*>(payload);
    switch (notify->cmd) {
    case CMD_TRANSFER_FAILED:
        // handled is set only on the failure paths, where this screen shows the error itself; a
        // successful reply leaves the flag as it was.
        notify->handled = true;
        showError(notify->code);
        break;
    case CMD_PROFILE_DB:
        if (notify->code != 0) {
            notify->handled = true;
            showError(notify->code);
        } else {
            refresh();
        }
        break;
    case CMD_RANDOM_BEAUTY_BOXING:
    case CMD_RANDOM_BEAUTY_BOXING_BY_ITEM: {
        if (notify->code != 0) {
            notify->handled = true;
            showError(notify->code);
            break;
        }
        showRandomBeautyAnim();
        // The charm gained and the level-up flag are not kept by the model: read from the reply.
        ORVL::TUpgradeMLByRuhuaParamOut out;
        // Cleared before decoding so that an earlier turn's result cannot show up again. If the
        // reply is missing or does not decode, both stay 0, and the animation ends with a gain of
        // 0 and no level-up panel.
        m_nCharmGain = 0;
        m_nCharmLevelUp = 0;
        try {
            if (notify->reply == nullptr)
                throw std::runtime_error("no reply frame");
            decodeReply(notify->reply->stPacks.stCallRpcFunSC.data, out);
            m_nCharmGain = out.aux4;
            m_nCharmLevelUp = out.aux5;
        } catch (const std::exception& e) {
            appLog("RandomBeauty: the boxing reply of command %d does not decode: %s\n", notify->cmd, e.what());
        }
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace tessel
