/*
 * Assembles one icon from separately owned pictures, stacked in the order they are appended:
 * hidden focus frame, frame, head and, if earned, the ready mark. The constructor settles the
 * ready mark from the player's own data, so a later change of favour needs a new icon. Focus and
 * badge can change at any time afterwards.
 */
#include "BeautyIconItem.h"

#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CommData.h"
#include "PanelLayout.h"

namespace tessel {

namespace {

const int kIconFrameX = 3;
const int kIconFrameY = 6;
const int kIconHeadX = 11;
const int kIconHeadY = 14;
const int kIconReadyX = 59;
const int kIconReadyY = 14;
const int kIconPursued = 2;

} // namespace

BeautyIconItem::BeautyIconItem(CProject* project, int beautyId) : m_pProject(project), m_nBeautyId(beautyId) {
    initItem();
}

BeautyIconItem::~BeautyIconItem() {
    // Iterates over the addresses of the fields, so that drop can null the fields themselves.
    for (CAction** picture : {&m_pFocusFrame, &m_pFrame, &m_pHead, &m_pReadyMark, &m_pBadge})
        drop(*picture);
}

// Detaches the picture before deleting it, so the children list keeps no dangling pointer. The
// nulled field makes a second call harmless.
void BeautyIconItem::drop(CAction*& picture) {
    if (picture == nullptr)
        return;
    remove(picture);
    delete picture;
    picture = nullptr;
}

void BeautyIconItem::initItem() {
    setSize(kWidth, kHeight);

    m_pFocusFrame = newBeautyAction(m_pProject, kFocusFrameObject, 0);
    m_pFocusFrame->setVisible(false);
    append(m_pFocusFrame);

    m_pFrame = newBeautyAction(m_pProject, kFrameObject, 0);
    m_pFrame->setPosition(kIconFrameX, kIconFrameY);
    append(m_pFrame);

    // Beauty ids map to head actions by subtracting 1000: id 1003 shows action 3.
    m_pHead = newBeautyAction(m_pProject, kHeadObject, m_nBeautyId - 1000);
    m_pHead->setPosition(kIconHeadX, kIconHeadY);
    append(m_pHead);

    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    auto owned = data->m_stLoginData.beauties.find(m_nBeautyId);
    ORVL::TBeautyCF row;
    if (owned == data->m_stLoginData.beauties.end() || owned->second.beauty.state != kIconPursued ||
        data->getBeautyCF(m_nBeautyId, row) != 1)
        return;
    // A beauty without a favour entry counts as 0. With 100 needed, 99 leaves the mark out and 100
    // shows it.
    auto favour = data->m_stProfile.beautyFavors.find(m_nBeautyId);
    const int64_t have = favour != data->m_stProfile.beautyFavors.end() ? favour->second : 0;
    if (have < row.favourNeeded)
        return;
    m_pReadyMark = newBeautyAction(m_pProject, kReadyMarkObject, 0);
    m_pReadyMark->setPosition(kIconReadyX, kIconReadyY);
    append(m_pReadyMark);
}

void BeautyIconItem::setItemFocus(bool on) {
    m_pFocusFrame->setVisible(on);
}

void BeautyIconItem::setFlag(int flag) {
    m_nFlag = flag;
    // The old badge goes first, or each call would leave another one attached.
    drop(m_pBadge);
    m_pBadge = newBeautyAction(m_pProject, kBadgeObject, flag);
    m_pBadge->setFocusable(false);
    m_pBadge->setPosition(0, 0);
    append(m_pBadge);
}

} // namespace tessel
