/*
 * Builds and fills the cells that show league members: a roster entry, a numbered battle slot, and
 * a row that creates slot cells. The constructors load the studio scene and make the labels once,
 * while bindData copies a record and rewrites the texts, so the two cell types can be bound again.
 * The portrait is the exception: it is dropped and made anew on a binding, stays off the recycle
 * list and belongs to the cell through m_pPortrait. As it is appended late, bindData then moves
 * the sprites and digits that must follow it to the end of the children.
 */
#include "OrderMemItem.h"

#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "ImageText.h"
#include "LFCommGame.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace order_mem_item {

constexpr int kPortraitKind = 2;
constexpr int kFontHeight = 16;
constexpr uint32_t kPowerKeyColour = 0xFFFFED9Bu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The key flag chooses between the key and the value text style. The label is both a child of the
// cell and an entry of its recycle list.
StringItem* label(StudioWindow& cell, int sceneId, int base, const char* text, bool key) {
    CABase* area = panelLayoutBase(cell, sceneId, 0, base);
    StringItem* t = key ? newNormalKeyString(area, text) : newNormalValueString(area, text);
    // A project without the place: the label takes no room.
    if (area == nullptr)
        t->initBound(0, 0, 0, 0);
    t->setFocusable(false);
    cell.append(t);
    cell.addToRecycleList(t);
    return t;
}

// The result is null when the scene has no such sprite and also when the component is of another
// type, so callers test it.
CSprite* sprite(StudioWindow& cell, int sceneId, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(cell, sceneId, tag));
}

// Removing and appending again makes the component the last child. Null is accepted, so the result
// of a sprite look-up can be passed on untested.
void toFront(StudioWindow& cell, Component* c) {
    if (c == nullptr)
        return;
    cell.remove(c);
    cell.append(c);
}

// The member's portrait, or null without a configuration or a picture.
CAction* portrait(const ORVL::TCityBattleLeaguerInfo& member) {
    ConfigManager* config = panelConfig();
    if (config == nullptr)
        return nullptr;
    CAction* p =
        getPetAction(*config, TextUtil::strToInt(member.figureGeneralId), kPortraitKind, true, member.figureVariant);
    if (p != nullptr)
        p->setFocusable(false);
    return p;
}

// The portrait leaves the cell before it is deleted, so the cell keeps no pointer to a dead child.
// The pointer is taken by reference and set to null, which makes a second call harmless.
void dropPortrait(StudioWindow& cell, CAction*& portrait) {
    if (portrait == nullptr)
        return;
    cell.remove(portrait);
    delete portrait;
    portrait = nullptr;
}

} // namespace order_mem_item

OrderMemListItem::OrderMemListItem(SceneBase* scene, CProject* project) : m_pScene(scene) {
    using order_mem_item::label;
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The texts set here are placeholders until bindData replaces them.
    m_pNameText = label(*this, kStudioScene, kNameBase, "-", true);
    m_pNameText->setAlign(1);
    m_pPowerKeyText = label(*this, kStudioScene, kPowerKeyBase, "战力", true);
    m_pPowerKeyText->setAlign(2);
    m_pPowerText = label(*this, kStudioScene, kPowerBase, "0", false);
    m_pStateText = label(*this, kStudioScene, kStateBase, "-", false);
    m_pStateText->setAlign(1);
    m_bClickable = true;
    setActionListener(scene);
}

OrderMemListItem::~OrderMemListItem() {
    // The portrait is not on the recycle list, so the destructor has to delete it.
    clearResource();
}

void OrderMemListItem::clearResource() {
    order_mem_item::dropPortrait(*this, m_pPortrait);
}

// The answer reflects the phase at the last bindData, because the cover isn't updated in between.
// A scene without the cover sprite counts as not covered.
bool OrderMemListItem::covered() {
    CSprite* cover = order_mem_item::sprite(*this, kStudioScene, kCoverTag);
    return cover != nullptr && cover->isVisible();
}

void OrderMemListItem::bindData(ORVL::TCityBattleLeaguerInfo& member) {
    m_stMember = member;
    // An empty uid ends the binding after the record is stored and before a text or picture
    // changes.
    if (member.uid.empty())
        return;
    clearResource();
    CSprite* frame = order_mem_item::sprite(*this, kStudioScene, kFrameTag);
    if (frame != nullptr)
        frame->m_bPressEffect = false;
    m_pPortrait = order_mem_item::portrait(member);
    if (m_pPortrait != nullptr) {
        // The portrait sits 8 units inside the frame's corner: a frame at (20, 30) puts it at (28,
        // 38). Without a frame it keeps the position it was made with.
        if (frame != nullptr)
            m_pPortrait->setPosition(frame->getX() + kPortraitInset, frame->getY() + kPortraitInset);
        append(m_pPortrait);
    }
    m_pNameText->setString(plainText(member.roleName).c_str());
    m_pPowerKeyText->setString("战力");
    m_pPowerText->setString(std::to_string(member.power).c_str());
    // 0 is a member who has not signed in, 1 one who waits for a place and 2 one who has been
    // placed. Another value leaves the label's text as it is.
    switch (member.joinStatus) {
    case 0:
        m_pStateText->setString("未签到");
        break;
    case 1:
        m_pStateText->setString("待分配");
        break;
    case 2: {
        // The look-ups leave the record as it is when no row matches, so each starts from a new
        // one and shows no name of an earlier member.
        ORVL::TCityCF city;
        getCityCf(member.cityId, city);
        ORVL::TCityBattleSceneCF field;
        getCityBattleSceneCF(member.areaId, field);
        m_pStateText->setString((city.name + " " + field.name).c_str());
        break;
    }
    default:
        break;
    }
    const int phase = getCurrLFStatus();
    const int state = member.joinStatus;
    // During sign-in a member must have signed in and have no place yet. During layout a placed
    // member is open too, if the place is area 1: status 2 in area 1 is uncovered, status 2 in
    // area 3 is covered. Status 0 is covered in both, and any other phase covers everybody.
    const bool placeable = (phase == LF_TIME_SIGN && state != 0 && state != 2) ||
                           (phase == LF_TIME_LAYOUT && state != 0 && (state != 2 || member.areaId == 1));
    CSprite* cover = order_mem_item::sprite(*this, kStudioScene, kCoverTag);
    CSprite* coverTop = order_mem_item::sprite(*this, kStudioScene, kCoverTopTag);
    // The portrait was appended above and now follows the scene's sprites, so the top cover has to
    // move behind it in the child order to lie over it.
    if (!placeable)
        order_mem_item::toFront(*this, coverTop);
    for (CSprite* s : {cover, coverTop})
        if (s != nullptr)
            s->setVisible(!placeable);
}

OrderMemItem::OrderMemItem(SceneBase* scene, CProject* project) : m_pScene(scene) {
    using order_mem_item::label;
    setProject(project);
    loadMapScene(kStudioScene, true);
    // Without the digit picture m_pSlotNumber stays null and the cell works without a number;
    // bindData tests for that.
    if (auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(project, kDigitsObject))) {
        m_pSlotNumber =
            new ImageText(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
        m_pSlotNumber->setFocusable(false);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kNumberBase)) {
            // The height is settled here once; bindData changes the x and reads this y back.
            m_pSlotNumber->setPosition(place->getX(), place->getY() + kNumberDrop);
            m_pSlotNumber->setSize(place->getWidth(), place->getHeight());
        }
        append(m_pSlotNumber);
        addToRecycleList(m_pSlotNumber);
    }
    m_pNameText = label(*this, kStudioScene, kNameBase, "-", true);
    m_pNameText->setAlign(1);
    m_pNameText->setFontHeight(order_mem_item::kFontHeight);
    m_pPowerText = label(*this, kStudioScene, kPowerBase, "", false);
    m_pPowerText->setSupportRichTxt(true);
    m_pSelectFrame = copyProjectAction(project, kSelectObject, 0);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setPosition(0, 0);
        m_pSelectFrame->setFocusable(false);
        // The frame starts hidden, and setSelect is what shows it.
        m_pSelectFrame->setVisible(false);
        append(m_pSelectFrame);
        addToRecycleList(m_pSelectFrame);
    }
    if (CSprite* ground = order_mem_item::sprite(*this, kStudioScene, kGroundTag))
        ground->m_bPressEffect = false;
}

OrderMemItem::~OrderMemItem() {
    clearResource();
}

void OrderMemItem::clearResource() {
    order_mem_item::dropPortrait(*this, m_pPortrait);
}

void OrderMemItem::bindData(ORVL::TCityBattleLeaguerInfo& member, int slot) {
    m_stMember = member;
    m_nIndex = slot;
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kNumberBase);
    const int baseX = place != nullptr ? place->getX() : 0;
    const std::string number = std::to_string(slot);
    // The x offset depends on the digits, to keep the number centred: small is for slots up to 9,
    // wide for longer numbers. With the place at x 40, an empty slot 7 goes to 51 and an empty
    // slot 12 to 46.
    auto placeNumber = [&](int small, int wide) {
        if (m_pSlotNumber == nullptr)
            return;
        m_pSlotNumber->setPosition(baseX + (slot <= 9 ? small : wide), m_pSlotNumber->getY());
        order_mem_item::toFront(*this, m_pSlotNumber);
        m_pSlotNumber->setString(number.c_str());
    };
    // This runs before the test for an empty uid, so a slot that loses its member loses the
    // portrait too.
    clearResource();
    if (member.uid.empty()) {
        m_pNameText->setString("待分配");
        m_pPowerText->setVisible(false);
        placeNumber(11, 6);
        return;
    }
    m_pPortrait = order_mem_item::portrait(member);
    if (m_pPortrait != nullptr) {
        m_pPortrait->setPosition(kPortraitX, kPortraitY);
        append(m_pPortrait);
    }
    // The order matters: the portrait is appended first, then the frame moves behind it in the
    // child list, then placeNumber does the same with the digits. The number so ends up over both.
    order_mem_item::toFront(*this, order_mem_item::sprite(*this, kStudioScene, kFrameTag));
    placeNumber(13, 9);
    m_pNameText->setString(plainText(member.roleName).c_str());
    m_pPowerText->setVisible(true);
    // One rich text holds both parts, each after its own tag: the caption in the key colour, the
    // figure in white.
    const std::string power = metaTag(order_mem_item::kFontHeight, order_mem_item::kPowerKeyColour) + "   战力" +
                              metaTag(order_mem_item::kFontHeight, order_mem_item::kWhite) +
                              std::to_string(member.power);
    m_pPowerText->setString(power.c_str());
}

void OrderMemItem::setSelect(bool selected) {
    // The record kept by bindData decides this: a slot with a member doesn't react to selection.
    if (m_stMember.uid.empty() && m_pSelectFrame != nullptr)
        m_pSelectFrame->setVisible(selected);
}

OrderMemLine::OrderMemLine(SceneBase* scene, CProject* project) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

OrderMemLine::~OrderMemLine() = default;

void OrderMemLine::bindData(ORVL::TCityBattleLeaguerInfo& member, int slot) {
    auto* cell = new OrderMemItem(m_pScene, getProject());
    cell->bindData(member, slot);
    // The number of cells so far is the index of the next place, so the first call takes place 0
    // and the second place 1. The cell must join m_vCells after this look-up, and callers bind the
    // slots in display order.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(m_vCells.size()))) {
        cell->setPosition(place->getX(), place->getY());
        cell->setSize(place->getWidth(), place->getHeight());
    }
    cell->m_bClickable = true;
    // The scene, not the line, hears the clicks, as with the roster cells.
    cell->setActionListener(m_pScene);
    append(cell);
    addToRecycleList(cell);
    m_vCells.push_back(cell);
}

} // namespace tessel
