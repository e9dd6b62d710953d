/*
 * Shows one secret book in a pop-up that its owner scene reuses. show() copies the book, general
 * and slot into members, loadPanelInfo() fills the view from them, and the buttons act on the same
 * members later. The panel depends on its scene for the configuration, the pop-up list and
 * requests, so a deletion hook clears m_pScene when that scene goes, and show() and itemAction()
 * do nothing further once it is null.
 */
#include "BookSkillPanel.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipWidgets.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
// The buttons that m_bShowButtons switches together. The close sprite is not among them and keeps
// its own visibility.
const int kBookPanelButtons[] = {BookSkillPanel::kReplaceSprite, BookSkillPanel::kTakeOffSprite,
                                 BookSkillPanel::kUpgradeSprite};
const float kBookPanelToastSeconds = 2.0f;

// Makes a label with the given factory on an element of layer 0 and adds it to the panel. The
// panel's destructor deletes these labels.
StringItem* bookPanelLabel(BookSkillPanel& panel, int id, StringItem* (*make)(CABase*, std::string), const char* text) {
    return equipui::add(panel, make(equipui::element(panel, BookSkillPanel::kStudioScene, 0, id), text));
}
} // namespace

BookSkillPanel::BookSkillPanel(SceneBase* scene, bool showButtons)
    : CommonPopPanel(scene), m_pScene(scene), m_bShowButtons(showButtons) {
    if (scene != nullptr) {
        setProject(scene->getProject());
        loadMapScene(kStudioScene, true);
        // The scene can be deleted while the panel still exists; the hook is what keeps m_pScene
        // from dangling.
        SceneBase::addDeletedHook(&BookSkillPanel::ownerDeleted, &m_stOwnerWatch);
    }
    if (CABase* frame = getBaseInLayout(1, kGradeFrame))
        frame->setFocusable(false);
    m_pNameText = bookPanelLabel(*this, 3, newBigValueString, "");
    m_pLevelKeyText = bookPanelLabel(*this, 1, newNormalKeyString, "等    级");
    m_pLevelText = bookPanelLabel(*this, 2, newNormalValueString, "");
    m_pEffectText = bookPanelLabel(*this, 0, newNormalValueString, "");
    // The view borrows the labels and the frame. They stay the panel's, so the view must not be
    // used once the destructor has deleted them.
    m_stView.m_pName = m_pNameText;
    m_stView.m_pLevel = m_pLevelText;
    m_stView.m_pIconPlace = equipui::element(*this, kStudioScene, 0, 4);
    m_stView.m_pGradeFrame = getBaseInLayout(1, kGradeFrame);
}

BookSkillPanel::~BookSkillPanel() {
    // The hook holds the address of a member, so it is taken off before that member goes away.
    SceneBase::removeDeletedHook(&m_stOwnerWatch);
    hide();
    clearResource();
    for (StringItem* l : {m_pNameText, m_pLevelKeyText, m_pLevelText, m_pEffectText}) {
        // Each label leaves the child list before it is deleted, so the list keeps no pointer to
        // freed memory.
        remove(l);
        delete l;
    }
}

void BookSkillPanel::ownerDeleted(void* watch, SceneBase* scene) {
    BookSkillPanel* self = static_cast<OwnerWatch*>(watch)->panel;
    // The scene is compared because the hook may report a scene other than this panel's owner.
    if (self->m_pScene == scene)
        self->m_pScene = nullptr;
}

void BookSkillPanel::clearResource() {
    m_stView.clearIcon(*this);
}

void BookSkillPanel::show(const ORVL::TEscotericaLvl& book, int generalId, int slot, bool showButtons) {
    if (m_pScene == nullptr)
        return;
    m_stBook = book;
    m_nGeneralId = generalId;
    m_nSlot = slot;
    m_bShowButtons = showButtons;
    // Filled after the members are set, since it reads the book and the button flag from them, and
    // before the panel is centred and shown.
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void BookSkillPanel::loadPanelInfo() {
    // The panel is shown many times, so the icon of the previous book is taken away before a new
    // one is made.
    clearResource();
    for (int id : kBookPanelButtons)
        if (CABase* button = getBaseInLayout(1, id))
            button->setVisible(m_bShowButtons);
    // m_pScene is used without a test: show(), the one caller, has already returned if it is null.
    const BookSkillView::Rows rows = m_stView.show(*this, m_pScene->m_pCommData, m_pScene->m_pConfigManager, m_stBook);
    m_pEffectText->setString(rows.level.desc.c_str());
}

void BookSkillPanel::hide() {
    removeFromPopups(m_pScene);
}

bool BookSkillPanel::isOpen() {
    return m_pScene != nullptr && m_pScene->hasPopComponent(this);
}

void BookSkillPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool BookSkillPanel::execute(int, void*) {
    return false;
}

// Notes the book and slot on the shared data before the request is queued, so they remain
// available after the panel closes. The caller must have checked m_pScene. General and slot are
// narrowed to 16 bits for the message.
void BookSkillPanel::takeOff() {
    CommData* data = m_pScene->m_pCommData;
    data->m_nPendingBookSkillId = m_stBook.bookId;
    data->m_nPendingBookSkillSlot = m_nSlot;
    ORVL::TSetEscotericaParamIn in;
    in.generalId = static_cast<int16_t>(m_nGeneralId);
    in.bookId = m_stBook.bookId;
    in.bookSlot = static_cast<int16_t>(m_nSlot);
    queueSceneRequest(*m_pScene, CMD_ESCOTERICA_DOWN, in, true, false);
}

bool BookSkillPanel::itemAction(Component* source, Component* item) {
    // The base class goes first; if it takes the action, the buttons below are not looked at. The
    // method returns true on every path, so a tap that matches no button is taken as well.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this || m_pScene == nullptr)
        return true;
    SceneBase* owner = m_pScene;
    switch (sprite->m_nType) {
    case kCloseSprite:
        owner->playClickSound();
        hide();
        break;
    case kReplaceSprite: {
        // With no idle book to swap in, a toast appears and the panel stays open; the change scene
        // is not shown.
        if (owner->m_pCommData == nullptr || !owner->m_pCommData->hasIdleBookSkill()) {
            Toast::show("库中无更多的秘籍以供装备", false, kBookPanelToastSeconds, 0.0f);
            break;
        }
        TScenePara para;
        para.arg = m_nGeneralId;
        para.arg2 = m_nSlot;
        // The address of the panel's own copy is passed, not a new copy, so m_stBook must stay
        // valid for as long as the receiver reads through it.
        para.extra = &m_stBook;
        SceneManager::getInstance()->showScene(SCENE_BOOK_SKILL_CHANGE, &para, false);
        owner->playClickSound();
        hide();
        break;
    }
    case kTakeOffSprite:
        // The request is built from the panel's members, and the panel then closes without waiting
        // for the reply.
        takeOff();
        owner->playClickSound();
        hide();
        break;
    case kUpgradeSprite: {
        TScenePara para;
        para.arg = 0;
        para.extra = &m_stBook;
        SceneManager::getInstance()->showScene(SCENE_BOOK_UPGRADE, &para, true);
        owner->playClickSound();
        hide();
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace tessel
