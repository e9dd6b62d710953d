/*
 * Drives the forging screen around one piece of state, the picked piece's id m_nEquipId, where 0
 * means nothing is picked. The picker's notice sets the id and calls refresh, which redraws the
 * stocks, picture, needs and forge button from it. A press on the forge button has to pass the
 * checks in itemAction before the request is queued. execute takes the reply: success clears the
 * id and refreshes, failure leaves the pick standing. Stocks are read from m_pCommData at each
 * refresh, so the screen keeps no material counts of its own.
 */
#include "RandomEquipNew.h"

#include <string>

#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "DrawHost.h"
#include "DrawProfileQuery.h"
#include "ForgeCost.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SelEquipItem.h"
#include "StringItem.h"
#include "Toast.h"
#include "ProtocolTransfer.h"

namespace tessel {

namespace random_equip_new {
// These ids belong to layout 0 of the studio scene, while the sprites are looked up on layout 1,
// so equal numbers name different widgets: 4 is the picture's area here but the select button
// there.
const int kQuality4StockBase = 1;
const int kCommonStockBase = 2;
const int kQuality5StockBase = 3;
const int kPictureBase = 4;
const int kCaptionBase = 5;
const int kCommonNeedBase = 6;
const int kOtherNeedBase = 7;
const int kNeedFontHeight = 16;
// The forge button's frame while nothing is picked; refresh goes back to frame 0 once a piece is
// chosen.
const int kForgeIdle = 2;
const char kStoreFull[] = "装备库满，请清理装备！";
const char kNothingPicked[] = "请先选择需要锻造的装备！";
const char kMaterialsShort[] = "锻造该装备所需材料不足";
const char kForged[] = "少侠恭喜您获得了1件";

// Gives null both for an absent id and for an object that is not a CSprite, which is why the
// buttons are tested before use.
CSprite* forgeSceneSprite(StudioWindow& window, int id) {
    return dynamic_cast<CSprite*>(panelLayoutBase(window, RandomEquipNew::kStudioScene, 1, id));
}

void setForgeText(StringItem* label, const std::string& text) {
    if (label != nullptr)
        label->setString(text.c_str());
}
} // namespace random_equip_new

// SceneBase gets a null parent; the hub is kept in m_pParentScene, which the help panel and the
// DrawHost lookup take.
RandomEquipNew::RandomEquipNew(SceneBase* parent, CProject* project) : SceneBase(nullptr), m_pParentScene(parent) {
    setProject(project);
    // A copy of its own: the buttons' looks change on this screen only.
    loadMapScene(kStudioScene, true);
    // The centre holds a bare pointer to this screen, so the destructor has to remove the same
    // notice, or a later pick would call into a destroyed object.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(RandomEquipNew::returnSelEquipAction), kSelMakeEquipNotice, nullptr);
    initScene();
}

RandomEquipNew::~RandomEquipNew() {
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kSelMakeEquipNotice);
    dropPicture();
}

void RandomEquipNew::initScene() {
    m_pForgeButton = random_equip_new::forgeSceneSprite(*this, kForgeSprite);
    m_pMaterialIcon = panelLayoutBase(*this, kStudioScene, 1, kMaterialIcon);
    if (m_pMaterialIcon != nullptr)
        m_pMaterialIcon->setFocusable(false);
    auto value = [this](int base) { return newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, base), ""); };
    m_pQuality4StockText = value(random_equip_new::kQuality4StockBase);
    m_pQuality5StockText = value(random_equip_new::kQuality5StockBase);
    m_pCommonStockText = value(random_equip_new::kCommonStockBase);
    m_pSelectButton = random_equip_new::forgeSceneSprite(*this, kSelectSprite);
    m_pOtherNeedText = value(random_equip_new::kOtherNeedBase);
    m_pCommonNeedText = value(random_equip_new::kCommonNeedBase);
    for (StringItem* need : {m_pOtherNeedText, m_pCommonNeedText}) {
        need->setAlign(0);
        need->setFontHeight(random_equip_new::kNeedFontHeight);
    }
    StringItem* caption = value(random_equip_new::kCaptionBase);
    caption->setString("消耗");
    caption->setAlign(2);
    caption->setFrontColor(0xFFFFFFFF);
    caption->setFontHeight(random_equip_new::kNeedFontHeight);
    for (StringItem* label : {m_pQuality4StockText, m_pQuality5StockText, m_pCommonStockText, m_pOtherNeedText,
                              m_pCommonNeedText, caption}) {
        // Being a child puts the label on screen, and the recycle list takes care of its release;
        // the destructor therefore deletes none of them.
        append(label);
        addToRecycleList(label);
    }
    // Comes last because it fills the labels and button pointers set above.
    refresh();
}

// The picture is replaced at each refresh, so unlike the labels it is not on the recycle list and
// is deleted by hand. It leaves the child list before the delete, so no dangling child remains,
// and the null makes a second call, such as the destructor's after an idle refresh, do nothing.
void RandomEquipNew::dropPicture() {
    if (m_pEquipPicture == nullptr)
        return;
    remove(m_pEquipPicture);
    delete m_pEquipPicture;
    m_pEquipPicture = nullptr;
}

void RandomEquipNew::refresh() {
    random_equip_new::setForgeText(m_pCommonStockText,
                                   getNumberText(m_pCommData->getItemCount(ORVL::ITEM_FORGE_MATERIAL)));
    random_equip_new::setForgeText(m_pQuality4StockText,
                                   getNumberText(m_pCommData->getItemCount(ORVL::ITEM_FORGE_MATERIAL_QUALITY4)));
    random_equip_new::setForgeText(m_pQuality5StockText,
                                   getNumberText(m_pCommData->getItemCount(ORVL::ITEM_FORGE_MATERIAL_QUALITY5)));
    if (m_pSelectButton != nullptr)
        m_pSelectButton->setFocusable(true);
    dropPicture();
    // With no pick the needs read 0 and the forge button can't take focus. The old picture is
    // already gone, since dropPicture runs before this test.
    if (m_nEquipId == 0) {
        random_equip_new::setForgeText(m_pCommonNeedText, "0");
        random_equip_new::setForgeText(m_pOtherNeedText, "0");
        if (m_pForgeButton != nullptr) {
            m_pForgeButton->SetSubIndex(random_equip_new::kForgeIdle);
            m_pForgeButton->setFocusable(false);
        }
        return;
    }
    m_pEquipPicture = copyProjectSprite(getProject(), kEquipPictures);
    if (m_pEquipPicture != nullptr) {
        m_pEquipPicture->SetSubIndex(m_pConfigManager->getEquipPicId(m_nEquipId));
        m_pEquipPicture->setFocusable(false);
        append(m_pEquipPicture);
        m_pEquipPicture->initBound(panelLayoutBase(*this, kStudioScene, 0, random_equip_new::kPictureBase));
    }
    const ForgeCost cost = forgeCostOf(m_pConfigManager, m_nEquipId);
    // Without a row the needs keep what they showed; the server decides.
    if (cost.found) {
        random_equip_new::setForgeText(m_pCommonNeedText, std::to_string(cost.commonCount));
        random_equip_new::setForgeText(m_pOtherNeedText, std::to_string(cost.specialCount));
        // Frame 0 is the quality 4 material and frame 1 the quality 5 one; for another quality the
        // icon keeps its last frame.
        if (m_pMaterialIcon != nullptr && (cost.quality == 4 || cost.quality == 5))
            m_pMaterialIcon->SetSubIndex(cost.quality == 4 ? 0 : 1);
    }
    if (m_pForgeButton != nullptr) {
        m_pForgeButton->SetSubIndex(0);
        m_pForgeButton->setFocusable(true);
    }
}

// Compares the stocks with the same ForgeCost that refresh displays. A piece without a cost row
// passes, leaving the verdict to the server. A special item of 0 means that only the common
// material counts. With needs of 10 common and 5 special, stocks of 10 and 5 pass, while 9 and 50
// fail at the first test.
bool RandomEquipNew::CheckItems() {
    const ForgeCost cost = forgeCostOf(m_pConfigManager, m_nEquipId);
    if (!cost.found)
        return true;
    if (m_pCommData->getItemCount(ORVL::ITEM_FORGE_MATERIAL) < cost.commonCount)
        return false;
    const int32_t special = cost.specialItem();
    return special == 0 || m_pCommData->getItemCount(special) >= cost.specialCount;
}

void RandomEquipNew::sendRandomEquipMakeRequest(int32_t equipId) {
    ORVL::TForgeEquipParamIn in;
    in.equipId = equipId;
    queueSceneRequest(*this, CMD_FORGE_EQUIP, in, true, false);
}

void RandomEquipNew::returnSelEquipAction(void* object) {
    if (object == nullptr)
        return;
    // The cast from void* is unchecked, so whoever posts kSelMakeEquipNotice must pass a
    // SelEquipItem. Only the id is taken, so the row may go away afterwards.
    m_nEquipId = static_cast<SelEquipItem*>(object)->m_nEquipId;
    refresh();
}

void RandomEquipNew::handle(float dt) {
    SceneBase::handle(dt);
}

bool RandomEquipNew::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void RandomEquipNew::hideNotify() {
    SceneBase::hideNotify();
}

void RandomEquipNew::showMap(const TScenePara*) {}

void RandomEquipNew::showNotify() {
    SceneBase::showNotify();
    // The refresh below shows the data already held; when the queried profile arrives, execute
    // refreshes once more.
    queueDailyProfileQuery(*this);
    refresh();
}

bool RandomEquipNew::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr || getScene() == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kForgeSprite:
        // The order decides which message the player sees: a full store is reported before a
        // missing pick, and CheckItems runs only with a nonzero id.
        if (m_pCommData->isEquipFull())
            showEquipFullOkDialog(random_equip_new::kStoreFull, DLG_EQUIP_FULL, SCENE_CHUANG_DANG);
        else if (m_nEquipId == 0)
            Toast::show(random_equip_new::kNothingPicked, false, 2.0f, 0.0f);
        else if (!CheckItems())
            Toast::show(random_equip_new::kMaterialsShort, false, 2.0f, 0.0f);
        else
            sendRandomEquipMakeRequest(m_nEquipId);
        break;
    case kFusionSprite:
        SceneManager::getInstance()->showScene(SCENE_EQUIP_FUSION, nullptr, true);
        break;
    case kHelpSprite:
        showFaqPanel(m_pParentScene, static_cast<FaqUrlTag>(kHelpTopic));
        break;
    case kSelectSprite:
        if (DrawHost* host = drawHostOf(m_pParentScene, "showSelEquipPanel"))
            host->showSelEquipPanel();
        break;
    default:
        break;
    }
    return true;
}

void RandomEquipNew::showError(int code) {
    showErrorDialog(code);
}

bool RandomEquipNew::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // Both events are refused without a payload, which keeps the cast below from yielding a null
    // notify.
    if ((event == EVENT_NET_REPLY || event == EVENT_DIALOG_BUTTON) && payload == nullptr)
        return false;
    if (event != EVENT_NET_REPLY)
        return true;
    auto* notify = static_cast<TTransNotify*>(payload);
    switch (notify->cmd) {
    case CMD_PROFILE_DB:
        if (notify->code == 0) {
            refresh();
        } else {
            notify->handled = true;
            showError(notify->code);
        }
        break;
    case CMD_FORGE_EQUIP:
        if (notify->code == 0) {
            // The name has to be looked up before the id is cleared on the next step, as the toast
            // is built from the id. On failure the id stays, so the same piece can be forged again
            // without a new pick.
            Toast::show(random_equip_new::kForged + m_pConfigManager->getCommItemName(ORVL::AWARD_EQUIP, m_nEquipId),
                        false, 2.0f, 0.0f);
            m_nEquipId = 0;
            refresh();
        } else {
            notify->handled = true;
            showError(notify->code);
        }
        break;
    case CMD_TRANSFER_FAILED:
        notify->handled = true;
        showError(notify->code);
        break;
    default:
        break;
    }
    return true;
}

} // namespace tessel
