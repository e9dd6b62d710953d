/*
 * Builds a sect's cell once and then refills it in place. The constructor loads the studio scene
 * and has initItem place the three marks and the books label; bindData afterwards changes just
 * frames, text and visibility, so one cell can be bound again to another sect. The marks and the
 * label are handed to the recycle list, which owns them, and the members merely point at them. Art
 * missing from the project is skipped, mark by mark.
 */
#include "BookAreaItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kAreaBooksAlign = 1;
// The learn mark stands left of the anchor by its width less this, a little above it.
const int kAreaLearnDx = 20;
const int kAreaLearnDy = -8;
// The event mark sits up and left of the anchor.
const int kAreaEventDx = -20;
const int kAreaEventDy = -30;
const int kAreaSectBase = 100;
} // namespace

BookAreaItem::BookAreaItem(SceneBase* owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    // The project is set before this, because initItem copies the marks out of getProject().
    loadMapScene(kStudioScene, true);
    initItem();
    setFocusable(true);
    m_bClickable = true;
    setActionListener(owner);
}

BookAreaItem::~BookAreaItem() {
    // The recycle list deletes the marks and the label after the children list is gone.
    removeAll();
}

void BookAreaItem::initItem() {
    m_pAreaSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kAreaSprite));
    // Parts of the cell give up the focus so that a tap goes to the cell as a whole.
    if (m_pAreaSprite != nullptr)
        m_pAreaSprite->setFocusable(false);
    CABase* anchor = panelLayoutBase(*this, kStudioScene, 0, kMarkBase);
    m_pLearnMark = copyProjectAction(getProject(), kMarkObject, kLearnMarkAction);
    m_pNewMark = copyProjectAction(getProject(), kMarkObject, kNewMarkAction);
    m_pEventMark = copyProjectAction(getProject(), kMarkObject, kEventMarkAction);
    if (anchor != nullptr) {
        // With an anchor at x 100 and 40 wide, the learn mark lands at 100 - 40 + 20 = 80, and 8
        // above the anchor's top.
        if (m_pLearnMark != nullptr)
            m_pLearnMark->setPosition(anchor->getX() - anchor->getWidth() + kAreaLearnDx, anchor->getY() + kAreaLearnDy);
        for (CAction* mark : {m_pNewMark, m_pEventMark}) {
            if (mark == nullptr)
                continue;
            mark->setPosition(anchor->getX(), anchor->getY());
            mark->setSize(anchor->getWidth(), anchor->getHeight());
        }
        // This shift is relative, so it has to follow the loop that puts the mark on the anchor.
        if (m_pEventMark != nullptr)
            m_pEventMark->setPosition(m_pEventMark->getX() + kAreaEventDx, m_pEventMark->getY() + kAreaEventDy);
    }
    for (CAction* mark : {m_pLearnMark, m_pNewMark, m_pEventMark}) {
        if (mark == nullptr)
            continue;
        mark->setFocusable(false);
        append(mark);
        addToRecycleList(mark);
    }
    // The label is made even when its element is missing, and bindData uses it without a test, so
    // initItem must have run before the first bind.
    m_pBooksText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kBooksBase), "");
    m_pBooksText->setAlign(kAreaBooksAlign);
    m_pBooksText->setFontHeight(kBooksFontHeight);
    append(m_pBooksText);
    addToRecycleList(m_pBooksText);
}

void BookAreaItem::bindData(const TSectData& data) {
    // The level starts at -1 for a sect below the first prestige row, so -1 gives frame 0 and row
    // 0 gives frame 1.
    if (m_pAreaSprite != nullptr)
        m_pAreaSprite->SetSubIndex(data.prestigeLvl + 1);
    m_pBooksText->setString(
        ("已学秘籍 " + std::to_string(data.bookCount) + "/" + std::to_string(kBookTotal)).c_str());
    // All marks are hidden first, since an earlier bind may have left another one showing.
    for (CAction* mark : {m_pLearnMark, m_pNewMark, m_pEventMark})
        if (mark != nullptr)
            mark->setVisible(false);
    // At most one mark: a pending event, else a book to learn, else a new sect.
    CAction* shown = data.hasEvent ? m_pEventMark : data.canLearn ? m_pLearnMark : data.isNew ? m_pNewMark : nullptr;
    if (shown != nullptr)
        shown->setVisible(true);
    if (CABase* emblem = panelSceneSprite(*this, kStudioScene, kEmblemSprite)) {
        emblem->setFocusable(false);
        // Sect 103, for example, shows frame 3.
        emblem->SetSubIndex(data.sectId - kAreaSectBase);
    }
}

bool BookAreaItem::itemAction(Component*, Component*) {
    if (m_pItemActionCallback != nullptr && m_pItemActionTarget != nullptr)
        (m_pItemActionTarget->*m_pItemActionCallback)(this, m_pItemActionTarget);
    return true;
}

} // namespace tessel
