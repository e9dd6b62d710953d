#include "PreSelectGroup.h"

#include "StringItem.h"

namespace tessel {

PreSelectGroup::PreSelectGroup(SceneBase* owner) : RankPopPanel(owner, kStudioScene, false, {kTagClose}) {
    valueText(0, "加入门派后，你可以", true);
    const char* const middleText = "持续获得门派声望\n挑战同门成员获得魅力";
    StringItem* middle = keyText(1, middleText, false);
    middle->m_nMarginTop = kMiddleLineMargin;
    // Laid out again in its element's bounds, with the margin.
    middle->setString(middleText);
    keyText(2, "可随时更换门派", true);
}

} // namespace tessel
