#include "PreSelectGroup.h"

#include "StringItem.h"

namespace tessel {

PreSelectGroup::PreSelectGroup(SceneBase* owner) : RankPopPanel(owner, kStudioScene, false, {kTagClose}) {
    valueText(0, "加入门派后，你可以", true);
    StringItem* middle = keyText(1, "持续获得门派声望\n挑战同门成员获得魅力", false);
    middle->m_nMarginTop = kMiddleLineMargin;
    keyText(2, "可随时更换门派", true);
}

} // namespace tessel
