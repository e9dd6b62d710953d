/*
 * Sets up the countdown label and two fixed refund labels, and ends a two-line message with the
 * time given.
 */
#include "ExitGroupWarning.h"

#include "StringItem.h"

namespace tessel {

ExitGroupWarning::ExitGroupWarning(SceneBase* owner) : QuitCountdownPanel(owner, kStudioScene, {kTagCancel}) {
    m_pCountdownLabel = keyText(0, "-", true);
    keyText(1, "撤销申请将返还", false);
    valueText(2, "x1", false);
}

std::string ExitGroupWarning::countdownText(const std::string& time) const {
    return "退出门派处理中\n处理完成还需" + time;
}

} // namespace tessel
