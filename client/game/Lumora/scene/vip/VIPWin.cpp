/*
 * Fills a page container with one panel per listed row of the VIP table and draws each panel from
 * the player model. The window compares the player's VIP level with the one it last built for, and
 * either redraws the panels it has or deletes and rebuilds them. A panel copies its table row
 * once, in its constructor, and rereads the player's level and gifts on each refresh. Taps on the
 * paid package open the shop from here, while the free package and the icons call back into the
 * VIP scene. In both classes build() must come before refresh(), which uses the parts it created.
 */
#include "VIPWin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfShop.h"
#include "Page.h"
#include "PanelLayout.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "VIPScene.h"
#include "app_os.h"
#include "ogeometry.h"

namespace tessel {

namespace vip_win {

const char* const kHint = "点击图标查看内容";
const char* const kPaidTitle = "特权礼包";
const char* const kFreeTitle = "赠送礼包";

// A new sprite showing the layout object, at its place, with the object hidden.
CSprite* copyOfLayoutSprite(CABase* base) {
    // The result is never null: a missing layout object gives an empty sprite, so callers use the
    // copy without a check.
    auto* copy = new CSprite(nullptr);
    if (base == nullptr)
        return copy;
    copy->CopyFrom(base);
    copy->setPosition(base->getX(), base->getY());
    base->setVisible(false);
    return copy;
}

void setButton(CABase* button, int frame, bool focusable) {
    if (button == nullptr)
        return;
    button->SetSubIndex(frame);
    button->setFocusable(focusable);
}

} // namespace vip_win

namespace vipw = vip_win;

// ---- VIPPanel ----

VIPPanel::VIPPanel(StudioWindow* scene, int32_t rowIndex) : m_pScene(scene), m_nRowIndex(rowIndex) {
    CommData* data = panelCommData();
    // The sign is tested before the cast, since a negative index would turn into a huge size_t. A
    // bad index keeps the default row.
    if (data != nullptr && rowIndex >= 0 && static_cast<size_t>(rowIndex) < data->m_stConfData.vipPrivileges.size())
        m_stPrivilege = data->m_stConfData.vipPrivileges[static_cast<size_t>(rowIndex)];
    else
        appLog("VIPPanel: no VIP row %d; the page shows an empty row\n", rowIndex);
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    setActionListener(scene);
    m_bClickable = true;
    build();
    refresh();
}

VIPPanel::~VIPPanel() {
    // The privilege lines are not in the recycle list, unlike the sprites and labels build()
    // makes, so they are deleted here.
    clearResource();
}

void VIPPanel::build() {
    setIntValue(0, m_stPrivilege.vipLevel);
    m_pBuyButton = panelSceneSprite(*this, kStudioScene, kBuySprite);
    if (m_pBuyButton != nullptr)
        m_pBuyButton->registerItemActionCallback(this, itemaction_selector(VIPPanel::requestBuyPackageAward));
    m_pFreeButton = panelLayoutBase(*this, kStudioScene, 1, kFreeButton);
    if (m_pFreeButton != nullptr) {
        // Slot 0 says free (1) or paid (0) and slot 1 holds the level, the same layout
        // makeGiftIcon() writes. The free button of the level 3 page carries 1 and 3.
        m_pFreeButton->setIntValue(0, 1);
        m_pFreeButton->setIntValue(1, m_stPrivilege.vipLevel);
        // The selector names a VIPScene method but is bound to a plain StudioWindow pointer, so
        // the scene passed in must really be a VIPScene.
        if (m_pScene != nullptr)
            m_pFreeButton->registerItemActionCallback(m_pScene, itemaction_selector(VIPScene::requestGetFreeAward));
    }
    StringItem* empty = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTextPlace), "");
    append(empty);
    addToRecycleList(empty);

    m_pLevelBadge = vipw::copyOfLayoutSprite(panelLayoutBase(*this, kStudioScene, 1, kLevelBadge));
    m_pLevelBadge->setFocusable(false);
    m_pLevelBadge->setVisible(true);
    append(m_pLevelBadge);
    addToRecycleList(m_pLevelBadge);

    StringItem* hint = panelKeyLabel(*this, kStudioScene, kHintPlace, vipw::kHint, 0, kHintFontHeight);
    addToRecycleList(hint);
    StringItem* paid = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kPaidTitlePlace), vipw::kPaidTitle);
    append(paid);
    addToRecycleList(paid);
    m_pFreeTitle = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kFreeTitlePlace), vipw::kFreeTitle);
    append(m_pFreeTitle);
    addToRecycleList(m_pFreeTitle);

    m_pPaidGiftIcon = makeGiftIcon(kPaidIconPlace, false);
    m_pFreeGiftIcon = makeGiftIcon(kFreeIconPlace, true);

    m_pFreeMark = panelSceneSprite(*this, kStudioScene, kFreeMarkSprite);
    if (m_pFreeMark != nullptr)
        m_pFreeMark->setFocusable(false);
    sortSubComponent();
}

CSprite* VIPPanel::makeGiftIcon(int place, bool free) {
    CSprite* icon = copyProjectSprite(getProject(), kGiftIconObject);
    if (icon == nullptr)
        return nullptr;
    // Centres the icon in its place: an icon 60 wide in an area 100 wide starts 20 from the left
    // edge. A larger icon overhangs both sides.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, place))
        icon->setPosition(area->getX() + (area->getWidth() - icon->getWidth()) / 2,
                          area->getY() + (area->getHeight() - icon->getHeight()) / 2);
    icon->setIntValue(0, free ? 1 : 0);
    icon->setIntValue(1, m_stPrivilege.vipLevel);
    // The sprite's flag and the Component base's flag are written separately; setting one does not
    // set the other.
    icon->m_bClickable = true;
    icon->Component::m_bClickable = true;
    icon->setFocusable(true);
    if (m_pScene != nullptr)
        icon->registerItemActionCallback(m_pScene, itemaction_selector(VIPScene::showAwardPanel));
    append(icon);
    addToRecycleList(icon);
    return icon;
}

void VIPPanel::clearResource() {
    for (Component* row : m_vTextRows) {
        // Each row is detached before it is deleted, so the panel keeps no pointer to freed
        // memory. Clearing the list lets refresh() and the destructor both call this.
        remove(row);
        delete row;
    }
    m_vTextRows.clear();
}

void VIPPanel::refresh() {
    clearResource();
    const int32_t level = m_stPrivilege.vipLevel;
    // The badge's frames are numbered by level, so the level is used as the frame.
    m_pLevelBadge->SetSubIndex(level);
    CommData* data = panelCommData();
    const int32_t playerLevel = data != nullptr ? data->m_stProfile.vip.vipLvl : 0;
    // Without a model the page is locked as well, which keeps the other branch free to use data. A
    // level 2 player finds page 3 locked and page 2 open.
    if (playerLevel < level || data == nullptr) {
        vipw::setButton(m_pBuyButton, kFrameLocked, false);
        vipw::setButton(m_pFreeButton, kFrameLocked, false);
        if (m_pFreeMark != nullptr)
            m_pFreeMark->setVisible(false);
    } else {
        // A level without such a package counts as taken: its sale id 0 is in no table.
        ORVL::TSaleItemCF paid;
        data->getVipSaleItemCF(level, false, paid);
        const bool bought = data->hadGetVipGift(paid.saleId);
        vipw::setButton(m_pBuyButton, bought ? kFrameTaken : kFrameOpen, !bought);
        ORVL::TSaleItemCF free;
        data->getVipSaleItemCF(level, true, free);
        const bool taken = data->hadGetVipGift(free.saleId);
        vipw::setButton(m_pFreeButton, taken ? kFrameTaken : kFrameOpen, !taken);
        // The mark shows only while the free package can still be taken.
        if (m_pFreeMark != nullptr)
            m_pFreeMark->setVisible(!taken);
    }

    std::vector<std::string> lines;
    // Empty pieces are kept, so a blank line in the text holds its row: "a\n\nb" gives three
    // bullets, the middle one beside an empty text.
    sepstr(lines, m_stPrivilege.privilegeText, std::string("\n"), true);
    CABase* a = panelLayoutBase(*this, kStudioScene, 0, kBulletPlace);
    CABase* b = panelLayoutBase(*this, kStudioScene, 0, kTextPlace);
    const int ax = a != nullptr ? a->getX() : 0, ay = a != nullptr ? a->getY() : 0;
    const int h = a != nullptr ? a->getHeight() : 0;
    const int bx = b != nullptr ? b->getX() : 0, by = b != nullptr ? b->getY() : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int n = static_cast<int>(i);
        if (CAction* bullet = copyProjectAction(getProject(), kBulletObject, 0)) {
            bullet->setFocusable(false);
            // Bullet and text both step down by the bullet place's height, which keeps them level.
            // With a height of 24 the third line (n = 2) sits 20 further left and 48 lower than
            // the first.
            bullet->setPosition(ax - kLineStepLeft * n, ay + n * h);
            append(bullet);
            m_vTextRows.push_back(bullet);
        }
        StringItem* text = newNormalValueString(b, lines[i]);
        text->setPosition(bx - kLineStepLeft * n, by + n * h);
        append(text);
        m_vTextRows.push_back(text);
    }
    sortSubComponent();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

bool VIPPanel::requestBuyPackageAward(XAPPNode*, XAPPNode*) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return true;
    // Without a paid package the button is taken and takes no taps; the shop would get sale 0.
    ORVL::TSaleItemCF paid;
    // The sale id is looked up at the tap from this page's own level, not from the player's.
    data->getVipSaleItemCF(m_stPrivilege.vipLevel, false, paid);
    TScenePara para;
    para.arg = kShopVipPackage;
    para.arg2 = paid.saleId;
    SceneManager::getInstance()->showScene(SCENE_SHOP, &para, true);
    return true;
}

// ---- VIPWin ----

VIPWin::VIPWin(StudioWindow* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    setActionListener(scene);
    m_bClickable = true;
    build();
    // The built level starts at -1, so for a player at level 0 this first call already builds the
    // pages.
    refresh();
}

VIPWin::~VIPWin() {
    if (m_pPage != nullptr) {
        // The page is not in the recycle list either: its panels go first, then it is detached and
        // deleted.
        m_pPage->deleteAllPageItem();
        remove(m_pPage);
        delete m_pPage;
        m_pPage = nullptr;
    }
}

void VIPWin::build() {
    m_pPageArea = panelLayoutBase(*this, kStudioScene, 0, kPageArea);
    orect rect;
    if (m_pPageArea != nullptr)
        rect = orect(m_pPageArea->getX(), m_pPageArea->getY(), m_pPageArea->getX() + m_pPageArea->getWidth(),
                     m_pPageArea->getY() + m_pPageArea->getHeight());
    m_pPage = new Page(SLIDER_HORIZONTAL, rect);
    // One line with one item per page makes the page index equal the item index, which
    // getCurPanel() relies on.
    m_pPage->setLineNumAndPageMaxSHowNum(1, 1);
    m_pPage->setLRAndTBDis(0, 0, 0, 0);
    m_pPage->setStartPointAndItemSize(opoint(0, 0), osize(rect.right - rect.left, rect.bottom - rect.top));
    // With any other kind of scene the cast gives null and the pages turn without telling anyone.
    if (auto* vip = dynamic_cast<VIPScene*>(m_pScene))
        m_pPage->setCallBackTargetComponent(vip, static_cast<Page::PageCallback>(&VIPScene::pageMoveEnd));
    append(m_pPage);

    m_pPageNumber = panelLayoutBase(*this, kStudioScene, 1, kPageNumber);
    if (m_pPageNumber != nullptr)
        m_pPageNumber->setFocusable(false);

    // Previous comes first, as in m_pTurnButtons. Each tag is both the button's place in layout 1
    // and the type itemAction() tells it by.
    const int tags[2] = {kPrevTag, kNextTag};
    for (int i = 0; i < 2; ++i) {
        CSprite* button = vip_win::copyOfLayoutSprite(panelLayoutBase(*this, kStudioScene, 1, tags[i]));
        button->m_nType = tags[i];
        button->setActionListener(this);
        button->m_bClickable = true;
        button->Component::m_bClickable = true;
        button->setFocusable(true);
        button->setVisible(true);
        append(button);
        addToRecycleList(button);
        m_pTurnButtons[i] = button;
    }
    sortSubComponent();
}

bool VIPWin::itemAction(Component* source, Component* item) {
    // The turn buttons are handled below only when item is null. With an item the answer is just
    // whether it is a VIPWin.
    if (item != nullptr)
        return dynamic_cast<VIPWin*>(item) != nullptr;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite->m_nType == kPrevTag) {
        m_pPage->pagePre();
        return true;
    }
    if (sprite->m_nType == kNextTag) {
        m_pPage->pageNext();
        return true;
    }
    return false;
}

void VIPWin::setPageIndex(int32_t index) {
    m_pPage->setCurPageIndex(index);
}

VIPPanel* VIPWin::getCurPanel() {
    // An item that is no VIPPanel, or no item, comes back as null, so callers must check.
    return dynamic_cast<VIPPanel*>(m_pPage->getItemByIndex(m_pPage->getCurPageIndex()));
}

void VIPWin::refresh() {
    // Frames count from one here: page index 0 shows frame 1.
    if (m_pPageNumber != nullptr)
        m_pPageNumber->SetSubIndex(m_pPage->getCurPageIndex() + 1);
    CommData* data = panelCommData();
    const int32_t level = data != nullptr ? data->m_stProfile.vip.vipLvl : 0;
    // The level may be unchanged while a gift was taken, so every panel still redraws its buttons.
    if (level == m_nBuiltVipLevel) {
        for (int i = 0; i < m_pPage->getItemCount(); ++i)
            if (auto* panel = dynamic_cast<VIPPanel*>(m_pPage->getItemByIndex(i)))
                panel->refresh();
        return;
    }
    rebuildPages(level);
}

void VIPWin::rebuildPages(int32_t level) {
    m_nBuiltVipLevel = level;
    // This deletes the old panels, so a pointer kept from getCurPanel() must not be used
    // afterwards.
    m_pPage->deleteAllPageItem();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // The level is the server's: the last page's level in 64 bits.
    const int64_t last = static_cast<int64_t>(level) + kLevelsAhead;
    const auto& rows = data->m_stConfData.vipPrivileges;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].vipLevel == 0)
            continue;
        // Stopping here needs the rows in ascending level order. For a level 2 player last is 6,
        // so levels 1 to 6 get pages.
        if (rows[i].vipLevel > last)
            break;
        m_pPage->addComponent(new VIPPanel(m_pScene, static_cast<int32_t>(i)), -1);
    }
}

} // namespace tessel
