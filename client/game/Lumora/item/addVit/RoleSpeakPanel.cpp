/*
 * Shows a ranked player as a preacher who speaks a random line after a sermon. Each show() works
 * out the rank from the vitality gained above the configured base, then rebuilds the figure and
 * refills the two texts, which live as long as the panel. A touch closes it through hide(), which
 * then lets the vitality scene update its toast. The figure is the one child replaced between
 * showings.
 */
#include "RoleSpeakPanel.h"

#include "AddVitScene.h"
#include "AdventureHost.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

RoleSpeakPanel::RoleSpeakPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    m_pNameText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 1), "");
    append(m_pNameText);
    m_pLineText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 2), "");
    append(m_pLineText);
    m_pFigureAnchor = panelLayoutBase(*this, kStudioScene, 0, 0);
    // The keys are the ranks that rankOf returns, 1 to 3; a rank without lines gives an empty
    // text.
    m_mapLines[1] = {"真好运！那就由我来给你传道！加油，你也可以站立武林之巅的。",
                     "高处不胜寒啊，这里也挺无聊的，还有谁……"};
    m_mapLines[2] = {"挑到我也不赖，好歹也有额外奖励。可是，我好想当第一啊", "做人，就要做第一，不要像我一样……"};
    m_mapLines[3] = {"哎，我没他们那样体力旺盛啊，少年你就将就一点吧……", "其实有的时候，能站在这里，已经是种荣耀了"};
}

RoleSpeakPanel::~RoleSpeakPanel() {
    clearResource();
    // The texts go before the base takes the panel off its owner.
    for (StringItem* text : {m_pNameText, m_pLineText}) {
        remove(text);
        delete text;
    }
}

// The bonus alone decides the rank: 5 or more is rank 1, 3 or 4 is rank 2, and anything lower,
// negative values included, is rank 3.
int32_t RoleSpeakPanel::rankOf(int64_t extra) {
    if (extra >= 5)
        return 1;
    return extra >= 3 ? 2 : 3;
}

std::string RoleSpeakPanel::getContent(int32_t rank) {
    auto it = m_mapLines.find(rank);
    if (it == m_mapLines.end() || it->second.empty())
        return std::string();
    const auto& lines = it->second;
    const int32_t index = randomNum(0, static_cast<int32_t>(lines.size()));
    // The index is checked against the list again, so a draw equal to the size falls back to the
    // first line instead of reading past the end.
    return index >= 0 && static_cast<size_t>(index) < lines.size() ? lines[static_cast<size_t>(index)] : lines[0];
}

// Resetting the pointer makes a second call harmless and lets loadPanelInfo and the destructor
// share this.
void RoleSpeakPanel::clearResource() {
    if (m_pFigure == nullptr)
        return;
    remove(m_pFigure);
    delete m_pFigure;
    m_pFigure = nullptr;
}

// Without player data or configuration it returns early and the panel keeps what it showed before.
void RoleSpeakPanel::loadPanelInfo() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    // Widened to 64 bits before subtracting, so the difference can't overflow.
    const int64_t extra =
        int64_t{data->m_nDailyVitValue} - TextUtil::strToInt(config->getCommConf(ORVLDef::DAILYVIT_VALUE));
    const int32_t rank = rankOf(extra);
    const auto& preachers = data->m_vRankTab4List;
    // Rank 1 is entry 0. When the list is shorter than the rank, an empty record is used and the
    // defaults apply: level 1, name "-", figure 10001.
    const ORVL::THotDataInfo preacher =
        preachers.size() >= static_cast<size_t>(rank) ? preachers[static_cast<size_t>(rank - 1)] : ORVL::THotDataInfo();
    const int32_t level = TextUtil::strToInt(CommData::getHotDataValue(preacher, ORVL::HOT_DATA_HEAD_STYLE, "1"));
    const std::string name = CommData::getHotDataValue(preacher, ORVL::HOT_DATA_NICK, "-");
    const int32_t general = TextUtil::strToInt(CommData::getHotDataValue(preacher, ORVL::HOT_DATA_HEAD_PIC, "10001"));

    // The old figure must go before the pointer is overwritten, or it would stay on the panel with
    // nothing left to delete it.
    clearResource();
    m_pFigure = getPetAction(*config, general, 4, true, level);
    if (m_pFigure != nullptr) {
        if (m_pFigureAnchor != nullptr)
            m_pFigure->setPosition(m_pFigureAnchor->getX(), m_pFigureAnchor->getY());
        m_pFigure->setFocusable(false);
        append(m_pFigure);
    }
    m_pNameText->setString(plainText(name).c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(level)));
    m_pLineText->setString(getContent(rank).c_str());
}

void RoleSpeakPanel::show() {
    if (m_pOwner == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void RoleSpeakPanel::hide() {
    if (m_pOwner == nullptr)
        return;
    if (m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
    // The toast is updated after the panel has left the pop-ups, and only if the host's current
    // sub-scene really is the vitality scene.
    AdventureHost* host = adventureHostOf(m_pOwner, "getCurSubScene");
    if (host == nullptr)
        return;
    // Only the vitality scene has a toast to give.
    if (auto* sermons = dynamic_cast<AddVitScene*>(host->getCurSubScene()))
        sermons->updateDailyVitToast();
}

// The position is ignored, so a touch released at any point the panel receives closes it.
bool RoleSpeakPanel::touchEventUp(int, int) {
    hide();
    return true;
}

bool RoleSpeakPanel::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    return true;
}

} // namespace tessel
