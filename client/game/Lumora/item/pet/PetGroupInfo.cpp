/*
 * Gives one row two faces: the class name for the own hero, up to kLines group lines for other
 * generals. setData writes both sets of labels on either path, blanking the unused one, so no text
 * of the previous general stays when the row is refilled.
 */
#include "PetGroupInfo.h"

#include <string>
#include <vector>

#include "CABase.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kGroupClassNameFont = 24;
const int kGroupClassNameDrop = 10;
const int kGroupCentred = 1;
} // namespace

PetGroupInfo::PetGroupInfo(CProject* project) : PetInfoRow(project, kStudioScene) {
    noPressEffect(0);
    for (int k = 0; k < kLines; ++k) {
        m_pLines[k] = panelValueLabel(*this, kStudioScene, k + 1, "", 0, kFactory);
        m_pLines[k]->setSupportRichTxt(true);
    }
    // Takes no layout element: it is as large as the row, centred and moved 10 down.
    m_pClassName = newNormalValueString(nullptr, "");
    m_pClassName->setSize(getWidth(), getHeight());
    m_pClassName->setPosition(0, kGroupClassNameDrop);
    m_pClassName->setFontHeight(kGroupClassNameFont);
    m_pClassName->setAlign(kGroupCentred);
    append(m_pClassName);
}

void PetGroupInfo::setData(const ORVL::TGeneralInfo& info) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    const int32_t id = info.general.petId;
    CABase* mark = rowSprite(0);
    if (CommData::isNaturalPet(id)) {
        if (mark != nullptr)
            mark->SetSubIndex(1);
        // Without a config the name stays empty, and the label is blanked.
        ORVL::TSpeciesClassLvlCF name;
        if (config != nullptr)
            config->getSpeciesClassLvlCF(info.general.classPlus, name);
        m_pClassName->setString(name.name.c_str());
        for (StringItem* line : m_pLines)
            line->setString("");
        return;
    }
    if (mark != nullptr)
        mark->SetSubIndex(0);
    m_pClassName->setString("");
    std::vector<std::string> lines;
    std::vector<std::string> descs;
    if (data != nullptr)
        data->getMyGroupList(id, true, lines, descs, kMissingColour, kInTeamColour, kFontSize);
    // When two lines come back the remaining labels are blanked; lines past kLines are dropped.
    for (int k = 0; k < kLines; ++k)
        m_pLines[k]->setString(k < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(k)].c_str() : "");
}

} // namespace tessel
