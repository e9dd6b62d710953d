/*
 * Fills one pop-up with the facts of a single sect. The constructor makes the labels once and
 * copies a constant table into two maps keyed by sect id; show() stores the id, and
 * loadPanelInfo() then reads it together with the shared CommData. Four pictures belong to this
 * class and are replaced at each load, whereas the labels only get new text.
 */
#include "GroupInfoPanel.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
// species is used as an action number of the figure sprite, so sect 101 draws action 55; charm is
// the word appended to kGroupInfoCharmPrefix.
struct GroupInfoSectRow {
    int32_t sectId;
    int32_t species;
    const char* charm;
};
const GroupInfoSectRow kGroupInfoSects[] = {
    {101, 55, "很少"}, {102, 50, "很少"}, {103, 56, "很少"}, {104, 47, "一般"}, {105, 48, "很多"}, {106, 41, "很多"},
    {107, 39, "较少"}, {108, 52, "一般"}, {109, 46, "较少"}, {110, 49, "较多"}, {111, 51, "较多"},
};
const char* const kGroupInfoNoMaster = "无";
const char* const kGroupInfoCharmPrefix = "该门派积分魅力获得量";
} // namespace

GroupInfoPanel::GroupInfoPanel(SceneBase* owner) : RankPopPanel(owner, kStudioScene, false, {kTagClose}) {
    if (CABase* decor = panelLayoutBase(*this, kStudioScene, 1, 7))
        decor->setFocusable(false);
    m_pFigureBase = layoutBase(kFigureBase);
    m_pEmblemBase = layoutBase(kEmblemBase);
    m_pNameBase = layoutBase(kNameBase);
    m_pPortraitBase = layoutBase(kPortraitBase);
    m_pTotalLabel = valueText(kTotalBase, "0", true);
    m_pMasterNameLabel = valueText(kMasterNameBase, "-", true);
    m_pMasterLevelLabel = valueText(kLevelBase, "0", true);
    m_pMasterPowerLabel = valueText(kPowerBase, "0", true);
    m_pCharmLabel = valueText(kCharmBase, "", true);
    for (const GroupInfoSectRow& row : kGroupInfoSects) {
        m_mapFigureSpecies[row.sectId] = row.species;
        m_mapCharmGain[row.sectId] = row.charm;
    }
}

GroupInfoPanel::~GroupInfoPanel() {
    clearResource();
}

void GroupInfoPanel::clearResource() {
    // The loop walks the addresses of the members so that each can be set to null after the
    // delete. That lets a reload and then the destructor both call this without deleting twice.
    for (CAction** picture : {&m_pEmblem, &m_pNameImage, &m_pFigure, &m_pMasterPortrait}) {
        if (*picture != nullptr) {
            remove(*picture);
            delete *picture;
            *picture = nullptr;
        }
    }
}

void GroupInfoPanel::show(int32_t sectId) {
    if (m_pScene == nullptr)
        return;
    // The id is stored before the base show() runs, because loadPanelInfo() picks pictures and
    // words by it.
    m_nGroupId = sectId;
    ScenePopPanel::show();
}

CAction* GroupInfoPanel::place(CAction* picture, CABase* base) {
    // A missing picture is replaced by an empty CAction, so the picture members are non-null after
    // a load.
    if (picture == nullptr)
        picture = new CAction(nullptr);
    if (base != nullptr)
        picture->setPosition(base->getX(), base->getY());
    picture->setFocusable(false);
    append(picture);
    return picture;
}

void GroupInfoPanel::loadPanelInfo() {
    clearResource();
    if (m_pScene == nullptr)
        return;
    CommData& data = *m_pScene->m_pCommData;
    ORVL::TArenaUserData master;
    // These defaults stand for a sect with an empty top list: the name reads 无 and the other
    // fields keep what the struct starts with.
    master.name = kGroupInfoNoMaster;
    std::vector<ORVL::TArenaUserData>& top = data.m_vArenaTopN;
    if (!top.empty()) {
        std::sort(top.begin(), top.end(),
                  [](const ORVL::TArenaUserData& a, const ORVL::TArenaUserData& b) { return a.rank < b.rank; });
        master = top.front();
    }
    CProject* project = getProject();
    // Sect ids begin at 101 and picture actions at 1, so sect 104 uses action 4.
    const int action = m_nGroupId - 100;
    m_pEmblem = place(copyProjectAction(project, kEmblemObject, action), m_pEmblemBase);
    m_pNameImage = place(copyProjectAction(project, kNameObject, action), m_pNameBase);
    // A sect outside the table falls back to figure action 0 here and to an empty charm word
    // below.
    auto species = m_mapFigureSpecies.find(m_nGroupId);
    m_pFigure =
        place(copyProjectAction(project, kFigureObject, species != m_mapFigureSpecies.end() ? species->second : 0),
              m_pFigureBase);
    CAction* portrait = m_pScene->m_pConfigManager != nullptr ? getPetAction(*m_pScene->m_pConfigManager, master.petId,
                                                                             kPortraitKind, true, master.appearance)
                                                              : nullptr;
    m_pMasterPortrait = place(portrait, m_pPortraitBase);

    m_pTotalLabel->setString(std::to_string(data.m_nArenaListValue).c_str());
    // Only a name from the list goes through plainText(); the placeholder is shown as it is.
    m_pMasterNameLabel->setString(top.empty() ? master.name.c_str() : plainText(master.name).c_str());
    m_pMasterNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(master.appearance)));
    m_pMasterLevelLabel->setString(std::to_string(master.listValue).c_str());
    m_pMasterPowerLabel->setString(std::to_string(master.fightPower).c_str());
    auto charm = m_mapCharmGain.find(m_nGroupId);
    m_pCharmLabel->setString(
        (std::string(kGroupInfoCharmPrefix) + (charm != m_mapCharmGain.end() ? charm->second : "")).c_str());
}

} // namespace tessel
