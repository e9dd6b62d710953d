/*
 * Offers to refill one of two resources, using a held item or buying one when none is held. init()
 * builds the widgets once, and update() fills them from CommData each time the panel is shown. It
 * also stores the held count and sale entry that sendResume later puts in the request. Both action
 * buttons lead to the same handler, which closes the panel and sends the command for its type. The
 * reply is handled in executeMsg, which uses no state of the panel.
 */
#include "CAddItemPanel.h"

#include <algorithm>
#include <map>
#include <string>

#include "CAction.h"
#include "CMap.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "CommandTable.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "CCActionAppearance.h"
#include "CCActionComposite.h"
#include "CCActionTransform.h"
#include "ProtocolTransfer.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kAlignLeft = 0;
const int kAlignCentre = 1;
const int kHintDrop = 50;
const int kHintFont = 16;
const int kSaleMarkOffset = 5;
const uint32_t kCountDownColour = 0xFFFF0000u;
const float kOpenSeconds = 0.3f;
const float kToastSeconds = 2.0f;
// The same kind is passed to getSaleId for the discount check and for the prices, so the sale mark
// and the amounts shown come from the same shop entry.
const int32_t kShopKind = 1;

// Layout 0 elements the texts and the icon sit on.
enum { kRecoverBase = 0, kCostKeyBase = 1, kCostBase = 2, kIconBase = 3, kHeldKeyBase = 4, kHeldBase = 5,
       kNameBase = 6, kDescBase = 7, kPriceBase = 8, kSaleTimeBase = 9 };
// Layer 1 sprites: the title, the two action buttons, close, and the three
// backings update switches.
enum { kTitleSprite = 1, kBuyUseSprite = 2, kUseSprite = 3, kUseCostSprite = 4, kCloseSprite = 7,
       kFullPriceSprite = 8, kCountDownSprite = 9 };

StringItem* addLabel(CAddItemPanel& panel, StringItem* label, int align) {
    label->setAlign(align);
    panel.append(label);
    return label;
}

void setShown(CABase* element, bool shown) {
    if (element != nullptr)
        element->setVisible(shown);
}

// The shop entry of that sale id; false without one.
bool saleEntry(const CommData& data, int32_t saleId, ORVL::TSaleItemCF& out) {
    // getSaleCf fills this local map, so the entry is copied out before the map goes away. When
    // the id is not found, out stays as it was.
    std::map<int32_t, ORVL::TSaleItemCF> sales;
    data.getSaleCf(sales);
    auto it = sales.find(saleId);
    if (it == sales.end())
        return false;
    out = it->second;
    return true;
}

// The start belongs to the discount, the end does not: for 100 to 200, second 100 counts and
// second 200 no longer does.
bool discountRunning(const ORVL::TSaleItemCF& entry, int32_t now) {
    return entry.discountStart <= now && now < entry.discountEnd;
}

} // namespace

CAddItemPanel::CAddItemPanel(CProject* project, SceneBase* host, int type)
    : CommonPopPanel(host), m_pScene(host), m_nType(type) {
    // init() depends on both the project and the loaded scene, so it comes last.
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CAddItemPanel::~CAddItemPanel() {
    // Everything is detached first, then the widgets created in init() are deleted; those that
    // could not be made are null, which delete accepts. The title, button and other layout sprites
    // belong to the scene and are left out of the list.
    removeAll();
    for (Component* own : std::initializer_list<Component*>{
             m_pIcon, m_pSaleMark, m_pRecoverText, m_pHintText, m_pCostKeyText, m_pCostText, m_pHeldKeyText,
             m_pHeldText, m_pNameText, m_pDescText, m_pPriceText, m_pSaleTimeText})
        delete own;
}

CABase* CAddItemPanel::layoutSprite(int type) {
    return panelSceneSprite(*this, kStudioScene, type);
}

void CAddItemPanel::init() {
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pRecoverText = addLabel(*this, newNormalValueString(base(kRecoverBase), ""), kAlignCentre);
    m_pHintText = addLabel(*this, newNormalValueString(base(kRecoverBase), ""), kAlignCentre);
    // The hint has no layout element of its own: it is created on that of the recovery text and
    // moved 50 down.
    m_pHintText->setY(m_pHintText->getY() + kHintDrop);
    m_pHintText->setFontHeight(kHintFont);
    m_pCostKeyText = addLabel(*this, newNormalKeyString(base(kCostKeyBase), ""), kAlignLeft);
    m_pCostText = addLabel(*this, newNormalValueString(base(kCostBase), ""), kAlignCentre);
    m_pHeldKeyText = addLabel(*this, newNormalKeyString(base(kHeldKeyBase), "持有数"), kAlignLeft);
    m_pHeldText = addLabel(*this, newNormalValueString(base(kHeldBase), ""), kAlignLeft);
    m_pNameText = addLabel(*this, newNormalKeyString(base(kNameBase), ""), kAlignCentre);
    m_pDescText = addLabel(*this, newNormalValueString(base(kDescBase), ""), kAlignCentre);
    m_pPriceText = addLabel(*this, newNormalValueString(base(kPriceBase), ""), kAlignLeft);
    m_pSaleTimeText = addLabel(*this, newNormalValueString(base(kSaleTimeBase), ""), kAlignCentre);
    m_pSaleTimeText->setFrontColor(kCountDownColour);

    CABase* iconBase = base(kIconBase);
    const int iconX = iconBase != nullptr ? iconBase->getX() : 0;
    const int iconY = iconBase != nullptr ? iconBase->getY() : 0;
    // The item id doubles as the number of the icon's action, so the picture follows the panel's
    // type.
    m_pIcon = copyProjectAction(getProject(), kIconSprite, refillItem());
    if (m_pIcon != nullptr) {
        m_pIcon->setPosition(iconX, iconY);
        append(m_pIcon);
    }
    m_pSaleMark = copyProjectAction(getProject(), kSaleMarkSprite, 0);
    if (m_pSaleMark != nullptr) {
        // Shifted 5 left and up from the icon: an icon at (100, 80) puts the mark at (95, 75). It
        // stays hidden until update() finds a discount.
        m_pSaleMark->setPosition(iconX - kSaleMarkOffset, iconY - kSaleMarkOffset);
        m_pSaleMark->setVisible(false);
        append(m_pSaleMark);
    }

    m_pTitleSprite = dynamic_cast<CSprite*>(layoutSprite(kTitleSprite));
    if (m_pTitleSprite != nullptr)
        m_pTitleSprite->setFocusable(false);
    m_pUseButton = dynamic_cast<CSprite*>(layoutSprite(kUseSprite));
    if (m_pUseButton != nullptr)
        m_pUseButton->registerItemActionCallback(this, itemaction_selector(CAddItemPanel::useBaoZiItemAction));
    m_pBuyUseButton = dynamic_cast<CSprite*>(layoutSprite(kBuyUseSprite));
    if (m_pBuyUseButton != nullptr)
        m_pBuyUseButton->registerItemActionCallback(this, itemaction_selector(CAddItemPanel::useYuanBaoItemAction));
    if (CABase* close = layoutSprite(kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CAddItemPanel::closeItemAction));
}

void CAddItemPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
    update();
    setScaleCenter(getWidth() / 2, getHeight() / 2);
    setScale(0.0f);
    runAction(CCSpawn::createWithTwoActions(CCFadeIn::create(kOpenSeconds), CCScaleTo::create(kOpenSeconds, 1.0f)));
}

void CAddItemPanel::hide() {
    if (m_pScene != nullptr)
        removeFromPopups(m_pScene);
}

// True if the item has a shop entry whose discount covers the current server time. A missing
// scene, missing data or missing entry all give false.
bool CAddItemPanel::checkOnSale(int32_t itemId) {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return false;
    ORVL::TSaleItemCF entry;
    return saleEntry(*data, data->getSaleId(itemId, kShopKind), entry) && discountRunning(entry, data->getServerNow());
}

void CAddItemPanel::update() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const int32_t item = refillItem();
    ORVL::TItemInfoCF info;
    // This entry supplies the description and the sale id sent with the request. It is found
    // through the item's param18, whereas the prices below use the entry from getSaleId.
    if (data->getItemInbfoCF(item, info) != 0)
        saleEntry(*data, info.param18, m_stSaleItem); // unchanged without an entry
    const bool onSale = checkOnSale(item);
    if (m_pSaleMark != nullptr)
        m_pSaleMark->setVisible(onSale);
    ConfigManager* config = panelConfig();
    m_pNameText->setString(config != nullptr ? config->getCommItemName(ORVL::AWARD_ITEM, item).c_str() : "");
    m_pDescText->setString(m_stSaleItem.description.c_str());

    // A negative count is treated as none held. The stored value also decides in sendResume
    // whether the request asks to buy.
    m_nHeldCount = std::max<int32_t>(0, data->getItemCount(item));
    // Centring and the text "1" are restored each time, because the discount branch below may have
    // left the label left-aligned with a price in it.
    m_pCostText->setAlign(kAlignCentre);
    m_pCostText->setString("1");
    m_pHeldText->setString(std::to_string(m_nHeldCount).c_str());

    // The entry the player would buy from, for the full and the current price.
    ORVL::TSaleItemCF shop;
    // Without a shop entry the struct keeps its default values.
    saleEntry(*data, data->getSaleId(item, kShopKind), shop);
    const int32_t now = data->getServerNow();
    CABase* useCost = layoutSprite(kUseCostSprite);
    CABase* fullPrice = layoutSprite(kFullPriceSprite);
    CABase* countDown = layoutSprite(kCountDownSprite);
    const bool lacking = m_nHeldCount < 1;
    // The full price and the countdown appear only when the player has to buy and a discount is
    // running. A player who holds the item sees the normal cost line even during a sale; just the
    // sale mark on the icon shows then.
    if (lacking && onSale) {
        m_pCostKeyText->setString("    原价");
        m_pCostText->setAlign(kAlignLeft);
        m_pCostText->setString(std::to_string(shop.price).c_str());
        setShown(useCost, false);
        if (fullPrice != nullptr) {
            fullPrice->setScaleX(1.0f);
            if (CMap* layer = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr) {
                auto& placed = layer->m_vPlaced;
                auto it = std::find(placed.begin(), placed.end(), fullPrice);
                // Moves the one element to the end and keeps the order of the others: a, F, b, c
                // becomes a, b, c, F. If it is already last, nothing changes.
                if (it != placed.end())
                    std::rotate(it, it + 1, placed.end()); // drawn last, over the cost line
            }
            fullPrice->setVisible(true);
        }
        // Splits the remaining seconds, each step taking off the larger units. For 93784 seconds:
        // 1 day leaves 7384, 2 hours leave 184, which is 3 minutes; the last 4 seconds are
        // dropped. The cast comes before the subtraction so that it is done in 64 bits.
        const int64_t left = static_cast<int64_t>(shop.discountEnd) - now;
        const int64_t days = left / 86400;
        const int64_t hours = (left - days * 86400) / 3600;
        const int64_t minutes = (left - days * 86400 - hours * 3600) / 60;
        const std::string text = "打折销售，剩余" + std::to_string(days) + "天" + std::to_string(hours) + "时" +
                                 std::to_string(minutes) + "分";
        m_pSaleTimeText->setFrontColor(kCountDownColour);
        m_pSaleTimeText->setString(text.c_str());
        setShown(countDown, true);
    } else {
        // Resets everything the other branch may have set, since update() can run again after the
        // discount has ended or the item has been obtained.
        m_pCostKeyText->setString("使用消耗");
        m_pSaleTimeText->setString("");
        setShown(useCost, true);
        setShown(fullPrice, false);
        setShown(countDown, false);
    }
    // The two buttons exclude each other: one for a held item, the other when one must be bought.
    setShown(m_pUseButton, !lacking);
    setShown(m_pBuyUseButton, lacking);

    // Type 0 is the vitality panel; any other value is treated as energy, as in
    // useBaoZiItemAction.
    const bool energy = m_nType != 0;
    if (m_pTitleSprite != nullptr)
        m_pTitleSprite->SetSubIndex(energy ? 1 : 0);
    m_pRecoverText->setString(energy ? "精力每2小时恢复1点，通关可恢复" : "体力每20分钟可以恢复1点");
    m_pHintText->setString(energy ? "可通过使用九花玉露快速恢复" : "可通过使用大力肉包快速恢复");

    if (lacking) {
        // The amount to pay is the discount price while the discount runs, otherwise the full
        // price. With an item in hand the label is hidden, as nothing is bought.
        const int32_t price = discountRunning(shop, now) ? shop.discountPrice : shop.price;
        m_pPriceText->setString(std::to_string(price).c_str());
        m_pPriceText->setVisible(true);
    } else {
        m_pPriceText->setVisible(false);
    }
}

// Both commands carry the same two values in different structs. buyIfLacking is 1 when no item was
// held at the last update(), so the count on the panel decides and is not read again here. Any
// command other than CMD_RESUME_VIT takes the energy form. Without a scene nothing is sent.
void CAddItemPanel::sendResume(int cmd) {
    if (m_pScene == nullptr)
        return;
    if (cmd == CMD_RESUME_VIT) {
        ORVL::TUseResumeVitItemParamIn in;
        in.saleId = m_stSaleItem.saleId;
        in.buyIfLacking = m_nHeldCount < 1 ? 1 : 0;
        queueSceneRequest(*m_pScene, cmd, in, true, false);
    } else {
        ORVL::TUseResumeEnergyItemParamIn in;
        in.saleId = m_stSaleItem.saleId;
        in.buyIfLacking = m_nHeldCount < 1 ? 1 : 0;
        queueSceneRequest(*m_pScene, cmd, in, true, false);
    }
}

void CAddItemPanel::sendAddVitMsg() {
    sendResume(CMD_RESUME_VIT);
}

void CAddItemPanel::sendAddJingLiMsg() {
    sendResume(CMD_RESUME_ENERGY);
}

// The panel closes at once and does not wait for the reply, so the outcome has to be shown
// elsewhere, by executeMsg.
bool CAddItemPanel::useBaoZiItemAction(XAPPNode*, XAPPNode*) {
    hide();
    if (m_nType != 0)
        sendAddJingLiMsg();
    else
        sendAddVitMsg();
    return true;
}

// Buying needs no path of its own: the button shows when nothing is held, and sendResume then sets
// buyIfLacking.
bool CAddItemPanel::useYuanBaoItemAction(XAPPNode* source, XAPPNode* item) {
    return useBaoZiItemAction(source, item);
}

bool CAddItemPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

// Returns 0 for a message that is not one of the two resume replies, leaving it to others, and 1
// once it is dealt with. notify must point to a TTransNotify, as it is cast without a check.
int CAddItemPanel::executeMsg(int, void* notify, SceneBase* host) {
    if (notify == nullptr)
        return 0;
    const auto& reply = *static_cast<TTransNotify*>(notify);
    if (reply.cmd != CMD_RESUME_VIT && reply.cmd != CMD_RESUME_ENERGY)
        return 0;
    if (reply.code != 0) {
        if (host != nullptr) {
            host->showErrorDialog(reply.code);
        }
        return 1;
    }
    CommData* data = host != nullptr ? host->m_pCommData : panelCommData();
    const bool vit = reply.cmd == CMD_RESUME_VIT;
    // The amount gained is read from CommData and not from the reply, so the result has to be
    // stored there before this runs. Each command has its own field; without data the toast says
    // 0.
    const int32_t gain = data == nullptr ? 0 : (vit ? data->m_nResumeVitResult : data->m_nResumeEnergyResult);
    Toast::show("恭喜您增加了" + std::to_string(gain) + (vit ? "点体力" : "点精力"), false, kToastSeconds, 0.0f);
    return 1;
}

} // namespace tessel
