/*
 * Lists the items the player holds and lets them be used, opened or looked into. buildList makes
 * the rows from CommData; a tap goes through itemAction and rowAction to sendUseItem, and the
 * reply comes back through execute to useItemReplied, which shows the result and rebuilds the
 * list. m_nOpenedBoxId, set at the tap, decides which pop-up the reply opens. Rows taken off the
 * list are kept in m_vRemovedRows and deleted later, because a rebuild can start while a row is
 * still in use.
 */
#include "MyBagScene.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "BagDetail.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EquipCommInfo2.h"
#include "EquipItem2.h"
#include "EquipPartComposePanel.h"
#include "EquipTabBar.h"
#include "GenMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "NoBoxPanel.h"
#include "OpenBoxRetPanel.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const char* const kBagNewEquipKey = "newEquip";
const char* const kBagNewChipKey = "newEquipChip";
const char* const kShortage = "不足，请前往商城购买或从江湖、闯荡中获得";
const char* const kGained = "恭喜您增加了";
const char* const kStamina = "点体力";
const char* const kEnergy = "点精力";
const char* const kComposed = "装备合成成功";
const int32_t kVitItem = 1;
const int32_t kEnergyItem = 2;
const int32_t kFirstPackage = 1001;
const int32_t kLastPackage = 1999;
const int32_t kFirstBoxCode = 1101;
const int32_t kLastBoxCode = 1106;
const int32_t kWorldMsgCount = 100;
const int32_t kShopArg = 1;
const int32_t kShopSaleKind = 1;

struct BoxPair {
    int32_t first, second;
};
// missingBoxItem indexes this table from the reply code, two codes to a pair, so three pairs match
// the six codes 1101 to 1106. A change in the number of pairs has to go with a change of that
// range.
const BoxPair kBoxPairs[] = {{42, 1658}, {43, 1659}, {44, 1660}};

std::string gainText(int32_t item, int32_t amount) {
    if (item == kVitItem)
        return kGained + std::to_string(amount) + kStamina;
    if (item == kEnergyItem)
        return kGained + std::to_string(amount) + kEnergy;
    return kGained;
}

} // namespace

// Larger param12 comes first. The comparison has to stay strict, since std::sort requires that
// equal items compare false both ways.
bool sortBag(const ORVL::TItemInfoCF& a, const ORVL::TItemInfoCF& b) {
    return a.param12 > b.param12;
}

// Either half finds the pair: 42 and 1658 both give {42, 1658}. Other ids give {0, 0}, and callers
// test the first number for 0.
std::pair<int32_t, int32_t> MyBagScene::boxPairOf(int32_t itemId) {
    for (const BoxPair& p : kBoxPairs)
        if (itemId == p.first || itemId == p.second)
            return {p.first, p.second};
    return {0, 0};
}

bool MyBagScene::isBoxItem(int32_t itemId) {
    return boxPairOf(itemId).first != 0;
}

// Even offsets name the first item of a pair and odd ones the second. Code 1103 has offset 2, so
// pair 1 and item 43; code 1104 has offset 3, so the same pair and item 1659. A code outside the
// range gives 0.
int32_t MyBagScene::missingBoxItem(int32_t code) {
    if (code < kFirstBoxCode || code > kLastBoxCode)
        return 0;
    const int32_t k = code - kFirstBoxCode;
    const BoxPair& p = kBoxPairs[k / 2];
    return k % 2 == 0 ? p.first : p.second;
}

MyBagScene::MyBagScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    equiptabs::initTabs(*this);

    m_pItemList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListElement))
        m_pItemList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pItemList);
    addToRecycleList(m_pItemList);
    m_pItemInfo = new EquipCommInfo2(project);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kSummaryElement))
        m_pItemInfo->setPosition(place->getX(), place->getY());
    append(m_pItemInfo);
    addToRecycleList(m_pItemInfo);

    m_pPartComposePanel = new EquipPartComposePanel(this);
    addToRecycleList(m_pPartComposePanel);
    // Deleted by the destructor: it takes itself off its owner's pop-ups as it goes.
    m_pAwardPanel = new CCommAwardPanel(this, kAwardTitle, true);
    m_pBagDetail = new BagDetail(this);
    addToRecycleList(m_pBagDetail);
    m_pOpenBoxPanel = new OpenBoxRetPanel(this);
    m_pOpenBoxPanel->setActionListener(this);
    addToRecycleList(m_pOpenBoxPanel);
    m_pNoBoxPanel = new NoBoxPanel(this);
    m_pNoBoxPanel->setActionListener(this);
    addToRecycleList(m_pNoBoxPanel);

    // Both marks are created once here; setGetNewEquip only switches their visibility.
    m_pNewEquipMark = equiptabs::newTabMark(*this, equiptabs::kStoreTab);
    m_pNewChipMark = equiptabs::newTabMark(*this, equiptabs::kPartTab);
}

// The award panel is deleted here because, unlike the other panels, it is not on the recycle list.
// clearList moves the current rows into m_vRemovedRows, so the loop after it deletes those
// together with the rows left from the last rebuild.
MyBagScene::~MyBagScene() {
    removeAllPopComponent();
    delete m_pAwardPanel;
    m_pAwardPanel = nullptr;
    clearList();
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
}

void MyBagScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool MyBagScene::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void MyBagScene::hideNotify() {
    SceneBase::hideNotify();
}

void MyBagScene::showMap(const TScenePara* para) {
    if (para != nullptr)
        m_nSelectedIndex = para->arg;
    SceneBase::showMap(para);
}

// The list is rebuilt at each showing, so item counts changed while another scene was up are
// picked up.
void MyBagScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    equiptabs::showTabs(*this, equiptabs::kBagTab);
}

bool MyBagScene::isCanShowItem(int32_t itemId) {
    ORVL::TItemInfoCF row;
    // getItemInbfoCF reports a found row with a nonzero value, the reverse of the ConfigManager
    // lookups below, which return 0 on success.
    return m_pCommData->getItemInbfoCF(itemId, row) != 0 && row.showInBag;
}

// Empties the list without deleting the rows: they wait in m_vRemovedRows, since one of them may
// be the source of the action being handled. The view also goes back to the top.
void MyBagScene::clearList() {
    if (m_pItemList == nullptr)
        return;
    std::vector<Component*> rows = takeAllListItem(*m_pItemList);
    m_vRemovedRows.insert(m_vRemovedRows.end(), rows.begin(), rows.end());
    m_pItemList->setViewPortY(0);
}

void MyBagScene::setGetNewEquip() {
    m_pNewEquipMark->setVisible(m_pCommData->checkNewEquipment());
    m_pNewChipMark->setVisible(m_pCommData->checkNewEquipmentChip());
}

void MyBagScene::buildList() {
    // Rows removed at the last rebuild are no longer dispatching anything.
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
    // Has to follow the deletion above. It fills the same vector with the rows just taken off, and
    // those must live until the next rebuild.
    clearList();
    setGetNewEquip();

    m_vItemIds.clear();
    std::map<int32_t, ORVL::TItemInfoCF> rows;
    for (const auto& [id, count] : m_pCommData->m_stLoginData.items) {
        ORVL::TItemInfoCF row;
        // Items with a count of zero or less, without a configuration row or not meant for the bag
        // get no row.
        if (count > 0 && m_pCommData->getItemInbfoCF(id, row) != 0 && row.showInBag) {
            m_vItemIds.push_back(id);
            rows[id] = row;
        }
    }
    // Each id being sorted has its entry in rows, so the lookups insert nothing. Items with equal
    // param12 come in no guaranteed order.
    std::sort(m_vItemIds.begin(), m_vItemIds.end(),
              [&rows](int32_t a, int32_t b) { return sortBag(rows[a], rows[b]); });

    // With nothing to show, a blank item replaces the selected one, so the summary does not go on
    // showing an item that has been used up.
    if (m_vItemIds.empty()) {
        m_stSelectedItem = ORVL::TItemInfoCF();
        m_pItemInfo->setData(m_stSelectedItem);
        m_pItemList->updateView();
        return;
    }
    // A rebuild does not keep the former selection: the first row is selected, focused and shown
    // in the summary.
    m_nSelectedIndex = 0;
    for (size_t i = 0; i < m_vItemIds.size(); ++i) {
        const int index = static_cast<int>(i);
        auto* row = new EquipItem2(getProject());
        row->setData(rows[m_vItemIds[i]], index);
        row->setActionListener(this);
        m_pItemList->insertListItem(row, index);
        if (index == 0) {
            m_stSelectedItem = row->m_stItem;
            m_pItemInfo->setData(m_stSelectedItem);
            row->setFocusStatus(true);
        }
    }
    m_pItemList->updateView();
}

void MyBagScene::sendUseItem(int32_t saleId, int32_t itemId) {
    // Stored before the request is queued, because useItemReplied reads it to word the gain
    // message.
    m_pCommData->m_nPendingUseItemId = itemId;
    ORVL::TUseItemParamIn in;
    in.itemId = itemId;
    in.saleId = saleId;
    in.aux3 = 0;
    queueSceneRequest(*this, CMD_USE_ITEM, in, true, false);
}

// Asks for up to kWorldMsgCount world messages. The answer arrives in execute as
// CMD_LOAD_WORLD_MSG, which then calls reSetMsg.
void MyBagScene::sendGetMsg() {
    CommData* data = m_pCommData;
    if (data->m_pProtocolData == nullptr || m_pProtocolTransfer == nullptr) {
        appLog("bag: no request queue; the world messages are not fetched\n");
        return;
    }
    const std::string body = data->m_pProtocolData->genRequestLoadWorldMsg(
        CMD_LOAD_WORLD_MSG, std::to_string(data->m_stLoginParam.uid), 0, kWorldMsgCount);
    if (body.empty()) {
        appLog("bag: the world message request could not be built\n");
        return;
    }
    m_pProtocolTransfer->addTask(body, CMD_LOAD_WORLD_MSG, false, false);
}

// Turns the world messages held in CommData into texts for the box pop-up. A message is left out
// if its template is not found, is of another kind or cannot be filled in by GenMsg. The pop-up is
// given the list even when it is empty.
void MyBagScene::reSetMsg() {
    std::vector<std::string> texts;
    const std::map<std::string, std::string> noRefs;
    for (const ORVL::TWorldMsg& msg : m_pCommData->m_vWorldMsgs) {
        ORVL::TTitleTemplateCF tmpl;
        if (m_pConfigManager->getMsgTitleTemplateCF(msg.templateId, tmpl) != 0 || tmpl.kind != kBoxTemplateKind)
            continue;
        std::string text;
        if (GenMsg(noRefs, msg.params, tmpl.title, text) == 0)
            texts.push_back(text);
    }
    m_pOpenBoxPanel->setMsg(texts);
}

// The base class has the first say. After that, item tells who owns the touched sprite: the scene
// itself, a row or one of the two box pop-ups.
bool MyBagScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this) {
        if (sprite == nullptr)
            return false;
        if (sprite->m_nType == kBackSprite) {
            defaultBackAction();
            return true;
        }
        // Back in this scene is sprite 0; the tab bar's own back number is not a button here.
        if (sprite->m_nType == equiptabs::kBack)
            return false;
        return equiptabs::tabAction(*this, sprite->m_nType, equiptabs::kBagTab);
    }
    if (auto* row = dynamic_cast<EquipItem2*>(item))
        return sprite != nullptr && rowAction(*row, sprite);
    if (item == m_pOpenBoxPanel)
        return sprite != nullptr && openBoxAction(sprite->m_nType);
    if (item == m_pNoBoxPanel)
        return sprite != nullptr && noBoxAction(sprite->m_nType);
    return false;
}

// A tap anywhere on a row selects it first; the touched sprite then decides whether the item is
// also used or its package contents are shown.
bool MyBagScene::rowAction(EquipItem2& row, Component* source) {
    m_stSelectedItem = row.m_stItem;
    m_nSelectedIndex = row.m_nIndex;
    m_pItemInfo->setData(m_stSelectedItem);
    for (Component* other : m_pItemList->getList())
        if (auto* r = dynamic_cast<EquipItem2*>(other))
            r->setFocusStatus(r == &row);

    const int32_t id = m_stSelectedItem.itemId;
    // This unchecked cast relies on itemAction, which passes on only a source it has already found
    // to be a CSprite. Another caller must do the same.
    const int spriteId = static_cast<CSprite*>(source)->m_nType;
    if (spriteId == EquipItem2::kUseSprite || spriteId == EquipItem2::kOpenSprite) {
        // Written at each use, not only for boxes: the 0 clears an earlier box, so that the awards
        // of an ordinary item go to the award panel.
        m_nOpenedBoxId = isBoxItem(id) ? id : 0;
        sendUseItem(m_stSelectedItem.param18, id);
        return true;
    }
    // The box test is needed because the package range 1001 to 1999 also contains 1658, 1659 and
    // 1660, the second halves of the box pairs.
    if (id >= kFirstPackage && id <= kLastPackage && !isBoxItem(id)) {
        auto package = m_pCommData->m_stConfData.packetInfos.find(id);
        if (package != m_pCommData->m_stConfData.packetInfos.end())
            m_pBagDetail->show(package->second, 1);
    }
    return true;
}

bool MyBagScene::openBoxAction(int spriteId) {
    switch (spriteId) {
    case OpenBoxRetPanel::kOpenAgainSprite: {
        const std::pair<int32_t, int32_t> pair = boxPairOf(m_nOpenedBoxId);
        if (pair.first == 0) {
            // Only a box-pair use opens this pop-up; nothing to open again otherwise.
            appLog("bag: open again without a box item\n");
            return true;
        }
        // Opening takes at least one of each half. After opening 42, for example, both 42 and 1658
        // must still be held; the first one lacking is named in the toast and no request is sent.
        for (int32_t needed : {pair.first, pair.second}) {
            if (m_pCommData->getItemCount(needed) < 1) {
                ORVL::TItemInfoCF row;
                m_pCommData->getItemInbfoCF(needed, row);
                Toast::showText(row.name + kShortage);
                return true;
            }
        }
        // m_nOpenedBoxId stays as it is, so the reply to this request opens the box pop-up again.
        sendUseItem(m_pCommData->getSaleId(m_nOpenedBoxId, kShopSaleKind), m_nOpenedBoxId);
        playClickSound();
        return true;
    }
    case OpenBoxRetPanel::kCloseSprite:
    case OpenBoxRetPanel::kCornerCloseSprite:
        playClickSound();
        m_pOpenBoxPanel->hide();
        return true;
    default:
        return false;
    }
}

bool MyBagScene::noBoxAction(int spriteId) {
    switch (spriteId) {
    case NoBoxPanel::kShopSprite: {
        // m_nNoBoxCode is the code of the reply that opened this pop-up, and it leads to the item
        // to buy. With code 1102 that is 1658. Without a positive sale id the shop is not opened,
        // but the pop-up still closes.
        const int32_t saleId = m_pCommData->getSaleId(missingBoxItem(m_nNoBoxCode), kShopSaleKind);
        if (saleId > 0) {
            TScenePara para;
            para.arg = kShopArg;
            para.arg2 = saleId;
            SceneManager::getInstance()->showScene(SCENE_SHOP, &para, true);
        }
        m_pNoBoxPanel->hide();
        playClickSound();
        return true;
    }
    case NoBoxPanel::kCloseSprite:
    case NoBoxPanel::kCancelSprite:
        playClickSound();
        m_pNoBoxPanel->hide();
        return true;
    default:
        return false;
    }
}

void MyBagScene::showError(int code) {
    showErrorDialog(code);
}

// Stores the id of a newly won piece, and of a chip worth composing, under the local keys. One id
// is kept for each kind, so each loop stops at the first award that qualifies.
void MyBagScene::updateMarkers(const std::vector<ORVL::TAwardCF>& awards) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type == ORVL::AWARD_EQUIP) {
            m_pCommData->m_mapLocalConfig[kBagNewEquipKey][0] = award.id;
            m_pCommData->saveNewEquipment();
            break;
        }
    }
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_EQUIP_CHIP)
            continue;
        const std::vector<TEquipmentSort>& store = m_pCommData->m_vEquipPartStore;
        // The chip count comes from the store, where level holds the number owned. An award whose
        // chip is not in the store is passed over.
        auto held = std::find_if(store.begin(), store.end(), [&](const TEquipmentSort& e) { return e.id == award.id; });
        if (held == store.end())
            continue;
        ORVL::TEquipComposeCF rule;
        const int64_t need = m_pConfigManager->getEquipComposeCF(award.id, rule) == 0 ? rule.needCount : 0;
        const int64_t have = held->level;
        // The missing count in 64 bits: both numbers are the server's.
        const int64_t missing = need - have;
        ORVL::TEquipComposeCF fill;
        // The range test comes first so that the cast to 32 bits cannot change the number. With 10
        // needed and 7 held, the lookup asks for a rule covering the missing 3; if there is one,
        // the chip is marked although the count is short.
        const bool fillable =
            missing >= INT32_MIN && missing <= INT32_MAX &&
            m_pConfigManager->getEquipComposeCFByNeedCnt(award.id, static_cast<int32_t>(missing), fill) == 0;
        if (have >= need || fillable) {
            m_pCommData->m_mapLocalConfig[kBagNewChipKey][0] = award.id;
            m_pCommData->saveNewEquipmentChip();
            break;
        }
    }
}

// The box codes are tested before the general error, since they are nonzero too and would
// otherwise end in the plain error dialog. The code is kept for the shop button of the pop-up.
void MyBagScene::useItemReplied(int code) {
    if (code >= kFirstBoxCode && code <= kLastBoxCode) {
        removeAllPopComponent();
        m_nNoBoxCode = code;
        std::string text;
        getErrMsg(code, text);
        m_pNoBoxPanel->show(text);
        return;
    }
    if (code != 0) {
        showError(code);
        return;
    }
    const std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_vUseItemAwards;
    // A nonzero numeric result takes precedence over the awards: it is shown as a toast and no
    // pop-up opens, though updateMarkers below still goes through the awards.
    if (m_pCommData->m_nUseItemResult != 0) {
        Toast::showText(gainText(m_pCommData->m_nPendingUseItemId, m_pCommData->m_nUseItemResult));
    } else if (!awards.empty()) {
        if (m_nOpenedBoxId != 0) {
            // The pop-up starts with the messages already held; the request sent next refreshes
            // them when its reply arrives. Only the first award is shown.
            reSetMsg();
            sendGetMsg();
            m_pOpenBoxPanel->show(awards.front(), false);
        } else {
            // The panel is reused, so the awards of the previous use have to go before new ones
            // are appended.
            m_pAwardPanel->clearAndDestroyItems();
            m_pAwardPanel->appendAwards(awards);
            m_pAwardPanel->show();
        }
    }
    // Runs before buildList, which calls setGetNewEquip and so checks the tab marks again once the
    // new ids are stored.
    updateMarkers(awards);
    buildList();
}

bool MyBagScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_EQUIP_PART_COMPOSE:
        // A refusal shows the error and leaves the list as it is, since no item has changed hands.
        if (notify.code != 0) {
            showError(notify.code);
            return true;
        }
        buildList();
        Toast::showText(kComposed);
        return true;
    case CMD_RESUME_VIT:
    case CMD_RESUME_ENERGY:
        if (notify.code != 0) {
            showError(notify.code);
            return true;
        }
        buildList();
        // These two commands have their own result fields, so the item for the text follows from
        // the command and not from m_nPendingUseItemId.
        Toast::showText(gainText(notify.cmd == CMD_RESUME_VIT ? kVitItem : kEnergyItem,
                                 notify.cmd == CMD_RESUME_VIT ? m_pCommData->m_nResumeVitResult
                                                              : m_pCommData->m_nResumeEnergyResult));
        return true;
    case CMD_LOAD_WORLD_MSG:
        reSetMsg();
        return true;
    case CMD_USE_ITEM:
        useItemReplied(notify.code);
        return true;
    default:
        return false;
    }
}

} // namespace tessel
