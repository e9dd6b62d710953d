/*
 * Draws the card panel from the player model and turns its taps into purchase requests. The
 * constructor loads the studio scene before init places the texts, because their bounds come from
 * that scene's elements. After that, show and a successful purchase reply both go through update,
 * which reads the days, prices and balance afresh and keeps no copy. A tap reaches buyAction
 * through itemAction, and the answer comes back later through execute. The owner may be null: the
 * model and the request queue are then reached through the panel helpers instead.
 */
#include "CWeekMonthPanel.h"

#include <cstdint>
#include <map>
#include <string>

#include "CABase.h"
#include "CCActionEase.h"
#include "CCActionMove.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace cweekmonthpanel {

const int kDaysElement = 0;
const int kWeekPriceElement = 1;
const int kMonthPriceElement = 2;
const int kYuanBaoElement = 3;
const int kDaysTextDrop = 2;
const int kGlyphs = 10;
const int kSaleShopType = 1;
const int kSlideTag = 305;
const float kToastSeconds = 2.0f;
const int kCodeNoYuanBao = 402;

// Builds one number display from the glyph sprite and appends it to the panel. Entry i of the
// action array belongs to character i of "0123456789", so the string, the array and kGlyphs must
// stay the same length. If the layout has no such element, the text is still made and returned,
// just without bounds.
ImageText* digits(CWeekMonthPanel& panel, int element) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(panel.getProject(), CWeekMonthPanel::kDigitsObject));
    int* actions = new int[kGlyphs];
    for (int i = 0; i < kGlyphs; ++i)
        actions[i] = i;
    auto* text = new ImageText(new std::string("0123456789"), glyphs, actions, kGlyphs);
    if (CABase* area = panelLayoutBase(panel, CWeekMonthPanel::kStudioScene, 0, element))
        text->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    text->setFocusable(false);
    panel.append(text);
    return text;
}

// The digits draw no sign: a negative amount from the server shows as 0, with a log line.
std::string amountText(int32_t value, const char* what) {
    if (value < 0) {
        appLog("CWeekMonthPanel: %s %d is negative; 0 is shown\n", what, value);
        return "0";
    }
    return std::to_string(value);
}

// An item the model can't find, or a missing model, gives price 0 rather than an error.
int32_t cardPrice(CommData* data, int32_t itemId) {
    ORVL::TItemInfoCF item;
    return data != nullptr && data->getItemInbfoCF(itemId, item) == 1 ? item.yuanBaoPrice : 0;
}

} // namespace cweekmonthpanel

CWeekMonthPanel::CWeekMonthPanel(CProject* project, SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CWeekMonthPanel::~CWeekMonthPanel() {
    // The children are detached first, so the panel holds no pointer to a text while the texts are
    // deleted.
    removeAll();
    delete m_pDaysText;
    delete m_pWeekPriceDigits;
    delete m_pMonthPriceDigits;
    delete m_pYuanBaoDigits;
}

void CWeekMonthPanel::init() {
    using namespace cweekmonthpanel;
    m_pDaysText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kDaysElement), "");
    m_pDaysText->setPosition(m_pDaysText->getX(), m_pDaysText->getY() + kDaysTextDrop);
    append(m_pDaysText);
    m_pWeekPriceDigits = digits(*this, kWeekPriceElement);
    m_pMonthPriceDigits = digits(*this, kMonthPriceElement);
    m_pYuanBaoDigits = digits(*this, kYuanBaoElement);
}

void CWeekMonthPanel::show() {
    m_bOpen = true;
    if (m_pOwner == nullptr)
        return;
    showCentredOn(*this, *m_pOwner);
    update();
    // A slide still running from an earlier show is stopped first. Both are relative moves, so
    // together they would carry the panel past the centre.
    stopActionByTag(cweekmonthpanel::kSlideTag);
    const int width = getWidth();
    // This overrides the centred x that showCentredOn set and keeps its y. With an owner 800 wide
    // and a panel 400 wide, the panel starts at -400 and moves by 400 + 200 = 600, ending at x
    // 200, which is centred.
    setPosition(-width, getY());
    CCAction* slide = CCEaseExponentialOut::create(
        CCMoveBy::create(kSlideSeconds, opoint(width + (m_pOwner->getWidth() - width) / 2, 0)));
    slide->setTag(cweekmonthpanel::kSlideTag);
    runAction(slide);
}

void CWeekMonthPanel::hide() {
    m_bOpen = false;
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

void CWeekMonthPanel::update() {
    using namespace cweekmonthpanel;
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : panelCommData();
    const int32_t days = data != nullptr ? data->getSuperCardLastDays() : 0;
    // One day is taken off the model's count before it is shown: 8 reads as "7天", while 1 and 0
    // both read as not bought.
    m_pDaysText->setString(days > 1 ? (std::to_string(days - 1) + "天").c_str() : "未购买");
    m_pWeekPriceDigits->setString(amountText(cardPrice(data, kWeekCardItem), "week card price").c_str());
    m_pMonthPriceDigits->setString(amountText(cardPrice(data, kMonthCardItem), "month card price").c_str());
    m_pYuanBaoDigits->setString(amountText(data != nullptr ? data->m_stLoginData.yuanBao : 0, "yuanBao").c_str());
}

void CWeekMonthPanel::buyAction(SuperCardType type) {
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    ORVL::TBuySaleItemParamIn in;
    // The request names a sale, not an item, so the card's item id is first mapped to its sale id
    // within shop type 1.
    in.saleId =
        data->getSaleId(type == SUPER_CARD_MONTH ? kMonthCardItem : kWeekCardItem, cweekmonthpanel::kSaleShopType);
    in.count = 1;
    in.isSuperCard = 1;
    if (m_pOwner != nullptr)
        queueSceneRequest(*m_pOwner, CMD_BUY_ITEM, in, true, false);
    else
        queueHostRequest(CMD_BUY_ITEM, in, true);
}

// Returning true marks the tap as handled. Only sprites of this panel's own layout are matched;
// the sprite's number picks the action.
bool CWeekMonthPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kCloseSprite:
        hide();
        return true;
    case kWeekSprite:
        buyAction(SUPER_CARD_WEEK);
        return true;
    case kMonthSprite:
        buyAction(SUPER_CARD_MONTH);
        return true;
    case kVipSprite: {
        TScenePara para;
        para.arg = 1;
        SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
        return true;
    }
    default:
        return false;
    }
}

bool CWeekMonthPanel::execute(int event, void* payload) {
    using namespace cweekmonthpanel;
    // The cast result is read only after the event test below has passed, since other events may
    // carry another payload type.
    const auto* notify = static_cast<const TTransNotify*>(payload);
    if (event != EVENT_NET_REPLY || notify == nullptr || notify->cmd != CMD_BUY_ITEM)
        return false;
    if (notify->code == 0) {
        update();
        Toast::show("少侠，您的超值卡购买成功，记得每日领取哦!", false, kToastSeconds, 0.0f);
    } else if (notify->code == kCodeNoYuanBao) {
        Toast::show("少侠，您的基础元宝不足，记得要先充值哦!", false, kToastSeconds, 0.0f);
    } else {
        std::string text;
        getErrMsg(notify->code, text);
        Toast::show(text, false, kToastSeconds, 0.0f);
    }
    // False even for a handled reply, so the caller can still pass it on to others.
    return false;
}

} // namespace tessel
