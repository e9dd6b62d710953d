/*
 * Shows one general of the viewed battle team, picked by its position in that team. The
 * constructor lays out empty labels and then calls refresh, which can be called again when the
 * team data changes. refresh replaces the figure, chooses between species name and player name,
 * and fills the fate lines or the hero's fixed line. The figure is the one part that is rebuilt;
 * the labels are reused.
 */
#include "TeamPetInfoPanel.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {

namespace {
// Element numbers on layer 0 of the scene; the fate lines take 2 to 5, one after another.
const int kTpiFigureBase = 0, kTpiNameBase = 1, kTpiFirstFateBase = 2;
const int kTpiFontHeight = 16;
const int kTpiTextShift = 80;
const int kTpiCentre = 1;
const int kTpiFigureKind = 1, kTpiFigurePortrait = 3;
const float kTpiFigureScale = 0.8f;
const int kTpiNickValue = 2;
// getMyGroupList is handed its colours as signed numbers, so opaque white goes in as -1.
const int32_t kTpiFateMissing = static_cast<int32_t>(0xFFFFFFFFu);
const int32_t kTpiFateComplete = static_cast<int32_t>(0xFFFFCC00u);
const uint32_t kTpiWhite = 0xFFFFFFFFu;
const char* const kTpiHeroFate = "作为主角注定是孤独的";
} // namespace

// The labels go on the recycle list, while the figure is deleted by the panel itself in
// clearResource. refresh has to come last, as it writes into the labels and both fate vectors.
TeamPetInfoPanel::TeamPetInfoPanel(CProject* project, int index) : m_nIndex(index) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pFigureBase = panelLayoutBase(*this, kStudioScene, 0, kTpiFigureBase);
    m_pNameLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTpiNameBase), "");
    m_pNameLabel->setAlign(kTpiCentre);
    append(m_pNameLabel);
    addToRecycleList(m_pNameLabel);
    for (int i = 0; i < kFateLines; ++i) {
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, kTpiFirstFateBase + i);
        StringItem* name = newNormalValueString(base, "");
        StringItem* text = newNormalValueString(base, "");
        // Name and text start from the same base. Moving the text right by 80 and narrowing it by
        // 80 keeps its right edge: x 20 and width 300 become x 100 and width 220, both ending at
        // 320.
        text->setPosition(text->getX() + kTpiTextShift, text->getY());
        text->setSize(text->getWidth() - kTpiTextShift, text->getHeight());
        for (StringItem* label : {name, text}) {
            label->setFontHeight(kTpiFontHeight);
            label->setSupportRichTxt(true);
            append(label);
            addToRecycleList(label);
        }
        m_vFateNames.push_back(name);
        m_vFateTexts.push_back(text);
    }
    refresh();
}

TeamPetInfoPanel::~TeamPetInfoPanel() {
    clearResource();
}

// Safe to repeat: the pointer is null once the figure is gone, so refresh and the destructor can
// both call it.
void TeamPetInfoPanel::clearResource() {
    if (m_pPetAni == nullptr)
        return;
    remove(m_pPetAni);
    delete m_pPetAni;
    m_pPetAni = nullptr;
}

void TeamPetInfoPanel::refresh() {
    clearResource();
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    const TTeamAllInfo& team = data->m_stTeamAllInfo;
    // A page may stand for a position the team does not fill; a new page then keeps its empty
    // labels and has no figure.
    if (m_nIndex < 0 || m_nIndex >= static_cast<int>(team.m_vTeamGenerals.size()))
        return;
    const ORVL::TGeneralInfo& general = team.m_vTeamGenerals[static_cast<size_t>(m_nIndex)];
    const int32_t id = general.general.petId;
    const bool hero = CommData::isNaturalPet(id);

    // Only another player's hero takes the second branch. There the name comes from that player's
    // hot data, found by the team's m_sUin, with "-" as the fallback, and the colour from the
    // appearance value instead of the star.
    if (data->m_bShowingOwnTeam || !hero) {
        m_pNameLabel->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(id, general.star)));
        m_pNameLabel->setString(config->getSpecName(id).c_str());
    } else {
        ORVL::THotDataInfo hot;
        data->getOtherUserHotData(team.m_sUin, true, hot);
        m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(general.general.appearance)));
        m_pNameLabel->setString(plainText(CommData::getHotDataValue(hot, kTpiNickValue, "-")).c_str());
    }

    m_pPetAni = getPetAction(*config, id, kTpiFigureKind, true, kTpiFigurePortrait);
    if (m_pPetAni != nullptr) {
        if (m_pFigureBase != nullptr)
            m_pPetAni->setPosition(m_pFigureBase->getX(), m_pFigureBase->getY());
        m_pPetAni->setScale(kTpiFigureScale);
        // The qualifier picks the flag declared in Component, even if a class derived from it
        // declares a member of the same name.
        m_pPetAni->Component::m_bClickable = true;
        m_pPetAni->setActionListener(this);
        // The id travels with the figure, so whoever receives its tap can read the general from
        // integer value 0.
        m_pPetAni->setIntValue(0, id);
        append(m_pPetAni);
    }

    if (hero) {
        // The hero has no fates: line 1 alone says so.
        for (int i = 0; i < kFateLines; ++i) {
            m_vFateNames[i]->setVisible(i == 1);
            m_vFateTexts[i]->setVisible(i == 1);
        }
        m_vFateTexts[1]->setFrontColor(kTpiWhite);
        m_vFateTexts[1]->setString(kTpiHeroFate);
        return;
    }
    std::vector<std::string> names, texts;
    data->getMyGroupList(id, true, names, texts, kTpiFateMissing, kTpiFateComplete, kTpiFontHeight);
    for (size_t i = 0; i < static_cast<size_t>(kFateLines); ++i) {
        const bool shown = i < names.size() && i < texts.size();
        m_vFateNames[i]->setVisible(shown);
        m_vFateTexts[i]->setVisible(shown);
        if (shown) {
            m_vFateNames[i]->setString(names[i].c_str());
            m_vFateTexts[i]->setString(texts[i].c_str());
        }
    }
}

bool TeamPetInfoPanel::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

} // namespace tessel
