/*
 * Builds and fills one row of a sect's top list. The constructor loads a private scene copy and
 * takes its labels from buildRankRowParts, so bindData can set their text without making them
 * again. bindData stores the member first, because getML later reads sect and rank from that copy.
 * Portrait and name need the configuration, so they are made on the first bind that has it.
 */
#include "RankTopItem.h"

#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfSocial.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "RankRowParts.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace rank_top_item {

const int kCentred = 1;

// The label joins the children and also the recycle list, which is what frees it, so the row's
// destructor has nothing to delete.
StringItem* keep(StudioWindow& row, StringItem* label) {
    label->setFocusable(false);
    row.append(label);
    row.addToRecycleList(label);
    return label;
}

} // namespace rank_top_item

RankTopItem::RankTopItem(SceneBase* owner) : m_pOwner(owner) {
    using namespace rank_top_item;
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    const RankRowParts parts = buildRankRowParts(*this);
    m_pNumberDigits = parts.digits;
    m_pCharmLabel = parts.value;
    m_pPayLabel = parts.line;
    m_pPowerLabel = parts.power;
    m_pRankText = parts.rank;
}

RankTopItem::~RankTopItem() = default;

// Gives 0 without shared data. The member's sect and rank come from m_stUser, so bindData must
// have stored the member before the result means anything.
int32_t RankTopItem::getML() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    return conf::listedRankCharm(data->m_stConfData, m_stUser.sectId, m_stUser.rank, data->m_nArenaValue);
}

void RankTopItem::bindData(const ORVL::TArenaUserData& user) {
    using namespace rank_top_item;
    m_stUser = user;
    m_pRankText->setString(("第" + std::to_string(user.rank) + "名").c_str());
    // Hidden before the medal is chosen, so a row going from rank 5 to rank 1 drops its number
    // text and shows frame 0. Ranks other than 1 and 2 take frame 2 and show the text again.
    m_pRankText->setVisible(false);
    if (auto* medal = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMedalSprite))) {
        medal->setFocusable(false);
        medal->m_bPressEffect = false;
        if (user.rank == 1) {
            medal->SetSubIndex(0);
        } else if (user.rank == 2) {
            medal->SetSubIndex(1);
        } else {
            medal->SetSubIndex(2);
            m_pRankText->setVisible(true);
        }
    }
    ConfigManager* config = panelConfig();
    // The guard keeps a second bind from appending another portrait and name over the first.
    if (m_pPortrait == nullptr && m_pNameLabel == nullptr && config != nullptr) {
        m_pPortrait = getPetAction(*config, user.petId, 2, true, user.appearance);
        if (m_pPortrait != nullptr) {
            // The picture is scaled to the height of its base: a base 90 high and a picture 120
            // high give 0.75.
            if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase)) {
                // A general without a figure has an empty picture: it keeps scale 1.
                if (m_pPortrait->getHeight() > 0)
                    m_pPortrait->setScale(static_cast<float>(b->getHeight()) / m_pPortrait->getHeight());
                m_pPortrait->setPosition(b->getX(), b->getY());
            }
            m_pPortrait->setFocusable(false);
            append(m_pPortrait);
            addToRecycleList(m_pPortrait);
        }
        m_pNameLabel =
            keep(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), plainText(user.name)));
        m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(user.appearance)));
        m_pNameLabel->setAlign(kCentred);
    }
    m_pNumberDigits->setString(std::to_string(user.topListValue).c_str());
    m_pCharmLabel->setString(std::to_string(getML()).c_str());
    // Without an award row for this sect and rank the pay label keeps the text it had.
    if (CommData* data = panelCommData())
        if (const ORVL::TPvpCDAward* pay = conf::findPvpCDAward(data->m_stConfData, user.sectId, user.rank))
            m_pPayLabel->setString(("30分钟+" + std::to_string(pay->honor) + "荣誉").c_str());
    m_pPowerLabel->setString(std::to_string(user.fightPower).c_str());
}

} // namespace tessel
