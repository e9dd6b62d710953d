/*
 * Builds two labels once; each show() rewrites the first with the name of the sect that was left,
 * then opens the panel, while the second keeps its fixed text.
 */
#include "PreSelectGroup2.h"

#include <string>

#include "CommData.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

PreSelectGroup2::PreSelectGroup2(SceneBase* owner) : RankPopPanel(owner, kStudioScene, false, {kTagClose}) {
    m_pResultLabel = valueText(0, "-", true);
    m_pHintLabel = keyText(1, "请再次选择门派加入", true);
}

void PreSelectGroup2::show(int32_t sectId) {
    if (m_pScene == nullptr)
        return;
    ORVL::TSectsCF sect;
    const std::string name = m_pScene->m_pCommData->getSectsCF(sectId, sect) == 1 ? sect.name : "";
    m_pResultLabel->setString(("你退出" + name + "的申请处理完成").c_str());
    ScenePopPanel::show();
}

} // namespace tessel
