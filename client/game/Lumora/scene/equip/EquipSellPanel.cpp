/*
 * Pops up over a scene to show one piece with its sale price and sends the sale when confirmed.
 * The constructor builds the fixed labels and the frame once; show copies the piece into m_stInfo,
 * has loadPanelInfo fill in the widgets and centres the panel. itemAction passes button taps on
 * with sendSale as the callback, and sendSale reads the same copy, so what is sold is the piece
 * last shown.
 */
#include "EquipSellPanel.h"

#include <exception>
#include <limits>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipTabBar.h"
#include "EquipmentMsg.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kIconElement = 0;
const int kNameElement = 1;
const int kLevelElement = 2;
const int kAttrElement = 3;
const int kPriceKeyElement = 4;
const int kPriceElement = 5;
const int kLevelFontHeight = 16;

} // namespace

EquipSellPanel::EquipSellPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    // The project has to be set before loadMapScene and copyProjectAction use it. With a null
    // scene, show and sendSale do nothing.
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = panelLayoutBase(*this, kStudioScene, 0, kIconElement);
    m_pNameText = panelValueLabel(*this, kStudioScene, kNameElement, "", 0, kFactory);
    m_pLevelText = panelValueLabel(*this, kStudioScene, kLevelElement, "", 0, kLevelFontHeight);
    m_pLevelText->setAlign(1);
    m_pAttrText = panelValueLabel(*this, kStudioScene, kAttrElement, "", 0, kFactory);
    m_pPriceKeyText = panelKeyLabel(*this, kStudioScene, kPriceKeyElement, "出售价格", 0, kFactory);
    m_pPriceText = panelValueLabel(*this, kStudioScene, kPriceElement, "", 0, kFactory);
    m_pFrame = copyProjectAction(getProject(), kLevelFrameObject, 0);
    if (m_pFrame != nullptr) {
        if (CABase* level = panelLayoutBase(*this, kStudioScene, 0, kLevelElement))
            m_pFrame->setPosition(level->getX(), level->getY());
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }
    if (CABase* frame = panelLayoutBase(*this, kStudioScene, 1, kQualityFrame))
        frame->setFocusable(false);
}

EquipSellPanel::~EquipSellPanel() {
    // The base takes the panel off its owner's pop-ups; the children it owns go first.
    removeAll();
    // m_pIcon is null until the first show, and m_pFrame is null if its copy failed; deleting null
    // is allowed.
    delete m_pIcon;
    delete m_pFrame;
    delete m_pNameText;
    delete m_pLevelText;
    delete m_pAttrText;
    delete m_pPriceKeyText;
    delete m_pPriceText;
}

void EquipSellPanel::show(const ORVL::TEquipmentInfo& info) {
    if (m_pScene == nullptr)
        return;
    // Kept by value because the sale is sent later, when the caller's object may be gone.
    m_stInfo = info;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void EquipSellPanel::hide() {
    removeFromPopups(m_pScene);
}

// The product is formed in 64 bits, as a value above 306783378 times 7 no longer fits 32. The
// division drops the fraction: 15 gives 105 / 10 = 10. Results beyond the int32 range are pinned
// to its ends.
int32_t EquipSellPanel::calcEquipPrice(int basePrice, float level, float typeFactor) {
    const int64_t value = ConfigManager::calcEquipPrice(basePrice, level, typeFactor);
    // 70 % in integers: exact where a binary 0.7 would fall just short of a whole number.
    const int64_t price = value * 7 / 10;
    if (price > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (price < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(price);
}

void EquipSellPanel::loadPanelInfo() {
    // The picture is chosen when the action is copied, so each load replaces the icon and frees
    // the old one.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    ConfigManager* config = panelConfig();
    // Without a configuration the panel still loads, with picture 0 and colour 0.
    const int32_t picture = config != nullptr ? config->getEquipPicId(m_stInfo.equipId) : 0;
    m_pIcon = copyProjectAction(getProject(), kIconObject, picture);
    if (m_pIcon != nullptr) {
        if (m_pIconAnchor != nullptr)
            m_pIcon->setPosition(m_pIconAnchor->getX(), m_pIconAnchor->getY());
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }

    const int32_t colour = config != nullptr ? config->getEquipmentColor(m_stInfo.equipId) : 0;
    m_pNameText->setFrontColor(static_cast<uint32_t>(colour));
    m_pNameText->setString(m_stInfo.name.c_str());
    if (CABase* frame = getBaseInLayout(1, kQualityFrame))
        frame->SetSubIndex(gradeFrame(m_stInfo.quality));
    m_pLevelText->setString(("Lv." + std::to_string(m_stInfo.level)).c_str());
    // Frame and level draw above the picture.
    if (m_pFrame != nullptr) {
        remove(m_pFrame);
        append(m_pFrame);
    }
    // Appended last so the text also lies above the frame.
    remove(m_pLevelText);
    append(m_pLevelText);

    const std::string attr =
        ConfigManager::getEquipAttrType(m_stInfo.mainAttr.attrType) + "+" + std::to_string(m_stInfo.mainAttr.attrValue);
    m_pAttrText->setString(attr.c_str());
    // typeParam serves as the base price, with the piece's level and the factor of its equipment
    // type as the other two inputs.
    const int32_t price = calcEquipPrice(m_stInfo.typeParam, static_cast<float>(m_stInfo.level),
                                         ConfigManager::getEquipPosConfig(m_stInfo.equipType));
    m_pPriceText->setString(std::to_string(price).c_str());
}

void EquipSellPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool EquipSellPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    return equiptabs::confirmPanelAction(m_pScene, *this, source, {kCloseSprite, kCancelSprite, kSellSprite},
                                         [this] { sendSale(); });
}

// Leaves every event unhandled, so the sale's reply is not dealt with by this panel.
bool EquipSellPanel::execute(int, void*) {
    return false;
}

// Only id and level go out; the price on display is not part of the request.
void EquipSellPanel::sendSale() {
    if (m_pScene == nullptr || m_pScene->m_pProtocolTransfer == nullptr)
        return;
    ORVL::TSaleEquipmentParamIn in;
    in.equipId = m_stInfo.equipId;
    in.level = m_stInfo.level;
    queueSceneRequest(*m_pScene, CMD_EQUIP_SALE, in, true, false);
}

} // namespace tessel
