/*
 * Shows one book as three parts that bindData builds anew each time: icon, name and state picture.
 * The parts are kept in m_vParts, so that clearParts can remove and delete them before the next
 * binding or at destruction. The bound book and state are copied, because the tap on the state
 * picture comes later and learnAction then decides by them. A release is first tested against the
 * description area and only then goes to the base class.
 */
#include "CGroupDetailBookItem.h"

#include "BookTabScene.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {

// Gives a component the position and size of a layout base; when either is missing the component
// stays as it is.
void bookItemFit(Component* c, CABase* base) {
    if (c == nullptr || base == nullptr)
        return;
    c->setPosition(base->getX(), base->getY());
    c->setSize(base->getWidth(), base->getHeight());
}

} // namespace

CGroupDetailBookItem::CGroupDetailBookItem(CProject* project, BookTabScene* owner) : m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

CGroupDetailBookItem::~CGroupDetailBookItem() {
    clearParts();
}

// Takes each part off the cell before deleting it. m_pStatePicture points to one of these parts,
// so it is reset together with them.
void CGroupDetailBookItem::clearParts() {
    for (Component* c : m_vParts) {
        remove(c);
        delete c;
    }
    m_vParts.clear();
    m_pStatePicture = nullptr;
}

void CGroupDetailBookItem::addPart(Component* c) {
    if (c == nullptr)
        return;
    append(c);
    m_vParts.push_back(c);
}

// The lookups form a chain: book id and level give the level row, its skillId gives the skill, and
// the skill gives the icon and the name's colour. The name itself comes from the book's own row.
// Earlier parts are deleted first, so pointers to them must not be kept across a call.
void CGroupDetailBookItem::bindData(const ORVL::TEscotericaLvl& book, GroupDetailBookItemState state) {
    clearParts();
    m_stBook = book;
    m_nState = state;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TEscotericaLvlCF level;
    ORVL::TSkillCF skill;
    ORVL::TEscotericaCF row;
    if (data != nullptr) {
        data->getEscotericaLvlCF(book.bookId, book.level, level);
        data->getEscotericaCF(book.bookId, row);
    }
    if (config != nullptr)
        config->getSkillCF(level.skillId, skill);

    // The last two digits of the skill id choose the icon: skill 1234 uses 34.
    if (CAction* icon = copyProjectAction(getProject(), kSkillIconObject, skill.id % 100)) {
        bookItemFit(icon, panelLayoutBase(*this, kStudioScene, 0, kIconBase));
        icon->setFocusable(false);
        addPart(icon);
    }
    StringItem* name = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "");
    name->setFontHeight(kNameFontHeight);
    name->setAlign(1);
    name->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(skill.quality)));
    name->setString(row.name.c_str());
    addPart(name);

    int picture = 0;
    if (state == GROUP_BOOK_LEARNT)
        picture = kLearntObject;
    else if (state == GROUP_BOOK_LEARNABLE)
        picture = kLearnableObject;
    else if (state >= GROUP_BOOK_LOCKED && state < GROUP_BOOK_LOCKED + kLockedStates)
        picture = kFirstLockedObject + (state - GROUP_BOOK_LOCKED);
    // Another state shows an empty picture that still takes the tap.
    Component* statePicture = picture != 0 ? copyProjectSprite(getProject(), picture) : nullptr;
    // An empty sprite also stands in when the project copy fails, so there is a component to carry
    // the tap in either case.
    if (statePicture == nullptr)
        statePicture = new CSprite(nullptr);
    bookItemFit(statePicture, panelLayoutBase(*this, kStudioScene, 0, kStateBase));
    // Every state takes the tap: only the learnable one studies, the others say why not.
    statePicture->setFocusable(true);
    statePicture->registerItemActionCallback(this, itemaction_selector(CGroupDetailBookItem::learnAction));
    m_pStatePicture = statePicture;
    addPart(statePicture);
}

bool CGroupDetailBookItem::learnAction(XAPPNode*, XAPPNode*) {
    if (m_nState != GROUP_BOOK_LEARNABLE) {
        Toast::show("请先提高友好度！", false, 2.0f, 0.0f);
        return true;
    }
    // The sect is read from the owner tab at the time of the tap, while the book id is the one
    // stored by bindData.
    if (m_pOwner != nullptr)
        m_pOwner->sendStudyEscotericaExpRequest(m_pOwner->m_nSectId, m_stBook.bookId);
    return true;
}

// The area includes its edges, so (130, 100) still shows the description and (131, 100) goes to
// the base class. The selected touch is cancelled before the toast, and the base class does not
// see this release.
bool CGroupDetailBookItem::touchEventUp(int x, int y) {
    if (x >= 0 && x <= kDescWidth && y >= 0 && y <= kDescHeight) {
        cancelSelectedComponentTouch(nullptr);
        Toast::show(m_sDesc, false, 2.0f, 0.0f);
        return true;
    }
    return StudioWindow::touchEventUp(x, y);
}

} // namespace tessel
