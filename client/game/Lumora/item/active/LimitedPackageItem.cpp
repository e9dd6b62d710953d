/*
 * Shows one gift package with its texts, remaining count, picture and take button. The constructor
 * builds the labels and puts the button in its sold-out look; the page then supplies the package,
 * the count and the button's state through separate calls that do not update one another. The
 * picture is rebuilt by each setData, so its callback has to be given beforehand.
 */
#include "LimitedPackageItem.h"

#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace limited_package_item {

const char* const kSurplusPrefix = "剩余数量：";
const int kNameFontHeight = 20;
const int kFontHeight = 18;
const int kSoldOutFrame = 2;

// The label goes on the row's recycle list, which is why the destructor does not delete the labels
// itself.
StringItem* label(LimitedPackageItem& row, int place, const std::string& text, uint32_t colour, int fontHeight) {
    StringItem* l = panelValueLabel(row, LimitedPackageItem::kStudioScene, place, text, colour, fontHeight);
    l->setAlign(1);
    l->setFocusable(false);
    row.addToRecycleList(l);
    return l;
}

} // namespace limited_package_item

namespace lpitem = limited_package_item;

LimitedPackageItem::LimitedPackageItem(CProject* project, SceneBase* scene) : m_pScene(scene) {
    // Set before the scene is loaded and before any picture is copied out of the project.
    setProject(project);
    // A copy of its own: the list holds every package at a time.
    loadMapScene(kStudioScene, true);
    m_pNameLabel = lpitem::label(*this, kNamePlace, "", kTextColour, lpitem::kNameFontHeight);
    m_pSurplusLabel = lpitem::label(*this, kSurplusPlace, std::string(lpitem::kSurplusPrefix) + "0", kSurplusColour,
                                    lpitem::kFontHeight);
    m_pConditionLabel = lpitem::label(*this, kConditionPlace, "", kTextColour, lpitem::kFontHeight);
    m_pGetButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kGetSprite));
    // Must follow the lookup of m_pGetButton, as the call does nothing while that pointer is null.
    // The row starts as sold out, without a press effect, until the page sets another state.
    setGetGiftBtnStatus(lpitem::kSoldOutFrame, false);
}

LimitedPackageItem::~LimitedPackageItem() {
    // The picture is replaced during the row's life, so it is kept off the recycle list and
    // deleted by hand.
    if (m_pPicture != nullptr) {
        remove(m_pPicture);
        delete m_pPicture;
    }
}

// Only stores the pair; it is attached when a picture is made. A picture already on the row keeps
// the callback it was created with.
void LimitedPackageItem::setPictureCallback(XAPPNode* target, SEL_ItemActionCallback callback) {
    m_pPictureTarget = target;
    m_pPictureCallback = callback;
}

void LimitedPackageItem::setData(const ORVL::TLimitGiftCF& gift) {
    // The copy has to be stored before appenGiftPic runs, because that method reads the packet id
    // from m_stGift.
    m_stGift = gift;
    m_pNameLabel->setString(gift.title.c_str());
    m_pConditionLabel->setString(gift.condition.c_str());
    appenGiftPic();
}

void LimitedPackageItem::setSurplusGiftNum(int count) {
    // A count of -3 is stored and shown as 0. The button is not touched, so its frame has to be
    // set separately when the last package goes.
    m_nSurplus = count < 0 ? 0 : count;
    m_pSurplusLabel->setString((std::string(lpitem::kSurplusPrefix) + std::to_string(m_nSurplus)).c_str());
}

void LimitedPackageItem::setGetGiftBtnStatus(int frame, bool pressEffect) {
    if (m_pGetButton == nullptr)
        return;
    m_pGetButton->SetSubIndex(frame);
    m_pGetButton->m_bPressEffect = pressEffect;
}

// Replaces the picture with one for the current m_stGift. The old one is detached, deleted and set
// to null first, so a failed copy leaves the row without a picture and not with a stale pointer.
void LimitedPackageItem::appenGiftPic() {
    if (m_pPicture != nullptr) {
        remove(m_pPicture);
        delete m_pPicture;
        m_pPicture = nullptr;
    }
    // Prefers the scene's own CommData and falls back to the shared one for a row built without a
    // scene.
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    ORVL::TItemInfoCF item;
    const bool known = data != nullptr && data->getItemInbfoCF(m_stGift.packetId, item) == 1;
    // A packet outside the item table gets the object's first frame.
    m_pPicture = copyProjectAction(getProject(), kItemIconObject, known ? TextUtil::strToInt(item.iconId) : 0);
    if (m_pPicture == nullptr)
        return;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kPicturePlace))
        m_pPicture->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
    // The packet id travels in int value 0, where the callback can read which packet was tapped.
    m_pPicture->setIntValue(0, m_stGift.packetId);
    m_pPicture->setFocusable(true);
    // The qualified name selects the member declared in Component, even if a class between it and
    // CAction declares one of the same name.
    m_pPicture->Component::m_bClickable = true;
    if (m_pPictureCallback != nullptr)
        m_pPicture->registerItemActionCallback(m_pPictureTarget, m_pPictureCallback);
    append(m_pPicture);
}

} // namespace tessel
