/*
 * Shows the idle books as rows beside a block for the book worn in the edited slot. showMap stores
 * the general, the slot and a copy of the worn book; showNotify then rebuilds the rows and the
 * block from them, so it has to come second. A row's taps reach itemAction, which opens the detail
 * panel or queues the change for the stored general and slot. The block has two states, worn and
 * empty, and setSelectEquipInfoStatus switches between them.
 */
#include "BookSkillChangeScene.h"

#include <vector>

#include "BookSkillItem.h"
#include "BookSkillPanel.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "List.h"
#include "ListTeardown.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kBookSceneCentred = 1;
const uint32_t kBookSceneWhite = 0xFFFFFFFFu;
// Decorations of the worn book's block, on layout 1.
const int kBookBlockDecorations[] = {5, 6, 9, 2, 8};

using BookSceneLabelMaker = StringItem* (*)(CABase*, std::string);
} // namespace

BookSkillChangeScene::BookSkillChangeScene(CProject* project) : FormationChangeScene(project, CMD_ESCOTERICA_CHANGE) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The block's frame and rule lines only decorate: a tap on them does nothing.
    for (int id : kBookBlockDecorations)
        if (CABase* e = getBaseInLayout(1, id))
            e->setFocusable(false);
    m_pList = new List();
    if (CABase* area = equipui::element(*this, kStudioScene, 0, 5))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    // Same place lookup for each label, then append and recycle list; centred is applied only on
    // request, so the others keep the alignment their maker gave them.
    auto label = [this](int id, BookSceneLabelMaker make, const char* text, bool centred) {
        StringItem* l = make(equipui::element(*this, kStudioScene, 0, id), text);
        if (centred)
            l->setAlign(kBookSceneCentred);
        append(l);
        addToRecycleList(l);
        return l;
    };
    m_pNameText = label(1, newNormalValueString, "", true);
    m_pLevelKeyText = label(7, newNormalKeyString, "等级", false);
    m_pLevelText = label(2, newNormalValueString, "", false);
    m_pEffectText = label(9, newNormalValueString, "", false);
    m_pWearerKeyText = label(3, newNormalKeyString, "装备者", true);
    m_pWearerText = label(4, newNormalValueString, "", true);
    // Shares place 9 with the effect text. The two never show together once
    // setSelectEquipInfoStatus has run, since it gives them opposite visibility.
    m_pNoBookText = label(9, newNormalKeyString, "无秘籍", true);

    // The view fills only the name, level, icon and grade frame; the effect and wearer texts are
    // set by showNotify.
    m_stView.m_pName = m_pNameText;
    m_stView.m_pLevel = m_pLevelText;
    m_stView.m_pIconPlace = equipui::element(*this, kStudioScene, 0, 10);
    m_stView.m_pGradeFrame = getBaseInLayout(1, kGradeFrame);

    m_pInfoPanel = new BookSkillPanel(this, false);
    addToRecycleList(m_pInfoPanel);
}

// The rows and the icon are not on this scene's recycle list, so both are removed here, before the
// base destructors run.
BookSkillChangeScene::~BookSkillChangeScene() {
    clearList();
    m_stView.clearIcon(*this);
}

void BookSkillChangeScene::handle(float dt) {
    SceneBase::handle(dt);
}

void BookSkillChangeScene::hideNotify() {
    SceneBase::hideNotify();
}

// The base is not asked to keep a back target: the back key and a change both
// return to the formation.
void BookSkillChangeScene::showMap(const TScenePara* para) {
    // Only the worn book is reset. Without a parameter the general and slot keep their earlier
    // values, and a parameter without extra means an empty slot for the given general.
    m_stWornBook = ORVL::TEscotericaLvl();
    if (para == nullptr)
        return;
    m_nGeneralId = para->arg;
    m_nSlot = para->arg2;
    if (para->extra != nullptr)
        m_stWornBook = *static_cast<const ORVL::TEscotericaLvl*>(para->extra);
}

void BookSkillChangeScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    const bool worn = m_stWornBook.bookId != 0;
    // An old icon has to go before the visibility call, which would otherwise still find it. In
    // the worn case the icon is left to m_stView.show.
    if (!worn)
        m_stView.clearIcon(*this);
    setSelectEquipInfoStatus(worn);
    if (!worn)
        return;
    const BookSkillView::Rows rows = m_stView.show(*this, m_pCommData, m_pConfigManager, m_stWornBook);
    m_pEffectText->setString(rows.level.desc.c_str());
    // General 0 means that nobody wears the book. Both branches set the colour as well as the
    // text, because the label is reused and would keep the colour of the wearer shown before.
    if (m_nGeneralId == 0) {
        m_pWearerText->setString("无");
        m_pWearerText->setFrontColor(kBookSceneWhite);
    } else {
        m_pWearerText->setString(m_pConfigManager->getSpecName(m_nGeneralId).c_str());
        m_pWearerText->setFrontColor(static_cast<uint32_t>(m_pConfigManager->getPetNameColor(m_nGeneralId, 0)));
    }
}

void BookSkillChangeScene::setSelectEquipInfoStatus(bool visible) {
    if (m_stView.m_pIcon != nullptr)
        m_stView.m_pIcon->setVisible(visible);
    // These labels need no null test, as the constructor makes all of them; the icon exists only
    // after a book was shown.
    for (StringItem* l : {m_pNameText, m_pLevelKeyText, m_pLevelText, m_pEffectText, m_pWearerKeyText, m_pWearerText})
        l->setVisible(visible);
    for (int id : kBookBlockDecorations)
        if (CABase* e = getBaseInLayout(1, id))
            e->setVisible(visible);
    m_pNoBookText->setVisible(!visible);
}

void BookSkillChangeScene::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void BookSkillChangeScene::buildList() {
    clearList();
    std::vector<ORVL::TEscotericaLvl> idle;
    // The model fills the vector and its order becomes the row order, index 0 first.
    m_pCommData->getIdleBookSkill(idle);
    int index = 0;
    for (const ORVL::TEscotericaLvl& book : idle) {
        auto* row = new BookSkillItem(getProject());
        row->setData(book, 0);
        row->setActionListener(this);
        m_pList->insertListItem(row, index);
        ++index;
    }
}

void BookSkillChangeScene::sendChangeRequest(const ORVL::TEscotericaLvl& book) {
    // Book and slot are both recorded before queueing, so they are in place when the answer is
    // handled. The general goes only into the request, narrowed to 16 bits like the slot.
    m_pCommData->m_nPendingBookSkillId = book.bookId;
    m_pCommData->m_nPendingBookSkillSlot = m_nSlot;
    ORVL::TSetEscotericaParamIn in;
    in.generalId = static_cast<int16_t>(m_nGeneralId);
    in.bookId = book.bookId;
    in.bookSlot = static_cast<int16_t>(m_nSlot);
    queueSceneRequest(*this, CMD_ESCOTERICA_CHANGE, in, true, false);
}

bool BookSkillChangeScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (item == this) {
        // A tap on the scene's own sprite is ignored while getScene gives null; otherwise it
        // counts as handled, whether or not it was the back sprite.
        if (getScene() == nullptr)
            return false;
        if (sprite->m_nType == kTagBack) {
            playClickSound();
            SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
        }
        return true;
    }
    auto* row = dynamic_cast<BookSkillItem*>(item);
    if (row == nullptr)
        return false;
    // Copied out of the row, so neither the request nor the panel depends on the row staying
    // alive.
    const ORVL::TEscotericaLvl book = row->m_stBook;
    if (sprite->m_nType == BookSkillItem::kEquipSprite)
        sendChangeRequest(book);
    else if (sprite->m_nType == BookSkillItem::kCardSprite)
        m_pInfoPanel->show(book, 0, 0, false);
    return true;
}

} // namespace tessel
