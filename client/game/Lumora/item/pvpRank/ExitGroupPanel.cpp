/*
 * Writes three fixed labels once, in the constructor, and passes just kTagCancel to the base.
 */
#include "ExitGroupPanel.h"

namespace tessel {

ExitGroupPanel::ExitGroupPanel(SceneBase* owner) : RankPopPanel(owner, kStudioScene, false, {kTagCancel}) {
    keyText(0, "你已有门派，是否退出", true);
    keyText(1, "退帮需消耗", false);
    valueText(2, "x1", false);
}

} // namespace tessel
