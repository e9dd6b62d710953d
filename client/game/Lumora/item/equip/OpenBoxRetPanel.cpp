/*
 * Shows what an opened box gave: a card for the award and a scrolling list of messages.
 * OpenBoxRetPanel::show builds a fresh OpenBoxRetItem each time, whose setAward resolves the
 * award, writes count and name and has showIcon stack frame, icon and mark. setMsg fills the
 * message list separately and scrolls it. The panel deletes its card, rows and list itself.
 */
#include "OpenBoxRetPanel.h"

#include <cstdint>

#include "AwardIcons.h"
#include "BaseList.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StudioFormat.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kBoxRetCardElement = 0;
const int kBoxRetMsgElement = 1;
const int kBoxRetNameElement = 1;
const int kBoxRetCountElement = 2;
const int kBoxRetCardFrameElement = 0; // layout 1 of the card
const int kBoxRetIconElement = 0;

// A new sprite of the project's object, on no project; null with a log line when missing.
CSprite* copySprite(CProject* project, int spriteId) {
    // Unlike equipui::copyAction, this clones the whole sprite and not one of its actions. The
    // caller owns the result.
    CABase* source = project != nullptr ? project->GetObject(spriteId, TYPE_SPRITE) : nullptr;
    if (source == nullptr) {
        appLog("the studio project has no sprite %d\n", spriteId);
        return nullptr;
    }
    auto* copy = new CSprite(nullptr);
    copy->CopyFrom(source);
    return copy;
}

// Members of other pointer types are passed through a local Component*, so only that local becomes
// null. The caller has to reset or reassign the member itself.
void dropBoxChild(StudioWindow& window, Component*& child) {
    if (child == nullptr)
        return;
    window.remove(child);
    delete child;
    child = nullptr;
}

} // namespace

OpenBoxRetItem::OpenBoxRetItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText =
        equipui::add(*this, newNormalValueString(equipui::element(*this, kStudioScene, 0, kBoxRetNameElement), ""));
    m_pCountText =
        equipui::add(*this, newNormalValueString(equipui::element(*this, kStudioScene, 0, kBoxRetCountElement), ""));
}

OpenBoxRetItem::~OpenBoxRetItem() {
    // The children are detached first, so the base class is not left with pointers to the objects
    // deleted next. Those never created are null, and deleting them does nothing.
    removeAll();
    delete m_pNameText;
    delete m_pCountText;
    delete m_pIcon;
    delete m_pFrame;
    delete m_pMark;
}

namespace open_box_ret_panel {

// The award's name colour by its kind; a general's card shows without the card frame.
int32_t nameColour(ConfigManager& config, CommData* data, int32_t type, int32_t id, CABase* cardFrame) {
    // type and id are those of the resolved award. Besides choosing the colour, the AWARD_PET case
    // hides the card frame, so the caller must make the frame visible before this call and not
    // after it.
    switch (type) {
    case ORVL::AWARD_ITEM:
    case ORVL::AWARD_MONEY:
    case ORVL::AWARD_YUANBAO:
        return static_cast<int32_t>(OpenBoxRetItem::kItemColour);
    case ORVL::AWARD_PET:
        if (cardFrame != nullptr)
            cardFrame->setVisible(false);
        return config.getPetNameColor(id, 0);
    case ORVL::AWARD_EQUIP:
        return config.getEquipmentColor(id);
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        // A beauty that cannot be looked up, or missing player data, is coloured as quality 0.
        const int16_t quality = data != nullptr && data->getBeautyCF(id, beauty) != 0 ? beauty.quality : 0;
        return ConfigManager::getColorByLevel(quality);
    }
    case ORVL::AWARD_EQUIP_CHIP:
        return config.getEquipmentChipColor(id);
    default:
        return ConfigManager::getColorByLevel(1);
    }
}

} // namespace open_box_ret_panel

void OpenBoxRetItem::setAward(const ORVL::TAwardCF& award) {
    // The resolved award supplies the name, the colour and the mark; the award as given still
    // supplies the count, the icon and the frame size.
    m_stRealAward = ConfigManager::getRealAwardWithAwardItem(award);
    const int32_t type = m_stRealAward.type;
    const int32_t id = m_stRealAward.id;

    // A piece of equipment is always at least one.
    const int32_t shown = award.type == ORVL::AWARD_EQUIP && award.count < 2 ? 1 : award.count;
    // For AWARD_EQUIP a count of 0 reads "x1" and 3 reads "x3". Other kinds show their count as it
    // is, so 0 reads "x0".
    m_pCountText->setString(("x" + std::to_string(shown)).c_str());

    CABase* cardFrame = getBaseInLayout(1, kBoxRetCardFrameElement);
    if (cardFrame != nullptr)
        cardFrame->setVisible(true);
    ConfigManager* config = equipui::config();
    // This colour stands when there is no configuration, and the name label then keeps its empty
    // text.
    int32_t colour = ConfigManager::getColorByLevel(1);
    if (config != nullptr) {
        colour = open_box_ret_panel::nameColour(*config, equipui::commData(), type, id, cardFrame);
        m_pNameText->setString(config->getCommItemName(type, id).c_str());
    }
    m_pNameText->setFrontColor(static_cast<uint32_t>(colour));
    showIcon(award, config);
}

void OpenBoxRetItem::showIcon(const ORVL::TAwardCF& award, ConfigManager* config) {
    const int32_t type = m_stRealAward.type;
    Component* icon = m_pIcon;
    // The old icon is deleted through the local, and m_pIcon is replaced on the very next line,
    // before anything can use it.
    dropBoxChild(*this, icon);
    m_pIcon = config != nullptr ? getAwardAction(*config, award) : nullptr;
    if (m_pIcon == nullptr)
        return;
    CABase* place = equipui::element(*this, kStudioScene, 0, kBoxRetIconElement);
    const int x = place != nullptr ? place->getX() : 0;
    const int y = place != nullptr ? place->getY() : 0;

    Component* frame = m_pFrame;
    dropBoxChild(*this, frame);
    m_pFrame = nullptr;
    // The size follows the award as given, while the mark further down follows the resolved type.
    const bool large = award.type == ORVL::AWARD_PET || award.type == ORVL::AWARD_BEAUTY;
    m_pFrame = copySprite(getProject(), large ? kLargeFrameObject : kFrameObject);
    // The frame starts a little up and left of the icon so that it surrounds it. For an icon at
    // 100, 50 the large frame goes to 92, 43 and the small one to 96, 46.
    int frameX = large ? x - 8 : x - 4;
    int frameY = large ? y - 7 : y - 4;
    if (m_pFrame != nullptr) {
        m_pFrame->setPosition(frameX, frameY);
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }
    // The icon is appended after the frame and before the mark, so it is drawn over the frame and
    // under the mark.
    m_pIcon->setPosition(x, y);
    m_pIcon->setFocusable(false);
    append(m_pIcon);

    Component* mark = m_pMark;
    dropBoxChild(*this, mark);
    m_pMark = nullptr;
    // Only chips and generals carry a mark: action 1 for AWARD_PET, action 0 for AWARD_EQUIP_CHIP.
    // It sits at the frame's corner, not the icon's.
    if (type == ORVL::AWARD_EQUIP_CHIP || type == ORVL::AWARD_PET) {
        m_pMark = equipui::copyAction(getProject(), kMarkObject, type == ORVL::AWARD_PET ? 1 : 0);
        if (m_pMark != nullptr) {
            m_pMark->setPosition(frameX, frameY);
            m_pMark->setFocusable(false);
            append(m_pMark);
        }
    }
}

OpenBoxRetPanel::OpenBoxRetPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pMsgList = new BaseList();
    // Without the message element the list is still made and appended, so the other methods can
    // use m_pMsgList without a null test.
    if (CABase* area = equipui::element(*this, kStudioScene, 0, kBoxRetMsgElement))
        m_pMsgList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pMsgList);
}

OpenBoxRetPanel::~OpenBoxRetPanel() {
    // Everything is detached before it is deleted. clearMsgRows dereferences the list, so it has
    // to run before the list itself is deleted.
    removeAll();
    delete m_pAwardItem;
    clearMsgRows();
    delete m_pMsgList;
}

void OpenBoxRetPanel::clearMsgRows() {
    deleteAllListItem(*m_pMsgList);
}

void OpenBoxRetPanel::show(const ORVL::TAwardCF& award, bool hideOpenAgain) {
    if (m_pScene == nullptr)
        return;
    // The previous card is deleted whole and a new one made, so no frame, icon or mark of an
    // earlier award can remain.
    Component* card = m_pAwardItem;
    dropBoxChild(*this, card);
    m_pAwardItem = new OpenBoxRetItem(getProject());
    m_pAwardItem->setAward(award);
    if (CABase* place = equipui::element(*this, kStudioScene, 0, kBoxRetCardElement)) {
        m_pAwardItem->setPosition(place->getX(), place->getY());
        m_pAwardItem->setSize(place->getWidth(), place->getHeight());
    }
    append(m_pAwardItem);

    showCentredOn(*this, *m_pScene);

    if (CABase* again = getBaseInLayout(1, kOpenAgainSprite))
        again->setVisible(!hideOpenAgain);
    // With the open-again button hidden, the close button moves to the place meant for it alone.
    // Only x changes; y stays as the scene has it.
    if (CABase* close = getBaseInLayout(1, kCloseSprite))
        close->setPosition(hideOpenAgain ? kCloseAloneX : kCloseBesideX, close->getY());
}

void OpenBoxRetPanel::setMsg(const std::vector<std::string>& texts) {
    if (m_pScene == nullptr)
        return;
    // The view goes back to the top before the old rows are deleted, so it does not stay scrolled
    // to a place that no longer exists.
    m_pMsgList->setViewPortY(0);
    clearMsgRows();
    CABase* area = equipui::element(*this, kStudioScene, 0, kBoxRetMsgElement);
    const int width = area != nullptr ? area->getWidth() : m_pMsgList->getWidth();
    std::vector<StringItem*> rows;
    // Heights are summed in 64 bits, so very many rows cannot overflow the total; it is cut to the
    // int range only when the view is set.
    int64_t total = 0;
    for (const std::string& text : texts) {
        auto* row = new StringItem();
        row->setFontHeight(kMsgFontHeight);
        row->setSupportRichTxt(true);
        row->setString(text.c_str(), width, true);
        total += row->getHeight();
        rows.push_back(row);
    }
    // Each row is inserted at the current end while texts is walked backwards, so texts a, b, c
    // enter the list as c, b, a.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        m_pMsgList->insertListItem(*it, static_cast<int>(m_pMsgList->getList().size()));
    m_pMsgList->updateView();
    const int64_t height = m_pMsgList->getHeight();
    // Scrolls just far enough to show the end of the rows: a total of 500 in a list 200 high gives
    // 300. Rows that all fit leave the view at 0.
    const int64_t to = total < height ? 0 : total - height;
    m_pMsgList->setViewPortY(static_cast<int>(to > INT32_MAX ? INT32_MAX : to));
}

void OpenBoxRetPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool OpenBoxRetPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only the corner close sprite is answered here. Touches on the open-again and close buttons
    // return false and are left to whoever listens next.
    if (sprite == nullptr || sprite->m_nType != kCornerCloseSprite)
        return false;
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

bool OpenBoxRetPanel::execute(int, void*) {
    return false;
}

void OpenBoxRetPanel::hide() {
    // Removal is tried only while the scene has pop-ups, so hiding a panel when none are open does
    // nothing.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

} // namespace tessel
