/*
 * Fills the line buttons and labels from the general's record and the configuration, then routes
 * taps. show stores the id and runs loadPanelInfo, which has calcPetChannelCnt set the grade's
 * line count and the reachable count before updateChannels draws from both. itemAction later
 * judges a tap by the same two counts, so they must belong to the general last loaded. The labels
 * are built once in the constructor and afterwards only get new text.
 */
#include "PetOptChnl.h"

#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "ChnlHelpPanel.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const float kChnlToastSeconds = 2.0f;
// Layout 0 elements of the counts: quality q stands on element 5 - q.
int qualityElement(int quality) {
    return CHNL_QUALITY_MAX - quality;
}
// Layout 0 elements of the sums: kind k stands on element 4 + k.
int kindElement(int kind) {
    // Kinds 1 to 10 take elements 5 to 14, clear of the counts on 0 to 4 and of the header texts
    // from 16 on.
    return 4 + kind;
}
} // namespace

PetOptChnl::PetOptChnl(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the line buttons, the star and the mark change per general.
    loadMapScene(kStudioScene, true);

    m_pStarSprite = panelSceneSprite(*this, kStudioScene, kStarSprite);
    if (m_pStarSprite != nullptr)
        m_pStarSprite->setFocusable(false);
    m_pLineMark = panelSceneSprite(*this, kStudioScene, kLineMarkSprite);
    if (m_pLineMark != nullptr)
        m_pLineMark->setFocusable(false);
    // The press switch is reached through CSprite; a missing mark or another kind of base fails
    // the cast and is skipped.
    if (auto* mark = dynamic_cast<CSprite*>(m_pLineMark))
        mark->m_bPressEffect = false;
    // The decorations under lines 5 to 8 only show the line's reach; they take no tap.
    for (int line = 5; line <= CHNL_MAX_LINES; ++line)
        if (CABase* decor = getBaseInLayout(1, kFirstDecorSprite + line - 5))
            decor->setFocusable(false);

    m_pNameText = panelValueLabel(*this, kStudioScene, kNameBase, "", 0, kFactory);
    m_pLevelText = panelValueLabel(*this, kStudioScene, kLevelBase, "999", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, kPowerKeyBase, "战力", 0, kFactory);
    m_pPowerText = panelValueLabel(*this, kStudioScene, kPowerBase, "999", 0, kFactory);
    // Qualities start at 1 and the array at 0, hence q - 1 here and in loadPanelInfo.
    for (int q = CHNL_QUALITY_WHITE; q <= CHNL_QUALITY_MAX; ++q)
        m_pQualityCntText[q - 1] = panelValueLabel(*this, kStudioScene, qualityElement(q), "199",
                                                   static_cast<uint32_t>(ConfigManager::getColorByLevel(q)), kFactory);
    for (int k = CHNL_ATTR_HP; k <= CHNL_ATTR_KIND_COUNT; ++k) {
        m_pAttrText[k - 1] = panelValueLabel(*this, kStudioScene, kindElement(k), "+999", 0, kFactory);
        StringItem* label = panelKeyLabel(*this, kStudioScene, kindElement(k), chnlAttrLabel(k), 0, kFactory);
        // Value and label are made on the same element, so the label has to move: one made at x
        // 200 ends at 155, leaving the value where it was.
        label->setPosition(label->getX() - kAttrLabelLeft, label->getY());
    }
    // Held apart from the window's children, so the destructor deletes it separately.
    m_pHelpPanel = new ChnlHelpPanel(scene);
}

PetOptChnl::~PetOptChnl() {
    // Leaves the scene first, so that the scene does not keep a pointer to a deleted window.
    hide();
    delete m_pHelpPanel;
    // The labels are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        // Index 0 each time: removing a child shortens the list, so the loop ends when it is
        // empty.
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

void PetOptChnl::show(int petId) {
    if (m_pScene == nullptr)
        return;
    // The id must be stored before loadPanelInfo reads it. The index test below keeps a repeated
    // show from appending the window twice; such a call only refreshes the content.
    m_nPetId = petId;
    loadPanelInfo();
    if (m_pScene->getComponentIndexOf(this) < 0)
        m_pScene->append(this);
}

void PetOptChnl::hide() {
    if (m_pScene != nullptr && m_pScene->getComponentIndexOf(this) >= 0)
        m_pScene->remove(this);
}

void PetOptChnl::loadPanelInfo() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    // A general missing from the model shows as the default record: no lines, all locked.
    ORVL::TGeneralInfo info;
    if (data == nullptr || !data->getGeneralInfo(m_nPetId, info))
        appLog("PetOptChnl: general %d is not in the player model\n", m_nPetId);
    const int star = info.star;
    if (m_pStarSprite != nullptr)
        m_pStarSprite->SetSubIndex(gradeFrame(star));
    // Must run before updateChannels, which reads m_nLineCnt and m_nReachLineCnt.
    calcPetChannelCnt(info, star);
    updateChannels(info);

    if (config != nullptr) {
        m_pNameText->setString(config->getSpecName(m_nPetId).c_str());
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(m_nPetId, star)));
    }
    m_pLevelText->setString(("Lv." + std::to_string(info.general.level)).c_str());
    m_pPowerText->setString(std::to_string(info.fightPower).c_str());

    // Both maps stay empty without a player model, so the loops below then find no entry for their
    // keys.
    std::map<int, int> counts;
    std::map<int, int> sums;
    if (data != nullptr) {
        data->getPetChnlTypeCnt(info.general.channels, counts);
        data->getPetChnlAddValue(info.general.channels, sums);
    }
    for (int q = CHNL_QUALITY_WHITE; q <= CHNL_QUALITY_MAX; ++q)
        setStringItemValue(m_pQualityCntText[q - 1], counts, q, "", "个");
    for (int k = CHNL_ATTR_HP; k <= CHNL_ATTR_KIND_COUNT; ++k)
        setStringItemValue(m_pAttrText[k - 1], sums, k, "+", "");
}

void PetOptChnl::calcPetChannelCnt(const ORVL::TGeneralInfo& info, int star) {
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();
    // Starts from 0 so that a star without a row gives no lines instead of keeping the count of
    // the general shown before.
    m_nLineCnt = 0;
    if (data != nullptr) {
        const auto& rows = data->m_stConfData.generalChannelCnts;
        auto row = rows.find(star);
        if (row != rows.end())
            m_nLineCnt = row->second.maxLines;
    }
    const auto& lines = info.general.channels;
    m_nReachLineCnt = static_cast<int32_t>(lines.size());
    // The next line opens by level once the last one is complete.
    if (lines.empty() || lines.back().points.size() == CHNL_POINTS_PER_LINE) {
        const int32_t need = config != nullptr ? config->getChnlLineOpenLv(star, m_nReachLineCnt + 1) : 0;
        if (info.general.level >= need)
            ++m_nReachLineCnt;
    }
}

// Uses the counts calcPetChannelCnt has just set.
void PetOptChnl::updateChannels(const ORVL::TGeneralInfo& info) {
    ConfigManager* config = panelConfig();
    const int32_t key = chnlOwnGradeKey(info, config);
    int last = 1;
    for (int line = 1; line <= CHNL_MAX_LINES; ++line) {
        CABase* button = lineButton(line);
        if (button == nullptr)
            continue;
        const int32_t need = config != nullptr ? config->getChnlLineOpenLv(key, line) : 0;
        // A line is open only if it passes all three tests: within the grade, within reach, and at
        // its opening level. Without a configuration the needed level is 0.
        const bool locked = line > m_nLineCnt || line > m_nReachLineCnt || info.general.level < need;
        button->SetSubIndex(locked ? kLineLockedFrame : kLineOpenFrame);
        if (auto* sprite = dynamic_cast<CSprite*>(button))
            sprite->m_bPressEffect = !locked;
        // Lines run upward, so this ends on the highest open one, where the mark goes: a button at
        // 120, 200 puts the mark at 110, 190.
        if (!locked)
            last = line;
    }
    if (CABase* button = lineButton(last); button != nullptr && m_pLineMark != nullptr)
        m_pLineMark->setPosition(button->getX() - kLineMarkOffset, button->getY() - kLineMarkOffset);
    // Lines 5 to 8: their button and their decoration show only within the grade's lines.
    for (int line = 5; line <= CHNL_MAX_LINES; ++line) {
        const bool shown = m_nLineCnt >= line;
        if (CABase* button = lineButton(line))
            button->setVisible(shown);
        if (CABase* decor = getBaseInLayout(1, kFirstDecorSprite + line - 5))
            decor->setVisible(shown);
    }
}

CABase* PetOptChnl::lineButton(int line) {
    return getBaseInLayout(1, line - 1);
}

void PetOptChnl::lineRefusal(int line) {
    CommData* data = panelCommData();
    ORVL::TGeneralInfo info;
    if (data != nullptr)
        data->getGeneralInfo(m_nPetId, info);
    ConfigManager* config = panelConfig();
    const int32_t level = config != nullptr ? config->getChnlLineOpenLv(chnlOwnGradeKey(info, config), line) : 0;
    // An empty name for the line before means there is no earlier line to name, and the text then
    // gives the level alone.
    const std::string previous = ConfigManager::getChnlLineName(line - 1);
    std::string text = "需镖师等级达到" + std::to_string(level);
    text += previous.empty() ? "级后可查看" : "级，并打通" + previous + "后可查看";
    Toast::show(text, false, kChnlToastSeconds, 0);
}

void PetOptChnl::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetOptChnl::itemAction(Component* source, Component* item) {
    // The base class gets the tap first; what it consumes is not handled again here.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    const int id = sprite->m_nType;
    // Checked before the range test below, since sprite 14 lies outside the line buttons and would
    // be turned away there.
    if (id == kHelpSprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        m_pHelpPanel->show();
        return true;
    }
    if (id < 0 || id >= CHNL_MAX_LINES)
        return false;
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    // A line beyond the grade takes the tap without a message. With 4 grade lines and 2 reachable,
    // sprites 0 and 1 open the point screen, 2 and 3 give the refusal, and 4 to 7 end here.
    if (id >= m_nLineCnt)
        return true;
    if (id < m_nReachLineCnt) {
        TScenePara para;
        para.arg = id + 1;
        para.arg2 = m_nPetId;
        SceneManager::getInstance()->showScene(SCENE_PET_CHNL_POINT, &para, true);
    } else {
        lineRefusal(id + 1);
    }
    return true;
}

bool PetOptChnl::execute(int, void*) {
    return false;
}

} // namespace tessel
