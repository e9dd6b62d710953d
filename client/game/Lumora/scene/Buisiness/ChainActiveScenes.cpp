/*
 * Supplies the tables that turn the common chain page into its three kinds, and adds to the
 * equipment page a strip that sells offers one at a time. On that page refresh first runs the
 * common part and then picks the first offer the player's record does not list as bought. The pick
 * is kept in m_stCurOffer, which the buy button sends to the server; a successful reply refreshes
 * the page and so moves on to the next offer. The registration function at the end gives the hub a
 * factory for each page and has to run before the hub looks one up.
 */
#include "ChainActiveScenes.h"

#include <string>

#include "BeautyActiveItem.h"
#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "EventMsg.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneIndex.h"
#include "ShopMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "XAPPNode.h"

namespace tessel {

// kind, scene, fixed text (base, key style, font), count-down (base, font),
// target (digits object, base, dx, dy, prefix, suffix, initial), progress (base,
// key style, font, colour, initial, prefix, over target, suffix), packet name
// base, cells (first base, most), claim and second sprites, second scene,
// refresh on 280, buttons hidden by the record.
const ChainPageLook FengLiuScene::kLook = {CHAIN_FENGLIU,
                                           592,
                                           "结束倒计时：",
                                           1,
                                           false,
                                           0,
                                           2,
                                           0,
                                           1960,
                                           4,
                                           0,
                                           0,
                                           "",
                                           "",
                                           "0",
                                           3,
                                           false,
                                           0,
                                           0xFF382905,
                                           "已缠绵红颜 0 个",
                                           "已缠绵红颜 ",
                                           false,
                                           " 个",
                                           5,
                                           6,
                                           3,
                                           1,
                                           3,
                                           SCENE_BEAUTY,
                                           true,
                                           false};
// The values are positional and must follow the field order of ChainPageLook. Here the target is
// drawn with digits object 1961 at element 3, shifted by 5 and 10, and progress is shown over the
// target, as in "3/10次". The -1 means no packet name, and at most four cells start at element 5.
const ChainPageLook GetGeneralScene::kLook = {
    CHAIN_GET_GENERAL,   593, nullptr, 0,    false, 0, 1, 0, 1961, 3,          5,    10,  "", "", "0", 2, true, 0, 0,
    "再神侠引荐 0/0 次", "",  true,    "次", -1,    5, 4, 0, 1,    SCENE_SHOP, true, true};
// Digits object 0 selects the label form of the target, so a target of 5 reads "持有5件". At most
// four cells start at element 2, which leaves element 6 to the progress label. The second sprite,
// 4, is the same one as kBuySprite, and second scene 0 leaves its tap to the buy action that the
// constructor registers.
const ChainPageLook EquipActiveScene::kLook = {
    CHAIN_EQUIP, 600, "可领取", 1,     true, 16,    15,   16, 0, 0, 0, 0, "持有", "件",  "持有0件", 6,
    true,        16,  0,        "0件", "",   false, "件", -1, 2, 4, 0, 4, 0,      false, false};

namespace chainactivescenes {
const int kFont = 16;
const float kToastSeconds = 2.0f;

// Colour 0 means that the style's own colour stays, so a fully transparent black cannot be asked
// for. The label goes to the recycle list; callers keep the returned pointer only for texts that
// change later, and must not delete it.
StringItem* offerLabel(SceneBase& page, int base, const char* text, bool centred, uint32_t colour) {
    StringItem* label = newNormalValueString(page.getBaseInLayout(0, base), text);
    label->setFontHeight(kFont);
    if (centred)
        label->setAlign(1);
    if (colour != 0)
        label->setFrontColor(colour);
    page.append(label);
    page.addToRecycleList(label);
    return label;
}
} // namespace chainactivescenes

// The base constructor has already built the common page when the offer strip is added. The item
// cell and the action are not put in the recycle list, unlike the labels, so this class has to
// destroy them itself.
EquipActiveScene::EquipActiveScene(CProject* project, SceneBase* hub) : ChainActivePage(project, hub, kLook) {
    namespace k = chainactivescenes;
    m_pOfferItem = new BeautyActiveItem(project, hub);
    if (CABase* base = getBaseInLayout(0, kOfferCellBase))
        m_pOfferItem->initBound(base);
    append(m_pOfferItem);
    m_pOfferNameLabel = k::offerLabel(*this, kOfferNameBase, "-", true, 0);
    k::offerLabel(*this, kRegularKeyBase, "原价", false, 0);
    m_pRegularPriceLabel = k::offerLabel(*this, kRegularBase, "-", true, 0);
    k::offerLabel(*this, kCurrentKeyBase, "现价", false, kGreen);
    m_pCurrentPriceLabel = k::offerLabel(*this, kCurrentBase, "-", true, kGreen);
    m_pOfferCountLabel = k::offerLabel(*this, kOfferCountBase, "0/0", false, 0);
    m_pOfferAction = copyProjectAction(project, kOfferObject, 0);
    // An empty action stands in when the project has none to copy, so refreshOffer and the
    // destructor can use the pointer without a null test.
    if (m_pOfferAction == nullptr)
        m_pOfferAction = new CAction(nullptr);
    m_pOfferAction->setPosition(kOfferX, kOfferY);
    m_pOfferAction->setFocusable(false);
    append(m_pOfferAction);
    if (CSprite* buy = sprite(kBuySprite))
        buy->registerItemActionCallback(this, itemaction_selector(EquipActiveScene::goBuyItemAction));
}

// Both children are detached before deletion, while the base part of the page still exists;
// otherwise the page would be left with pointers to destroyed children.
EquipActiveScene::~EquipActiveScene() {
    remove(m_pOfferItem);
    delete m_pOfferItem;
    remove(m_pOfferAction);
    delete m_pOfferAction;
}

// The order matters: refreshOffer reads m_stChainActive and the record of the shown step, neither
// of which is chosen in this class, so the common refresh has to come first.
void EquipActiveScene::refresh() {
    ChainActivePage::refresh();
    refreshOffer();
}

void EquipActiveScene::refreshOffer() {
    // This is a copy, so nothing below changes the player's record. record() inserts a missing
    // one, which means that even drawing the strip can add an entry to the profile.
    const ORVL::TChainActiveDb db = record();
    // The previous pick is dropped first; otherwise a sold-out list would leave the last offer on
    // show and still buyable.
    m_stCurOffer = ORVL::TBindShopCF();
    // No offer is picked while aux0 is 0. Otherwise the first one in configured order whose
    // goodsId is not a key of auxMap5 wins: with offers 11, 12, 13 and key 11 present, 12 is
    // picked and the counter reads "1/3".
    if (db.aux0 != 0) {
        for (const ORVL::TBindShopCF& offer : m_stChainActive.bindShops) {
            if (db.auxMap5.count(offer.goodsId) == 0) {
                m_stCurOffer = offer;
                break;
            }
        }
    }
    m_pOfferCountLabel->setString(
        (std::to_string(db.auxMap5.size()) + "/" + std::to_string(m_stChainActive.bindShops.size())).c_str());
    // These are the texts for having no current offer; they are overwritten further down when
    // there is one.
    m_pOfferNameLabel->setString("已售完");
    m_pRegularPriceLabel->setString("0");
    m_pCurrentPriceLabel->setString("0");
    CSprite* buy = sprite(kBuySprite);
    // value4 doubles as the mark of a real offer, relying on the reset value holding 0 there. A
    // configured offer with value4 0 is therefore treated as none, and the strip stays hidden even
    // though the loop picked it.
    const bool current = m_stCurOffer.value4 != 0;
    if (buy != nullptr)
        buy->setVisible(current);
    m_pOfferItem->setVisible(current);
    m_pOfferAction->setVisible(current);
    if (!current)
        return;
    ORVL::TItemInfoCF item;
    if (m_pCommData->getItemInbfoCF(m_stCurOffer.itemId, item) == 1)
        m_pOfferNameLabel->setString(item.name.c_str());
    m_pRegularPriceLabel->setString(std::to_string(m_stCurOffer.value2).c_str());
    m_pCurrentPriceLabel->setString(std::to_string(m_stCurOffer.value3).c_str());
    // The cell binds packet contents, not offers, so a single-item entry is made up for it with
    // count 1.
    ORVL::TPacketItemCF entry;
    entry.item.itemId = m_stCurOffer.itemId;
    entry.count = 1;
    entry.param2 = 0;
    entry.param3 = 0;
    m_pOfferItem->setGrandFather(m_pParentScene);
    m_pOfferItem->bindData(entry);
}

// Sends whatever refreshOffer picked last. The button is hidden while there is no current offer,
// which is what keeps an empty goodsId from being sent. Nothing changes on the page until the
// reply reaches execute.
bool EquipActiveScene::goBuyItemAction(XAPPNode*, XAPPNode*) {
    ORVL::TBindShopBuyParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.activeId = m_stChainActive.activeId;
    in.offerId = m_stCurOffer.goodsId;
    m_pProtocolTransfer->addTask(m_pCommData->m_pProtocolData->genRequestString(CMD_BUY_ITEM_ON_ACTIVE, in),
                                 CMD_BUY_ITEM_ON_ACTIVE, true, false);
    return true;
}

// The common page sees the event first and can end the handling by returning true. After a
// purchase the full refresh runs, and the strip advances once auxMap5 contains the bought id. The
// result remains false so that the event can travel on.
bool EquipActiveScene::execute(int event, void* payload) {
    if (ChainActivePage::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY && payload != nullptr) {
        auto* reply = static_cast<TTransNotify*>(payload);
        if (reply->code == 0 && reply->cmd == CMD_BUY_ITEM_ON_ACTIVE) {
            Toast::show("购买成功", false, chainactivescenes::kToastSeconds, 0.0f);
            refresh();
        }
    }
    return false;
}

// The factories capture nothing and ignore their third argument. Each call makes a new page that
// belongs to the caller.
void registerChainActiveScenes() {
    BuisinessPages::enter(
        SUB_CHAIN_FENGLIU,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new FengLiuScene(project, hub); },
        nullptr);
    BuisinessPages::enter(
        SUB_CHAIN_GET_GENERAL,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new GetGeneralScene(project, hub); },
        nullptr);
    BuisinessPages::enter(
        SUB_CHAIN_EQUIP,
        [](SceneBase* hub, CProject* project, int32_t) -> SceneBase* { return new EquipActiveScene(project, hub); },
        nullptr);
}

} // namespace tessel
