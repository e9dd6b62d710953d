/*
 * Sets up one offer cell in two steps. The constructor runs init(), which makes the labels and the
 * hidden currency icons and decides from the VIP level whether the buy button or the badge shows;
 * bindData() then fills in an offer and may run again. bindData() resolves the award into
 * m_stAwardData before anything else about the goods, because name, colour and icon are all
 * derived from it. Touches arrive in itemAction(), which sorts them by sprite and passes them to
 * the owning scene.
 */
#include "CMysteryShopItem.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CMysteryShopScene.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "ShellPanels.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace cmysteryshopitem {
const char* const kFree = "免费";
const char* const kVipTooLow = "vip等级不够";
const uint32_t kWhite = 0xFFFFFFFF;
const int32_t kAwardMark = 10000;
const int kFallbackLevel = 1;

// A currency icon on the element, hidden until the price asks for it.
CAction* currencyIcon(StudioWindow& cell, CProject* project, int object) {
    // When the object cannot be copied an empty CAction stands in, so bindData() can switch both
    // icons without a null test.
    CAction* icon = copyProjectAction(project, object, 0);
    if (icon == nullptr)
        icon = new CAction(nullptr);
    if (CABase* place = panelLayoutBase(cell, CMysteryShopItem::kStudioScene, 0, CMysteryShopItem::kCurrencyBase))
        icon->setPosition(place->getX(), place->getY());
    icon->setFocusable(false);
    icon->setVisible(false);
    cell.append(icon);
    return icon;
}
} // namespace cmysteryshopitem

CMysteryShopItem::CMysteryShopItem(CProject* project, SceneBase* scene, int vipLevel)
    : m_pOwnerScene(scene), m_nVipLevel(vipLevel) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_stItemData = ORVL::TMysticShopItemDB();
    m_stAwardData = ORVL::TAwardCF();
    m_stAwardData.param4 = cmysteryshopitem::kAwardMark;
    // Comes last because it reads m_nVipLevel, the project and the sprites of the loaded scene.
    init();
}

CMysteryShopItem::~CMysteryShopItem() {
    // Run before removeAll() so the award icon is detached and deleted in one place; the labels
    // and currency icons are then detached together before their deletes.
    dropAwardIcon();
    removeAll();
    delete m_pNameText;
    delete m_pCountText;
    delete m_pPriceText;
    delete m_pIngotIcon;
    delete m_pGemIcon;
}

// m_pScene is the inherited studio scene of this cell, not the owner in m_pOwnerScene. The result
// is null when the scene is not there or the object is no CSprite, so callers test it.
CSprite* CMysteryShopItem::sprite(int number) {
    return dynamic_cast<CSprite*>(m_pScene != nullptr ? m_pScene->GetSprite(number) : nullptr);
}

void CMysteryShopItem::init() {
    namespace k = cmysteryshopitem;
    m_pNameText = newNormalValueLabel(kNameBase);
    m_pCountText = newNormalValueLabel(kCountBase);
    m_pPriceText = newNormalValueLabel(kPriceBase);
    m_pIngotIcon = k::currencyIcon(*this, getProject(), kIngotObject);
    m_pGemIcon = k::currencyIcon(*this, getProject(), kGemObject);
    for (int still : {kBackSprite, kCornerSprite}) {
        if (CSprite* s = sprite(still)) {
            s->setFocusable(false);
            s->m_bPressEffect = false;
        }
    }
    if (CSprite* corner = sprite(kCornerSprite))
        corner->setVisible(false);

    CSprite* back = sprite(kBackSprite);
    CSprite* badge = sprite(kVipSprite);
    CSprite* buy = sprite(kBuySprite);
    if (badge != nullptr) {
        // A level past the badge's frames is a server value the art cannot show: the last frame stands.
        const int last = std::max(0, badge->GetActionCount() - 1);
        // With six frames the last is 5: level 8 shows frame 5, level -1 shows frame 0, and both
        // are logged. A badge without frames gives last = 0.
        const int frame = std::max(0, std::min(m_nVipLevel, last));
        if (frame != m_nVipLevel)
            appLog("CMysteryShopItem: no badge frame for VIP %d\n", m_nVipLevel);
        badge->SetSubIndex(frame);
    }
    // A requirement of 0 is open to everyone and skips the profile. Otherwise the player's level
    // must reach it: for a requirement of 3, level 2 shows the badge and level 3 the buy button.
    // Without player data the level counts as 0.
    bool buyable = true;
    if (m_nVipLevel != 0) {
        if (back != nullptr)
            back->SetSubIndex(kBackVipFrame);
        const CommData* data = panelCommData();
        const int32_t own = data != nullptr ? data->m_stProfile.vip.vipLvl : 0;
        buyable = own >= m_nVipLevel;
    } else if (back != nullptr) {
        back->SetSubIndex(0);
    }
    if (badge != nullptr)
        badge->setVisible(!buyable);
    if (buy != nullptr)
        buy->setVisible(buyable);
}

StringItem* CMysteryShopItem::newNormalValueLabel(int base) {
    StringItem* label = panelValueLabel(*this, kStudioScene, base, "", cmysteryshopitem::kWhite, kFactory);
    label->setFocusable(false);
    return label;
}

// The frame is a sprite of the scene and not owned, so its pointer is only cleared. It is set only
// along with an icon, which is why both are reset together.
void CMysteryShopItem::dropAwardIcon() {
    if (m_pAwardIcon == nullptr)
        return;
    remove(m_pAwardIcon);
    delete m_pAwardIcon;
    m_pAwardIcon = nullptr;
    m_pIconFrame = nullptr;
}

void CMysteryShopItem::bindData(const ORVL::TMysticShopItemDB& offer) {
    namespace k = cmysteryshopitem;
    m_stItemData = offer;
    dropAwardIcon();
    // applyNameColour() only ever turns the tag on, so it has to be hidden here, or a cell rebound
    // from a general to a plain item would keep it.
    if (CSprite* corner = sprite(kCornerSprite))
        corner->setVisible(false);

    // Zero and negative prices both count as free. For the rest, any price type other than
    // kIngotCurrency shows the gem icon.
    if (offer.price < 1) {
        m_pIngotIcon->setVisible(false);
        m_pGemIcon->setVisible(false);
        m_pPriceText->setString(k::kFree);
    } else {
        const bool ingots = offer.priceType == kIngotCurrency;
        m_pIngotIcon->setVisible(ingots);
        m_pGemIcon->setVisible(!ingots);
        m_pPriceText->setString(std::to_string(offer.price).c_str());
    }
    if (CSprite* buy = sprite(kBuySprite)) {
        // Any non-zero sold value closes the button: no touch, no press effect, the bought frame.
        // Its visibility is not touched, so the VIP choice made in init() stands.
        const bool open = offer.sold == 0;
        buy->setFocusable(open);
        buy->m_bPressEffect = open;
        buy->SetSubIndex(open ? kBuyFrame : kBoughtFrame);
    }

    ORVL::TAwardCF award;
    award.type = offer.awardType;
    award.id = offer.awardId;
    award.param4 = k::kAwardMark;
    // The resolved award may differ from the offer's own type and id, so everything below uses
    // m_stAwardData. The count label still shows the offer's count.
    m_stAwardData = ConfigManager::getRealAwardWithAwardItem(award);
    applyNameColour();
    ConfigManager* config = panelConfig();
    m_pNameText->setString(config != nullptr ? config->getCommItemName(m_stAwardData.type, m_stAwardData.id).c_str()
                                             : "");
    m_pCountText->setString(("x" + std::to_string(offer.count)).c_str());
    placeIcon();
}

void CMysteryShopItem::applyNameColour() {
    ConfigManager* config = panelConfig();
    const CommData* data = panelCommData();
    const int32_t id = m_stAwardData.id;
    // This colour stands for a type the switch does not list, and also when the config or the
    // beauty row for a listed type cannot be had.
    int32_t colour = ConfigManager::getColorByLevel(cmysteryshopitem::kFallbackLevel);
    CSprite* corner = sprite(kCornerSprite);
    switch (m_stAwardData.type) {
    case ORVL::AWARD_ITEM:
    case ORVL::AWARD_MONEY:
    case ORVL::AWARD_YUANBAO:
        colour = static_cast<int32_t>(kPlainNameColour);
        break;
    case ORVL::AWARD_PET:
        if (config != nullptr)
            colour = config->getPetNameColor(id, 0);
        if (corner != nullptr) {
            corner->SetSubIndex(kCornerGeneralFrame);
            corner->setVisible(true);
        }
        break;
    case ORVL::AWARD_EQUIP:
        if (config != nullptr)
            colour = config->getEquipmentColor(id);
        break;
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        // Only a return of 1 counts as found; otherwise beauty is not read and the fallback colour
        // remains.
        if (data != nullptr && data->getBeautyCF(id, beauty) == 1)
            colour = ConfigManager::getColorByLevel(beauty.quality);
        break;
    }
    case ORVL::AWARD_EQUIP_CHIP:
        if (config != nullptr)
            colour = config->getEquipmentChipColor(id);
        if (corner != nullptr) {
            corner->SetSubIndex(kCornerChipFrame);
            corner->setVisible(true);
        }
        break;
    default:
        break;
    }
    m_pNameText->setFrontColor(static_cast<uint32_t>(colour));
}

void CMysteryShopItem::placeIcon() {
    ConfigManager* config = panelConfig();
    m_pAwardIcon = config != nullptr ? getAwardAction(*config, m_stAwardData) : nullptr;
    if (m_pAwardIcon == nullptr)
        return;
    const bool portrait = m_stAwardData.type == ORVL::AWARD_PET || m_stAwardData.type == ORVL::AWARD_BEAUTY;
    CSprite* square = sprite(kSquareFrameSprite);
    CSprite* tall = sprite(kPortraitFrameSprite);
    if (square != nullptr)
        square->setVisible(!portrait);
    if (tall != nullptr)
        tall->setVisible(portrait);
    m_pIconFrame = portrait ? tall : square;
    // The offset is added to the frame's own position: for a frame at 100, 40 the icon goes to
    // 105, 45 in the square one and to 108, 46 in the portrait one.
    const int dx = portrait ? kPortraitIconX : kSquareIconX;
    const int dy = portrait ? kPortraitIconY : kSquareIconY;
    if (m_pIconFrame != nullptr)
        m_pAwardIcon->setPosition(m_pIconFrame->getX() + dx, m_pIconFrame->getY() + dy);
    // The frame under the icon takes the touch.
    m_pAwardIcon->setFocusable(false);
    append(m_pAwardIcon);
}

bool CMysteryShopItem::itemAction(Component* source, Component* item) {
    // Only a CSprite reported with this cell as the other party is handled here; everything else
    // goes to the base class. The sprite's m_nType is matched against the scene's sprite numbers,
    // and a sprite without an action returns false.
    auto* touched = dynamic_cast<CSprite*>(source);
    if (touched == nullptr || item != this)
        return StudioWindow::itemAction(source, item);
    switch (touched->m_nType) {
    case kBuySprite:
        buyItemAction();
        return true;
    case kSquareFrameSprite:
    case kPortraitFrameSprite:
        showDetailItemAction();
        return true;
    case kVipSprite:
        vipTipItemAction();
        return true;
    default:
        return false;
    }
}

void CMysteryShopItem::buyItemAction() {
    // The cast gives null for a missing owner and for a scene of another kind, so the tap then
    // does nothing.
    if (auto* shop = dynamic_cast<CMysteryShopScene*>(m_pOwnerScene))
        shop->buyShopItem(this);
}

void CMysteryShopItem::showDetailItemAction() {
    if (auto* shop = dynamic_cast<CMysteryShopScene*>(m_pOwnerScene))
        shop->processSelItem(this);
}

void CMysteryShopItem::vipTipItemAction() {
    // No cast to the shop is needed, as the recharge dialog is opened through SceneBase itself.
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->showRechargeDialog(IRechargePanel::CHARGE_TITLE_1, cmysteryshopitem::kVipTooLow, m_pOwnerScene);
}

} // namespace tessel
