// LimitedPackageItem: one limited gift package of the limited packages page, on
// its own copy of studio scene 191: the package's name and condition, how many
// the server has left, the picture of its packet, which opens the contents
// through the callback the page gives, and the take button (sprite 1), whose
// tap reaches the page as the row's action. It sends nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfActivities.h"
#include "StudioWindow.h"
#include "XAPPNode.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

class LimitedPackageItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 191;
    // Layer 0 elements.
    static constexpr int kNamePlace = 0;
    static constexpr int kSurplusPlace = 1;
    static constexpr int kConditionPlace = 2;
    static constexpr int kPicturePlace = 3;
    static constexpr int kGetSprite = 1;
    static constexpr int kItemIconObject = 532;
    static constexpr uint32_t kTextColour = 0xFFFFE860u;
    static constexpr uint32_t kSurplusColour = 0xFF00FF00u;

    LimitedPackageItem(CProject* project, SceneBase* scene);
    ~LimitedPackageItem() override;

    // Where a tap on the picture goes; set before setData.
    void setPictureCallback(XAPPNode* target, SEL_ItemActionCallback callback);
    void setData(const ORVL::TLimitGiftCF& gift);
    const ORVL::TLimitGiftCF& getData() const { return m_stGift; }
    const std::string& getCondition() const { return m_stGift.condition; }
    // Negative counts show as 0.
    void setSurplusGiftNum(int count);
    int getLimitGiftNum() const { return m_nSurplus; }
    void setGetGiftBtnStatus(int frame, bool pressEffect);
    void appenGiftPic();

    SceneBase* m_pScene; // not owned
    ORVL::TLimitGiftCF m_stGift;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pSurplusLabel = nullptr;
    StringItem* m_pConditionLabel = nullptr;
    CAction* m_pPicture = nullptr;
    CSprite* m_pGetButton = nullptr;
    int m_nSurplus = 0;

private:
    XAPPNode* m_pPictureTarget = nullptr;
    SEL_ItemActionCallback m_pPictureCallback = nullptr;
};

} // namespace tessel
