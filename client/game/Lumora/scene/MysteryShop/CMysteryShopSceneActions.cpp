// The mystery shop's buttons, the refresh and purchase pre-checks, the requests
// 201, 218 and 202, the detail panels of a cell's goods and the reply table.
#include "CMysteryShopScene.h"

#include <string>

#include "AwardDetail.h"
#include "CMysteryShopItem.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "ProtocolTransfer.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "TextUtil.h"
#include "Toast.h"

namespace tessel {

namespace cmysteryshopsceneactions {
// Both the refresh pre-check and the purchase pre-check put this text on the recharge dialog; the
// other texts here go to the toast.
const char* const kNoIngots = "当前元宝数量不足，是否去充值！";
const char* const kNoGems = "少侠，您的侠令不足，请先去典当!";
const char* const kRenewed = "少侠，货物已经刷新了哦！";
const char* const kNoCards = "少侠您持有的刷新符不足";
const char* const kNoSuperCards = "少侠您持有的高级刷新符不足";
const char* const kBought = "少侠物品购买成功!";
const char* const kBuyNoGems = "少侠您持有的侠令不足";
// A refresh answered with this code leaves the screen as it is and shows no toast. For a purchase
// the code has no branch of its own and takes the general error text.
const int32_t kStoredStatus = 1040;
// One code with three texts: onReply picks the refresh card, the super card or the gem wording by
// the command that was answered.
const int32_t kShortStatus = 111;
} // namespace cmysteryshopsceneactions

bool CMysteryShopScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // A tap counts here just when the scene itself is the item. A sprite reported for another
    // component, such as a cell of the list, is left unhandled so that its sprite number can't be
    // mistaken for one of the scene's buttons.
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kBackSprite:
        returnItemAction();
        return true;
    case kExchangeSprite:
        getRubyItemAction();
        return true;
    case kRefreshSprite:
        refreshItemAction();
        return true;
    case kSuperRefreshSprite:
        superRefreshItemAction();
        return true;
    case kHelpSprite:
        symposiumHelpItemAction();
        return true;
    default:
        return false;
    }
}

// Cards are tried first, then ingots. With a need of 2, one card held and a card price of 20, 1 <
// 2 sends the check on to the ingots, and a balance below 2 * 20 = 40 is refused. Need and price
// are 64-bit, so a price of INT32_MAX doesn't wrap when multiplied.
bool CMysteryShopScene::canPayRefresh(const char* key, int32_t card) {
    const int64_t need = TextUtil::strToInt(m_pConfigManager->getCommConf(key));
    if (m_pCommData->getItemCount(card) >= need)
        return true;
    const auto& items = m_pCommData->m_stConfData.itemInfos;
    auto row = items.find(card);
    // A card without a configuration row counts as price 0, so the product below is 0 and any
    // balance from 0 up passes.
    const int64_t unit = row != items.end() ? row->second.yuanBaoPrice : 0;
    // The ingots pay every card of the refresh, not only the missing ones.
    if (m_pCommData->getYuanBao(1) < need * unit) {
        // The dialog is opened here, so a caller has nothing left to tell the player on false and
        // just sends no request.
        showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, cmysteryshopsceneactions::kNoIngots, this);
        return false;
    }
    return true;
}

void CMysteryShopScene::refreshItemAction() {
    if (canPayRefresh(ORVLDef::MYSTIC_SHOP_REFRESH_CONSUME_NUM, kRefreshCard))
        queryMysteryShop(false, false);
}

void CMysteryShopScene::superRefreshItemAction() {
    if (canPayRefresh(ORVLDef::MYSTIC_SHOP_SUPER_REFRESH_CONSUME_NUM, kSuperRefreshCard))
        queryMysteryShop(false, true);
}

void CMysteryShopScene::getRubyItemAction() {
    SceneManager::getInstance()->showScene(SCENE_EXCHANGE, nullptr, true);
}

void CMysteryShopScene::returnItemAction() {
    SceneManager::getInstance()->backScene(nullptr);
}

void CMysteryShopScene::symposiumHelpItemAction() {
    showFaqPanel(this, static_cast<FaqUrlTag>(kHelpTopic));
}

// The two refreshes share one parameter record and differ by command. The buttons pass autoRefresh
// false, which travels as 0.
void CMysteryShopScene::queryMysteryShop(bool autoRefresh, bool super) {
    ORVL::TGetMysticShopItemListParamIn in;
    in.autoRefresh = autoRefresh ? 1 : 0;
    queueSceneRequest(*this, super ? CMD_SUPER_REFRESH_MYSTERY_SHOP : CMD_REFRESH_MYSTERY_SHOP, in, true, true);
}

void CMysteryShopScene::buyShopItem(CMysteryShopItem* cell) {
    if (cell == nullptr)
        return;
    // Held by value, so the price checked and the award requested below belong to the same offer
    // whatever happens to the cell.
    const ORVL::TMysticShopItemDB offer = cell->getItemData();
    if (offer.priceType == CMysteryShopItem::kIngotCurrency) {
        // The comparison is strict: a balance equal to the price buys, and a price of 0 or less
        // passes with nothing held.
        if (m_pCommData->getYuanBao(1) < offer.price) {
            showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, cmysteryshopsceneactions::kNoIngots, this);
            return;
        }
    } else if (m_pCommData->m_stProfile.tokenCount < offer.price) {
        Toast::showText(cmysteryshopsceneactions::kNoGems);
        return;
    }
    requestBuy(cell->getItemIndex(), offer);
}

// The slot comes from the cell, the award id and count from the offer it shows; the price isn't
// part of the request.
void CMysteryShopScene::requestBuy(int slot, const ORVL::TMysticShopItemDB& offer) {
    ORVL::TBuyMysticShopItemParamIn in;
    in.slot = slot;
    in.awardId = offer.awardId;
    in.count = offer.count;
    queueSceneRequest(*this, CMD_BUY_MYSTERY_ITEM, in, true, true);
}

void CMysteryShopScene::processSelItem(CMysteryShopItem* cell) {
    if (cell == nullptr)
        return;
    openAwardDetail(this, cell->getAwardData(),
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
}

bool CMysteryShopScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The payload is read as a notify record after the event kind and the null check above; for
    // another event it may be of another type.
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_REFRESH_MYSTERY_SHOP && notify.cmd != CMD_SUPER_REFRESH_MYSTERY_SHOP &&
        notify.cmd != CMD_BUY_MYSTERY_ITEM)
        return false;
    onReply(notify.cmd, notify.code);
    return true;
}

void CMysteryShopScene::onReply(int cmd, int code) {
    namespace k = cmysteryshopsceneactions;
    if (code == 0) {
        // The seen marker follows the normal refresh alone; a super refresh redraws the goods but
        // leaves the marker as it was.
        if (cmd == CMD_REFRESH_MYSTERY_SHOP)
            storeSeenRefresh();
        if (cmd == CMD_BUY_MYSTERY_ITEM)
            m_pCommData->m_nStampBuyStatus = 0;
        refreshHasNums();
        // New goods are shown from the top of the list, while after a purchase the player stays at
        // the row they had scrolled to.
        refreshList(cmd != CMD_BUY_MYSTERY_ITEM);
        Toast::showText(cmd == CMD_BUY_MYSTERY_ITEM ? k::kBought : k::kRenewed);
        return;
    }
    // This must come before the general error text at the end, which would otherwise raise a toast
    // for a code the refreshes pass over in silence.
    if (code == k::kStoredStatus && cmd != CMD_BUY_MYSTERY_ITEM)
        return;
    if (code == k::kShortStatus) {
        Toast::showText(cmd == CMD_REFRESH_MYSTERY_SHOP         ? k::kNoCards
                        : cmd == CMD_SUPER_REFRESH_MYSTERY_SHOP ? k::kNoSuperCards
                                                                : k::kBuyNoGems);
        return;
    }
    std::string text;
    getErrMsg(code, text);
    Toast::showText(text);
}

} // namespace tessel
