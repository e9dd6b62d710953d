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
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace rank_top_item {

const int kCentred = 1;
const int kRight = 2;
const int kDigitsUp = 3;
const int kCharmRight = 5;
const uint32_t kPayColour = 0xFF00FF00u;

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
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    CSprite* digits = copyProjectSprite(getProject(), kDigitsObject);
    if (digits == nullptr)
        digits = new CSprite(nullptr);
    addToRecycleList(digits);
    int* frames = new int[10];
    for (int i = 0; i < 10; ++i)
        frames[i] = i;
    m_pNumberDigits = new ImageText(new std::string("0123456789"), digits, frames, 10);
    if (CABase* b = base(kDigitsBase))
        m_pNumberDigits->initBound(b->getX(), b->getY() - kDigitsUp, b->getWidth(), b->getHeight());
    m_pNumberDigits->setFocusable(false);
    append(m_pNumberDigits);
    addToRecycleList(m_pNumberDigits);

    m_pCharmLabel = keep(*this, newNormalValueString(base(kCharmBase), "0"));
    m_pCharmLabel->setAlign(kRight);
    m_pCharmLabel->setPosition(m_pCharmLabel->getX() + kCharmRight, m_pCharmLabel->getY());
    m_pPayLabel = keep(*this, newNormalValueString(base(kPayBase), "0"));
    m_pPayLabel->setAlign(kCentred);
    m_pPayLabel->setFrontColor(kPayColour);
    m_pPowerLabel = keep(*this, newNormalValueString(base(kPowerBase), "0"));
    m_pPowerLabel->setAlign(kCentred);
    m_pRankText = keep(*this, newBigValueString(base(kRankBase), "0"));
    m_pRankText->setAlign(kCentred);
}

RankTopItem::~RankTopItem() = default;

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
    if (m_pPortrait == nullptr && m_pNameLabel == nullptr && config != nullptr) {
        m_pPortrait = getPetAction(*config, user.petId, 2, true, user.appearance);
        if (m_pPortrait != nullptr) {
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
        m_pNameLabel = keep(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), user.name));
        m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(user.appearance)));
        m_pNameLabel->setAlign(kCentred);
    }
    m_pNumberDigits->setString(std::to_string(user.topListValue).c_str());
    m_pCharmLabel->setString(std::to_string(getML()).c_str());
    if (CommData* data = panelCommData())
        if (const ORVL::TPvpCDAward* pay = conf::findPvpCDAward(data->m_stConfData, user.sectId, user.rank))
            m_pPayLabel->setString(("30分钟+" + std::to_string(pay->honor) + "荣誉").c_str());
    m_pPowerLabel->setString(std::to_string(user.fightPower).c_str());
}

} // namespace tessel
