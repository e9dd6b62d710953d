/*
 * Hands the base class its countdown label and wraps the time it is given in a two-line message.
 */
#include "ExitGroupIng.h"

#include "StringItem.h"

namespace tessel {

ExitGroupIng::ExitGroupIng(SceneBase* owner) : QuitCountdownPanel(owner, kStudioScene, {kTagClose, kTagOk}) {
    m_pCountdownLabel = keyText(0, "-", false);
}

std::string ExitGroupIng::countdownText(const std::string& time) const {
    return "退出门派申请已提交\n" + time + "后退出门派";
}

} // namespace tessel
