// GVAttrAddItem: what one main member of a recommended group gains from the
// fates the group completes, on the groups view's attribute tab: its name and
// four percentages (HP, attack, external and internal defence). A fate counts
// only when every one of its members is among the group's main or second-team
// members. Works on its own copy of studio scene 599. Main thread only.
#pragma once

#include <cstdint>

#include "SocialGameCommDef.h"
#include "StudioWindow.h"

namespace tessel {

class PetGroupViewScene;
class StringItem;

class GVAttrAddItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 599;

    GVAttrAddItem(PetGroupViewScene* owner, const ORVL::TPetGroupRecommendCF& group, int petId);
    ~GVAttrAddItem() override;

    void refreshInfo();

    PetGroupViewScene* m_pScene;
    int32_t m_nPetId;
    ORVL::TPetGroupRecommendCF m_stGroup;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pHpValue = nullptr;
    StringItem* m_pAttackValue = nullptr;
    StringItem* m_pOutDefValue = nullptr;
    StringItem* m_pInDefValue = nullptr;
};

} // namespace tessel
