/*
 * Builds a reward line in two steps: the constructor creates the labels and keeps the children
 * from taking the focus, then bindData fills the line and may run again for another row. A row can
 * name an award that stands for another one, so the icon's frame and the name's colour follow the
 * award it resolves to, while the name and the count come from the row itself. The line owns its
 * two labels and its icon. setBg is independent of the bound row.
 */
#include "LoginGiftListItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfBeauties.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace logingiftlistitem {
// The constant exceeds the range of int32_t, hence the cast; bindData casts the colour back to
// uint32_t for the label.
const int32_t kOrange = static_cast<int32_t>(0xFFFF9933);
const int32_t kIconTag = 10000;
const int kLargeInset = 8;
const int kSmallInset = 5;

// Null when the scene is not loaded or the tag names no sprite, so callers test the result.
CSprite* sprite(StudioWindow& w, int tag) {
    return dynamic_cast<CSprite*>(w.getScene() != nullptr ? w.getScene()->GetSprite(tag) : nullptr);
}
} // namespace logingiftlistitem

// The labels and frames give up the focus so that a tap lands on the line, which is the clickable
// part.
LoginGiftListItem::LoginGiftListItem(SceneBase* scene) : m_pOwnerScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    // A tap on the line asks its listener for the reward's details.
    setFocusable(true);
    m_bClickable = true;
    m_pNameLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "-");
    m_pNameLabel->setFocusable(false);
    append(m_pNameLabel);
    m_pCountLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "-");
    m_pCountLabel->setFocusable(false);
    append(m_pCountLabel);
    for (int tag : {kLargeFrameTag, kSmallFrameTag})
        if (CSprite* frame = logingiftlistitem::sprite(*this, tag))
            frame->setFocusable(false);
}

// The children are detached first, so the window holds no pointer to them when they are deleted.
LoginGiftListItem::~LoginGiftListItem() {
    removeAll();
    delete m_pNameLabel;
    delete m_pCountLabel;
    delete m_pIcon;
}

void LoginGiftListItem::bindData(const ORVL::TLoginRewardCF& row) {
    namespace k = logingiftlistitem;
    // Keeps the row's own type, id and count, not the resolved award.
    m_stReward = {row.type, row.id, row.count};
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TItemInfoCF item;
    if (data != nullptr)
        data->getItemInbfoCF(row.id, item);

    ORVL::TAwardCF award;
    award.type = row.type;
    award.id = row.id;
    award.count = 0;
    award.param4 = k::kIconTag;
    // A line can be bound again: the old icon leaves the window before it is deleted, and the null
    // covers a missing configuration.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    if (config != nullptr)
        m_pIcon = getAwardAction(*config, award);
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award);
    const bool large = real.type == ORVL::AWARD_PET || real.type == ORVL::AWARD_BEAUTY;
    CSprite* largeFrame = k::sprite(*this, kLargeFrameTag);
    CSprite* smallFrame = k::sprite(*this, kSmallFrameTag);
    if (largeFrame != nullptr)
        largeFrame->setVisible(large);
    if (smallFrame != nullptr)
        smallFrame->setVisible(!large);
    CSprite* frame = large ? largeFrame : smallFrame;
    if (frame == nullptr)
        appLog("LoginGiftListItem: studio scene %d lacks the icon frame %d; the icon sits at the line's corner\n",
               kStudioScene, large ? kLargeFrameTag : kSmallFrameTag);
    if (m_pIcon != nullptr) {
        // The inset moves the icon inside its frame's border: with a frame at x 20 the icon starts
        // at 28 in the large one and at 25 in the small one.
        const int inset = large ? k::kLargeInset : k::kSmallInset;
        m_pIcon->setFocusable(false);
        m_pIcon->setPosition((frame != nullptr ? frame->getX() : 0) + inset,
                             (frame != nullptr ? frame->getY() : 0) + inset);
        append(m_pIcon);
    }

    // The level 1 colour stays for types without a case of their own and for lookups skipped
    // because the configuration is missing.
    int32_t colour = ConfigManager::getColorByLevel(1);
    switch (real.type) {
    case 1:
    case 2:
    case 18:
        colour = k::kOrange;
        break;
    case ORVL::AWARD_PET:
        if (config != nullptr)
            colour = config->getPetNameColor(real.id, 0);
        break;
    case ORVL::AWARD_EQUIP:
        if (config != nullptr)
            colour = config->getEquipmentColor(real.id);
        break;
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        if (data != nullptr)
            data->getBeautyCF(real.id, beauty);
        colour = ConfigManager::getColorByLevel(beauty.quality);
        break;
    }
    case ORVL::AWARD_EQUIP_CHIP:
        if (config != nullptr)
            colour = config->getEquipmentChipColor(real.id);
        break;
    default:
        break;
    }
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(colour));
    m_pNameLabel->setString(item.name.c_str());
    m_pCountLabel->setString(("x" + std::to_string(row.count)).c_str());
}

// Sub-image 1 is the VIP look and 0 the plain one; without a background sprite the call does
// nothing.
void LoginGiftListItem::setBg(eGiftUiBg bg) {
    if (CSprite* back = logingiftlistitem::sprite(*this, kBgTag)) {
        back->m_bPressEffect = false;
        back->SetSubIndex(bg == GIFT_UI_BG_VIP ? 1 : 0);
    }
}

} // namespace tessel
