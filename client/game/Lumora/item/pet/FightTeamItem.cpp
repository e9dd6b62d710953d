/*
 * Stacks the pictures of one team row in a fixed order over the frame of the studio scene. The
 * constructor makes the lasting layers and hides the number and the marks; setAction then swaps
 * the content and shows what applies. Since a new content is appended last, setAction also moves
 * the layers again so that number and marks end up above it. Focus is switched apart from this by
 * setItemFocus.
 */
#include "FightTeamItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "ImageText.h"
#include "PanelLayout.h"

namespace tessel {

namespace {

const int kFtiContentShift = -2;
const int kFtiNoticeRight = 20;
const int kFtiNoticeTop = 5;
const int kFtiOpenShiftX = -2;
const int kFtiOpenShiftY = -10;
const int kFtiPlusHeight = 18; // the band at the bottom of the portrait that holds "+N"

// Removing and appending makes the child the last one of its parent, above its siblings; ownership
// does not change.
void ftiToFront(Component& parent, Component* child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    parent.append(child);
}

} // namespace

FightTeamItem::FightTeamItem(CProject* project, int index) : m_nIndex(index) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pFrame = panelLayoutBase(*this, kStudioScene, 0, 0);
    m_pFocusMark = panelLayoutBase(*this, kStudioScene, 1, 0);
    if (m_pFocusMark != nullptr) {
        m_pFocusMark->setFocusable(false);
        m_pFocusMark->setVisible(false);
    }
    // Without a frame in the scene the whole row serves as the frame, so the layers still get a
    // position.
    const int fx = m_pFrame != nullptr ? m_pFrame->getX() : 0;
    const int fy = m_pFrame != nullptr ? m_pFrame->getY() : 0;
    const int fw = m_pFrame != nullptr ? m_pFrame->getWidth() : getWidth();
    const int fh = m_pFrame != nullptr ? m_pFrame->getHeight() : getHeight();

    m_pBaseAction = copyProjectAction(project, kRowSprite, 0);
    if (m_pBaseAction != nullptr) {
        m_pBaseAction->setFocusable(false);
        m_pBaseAction->setPosition(fx, fy);
        append(m_pBaseAction);
    }

    m_pDigits = copyProjectSprite(project, kDigitsSprite);
    int* frames = new int[11];
    // Glyph i draws character i of the string below, so '+' is glyph 10.
    for (int i = 0; i < 11; ++i)
        frames[i] = i;
    m_pPlusText = new ImageText(new std::string("0123456789+"), m_pDigits, frames, 11);
    m_pPlusText->setPosition(fx, fy + fh - kFtiPlusHeight);
    m_pPlusText->setSize(fw, kFtiPlusHeight);
    m_pPlusText->setFocusable(false);
    m_pPlusText->setAlign(ImageText::ALIGN_CENTER);
    m_pPlusText->setVisible(false);
    append(m_pPlusText);

    m_pNoticeMark = copyProjectAction(project, kNoticeSprite, 0);
    if (m_pNoticeMark != nullptr) {
        m_pNoticeMark->setFocusable(false);
        // Measured from the right edge: a frame at x 10 and 60 wide puts the mark at 10 + 60 - 20
        // = 50.
        m_pNoticeMark->setPosition(fx + fw - kFtiNoticeRight, fy + kFtiNoticeTop);
        m_pNoticeMark->setVisible(false);
        append(m_pNoticeMark);
    }
    m_pOpenMark = copyProjectAction(project, kOpenSprite, 0);
    if (m_pOpenMark != nullptr) {
        m_pOpenMark->setFocusable(false);
        // Centred, then shifted: in a frame at x 10 and 60 wide, a mark 40 wide stands at 10 + 10
        // - 2 = 18.
        m_pOpenMark->setPosition(fx + (fw - m_pOpenMark->getWidth()) / 2 + kFtiOpenShiftX,
                                 fy + (fh - m_pOpenMark->getHeight()) / 2 + kFtiOpenShiftY);
        m_pOpenMark->setVisible(false);
        append(m_pOpenMark);
    }
}

FightTeamItem::~FightTeamItem() {
    // All children are detached before any is deleted, so the row holds no pointer to a dead
    // child. The digits go after the text that draws with them.
    removeAll();
    delete m_pHeadAction;
    delete m_pBaseAction;
    delete m_pPlusText;
    delete m_pDigits;
    delete m_pNoticeMark;
    delete m_pOpenMark;
}

// The row owns content from here on and deletes the one it held, so each call needs a newly made
// object, not the current one.
void FightTeamItem::setAction(CAction* content, int plusNumber, bool noticeMark, bool openMark) {
    if (m_pHeadAction != nullptr) {
        remove(m_pHeadAction);
        delete m_pHeadAction;
    }
    m_pHeadAction = content;
    // The base comes first and the content is appended after it; the other way round the base
    // would cover the portrait.
    ftiToFront(*this, m_pBaseAction);
    if (content != nullptr) {
        const int fx = m_pFrame != nullptr ? m_pFrame->getX() : 0;
        const int fy = m_pFrame != nullptr ? m_pFrame->getY() : 0;
        const int fw = m_pFrame != nullptr ? m_pFrame->getWidth() : getWidth();
        const int fh = m_pFrame != nullptr ? m_pFrame->getHeight() : getHeight();
        content->setPosition(fx + (fw - content->getWidth()) / 2 + kFtiContentShift,
                             fy + (fh - content->getHeight()) / 2 + kFtiContentShift);
        append(content);
    }
    // 0 is a real number here and shows as "+0"; a hidden number keeps its old text.
    if (plusNumber < 0) {
        m_pPlusText->setVisible(false);
    } else {
        m_pPlusText->setString(("+" + std::to_string(plusNumber)).c_str());
        m_pPlusText->setVisible(true);
        ftiToFront(*this, m_pPlusText);
    }
    if (m_pNoticeMark != nullptr) {
        m_pNoticeMark->setVisible(noticeMark);
        ftiToFront(*this, m_pNoticeMark);
    }
    if (m_pOpenMark != nullptr) {
        m_pOpenMark->setVisible(openMark);
        ftiToFront(*this, m_pOpenMark);
    }
}

void FightTeamItem::setItemFocus(bool focus) {
    if (m_pFocusMark != nullptr)
        m_pFocusMark->setVisible(focus);
}

bool FightTeamItem::itemAction(Component* source, Component* item) {
    return StudioWindow::itemAction(source, item);
}

} // namespace tessel
